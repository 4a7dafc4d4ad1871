// The printer helpers on a recorded A4 page: the ratio line and its mark, the columns from the
// left offset, the checkpoint at 270 mm and the rule that keeps lines on the sheet.
#include "app/report/print_helpers.h"

#include <gtest/gtest.h>

#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

class Helpers : public ::testing::Test {
protected:
    Helpers() {
        r_.qv.Naglowek = {"", "line 1", "line 2", "line 3", "line 4", "line 5", "line 6", "task", "line 8"};
        p_.canvas().scale(0, 0, 210, 297);
        p_.canvas().set_font({report::kCzcionkaWydruku, report::kTekstDrukuPt});
    }
    report::Druk druk() { return report::Druk(r_.qv, r_.c.ctx, model_, p_, fixed_time()); }

    Report r_;
    report::ModelRaportu model_;
    RecordingPrinter p_;
};

// The ratio rounded to two decimals: 1.004 plain, 1.006 and 56.514 marked with their values and
// text 50; red in colour printing, bold otherwise; nothing for 1e25 or below 0.001.
TEST_F(Helpers, RatioLinesAndTheirMark) {
    const auto& T = r_.qv.Teksty;
    struct Case {
        float r;
        const char* tekst;  // nullptr: no line; a marked one is followed by text 50
        bool marked;
    };
    for (const bool kolor : {true, false}) {
        r_.qv.Druk_kolorowy = kolor ? core::kTak : core::kNie;
        for (const Case& c : {Case{1.004f, "R: 1.00", false}, Case{1.006f, "R: 1.01   ", true},
                              Case{56.514f, "R: 56.51   ", true}, Case{0.0009f, nullptr, false},
                              Case{1e25f, nullptr, false}}) {
            RecordingPrinter p;
            p.canvas().scale(0, 0, 210, 297);
            report::Druk d(r_.qv, r_.c.ctx, model_, p, fixed_time());
            p.canvas().move_to(0, 100);
            const bool linia = d.OstD(35, "R: ", c.r);
            const auto t = p.texts(1);
            ASSERT_EQ(linia, c.tekst != nullptr) << c.r;
            if (!c.tekst) {
                EXPECT_TRUE(t.empty());
                EXPECT_EQ(p.canvas().current_x(), 0);
                continue;
            }
            ASSERT_EQ(t.size(), 1u);
            std::string oczekiwany = c.tekst;
            if (c.marked) oczekiwany += T[50];
            EXPECT_EQ(t[0].text, oczekiwany) << c.r;
            EXPECT_EQ(t[0].at.x, 35);
            EXPECT_EQ(t[0].color, c.marked && kolor ? ui::qb_color(12) : ui::kBlack) << c.r;
            EXPECT_EQ(t[0].font.bold, c.marked && !kolor) << c.r;
            // The mark ends with the line.
            EXPECT_FALSE(p.canvas().font_bold());
            EXPECT_EQ(p.canvas().fore_color(), ui::kBlack);
        }
    }
}

// Margines 10 moves every column by 10 mm; a hand-edited value is held to the slider's 0..20 mm.
TEST(Columns, FromTheMarginHeldToTheSlider) {
    struct Case {
        core::Integer margines;
        int L;
    };
    for (const Case& c : {Case{10, 35}, Case{0, 25}, Case{20, 45}, Case{-5, 25}, Case{32700, 45}}) {
        const report::Kolumny k = report::kolumny(c.margines);
        EXPECT_EQ(k.L, c.L) << c.margines;
        EXPECT_EQ(k.I - k.L, 5);
        EXPECT_EQ(k.M - k.L, 55);
        EXPECT_EQ(k.RM - k.L, 85);
        EXPECT_EQ(k.R - k.L, 125);
        EXPECT_EQ(k.FR - k.L, 140);
    }
    const report::Kolumny k = report::kolumny(10);
    EXPECT_EQ((std::vector<int>{k.L, k.I, k.M, k.RM, k.R, k.FR}),
              (std::vector<int>{35, 40, 90, 120, 160, 175}));
}

// A checkpoint at Y 269.6 counts as 270 and starts a page whose header begins at Y 10 with a
// freshly built first line (no multi-branch note) and the number after the first page's, 5 after
// 4, which the page takes from the count; its first line stands at 48 mm, where the first page's
// body starts, the empty line before it left out. 269.4 does not. The page is begun by what is
// printed on it: a checkpoint after the last line, or before empty lines alone, adds no page.
TEST_F(Helpers, CheckpointAt270) {
    r_.qv.Numer_strony = 4;
    for (const double y : {269.4, 269.6}) {
        RecordingPrinter p;
        p.canvas().scale(0, 0, 210, 297);
        report::Druk d(r_.qv, r_.c.ctx, model_, p, fixed_time());
        p.canvas().move_to(35, y);
        d.Koniec_strony();
        d.linia();
        d.Odstep();
        d.Koniec_strony();
        EXPECT_EQ(p.page_count(), 1);
        if (y < 269.5) {
            for (const ui::RecordedText& t : p.texts(1)) EXPECT_EQ(t.text, "");
            continue;
        }
        d.linia_at(35, "first");
        ASSERT_EQ(p.page_count(), 2);
        const auto t = p.texts(2);
        ASSERT_EQ(t.size(), 9u);
        EXPECT_EQ(t[0].at, (ui::Point{25, 10}));
        EXPECT_EQ(t[0].text, r_.qv.Teksty[68] + r_.qv.Teksty[69]);
        EXPECT_EQ(t[6].text, "task");
        EXPECT_TRUE(t[5].text.ends_with(r_.qv.Teksty[54] + "5")) << t[5].text;
        EXPECT_EQ(t[8].text, "first");
        EXPECT_EQ(t[8].at, (ui::Point{35, report::kGoraTresci}));
        EXPECT_EQ(r_.qv.Numer_strony, 5);
    }
}

