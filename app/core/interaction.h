#pragma once
// Two decisions of the member check before the lateral-torsional buckling engine: about which
// axis lateral-torsional buckling is examined, and how the end moments of a compressed member
// are given for the interaction of compression with bending (PN-90/B-03200, 4.6 and table 11);
// what the end-moment dialog stores, and the equivalent moment Zelmor takes from it.
#include <cstddef>
#include <optional>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// What the bent-member engine Zelmor decides lateral-torsional buckling from, in the engines'
// axes (a channel's x axis along its web): the forces of qvsys.siw, the shift ex of the effective
// centroid (qvsys.STM line 4), the second moments of area of qvsys.par (a multi-branch member's
// whole-member ones) and whether the engines turn the member's moments (the six channels).
struct DaneZwichrzenia {
    double N_kN = 0, Mx_kNm = 0, My_kNm = 0;
    double ex_cm = 0;
    double Ix_cm4 = 0, Iy_cm4 = 0;
    bool ceownik = false;
};

// The governing axis as Zelmor takes it, in the program's axes: 1 x, 2 y, 0 none. The moments
// are turned into the section's axes first for a channel (x' along the web: Mx' = -My,
// My' = Mx), then Mx' takes the shift of the effective centroid, Mx' + N·ex/100 where that is the
// larger in magnitude (engines/common/shifted_moment.h); the axis x' governs when Ix > 1.005·Iy
// and |Mx'| > 0.01 kNm, the axis y' when Iy > 1.005·Ix and |My'| > 0.01 kNm (the factor and the
// threshold of exchange/, exchange::kStrongAxisFactor and exchange::force_present).
Integer governing_ltb_axis(const DaneZwichrzenia& d);

// `QV11.Os_mocna`: Zwichrzenie by Zelmor's rule from the files Zelmor reads (qvsys.siw,
// qvsys.STM, qvsys.par), so the lateral-torsional buckling data are asked for exactly where
// Zelmor reads qvsys.bel; Wsk_zwich_x and Wsk_zwich_y 0 for the governing axis and 1 otherwise.
// Fails, with Zwichrzenie 0, when one of the files is missing or a value does not read.
StepResult Os_mocna(QV11& qv, Context& ctx);

// `QV1.Dane_interakcji`: per bending axis the end-moment case and moments: none for angles
// (group 2); the cantilever button (m = 2) gives case 4 and the button m = 0.0 case 6, each with
// the applied moment; otherwise a moment above 0.01 kNm opens the end-moment dialog GL4 for that
// axis (Os_ramy 0 x, 1 y; shown through ui::Services::show_modal) and a smaller one gives case 0
// with the applied moment as its second value (M2 0), which qvsys.int carries on the axis's third
// line for Zelmor to take (β = 1); Interakcja_M keeps the moment each axis's values were given
// for. Ends by writing qvsys.int. A GL4 the program does not have leaves the run cancelled (Anulowano -1).
StepResult Dane_interakcji(QV11& qv, Context& ctx);

// The buckling cases of QV8A (Nr_mi) for which GL4 asks the end moment M2 (3 "m = 1", 5 a sway
// and 7 a non-sway frame member), and those whose case 3 asks the largest moment in the middle
// part of the member (0 "m = 0.5", 1 "m = 1", 4 "m = 0.7") unless the lateral-torsional buckling
// data make it the end moment.
bool end_moment_buckling_case(Integer c);
bool middle_moment_buckling_case(Integer c);

// What the end-moment dialog GL4 leaves for the axis Os_ramy by its buckling case c = Nr_mi once
// its moment is read: Interakcja_rodzaj 1 for cases 3 and 5, 2 for case 7, 3 for cases 0, 1 and 4;
// Interakcja_M2 (M2, 0) where it asked the end moment M2, (0, M2) where it asked the largest
// moment in the middle part (Moment_srodkowy -1, set by its load). `M2_kNm` is the moment typed;
// nullopt is "Przypadek szczególny", which stands for the applied moment M itself in either slot,
// so that the special case is the uniform moment of the member (β = 1). Interakcja_M of the axis
// keeps M, the moment the values were given for.
void store_end_moments(QV11& qv, std::optional<Single> M2_kNm);

// True where an axis of case 3 (buckling cases 0, 1, 4) was given by its end moment M2 rather than
// by the largest moment in the middle part.
bool case3_by_end_moment(const QV11& qv, std::size_t axis);

// The end moment M2 of an axis as qvsys.int carries it (line 2 of the axis): as stored where the
// applied moment of the axis is positive, else negated, so that a positive M2 bends the member as
// the applied moment does (a moment diagram of one sign).
Single end_moment_as_written_kNm(const QV11& qv, std::size_t axis);

// The moment Zelmor takes as βM of (58) for an axis of case 3, line 3 of its block of qvsys.int:
// the largest moment in the middle part as given, or the equivalent moment of the end moments M
// and M2 by table 12 (a) of PN-90/B-03200 (exchange::end_moment_equivalent_kNm), the rule Zelmor
// applies to the end moments of its own cases.
Single case3_moment_kNm(const QV11& qv, std::size_t axis);

}  // namespace core
