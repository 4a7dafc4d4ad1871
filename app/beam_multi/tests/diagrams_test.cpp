// The diagrams' axis shift and scales, their drawing as recorded lines, and the result labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/beam_multi/computation.h"
#include "app/beam_multi/diagram_drawing.h"
#include "app/beam_multi/diagram_scales.h"
#include "app/beam_multi/result_labels.h"
#include "beam_fixtures.h"
#include "ui/recording_canvas.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

// H = Int(0.9 * 3015) = 2713, H/2 = 1356.5.
TEST(SkaleWykresow, AxisMovesTowardsTheSideBothDiagramsLeaveEmpty) {
    // Moments 10 / -30 and deflections 1 / -3 mm: u = w = round(30/40 * 2713 - 1356.5) = 678;
    // shift round(0.35 * 678) = 237; room 1593.5 above, 1119.5 below.
    const auto s = skale_wykresow({10, -30}, {1, -3}, {-5, 20});
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->Skala_wykresu, 237);
    EXPECT_NEAR(s->kM, 1593.5 / 30, 1e-3);            // 1 / max(30/1593.5, 10/1119.5)
    EXPECT_NEAR(s->kW, -1000 * 1593.5 / 3, 0.1);      // -1000 / max(3/1593.5, 1/1119.5)
    EXPECT_NEAR(s->kV, 0.65 * (-1119.5 / 20), 1e-3);  // 0.65 * -1 / max(5/1593.5, 20/1119.5)
}

TEST(SkaleWykresow, OppositeShiftsKeepTheAxis) {
    // u = round(45/70 * 2713 - 1356.5) = 388, w = round(-1356.5) = -1356 (a half to even).
    const auto s = skale_wykresow({25, -45}, {4, 0}, {-30, 30});
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->Skala_wykresu, 0);
    EXPECT_NEAR(s->kM, 1356.5 / 45, 1e-3);
}

TEST(SkaleWykresow, NothingToDrawIsOtherError6) {
    EXPECT_EQ(skale_wykresow({0, 0}, {4, 0}, {-1, 1}).failure(), blad_inny(6));
    EXPECT_EQ(skale_wykresow({5, -5}, {0, 0}, {-1, 1}).failure(), blad_inny(6));
}

// Three spans of 6 m under q 10, drawn on the results window's picture.
class Wykresy : public ::testing::Test {
protected:
    void SetUp() override {
        auto w = Oblicz_belke(rowne_przesla(3, 6), kJx, kE, {{}, {}, {ciagle(10, 10, 0, 18)}});
        ASSERT_TRUE(w.ok());
        wyniki_ = std::move(w.value());
    }
    std::size_t linie_koloru(const ui::RecordingCanvas& c, int kolor) const {
        const auto linie = c.all<ui::RecordedLine>();
        return static_cast<std::size_t>(
            std::count_if(linie.begin(), linie.end(),
                          [&](const ui::RecordedLine& l) { return l.pen.color == ui::qb_color(kolor); }));
    }
    WynikiObliczen wyniki_;
};

TEST_F(Wykresy, LinesPerDiagram) {
    ui::RecordingCanvas canvas(593, 201);
    rysuj_wykresy(canvas, kOsBelka_wync, wyniki_);
    EXPECT_EQ(linie_koloru(canvas, 5), 1u + 600u + 1u);  // moment: opening vertical, 3 x 200, closing line
    EXPECT_EQ(linie_koloru(canvas, 2), 300u);            // deflection: 3 x 100
    EXPECT_EQ(linie_koloru(canvas, 12), 606u);           // shear: 3 x 202
    const auto linie = canvas.all<ui::RecordedLine>();
    // The moment diagram closes on the axis end; the deflection is drawn 2 pixels wide.
    const auto ostatni_moment = std::find_if(linie.rbegin(), linie.rend(), [](const ui::RecordedLine& l) {
        return l.pen.color == ui::qb_color(5);
    });
    const double Y0 = 1507.5 + wyniki_.skale.Skala_wykresu;
    EXPECT_NEAR(ostatni_moment->to.x, 8760, 1e-9);
    EXPECT_NEAR(ostatni_moment->to.y, std::nearbyint(Y0), 1e-9);
    EXPECT_TRUE(std::all_of(linie.begin(), linie.end(), [](const ui::RecordedLine& l) {
        return l.pen.draw_width == (l.pen.color == ui::qb_color(2) ? 2 : 1);
    }));
}

TEST_F(Wykresy, PrintAxisIsDashDotBrown) {
    ui::RecordingCanvas canvas(433, 201);
    rysuj_os_wydruku(canvas, kOsBelka_ukr, 40);
    const auto linie = canvas.all<ui::RecordedLine>();
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].pen.draw_style, ui::DrawStyle::dash_dot);
    EXPECT_EQ(linie[0].pen.color, ui::qb_color(6));
    EXPECT_EQ(linie[0].from.y, 1480);
    EXPECT_EQ(canvas.draw_style(), ui::DrawStyle::solid);
}

