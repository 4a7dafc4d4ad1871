#include "engines/sendal/slu_file.h"

namespace engines::sendal {

namespace {

// A code of the file taken as written (never in eight bits); one outside `low` to `high` leaves the
// file's shape failure naming it, unless one was found before.
int block_code(Input<exchange::BucklingFile>& slu, const exchange::Whole& read, int low, int high,
               std::string_view quantity, int line, std::optional<std::string>& shape_failure) {
    const int code = slu.code(read);
    if ((code < low || code > high) && !shape_failure) shape_failure = slu_shape_text(quantity, code, line);
    return code;
}

// The beams of one end: their number (1 or 2) on `line`, then one line per beam after it.
std::vector<FrameBeam> read_beams(Input<exchange::BucklingFile>& slu, const exchange::Whole& count_read,
                                  const std::array<exchange::Brace, 2>& braces, int line,
                                  std::optional<std::string>& shape_failure) {
    std::vector<FrameBeam> beams;
    const int count = block_code(slu, count_read, 1, 2, "liczba rygli", line, shape_failure);
    if (count < 1 || count > 2) return beams;
    for (int i = 0; i < count; ++i) {
        const exchange::Brace& brace = braces[static_cast<size_t>(i)];
        FrameBeam beam;
        beam.length_mm = slu.real(brace.length_mm);
        beam.I_cm4 = slu.real(brace.I_cm4);
        beam.far_end = block_code(slu, brace.far_end, 1, 2, "podparcie rygla", line + 1 + i, shape_failure);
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
    block.frame_type = block_code(slu, axis.frame_kind, 0, 2, "rodzaj ramy", line(1), shape_failure);
    if (block.frame_type == 1 || block.frame_type == 2) {
        block.lower_end = block_code(slu, axis.scheme, 0, 2, "schemat ramy", line(2), shape_failure);
        block.upper = read_beams(slu, axis.end1_count, axis.end1, line(3), shape_failure);
        if (block.lower_end == 0)
            block.lower = read_beams(slu, axis.end2_count, axis.end2, line(6), shape_failure);
    }
    block.mu = slu.real(axis.mu);
    block.length_mm = slu.real(axis.length_mm);
    return block;
}

}  // namespace

std::string slu_shape_text(std::string_view quantity, int value, int line) {
    return refusal_text(Engine::Sendal, exchange::kBucklingFile.engines,
                        {std::string(quantity), line, static_cast<double>(value)},
                        RefusalKind::buckling_data);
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
