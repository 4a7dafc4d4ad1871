/*
 * Draws the continuous beam's sketch on a canvas, using the single span's drawing helpers for
 * symbols and load shapes. draw_sketch clears the canvas, then draws the ends, the intermediate
 * rollers, the support numbers, the point loads and the distributed bands, in that order.
 * Positions are mapped from metres onto the axis given by OsBelki (X1, X2, Y). Supports are mapped
 * without the rounding that loads get. The number strip and the load area are each painted white
 * before they are drawn into, so either can be redrawn on its own.
 */
#include "app/beam_multi/sketch.h"

#include <string>

namespace beam_multi {

namespace {

// Colour indexes 15 and 0 are white and black.
const ui::Color kBialy = ui::qb_color(15);
const ui::Color kCzarny = ui::qb_color(0);

double X1(const OsBelki& os) { return os[0]; }
double X2(const OsBelki& os) { return os[1]; }
double Y(const OsBelki& os) { return os[2]; }

// A support's place: not rounded down, as the loads' places are.
double x_podpory(const OsBelki& os, Single x, Single L) {
    // A length that is zero, negative or NaN puts the support at the left end instead of dividing
    // by it.
    if (!(L > 0)) return X1(os);
    // With X1 1000, X2 9000, x 2.5 and L 10, this gives 1000 + 8000 × 0.25 = 3000.
    return X1(os) + (X2(os) - X1(os)) * double(x) / L;
}

double x_slotu(const OsBelki& os, const TablicaWezlow& wezly, int slot) {
    // The end slots always sit on the axis ends, whatever coordinates they hold.
    if (slot == kSlotLewy) return X1(os);
    if (slot == kSlotPrawy) return X2(os);
    return x_podpory(os, wezly.Wezly_x[slot], wezly.L());
}

void roller(ui::Canvas& c, double x, double y, ui::Color kolor) {
    beam_single::draw_triangle(c, x, y, kolor);
    beam_single::draw_rail(c, x, y, kolor);
}

}  // namespace

// Pinned and fixed ends are the single span's symbols; a free left end only clears them.
void draw_left_end(ui::Canvas& c, const OsBelki& os, Integer rodzaj) {
    if (rodzaj == kUtwierdzenie) return beam_single::Rysuj_utwierdzenieL(c, os);
    if (rodzaj == kPrzegub) return beam_single::Rysuj_przegubL(c, os);
    // Painting the white block wipes any pinned or fixed symbol drawn there before.
    beam_single::draw_clamp_block(c, X1(os), Y(os), -100, kBialy);
}

void draw_right_end(ui::Canvas& c, const OsBelki& os, Integer rodzaj) {
    if (rodzaj == kUtwierdzenie) return beam_single::Rysuj_utwierdzenieP(c, os);
    if (rodzaj == kPrzegub) return beam_single::Rysuj_przegubP(c, os);
    beam_single::Rysuj_wolnyP(c, os);
}

void draw_intermediate_supports(ui::Canvas& c, const OsBelki& os, const TablicaWezlow& wezly) {
    // Only intermediate slots of kind kPodpora are drawn, and empty slots are skipped.
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (wezly.Wezly_rodzaj[s] == kPodpora) roller(c, x_slotu(os, wezly, s), Y(os), kCzarny);
}

void draw_support_numbers(ui::Canvas& c, const OsBelki& os, const TablicaWezlow& wezly,
                          const NumeracjaPodpor& numeracja) {
    // Wipes the previous numbers under the beam before the new ones are printed.
    c.line(X1(os) - 50, Y(os) + 300, X2(os) + 150, Y(os) + 500, ui::LineShape::filled_box, kBialy);
    // Keeps the current font so that the bold setting does not leak into later drawing.
    const ui::Font font = c.font();
    c.set_font_bold(true);
    c.set_fore_color(kCzarny);
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        const Integer nr = numeracja.Numery_podpor[static_cast<std::size_t>(s)];
        // A slot numbered 0 has no support, so it gets no number.
        if (nr <= 0) continue;
        c.move_to(x_slotu(os, wezly, s), Y(os) + 300);
        c.print(std::to_string(nr));
    }
    c.set_font(font);
}

void draw_point_loads(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka) {
    const Single L = belka.wezly.L();
    for (const SilaSkupiona& p : belka.obciazenia.Silac)
        beam_single::draw_force(c, beam_single::x_na_szkicu(os, p.a, L), Y(os), p.k);
    for (const MomentSkupiony& m : belka.obciazenia.Momentc)
        beam_single::draw_moment(c, beam_single::x_na_szkicu(os, m.a, L), Y(os), m.k);
    // Leaves the foreground black for the drawing that follows.
    c.set_fore_color(kCzarny);
}

void draw_distributed_loads(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka) {
    const Single L = belka.wezly.L();
    // Clears the whole area above the beam, so bands of removed loads disappear.
    c.line(X1(os) - 10, Y(os) - 545, X2(os) + 10, Y(os) - 5000, ui::LineShape::filled_box, kBialy);
    // The first band sits 550 units above the axis and each further load sits 350 higher, so the
    // third one is at Y - 1250.
    double y = Y(os) - 550;
    for (const ObciazenieCiagle& q : belka.obciazenia.Obcc) {
        beam_single::draw_load_band(c, beam_single::x_na_szkicu(os, q.a, L),
                                    beam_single::x_na_szkicu(os, q.b, L), y, q.qa_k, q.qb_k);
        y -= 350;
    }
    c.set_fore_color(kCzarny);
    // Resets the pen width, which the band drawing may have changed.
    c.set_draw_width(1);
}

void draw_sketch(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka,
                 const NumeracjaPodpor& numeracja) {
    // Everything is redrawn from a blank canvas.
    c.cls();
    draw_left_end(c, os, belka.wezly.Koniec_lewy());
    draw_right_end(c, os, belka.wezly.Koniec_prawy());
    draw_intermediate_supports(c, os, belka.wezly);
    draw_support_numbers(c, os, belka.wezly, numeracja);
    draw_point_loads(c, os, belka);
    draw_distributed_loads(c, os, belka);
}

}  // namespace beam_multi
