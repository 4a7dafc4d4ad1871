// The shipped pictures: the committed files are what the generator draws, every picture that
// the main window and the limits editor open by name is there in its size, and each one is a
// clean sixteen-colour drawing with nothing cut off at its edges. The pictures of the dialogs
// and the report are checked by name in picture_names_test.cpp.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "data/tools/pictures/picture_set.h"
#include "data/tools/pictures/tests/committed_pictures.h"
#include "support/file_names.h"
#include "support/tests/temp_folder.h"

namespace {

using picture_testing::kCommitted;
using picture_testing::numbered;

std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QImage load(const std::filesystem::path& folder, const std::string& name) {
    return QImage(QString::fromStdString(support::resolve(folder, name).string()), "BMP");
}

TEST(Pictures, RegeneratedPicturesEqualTheCommittedOnesByteForByte) {
    support::TempFolder folder;
    ASSERT_EQ(pictures::write_pictures(folder.path()), "");
    const std::vector<std::string> names = pictures::all_file_names();
    std::set<std::string> listed, folded;
    for (const auto& name : names) {
        listed.insert(name);
        folded.insert(QString::fromStdString(name).toLower().toStdString());
        const std::string fresh = read_bytes(folder.path() / name);
        ASSERT_FALSE(fresh.empty()) << name;
        EXPECT_TRUE(fresh == read_bytes(kCommitted / name))
            << name << " differs from the committed picture; run kastrel_picgen " << kCommitted;
    }
    // Names are found without regard to case: two differing only in case would be one file on
    // a case-insensitive file system and either file here.
    EXPECT_EQ(folded.size(), names.size()) << "a file name is listed twice";
    for (const auto& entry : std::filesystem::directory_iterator(kCommitted)) {
        EXPECT_TRUE(listed.count(entry.path().filename().string())) << "stale picture " << entry.path();
    }
}

TEST(Pictures, APictureWrittenUnderTwoNamesHasTheSameBytesUnderBoth) {
    int pictures_with_more_names = 0;
    for (const auto& recipe : pictures::all_pictures()) {
        for (const auto& other : recipe.also_as) {
            EXPECT_EQ(read_bytes(kCommitted / other), read_bytes(kCommitted / recipe.file_name)) << other;
            ++pictures_with_more_names;
        }
    }
    EXPECT_GT(pictures_with_more_names, 0);
}

// Every name as the windows build it, with the size of the box that shows it.
TEST(Pictures, EveryPictureTheWindowsOpenIsShippedInItsSize) {
    struct Expected {
        std::string name;
        QSize size;
    };
    std::vector<Expected> expected;
    const QSize type_picture(111, 119), button(58, 58), sketch(111, 111), icon(80, 21);
    // "QV" + the welded type code: the type picture beside the dimension boxes.
    for (const char* code :
         {"dtss", "dtsn", "rura", "krz1", "rurp", "teos", "skrz", "krts", "krt2", "krz2"}) {
        expected.push_back({std::string("QV") + code + ".bmp", type_picture});
    }
    // Multi-branch buttons and type pictures: "Gw" + the button index twice ("00" mask).
    expected.push_back({"Gws2.bmp", button});
    expected.push_back({"Gws3.bmp", button});
    expected.push_back({"Gws22.bmp", type_picture});
    expected.push_back({"Gws33.bmp", type_picture});
    for (int i = 5; i <= 8; ++i) {
        expected.push_back({numbered("GW%02d.bmp", i), button});
        expected.push_back({numbered("Gw%02d%02d.bmp", i), type_picture});
    }
    // Angle members: "Gwk" + the index with two digits (buttons) and three digits (type pictures).
    for (int i = 0; i <= 7; ++i) expected.push_back({numbered("Gwk%02d.bmp", i), button});
    for (int i = 0; i <= 6; ++i) expected.push_back({numbered("Gwk%03d.bmp", i), type_picture});
    // The two image lists: fifteen welded-type buttons and seven type pictures.
    for (int i = 1; i <= 15; ++i) expected.push_back({numbered("imlSzare%02d.bmp", i), button});
    for (int i = 1; i <= 7; ++i) expected.push_back({numbered("imlWym%02d.bmp", i), type_picture});
    // The limits editor: fourteen sketches and eight group icons.
    for (int i = 1; i <= 14; ++i) expected.push_back({numbered("limity%02d.bmp", i), sketch});
    for (int i = 1; i <= 8; ++i) expected.push_back({numbered("grupa%d.bmp", i), icon});

    for (const auto& e : expected) {
        const QImage image = load(kCommitted, e.name);
        ASSERT_FALSE(image.isNull()) << e.name << " is missing or no BMP";
        EXPECT_EQ(image.size(), e.size) << e.name;
        EXPECT_LE(image.colorCount(), 16) << e.name << " is not a sixteen-colour bitmap";
        EXPECT_GT(image.colorCount(), 0) << e.name;
    }
    for (const auto& recipe : pictures::all_pictures()) {
        const bool main_window_or_editor =
            recipe.kind != pictures::Kind::scheme && recipe.kind != pictures::Kind::placeholder;
        EXPECT_EQ(main_window_or_editor,
                  std::any_of(expected.begin(), expected.end(),
                              [&](const Expected& e) { return e.name == recipe.file_name; }))
            << recipe.file_name;
    }
}

int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    }
    return n;
}

