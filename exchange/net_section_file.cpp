#include "exchange/net_section_file.h"

#include <cmath>
#include <string>

#include "support/number_format.h"

namespace exchange {

namespace {

constexpr int kRatioLine = 16;
constexpr const char* kRatioLabel = "  wspolczynnik wyk. nosnosci przekr. oslab.";

}  // namespace

NetSectionFile read_net_section_file(std::string_view bytes) {
    const Text text(bytes);
    NetSectionFile t;
    t.mode = text.whole(1);
    for (int k = 0; k < kHoleTableRows; ++k) {
        const int line = k + 2;
        t.rows[static_cast<size_t>(k)] = {text.whole(line, 1), text.real(line, 2), text.real(line, 3),
                                          text.real(line, 4)};
    }
    if (text.line_count() >= kRatioLine) {
        t.ratio = unless_not_computed(text.real(kRatioLine));
    }
    return t;
}

std::string write_net_section_file(const NetSectionFile& t, const support::Locale& locale) {
    // A sum of diameters or a path length as the holes dialog kept it: a whole one as before ("22"),
    // one typed with decimals with them, up to three ("17.5": the table's whole form made a 17.5 mm
    // hole 18 mm). Tessin reads the columns as reals.
    const auto hole = [&](double v) {
        return support::format_as_stored(static_cast<float>(v), "###0", locale);
    };
    std::string bytes = masked(static_cast<double>(t.mode.value), "#0", locale) + "\r\n";
    for (const HoleTableRow& row : t.rows) {
        bytes += masked(static_cast<double>(row.code.value), "###0", locale) + "   " + hole(row.S_mm.value) +
                 "   " + hole(row.Z_mm.value) + "   " + hole(row.D2_mm.value) + "\r\n";
    }
    return bytes;
}

TextWriter write_net_section_result(const Text& input, const std::optional<double>& ratio) {
    TextWriter file;
    for (int line = 1; line < kRatioLine; ++line) file.text_line(input.line(line));
    // The ratio comes finite from the checks; anything else is written as not computed. Three decimals,
    // as the other engines write their ratios: with two, a member failing at 1.004 was written 1.00
    // and read back as met.
    file.non_negative_decimals(ratio && std::isfinite(*ratio) ? written_ratio(*ratio) : kNotComputed, 3,
                               "wspolczynnik");
    file.text(kRatioLabel);
    file.end_line();
    return file;
}

std::optional<Refusal> refusal(const NetSectionFile& table, Used used) {
    FirstRefusal r(used);
    int line = 2;
    for (const HoleTableRow& row : table.rows) {
        r.check_code(row.code, {0, 1}, "otwory wypelnione", line);
        r.check(row.S_mm, Range{0.0, kLength_mm.high}, "S", line);
        r.check(row.Z_mm, Range{0.0, kLength_mm.high}, "Z", line);
        r.check(row.D2_mm, Range{0.0, kLength_mm.high}, "D2", line);
        ++line;
    }
    return r.result();
}

}  // namespace exchange
