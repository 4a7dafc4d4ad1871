// Numbers and print zones as the print-to-file statement writes them.
#include "app/core/print_form.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintForm, PlainAndPrintedNumbers) {
    EXPECT_EQ(core::liczba_zwykla(14.0f), "14");
    EXPECT_EQ(core::liczba_zwykla(-0.3f), "-0.3");
    EXPECT_EQ(core::liczba_zwykla(1e25f), "9999999562023526247432192");  // never an exponent
    EXPECT_EQ(core::liczba_zwykla(2.5, ','), "2,5");
    EXPECT_EQ(core::liczba_drukowana(14.0f), " 14 ");
    EXPECT_EQ(core::liczba_drukowana(-0.0f), " 0 ");
    EXPECT_EQ(core::liczba_drukowana(-1235.0), "-1235 ");
    EXPECT_EQ(core::liczba_drukowana_7(215.3f, support::Locale::point()), " 215.3 ");
    EXPECT_EQ(core::liczba_drukowana_7(123456789.0f, support::Locale::point()), " 123456800 ");
}

TEST(PrintForm, FieldsStartAtTheNextZone) {
    std::string line;
    core::append_in_print_zone(line, " 40 ");
    core::append_in_print_zone(line, "12345678901234");  // fills its zone to the end
    core::append_in_print_zone(line, "x");
    core::append_in_print_zone(line, "y");
    EXPECT_EQ(line, " 40           12345678901234x             y");
    // A Polish letter is one column: "Sm.środ(x)" (10 characters, 11 bytes) takes four blanks.
    std::string polski;
    core::append_in_print_zone(polski, "Sm.środ(x)");
    core::append_in_print_zone(polski, "War.");
    EXPECT_EQ(polski, "Sm.środ(x)    War.");
}

}  // namespace
