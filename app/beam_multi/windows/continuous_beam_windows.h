#pragma once
// The continuous-beam calculator's windows by name: Belkac_dane (the menus of the main window and
// of the results report open it), its support dialog Belkappc, its load windows Belka_Pc,
// Belka_Mc, Belka_qc, Belka_edytPc, Belka_edytMc, Belka_edytqc (the single span's classes over the
// continuous beam's lists, in its variant) and its results window Belka_wync. Each is created when
// it is shown and shown modal over the calculator's state, which the program keeps for its run.
#include <functional>
#include <memory>

#include "app/beam_multi/calculator_state.h"
#include "app/beam_single/windows/load_window_variant.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_multi {

class Belkac_dane;
class Belka_wync;

// How the continuous beam's load windows differ from the single span's.
inline constexpr beam_single::WariantOkienObciazen kOknaCiagle{.przyrostek = "c",
                                                               .wysokosc_z_liczby_punktowych = true,
                                                               .opis_odleglosci = true,
                                                               .intensywnosc_przy_pisaniu = false};

// `odblokuj_akceptacje` gives the main window's "Akceptacja przekroju" back after a computation
// that failed with an error of the "other" kind.
void register_continuous_beam_windows(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                                      std::function<void()> odblokuj_akceptacje);

// The windows as they are shown: created and loaded; the results window filled from the last
// computation (which must exist), its print keys printing the continuous beam's page.
std::unique_ptr<Belkac_dane> make_Belkac_dane(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                                              std::function<void()> odblokuj_akceptacje);
std::unique_ptr<Belka_wync> make_Belka_wync(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan);

}  // namespace beam_multi
