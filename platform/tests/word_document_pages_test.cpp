// The sample document opened by LibreOffice Writer (converted to PDF headless) and looked at:
// its text with the Greek letters and its page header with the page's number, its page as pixels
// with the pictures where they were placed and its words where they were set, none under a
// picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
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
        const auto made = word_test::convert_to_pdf(word_test::write_sample_document(folder.path()));
        ASSERT_TRUE(made);
        pdf = *made;
    }

    support::TempFolder folder;
    std::filesystem::path pdf;
};

TEST_F(Pages, TextShowsWithItsGreekLetters) {
    const auto text_file = folder.path() / "raport.txt";
    ASSERT_TRUE(run("/usr/bin/pdftotext", {"-enc", "UTF-8", pdf.string(), text_file.string()}));
    const auto text = read_text(text_file);
    // The PDF's text runs blanks together; every word and letter is there.
    for (const char* expected : {"Kastrel 2007 - sprawdzanie przekrojów i elementów stalowych",
                                 "Dwuteownik IPE 200 <&> \"S235\"", "Hala A", "Strona 1", "\u03B1px = 1.120",
                                 "\u03C6 = 0.853", "\u03BC = 0.7", "\u03A6L = 0.91", "Wiersz 30"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
}

// A document of several pages numbered from 7 (lines, blocks of lines kept together with a
// picture under them, lines with subscripts): LibreOffice lays it out on the pages the document
// counts, each opened by the paragraph the document marks, its header numbering them 7, 8, ...
TEST(PagesOfALongDocument, AreTheOnesTheDocumentCountsNumberedFromItsFirst) {
    support::TempFolder folder;
    const auto section = word_test::write_bmp(folder.path(), "qvrys1.bmp", word_test::section_drawing(), {4});
    platform::WordDocument doc;
    doc.Header().InsertAfter("Kastrel 2007\r\n", {.Size = 8});
    doc.HeaderParagraphs().Last().TabStopsAdd(platform::WordDocument::text_width_pt(),
                                              platform::WordTabAlignment::Right);
    doc.Header().InsertAfter("Hala A\tStrona ", {.Size = 8});
    doc.Header().InsertPageNumber({.Size = 8});
    std::vector<std::string> openings;  // the first words of each paragraph
    auto range = doc.Range();
    for (int b = 1; b <= 6; ++b) {
        for (int i = 1; i <= 14; ++i) {
            openings.push_back("Linia" + std::to_string(b) + "x" + std::to_string(i));
            range.InsertAfter(openings.back() + " M");
            range.InsertAfter("R,V", {.Subscript = true});
            range.InsertAfter(" = 1 097.1 kNm\r\n");
        }
        openings.push_back("Blok" + std::to_string(b));
        for (int i = 1; i <= 8; ++i)
            range.InsertAfter((i == 1 ? openings.back() : "dalej") + std::string(" wiersz\v"));
        ASSERT_TRUE(doc.Shapes().AddPicture(section, false, true));
        doc.Paragraphs().Last().KeepTogether(true);
        range.InsertAfter("\r\n");
    }
    doc.StartingPageNumber(7);
    const int pages = doc.Pages();
    ASSERT_GE(pages, 3);
    const auto file = folder.path() / "dlugi.docx";
    const auto saved = word_test::save_and_open(doc, file);
    ASSERT_TRUE(saved);
    std::vector<std::string> opening_pages;  // what the document marks to open a page
    const auto formats = word_test::paragraph_formats(saved->document);
    for (std::size_t i = 0; i < formats.size() && i < openings.size(); ++i)
        if (formats[i].page_break_before) opening_pages.push_back(openings[i]);
    ASSERT_EQ(opening_pages.size(), static_cast<std::size_t>(pages - 1));

    const auto made = word_test::convert_to_pdf(file);
    ASSERT_TRUE(made);
    const auto text_file = folder.path() / "dlugi.txt";
    ASSERT_TRUE(run("/usr/bin/pdftotext", {"-enc", "UTF-8", made->string(), text_file.string()}));
    const auto text = read_text(text_file);
    std::vector<std::string> laid_out;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        laid_out.push_back(text.substr(start, end - start));
    ASSERT_EQ(laid_out.size(), static_cast<std::size_t>(pages));
    for (int s = 0; s < pages; ++s) {
        SCOPED_TRACE("page " + std::to_string(s + 1));
        const std::string& page = laid_out[static_cast<std::size_t>(s)];
        EXPECT_NE(page.find("Strona " + std::to_string(7 + s)), std::string::npos) << page;
        if (s == 0) continue;
        // The page's body opens with the paragraph marked to open it.
        const std::string& opening = opening_pages[static_cast<std::size_t>(s - 1)];
        std::size_t first = std::string::npos;
        for (const std::string& o : openings) first = std::min(first, page.find(o + " "));
        EXPECT_EQ(first, page.find(opening + " ")) << opening;
    }
}

// A box on the page [pt], from its top left corner.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

struct Word {
    std::string text;
    Box box;
};

// The words of the PDF's first page with their boxes, as pdftotext -bbox gives them.
std::vector<Word> words_of(const std::string& html) {
    std::vector<Word> words;
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(
            {(*it)[5], {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])}});
    return words;
}

