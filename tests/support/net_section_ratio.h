#pragma once
// Line 16 of qvsys.pos as Tessin writes it: the net section's utilisation ratio with three
// decimals, then its label. Tests read the ratio back to hold it against their hand calculation.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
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

// Whether `line` carries a ratio with three decimals within 0.0006 of `by_hand`: half the last place
// written and the hand value's own rounding.
inline ::testing::AssertionResult net_section_ratio_near(std::string_view line, double by_hand) {
    const std::optional<double> ratio = net_section_ratio(line);
    if (!ratio) return ::testing::AssertionFailure() << "no ratio with three decimals in \"" << line << "\"";
    if (std::fabs(*ratio - by_hand) > 0.0006)
        return ::testing::AssertionFailure() << "ratio " << *ratio << " against " << by_hand << " by hand";
    return ::testing::AssertionSuccess();
}

}  // namespace kastrel_test
