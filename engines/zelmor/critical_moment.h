#pragma once
// Lateral-torsional buckling of one bending axis per PN-90/B-03200: the largest spacing of
// lateral restraints within which no reduction applies ((40), (41)), the elastic critical
// moment Mcr (coefficient formula of annex 1, member braced by a diaphragm, or as given by the
// user), the relative slenderness lambda_L and the factor fiL of (52).
//
// Pure computation over plain values; reading `qvsys.bel` and writing the results is left to
// the engine run. Units as in the exchange files: lengths of the record in mm, section values
// in cm, cm2, cm4, cm6, moments in kNm, forces in kN, fd in MPa.
#include <optional>
#include <string>

namespace engines::zelmor {

// The lateral-torsional buckling record `Rekord_zwichrzenia` as the design application writes
// it (lines 1 to 10 of qvsys.bel), with the defaults that hold when it is not read.
struct LtbRecord {
    double lo_mm = 0.0;
    int bracing = 1;    // WSKprzyp: exchange::kInny (Mcr given) to kStezenieRyglami
    int load = 1;       // WSKobc: load case 1 to 8
    int restraint = 1;  // WSKwar: end restraint 1 to 3
    double M2_kNm = 1.0;
    double l1_mm = 1.0;
    double ao_mm = 1.0;
    double yc_mm = 1.0;
    int welding = 1;  // WSKspaw
    double Mcr_kNm = 1.0;
};

// The section values of qvsys.par that the step uses.
struct LtbSection {
    double A_cm2 = 0, Ix_cm4 = 0, Iy_cm4 = 0, IT_cm4 = 0, Iomega_cm6 = 0;
    double tf_cm = 0, h_cm = 0, bf_cm = 0, ys_cm = 0, rx_cm = 0, box_cm = 0, boy_cm = 0;
};

// Shape data from qvsys.POP and qvsys.web.
struct LtbShape {
    int flag1 = 1;   // 1 rolled, 2 any other shape
    int flag3 = 1;   // shape class; above 2 closed
    int flag4 = 1;   // symmetry; 0 round tube
    int flag17 = 1;  // 1 I section, 2 channel
    int kind = 1;    // section kind of qvsys.web: 1 rolled, 2 welded or tube, 3 multi-branch
};

// Everything the step for one axis needs.
struct LtbInput {
    LtbRecord record;
    LtbSection section;
    LtbShape shape;
    double fd_MPa = 215.0;
    double MRx_kNm = 0.0, MRy_kNm = 0.0;
    double Mx_kNm = 0.0, My_kNm = 0.0;  // Mx', My' in the section's axes
    int axis = 1;                       // 1 bending about x, 2 about y
    // s: +1, or -1 for axis 1 with a negative moment (a channel, bent about its axis of symmetry,
    // takes the sign of My' itself).
    int sign = 1;
};

// What the step leaves for the rewrite of qvsys.bel and the interaction formulas.
struct LtbResult {
    std::optional<double> Mcr_kNm;       // empty: not computed
    std::optional<double> lambda_L;      // empty: not computed (the value 1e25)
    std::optional<double> l1_max_cm;     // empty: not computed
    double fiL = 1.0;                    // fiLx for axis 1, fiLy for axis 2
    std::optional<std::string> failure;  // status text of code 9 or 11, or a case without a rule
    // A section value the step needs that the section file holds as not computed (1e25), by its
    // name in that file; the step then computes nothing.
    std::optional<std::string> missing;
};

// Equivalent-moment factor beta of table 12 (a) from the magnitude M of the axis's moment, its sign
// t (+1 or -1) and the other end moment M2 as given (of the moment's sign when the diagram keeps
// its sign): the ratio of the smaller end moment to the larger, whichever of the two is larger
// (exchange::end_moment_equivalent_kNm), so that beta follows M2 without a jump; never below 0.4.
double equivalent_moment_factor(double M_kNm, int t, double M2_kNm);

// M2 of the record [kNm, as given] where it is the member's other end moment
// (exchange::gives_end_moment); empty elsewhere, where the line keeps what an earlier run left.
// beta of the critical moment takes M2 exactly there too, the uniform moment's 1 elsewhere.
std::optional<double> record_end_moment_kNm(const LtbRecord& r);

// Coefficients of the critical moment for bracing cases 1, 2 and 4 (A1, A2, B) and for the
// diaphragm case 3 (K1, K2), with the length factors of lateral bending and of warping.
struct McrCoefficients {
    double A1 = 0, A2 = 0, B = 0, K1 = 0, K2 = 0;
    double mu_y = 1.0, mu_w = 1.0;
};
// Empty for a combination that the table does not cover.
std::optional<McrCoefficients> mcr_coefficients(int bracing, int load, int restraint, double beta);

// Elastic critical forces for the critical moment.
struct CriticalForces {
    double sigma = 1.0;  // sign of the moment
    // The shear centre from the centroid across the bending axis, the load's distance a_s from it
    // and b_y of the monosymmetric section.
    double ys_cm = 0, a_s_cm = 0, b_y_cm = 0, i_s_cm = 0;
    double Ny_kN = 0, Nz_kN = 0;
};
// How the section lies to the plane of its bending.
enum class BendingPlane {
    // In its plane of symmetry, or a doubly symmetric section: the shear centre lies in the plane
    // of the loads, ys and rx of the section file are taken across the bending axis (x).
    symmetry_plane,
    // About its axis of symmetry (a channel bent about its strong axis): the shear centre lies on
    // that axis, beside the plane of the loads, the section is symmetric about the bending axis:
    // b_y = 0, the load and the diaphragm measured from the centroid, and ys widens i_s alone.
    symmetry_axis,
};
CriticalForces critical_forces(const LtbSection& section, double M_kNm, double ao_mm, double l1_mm,
                               double mu_y, double mu_w, BendingPlane plane = BendingPlane::symmetry_plane);

// Mcr by the coefficient formula; the cantilever (bracing case 1) turns the sign of A0, so its
// forces are worked out with ao turned (ltb_for_axis): a load above the shear centre then lowers
// Mcr as on a beam.
double critical_moment(const CriticalForces& forces, const McrCoefficients& c, int bracing);

// lambda_L = 1.15 sqrt(MR / Mcr).
double ltb_slenderness(double MR_kNm, double Mcr_kNm);

// fiL = (1 + lambda_L^(2n))^(-1/n).
double ltb_factor(double lambda_L, double n);

// The whole step for the chosen axis (`Zelmor.Zwichrzenie_osi`).
LtbResult ltb_for_axis(const LtbInput& input);

// "9 ZWICHRZENIE SMUKLOSC WZGLEDNA=3.46 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!"
std::string ltb_slenderness_text(double lambda_L);
// "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200!"
std::string ltb_case_text();

}  // namespace engines::zelmor
