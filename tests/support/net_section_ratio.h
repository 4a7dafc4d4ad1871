#pragma once
// Line 16 of qvsys.pos as Tessin writes it: the net section's utilisation ratio with three
// decimals, then its label. Tests read the ratio back to hold it against their hand calculation.
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace kastrel_test {

inline constexpr std::string_view kNetSectionRatioLabel = "  wspolczynnik wyk. nosnosci przekr. oslab.";

// The ratio on `line` when the line is a number with three decimals followed by the label; nothing
// otherwise (a ratio with two decimals, such as "1.00" for 1.004, included).
inline std::optional<double> net_section_ratio(std::string_view line) {
    if (!line.ends_with(kNetSectionRatioLabel)) return std::nullopt;
    const std::string number(line.substr(0, line.size() - kNetSectionRatioLabel.size()));
    const std::size_t point = number.find('.');
    if (point == 0 || point == std::string::npos || number.size() - point != 4) return std::nullopt;
    for (std::size_t i = 0; i < number.size(); ++i)
        if (i != point && !std::isdigit(static_cast<unsigned char>(number[i]))) return std::nullopt;
    double ratio = 0;
    std::from_chars(number.data(), number.data() + number.size(), ratio);  // a point whatever the locale
    return ratio;
}

}  // namespace kastrel_test
