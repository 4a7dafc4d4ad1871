// The kept section qvsys.we2.
#include "app/core/kept_section.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/core/tests/program_folder.h"

namespace {

using core::Slot;

// Slots 1 to 16 are each written as one line. An integer is written as its digits and a real in
// its own shortest digits, so a float 0.8 is written as "0.8". An empty slot becomes an empty
// line.
TEST(KeptSection, SlotsRoundTripWithTheirKind) {
    core::SlotyPrzekroju slots{};
    slots[1] = Slot::integer(2);
    slots[2] = Slot::integer(21);
    slots[3] = Slot::real(static_cast<float>(30.5));
    slots[4] = Slot::real(static_cast<float>(0.8));  // a Single: written in its own digits
    slots[5] = Slot::real(-1.25);
    slots[6] = Slot();  // empty
    for (int i = 7; i <= 16; ++i) slots[i] = Slot::integer(0);
    const auto lines = core_test::written_lines([&](std::ostream& out) { core::write_we2(out, slots); });
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[2], "30.5");
    EXPECT_EQ(lines[3], "0.8");
    EXPECT_EQ(lines[4], "-1.25");
    EXPECT_EQ(lines[5], "");
    std::ostringstream out;
    core::write_we2(out, slots);
    std::istringstream in(out.str());
    const auto back = core::read_we2(in);
    ASSERT_TRUE(back);
    auto expected = slots;
    // Reading back restores each slot's kind. The real written as "0.8" returns as a double, so
    // the expected float slot is replaced before comparing.
    expected[4] = Slot::real(0.8);  // the number as written, now held in double precision
    EXPECT_EQ(*back, expected);
}

TEST(KeptSection, ShortOrDamagedFileIsAFailure) {
    struct Case {
        const char* name;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"short", "1\r\n1\r\n", "ma tylko 2"},
        {"text", "1\r\n1\r\nIPE\r\n", "Wiersz 3"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const auto read = core::read_we2(in);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.failure().text.find(c.says), std::string::npos) << read.failure().text;
    }
}

}  // namespace
