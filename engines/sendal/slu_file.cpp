#include "engines/sendal/slu_file.h"

#include "engines/common/line_positions.h"

namespace engines::sendal {

namespace {

bool valid_count(int n) { return n == 1 || n == 2; }

// Reads the beams of one end: their number on `line`, then one line per beam after it.
std::vector<FrameBeam> read_beams(InputFile& file, int line, std::optional<std::string>& shape_failure) {
    std::vector<FrameBeam> beams;
    go_to_line(file, line);
    const int count = file.byte();
    if (!valid_count(count)) {
        if (!shape_failure) shape_failure = slu_shape_text(line);
        return beams;
    }
    for (int i = 0; i < count; ++i) {
        go_to_line(file, line + 1 + i);
        FrameBeam beam;
        beam.length_mm = file.real();
        beam.I_cm4 = file.real();
        beam.far_end = file.byte();
        if (beam.far_end != 1 && beam.far_end != 2 && !shape_failure)
            shape_failure = slu_shape_text(line + 1 + i);
        beams.push_back(beam);
    }
    return beams;
}

// One block of nine lines from `first`: frame type, lower-end code, upper and lower beams, and
// the ninth line with mu and the length.
AxisBlock read_block(InputFile& file, int first, std::optional<std::string>& shape_failure) {
    AxisBlock block;
    go_to_line(file, first);
    block.frame_type = file.byte();
    if (block.frame_type > 2 && !shape_failure) shape_failure = slu_shape_text(first);
    if (block.frame_type == 1 || block.frame_type == 2) {
        go_to_line(file, first + 1);
        block.lower_end = file.byte();
        if (block.lower_end > 2 && !shape_failure) shape_failure = slu_shape_text(first + 1);
        block.upper = read_beams(file, first + 2, shape_failure);
        if (block.lower_end == 0) block.lower = read_beams(file, first + 5, shape_failure);
    }
    go_to_line(file, first + 8);
    block.mu = file.real();
    block.length_mm = file.real_ln();
    return block;
}

void mu_line(ResultFile& file, double mu, double length_mm, const char* label) {
    file.value(mu, "mi");
    file.text("   ");
    file.value(length_mm, "l");
    file.text(label);
    file.end_line();
}

}  // namespace

std::string slu_shape_text(int line) {
    return "23 NIEPOPRAWNE DANE WYBOCZENIA W PLIKU qvsys.SLU (WIERSZ " + std::to_string(line) + ")!";
}

SluInput read_slu(InputFile& file, std::optional<std::string>& shape_failure) {
    SluInput in;
    in.blocks[0] = read_block(file, 1, shape_failure);
    in.blocks[1] = read_block(file, 10, shape_failure);
    go_to_line(file, 19);
    in.mu_phi = file.real();
    in.l_phi_mm = file.real_ln();
    return in;
}

ResultFile slu_file(const std::vector<std::string>& lines, const BucklingResult& r, const SluInput& in) {
    ResultFile file(kSluFileName);
    const auto kept = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    for (size_t i = 0; i < 8; ++i) file.text_line(kept(i));
    mu_line(file, r.mu[0], r.length_mm[0], "   mix      lx");
    for (size_t i = 9; i < 17; ++i) file.text_line(kept(i));
    mu_line(file, r.mu[1], r.length_mm[1], "   miy      ly");
    mu_line(file, in.mu_phi, in.l_phi_mm, "   mifi      lfi");
    file.value(r.phi_x, "fix");
    file.text("   ");
    file.value(r.phi_y, "fiy");
    file.text("   ");
    file.value(r.phi_f, "fif");
    file.text("  fix  fiy  fif");
    file.end_line();
    file.value(r.lambda_bar_x, "lambda_x_kreska");
    file.text("   ");
    file.value(r.lambda_bar_y, "lambda_y_kreska");
    file.text("  lambda_x_kreska lambda_y_kreska");
    file.end_line();
    return file;
}

}  // namespace engines::sendal
