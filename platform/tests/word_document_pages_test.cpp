// The sample document opened by LibreOffice Writer (converted to PDF headless) and looked at:
// its text with the Greek letters, and its page as pixels with the pictures where they were put.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/tests/package_reader.h"
#include "platform/tests/word_fixture.h"
#include "support/tests/temp_folder.h"

namespace {

using word_test::read_text;
using word_test::run;

class Pages : public testing::Test {
protected:
    void SetUp() override {
        const auto docx = word_test::write_sample_document(folder.path());
        // A profile of its own, so that a Writer the user has open is neither used nor disturbed.
        ASSERT_TRUE(run("/usr/bin/soffice",
                        {"--headless", "--norestore",
                         "-env:UserInstallation=file://" + (folder.path() / "profile").string(),
                         "--convert-to", "pdf", "--outdir", folder.path().string(), docx.string()}));
        pdf = folder.path() / "raport.pdf";
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice made no PDF of the document";
    }

    support::TempFolder folder;
    std::filesystem::path pdf;
};

TEST_F(Pages, TextShowsWithItsGreekLetters) {
    const auto text_file = folder.path() / "raport.txt";
    ASSERT_TRUE(run("/usr/bin/pdftotext", {"-enc", "UTF-8", pdf.string(), text_file.string()}));
    const auto text = read_text(text_file);
    // The PDF's text runs blanks together; every word and letter is there.
    for (const char* expected :
         {"Kastrel 2007 - sprawdzanie przekrojów i elementów stalowych", "Dwuteownik IPE 200 <&> \"S235\"",
          "\u03B1px = 1.120", "\u03C6 = 0.853", "\u03BC = 0.7", "\u03A6L = 0.91", "Wiersz 30"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
}

TEST_F(Pages, PicturesLieWherePlacedOnAnA4Page) {
    constexpr int kDpi = 144;  // two pixels a point
    ASSERT_TRUE(run("/usr/bin/pdftoppm", {"-r", std::to_string(kDpi), "-png", "-singlefile", pdf.string(),
                                          (folder.path() / "page").string()}));
    const auto bytes = read_text(folder.path() / "page.png");
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        std::ofstream(std::filesystem::path(dir) / "word_document_page.png", std::ios::binary) << bytes;
    const auto read = package_test::read_png(bytes);
    ASSERT_TRUE(std::holds_alternative<package_test::Png>(read)) << std::get<std::string>(read);
    const auto& page = std::get<package_test::Png>(read);
    // A4 = 595.3 x 841.9 pt.
    EXPECT_NEAR(page.width, 595.3 * 2, 2);
    EXPECT_NEAR(page.height, 841.9 * 2, 2);

    // Text area corner: the 2 cm margins = 56.7 pt. A picture's pixel is 0.75 pt at 96 dpi.
    constexpr double kMargin_pt = 56.7;
    struct Probe {
        const char* what;
        double x_pt, y_pt;
        bitmap_test::Colour colour;
    };
    const double left2 = kMargin_pt + word_test::kSampleLeft2_pt,
                 top2 = kMargin_pt + word_test::kSampleTop2_pt;
    const double left3 = kMargin_pt + word_test::kSampleLeft3_pt,
                 top3 = kMargin_pt + word_test::kSampleTop3_pt;
    const Probe probes[] = {
        // Picture 2: the web of the I section, pixels 75..84 x 42..117, navy; white beside it.
        {"section web", left2 + 0.75 * 80, top2 + 0.75 * 80, {0, 0, 128}},
        {"inside the section's frame", left2 + 0.75 * 20, top2 + 0.75 * 80, {255, 255, 255}},
        {"section frame's left edge", left2 + 0.75 * 0.5, top2 + 0.75 * 80, {0, 0, 0}},
        {"page left of the section", left2 - 6, top2 + 0.75 * 80, {255, 255, 255}},
        {"page above the section", left2 + 0.75 * 80, top2 - 6, {255, 255, 255}},
        // Picture 3: pixel (100, 10) is (200, 30, 200); pixel (10, 70) is (20, 210, 200).
        {"colour picture near its top right", left3 + 0.75 * 100, top3 + 0.75 * 10, {200, 30, 200}},
        {"colour picture near its bottom left", left3 + 0.75 * 10, top3 + 0.75 * 70, {20, 210, 200}},
        {"page right of the colour picture", left3 + 0.75 * 120 + 6, top3 + 0.75 * 40, {255, 255, 255}},
    };
    for (const auto& probe : probes) {
        const int x = static_cast<int>(probe.x_pt * kDpi / 72), y = static_cast<int>(probe.y_pt * kDpi / 72);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < page.width && y < page.height) << probe.what;
        const auto* p = &page.rgb[(static_cast<std::size_t>(y) * page.width + x) * 3];
        SCOPED_TRACE(probe.what);
        EXPECT_NEAR(p[0], probe.colour.r, 24);
        EXPECT_NEAR(p[1], probe.colour.g, 24);
        EXPECT_NEAR(p[2], probe.colour.b, 24);
    }
}

}  // namespace
