#pragma once
// The checks of the load windows, as pure functions over what the windows read from their boxes:
// the add windows' acceptance checks, the edit windows' accept (check every row, then rewrite the
// list without the removed rows), and the check of the whole load list against the span that the
// computation makes before the statics.
//
// Every message is a box with the caption "UWAGA:" and the critical-stop icon. The windows read
// their boxes (core::Liczba_z_tekstu), call these, show a returned message and keep the window
// open, or close it when nothing was returned.
#include <functional>
#include <optional>
#include <vector>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/message.h"
#include "support/locale.h"

namespace beam_single {

inline constexpr const char* kUwaga = "UWAGA:";

// Load factor bounds of a distributed load and of every edited row; both bounds pass.
inline constexpr Single kWspMin = 0.1f;
inline constexpr Single kWspMax = 2.0f;

// Whether a position typed in mm lies on the beam. The list decides, in its own unit: the single
// span compares mm with its span, the continuous beam metres with its length.
using NaBelce = std::function<bool(Single x_mm)>;
// 0 <= x <= L (a value that is no number lies off the beam).
NaBelce on_span(Single L_mm);

enum class RodzajPunktowy { sila, moment };

// The edit windows' message for row `r` whose position lies off the beam: "Siła 3 stoi poza
// belką.", "Moment 3 jest poza belką.", "Początek obciążenia 3 jest poza belką.", "Koniec
// obciążenia 3 jest poza belką.".
enum class PolozenieObciazenia { sila, moment, poczatek, koniec };
Message row_off_beam(PolozenieObciazenia polozenie, int r);
// The edit windows' message for row `r` whose position box was left empty (the window reads it as
// no number, never as 0 mm): "Położenie siły 3 nie zostało podane.", "Położenie momentu 3 nie
// zostało podane.", "Początek obciążenia 3 nie został podany.", "Koniec obciążenia 3 nie został
// podany.".
Message row_position_missing(PolozenieObciazenia polozenie, int r);
// The same for the add windows, which have no row number and end their refusals with "!":
// "Położenie siły nie zostało podane!", "Początek obciążenia nie został podany!".
Message position_missing(PolozenieObciazenia polozenie);

// ---- Add windows ----

// A point force or a concentrated moment at `a_mm` on a span of `L_mm` (NaN for an empty box).
std::optional<Message> sprawdz_dodanie_sily(Single a_mm, Single L_mm);
std::optional<Message> sprawdz_dodanie_momentu(Single a_mm, Single L_mm);
std::optional<Message> check_addition(RodzajPunktowy rodzaj, Single a_mm, const NaBelce& na_belce);

// A distributed load, checked in the add window's order: start (given, on the beam), end (given, on
// the beam), start before end, factor, intensities of one sense (a zero at one end or at both passes).
struct DaneObciazenia {
    Single a_mm = 0, b_mm = 0;
    Single wsp = 1;
    Single qa = 0, qb = 0;  // characteristic intensities [kN/m]
};
std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, Single L_mm);
std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, const NaBelce& na_belce);

// ---- Edit windows ----

// One row of the force or moment edit window: value, factor, position (NaN for an empty box).
struct WierszSily {
    Single wartosc = 0;
    Single wsp = 1;
    Single a_mm = 0;
};
// One row of the distributed-load edit window (a position NaN for an empty box).
struct WierszObciazenia {
    Single qa = 0, qb = 0;  // characteristic intensities [kN/m]
    Single a_mm = 0, b_mm = 0;
    Single wsp = 1;
};

// A row the edit window removes: its value 0 (a distributed load: both intensities 0).
bool removed(const WierszSily& w);
bool removed(const WierszObciazenia& w);

// Accepting an edit window (its OK): rows r = 1.. in order; the first failing row gives its
// message and the list stays as it was. Every row that stays is checked for its positions on the
// span `dane.L_belki` and for its factor, and a distributed-load row also for a start before its
// end and intensities of one sense, as in the add window; a removed row is checked for nothing,
// wherever it stands (a load off a span shortened since is taken off by its 0). When every row
// passes, the list is rewritten without the removed rows, in order, with every design value
// recomputed; rows beyond the list's bound are not taken.
std::optional<Message> zatwierdz_edycje_sil(BeamData& dane, const std::vector<WierszSily>& wiersze);
std::optional<Message> zatwierdz_edycje_momentow(BeamData& dane, const std::vector<WierszSily>& wiersze);
std::optional<Message> zatwierdz_edycje_obciazen(BeamData& dane,
                                                 const std::vector<WierszObciazenia>& wiersze);

// The two passes of an accept for any list: pass 1 checks the rows 1 .. `liczba` that stay (the
// first failing row's message), pass 2 keeps them, in order.
std::optional<Message> check_rows(const std::vector<WierszSily>& wiersze, int liczba, RodzajPunktowy rodzaj,
                                  const NaBelce& na_belce);
std::optional<Message> check_rows(const std::vector<WierszObciazenia>& wiersze, int liczba,
                                  const NaBelce& na_belce);
std::vector<WierszSily> kept_rows(const std::vector<WierszSily>& wiersze, int liczba);
std::vector<WierszObciazenia> kept_rows(const std::vector<WierszObciazenia>& wiersze, int liczba);

// Slot `i` of a single-span list set from a row, its design values the factor times its values.
void store_row(BeamData& dane, RodzajPunktowy rodzaj, std::size_t i, const WierszSily& w);
void store_row(BeamData& dane, std::size_t i, const WierszObciazenia& w);

// ---- A span made shorter ----

// The loads fitted to the span `dane.L_belki` (above 0) when the user has typed a span shorter than
// they reach: a force or a moment past the span is dropped; a distributed load that starts at or
// past the span's end is dropped, one that ends past it is cut at the span's end, its intensity
// there interpolated so that the part on the beam stays as it was. The message says what was done,
// load by load (numbered as the lists were, positions in mm as kept), with the caption "Belka";
// nothing when every load fits. (A span the window opens with never fits the loads: they stay as
// entered, and a computation refuses one off the span.)
std::optional<Message> dopasuj_obciazenia_do_rozpietosci(BeamData& dane, const support::Locale& locale);

// ---- Before a computation ----

// Every load of the lists on the span, every distributed load starting before it ends: a span
// changed after the loads were entered leaves loads beyond it, which the statics would take as
// loads on an overhang the beam does not have. The first failing load gives the edit windows'
// message for its row.
std::optional<Message> sprawdz_obciazenia_na_belce(const BeamData& dane);

}  // namespace beam_single
