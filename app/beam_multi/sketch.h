#pragma once
// The continuous beam's sketch in its data window's picture, on a canvas in twips: the two ends
// (pinned, fixed, free), the intermediate supports, the supports' numbers under them, the point
// forces and moments and the distributed loads in rows above the beam, with the single span's
// symbols. Positions in m along the axis Line1 (X1, X2, Y as `Os_belki` keeps it): a support at
// X1 + (X2 − X1)·x / L, a load at X1 + ⌊(X2 − X1)·x / L⌋; with no length everything stands at X1.
#include "app/beam_multi/model.h"
#include "app/beam_multi/node_table.h"
#include "app/beam_single/beam_sketch.h"
#include "ui/canvas.h"

namespace beam_multi {

using beam_single::OsBelki;

// Line1 of Belkac_dane: from (240, 4200) to (6000, 4200).
inline constexpr OsBelki kOsSzkicu{240, 6000, 4200};

// An end of the beam by its kind (0 pinned, 1 fixed, 2 free); each clears what another kind drew.
void draw_left_end(ui::Canvas& c, const OsBelki& os, Integer rodzaj);
void draw_right_end(ui::Canvas& c, const OsBelki& os, Integer rodzaj);
// Every intermediate support of the table (kind 4): a roller at its place.
void draw_intermediate_supports(ui::Canvas& c, const OsBelki& os, const TablicaWezlow& wezly);
// The numbers under the supports, in bold, on a strip cleared first.
void draw_support_numbers(ui::Canvas& c, const OsBelki& os, const TablicaWezlow& wezly,
                          const NumeracjaPodpor& numeracja);
// Point forces and moments; distributed loads, on their band cleared first.
void draw_point_loads(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka);
void draw_distributed_loads(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka);

// The whole sketch afresh: clear, ends, intermediate supports, numbers, loads.
void draw_sketch(ui::Canvas& c, const OsBelki& os, const BelkaCiagla& belka,
                 const NumeracjaPodpor& numeracja);

}  // namespace beam_multi