// 5 + 5 m, P 50 at 4.99 m: the shear right of the force, -49.95 kN (by hand in computation_test),
// stands only at the last point of span 1. The diagram is scaled by it and stays in its picture,
// and the window's label shows it.
TEST(WykresScinania, AForceJustBeforeASupportStaysInThePictureAndInTheLabel) {
    const auto w = Oblicz_belke(rowne_przesla(2, 5), kJx, kE, {{sila(50, 4.99f)}, {}, {}});
    ASSERT_TRUE(w.ok());
    for (const OsWykresu& os : {kOsBelka_wync, kOsBelka_ukr}) {
        ui::RecordingCanvas canvas(593, 201);
        rysuj_wykresy(canvas, os, *w);
        double najdalej = 0;
        for (const ui::RecordedLine& l : canvas.all<ui::RecordedLine>()) {
            if (l.pen.color != ui::qb_color(12)) continue;
            for (const double y : {l.from.y, l.to.y}) {
                EXPECT_GE(y, 0);
                EXPECT_LE(y, kWysokoscWykresu_twips);
                najdalej = std::max(najdalej, std::fabs(y - (os.Y1 + w->skale.Skala_wykresu)));
            }
        }
        // 0.65 of the room on its side of the axis: the largest shear fills the diagram as any other.
        EXPECT_GT(najdalej, 0.5 * 0.65 * 0.9 * kWysokoscWykresu_twips / 2);
    }
    const EtykietyWynikow e = etykiety_wynikow(*w, support::Locale::comma());
    EXPECT_EQ(e.Label6, "Ekstremalna siła poprzeczna = 49,95 / 49,95 kN");
}

// Two spans of 5 m, q 10, 20 kNm at 2 m (by hand in computation_test): the window's labels show
// the largest moment beside the jump, 28.46 kNm, and the smallest, the middle support's -33.85.
TEST(EtykietyWynikow, TheLargestMomentBesideAMomentsJump) {
    const auto w = Oblicz_belke(rowne_przesla(2, 5), kJx, kE, {{}, {moment(20, 2)}, {ciagle(10, 10, 0, 10)}});
    ASSERT_TRUE(w.ok());
    const EtykietyWynikow e = etykiety_wynikow(*w, support::Locale::comma());
    EXPECT_EQ(e.Label2[0], "Max. moment zginający = 28,46 / 28,46 kNm");
    EXPECT_EQ(e.Label2[1], "Min. moment zginający = -33,85 / -33,85 kNm");
}

TEST(EtykietyWynikow, SupportsExtremesAndFixedEndMoment) {
    // Fixed at 0, pinned at 6 and 12 m; q 10 over both spans.
    const auto w = Oblicz_belke(wezly({7, 2, 2}, {0, 6, 12}), kJx, kE, {{}, {}, {ciagle(10, 10, 0, 12)}});
    ASSERT_TRUE(w.ok());
    const EtykietyWynikow e = etykiety_wynikow(*w, support::Locale::comma());
    ASSERT_EQ(e.Label5.size(), 3u);
    EXPECT_NE(e.Label5[0]->find(" kN     M1 = "), std::string::npos) << *e.Label5[0];
    EXPECT_TRUE(e.Label5[1]->starts_with("R2 = ")) << *e.Label5[1];
    EXPECT_EQ(e.Label5[1]->find("     M"), std::string::npos);  // only a fixed end shows a moment
    EXPECT_TRUE(e.Label2[0].starts_with("Max. moment zginający = "));
    EXPECT_TRUE(e.Label3[1].starts_with("Minimalne  ugięcie  =  "));
}

TEST(EtykietyWynikow, DeflectionInCentimetresAndFreeNodeHidden) {
    // 6 + 6, q 10: 4.00 mm; then a cantilever end: free node hidden, numbering from the first support.
    auto w = Oblicz_belke(rowne_przesla(2, 6), kJx, kE, {{}, {}, {ciagle(10, 10, 0, 12)}});
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(etykiety_wynikow(*w, support::Locale::comma()).Label3[0], "Maksymalne ugięcie = 0,40 cm");
    w = Oblicz_belke(wezly({0, 2, 2}, {0, 2, 8}), kJx, kE, {{}, {}, {ciagle(10, 10, 0, 8)}});
    ASSERT_TRUE(w.ok());
    const EtykietyWynikow e = etykiety_wynikow(*w, support::Locale::point());
    EXPECT_FALSE(e.Label5[0].has_value());
    EXPECT_TRUE(e.Label5[1]->starts_with("R1 = ")) << *e.Label5[1];
    EXPECT_TRUE(e.Label5[2]->starts_with("R2 = ")) << *e.Label5[2];
}

}  // namespace
}  // namespace beam_multi
