#pragma once
// The single-span calculator's windows by name: Belka_dane (the menus of the main window and of
// the results report open it), its load windows Belka_P, Belka_M, Belka_q, Belka_edytP,
// Belka_edytM, Belka_edytq, and its results window Belka_wyn. Each is created when it is shown
// and shown modal over the calculator's state, which the program keeps for its whole run.
#include <functional>
#include <memory>

#include "app/beam_single/beam_model.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_single {

class Belka_dane;
class Belka_wyn;

// `odblokuj_akceptacje` gives the main window's "Akceptacja przekroju" back after a computation
// that failed in its arithmetic.
void register_single_span_windows(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
                                  std::function<void()> odblokuj_akceptacje);

// The windows as they are shown: created and loaded; the results window filled from the last
// computation (which must exist), its print keys printing that computation's page.
std::unique_ptr<Belka_dane> make_Belka_dane(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
                                            std::function<void()> odblokuj_akceptacje);
std::unique_ptr<Belka_wyn> make_Belka_wyn(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka);

}  // namespace beam_single
