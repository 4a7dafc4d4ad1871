// The sketch and the diagrams as recorded primitives: where the axis goes, how far a diagram
// reaches, what each support symbol clears, where loads stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/computation.h"
#include "beams.h"
#include "ui/recording_canvas.h"

namespace beam_single {
namespace {

using namespace beam_test;

BeamResults wyniki(const BeamData& d) {
    const auto r = oblicz(d, "Kastrel 2007");
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : BeamResults{};
}

// Lines drawn in one colour.
std::vector<ui::RecordedLine> linie(const ui::RecordingCanvas& c, int paleta) {
    std::vector<ui::RecordedLine> out;
    for (const auto& l : c.all<ui::RecordedLine>())
        if (l.pen.color == ui::qb_color(paleta)) out.push_back(l);
    return out;
}

double najdalej(const std::vector<ui::RecordedLine>& l, double y0) {
    double d = 0;
    for (const auto& s : l) d = std::max({d, std::fabs(s.from.y - y0), std::fabs(s.to.y - y0)});
    return d;
}

TEST(Wykresy, ACantileverDiagramGetsHalfTheBoxAboveAnAxisMovedDown) {
    // All moments ≤ 0: the axis moves down by round(0.25 · 3015) = 754 twips; the largest design
    // moment then reaches ⌊0.25 · 3015⌋ + 754 = 1507 twips up; the deflection 0.22 · 3015 = 663.3 down.
    auto d = belka(1, 2, 3000);
    sila(d, 10, 3000, 1.2f);
    const BeamResults w = wyniki(d);
    EXPECT_EQ(Skala_wykresu(w, kWysokoscWykresow), 754);
    ui::RecordingCanvas c(600, 250, 96);
    c.set_scale_mode(ui::ScaleMode::twips);
    EXPECT_EQ(Rysuj_wykresy(c, w, kOsUkryta, kWysokoscWykresow), 754);
    const double Y0 = 1440 + 754;
    EXPECT_NEAR(najdalej(linie(c, 13), Y0), 1507, 1e-6);
    EXPECT_NEAR(najdalej(linie(c, 2), Y0), 0.22 * 3015, 1e-3);
    for (const auto& l : linie(c, 13)) EXPECT_LE(l.from.y, Y0 + 1e-9);  // hogging drawn upward
    // The characteristic outline starts and ends on the axis, from X 360 to X 6120.
    const auto k = linie(c, 5);
    ASSERT_EQ(k.size(), 752u);
    EXPECT_EQ(k.front().from, (ui::Point{360, Y0}));
    EXPECT_EQ(k.back().to, (ui::Point{6120, Y0}));
    // 36 design vs 30 characteristic kNm at the clamp.
    EXPECT_NEAR(k.front().to.y, Y0 + std::floor(-1507.0 * 30 / 36), 1e-9);

    Rysuj_os_wykresu(c, kOsUkryta, 754);
    const auto os = linie(c, 6).back();
    EXPECT_EQ(os.pen.draw_style, ui::DrawStyle::dash_dot);
    EXPECT_EQ(os.from, (ui::Point{360, Y0}));
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

TEST(Wykresy, TheAxisMovesUpForSaggingAndStaysForBothSigns) {
    auto d = belka(0, 0, 6000);
    sila(d, 10, 3000);
    EXPECT_EQ(Skala_wykresu(wyniki(d), kWysokoscWykresow), -754);
    auto f = belka(1, 1, 6000);
    sila(f, 10, 3000);
    const BeamResults w = wyniki(f);
    EXPECT_EQ(Skala_wykresu(w, kWysokoscWykresow), 0);
    // Both signs: a quarter of the box for the largest moment; the results window's axis is at
    // half its height, 1507.5, which rounds to the even 1508.
    ui::RecordingCanvas c(600, 250, 96);
    c.set_scale_mode(ui::ScaleMode::twips);
    Rysuj_wykresy(c, w, kOsWynikow, kWysokoscWykresow);
    EXPECT_NEAR(najdalej(linie(c, 13), 1508), 753, 1e-6);
}

TEST(Wykresy, RefusedResultsDrawNothing) {
    ui::RecordingCanvas c(600, 250, 96);
    Rysuj_wykresy(c, BeamResults{}, kOsUkryta, kWysokoscWykresow);
    EXPECT_TRUE(c.all<ui::RecordedLine>().empty());
}

TEST(Szkic, EachSupportClearsTheSymbolBeforeItInTheCycle) {
    const OsBelki os{360, 6120, 3360};
    ui::RecordingCanvas c(433, 265, 96);
    c.set_scale_mode(ui::ScaleMode::twips);
    const auto biale = [&] {
        std::vector<ui::Point> pkt;
        for (const auto& l : c.all<ui::RecordedLine>())
            if (l.pen.color == ui::kWhite) pkt.push_back(l.from);
        for (const auto& b : c.all<ui::RecordedBox>())
            if (b.pen.color == ui::kWhite) pkt.push_back(b.corner1);
        return pkt;
    };
    // Right: roller → clamp clears the roller (triangle and rail) → free end clears the clamp →
    // roller clears the clamp block again.
    Rysuj_prawa_podpore(c, os, 1);
    EXPECT_EQ(biale().size(), 4u);  // three sides and the rail
    c.forget();
    Rysuj_prawa_podpore(c, os, 2);
    ASSERT_EQ(biale().size(), 1u);
    EXPECT_EQ(biale().front(), (ui::Point{6120, 3160}));
    const auto boxes = c.all<ui::RecordedBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front().filled);
    c.forget();
    Rysuj_prawa_podpore(c, os, 0);
    EXPECT_EQ(biale().size(), 1u);
    EXPECT_EQ(c.all<ui::RecordedLine>().size(), 4u);  // triangle and rail in black
    // Left: the clamp, dark grey, clears the pin.
    c.forget();
    Rysuj_lewa_podpore(c, os, 1);
    EXPECT_EQ(biale().size(), 3u);
    EXPECT_EQ(c.all<ui::RecordedBox>().back().pen.color, ui::qb_color(8));
}

TEST(Szkic, LoadsStandWhereTheirPositionsPutThem) {
    const OsBelki os{360, 6120, 3360};
    // X1 + ⌊5760 · a / L⌋: 1000 of 6000 mm → 360 + 960.
    EXPECT_EQ(x_na_szkicu(os, 1000, 6000), 1320);
    EXPECT_EQ(x_na_szkicu(os, 1, 7), 360 + std::floor(5760.0 / 7));
    // No span, or a load off the span, never fails.
    EXPECT_EQ(x_na_szkicu(os, 1000, 0), 360);
    EXPECT_EQ(x_na_szkicu(os, 9000, 6000), 6120);

    auto d = belka(0, 0, 6000);
    sila(d, 10, 1000);
    sila(d, -5, 3000);
    obciazenie(d, 0, 3000, 0, 4);
    obciazenie(d, 3000, 6000, 4, 2);
    ui::RecordingCanvas c(433, 265, 96);
    c.set_scale_mode(ui::ScaleMode::twips);
    Rysuj_szkic(c, d, os);
    // A downward force is light red with its head at the beam, an upward one light blue.
    const auto czerwone = linie(c, 12);
    EXPECT_TRUE(std::any_of(czerwone.begin(), czerwone.end(), [](const auto& l) {
        return l.from == ui::Point{1320, 3350} && l.to == ui::Point{1245, 3225};
    }));
    const auto niebieskie = linie(c, 9);
    EXPECT_TRUE(std::any_of(niebieskie.begin(), niebieskie.end(), [](const auto& l) {
        return l.from == ui::Point{3240, 2860} && l.to == ui::Point{3165, 2985};
    }));
    // The second distributed load stands one row (350 twips) higher, its strokes 200 and 100 high.
    EXPECT_TRUE(std::any_of(czerwone.begin(), czerwone.end(), [](const auto& l) {
        return l.from == ui::Point{3240, 3360 - 550 - 350.0 - 200} &&
               l.to == ui::Point{6120, 3360 - 550 - 350.0 - 100};
    }));
    EXPECT_EQ(c.fore_color(), ui::kBlack);
    EXPECT_EQ(c.draw_width(), 1);
}

}  // namespace
}  // namespace beam_single
