/*
 * Tests how numbers are formatted and read. number_mask picks a display mask from a value's size,
 * and Format_liczby writes the value with that mask and the locale's decimal separator.
 * Format_kropka writes a point in any locale. Liczba_z_tekstu reads typed text through a Context
 * and posts a warning through its services when the text is no number. read_box_number sorts text
 * into a number, not a number, or out of range. Each parameterised suite carries one case per
 * boundary and names its tests after the cases.
 */
#include "app/core/numbers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/core/context.h"
#include "support/number_format.h"
#include "ui/scripted_services.h"

namespace {

// Values below 50, negatives included, take "###.00"; from 50 to 500, "####.0"; above 500 up to a
// million, "#### ##0"; above a million, "## ### ##0". So 500.5 rounds to "501", and 1000000 writes
// "1000 000" because the first digit group takes every leading digit.
struct MaskCase {
    const char* name;
    float value;
    const char* mask;
    const char* text;  // with a point locale
};
// Failure output shows only the case name, not the bytes of the struct.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class FormatLiczby : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatLiczby, ChoosesMaskBySizeAndFormatsWithIt) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(core::number_mask(c.value), c.mask);
    EXPECT_EQ(core::Format_liczby(c.value, support::Locale::point()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, FormatLiczby,
                         ::testing::Values(MaskCase{"Negative", -120.0f, "###.00", "-120.00"},
                                           MaskCase{"JustBelowFifty", 49.99f, "###.00", "49.99"},
                                           MaskCase{"Fifty", 50.0f, "####.0", "50.0"},
                                           MaskCase{"FiveHundred", 500.0f, "####.0", "500.0"},
                                           MaskCase{"AboveFiveHundred", 500.5f, "#### ##0", "501"},
                                           MaskCase{"Million", 1000000.0f, "#### ##0", "1000 000"},
                                           MaskCase{"AboveMillion", 1000001.0f, "## ### ##0", "1 000 001"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatLiczby, CommaLocaleWritesComma) {
    // Under "####.00" nothing forces a digit before the separator, so 0.5 is written ",50" with no
    // leading zero.
    EXPECT_EQ(core::Format_liczby(0.5f, support::Locale::comma()), ",50");
    EXPECT_EQ(support::format_mask(0.5f, "####.00", support::Locale::comma()), ",50");
    EXPECT_EQ(core::Format_liczby(-120.0f, support::Locale::comma()), "-120,00");
}

TEST(FormatKropka, PointWhateverTheLocale) {
    // The same text comes out under either locale.
    EXPECT_EQ(core::Format_kropka(12.5f, "#####0.00", support::Locale::comma()), "12.50");
    EXPECT_EQ(core::Format_kropka(12.5f, "#####0.00", support::Locale::point()), "12.50");
}

struct TextCase {
    const char* name;
    const char* text;
    char separator;
    float value;
    bool warned;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class LiczbaZTekstu : public ::testing::TestWithParam<TextCase> {};

TEST_P(LiczbaZTekstu, ValueAndWarning) {
    const TextCase& c = GetParam();
    ui::ScriptedServices services;
    // The locale is built from the case's separator character. Messages go to the scripted
    // services, where the test reads them back.
    core::Context ctx{".", services, support::Locale(c.separator)};
    EXPECT_FLOAT_EQ(core::Liczba_z_tekstu(c.text, ctx), c.value);
    if (!c.warned) {
        EXPECT_TRUE(services.messages.empty());
        return;
    }
    // A warned case posts exactly one exclamation box with a fixed text and caption, and the value
    // read is 0.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Podany ciąg znaków nie stanowi liczby\rPrzyjęto wartość ZERO");
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_EQ(services.messages[0].caption, "UWAGA!");
}

// Empty text and a single blank give 0 with no message. A point is read as a decimal separator in
// a comma locale too. Values beyond a float's range give 0 with no message.
INSTANTIATE_TEST_SUITE_P(
    Texts, LiczbaZTekstu,
    ::testing::Values(
        TextCase{"Empty", "", '.', 0, false}, TextCase{"OneBlank", " ", '.', 0, false},
        // Two blanks are not the blank of the first rule: they are no number.
        TextCase{"TwoBlanks", "  ", '.', 0, true}, TextCase{"DigitsThenLetter", "12a", '.', 0, true},
        TextCase{"Letters", "abc", ',', 0, true}, TextCase{"SignOnly", "-", '.', 0, true},
        TextCase{"TwoSeparators", "1.2.3", '.', 0, true}, TextCase{"PointLocale", "1.5", '.', 1.5f, false},
        TextCase{"CommaLocale", "1,5", ',', 1.5f, false},
        // Never a thousands separator: "1.5" is one and a half in a comma locale too.
        TextCase{"PointInCommaLocale", "1.5", ',', 1.5f, false},
        TextCase{"BlanksAroundAndSign", "  -12,25 ", ',', -12.25f, false},
        TextCase{"Exponent", "2.5E3", '.', 2500.0f, false},
        TextCase{"NoLeadingDigit", ",5", ',', 0.5f, false},
        // Beyond a Single: 0 without a message.
        TextCase{"OutOfRange", "1E39", '.', 0, false}, TextCase{"FarOutOfRange", "-1e400", '.', 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
    const char* name;
    const char* text;
    char separator;
    core::Odczyt stan;
    float value;
};

class ReadBoxNumber : public ::testing::TestWithParam<BoxCase> {};

// A single blank between two digits counts as a group separator. Anywhere else a blank makes the
// text not a number, except for blanks around the whole text.
TEST_P(ReadBoxNumber, GroupBlanksBetweenDigitsOnly) {
    const BoxCase& c = GetParam();
    const core::OdczytLiczby r = core::read_box_number(c.text, support::Locale(c.separator));
    EXPECT_EQ(r.stan, c.stan);
    if (c.stan == core::Odczyt::Liczba) {
        EXPECT_FLOAT_EQ(r.wartosc, c.value);
    }
}

// "1 234 567,5" in a comma locale reads as 1234567.5, and a trailing separator ("-100.") is
// accepted. Numbers too small for a float or a double read as 0 and count as a number, not as out
// of range.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadBoxNumber,
    ::testing::Values(BoxCase{"GroupBlank", "3 000", '.', core::Odczyt::Liczba, 3000},
                      BoxCase{"TwoGroupsAndComma", "1 234 567,5", ',', core::Odczyt::Liczba, 1234567.5f},
                      BoxCase{"PointInCommaLocale", "-0.7", ',', core::Odczyt::Liczba, -0.7f},
                      BoxCase{"MaskedNegative", "-100.0", '.', core::Odczyt::Liczba, -100},
                      BoxCase{"TrailingSeparator", "-100.", '.', core::Odczyt::Liczba, -100},
                      BoxCase{"BlanksAround", "  42  ", '.', core::Odczyt::Liczba, 42},
                      // A blank after a sign or a separator is no group blank.
                      BoxCase{"BlankAfterSign", "- 100", '.', core::Odczyt::NieLiczba, 0},
                      BoxCase{"BlankAfterSeparator", "1. 5", '.', core::Odczyt::NieLiczba, 0},
                      BoxCase{"TwoBlanksBetweenDigits", "3  000", '.', core::Odczyt::NieLiczba, 0},
                      BoxCase{"Empty", "", '.', core::Odczyt::NieLiczba, 0},
                      BoxCase{"Letters", "rama", '.', core::Odczyt::NieLiczba, 0},
                      BoxCase{"BeyondSingle", "1e39", '.', core::Odczyt::PozaZakresem, 0},
                      BoxCase{"BeyondADouble", "-0,00001e400", ',', core::Odczyt::PozaZakresem, 0},
                      // Too small for a Single, and for a double too: 0, as 1e-50 is, never beyond
                      // the range (a force of 1e-400 kN said to lie outside -1e6 to 1e6 kN).
                      BoxCase{"BelowASingle", "1e-50", '.', core::Odczyt::Liczba, 0},
                      BoxCase{"BelowADouble", "1e-400", '.', core::Odczyt::Liczba, 0},
                      BoxCase{"BelowADoubleNegative", "-123 456e-400", '.', core::Odczyt::Liczba, 0},
                      BoxCase{"BelowADoubleWithDecimals", "0,0001e-330", ',', core::Odczyt::Liczba, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