// The box of the page's pixels that `matches` picks [pt, 2 pixels a point]; none when no pixel does.
std::optional<Box> pixels_where(const package_test::Png& page,
                                const std::function<bool(int r, int g, int b)>& matches) {
    std::optional<Box> box;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const auto* p = &page.rgb[(static_cast<std::size_t>(y) * page.width + x) * 3];
            if (!matches(p[0], p[1], p[2])) continue;
            const Box here{x / 2.0, y / 2.0, (x + 1) / 2.0, (y + 1) / 2.0};
            if (!box) box = here;
            box->x0 = std::min(box->x0, here.x0), box->y0 = std::min(box->y0, here.y0);
            box->x1 = std::max(box->x1, here.x1), box->y1 = std::max(box->y1, here.y1);
        }
    return box;
}

bool near(int value, int wanted) { return std::abs(value - wanted) < 24; }

// Each picture where it was placed: at its place from the left margin, in its paragraph's band
// after the lines before it and above the text after it; no word lies under a picture; the
// hidden placeholder does not show.
TEST_F(Pages, PicturesStandInTheirParagraphsWithNoWordUnderThem) {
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

    // The section drawing found by its navy I (pixels 40..119 x 30..129 of 160), the colour
    // picture by its blue 200 under red 2x and green 3y (120 x 80 pixels); a pixel is 0.75 pt.
    // Text is grey and the navy's edges blend into white with red equal to green: neither counts.
    const auto navy =
        pixels_where(page, [](int r, int g, int b) { return near(r, 0) && near(g, 0) && near(b, 128); });
    const auto blue =
        pixels_where(page, [](int r, int g, int b) { return std::abs(b - 200) < 6 && std::abs(r - g) > 12; });
    ASSERT_TRUE(navy && blue);
    constexpr double kMargin_pt = 56.7;
    const Box section{navy->x0 - 0.75 * 40, navy->y0 - 0.75 * 30, navy->x0 - 0.75 * 40 + 120,
                      navy->y0 - 0.75 * 30 + 120};
    const Box colours{blue->x0, blue->y0, blue->x0 + 90, blue->y0 + 60};
    EXPECT_NEAR(section.x0, kMargin_pt + word_test::kSampleLeft2_pt, 1.5);
    EXPECT_NEAR(colours.x0, kMargin_pt + word_test::kSampleLeft3_pt, 1.5);
    EXPECT_NEAR(blue->y1 - blue->y0, 60, 1.5);
    EXPECT_FALSE(pixels_where(page, [](int r, int g, int b) {
        return near(r, word_test::kSampleHidden.r) && near(g, word_test::kSampleHidden.g) &&
               near(b, word_test::kSampleHidden.b);
    })) << "the hidden placeholder shows";

    const auto html_file = folder.path() / "raport.html";
    ASSERT_TRUE(run("/usr/bin/pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf.string(), html_file.string()}));
    const auto words = words_of(read_text(html_file));
    ASSERT_GT(words.size(), 40u);
    for (const Word& w : words) {
        EXPECT_FALSE(w.box.overlaps(section)) << w.text << " under the section drawing";
        EXPECT_FALSE(w.box.overlaps(colours)) << w.text << " under the colour picture";
    }
    // The bands: after "Współczynniki: ..." and before "Wiersz 1"; after "Wiersz 10" and before
    // "Wiersz 11".
    const auto top_of_line = [&](const std::string& first, const std::string& second) {
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            if (words[i].text == first && words[i + 1].text == second) return words[i].box;
        ADD_FAILURE() << "no line " << first << " " << second;
        return Box{};
    };
    const Box wspolczynniki = top_of_line("Współczynniki:", "\u03B1px");
    EXPECT_LE(wspolczynniki.y1, section.y0);
    EXPECT_GE(top_of_line("Wiersz", "1").y0, section.y1);
    EXPECT_LE(top_of_line("Wiersz", "10").y1, colours.y0);
    EXPECT_GE(top_of_line("Wiersz", "11").y0, colours.y1);
}

}  // namespace
