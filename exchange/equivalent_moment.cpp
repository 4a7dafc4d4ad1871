#include "exchange/equivalent_moment.h"

#include <algorithm>
#include <cmath>

namespace exchange {

double end_moment_factor(double M2_over_M1) {
    const double r = std::clamp(M2_over_M1, -1.0, 1.0);
    return std::max(0.55 + 0.45 * r, 0.4);
}

OrderedEndMoments ordered_end_moments(double M_kNm, double M2_kNm) {
    const double M = std::fabs(M_kNm);
    const double M1 = std::max(M, std::fabs(M2_kNm));
    if (!(M1 > 0)) return {0.0, 1.0};
    // The other end moment with the sign of M2 (the sign says whether the diagram changes sign).
    const double other = std::copysign(std::min(M, std::fabs(M2_kNm)), M2_kNm);
    return {M1, other / M1};
}

double end_moment_equivalent_kNm(double M_kNm, double M2_kNm) {
    const OrderedEndMoments ends = ordered_end_moments(M_kNm, M2_kNm);
    return end_moment_factor(ends.ratio) * ends.M1_kNm;
}

}  // namespace exchange
