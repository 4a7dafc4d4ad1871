#pragma once
// What the data window does to the node table and the loads, without the window: the numbering
// of the supports, the end buttons, adding and removing an intermediate support (with the
// support dialog's value) and a new length. Each returns the message the window shows, if any;
// drawing the sketch afterwards is the window's.
#include <array>
#include <optional>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"

namespace beam_multi {

// The support number under each node slot (0: no support there) and how many there are.
struct NumeracjaPodpor {
    std::array<Integer, 7> Numery_podpor{};
    Integer Liczba_podpor = 0;
};

// Sorts the intermediate supports into ascending order (empty slots before them) and numbers
// the supports from left to right: a pinned or fixed left end 1, then each intermediate support,
// then a pinned or fixed right end. Run after every change of the node table.
NumeracjaPodpor Numeruj_podpory(TablicaWezlow& wezly);

// Whether the window's "Dodaj podporę pośrednią" is enabled.
inline bool mozna_dodac_podpore(const NumeracjaPodpor& n) { return n.Liczba_podpor < 6; }

// The end buttons: pinned, fixed, free, pinned, ...
void Zmien_lewy_koniec(TablicaWezlow& wezly);
void Zmien_prawy_koniec(TablicaWezlow& wezly);

// The answer of a change: the message to show (caption and icon included), and whether the
// node table changed.
struct Odpowiedz {
    std::optional<Komunikat> komunikat;
    bool zmieniono = false;
};

// Adds an intermediate support `x_mm` from the left end into the first empty slot. Refused: a
// position before the left end or past the right end, within 5 % of the position of any used
// slot (the left end at 0 never blocks, the right end blocks the last 5 % of the beam whatever its
// kind), or within 1 mm of any used slot, the left end included, or on the same millimetre of
// the settings file (an element of no length, or of one that is a clamp rather than a span, and
// one the file could not keep). Without an empty slot nothing changes.
Odpowiedz Dodaj_podpore(TablicaWezlow& wezly, Single x_mm);

// Removes intermediate support number Int(`wartosc`) as the window numbers them. The ends are
// changed with their own buttons; a number with no support gets "Nie ma takiej podpory"; a
// negative number changes nothing.
Odpowiedz Usun_podpore(TablicaWezlow& wezly, Single wartosc);

// The longest beam the window takes [m]. Up to the largest Single the box's millimetres would
// not come back: it shows the largest as "340 282 350 000 …", a number past a Single that it then
// refuses at every change, and a length near it, written to the settings file and read, may give
// those millimetres.
inline constexpr Single kNajdluzszaBelka_m = 3.4e35f;

// Whether the window takes a length of `L_mm` (typed, or a settings file's length in mm): a
// number above 0 that the settings file keeps as more than 0 (half a millimetre or more), and
// not past kNajdluzszaBelka_m.
bool dlugosc_do_przyjecia(Single L_mm);

// A new length typed in mm. A length not above 0 (an emptied box, 0, a text that is no number),
// or one the settings file would keep as 0 (below half a millimetre), is refused and nothing changes: the
// window shows the kept length again. Otherwise every intermediate support at or past the new end, or within
// 1 mm before it or on its millimetre of the settings file, is removed and every load position past it moves
// onto it.
Odpowiedz Nowa_dlugosc(BelkaCiagla& belka, Single L_mm);

}  // namespace beam_multi
