/*
 * Reads and writes the section file line by line: the leading whole-number lines, slots 1 to 14,
 * the two stiffness options and, for the cross of two tees, slots 15 and 16. The writer gives each
 * slot the decimals section_slot_decimals names, and the reader recovers whole_lines from the
 * labels the writer puts on those lines.
 */
#include "exchange/section_file.h"

#include <cmath>
#include <string>
#include <string_view>

#include "exchange/text_writer.h"
#include "support/number_format.h"

namespace exchange {

namespace {

constexpr int kLastSlotLine = 14;
constexpr int kSecondTeeLine = 17;  // slots 15 and 16

std::string whole_label(int k) { return "WSKw" + std::to_string(k); }

// Whether line k is a labelled whole-number line of slot k ("12    WSKw3", "     WSKw3").
bool is_whole_line(std::string_view line, int k) {
    const std::string label = "    " + whole_label(k);
    return line.size() >= label.size() && line.substr(line.size() - label.size()) == label;
}

}  // namespace

int section_slot_line(int k) { return k <= kLastSlotLine ? k : k - 15 + kSecondTeeLine; }

int section_slot_decimals(int k) {
    if (k == 11) return 0;
    if (k == 9 || k == 10 || (k >= 12 && k <= kLastSlotLine)) return 3;
    return 4;
}

SectionFile read_section_file(std::string_view bytes) {
    const Text text(bytes);
    SectionFile s;
    // Counts the leading lines that end in their own label, at most five. The labels "WSKw(3)" and
    // "WSKw(4)" of a two-line file do not match "WSKw3", so such a file reads back as 2.
    while (s.whole_lines < 5 && is_whole_line(text.line(s.whole_lines + 1), s.whole_lines + 1))
        ++s.whole_lines;
    for (int k = 1; k <= kLastSlotLine; ++k) s.parameters[static_cast<size_t>(k)] = text.slot(k);
    s.multi_branch_stiffness = text.whole(kMultiBranchStiffnessLine);
    s.cross_stiffness = text.whole(kCrossStiffnessLine);
    // Any line past 16 marks the second tee.
    s.second_tee = text.line_count() > kCrossStiffnessLine;
    for (int k = 15; k <= 16; ++k) s.parameters[static_cast<size_t>(k)] = text.slot(section_slot_line(k));
    return s;
}

std::string write_section_file(const SectionFile& s, const support::Locale& locale) {
    std::string bytes;
    const auto line = [&](const std::string& text) { bytes += text + "\r\n"; };
    const auto value = [&](int k) { return s.slot(k).real.value; };
    int n = s.whole_lines;
    for (int k = 1; k <= n; ++k) {
        if (value(k) == 0) {
            line("     " + whole_label(k));
        } else {
            // A value is floored, not rounded, before it is written, so 3.9 is written as 3.
            line(support::format_mask(std::floor(value(k)), "#0", locale) + "    " + whole_label(k));
        }
    }
    // Each mask with the decimals section_slot_decimals names past its own (which the file always
    // had, and still shows for a value without more).
    const auto carried = [&](int k, std::string_view mask) {
        // The masks used here have two decimals of their own and each slot keeps three or four, so
        // `more` is one or two: slot 3 on "####.00" becomes "####.00##".
        const std::size_t own = mask.size() - mask.find('.') - 1;
        const auto more = static_cast<std::size_t>(section_slot_decimals(k)) - own;
        return masked(value(k), std::string(mask) + std::string(more, '#'), locale);
    };
    if (n == 2) {
        line(carried(3, "####.00") + "    WSKw(3)");
        line(carried(4, "####.00") + "    WSKw(4)");
        // Slots 3 and 4 are now written, so the dimension lines go on from slot 5.
        n = 4;
    }
    for (int k = n + 1; k <= 10; ++k) line(carried(k, "#####0.##"));
    line(masked(value(11), "#0", locale));
    // At least one decimal, as the file always had, and the three the engines take.
    for (int k = 12; k <= kLastSlotLine; ++k) line(masked(value(k), "###0.0##", locale));
    line(printed_whole(s.multi_branch_stiffness.value));
    line(printed_whole(s.cross_stiffness.value));
    if (s.second_tee) {
        line(carried(15, "#####0.0#"));
        line(carried(16, "#####0.0#"));
    }
    return bytes;
}

}  // namespace exchange
