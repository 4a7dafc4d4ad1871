// The screen helpers every block draws with: the ratio line, the heading, subscripts, Greek
// letters and the total-moment line, on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

class Ekran : public ::testing::Test {
protected:
    Ekran() { report::Zeruj_tablice(model_); }
    Report r_;
    report::ModelRaportu model_;
    ui::RecordingCanvas canvas_{700, report::kWysokoscPlotna};
    report::EkranRaportu ekran_{canvas_, model_, r_.qv, r_.c.ctx.locale};
};

struct Iloraz {
    const char* name;
    float r;
    const char* tekst;  // nullptr: no line
    bool czerwona;
};

class OstE : public Ekran, public ::testing::WithParamInterface<Iloraz> {};

// The ratio rounded to two decimals decides: above 1 the label and the value with text 50, in red,
// however far above 1 (the label and the value say which check failed and by how much); the
// engines' largest ratio, which stands for any larger one, "> 10" for its value; not computed (at
// or above 1e8, the marker 1e25) or below 0.001 nothing.
TEST_P(OstE, RatioLine) {
    const Iloraz& p = GetParam();
    const std::string t50 = r_.qv.Teksty[50];
    model_.granice.Wyniki_do = 40;
    canvas_.move_to(0, 100);
    const bool pokazana = ekran_.OstE(report::kKolumnaL, "Ratio: ", p.r);
    const auto teksty = canvas_.all<ui::RecordedText>();
    if (!p.tekst) {
        EXPECT_FALSE(pokazana);
        EXPECT_TRUE(teksty.empty());
        EXPECT_EQ(model_.granice.Wyniki_do, 40);
        return;
    }
    std::string oczekiwany = p.tekst;
    if (oczekiwany.ends_with("+50")) oczekiwany = oczekiwany.substr(0, oczekiwany.size() - 3) + "   " + t50;
    ASSERT_TRUE(pokazana);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].text, oczekiwany);
    EXPECT_TRUE(teksty[0].line_end);
    EXPECT_DOUBLE_EQ(teksty[0].at.x, report::kKolumnaL);
    EXPECT_EQ(teksty[0].color, p.czerwona ? ui::qb_color(12) : ui::kBlack);
    EXPECT_EQ(canvas_.fore_color(), ui::kBlack);  // back to black after a red line
    EXPECT_EQ(model_.granice.Wyniki_do, 41);
    EXPECT_EQ(model_.wiersz(41), oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(Ilorazy, OstE,
                         ::testing::Values(Iloraz{"Below1", 1.004f, "Ratio: 1.00", false},
                                           Iloraz{"RoundsTo1", 0.999f, "Ratio: 1.00", false},
                                           Iloraz{"Above1", 1.006f, "Ratio: 1.01+50", true},
                                           Iloraz{"TenRoundedDown", 10.004f, "Ratio: 10.00+50", true},
                                           Iloraz{"AboveTen", 10.006f, "Ratio: 10.01+50", true},
                                           Iloraz{"FarAboveTen", 25.3f, "Ratio: 25.30+50", true},
                                           Iloraz{"ThousandsAbove", 10748.3f, "Ratio: 10748.30+50", true},
                                           // 99999999 as the report keeps it, the Single below 1e8
                                           Iloraz{"EnginesLargest", 99999992.0f, "Ratio: > 10+50", true},
                                           Iloraz{"Millions", 1234567.0f, "Ratio: 1234567.00+50", true},
                                           Iloraz{"BelowThreshold", 0.0009f, nullptr, false},
                                           Iloraz{"Huge", 2e8f, nullptr, false},
                                           Iloraz{"NotComputed", 1e25f, nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotComputed, AtOrAbove1e8) {
    EXPECT_FALSE(report::nie_obliczone(99999999.0));
    EXPECT_TRUE(report::nie_obliczone(1e8));
    EXPECT_TRUE(report::nie_obliczone(1e25));
    // The engines' largest ratio as kept: the Single just below 1e8, itself computed.
    EXPECT_EQ(report::kNajwiekszyIloraz, std::nextafter(1e8f, 0.0f));
    EXPECT_FALSE(report::nie_obliczone(report::kNajwiekszyIloraz));
}

// A heading is 9 pt underlined, stored as the next results line; the body goes on at 8 pt.
TEST_F(Ekran, HeadingIsStoredAndUnderlined) {
    model_.granice.Wyniki_do = 30;
    ekran_.NaglowekE(48, 20);
    const auto t = canvas_.all<ui::RecordedText>();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, r_.qv.Teksty[48]);
    EXPECT_TRUE(t[0].font.underline);
    EXPECT_DOUBLE_EQ(t[0].font.size_pt, 9);
    EXPECT_EQ(model_.wiersz(31), r_.qv.Teksty[48]);
    EXPECT_FALSE(canvas_.font_underline());
    EXPECT_DOUBLE_EQ(canvas_.font_size(), 8);
}

// A subscript stands 4 pixels below its line (the line rounded to a whole pixel), a Greek
// subscript in "Symbol"; the current point stays on the line, behind the subscript.
TEST_F(Ekran, SubscriptAndGreekLetters) {
    canvas_.set_font({"Liberation Sans", 8});
    canvas_.move_to(20, 100.4);
    canvas_.print("M");
    ekran_.IndeksE("L", "x");
    ekran_.IndeksE("G", "f");
    ekran_.IndeksE("?", "nic");
    ekran_.GreckiE("m");
    const auto t = canvas_.all<ui::RecordedText>();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[1].at.y, 104);
    EXPECT_EQ(t[1].font.name, "Liberation Sans");
    EXPECT_DOUBLE_EQ(t[2].at.y, 104);
    EXPECT_EQ(t[2].font.name, "Symbol");
    EXPECT_EQ(t[2].text, "f");
    EXPECT_DOUBLE_EQ(t[3].at.y, 100.4);
    EXPECT_EQ(t[3].font.name, "Symbol");
    EXPECT_GT(t[3].at.x, t[2].at.x);
    EXPECT_EQ(canvas_.font_name(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(canvas_.current_y(), 100.4);
}

}  // namespace
}  // namespace report_testing
