#pragma once
// The checks of the load windows, as pure functions over what the windows read from their boxes:
// the add windows' acceptance checks, the edit windows' accept (check every row, then rewrite the
// list without the removed rows), and the check of the whole load list against the span that the
// computation makes before the statics.
//
// Every message is a box with the caption "UWAGA:" and the critical-stop icon. The windows read
// their boxes (core::Liczba_z_tekstu), call these, show a returned message and keep the window
// open, or close it when nothing was returned.
#include <optional>
#include <vector>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/message.h"

namespace beam_single {

inline constexpr const char* kUwaga = "UWAGA:";

// Load factor bounds of a distributed load and of every edited row; both bounds pass.
inline constexpr Single kWspMin = 0.1f;
inline constexpr Single kWspMax = 2.0f;

// ---- Add windows ----

// A point force or a concentrated moment at `a_mm` on a span of `L_mm`.
std::optional<Message> sprawdz_dodanie_sily(Single a_mm, Single L_mm);
std::optional<Message> sprawdz_dodanie_momentu(Single a_mm, Single L_mm);

// A distributed load, checked in the add window's order: start, end, start before end, factor,
// intensities of one sense (a zero at one end or at both passes).
struct DaneObciazenia {
    Single a_mm = 0, b_mm = 0;
    Single wsp = 1;
    Single qa = 0, qb = 0;  // characteristic intensities [kN/m]
};
std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, Single L_mm);

// ---- Edit windows ----

// One row of the force or moment edit window: value, factor, position.
struct WierszSily {
    Single wartosc = 0;
    Single wsp = 1;
    Single a_mm = 0;
};
// One row of the distributed-load edit window.
struct WierszObciazenia {
    Single qa = 0, qb = 0;  // characteristic intensities [kN/m]
    Single a_mm = 0, b_mm = 0;
    Single wsp = 1;
};

// Accepting an edit window (its OK and its "Wroc"): rows r = 1.. in order; the first failing row
// gives its message and the list stays as it was. Every row is checked for its positions on the
// span `dane.L_belki` and for its factor; a distributed-load row that stays (not both intensities
// 0) must also start before it ends and have intensities of one sense, as in the add window.
// When every row passes, the list is rewritten without the rows whose value is 0 (both
// intensities 0), in order, with every design value recomputed; rows beyond the list's bound are
// not taken.
std::optional<Message> zatwierdz_edycje_sil(BeamData& dane, const std::vector<WierszSily>& wiersze);
std::optional<Message> zatwierdz_edycje_momentow(BeamData& dane, const std::vector<WierszSily>& wiersze);
std::optional<Message> zatwierdz_edycje_obciazen(BeamData& dane,
                                                 const std::vector<WierszObciazenia>& wiersze);

// ---- Before a computation ----

// Every load of the lists on the span, every distributed load starting before it ends: a span
// changed after the loads were entered leaves loads beyond it, which the statics would take as
// loads on an overhang the beam does not have. The first failing load gives the edit windows'
// message for its row.
std::optional<Message> sprawdz_obciazenia_na_belce(const BeamData& dane);

}  // namespace beam_single
