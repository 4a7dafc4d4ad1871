#pragma once
// What the data window does to the node table and the loads, without the window: the numbering
// of the supports, the end buttons, adding and removing an intermediate support (with the
// support dialog's value) and a new length. Each returns the message the window shows, if any;
// drawing the sketch afterwards is the window's.
#include <array>
#include <optional>
#include <vector>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"
#include "support/locale.h"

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

// What a new length did to a support or a load that did not fit it.
struct ZmianaDlugosci {
    enum class Co { podpora, sila, moment, obciazenie };
    Co co = Co::podpora;
    // The support's number as the sketch showed it before the change; the load's row in its list.
    int nr = 0;
    // Positions before and after [m]; b only for a distributed load (its end). A support is
    // removed.
    Single a_przed = 0, b_przed = 0;
    Single a_po = 0, b_po = 0;
};

// The answer of a change: the message to show (caption and icon included), and whether the
// node table changed.
struct Odpowiedz {
    std::optional<Komunikat> komunikat;
    bool zmieniono = false;
};

// The answer of a new length, with the supports it removed and the loads it moved.
struct OdpowiedzDlugosci : Odpowiedz {
    std::vector<ZmianaDlugosci> zmiany;
};

// Adds an intermediate support `x_mm` from the left end into the first empty slot. Refused: a
// position before the left end or past the right end, within 5 % of the position of any used
// slot (the left end at 0 never blocks, the right end blocks the last 5 % of the beam whatever its
// kind), or within 1 mm of any used slot, the left end included, or on the same place of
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

// The shortest beam the window takes [m]: half a millimetre, the least length settings files
// kept to the millimetre held as more than 0 (supports stand 1 mm apart: no shorter beam is a span).
inline constexpr Single kNajkrotszaBelka_m = 0.0005f;

// Whether the window takes a length of `L_mm` (typed, or a settings file's length in mm): a
// number from kNajkrotszaBelka_m to kNajdluzszaBelka_m.
bool dlugosc_do_przyjecia(Single L_mm);

// A new length typed in mm. A length not above 0 (an emptied box, 0, a text that is no number),
// or below half a millimetre, is refused and nothing changes: the window shows the kept length
// again. The length kept changes nothing (`zmieniono` false), loads past it included. Otherwise
// every intermediate support at or past the new end, or within 1 mm before it or on its place in
// the settings file, is removed and every load position past it moves onto it;
// `zmiany` lists each support removed and each load moved, supports first, then forces, moments
// and distributed loads, each list in its order.
OdpowiedzDlugosci Nowa_dlugosc(BelkaCiagla& belka, Single L_mm);

// The message that says what a new length of `L_m` removed and moved, support by support and load
// by load, positions in mm as kept (caption "Belka", exclamation icon); nothing when nothing was.
// A distributed load moved wholly onto the end is said to load the beam no more.
std::optional<Komunikat> describe_length_change(const std::vector<ZmianaDlugosci>& zmiany, Single L_m,
                                                const support::Locale& locale);

}  // namespace beam_multi
