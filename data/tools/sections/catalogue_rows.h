#pragma once
// Catalogue rows of rolled sections computed from their dimensions.
//
// Each function returns the numbers of one catalogue row in the column order and units that
// the application and the engines read (lengths cm, areas cm2, second moments and torsion
// constants cm4, warping constants cm6, slopes in radians). Areas and second moments come from
// the exact outline (section_outline.h); the warping constants and the channel's shear centre
// from the formulas and thin-walled models of torsion_warping.h. The torsion constant of I-
// sections and channels is the producers' formula (torsion_warping.h) where it agrees with the
// exact outline's (saint_venant.h) within 3 %, else the smaller of the two; tee bars carry the
// exact outline's, tees cut from I-sections half the I-section's.
#include <string>
#include <vector>

#include "data/tools/sections/section_outline.h"

namespace data_tools {

// I-section, 11 numbers: h, bf, tw, tf, r, slope, A, Ix, Iy, Iomega, IT.
std::vector<double> i_section_row(const FlangedDims& d);
// Channel, 13 numbers: h, bf, tw, tf, r, slope, A, I about the axis of symmetry, I about the
// axis parallel to the web, Iomega, IT, shear centre to centroid, e (back of web to centroid).
std::vector<double> channel_row(const FlangedDims& d);
// Tee cut from an I-section, 12 numbers: h, bf, tw, tf, r, e, flange slope, stem slope, A,
// Ix (parallel to the flange), Iy (axis of symmetry), IT.
std::vector<double> half_i_tee_row(const FlangedDims& i_section);
// Rolled tee bar, 12 numbers as above.
std::vector<double> tee_bar_row(const TeeDims& d);
// Equal angle, 7 numbers: b, t, r, c (centroid to heel along the axis of symmetry), A,
// greater and smaller principal second moment.
std::vector<double> equal_angle_row(const AngleDims& d);
// Unequal angle, 10 numbers: b1, b2, t, r, e1, e2 (centroid distances measured along legs 1
// and 2, each from the back of the other leg), tangent of the principal axis angle, A, I1, I2
// (about the centroidal axes perpendicular to legs 1 and 2, paired with e1 and e2).
std::vector<double> unequal_angle_row(const AngleDims& d);

// A catalogue number: at most 4 decimals, about 5 significant digits, trailing zeros dropped,
// always a decimal point (never a comma), never an exponent.
std::string format_value(double v);

// One catalogue line: the numbers separated by blanks, a blank, and the designation
// right-aligned in `width` characters (so that the last `width` characters of the line are
// the designation as the profile lists show it).
std::string format_row(const std::vector<double>& values, const std::string& designation, int width);

}  // namespace data_tools
