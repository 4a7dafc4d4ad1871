#pragma once
// What the load windows of the continuous beam add to the single-span ones: positions typed in
// mm kept in m and checked against the beam's length, and the room of each list. The windows
// themselves are the single-span classes working on these lists.
#include <optional>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"

namespace beam_multi {

// Which position a window checks, for its message.
enum class RodzajPolozenia { sila, moment, poczatek_obciazenia, koniec_obciazenia };

// The message for a position outside the beam (caption "UWAGA:", critical icon).
Komunikat komunikat_poza_belka(RodzajPolozenia rodzaj);

// A position typed in mm as stored [m], when it lies on the beam of length L [m] (ends included);
// nullopt outside it. The check compares the stored value.
std::optional<Single> polozenie_na_belce(Single mm, Single L);

// Every load on the beam (positions as stored, within 0 .. L, ends included). The loads live for
// the whole run, and the window opens with the length of Belkac.cfg, which may be shorter than
// loads entered after it (the window left by its title bar): the solver would leave a load past
// the end out of the beam unseen. The first load off the beam, forces, then moments, then
// distributed loads, gives the edit windows' message for its row.
std::optional<Komunikat> check_loads_on_beam(const BelkaCiagla& belka);

// Whether a list has room for one more load: the add buttons are enabled while it does, and
// enabled again when an edit frees a slot.
inline bool mozna_dodac_sile(const ObciazeniaBelki& o) { return o.Silac.size() < kMaxSil; }
inline bool mozna_dodac_moment(const ObciazeniaBelki& o) { return o.Momentc.size() < kMaxMomentow; }
inline bool mozna_dodac_obciazenie(const ObciazeniaBelki& o) { return o.Obcc.size() < kMaxObciazenCiaglych; }

}  // namespace beam_multi
