/*
 * Builds the two drawing frames. Each computes a scale factor per axis and takes the smaller, so
 * the limiting extent fits. It then sets the canvas's user scale and draws a scale bar whose
 * length is chosen from the half or quarter extent. The main frame also draws the force symbols
 * last. The strip routines draw in those same mm units.
 */
#include "app/drawing/frames.h"

#include <cmath>
#include <string>

#include "app/drawing/force_arrows.h"

namespace drawing {

namespace {

// NaN and infinities count as not positive.
bool positive(double v) { return std::isfinite(v) && v > 0; }

bool frame_possible(int W, int H, double Zasieg_x, double Zasieg_y) {
    return W > 0 && H > 0 && positive(Zasieg_x) && positive(Zasieg_y);
}

// The bar: a dot at each end filled in the fill colour, the line between, and its label
// ("100 mm") with its top-left corner at `tekst`.
void scale_bar(ui::Canvas& canvas, ui::Point B, double L, double promien, ui::Point tekst) {
    canvas.set_fill_style(ui::FillStyle::solid);
    canvas.circle(B.x, B.y, promien);
    canvas.circle(B.x + L, B.y, promien);
    canvas.set_fill_style(ui::FillStyle::transparent);
    canvas.line(B.x, B.y, B.x + L, B.y);
    canvas.move_to(tekst.x, tekst.y);
    canvas.print_line(std::to_string(static_cast<int>(L)) + " mm");
}

}  // namespace

std::optional<RamkaZwykla> Skala_rysunku(ui::Canvas& canvas, int W, int H, core::Single Zasieg_x,
                                         core::Single Zasieg_y) {
    if (!frame_possible(W, H, Zasieg_x, Zasieg_y)) return std::nullopt;
    // With W 400, H 300 and extents 100 × 200: kw ≈ 3.08 and kh ≈ 1.15, so k ≈ 1.15. That gives l
    // ≈ 173 and o ≈ 130, so the height shows 1.3 × 200 mm.
    const double kw = W / (1.3 * Zasieg_x);
    const double kh = H / (1.3 * Zasieg_y);
    RamkaZwykla f;
    f.k = kh < kw ? kh : kw;
    f.l = 0.5 * W / f.k;
    f.o = 0.5 * H / f.k;
    canvas.scale(-f.l, f.o, f.l, -f.o);

    // The bar is chosen by the half extent alone (strictly above 100 mm: 100; from 60: 50).
    const double L = f.l > 100 ? 100 : (f.l >= 60 ? 50 : 20);
    // The bar sits at 94% and 92% of the half extents. Its label goes at 0.8 B.y, which is above
    // the bar because B.y is negative.
    const ui::Point B{-0.94 * f.l, -0.92 * f.o};
    scale_bar(canvas, B, L, 0.02 * f.l, {B.x, 0.8 * B.y});
    canvas.set_draw_width(2);
    return f;
}

std::optional<RamkaGlowna> Skala_rysunku_z_silami(ui::Canvas& canvas, int W, int H, core::Single Zasieg_x,
                                                  core::Single Zasieg_y, int Grupa_przekroju) {
    if (!frame_possible(W, H, Zasieg_x, Zasieg_y)) return std::nullopt;
    // Each extent gets half the picture. With kw limiting, rx = 0.84 Zasieg_x: W 800 and Zasieg_x
    // 200 give k 2 and rx 168.
    const double kw = 0.5 * W / Zasieg_x;
    const double kh = 0.5 * H / Zasieg_y;
    RamkaGlowna f;
    f.k = kh < kw ? kh : kw;
    f.rx = 0.42 * W / f.k;
    f.ry = 0.42 * H / f.k;
    // The frame spans 4 rx by 4 ry, so the section's quarter is rx wide on each side of the
    // origin.
    canvas.scale(-f.rx, f.ry, 3 * f.rx, -3 * f.ry);
    f.xa = kPoczatekWidokow * f.rx;
    f.ya = kLiniaWidokuZGory * f.ry;

    // For example, rx 168 falls in the second band and gets a 100 mm bar.
    const double L = f.rx > 200 ? 200 : (f.rx > 100 ? 100 : (f.rx >= 60 ? 50 : 20));
    const ui::Point B{-0.75 * f.rx, -2 * f.ry};
    scale_bar(canvas, B, L, 0.02 * f.rx, B);  // the label hangs below the bar
    // Rys_sil resets the draw width to 1 and the colour to black before returning.
    Rys_sil(canvas, f.rx, f.ry, Grupa_przekroju);
    return f;
}

void Pas_widoku(ui::Canvas& canvas, double p, double q, double r) {
    canvas.set_draw_style(ui::DrawStyle::solid);
    // The two long edges lie r/2 above and below q.
    canvas.line(p, q + r / 2, 1.8 * p, q + r / 2);
    canvas.line(p, q - r / 2, 1.8 * p, q - r / 2);
    canvas.line(p, q + r / 2, p, q - r / 2);
    canvas.set_draw_style(ui::DrawStyle::dash);
    // The dashed far end marks where the member is broken off.
    canvas.line(1.8 * p, q + r / 2, 1.8 * p, q - r / 2);
    canvas.set_draw_style(ui::DrawStyle::solid);
}

void Linie_pomocnicze(ui::Canvas& canvas, double p, double q, double r) {
    canvas.set_draw_style(ui::DrawStyle::dash);
    canvas.line(p, q + r / 2, 1.8 * p, q + r / 2);
    canvas.line(p, q - r / 2, 1.8 * p, q - r / 2);
    canvas.set_draw_style(ui::DrawStyle::solid);
}

}  // namespace drawing
