/*
 * Steps through the braces one per call, labelling and modally showing GL2A until the count
 * reaches zero.
 */
#include "app/core/brace_step.h"

namespace core {

void Pokaz_stezenie(QV11& qv, Context& ctx) {
    if (qv.Ile_stezen == 0) return;
    qv.GL2A_etykiety = {"Koniec 1", "Pierwsze stężenie"};
    qv.Ile_stezen = static_cast<Integer>(qv.Ile_stezen - 1);
    ctx.services.show_modal("GL2A");
}

}  // namespace core
