#pragma once
// Buckling of a member in compression per PN-90/B-03200: slenderness and relative slenderness
// about both axes, buckling factors phi of the curves a, b, c, the slenderness of a branch of a
// multi-branch member between battens or lacing nodes, and torsional or flexural-torsional
// buckling of open welded shapes. Pure computation over the values the engine has read.
#include <array>
#include <optional>
#include <string>

#include "engines/sendal/frame_column.h"

namespace engines::sendal {

// The section as Sendal reads it (qvsys.par, qvsys.POP, qvsys.web).
struct MemberSection {
    int kind = 1;          // 1 rolled, 2 welded or tube, 3 multi-branch member
    int member_type = 0;   // multi-branch arrangement 1 to 28
    int bracing_code = 0;  // multi-branch: battens or lacing 1 to 5
    double l1_mm = 0.0;    // multi-branch: spacing of battens or lacing nodes
    double Ad = 0.0;       // multi-branch: lacing value (of the plane X where there are two)
    double Ad_y = 0.0;     // laced in two planes: the lacing value of the plane Y; 0 none given
    double A_cm2 = 0, Ix_cm4 = 0, Iy_cm4 = 0, IT_cm4 = 0, Iomega_cm6 = 0, h_cm = 0, bf_cm = 0, ys_cm = 0;
    double A_w_cm2 = 0, Ix_w_cm4 = 0, Iy_w_cm4 = 0, ax_w_cm = 0, ay_w_cm = 0;  // multi-branch totals
    int flag1 = 1, flag3 = 1, flag4 = 1, flag5 = 1, flag6 = 1, flag17 = 1;
};

struct BucklingInput {
    MemberSection section;
    double psi = 1.0;  // reduction factor of the section for local buckling
    double fd_MPa = 215.0;
    double NR_kN = 0.0;               // from 1e8 up not computed: no torsional buckling factor
    std::array<AxisBlock, 2> blocks;  // the buckling data about x and about y, as written
    double mu_phi = 1.0, l_phi_mm = 0.0;
};

struct BucklingResult {
    // Per block of qvsys.slu (x, y): the factor and length used (a frame column's computed mu).
    std::array<double, 2> mu{1.0, 1.0};
    std::array<double, 2> length_mm{0.0, 0.0};
    // In the section's axes.
    double phi_x = 1.0, phi_y = 1.0, phi_f = 1.0;
    double lambda_bar_x = 0.0, lambda_bar_y = 0.0;
    std::optional<std::string> failure;
};

BucklingResult member_buckling(const BucklingInput& in);

// Two angles crosswise (arrangement 12): the member buckles about the one axis whose second
// moment Ix wielog the section engine gives, with its own slenderness check from Ix wielog and
// A wielog; it reads no other section value (its Iy wielog, Wx and Wy wielog are not computed).
bool crosswise_angles(const MemberSection& s);

// The branch of a multi-branch member (other than two angles crosswise) between battens or lacing
// nodes buckles about its own y axis for the I branches (arrangements 1 to 4), about its own x
// axis for the others: the second moment Iy or Ix of the branch that its slenderness takes.
bool branch_buckles_about_y(const MemberSection& s);

// Whether the member is laced in two planes (the four-branch members of arrangements 10, 26 and 28):
// the lacing across ay has bars of its own, the plane Y's.
bool laced_in_two_planes(const MemberSection& s);

// Whether the member is laced (in one plane or in two) rather than battened.
bool laced(const MemberSection& s);

// A laced member needs its bars: the refusal of one whose lacing area (in either plane of a member
// laced in two) is not above 0, naming the plane and the line of qvsys.web, e.g. "28 BRAK
// SKRATOWANIA W PLASZCZYZNIE Y: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 14) W
// SENDAL.EXE!". A member laced in one plane is not asked about the plane Y's slot.
std::optional<std::string> missing_lacing(const MemberSection& s);

// Whether the member is checked for torsional or flexural-torsional buckling too: open welded
// shapes with at most one axis of symmetry, and doubly symmetric shapes other than I sections.
// It then needs IT, Iomega, ys and NR.
bool torsional_buckling_applies(const MemberSection& s);

// The factor beta of flexural-torsional buckling of a section with one axis of symmetry (PN-90/B-03200,
// annex 1), by which its torsion couples with its buckling about the axis of symmetry, from the two
// buckling lengths, mu_y l_y about that axis and mu_phi l_phi in torsion [mm]: beta = sqrt(smaller /
// larger). Over one length of the member (l_phi = l_y) that is the standard's sqrt of the smaller
// over the larger of mu_phi and mu_y; the buckling lengths, which N_y and N_z are computed over,
// say the same where l_phi and l_y differ: 1 where they are equal (the two buckling modes one
// half-wave), less as they part. Continuous in both lengths and both factors; 1 where neither
// buckles.
double coupling_factor(double ly_mm, double l_phi_mm);

// eps = sqrt(215 / fd); relative slenderness lambda / (84.354 eps).
double relative_slenderness(double lambda, double fd_MPa);

// "10 ZA DUZA SMUKLOSC=250.01 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!"
std::string slenderness_text(double lambda);
// "9 SCISKANIE OSIOWE SMUKLOSC WZGLEDNA=3.46 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!"
std::string relative_slenderness_text(double lambda_bar);
// "16 ZA DUZA SMUKLOSC PRETA lambda=251>250 LUB lambda_psi=2.98>3"
std::string member_slenderness_text(double lambda, double lambda_bar);

}  // namespace engines::sendal
