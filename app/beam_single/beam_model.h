#pragma once
// The single-span beam calculator's model: the supports, the span, Jx and E, the three load lists
// (point forces, concentrated moments, linearly varying distributed loads) and the results of the
// last completed computation.
//
// Lists keep the toolkit's indexing: entry i of a list is slot i (1..count); slot 0 exists and is
// not used, and slots above the count are ignored whatever they hold. Values the calculator keeps
// are single precision (`Single`); the statics compute in double and store singles.
//
// Signs: forces and intensities act downward when positive, moments turn clockwise when
// positive, reactions act upward when positive, a positive bending moment sags, deflections are
// positive downward. Positions in mm from the left support A, intensities per metre.
//
// `SingleSpanBeam` is the calculator's whole state; the application owns one for its run.
// The windows fill `dane`; the computation (computation.h) fills `wynik`; the results window and
// the page writer only read.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/core/basic_types.h"

namespace beam_single {

using core::Integer;
using core::Single;

// The list sizes: the whole bound of each list.
inline constexpr int kMaxSil = 10;
inline constexpr int kMaxMomentow = 10;
inline constexpr int kMaxObciazen = 7;

// Samples of the bending moment and the deflection, 1..751 at x = (i - 1) * Krok_x.
inline constexpr int kProbki = 751;
inline constexpr int kPaski = kProbki - 1;  // 750 strips between the samples
using Probki = std::array<Single, kProbki + 1>;

// Young's modulus of the two options [kN/cm2].
inline constexpr Integer kE205 = 20500;
inline constexpr Integer kE210 = 21000;

struct BeamData {
    Integer Podpora_lewa = 0;   // 0 pinned, 1 fixed (clamped)
    Integer Podpora_prawa = 0;  // 0 roller, 1 fixed, 2 free end
    Single L_belki = 0;         // span [mm]
    Single Jx_belki = 0;        // second moment of area [cm4]
    Integer E_belki = kE210;    // [kN/cm2], from the option "205 GPa" / "210 GPa"

    // Point forces [kN], positive downward, at Sila_a [mm].
    Integer LiczbaP = 0;
    std::array<Single, kMaxSil + 1> Sila_k{}, Sila_wsp{}, Sila_d{}, Sila_a{};
    // Concentrated moments [kNm], positive clockwise, at Moment_a [mm].
    Integer LiczbaM = 0;
    std::array<Single, kMaxMomentow + 1> Moment_k{}, Moment_wsp{}, Moment_d{}, Moment_a{};
    // Distributed loads from Obc_a to Obc_b [mm], intensities qa at the start and qb at the end
    // [kN/m], positive downward.
    Integer Liczbaq = 0;
    std::array<Single, kMaxObciazen + 1> Obc_a{}, Obc_b{}, Obc_qa_k{}, Obc_qb_k{}, Obc_wsp{}, Obc_qa_d{},
        Obc_qb_d{};
};

// Support reactions: vertical at A and B (upward positive), bending moment of the beam at the
// left and the right end (sagging positive). Which fields a support type defines: type 0 RA, RB;
// 10 RA, RB, MA; 11 all four; 12 RA, MA.
struct ReakcjePodpor {
    Single RA = 0;
    Single RB = 0;
    Single MA = 0;
    Single MB = 0;
};

struct BeamResults {
    // The data this computation was made from: the results window and the page describe these,
    // never data changed afterwards.
    BeamData dane;

    Integer Typ_podparcia = 0;  // 10 * Podpora_lewa + Podpora_prawa: 0, 10, 11 or 12
    Single L_belki_m = 0;       // span [m]
    Single Krok_x = 0;          // sampling step [m]

    ReakcjePodpor Reakcje_k, Reakcje_d;
    Single Suma_obc_k = 0, Suma_obc_d = 0;  // total vertical load [kN]
    Probki Momenty_k{}, Momenty_d{};        // bending moment at the samples [kNm]
    Probki Ugiecia_EJ{};                    // E·J·w under the characteristic loads [kNm3]

    // Index 0 the largest, 1 the smallest moment, with their sample indexes (1..751).
    std::array<Single, 2> Ekstrema_k{}, Ekstrema_d{};
    std::array<Integer, 2> Nr_ekstremow_k{}, Nr_ekstremow_d{};
    Single Ugiecie_ekstr = 0;  // largest |E·J·w| [kNm3]
    Integer Nr_ugiecia_max = 1;
    Single Ugiecie_max = 0;  // the deflection there [cm]

    // Whether any moment of either set lies below / above 0 (the diagram's axis placement).
    bool moment_ujemny = false;
    bool moment_dodatni = false;
};

// The calculator's state for the application's run. The load lists survive closing and
// reopening the data window; only the supports and the span go to Belka.cfg.
struct SingleSpanBeam {
    BeamData dane;
    std::optional<BeamResults> wynik;  // the last completed computation, if any

    // X1, X2 and Y1 of the sketch's beam axis Line1 [twips], as the data window lays it out.
    std::array<Integer, 3> Os_belki{360, 6120, 3360};
    // Vertical shift of the diagram axis in the result pictures [twips].
    Integer Skala_wykresu = 0;
    // The task name of this calculator's pages (beam_page.h), its own.
    std::string Nazwa_zadania;
};

// The entries of a list in use: its count, kept within 0 .. its bound.
inline int w_uzyciu(Integer count, int bound) { return std::clamp<int>(count, 0, bound); }

// Which add buttons may add one more load: a list at its bound has no free slot.
struct MozliweDodanie {
    bool sila = true;
    bool moment = true;
    bool obciazenie = true;

    friend bool operator==(const MozliweDodanie&, const MozliweDodanie&) = default;
};
MozliweDodanie mozna_dodac(const BeamData& dane);

}  // namespace beam_single
