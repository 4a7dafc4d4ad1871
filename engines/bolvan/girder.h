#pragma once
// Second moments of area Ix and Iy of a frame girder (the beam that braces a frame column),
// for the welded plate shapes, tubes and crosses the girder picker offers. Pure computation;
// dimensions in cm, results in cm4. Rolled girders take the catalogue's values elsewhere.
#include <optional>
#include <string_view>
#include <vector>

#include "exchange/physical_bounds.h"

namespace engines::bolvan {

struct GirderInertia {
    double Ix_cm4 = 0.0;
    double Iy_cm4 = 0.0;
};

// Welded I with flanges bf x tf (first) and bf2 x tf2 (second), web tw, height h. The flanges'
// own second moments about their mid-planes are left out of Ix.
GirderInertia welded_i(double h, double bf, double tf, double tw, double bf2, double tf2);
// Round tube D x t.
GirderInertia round_tube(double D, double t);
// Two equal plates h x tw crossing at their middles (the crossing square counted twice).
GirderInertia plate_cross(double h, double tw);
// Rectangular tube h x bf, wall t, inner corner radius r.
GirderInertia rounded_rectangular_tube(double h, double bf, double t, double r);
// Welded box: flanges bf x tf, two webs tw, b over the outer faces of the webs.
GirderInertia welded_box(double h, double bf, double tf, double b, double tw);
// Cross of two welded I sections (the second of height h2 and flange width bf2).
GirderInertia welded_i_cross(double h, double bf, double tf, double tw, double h2, double bf2);
// Cross of a plate h x tw and a plate b2 x t2.
GirderInertia unequal_plate_cross(double h, double tw, double b2, double t2);
// Box of two channels toe to toe from one channel's A, e (outer face of the web to the
// centroid), bf and its Ix (axis parallel to the web) and Iy (axis of symmetry).
GirderInertia channel_box(double A, double e, double bf, double Ix, double Iy);

// How many dimension lines a welded shape code reads from the girder file; empty for the
// codes no rule handles and for the codes of rolled parts (8, 28, 9, 29).
std::optional<int> welded_dimension_count(int code);

// The name of dimension `index` (0 = first) of a welded shape code, as the section file names it
// ("h", "bf", "tf", "tw", ...); a corner radius ("r") may be 0.
std::string_view welded_dimension_name(int code, int index);

// The walls of a welded girder that overlap or leave no room for a part, as the first clear
// dimension that is not positive (or the thickness that is too large), by the rules the section
// properties engine applies: a web without depth (hx), a tube wall thicker than half the diameter
// (d = D - 2t < 0), a rectangular tube whose corners meet (ah, ab), a box without a cell (b), a
// plate cross whose plates are narrower than they are thick. Nothing for a sound girder.
std::optional<exchange::Refusal> welded_overlap(int code, const std::vector<double>& d);

// The girder of a welded shape code from its dimensions in file order; empty for a code no
// rule handles.
std::optional<GirderInertia> welded_girder(int code, const std::vector<double>& d);

}  // namespace engines::bolvan
