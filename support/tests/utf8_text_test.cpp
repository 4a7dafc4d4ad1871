// Counting and cutting UTF-8 text by characters.
#include "support/utf8_text.h"

#include <gtest/gtest.h>

namespace support {
namespace {

const std::string kPolish = "Łódź ść";  // 7 characters in 12 bytes

TEST(Utf8Text, CountsCharactersNotBytes) {
    EXPECT_EQ(kPolish.size(), 12u);
    EXPECT_EQ(character_count(kPolish), 7u);
    EXPECT_EQ(character_count(""), 0u);
    EXPECT_EQ(character_count("μx = 1.0"), 8u);
}

TEST(Utf8Text, CutsAtCharacterBoundaries) {
    EXPECT_EQ(first_characters(kPolish, 2), "Łó");
    EXPECT_EQ(first_characters(kPolish, 0), "");
    EXPECT_EQ(first_characters(kPolish, 7), kPolish);
    EXPECT_EQ(first_characters(kPolish, 30), kPolish);
    EXPECT_EQ(last_characters(kPolish, 2), "ść");
    EXPECT_EQ(last_characters(kPolish, 0), "");
    EXPECT_EQ(last_characters(kPolish, 30), kPolish);
}

TEST(Utf8Text, DropsTheLastCharacterWhole) {
    std::string t = kPolish;
    drop_last_character(t);
    EXPECT_EQ(t, "Łódź ś");
    std::string one = "ź";
    drop_last_character(one);
    EXPECT_EQ(one, "");
    drop_last_character(one);
    EXPECT_EQ(one, "");
    std::string ascii = "IPE";
    drop_last_character(ascii);
    EXPECT_EQ(ascii, "IP");
}

}  // namespace
}  // namespace support
