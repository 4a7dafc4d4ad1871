#include "app/core/interaction.h"

#include <cmath>

#include "app/core/exchange_files.h"

namespace core {

void Os_mocna(QV11& qv) {
    const Single mx = std::fabs(qv.Sily[1]);
    const Single my = std::fabs(qv.Sily[2]);
    const auto scaled = [](Single J) { return static_cast<Single>(1.005 * static_cast<double>(J)); };
    qv.Zwichrzenie = 0;
    if (mx > 0.01 && qv.Jx_przekroju > scaled(qv.Jy_przekroju)) {
        qv.Zwichrzenie = 1;
        qv.Wsk_zwich_x = 0;
        qv.Wsk_zwich_y = 1;
    } else if (my > 0.001 && qv.Jy_przekroju > scaled(qv.Jx_przekroju)) {
        // The threshold for My is 0.001 kNm, a tenth of that for Mx.
        qv.Zwichrzenie = 2;
        qv.Wsk_zwich_x = 1;
        qv.Wsk_zwich_y = 0;
    } else {
        qv.Wsk_zwich_x = 1;
        qv.Wsk_zwich_y = 1;
    }
}

StepResult Dane_interakcji(QV11& qv, Context& ctx) {
    qv.Interakcja_rodzaj = {0, 0};
    if (qv.Grupa_przekroju == 2) {
        qv.Interakcja_M2 = {};
        return Zapisz_int(qv, ctx);
    }
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const Single M = qv.Sily[1 + axis];
        auto& m2 = qv.Interakcja_M2[axis];
        const Integer button = qv.Nr_mi[axis];
        if (button == 2 || button == 6) {
            // m = 2 (cantilever) and m = 0.0: the scheme fixes the end moments.
            qv.Interakcja_rodzaj[axis] = button == 2 ? 4 : 6;
            m2 = {M, 0};
        } else if (std::fabs(M) <= 0.01) {
            m2 = {0, 0};
        } else {
            qv.Os_ramy = static_cast<Integer>(axis);
            ctx.services.show_modal("GL4");
        }
    }
    return Zapisz_int(qv, ctx);
}

}  // namespace core