TEST(Pictures, EachPictureIsADrawingWithNothingCutOffAtItsEdges) {
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const QRgb light_grey = qRgb(192, 192, 192), dark_grey = qRgb(128, 128, 128);
    for (const auto& recipe : pictures::all_pictures()) {
        if (recipe.kind == pictures::Kind::placeholder) continue;  // a frame round its edge, below
        const QImage image = load(kCommitted, recipe.file_name);
        ASSERT_FALSE(image.isNull()) << recipe.file_name;
        const bool annotated =
            recipe.kind == pictures::Kind::type_picture || recipe.kind == pictures::Kind::limit_sketch;
        const QRgb background = recipe.kind == pictures::Kind::button ? light_grey : white;
        // The edge rows and columns hold background only: no outline, line or letter runs off.
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, 0), background) << recipe.file_name << " top edge at " << x;
            ASSERT_EQ(image.pixel(x, image.height() - 1), background)
                << recipe.file_name << " bottom edge at " << x;
        }
        for (int y = 0; y < image.height(); ++y) {
            ASSERT_EQ(image.pixel(0, y), background) << recipe.file_name << " left edge at " << y;
            ASSERT_EQ(image.pixel(image.width() - 1, y), background)
                << recipe.file_name << " right edge at " << y;
        }
        EXPECT_GT(count(image, black), 20) << recipe.file_name << ": no outline";
        if (recipe.kind == pictures::Kind::scheme) continue;  // letters where the scheme has them
        if (annotated) {
            EXPECT_GT(count(image, light_grey), 20) << recipe.file_name << ": no section";
            EXPECT_GT(count(image, red), 8) << recipe.file_name << ": no dimension letter";
        } else {
            EXPECT_EQ(count(image, red), 0) << recipe.file_name << ": letters on a button or an icon";
        }
        if (recipe.kind == pictures::Kind::button) {
            EXPECT_GT(count(image, dark_grey), 0) << recipe.file_name << ": no section";
        }
    }
}

TEST(Pictures, ThePlaceholderIsAnEmptyBoxWithALightFrame) {
    const QImage image = load(kCommitted, "qvrys0.bmp");
    ASSERT_FALSE(image.isNull());
    const QRgb white = qRgb(255, 255, 255), frame = qRgb(192, 192, 192);
    const int w = image.width(), h = image.height();
    EXPECT_LE(image.colorCount(), 16);
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(image.pixel(x, 0), frame) << x;
        EXPECT_EQ(image.pixel(x, h - 1), frame) << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(image.pixel(0, y), frame) << y;
        EXPECT_EQ(image.pixel(w - 1, y), frame) << y;
    }
    EXPECT_EQ(count(image, frame), 2 * w + 2 * h - 4) << "more than the frame drawn";
    EXPECT_EQ(count(image, white), (w - 2) * (h - 2)) << "the inside not empty";
}

TEST(Pictures, AFolderThatCannotBeWrittenIsReported) {
    const std::string error = pictures::write_pictures("/nonexistent-folder/for/pictures");
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
