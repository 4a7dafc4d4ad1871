#include "renderer/job_file.h"

#include <cstdlib>

#include "renderer/fields.h"
#include "renderer/plot_text.h"
#include "support/text_lines.h"

namespace renderer {

OutputMode PlotJob::mode() const {
    switch (std::abs(kod)) {
        case 2:
            return kod > 0 ? OutputMode::MetafileAsked : OutputMode::MetafileNamed;
        case 3:
            return OutputMode::Clipboard;
        default:
            return kod > 0 ? OutputMode::PrintDialog : OutputMode::DefaultPrinter;
    }
}

namespace {

// A path as written on its line, without its trailing blanks.
std::string path_line(const std::string& line) {
    std::u32string path = decode_line(line);
    while (!path.empty() && (path.back() == U' ' || path.back() == U'\t')) path.pop_back();
    return to_utf8(path);
}

}  // namespace

std::optional<PlotJob> read_job(std::istream& in) {
    std::string first, second;
    if (!support::read_line(in, first) || !support::read_line(in, second)) return std::nullopt;

    // The first ten commas become blanks, so that two commas in a row do not read as an empty
    // value; "-1 -2" stands behind the line's own values for the two optional ones.
    std::u32string values = decode_line(first);
    int commas = 0;
    for (char32_t& c : values)
        if (c == U',' && commas < 10) {
            c = U' ';
            ++commas;
        }
    values += U" -1 -2";
    const auto items = free_items(values);
    if (!items || items->size() < 6) return std::nullopt;

    PlotJob job;
    const auto kod = parse_integer((*items)[0]);
    const auto h = parse_real((*items)[1]), hr = parse_real((*items)[2]), v = parse_real((*items)[3]);
    const auto nr_s = parse_integer((*items)[4]), j_c = parse_integer((*items)[5]);
    if (!kod || !h || !hr || !v || !nr_s || !j_c) return std::nullopt;
    if (*kod < -1000000 || *kod > 1000000 || *nr_s < -1000000 || *nr_s > 1000000 || *j_c < -1000000 ||
        *j_c > 1000000)
        return std::nullopt;
    job.kod = static_cast<int>(*kod);
    job.mar_h = *h >= 0 ? *h : 0.5;
    job.mar_hr = *hr >= 0 ? *hr : 0.5;
    job.mar_v = *v >= 0 ? *v : 0.5;
    job.nr_s = static_cast<int>(*nr_s);
    job.j_c = static_cast<int>(*j_c);

    job.plot_path = path_line(second);
    if (std::string third; support::read_line(in, third)) job.pdf_path = path_line(third);
    return job;
}

}  // namespace renderer
