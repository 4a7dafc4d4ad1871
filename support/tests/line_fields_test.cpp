// The fields of a configuration line as the design application and the limits editor both read
// them: what after the last field reads as a further value (the line damaged) and what is its
// comment.
#include "support/line_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Field {
    const char* name;
    const char* text;
    bool number;  // begins as a number
};

// Each a value a hand edit leaves where a comment or nothing should be, or a comment.
constexpr Field kFields[] = {
    {"Digits", "0.875", true},
    {"PointFirst", ".875", true},
    {"Minus", "-1", true},
    {"ArabicIndicDigits", "\xD9\xA0\xD9\xAB\xD9\xA8\xD9\xA7\xD9\xA5", true},  // ٠٫٨٧٥
    {"ExtendedArabicIndicDigits", "\xDB\xB1", true},                          // ۱
    {"FullwidthDigits", "\xEF\xBC\x90.875", true},                            // ０.875
    {"UnicodeMinus",
     "\xE2\x88\x92"
     "0.875",
     true},  // −0.875
    {"NoBreakSpaceBefore",
     "\xC2\xA0"
     "0.875",
     true},
    {"NarrowNoBreakSpaceBefore",
     "\xE2\x80\xAF"
     "1",
     true},
    {"NanWithPayload", "nan(1)", true},
    {"Nan", "NaN", true},
    {"Infinity", "-infinity", true},
    {"Comment", "Wyboczenie:", false},
    {"WordBeginningAsInf", "Info", false},
    {"WordBeginningAsNan", "nano", false},
    {"PolishLetters",
     "\xC5\x9B"
     "cianka",
     false},  // ścianka
    {"Empty", "", false},
    {"SignAlone", "-", false},
};

TEST(LineFields, WhatBeginsAsANumber) {
    for (const Field& f : kFields) {
        EXPECT_EQ(support::begins_as_number(f.text), f.number) << f.name;
    }
}

TEST(LineFields, TheLineEndsWhereItsFieldsDoOrIsDamaged) {
    struct Case {
        const char* line;
        bool ends;
        const char* comment;
    };
    const Case cases[] = {
        {" 40            100          Grubosc polek", true, "Grubosc polek"},
        {"40,100,Grubosc", true, "Grubosc"},
        {" 40  100", true, ""},
        {" 40  100,5  Grubosc", false, ""},    // 100,5: 100 and 5
        {" 40  100,,5  Grubosc", false, ""},   // the comma doubled
        {" 40  100,5mm  Grubosc", false, ""},  // 5mm begins as a number
        {" 40  100  \xC2\xA0"
         "5",
         false, ""},  // a no-break space before 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        support::LineFields f(c.line);
        ASSERT_TRUE(f.number_item());
        ASSERT_TRUE(f.single_value());
        EXPECT_EQ(f.ends_after_fields(), c.ends);
        if (c.ends) {
            EXPECT_EQ(f.comment(), c.comment);
        }
    }
    // A maximum left empty by a doubled comma ("40,,5") is no number, never 0.
    support::LineFields f("40,,5          100          Grubosc");
    EXPECT_TRUE(f.number_item());
    EXPECT_FALSE(f.single_value());
}

}  // namespace
