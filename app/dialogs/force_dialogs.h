#pragma once
// Four small dialogs of the check run without their widgets: the stability state QV2, the point
// force on the web QV7, the side of that force GN0 and the eccentricity of Vy of a channel GL5.
// Each leaves its answer in the shared state; the check run writes the files and tells the main
// window what to apply (after QV7's Cancel: Anulowano -1 and Sila_na_srodnik 0, so the run stops
// and unticks the point-force box).
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"
#include "support/result.h"

namespace dialogs {

// ---- QV2 ----
inline constexpr int kKrytyczna = 0;                // Option1(0) "Krytyczna", stored as 1
inline constexpr int kNadkrytycznaOgraniczona = 1;  // Option1(1), stored as 2
// The option the load chooses: the limited post-critical state once either answer was it.
int QV2_option(const core::QV11& qv);
// OK: 1 or 2 into Wybor_stat_N (Wybor_stat_dla 0, compression) or Wybor_stat_M (1, bending).
void store_QV2(core::QV11& qv, int option);

// ---- QV7 ----
struct WidokQV7 {
    std::string P, Co;     // "## ##0" with the decimals stored (support::format_as_stored)
    bool ruchoma = false;  // Sily(6) 1, or no force given yet (P 0): "Ruchoma"
    // Shown before the dialog for the sections of two webs.
    std::optional<std::string> komunikat;
};
WidokQV7 load_QV7(const core::QV11& qv, const support::Locale& locale);
// OK: P into Sily(5), the moving flag into Sily(6), Co into Sily(7), once both boxes passed; a box
// that is no number is refused (Blad_liczby, naming the box and what it holds), and so are a P
// outside the forces' range (exchange::kForce_kN) and a Co outside the lengths' (0 included: no
// resistance of the web), each naming its box and the range, with nothing stored.
Refusal ok_QV7(core::QV11& qv, std::string_view P, std::string_view Co, bool ruchoma,
               const support::Locale& locale);
// Cancel: Anulowano -1 and no point force on the web any more.
void cancel_QV7(core::QV11& qv);

// ---- GN0 ----
inline constexpr int kRozciagana = 0;  // Option1(0) "rozciąganej", stored as 1
inline constexpr int kSciskana = 1;    // Option1(1) "ściskanej", stored as 2
// The option the load chooses from Sily(8): 1 the tension side; 2, and 0 (never given, which the
// engines read as the compression side), the compression side; anything else none (-1).
int GN0_option(const core::QV11& qv);
// OK: the dialog's code into Sily(8) (1 tension side, 2 compression side), unchanged with none
// chosen. The file qvsys.siw carries it in the engines' code (core::rekord_siw).
void store_GN0(core::QV11& qv, int option);

// ---- GL5 ----
// The limits of the eccentricity across the channel's flange [mm], from the back of the web:
// e_min = −e1, e_max = bf − e1 (bf the flange width, e1 the offset of qvsys.par).
struct GraniceGL5 {
    core::Single e1_mm = 0, e_min = 0, e_max = 0;
    std::string Label3_min, Label3_max;  // "e min = -20.0 mm", "e max = 45.0 mm"
};
// From the text of qvsys.par (nullopt: it could not be opened): bf and e1 must read and e1 must
// have been computed (the section is a channel); otherwise the reason, naming the file.
support::Result<GraniceGL5, Message> GL5_limits(std::optional<std::string_view> par,
                                                const support::Locale& locale);
// The load's box: Mimosrod_Vy brought into the limits, "##0.0" and the decimals it was typed with
// (0 shows as "0.0", not ".0").
std::string load_GL5(core::QV11& qv, const GraniceGL5& g, const support::Locale& locale);
// OK: outside the limits, a number beyond single precision included, the message ("Mimośród
// przekracza wartość minimalną" or "... maksymalną", then on a line of its own the box, the value as
// typed and the limits; caption "Mimośród siły Vy") and nothing stored, else e into Mimosrod_Vy and
// Sily(9) = e + e1.
Refusal ok_GL5(core::QV11& qv, const GraniceGL5& g, std::string_view e, const support::Locale& locale);

inline constexpr std::string_view kMimosrodVy = "Mimośród siły Vy";

}  // namespace dialogs
