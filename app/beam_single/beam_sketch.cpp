/*
 * Draws the beam sketch's symbols on a ui::Canvas in twips, with y growing downward, so a tip
 * above the axis sits at Y minus its height. The Rysuj_* functions turn the Integer axis into
 * doubles, map each load's position along the span to an x through x_na_szkicu, and pass that x
 * and the axis height to the draw_* symbol routines. Colour and pen width are canvas state: the
 * force, moment and band routines leave their sign colour and width set, and the Rysuj_* wrappers
 * that change them set black and width 1 back.
 */
#include "app/beam_single/beam_sketch.h"

#include <algorithm>
#include <cmath>

namespace beam_single {

namespace {

// Palette colours of the sketch.
const ui::Color kBialy = ui::qb_color(15);
const ui::Color kCzarny = ui::qb_color(0);
const ui::Color kCiemnoszary = ui::qb_color(8);
const ui::Color kJasnoczerwony = ui::qb_color(12);
const ui::Color kJasnoniebieski = ui::qb_color(9);
const ui::Color kBrazowy = ui::qb_color(6);

struct Os {
    double X1, X2, Y1;
};
Os os_z(const OsBelki& os) { return {double(os[0]), double(os[1]), double(os[2])}; }

ui::Color kolor_obciazenia(bool dodatnie) { return dodatnie ? kJasnoczerwony : kJasnoniebieski; }

// Heights of the two end strokes of a distributed load [twips]: the larger intensity gets the
// higher stroke; equal ones the same.
std::pair<double, double> wysokosci(Single qa, Single qb) {
    const Single A = std::fabs(qa), B = std::fabs(qb);
    // A zero qa gives the start no stroke whatever qb is, so qa = qb = 0 yields {0, 150};
    // otherwise magnitudes decide: qa = 2, qb = 5 gives {100, 200}, and qa = 5, qb = 0 falls
    // through to {150, 0}.
    if (qa == 0) return {0, 150};
    if (A < B) return {100, 200};
    if (A == B) return {150, 150};
    if (qb != 0) return {200, 100};
    return {150, 0};
}

}  // namespace

// Example: X1 = 1000, X2 = 7000, L = 6000, a = 1500 gives u = 0.25 and x = 1000 + ⌊6000 · 0.25⌋ =
// 2500; the negated test also sends a span that is no number to X1.
double x_na_szkicu(const OsBelki& os, Single a, Single L) {
    const Os o = os_z(os);
    if (!(L > 0)) return o.X1;
    const double u = std::clamp(static_cast<double>(a) / L, 0.0, 1.0);
    return o.X1 + std::floor((o.X2 - o.X1) * u);
}

void draw_triangle(ui::Canvas& c, double x, double y, ui::Color kolor) {
    c.line(x, y, x - 150, y + 150, ui::LineShape::line, kolor);
    c.line(x - 150, y + 150, x + 150, y + 150, ui::LineShape::line, kolor);
    c.line(x + 150, y + 150, x, y, ui::LineShape::line, kolor);
}

void draw_rail(ui::Canvas& c, double x, double y, ui::Color kolor) {
    c.line(x - 150, y + 200, x + 150, y + 200, ui::LineShape::line, kolor);
}

void draw_clamp_block(ui::Canvas& c, double x, double y, double na_zewnatrz, ui::Color kolor) {
    c.line(x, y - 200, x + na_zewnatrz, y + 200, ui::LineShape::filled_box, kolor);
}

void draw_force(ui::Canvas& c, double xs, double Y, Single P) {
    const bool w_dol = P >= 0;
    c.set_fore_color(kolor_obciazenia(w_dol));
    c.line(xs, Y, xs, Y - 500);
    // The head at the tip: on the beam for a downward force, at the top for an upward one.
    const double y_grotu = w_dol ? Y - 10 : Y - 500;
    // Barbs rise from a head at the beam for a downward force and fall from a head at the top for
    // an upward one, so the arrow points in the force's sense.
    const double w_gore = w_dol ? -125 : 125;
    c.line(xs, y_grotu, xs - 75, y_grotu + w_gore);
    c.line(xs, y_grotu, xs + 75, y_grotu + w_gore);
}

void draw_moment(ui::Canvas& c, double xs, double Y, Single M) {
    const bool zgodnie = M >= 0;
    c.set_fore_color(kolor_obciazenia(zgodnie));
    const ui::Arc luk = zgodnie ? ui::Arc{0.6, 6.2} : ui::Arc{3.1, 2.54};
    c.circle(xs, Y, 400, std::nullopt, luk);
    // A stroke upward at the arc's start, the sense of turning.
    const double h = zgodnie ? 0.6 : 2.54;
    // h is the arc's first value for M ≥ 0 and its second for M < 0; the sine is subtracted
    // because y grows downward, so the point lies on the radius-400 circle, 10 twips higher.
    const double x = xs + std::floor(400 * std::cos(h));
    const double y = Y - 10 - std::floor(400 * std::sin(h));
    c.line(x, y, x, y - 125);
}

void draw_load_band(ui::Canvas& c, double xa, double xb, double y, Single qa, Single qb) {
    c.set_draw_width(3);
    // A band whose intensities sum to exactly 0 takes the negative colour, unlike a force or
    // moment of 0.
    c.set_fore_color(kolor_obciazenia(qa + qb > 0));
    const auto [C, D] = wysokosci(qa, qb);
    c.line(xa, y, xb, y);
    c.line(xa, y, xa, y - C);
    c.line(xb, y, xb, y - D);
    c.line(xa, y - C, xb, y - D);
}

void Rysuj_przegubL(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    draw_clamp_block(c, o.X1, o.Y1, -100, kBialy);
    draw_triangle(c, o.X1, o.Y1, kCzarny);
}

void Rysuj_utwierdzenieL(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    draw_triangle(c, o.X1, o.Y1, kBialy);
    draw_clamp_block(c, o.X1, o.Y1, -100, kCiemnoszary);
}

void Rysuj_przegubP(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    draw_clamp_block(c, o.X2, o.Y1, 100, kBialy);
    draw_triangle(c, o.X2, o.Y1, kCzarny);
    draw_rail(c, o.X2, o.Y1, kCzarny);
}

void Rysuj_utwierdzenieP(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    draw_triangle(c, o.X2, o.Y1, kBialy);
    draw_rail(c, o.X2, o.Y1, kBialy);
    draw_clamp_block(c, o.X2, o.Y1, 100, kCiemnoszary);
}

// The free end is shown by nothing: it only blanks the clamp block that stood there before it in
// the cycle.
void Rysuj_wolnyP(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    draw_clamp_block(c, o.X2, o.Y1, 100, kBialy);
}

void Rysuj_lewa_podpore(ui::Canvas& c, const OsBelki& os, Integer rodzaj) {
    if (rodzaj == 0) Rysuj_przegubL(c, os);
    if (rodzaj == 1) Rysuj_utwierdzenieL(c, os);
}

void Rysuj_prawa_podpore(ui::Canvas& c, const OsBelki& os, Integer rodzaj) {
    if (rodzaj == 0) Rysuj_przegubP(c, os);
    if (rodzaj == 1) Rysuj_utwierdzenieP(c, os);
    if (rodzaj == 2) Rysuj_wolnyP(c, os);
}

void Rysuj_sily(ui::Canvas& c, const BeamData& dane, const OsBelki& os) {
    const double Y = os[2];
    // The load arrays are indexed from 1, so entries 1 .. w_uzyciu(LiczbaP, kMaxSil) are drawn,
    // each at its position scaled against L_belki.
    for (int r = 1; r <= w_uzyciu(dane.LiczbaP, kMaxSil); ++r) {
        const auto i = static_cast<std::size_t>(r);
        draw_force(c, x_na_szkicu(os, dane.Sila_a[i], dane.L_belki), Y, dane.Sila_k[i]);
    }
    for (int r = 1; r <= w_uzyciu(dane.LiczbaM, kMaxMomentow); ++r) {
        const auto i = static_cast<std::size_t>(r);
        draw_moment(c, x_na_szkicu(os, dane.Moment_a[i], dane.L_belki), Y, dane.Moment_k[i]);
    }
    c.set_fore_color(kCzarny);
}

void Rysuj_obc_ciagle(ui::Canvas& c, const BeamData& dane, const OsBelki& os) {
    const Os o = os_z(os);
    // The white box runs from 545 to 5000 twips above the axis, 10 past each end; it starts above
    // the 500-twip force shafts and the radius-400 moment circles, so Rysuj_szkic's earlier point
    // symbols survive it.
    c.line(o.X1 - 10, o.Y1 - 545, o.X2 + 10, o.Y1 - 5000, ui::LineShape::filled_box, kBialy);
    for (int r = 1; r <= w_uzyciu(dane.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Row r has its base 550 + 350·(r − 1) twips above the axis (550, 900, 1250 …); the
        // tallest end stroke, 200, stays below the next row.
        draw_load_band(c, x_na_szkicu(os, dane.Obc_a[i], dane.L_belki),
                       x_na_szkicu(os, dane.Obc_b[i], dane.L_belki), o.Y1 - 550 - 350 * (r - 1),
                       dane.Obc_qa_k[i], dane.Obc_qb_k[i]);
    }
    c.set_fore_color(kCzarny);
    c.set_draw_width(1);
}

void Rysuj_szkic(ui::Canvas& c, const BeamData& dane, const OsBelki& os) {
    c.cls();
    Rysuj_lewa_podpore(c, os, dane.Podpora_lewa);
    Rysuj_prawa_podpore(c, os, dane.Podpora_prawa);
    Rysuj_sily(c, dane, os);
    Rysuj_obc_ciagle(c, dane, os);
}

void Rysuj_os_szkicu(ui::Canvas& c, const OsBelki& os) {
    const Os o = os_z(os);
    c.set_fore_color(kBrazowy);
    c.set_draw_width(3);
    c.line(o.X1, o.Y1, o.X2, o.Y1);
    c.set_fore_color(kCzarny);
    c.set_draw_width(1);
}

}  // namespace beam_single
