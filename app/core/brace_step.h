#pragma once
// The step of the frame dialog that asks for the braces one at a time.
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// Shows the brace dialog GL2A for the next brace, if one is left: its labels read "Koniec 1" and
// "Pierwsze stężenie" (QV11::GL2A_etykiety, which the dialog's load shows), Ile_stezen goes down
// by one and the dialog is shown modal. With Ile_stezen 0 nothing happens.
void Pokaz_stezenie(QV11& qv, Context& ctx);

}  // namespace core
