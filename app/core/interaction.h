#pragma once
// Two decisions of the member check before the lateral-torsional buckling engine: about which
// axis lateral-torsional buckling is examined, and how the end moments of a compressed member
// are given for the interaction of compression with bending (PN-90/B-03200, 4.6 and table 11).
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
// and |Mx'| > 0.01 kNm, the axis y' when Iy > 1.005·Ix and |My'| > 0.01 kNm.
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
// and zero moments. Ends by writing qvsys.int. A GL4 the program does not have leaves the
// run cancelled (Anulowano -1).
StepResult Dane_interakcji(QV11& qv, Context& ctx);

}  // namespace core
