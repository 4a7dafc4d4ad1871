#include "engines/zelmor/interaction.h"

#include <algorithm>
#include <cmath>

#include "exchange/equivalent_moment.h"
#include "exchange/forces_file.h"

namespace engines::zelmor {

namespace {

// The additional term Delta of (58), at most 0.1.
double delta_term(double lambda, double phi, double Mb_kNm, double N_kN, double MR_kNm, double NR_kN) {
    return std::min(lambda * lambda * 1.25 * phi * std::fabs(Mb_kNm) * std::fabs(N_kN) / (MR_kNm * NR_kN),
                    0.1);
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// Base terms of (58): N over the buckling resistance about each axis; a multi-branch member
// takes the member's or the branch-governed resistance by its arrangement.
void base_terms(const InteractionInput& in, double a, double& Tx, double& Ty) {
    const double n = std::fabs(in.N_kN);
    if (in.kind != 3) {
        Tx = a / in.phi_x;
        Ty = a / in.phi_y;
    } else if (in_range(in.arrangement, 5, 8)) {
        Tx = n / (in.NR_kN * in.phi_x);
        Ty = n / (in.phi_y * in.Nw_kN);
    } else if (in_range(in.arrangement, 9, 11) || in_range(in.arrangement, 25, 28)) {
        Tx = n / (in.NR_kN * in.phi_x);
        Ty = n / (in.NR_kN * in.phi_y);
    } else if (in.arrangement == 12) {
        Tx = n / (in.phi_x * in.Nw_kN);
        Ty = 1e25;
    } else {
        Tx = n / (in.phi_x * in.Nw_kN);
        Ty = n / (in.NR_kN * in.phi_y);
    }
}

}  // namespace

double member_moment(const EndMoments& end, double M) {
    double largest = std::fabs(M);
    if (end.case_code == 1 || end.case_code == 2) largest = std::max(largest, std::fabs(end.M2_kNm));
    if (end.record_M2_kNm) largest = std::max(largest, std::fabs(*end.record_M2_kNm));
    return largest;
}

double equivalent_moment(const EndMoments& end, double M) {
    const double member = member_moment(end, M);
    switch (end.case_code) {
        case 1:
            return std::min(1.0 + 0.15 * exchange::ordered_end_moments(M, end.M2_kNm).ratio, 1.0) * member;
        case 2:
            return exchange::end_moment_factor(exchange::ordered_end_moments(M, end.M2_kNm).ratio) * member;
        case 4:
        case 6:
            // The cantilever (μ = 2) and the member that does not buckle about the axis (μ = 0):
            // the moment itself, β = 1. A member held against buckling about an axis still
            // carries its moment about that axis.
            return member;
        case 3:
            return end.M_kNm;
        default:
            // No end moments given (case 0): the distribution is unknown, the uniform moment is
            // taken, beta = 1, whatever line 3 holds (the check run writes the moment there).
            return member;
    }
}

InteractionResult interaction(const InteractionInput& in) {
    InteractionResult r;
    const double a = std::fabs(in.N_kN) / in.NR_kN;
    // Every ratio takes the member's moment, the larger end moment whichever end was given as the
    // moment, and whether a moment acts about an axis is the member's moment's to say: an end
    // moment beside a moment given as 0 counts as it does beside one of 0.005 kNm.
    const double Mx = member_moment(in.x, in.Mx_kNm);
    const double My = member_moment(in.y, in.My_kNm);

    // (54)
    if (Mx != 0 || My != 0) {
        double f54 = a;
        if (Mx != 0) f54 += Mx / (in.fiLx * in.MRx_kNm);
        if (My != 0) f54 += My / (in.fiLy * in.MRy_kNm);
        r.f54 = f54;
    }

    if (in.N_kN < -0.001) {
        // (39): welded open sections other than doubly symmetric I sections.
        const bool torsional =
            in.flag1 == 2 && in.kind != 3 && in.flag3 <= 2 && !(in.flag17 == 1 && in.flag4 < 2);
        if (torsional) r.f39 = a / in.phi_f;

        double Tx = 0, Ty = 0;
        base_terms(in, a, Tx, Ty);
        if (Mx != 0) {
            const double Mb = equivalent_moment(in.x, std::fabs(in.Mx_kNm));
            r.Mbx = std::fabs(Mb);
            const double bending = std::fabs(Mb) / (in.fiLx * in.MRx_kNm);
            Tx += bending + delta_term(in.lambda_x, in.phi_x, Mb, in.N_kN, in.MRx_kNm, in.NR_kN);
            Ty += bending;
        }
        if (My != 0) {
            const double Mb = equivalent_moment(in.y, std::fabs(in.My_kNm));
            r.Mby = std::fabs(Mb);
            const double bending = std::fabs(Mb) / (in.fiLy * in.MRy_kNm);
            Ty += bending + delta_term(in.lambda_y, in.phi_y, Mb, in.N_kN, in.MRy_kNm, in.NR_kN);
            Tx += bending;
        }
        r.Tx = Tx;
        // The branch arrangement 12 has no (58) about y; any sum with it stays not computed.
        if (Ty < 1e24) r.Ty = Ty;
    }

    // (52): lateral-torsional buckling alone, for the axis whose factor reduces.
    if (exchange::force_present(Mx) || exchange::force_present(My)) {
        if (in.fiLy <= 0.9999999 && My > 0.001) {
            r.f52 = My / (in.fiLy * in.MRy_kNm);
        } else if (in.fiLx <= 0.9999999 && Mx > 0.001) {
            r.f52 = Mx / (in.fiLx * in.MRx_kNm);
        }
    }
    return r;
}

}  // namespace engines::zelmor
