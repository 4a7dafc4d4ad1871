// The pictures of the stability and net-section dialogs, the configuration window and the results
// report, by the names the windows open them under (found without regard to case), each in the
// size of the inside of its picture box; and no shipped picture that no window opens.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <set>

#include "data/tools/pictures/picture_set.h"
#include "data/tools/pictures/tests/committed_pictures.h"
#include "support/file_names.h"

namespace {

using picture_testing::kCommitted;
using picture_testing::numbered;

struct Opened {
    std::string name;
    QSize size;
};

// The boxes, in twips as the windows lay them out, with a one-pixel border.
QSize box(int width_twips, int height_twips) { return {width_twips / 15 - 2, height_twips / 15 - 2}; }

std::vector<Opened> opened_by_the_windows() {
    std::vector<Opened> v;
    // Buckling cases: the end-moment dialog's "Gb2" + case, the report's "GB2" + button (cases
    // 0 to 4 and 6), the buckling-length dialog's two rows; the frame cases 5 and 7 wider.
    for (int c = 0; c <= 7; ++c) {
        const QSize size = c == 5 || c == 7 ? box(1830, 1350) : box(930, 1350);
        v.push_back({numbered("Gb2%d.bmp", c), size});
        if (c != 5 && c != 7) v.push_back({numbered("GB2%d.bmp", c), size});
    }
    for (const char* d : {"a", "b", "c", "d"})
        v.push_back({std::string("QV29") + d + ".bmp", box(4530, 1830)});
    // Frame member: the report's "GL" + (scheme + 3) and image k of imlSlupysmuk; the
    // frame-member dialog's pictures 0 to 2 and 6 to 9.
    for (int i = 3; i <= 5; ++i) v.push_back({numbered("GL%d.bmp", i), box(1230, 1350)});
    for (int k = 1; k <= 4; ++k) v.push_back({numbered("imlSlupysmuk%02d.bmp", k), box(1230, 1350)});
    for (int i : {0, 1, 2, 6, 7, 8, 9}) v.push_back({numbered("GL1A_Picture2_%d.bmp", i), box(1230, 1350)});
    for (int i : {0, 1}) v.push_back({numbered("GL2A_Picture1_%d.bmp", i), box(1080, 780)});
    for (int block : {0, 18}) v.push_back({numbered("Slup2odc_%d.bmp", block), box(2130, 3480)});
    v.push_back({"QV7_Picture1.bmp", box(2730, 1680)});
    v.push_back({"GL5_Picture1.bmp", box(2430, 1980)});
    for (int i = 10; i <= 12; ++i) v.push_back({numbered("QV%d.bmp", i), box(3030, 1680)});
    // Lateral-torsional buckling: bracing cases, load types (the second load dialog opens two of
    // them in lower case), load positions, the diaphragm.
    for (int i = 0; i <= 4; ++i) v.push_back({numbered("QV9_Picture1_%d.bmp", i), box(1680, 1230)});
    v.push_back({"GZ21a.bmp", box(1980, 1530)});
    for (int n = 21; n <= 36; ++n) {
        if (n != 28) v.push_back({numbered("GZ%d.bmp", n), box(1980, 1530)});
    }
    v.push_back({"gz26.bmp", box(1980, 1530)});
    v.push_back({"gz36.bmp", box(1980, 1530)});
    for (int n = 16; n <= 19; ++n) v.push_back({numbered("Gz%d.bmp", n), box(2580, 1530)});
    v.push_back({"GM2_Picture1.bmp", box(2430, 1830)});
    // Bracing of branches: the report's "Gsk" + n, the branch-bracing dialog's W and X.
    for (int n = 0; n <= 5; ++n) v.push_back({numbered("Gsk%d.bmp", n), box(2130, 2430)});
    for (int i : {1, 2}) v.push_back({numbered("GW0_Picture1_%d.bmp", i), box(2130, 2430)});
    // Holes and eccentric connections.
    for (const char* suffix : {"5", "3", "2", "3t", "4", "4s", "12"}) {
        v.push_back({std::string("Gos") + suffix + ".bmp", box(2430, 2430)});
    }
    for (const char* base : {"Qvwz1", "Qvwz2"}) {
        v.push_back({std::string(base) + ".bmp", box(2430, 1830)});
        v.push_back({std::string(base) + "1.bmp", box(2430, 1830)});
    }
    for (int k = 1; k <= 6; ++k) v.push_back({numbered("imlGW2_mimosr_zamoc%02d.bmp", k), box(2430, 2130)});
    // The configuration window's two formulas of the tubes' torsional stiffness.
    for (int i : {0, 1}) v.push_back({numbered("GZ3_Picture1_%d.bmp", i), box(2430, 660)});
    // The word-processor export's placeholder.
    v.push_back({"qvrys0.bmp", {24, 24}});
    return v;
}

std::string folded(const std::string& name) { return QString::fromStdString(name).toLower().toStdString(); }

TEST(PictureNames, EveryPictureADialogOrTheReportOpensIsShippedInTheSizeOfItsBox) {
    for (const Opened& o : opened_by_the_windows()) {
        const QImage image(QString::fromStdString(support::resolve(kCommitted, o.name).string()), "BMP");
        ASSERT_FALSE(image.isNull()) << o.name << " is missing or no BMP";
        EXPECT_EQ(image.size(), o.size) << o.name;
        EXPECT_LE(image.colorCount(), 16) << o.name;
    }
}

TEST(PictureNames, EveryShippedSchemeIsOpenedByADialogOrTheReport) {
    std::set<std::string> opened;
    for (const Opened& o : opened_by_the_windows()) opened.insert(folded(o.name));
    for (const auto& recipe : pictures::all_pictures()) {
        if (recipe.kind != pictures::Kind::scheme && recipe.kind != pictures::Kind::placeholder) continue;
        EXPECT_TRUE(opened.count(folded(recipe.file_name))) << recipe.file_name;
        for (const auto& other : recipe.also_as) EXPECT_TRUE(opened.count(folded(other))) << other;
    }
}

TEST(PictureNames, EveryPictureSaysWhatItShows) {
    for (const auto& recipe : pictures::all_pictures())
        EXPECT_GE(recipe.shows.size(), 10u) << recipe.file_name;
}

}  // namespace
