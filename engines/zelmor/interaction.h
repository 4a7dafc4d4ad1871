#pragma once
// Interaction checks of a member in bending, or in compression with bending, per
// PN-90/B-03200: (52) lateral-torsional buckling alone, (54) section with lateral-torsional
// buckling, (58) member buckling with bending about each axis, and (39) flexural-torsional
// buckling. Pure computation; the forces are in the section's axes.
#include <optional>

namespace engines::zelmor {

// End-moment data of one bending axis from qvsys.int: case 1 to 4 or 6 (or another code), the second
// end moment and the moment with the sign of the applied moment; for the axis of lateral-torsional
// buckling also the other end moment of qvsys.bel where that record gives one
// (record_end_moment_kNm).
struct EndMoments {
    int case_code = 0;
    double M2_kNm = 0.0;
    double M_kNm = 0.0;
    std::optional<double> record_M2_kNm;
};

struct InteractionInput {
    double N_kN = 0.0;  // negative in compression
    double Mx_kNm = 0.0, My_kNm = 0.0;
    double NR_kN = 1e25, MRx_kNm = 1e25, MRy_kNm = 1e25;
    double Nw_kN = 1e25;  // resistance of the multi-branch member about the axis through the webs
    double phi_x = 1.0, phi_y = 1.0, phi_f = 1.0;
    double lambda_x = 0.0, lambda_y = 0.0;
    double fiLx = 1.0, fiLy = 1.0;
    EndMoments x, y;
    int flag1 = 1, flag3 = 1, flag4 = 1, flag17 = 1;
    int kind = 1;         // 3 multi-branch member
    int arrangement = 0;  // multi-branch arrangement 1 to 28
};

// Empty optionals are "not computed".
struct InteractionResult {
    std::optional<double> f52, f54, f39;
    std::optional<double> Tx, Ty;  // (58) about x and about y, members in compression only
    // The equivalent moments |β·M| [kNm] (58) took about x and about y; empty where it took none.
    std::optional<double> Mbx, Mby;
};

// The member's moment about the axis [kNm, a magnitude]: the largest end moment it carries, M (the
// magnitude of the moment given) or an end moment given beside it where that is larger in
// magnitude (M2 of the end-moment cases 1 and 2, M2 of the lateral-torsional buckling record), so
// that a member checks the same whichever of its ends was given as the moment.
double member_moment(const EndMoments& end, double M_kNm);

// Equivalent moment β·M of (58) for the end-moment case, M the member's moment (member_moment) and
// β from the end moments M and M2 of qvsys.int ordered (exchange::ordered_end_moments, M1 the larger
// and r the other over it): 1: 1 + 0.15 r, at most 1 (M1 + 0.15 M2, at most M1); 2: the end moments
// of a non-sway member, table 12 (a) (exchange::end_moment_factor: 0.55 + 0.45 r, at least 0.4);
// 4 (cantilever) and 6 (μ = 0, no buckling about the axis): β = 1; 3: the moment given on line 3 (the
// largest in the middle part, or the equivalent moment the check run worked out); 0 (no end
// moments given, the distribution unknown): the uniform moment, β = 1.
double equivalent_moment(const EndMoments& end, double M_kNm);

InteractionResult interaction(const InteractionInput& in);

}  // namespace engines::zelmor
