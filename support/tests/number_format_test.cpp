#include "support/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct MaskCase {
    const char* name;
    const char* mask;
    double value;
    const char* with_point;
    const char* with_comma;
};

class FormatMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMask, WritesMaskInBothSeparators) {
    const auto& c = GetParam();
    EXPECT_EQ(support::format_mask(c.value, c.mask, support::Locale::point()), c.with_point);
    EXPECT_EQ(support::format_mask(c.value, c.mask, support::Locale::comma()), c.with_comma);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatMask,
                         ::testing::Values(
                             // Below one, "#" places write no zero before the separator.
                             MaskCase{"HalfWithoutLeadingZero", "####.00", 0.5, ".50", ",50"},
                             MaskCase{"NegativeHundreds", "###.00", -120, "-120.00", "-120,00"},
                             // 500.5 rounds half away from zero; the group blank has no digit on its left.
                             MaskCase{"GroupBlankWithoutDigitLeftOut", "#### ##0", 500.5, "501", "501"},
                             MaskCase{"GroupBlanksBetweenDigits", "## ### ##0", 1000001, "1 000 001",
                                      "1 000 001"},
                             MaskCase{"OneGroupBlank", "## ### ##0", 1000, "1 000", "1 000"},
                             MaskCase{"MillionInSmallerMask", "#### ##0", 1000000, "1000 000", "1000 000"},
                             MaskCase{"TwelveAndAHalf", "#####0.00", 12.5, "12.50", "12,50"},
                             MaskCase{"OneDecimalFifty", "####.0", 50, "50.0", "50,0"},
                             MaskCase{"OptionalPlaceDropped", "0.0#", 1.5, "1.5", "1,5"},
                             MaskCase{"OptionalPlaceKept", "0.0#", 1.25, "1.25", "1,25"},
                             // 1.255 is decimal half: rounded up, not to the binary neighbour below it.
                             MaskCase{"DecimalHalfRoundsUp", "0.0#", 1.255, "1.26", "1,26"},
                             MaskCase{"DoubleTwoSixSevenFive", "#0.00", 2.675, "2.68", "2,68"},
                             MaskCase{"HashBeforeZeroInFraction", "0.##0", 0.5, "0.500", "0,500"},
                             MaskCase{"SeparatorKeptWithoutDecimals", "####0.#", 12, "12.", "12,"},
                             MaskCase{"PointAtMaskEnd", "######0.", 3, "3.", "3,"},
                             MaskCase{"DigitsBeyondPlaces", "###", 12345, "12345", "12345"},
                             MaskCase{"OverflowAtFirstPlace", "## ##0", 12345678, "12345 678", "12345 678"},
                             MaskCase{"ZerosPad", "000", 5, "005", "005"},
                             MaskCase{"SignBeforePaddingZeros", "000", -5, "-005", "-005"},
                             MaskCase{"LeadingBlanksStayBeforeSign", "  #0", -5, "  -5", "  -5"},
                             MaskCase{"LeadingBlankKept", " ##0", 7, " 7", " 7"},
                             MaskCase{"NegativeHalfAwayFromZero", "#", -0.5, "-1", "-1"},
                             MaskCase{"NothingSignificant", "#", 0.4, "", ""},
                             MaskCase{"NegativeRoundingToZeroHasNoSign", "0.00", -0.001, "0.00", "0,00"},
                             MaskCase{"NegativeBelowOne", "####.00", -0.5, "-.50", "-,50"},
                             MaskCase{"NoIntegerPlaces", ".00", 12.5, "12.50", "12,50"},
                             MaskCase{"CarryIntoNewDigit", "0.00", 9.999, "10.00", "10,00"},
                             MaskCase{"OnlyFractionDigits", "#######.0##", 0.5, ".5", ",5"},
                             MaskCase{"NotComputedMarker", "0.000", 1e25, "10000000000000000000000000.000",
                                      "10000000000000000000000000,000"},
                             // A final "%": 0.1234 × 100 = 12.34, one decimal.
                             MaskCase{"PercentTimesHundred", "###0.0%", 0.1234, "12.3%", "12,3%"},
                             MaskCase{"PercentOfOne", "###0.0%", 1, "100.0%", "100,0%"},
                             // Characters after the last digit place stand even when no digit is significant:
                             // 0 × 100 with "##%" is a bare "%", 0.004 × 100 = 0.4 rounds to nothing as well.
                             MaskCase{"PercentWithoutSignificantDigit", "##%", 0.004, "%", "%"},
                             MaskCase{"TrailingTextWithoutSignificantDigit", "### kN", 0, " kN", " kN"},
                             MaskCase{"TrailingTextAfterDigits", "### kN", 12, "12 kN", "12 kN"},
                             MaskCase{"EmptyMask", "", 12.5, "12.5", "12,5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shown form: a separator with no fraction digit after it goes; everything else as the mask.
class FormatShown : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatShown, NeverEndsInABareSeparator) {
    const auto& c = GetParam();
    EXPECT_EQ(support::format_shown(c.value, c.mask, support::Locale::point()), c.with_point);
    EXPECT_EQ(support::format_shown(c.value, c.mask, support::Locale::comma()), c.with_comma);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatShown,
    ::testing::Values(
        // The dimension of a welded section: 500 mm, 12.5 mm.
        MaskCase{"WholeDimension", "####0.#", 500, "500", "500"},
        MaskCase{"DimensionWithFraction", "####0.#", 12.5, "12.5", "12,5"},
        // 12.04 rounds to one decimal: 12.0, whose optional zero is not shown.
        MaskCase{"RoundsToWhole", "####0.#", 12.04, "12", "12"},
        MaskCase{"NegativeWhole", "######0.#", -50, "-50", "-50"},
        // A moment of inertia 8356 cm4 in a box of "### ###.##".
        MaskCase{"GroupedWhole", "### ###.##", 8356, "8 356", "8 356"},
        MaskCase{"GroupedWithFraction", "### ###.##", 8356.25, "8 356.25", "8 356,25"},
        MaskCase{"PointAtMaskEnd", "######0.", 3, "3", "3"},
        MaskCase{"RequiredDecimalsKept", "#0.00", 2, "2.00", "2,00"},
        MaskCase{"BelowOneKeepsItsSeparator", "####.00", 0.5, ".50", ",50"},
        // Nothing significant at all: the zero stands for the number.
        MaskCase{"ZeroWithoutDigitPlaces", "#.#", 0, "0", "0"},
        MaskCase{"PercentWhole", "###0.#%", 1, "100%", "100%"},
        // Digits beyond the mask's places keep its grouping (a file's form puts
        // them all in the first place: "1000000 000").
        MaskCase{"MoreDigitsThanPlaces", "### ##0", 1e9, "1 000 000 000", "1 000 000 000"},
        MaskCase{"ShortFirstGroupWidened", "## ### ##0", 1234567890.0, "1 234 567 890", "1 234 567 890"},
        MaskCase{"WidenedWithFraction", "### ### ### ##0.###", -1e14 - 0.5, "-100 000 000 000 000.5",
                 "-100 000 000 000 000,5"},
        MaskCase{"WidenedBeforeText", "### ##0 mm", 12345678, "12 345 678 mm", "12 345 678 mm"},
        MaskCase{"NoGroupNoWidening", "###", 12345, "12345", "12345"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatShown, SingleValueShowsTheNumberTyped) {
    // 1e14 typed into a box is held as the float 100000000376832; what was typed is shown.
    const float typed = 1e14f;
    EXPECT_EQ(support::format_shown(typed, "### ### ### ##0.###", support::Locale::point()),
              "100 000 000 000 000");
    // A file's form keeps the mask's places: every further digit goes to the first one.
    EXPECT_EQ(support::format_mask(typed, "### ##0", support::Locale::point()), "100000000000 000");
}

TEST(FormatMask, SingleValueRoundsFromItsOwnDecimalForm) {
    // 2.675f is 2.67499995... as a double; as the value typed it rounds up.
    const float typed = 2.675f;
    EXPECT_EQ(support::format_mask(typed, "0.00", support::Locale::point()), "2.68");
    EXPECT_EQ(support::format_mask(static_cast<double>(typed), "0.00", support::Locale::point()), "2.67");
    EXPECT_EQ(support::format_mask_point(12.5f, "#####0.00"), "12.50");
    EXPECT_EQ(support::format_mask_point(7, "0.0"), "7.0");
}

TEST(FormatMask, PointFormIgnoresLocale) {
    EXPECT_EQ(support::format_mask_point(12.5, "#####0.00"), "12.50");
    EXPECT_EQ(support::format_mask_point(-1.25, "###0.0"), "-1.3");
}

TEST(FormatMask, ValuesThatAreNoNumbers) {
    EXPECT_EQ(support::format_mask(std::nan(""), "0.00", support::Locale::point()), "NaN");
    EXPECT_EQ(
        support::format_mask(-std::numeric_limits<double>::infinity(), "0.00", support::Locale::point()),
        "-Inf");
}

// A stored value with the decimals it has, at most three: a single typed as 80.4 is held as
// 80.40000153..., and shows as typed; a value with no more decimals than its mask shows as the
// mask alone shows it.
TEST(FormatAsStored, ShowsTheDecimalsTheValueHas) {
    struct Case {
        const char* name;
        float value;
        const char* mask;
        const char* with_point;
        const char* with_comma;
    };
    const Case cases[] = {
        {"Half", 80.5f, "## ##0", "80.5", "80,5"},
        {"NotExactInBinary", 80.4f, "## ##0", "80.4", "80,4"},
        {"SmallForce", 2.4f, "## ##0", "2.4", "2,4"},
        {"ThreeDecimals", 80.125f, "## ##0", "80.125", "80,125"},
        {"TrailingZeroDropped", 80.25f, "## ##0", "80.25", "80,25"},
        // Past three places the value rounds as the engines' files carry it.
        {"FourthDecimalRounds", 80.1235f, "## ##0", "80.124", "80,124"},
        {"BelowTheThirdPlace", 80.0004f, "## ##0", "80", "80"},
        {"Whole", 80, "## ##0", "80", "80"},
        {"Zero", 0, "## ##0", "0", "0"},
        {"ZeroWithoutAZeroPlace", 0, "## ###", "", ""},  // a box never filled stays empty
        {"GroupBlank", 1250, "## ##0", "1 250", "1 250"},
        {"LargeWhole", 12345, "## ##0", "12 345", "12 345"},
        {"GroupBlankWithDecimals", 12345.5f, "## ##0", "12 345.5", "12 345,5"},
        {"Million", 1e6f, "## ##0", "1 000 000", "1 000 000"},
        {"Negative", -80.5f, "## ##0", "-80.5", "-80,5"},
        {"BelowOne", 0.1f, "# ##0", "0.1", "0,1"},
        // A mask with decimals keeps them and shows the value's own up to three.
        {"FactorAsItsMaskShowsIt", 1, "0.0#", "1.0", "1,0"},
        {"FactorTwoDecimals", 0.85f, "0.0#", "0.85", "0,85"},
        {"FactorThreeDecimals", 0.875f, "0.0#", "0.875", "0,875"},
        {"FactorFourthDecimalRounds", 0.7071f, "0.00", "0.707", "0,707"},
        {"FixedPlacesKept", 0.5f, "0.000", "0.500", "0,500"},
        {"LoadTwoDecimals", 12.75f, "#####0.0#", "12.75", "12,75"},
        {"LoadThreeDecimals", 12.125f, "#####0.0#", "12.125", "12,125"},
        {"ForceOneDecimalMask", -1250.25f, "### ##0.0", "-1 250.25", "-1 250,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(support::format_as_stored(c.value, c.mask, support::Locale::point()), c.with_point);
        EXPECT_EQ(support::format_as_stored(c.value, c.mask, support::Locale::comma()), c.with_comma);
    }
}

// The file form of a kept value: the mask's own places and separator, the value's decimals up to
// three after them, so that a whole value is written as before.
TEST(FormatAsStored, TheFileFormKeepsTheMasksOwnForm) {
    EXPECT_EQ(support::mask_as_stored("######0."), "######0.###");
    EXPECT_EQ(support::mask_as_stored("0.00"), "0.00#");
    EXPECT_EQ(support::mask_as_stored("###0.0"), "###0.0##");
    EXPECT_EQ(support::mask_as_stored("0.000"), "0.000");
    EXPECT_EQ(support::mask_as_stored("## ##0"), "## ##0.###");
    const support::Locale point = support::Locale::point();
    EXPECT_EQ(support::format_mask(3000.0f, support::mask_as_stored("######0."), point), "3000.");
    EXPECT_EQ(support::format_mask(3125.5f, support::mask_as_stored("######0."), point), "3125.5");
    EXPECT_EQ(support::format_mask(1.0f, support::mask_as_stored("0.00"), point), "1.00");
    EXPECT_EQ(support::format_mask(0.875f, support::mask_as_stored("0.00"), point), "0.875");
}

TEST(PlainDecimal, FewestDigitsNoExponentAndThePrintedForm) {
    EXPECT_EQ(support::plain_decimal(14.0), "14");
    EXPECT_EQ(support::plain_decimal(-0.3, ','), "-0,3");
    EXPECT_EQ(support::plain_decimal(1.4f), "1.4");  // from the single's own digits
    EXPECT_EQ(support::plain_decimal(-0.0), "0");
    // The largest double keeps all its 309 integer digits, never an exponent, and reads back.
    const double largest = std::numeric_limits<double>::max();
    const std::string large = support::plain_decimal(largest);
    EXPECT_EQ(large.size(), 309u);
    EXPECT_EQ(std::stod(large), largest);
    EXPECT_EQ(support::printed("14"), " 14 ");
    EXPECT_EQ(support::printed("-0,3"), "-0,3 ");
}

}  // namespace