// Between checkpoints a line that would pass the bottom of the sheet starts a new page and keeps
// its column; a line that fits stays. A line goes over whole: its subscript counts, and its pieces
// keep their places to one another.
TEST_F(Helpers, LineBelowTheSheetGoesOnTheNextPage) {
    report::Druk d = druk();
    ui::Canvas& c = p_.canvas();
    c.move_to(40, 270);
    for (int n = 0; n < 6; ++n) d.linia_at(40, "line " + std::to_string(n));
    ASSERT_EQ(p_.page_count(), 2);
    // 9 pt lines of 10.8 pt = 3.81 mm: 270, 273.8, 277.6 and 281.4 end above 287; 285.2 would
    // end at 289.1.
    EXPECT_EQ(p_.texts(1).size(), 4u);
    for (const ui::RecordedText& t : p_.texts(1)) EXPECT_LE(t.at.y + c.text_height(), 287.0);
    const auto t = p_.texts(2);
    ASSERT_EQ(t.size(), 8u + 2u);
    EXPECT_EQ(t[8].text, "line 4");
    EXPECT_EQ(t[8].at.x, 40);
    // The header's eight 8 pt lines of 9.6 pt = 3.387 mm end at 37.1 mm; the body starts 10.9 mm
    // below them, at 48 mm, as on the first page (the section properties).
    const double pod_naglowkiem = report::kGoraTresci;
    EXPECT_NEAR(t[8].at.y, pod_naglowkiem, 0.05);

    // At 282 the line itself would end at 285.8, but its subscript, 2 mm lower, at 287.8: the
    // line goes over to a new page, its subscript 2 mm below it there too.
    c.move_to(40, 282);
    d.tekst_at(40, "M");
    d.IndeksD("L", "R");
    d.linia(" = 1");
    ASSERT_EQ(p_.page_count(), 3);
    const auto u = p_.texts(3);
    ASSERT_EQ(u.size(), 8u + 3u);
    EXPECT_EQ(u[8].text, "M");
    EXPECT_EQ(u[8].at.x, 40);
    EXPECT_NEAR(u[8].at.y, pod_naglowkiem, 0.05);
    EXPECT_NEAR(u[9].at.y, u[8].at.y + 2, 1e-9);
    EXPECT_NEAR(u[10].at.y, u[8].at.y, 1e-9);
}

// What starts a new page is printed in its own font and colour, and the page header above it in
// the header's own, plain and black, whatever the text that ran onto the page was printed in: a
// heading after a checkpoint (10 pt underlined), a heading or a failing ratio (red, or bold on a
// printer without colour) past the bottom of the sheet, a text in another face, size and italics.
struct Przelom {
    const char* name;
    bool kolor;
    void (*drukuj)(report::Druk& d, ui::Canvas& c);
};

class PageBreak : public Helpers, public ::testing::WithParamInterface<Przelom> {};

TEST_P(PageBreak, HeaderInItsOwnFont) {
    const Przelom& p = GetParam();
    r_.qv.Druk_kolorowy = p.kolor ? core::kTak : core::kNie;
    report::Druk d = druk();
    ui::Canvas& c = p_.canvas();
    c.move_to(25, 284);
    p.drukuj(d, c);
    d.zakoncz();
    ASSERT_EQ(p_.page_count(), 2);
    const auto t = p_.texts(2);
    ASSERT_EQ(t.size(), 9u);
    for (std::size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(t[n].text);
        EXPECT_EQ(t[n].font.name, report::kCzcionkaWydruku);
        EXPECT_EQ(t[n].font.size_pt, report::kNaglowekStronyPt);
        EXPECT_FALSE(t[n].font.underline);
        EXPECT_FALSE(t[n].font.bold);
        EXPECT_FALSE(t[n].font.italic);
        EXPECT_EQ(t[n].color, ui::kBlack);
    }
    // The first line of the page keeps what it was printed in.
    const ui::RecordedText& pierwsza = t[8];
    const std::string nazwa = p.name;
    EXPECT_EQ(pierwsza.font.underline, nazwa.starts_with("Heading"));
    EXPECT_EQ(pierwsza.font.bold, nazwa == "FailingRatioInBold");
    EXPECT_EQ(pierwsza.color,
              nazwa == "FailingRatioInRed" ? ui::qb_color(report::kKolorPrzekroczenia) : ui::kBlack);
    EXPECT_EQ(pierwsza.font.italic, nazwa == "OtherFaceSizeAndItalics");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBreak,
    ::testing::Values(
        Przelom{"HeadingAfterCheckpoint", true,
                [](report::Druk& d, ui::Canvas& c) {
                    c.move_to(25, 275);
                    d.Koniec_strony();
                    d.NaglowekD(52, 25);
                }},
        Przelom{"HeadingPastTheBottom", true, [](report::Druk& d, ui::Canvas&) { d.NaglowekD(52, 25); }},
        Przelom{"FailingRatioInRed", true, [](report::Druk& d, ui::Canvas&) { d.OstD(25, "R: ", 1.5f); }},
        Przelom{"FailingRatioInBold", false, [](report::Druk& d, ui::Canvas&) { d.OstD(25, "R: ", 1.5f); }},
        Przelom{"OtherFaceSizeAndItalics", true,
                [](report::Druk& d, ui::Canvas& c) {
                    c.set_font({"Liberation Serif", 14, false, true, false});
                    d.linia_at(25, "tekst");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_testing
