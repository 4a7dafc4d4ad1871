#pragma once
// The data window's sketch of the beam, drawn on a canvas in twips: the supports at the ends of
// the beam axis, the point forces and concentrated moments, the distributed loads in rows above
// the beam, and the thick axis line the computation adds before it saves the sketch as a picture.
// Load symbols show position and sense only; their size does not follow the values.
//
// `os` is the beam axis Line1 as `SingleSpanBeam::Os_belki` keeps it: X1, X2, Y1 [twips]. The
// axis line itself is the window's own line control, not drawn here (but for `Rysuj_os_szkicu`).
// Each support symbol first clears, in white, the symbol that stood there before it in the
// support buttons' cycle (left pin → clamp → pin; right roller → clamp → free end → roller).
#include <array>

#include "app/beam_single/beam_model.h"
#include "ui/canvas.h"

namespace beam_single {

using OsBelki = std::array<Integer, 3>;

void Rysuj_przegubL(ui::Canvas& c, const OsBelki& os);
void Rysuj_utwierdzenieL(ui::Canvas& c, const OsBelki& os);
void Rysuj_przegubP(ui::Canvas& c, const OsBelki& os);
void Rysuj_utwierdzenieP(ui::Canvas& c, const OsBelki& os);
void Rysuj_wolnyP(ui::Canvas& c, const OsBelki& os);
// By the support kind: left 0 pin, 1 clamp; right 0 roller, 1 clamp, 2 free end (another kind
// draws nothing).
void Rysuj_lewa_podpore(ui::Canvas& c, const OsBelki& os, Integer rodzaj);
void Rysuj_prawa_podpore(ui::Canvas& c, const OsBelki& os, Integer rodzaj);

// Point forces (arrows) and concentrated moments (arcs): light red when the characteristic value
// is ≥ 0, light blue when negative; the pen ends black.
void Rysuj_sily(ui::Canvas& c, const BeamData& dane, const OsBelki& os);
// Clears the band above the beam, then draws each distributed load one row higher than the one
// before it; the pen ends black, width 1.
void Rysuj_obc_ciagle(ui::Canvas& c, const BeamData& dane, const OsBelki& os);

// The whole sketch afresh (after a force or moment window): clear, both supports, forces and
// moments, distributed loads.
void Rysuj_szkic(ui::Canvas& c, const BeamData& dane, const OsBelki& os);

// The beam axis in brown, width 3, over the sketch before it is saved as belka1.bmp; the pen
// ends black, width 1.
void Rysuj_os_szkicu(ui::Canvas& c, const OsBelki& os);

// ---- The symbols at a place of the axis Y, shared with the continuous beam's sketch ----

// The pin or roller triangle: apex at (x, Y), base 150 twips below, 300 wide.
void draw_triangle(ui::Canvas& c, double x, double Y, ui::Color kolor);
// The roller's rail, 50 twips below the triangle's base.
void draw_rail(ui::Canvas& c, double x, double Y, ui::Color kolor);
// The clamp block, 400 high, 100 wide on the side `na_zewnatrz` points to (-100 left, 100 right).
void draw_clamp_block(ui::Canvas& c, double x, double Y, double na_zewnatrz, ui::Color kolor);
// A point force or a concentrated moment at xs, coloured by its sign (light red ≥ 0, light blue
// below); the pen keeps that colour.
void draw_force(ui::Canvas& c, double xs, double Y, Single P);
void draw_moment(ui::Canvas& c, double xs, double Y, Single M);
// A distributed load's band from xa to xb with its base at y, in pen width 3.
void draw_load_band(ui::Canvas& c, double xa, double xb, double y, Single qa, Single qb);

// Where a position a stands on the axis: X1 + ⌊(X2 − X1) · a / L⌋ (a and L in one unit).
// Positions outside the span are drawn at its nearer end, and with no span (L ≤ 0) every load
// stands at X1.
double x_na_szkicu(const OsBelki& os, Single a, Single L);

}  // namespace beam_single
