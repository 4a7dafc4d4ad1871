#pragma once
// Two decisions of the member check before the lateral-torsional buckling engine: about which
// axis lateral-torsional buckling is examined, and how the end moments of a compressed member
// are given for the interaction of compression with bending (PN-90/B-03200, 4.6 and table 11).
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// `QV11.Os_mocna`: Zwichrzenie 1 when |Mx| > 0.01 kNm and Jx > 1.005·Jy, else 2 when
// |My| > 0.001 kNm and Jy > 1.005·Jx, else 0; Wsk_zwich_x and Wsk_zwich_y 0 for the governing axis
// and 1 otherwise. The comparisons are strict and made on single-precision values.
void Os_mocna(QV11& qv);

// `QV1.Dane_interakcji`: per bending axis the end-moment case and moments: none for angles
// (group 2); the cantilever button (m = 2) gives case 4 and the button m = 0.0 case 6, each with
// the applied moment; otherwise a moment above 0.01 kNm opens the end-moment dialog GL4 for that
// axis (Os_ramy 0 x, 1 y; shown through ui::Services::show_modal) and a smaller one gives case 0
// and zero moments. Ends by writing qvsys.int.
StepResult Dane_interakcji(QV11& qv, Context& ctx);

}  // namespace core
