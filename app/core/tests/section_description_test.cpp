/*
 * Checks what Opis_przekroju writes for a section code: the name prefix, dimension count, labels
 * and type picture in the QV11. It also checks the returned caption, which is the prefix followed
 * by Nazwa_profilu.
 */
#include "app/core/section_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OpisPrzekroju : public ::testing::Test {
protected:
    // These values are ones no case here produces, so each test can tell which fields the code
    // rewrote and which it left.
    void SetUp() override {
        // Left from an earlier section, to see which labels a type rewrites.
        for (int i = 1; i <= 8; ++i) qv_.Etykiety_wymiarow[i] = "old" + std::to_string(i);
        qv_.Ile_wymiarow = 6;
        qv_.Przedrostek_nazwy = "stary ";
        qv_.Rysunek_typu = "stary.bmp";
    }
    core::QV11 qv_;
    std::string label4_ = "unset";  // the caption QV1 shows in its Label4
};

// sksc sets a prefix and a count of 2 but no label text, so labels 1 and 2 keep their old values
// and the caption is the prefix plus the profile name.
TEST_F(OpisPrzekroju, BoxOfChannelsHasPrefixAndTwoLabelsWithoutTexts) {
    qv_.Typ_przekroju = "sksc";
    qv_.Nazwa_profilu = "C 200";
    label4_ = core::Opis_przekroju(qv_);
    EXPECT_EQ(qv_.Przedrostek_nazwy, "Skrzynka z ");
    EXPECT_EQ(qv_.Ile_wymiarow, 2);
    EXPECT_EQ(qv_.Etykiety_wymiarow[1], "old1");
    EXPECT_EQ(qv_.Etykiety_wymiarow[2], "old2");
    EXPECT_EQ(qv_.Rysunek_typu, "");
    EXPECT_EQ(label4_, "Skrzynka z C 200");
}

TEST_F(OpisPrzekroju, RolledProfileShowsItsDesignationAlone) {
    qv_.Typ_przekroju = "cAST";
    qv_.Nazwa_profilu = "C15x50";
    label4_ = core::Opis_przekroju(qv_);
    EXPECT_EQ(qv_.Przedrostek_nazwy, "");
    EXPECT_EQ(qv_.Ile_wymiarow, 1);
    EXPECT_EQ(qv_.Etykiety_wymiarow[1], "old1");
    EXPECT_EQ(qv_.Rysunek_typu, "");
    EXPECT_EQ(label4_, "C15x50");
}

// A welded type writes its six labels and a picture named QV plus the code plus .bmp, while label
// 7 keeps its old value.
TEST_F(OpisPrzekroju, WeldedTypeSetsItsLabelsAndPicture) {
    qv_.Typ_przekroju = "dtsn";
    label4_ = core::Opis_przekroju(qv_);
    EXPECT_EQ(qv_.Ile_wymiarow, 6);
    const char* labels[] = {"h =", "bf =", "tf =", "tw =", "bf2 =", "tf2 ="};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(qv_.Etykiety_wymiarow[i], labels[i - 1]);
    EXPECT_EQ(qv_.Etykiety_wymiarow[7], "old7");
    EXPECT_EQ(qv_.Rysunek_typu, "QVdtsn.bmp");
}

TEST_F(OpisPrzekroju, TwoAnglesWithBattensOnly) {
    qv_.Typ_przekroju = "w2k7";
    qv_.Nazwa_profilu = "L 50x5";
    label4_ = core::Opis_przekroju(qv_);
    EXPECT_EQ(qv_.Ile_wymiarow, 1);
    EXPECT_EQ(qv_.Etykiety_wymiarow[1], "l1 = ");
    EXPECT_EQ(qv_.Rysunek_typu, "");
    EXPECT_EQ(label4_, "2-gałęziowy z L 50x5");
}

// An unknown code blanks prefix and picture and leaves count and labels alone, so the caption is
// the profile name by itself.
TEST_F(OpisPrzekroju, CodeOutsideTheTableClearsPrefixAndPictureOnly) {
    qv_.Typ_przekroju = "zzzz";
    qv_.Nazwa_profilu = "X";
    label4_ = core::Opis_przekroju(qv_);
    EXPECT_EQ(qv_.Przedrostek_nazwy, "");
    EXPECT_EQ(qv_.Rysunek_typu, "");
    EXPECT_EQ(qv_.Ile_wymiarow, 6);
    EXPECT_EQ(qv_.Etykiety_wymiarow[1], "old1");
    EXPECT_EQ(label4_, "X");
}

}  // namespace
