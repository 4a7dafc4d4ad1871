#include "engines/sendal/slu_file.h"

namespace engines::sendal {

namespace {

bool valid_count(int n) { return n == 1 || n == 2; }

// The beams of one end: their number on `line`, then one line per beam after it.
std::vector<FrameBeam> read_beams(Input<exchange::BucklingFile>& slu, const exchange::Whole& count_read,
                                  const std::array<exchange::Brace, 2>& braces, int line,
                                  std::optional<std::string>& shape_failure) {
    std::vector<FrameBeam> beams;
    const int count = slu.byte(count_read);
    if (!valid_count(count)) {
        if (!shape_failure) shape_failure = slu_shape_text(line);
        return beams;
    }
    for (int i = 0; i < count; ++i) {
        const exchange::Brace& brace = braces[static_cast<size_t>(i)];
        FrameBeam beam;
        beam.length_mm = slu.real(brace.length_mm);
        beam.I_cm4 = slu.real(brace.I_cm4);
        beam.far_end = slu.byte(brace.far_end);
        if (beam.far_end != 1 && beam.far_end != 2 && !shape_failure)
            shape_failure = slu_shape_text(line + 1 + i);
        beams.push_back(beam);
    }
    return beams;
}

// The nine lines of axis `a`: frame type, lower-end code, upper and lower beams, and the ninth
// line with mu and the length.
AxisBlock read_block(Input<exchange::BucklingFile>& slu, int a, std::optional<std::string>& shape_failure) {
    const exchange::AxisBuckling& axis = slu->axes[static_cast<size_t>(a)];
    const auto line = [a](int n) { return exchange::buckling_axis_line(a, n); };
    AxisBlock block;
    block.frame_type = slu.byte(axis.frame_kind);
    if (block.frame_type > 2 && !shape_failure) shape_failure = slu_shape_text(line(1));
    if (block.frame_type == 1 || block.frame_type == 2) {
        block.lower_end = slu.byte(axis.scheme);
        if (block.lower_end > 2 && !shape_failure) shape_failure = slu_shape_text(line(2));
        block.upper = read_beams(slu, axis.end1_count, axis.end1, line(3), shape_failure);
        if (block.lower_end == 0)
            block.lower = read_beams(slu, axis.end2_count, axis.end2, line(6), shape_failure);
    }
    block.mu = slu.real(axis.mu);
    block.length_mm = slu.real(axis.length_mm);
    return block;
}

}  // namespace

std::string slu_shape_text(int line) {
    return "23 NIEPOPRAWNE DANE WYBOCZENIA W PLIKU " + std::string(exchange::kBucklingFile.engines) +
           " (WIERSZ " + std::to_string(line) + ")!";
}

SluInput read_slu(Input<exchange::BucklingFile>& slu, std::optional<std::string>& shape_failure) {
    SluInput in;
    in.blocks[0] = read_block(slu, 0, shape_failure);
    in.blocks[1] = read_block(slu, 1, shape_failure);
    in.mu_phi = slu.real(slu->mu_torsion);
    in.l_phi_mm = slu.real(slu->length_torsion_mm);
    return in;
}

ResultFile slu_file(const exchange::Text& input, const BucklingResult& r, const SluInput& in) {
    exchange::BucklingFile out;
    out.form = exchange::BucklingFile::Form::results;
    for (size_t a = 0; a < 2; ++a) {
        out.axes[a].mu = r.mu[a];
        out.axes[a].length_mm = r.length_mm[a];
    }
    out.mu_torsion = in.mu_phi;
    out.length_torsion_mm = in.l_phi_mm;
    out.phi_x = r.phi_x;
    out.phi_y = r.phi_y;
    out.phi_torsion = r.phi_f;
    out.lambda_bar_x = r.lambda_bar_x;
    out.lambda_bar_y = r.lambda_bar_y;
    return ResultFile(exchange::kBucklingFile, exchange::write_buckling_results(input, out));
}

}  // namespace engines::sendal
