// Where a document's body breaks its pages: as many lines as surely fit on an A4 page (842 pt less
// two margins of 2 cm: 728.5 pt, 63 lines of 10 pt Arial at 11.5 pt each at the most), a paragraph
// kept together moved whole to the next page, a longer one than a page filling pages of its own,
// a line wider than the page counted as two, a picture by its height, and the empty paragraph a
// body ends with never alone on a page. The saved document marks each paragraph that opens a page
// and numbers the pages from its first number.
#include "platform/docx_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tests/word_fixture.h"
#include "platform/word_document.h"
#include "support/tests/temp_folder.h"

namespace {

using platform::docx::Content;
using platform::docx::page_breaks;
using platform::docx::Paragraph;
using DocxRun = platform::docx::Run;

Paragraph text(const std::string& t, bool keep = false) {
    Paragraph p;
    DocxRun r;
    r.text = t;
    p.runs.push_back(r);
    p.keep_together = keep;
    return p;
}
// `n` lines of one paragraph, broken by '\v'.
Paragraph block(int n, bool keep) {
    std::string t = "Wiersz 1";
    for (int i = 2; i <= n; ++i) t += "\vWiersz " + std::to_string(i);
    return text(t, keep);
}
Content lines(int n) {
    Content c;
    c.body.clear();
    for (int i = 1; i <= n; ++i) c.body.push_back(text("Wiersz " + std::to_string(i)));
    return c;
}
// The lines a page of one-line paragraphs holds.
int lines_a_page() {
    const auto b = page_breaks(lines(200));
    return b.before.empty() ? 0 : static_cast<int>(b.before.front());
}

TEST(PageBreaks, AsManyLinesAsSurelyFitOnAPage) {
    const int k = lines_a_page();
    // 63 lines fill the page to its bottom; the measure keeps some room free, not half a page.
    EXPECT_GE(k, 50);
    EXPECT_LT(k, 63);
    const auto b = page_breaks(lines(200));
    EXPECT_EQ(b.pages, (200 + k - 1) / k);
    for (std::size_t i = 0; i < b.before.size(); ++i) EXPECT_EQ(b.before[i], (i + 1) * k);
    EXPECT_EQ(page_breaks(lines(k)).pages, 1);
    EXPECT_EQ(page_breaks(lines(k + 1)).pages, 2);
    EXPECT_EQ(page_breaks(Content{}).pages, 1);
}

TEST(PageBreaks, EachParagraphByWhatItHolds) {
    const int k = lines_a_page();
    struct Case {
        const char* name;
        Content content;
        std::vector<std::size_t> before;
        int pages;
    };
    const auto with = [](Content c, const std::vector<Paragraph>& more) {
        c.body.insert(c.body.end(), more.begin(), more.end());
        return c;
    };
    Content wide = lines(k);
    wide.body[3] = text(std::string(100, 'W'));  // wider than the 481.9 pt of text
    Content picture = lines(k / 2);
    platform::docx::Picture tall;
    tall.width_pt = 100;
    tall.height_pt = 400;
    picture.pictures.push_back(tall);
    Paragraph row;
    DocxRun in_row;
    in_row.picture = 0;
    row.runs.push_back(in_row);
    picture.body.push_back(row);
    const Case cases[] = {
        {"KeptBlockMovesWhole", with(lines(k - 10), {block(20, true), text("po")}), {std::size_t(k - 10)}, 2},
        {"OtherBlockGoesOverThePage", with(lines(k - 10), {block(20, false), text("po")}), {}, 2},
        {"KeptBlockLongerThanAPage", with(lines(5), {block(2 * k, true)}), {5}, 3},
        {"EmptyLastParagraphNeverAlone", with(lines(k), {Paragraph{}}), {}, 1},
        {"WideLineTakesTwo", wide, {std::size_t(k - 1)}, 2},
        {"PictureByItsHeight", picture, {std::size_t(k / 2)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = page_breaks(c.content);
        EXPECT_EQ(b.before, c.before);
        EXPECT_EQ(b.pages, c.pages);
    }
}

TEST(PageBreaks, TheDocumentMarksThemAndNumbersItsPagesFromItsFirstNumber) {
    support::TempFolder folder;
    platform::WordDocument doc;
    for (int i = 1; i <= 150; ++i) doc.Range().InsertAfter("Wiersz " + std::to_string(i) + "\r\n");
    EXPECT_EQ(doc.Pages(), page_breaks(lines(150)).pages);
    doc.StartingPageNumber(7);
    const auto saved = word_test::save_and_open(doc, folder.path() / "strony.docx");
    ASSERT_TRUE(saved);
    const auto formats = word_test::paragraph_formats(saved->document);
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i].page_break_before) marked.push_back(i);
    EXPECT_EQ(marked, page_breaks(lines(150)).before);
    const auto* body = saved->document.child("w:body");
    ASSERT_TRUE(body);
    const auto* numbers = body->children.back().child("w:pgNumType");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers->attribute("w:start"), "7");

    // Numbered from 1 unless told: no start of its own.
    platform::WordDocument plain;
    plain.Range().InsertAfter("tekst");
    const auto first = word_test::save_and_open(plain, folder.path() / "jedna.docx");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->document.child("w:body")->children.back().child("w:pgNumType"), nullptr);
    EXPECT_EQ(plain.Pages(), 1);
    plain.Close();
    EXPECT_EQ(plain.Pages(), 0);
}

}  // namespace
