#pragma once
// The user-steel dialog GM8 without its widgets: the name and the strengths fd, Re and Rm [MPa]
// of the user's own steel (or of a pipe steel whose Re and Rm the grade table leaves empty).
// core::show_GM8 prepares the texts it shows (QV11::GM8_pola) and decides after it closes.
#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"

namespace dialogs {

// The load: Stal_wlasna -1; the texts and focus a caller prepared in GM8_pola (taken, so that a
// later opening does not show them again), or else the name and the strengths in the general
// format with the focus in the name.
core::PolaGM8 load_GM8(core::QV11& qv, const support::Locale& locale);

// OK: unless fd < Re < Rm "Nie jest spełniony warunek fd<Re<Rm" (critical icon) and the dialog
// stays open, as for an fd not above zero or a strength outside what the engines take (a number
// beyond single precision refused by that range as soon as its box is read); nothing is stored then.
// Otherwise fd, Re, Rm, the name and Anulowano 0.
Refusal ok_GM8(core::QV11& qv, const core::PolaGM8& pola, const support::Locale& locale);

// Cancel: Anulowano -1.
void cancel_GM8(core::QV11& qv);

inline constexpr std::string_view kFdNieDodatnie = "Wytrzymałość obliczeniowa fd musi być większa od zera!";

}  // namespace dialogs
