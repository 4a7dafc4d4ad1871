// Values between the boxes and the file: conversion, kept precision, display, the row check.
#include "limits_editor/limit_entry.h"

#include <gtest/gtest.h>

#include <limits>

#include "limits_editor/limits_file.h"
#include "ui/services.h"

namespace {

using namespace limits_editor;

TEST(LimitBoxNumber, AcceptsPointOrCommaRefusesTheRest) {
    EXPECT_DOUBLE_EQ(box_number(" 1.4 ").value_or(-1), 1.4);
    EXPECT_DOUBLE_EQ(box_number("1,4").value_or(-1), 1.4);
    EXPECT_DOUBLE_EQ(box_number(".4").value_or(-1), 0.4);
    EXPECT_DOUBLE_EQ(box_number("-2").value_or(-1), -2.0);
    EXPECT_DOUBLE_EQ(box_number("1E3").value_or(-1), 1000.0);
    for (const char* text : {"", "  ", "abc", "1.2.3", "1,2.3", "12mm", "1e39", "inf", "-"}) {
        EXPECT_FALSE(box_number(text).has_value()) << '"' << text << '"';
    }
}

struct KeptCase {
    const char* name;
    int limit;
    const char* min_text;
    const char* max_text;
    float min;
    float max;
    // What limits_file writes for them (minimum in tenths for limits 1..19).
    const char* written_start;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class LimitKeptPrecision : public testing::TestWithParam<KeptCase> {};

// What is accepted is kept at the file's precision: the box shows it, the file gets it.
TEST_P(LimitKeptPrecision, ShownEqualsWritten) {
    const auto& c = GetParam();
    const auto check = check_entries({{c.limit, c.min_text, c.max_text}});
    ASSERT_TRUE(check.ok()) << check.message;
    ASSERT_EQ(check.rows.size(), 1u);
    EXPECT_FLOAT_EQ(check.rows[0].min, c.min);
    EXPECT_FLOAT_EQ(check.rows[0].max, c.max);
    EXPECT_EQ(format_limit_record(c.limit, check.rows[0].min, check.rows[0].max, "x").substr(0, 28),
              c.written_start);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LimitKeptPrecision,
    testing::Values(
        // 99.6 is shown "100" by the whole-number mask and now written 100, not cut to 99.
        KeptCase{"maximum_to_whole", 1, "4", "99.6", 4.0f, 100.0f, " 40            100          "},
        // Tenths of a mm: 1.25 -> 1.3 (halves away from zero, as the one-decimal box shows them).
        KeptCase{"minimum_to_tenths", 17, "1,25", "30", 1.3f, 30.0f, " 13            30           "},
        // 0.35 typed is a half even though the double is 0.34999...
        KeptCase{"typed_half_is_half", 10, "0.35", "40", 0.4f, 40.0f, " 4             40           "},
        // The ratio D/t is kept whole: 5.6 -> 6, shown "6.0" and written 6 (not cut to 5).
        KeptCase{"ratio_minimum_whole", 20, "5.6", "200.4", 6.0f, 200.0f, " 6             200          "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitEntryCheck, MinimumAboveMaximumStopsWithTheErrorAndStoresNothing) {
    const auto check = check_entries({{3, "20", "5000"}, {2, "1001", "1000"}, {1, "abc", "100"}});
    EXPECT_EQ(
        check.message,
        "Wymiar minimalny nie może być większy od maksymalnego!\nOgraniczenie nr 2 (szerokość półek bf, "
        "bf2 dwuteowników): minimum 1001 mm jest większe od maksimum 1000 mm.");
    EXPECT_EQ(check.style, ui::vbCritical);
    EXPECT_TRUE(check.rows.empty());
}

TEST(LimitEntryCheck, EqualMinimumAndMaximumPass) {
    const auto check = check_entries({{3, "20", "20"}, {20, "200", "200"}});
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(check.rows.size(), 2u);
}

// A box without a number: the standard message, then the limit named as the refusal of a minimum
// above its maximum names it, with the box and what it holds; a number beyond what a value can
// hold is outside the limit's range.
TEST(LimitEntryCheck, BoxWithoutNumberGivesTheStandardMessageNamingTheLimit) {
    struct Case {
        RowEntry bad_row;
        std::string message;
    };
    const Case cases[] = {
        {{2, "10", ""},
         "Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 2 (szerokość półek bf, bf2 dwuteowników): "
         "maksimum nie zostało podane."},
        {{2, "10", "  "},
         "Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 2 (szerokość półek bf, bf2 dwuteowników): "
         "maksimum nie zostało podane."},
        {{2, "12a", "1000"},
         "Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 2 (szerokość półek bf, bf2 dwuteowników): "
         "minimum „12a” nie jest liczbą."},
        // Both boxes bad: the minimum is named, as it comes first.
        {{20, "--1", "x"},
         "Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 20 (stosunek średnicy do grubości ścianki "
         "D/t rur okrągłych): minimum „--1” nie jest liczbą."},
        // A pasted text is shown by its first 40 characters.
        {{17, "1.4", std::string(60, 'x')},
         ("Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 17 (grubość ścianki t rur okrągłych): "
          "maksimum „" +
          std::string(40, 'x') + "…” nie jest liczbą.")},
        {{17, " 1e39 ", "30"},
         "Ograniczenie nr 17 (grubość ścianki t rur okrągłych): minimum 1e39 mm leży poza dopuszczalnym "
         "zakresem od 0.1 do 100000 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad_row.min_text + " / " + c.bad_row.max_text);
        const auto check = check_entries({{3, "20", "5000"}, c.bad_row});
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.style, ui::vbExclamation);
        EXPECT_TRUE(check.rows.empty());
    }
}

// A value outside its limit's allowed range is refused like a minimum above its maximum, with a
// message naming the limit; nothing of the press is accepted.
TEST(LimitEntryCheck, ValueOutsideTheAllowedRangeNamesTheLimit) {
    const auto check = check_entries({{3, "20", "5000"}, {17, "1.4", "200000"}});
    EXPECT_EQ(check.message,
              "Ograniczenie nr 17 (grubość ścianki t rur okrągłych): maksimum 200000 mm leży poza "
              "dopuszczalnym zakresem od 0.1 do 100000 mm.");
    EXPECT_EQ(check.style, ui::vbExclamation);
    EXPECT_TRUE(check.rows.empty());
}

struct FaultCase {
    const char* name;
    int limit;
    float min, max;
    char separator;
    const char* expected;  // nullptr: sound
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LimitFault : public testing::TestWithParam<FaultCase> {};

TEST_P(LimitFault, NamesTheLimitAndTheValue) {
    const auto& c = GetParam();
    const auto fault = limit_fault(c.limit, c.min, c.max, support::Locale(c.separator));
    if (!c.expected) {
        EXPECT_FALSE(fault) << *fault;
    } else {
        ASSERT_TRUE(fault);
        EXPECT_EQ(*fault, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitFault,
    testing::Values(
        FaultCase{"factory", 1, 4, 100, '.', nullptr},
        FaultCase{"at_the_ends", 18, 0.1f, 100000, '.', nullptr},
        FaultCase{"ratio_at_the_ends", 20, 2, 1000000, '.', nullptr},
        FaultCase{"minimum_above_maximum", 17, 50, 30, '.',
                  "Ograniczenie nr 17 (grubość ścianki t rur okrągłych): minimum 50 mm jest większe od "
                  "maksimum 30 mm."},
        FaultCase{"negative_minimum", 3, -3, 5000, '.',
                  "Ograniczenie nr 3 (wysokość h dwuteowników): minimum -3 mm leży poza dopuszczalnym "
                  "zakresem od 0.1 "
                  "do 100000 mm."},
        FaultCase{
            "zero_minimum_comma", 1, 0, 100, ',',
            "Ograniczenie nr 1 (grubość półek tf, tf2 dwuteowników): minimum 0 mm leży poza dopuszczalnym "
            "zakresem od 0,1 do 100000 mm."},
        FaultCase{"ratio_below_two", 20, 1, 200, '.',
                  "Ograniczenie nr 20 (stosunek średnicy do grubości ścianki D/t rur okrągłych): minimum 1 "
                  "leży poza "
                  "dopuszczalnym zakresem od 2 do 1000000."},
        FaultCase{"not_a_number", 9, std::numeric_limits<float>::quiet_NaN(), 1000, '.',
                  "Ograniczenie nr 9 (wysokość lub szerokość h, b krzyżaków): minimum NaN mm leży poza "
                  "dopuszczalnym "
                  "zakresem od 0.1 do 100000 mm."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitFault, FirstUnsoundLimitOfTheTwenty) {
    auto values = limits_editor::factory_limits();
    EXPECT_FALSE(first_limit_fault(values, support::Locale::point()));
    values.max[12] = 10;  // limit 13 below its minimum of 20
    values.min[16] = -1;  // limit 17
    const auto fault = first_limit_fault(values, support::Locale::point());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->rfind("Ograniczenie nr 13 ", 0), 0u) << *fault;
}

struct ShownCase {
    const char* name;
    float value;
    bool minimum;
    char separator;
    const char* expected;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class LimitBoxText : public testing::TestWithParam<ShownCase> {};

TEST_P(LimitBoxText, BoxText) {
    const auto& c = GetParam();
    const support::Locale locale(c.separator);
    EXPECT_EQ(c.minimum ? shown_minimum(c.value, locale) : shown_maximum(c.value, locale), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LimitBoxText,
                         testing::Values(ShownCase{"limit17_point", 1.4f, true, '.', "1.4"},
                                         ShownCase{"limit17_comma", 1.4f, true, ',', "1,4"},
                                         ShownCase{"limit10", 2.0f, true, '.', "2.0"},
                                         ShownCase{"below_one_no_zero", 0.4f, true, '.', ".4"},
                                         ShownCase{"maximum_whole", 5000.0f, false, '.', "5000"},
                                         ShownCase{"maximum_zero_empty", 0.0f, false, '.', ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The built-in factory values of the twenty limits (minimum, maximum), limit 1 first: I-section
// flanges and height, tee dimensions, crosses of plates, rectangular tubes, boxes, crosses of
// welded I sections, circular tubes, I-section web and the ratio D/t.
TEST(LimitFactoryValues, AllTwentyAsInstalled) {
    const float min[] = {4, 10, 20, 4, 4, 10, 10, 4, 20, 2, 20, 4, 20, 4, 10, 30, 1.4f, 20, 4, 5};
    const float max[] = {100,  1000, 5000, 100, 60,   800,  1000, 50,   1000, 40,
                         1000, 50,   1000, 50,  1000, 2000, 30,   5000, 50,   200};
    const auto factory = limits_editor::factory_limits();
    for (int i = 0; i < limits_editor::kLimitCount; ++i) {
        EXPECT_FLOAT_EQ(factory.min[i], min[i]) << "limit " << i + 1;
        EXPECT_FLOAT_EQ(factory.max[i], max[i]) << "limit " << i + 1;
    }
}
