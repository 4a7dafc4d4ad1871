#pragma once
// The equivalent moment of a member with non-sway ends loaded by end moments alone, PN-90/B-03200
// table 12 (a): β·Mmax = 0.55 M1 + 0.45 M2, with β at least 0.4, where M1 is the larger end moment
// in magnitude and M2 the other, positive when both bend the member the same way (a moment diagram
// of one sign), negative for double curvature, |M2| <= M1.
//
// The one rule of the system for it: the design application turns an end moment given in the
// end-moment dialog into line 3 of qvsys.int by it, and Zelmor takes its end-moment cases and its
// lateral-torsional buckling factor β by it, so that a moment means the same on both sides of the
// interaction file.

namespace exchange {

// The end moments of a member ordered whichever of them was given as the moment: M1 [kNm, a
// magnitude] the larger in magnitude, and the ratio of the other to it with the sign above, within
// -1..1 (1 where both are 0).
struct OrderedEndMoments {
    double M1_kNm = 0.0;
    double ratio = 1.0;
};
// Of the end moments M [kNm, a magnitude] and M2 [kNm, with the sign above].
OrderedEndMoments ordered_end_moments(double M_kNm, double M2_kNm);

// β for the ratio M2 / M1 of the end moments, the ratio taken within -1..1 (1 the uniform moment:
// β = 1; 0 one end pinned: 0.55; -1 double curvature: 0.4).
double end_moment_factor(double M2_over_M1);

// β·Mmax [kNm, a magnitude] of the end moments M [kNm, a magnitude] and M2 [kNm, with the sign
// above]. An M2 larger than M in magnitude is the larger end moment: M1 = |M2|, and M the other.
double end_moment_equivalent_kNm(double M_kNm, double M2_kNm);

}  // namespace exchange
