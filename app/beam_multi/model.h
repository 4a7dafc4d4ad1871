#pragma once
// The continuous beam as the multi-span calculator keeps it for the whole run of the program:
// six node slots (two ends and four places for intermediate supports), the beam's moment of
// inertia and modulus, and three load lists. The windows fill it, the computation reads it.
//
// Units inside: lengths and positions in m, forces kN, moments kNm, distributed loads kN/m,
// Jx cm4, E kN/cm2. The windows take and show lengths in mm (`z_mm`, `na_mm`).
//
// The load lists belong to this beam alone; the single-span calculator keeps its own.
#include <array>
#include <cmath>
#include <vector>

#include "app/core/basic_types.h"

namespace beam_multi {

using core::Integer;
using core::Single;

// Room of the three lists.
inline constexpr std::size_t kMaxSil = 20;
inline constexpr std::size_t kMaxMomentow = 10;
inline constexpr std::size_t kMaxObciazenCiaglych = 8;

// Node slots: 1 the left end, 2..5 intermediate supports, 6 the right end (slot 0 unused).
inline constexpr int kSlotLewy = 1;
inline constexpr int kSlotPrawy = 6;
inline constexpr int kPierwszaPodporaPosrednia = 2;
inline constexpr int kOstatniaPodporaPosrednia = 5;

// Kinds of a node slot (`Wezly_rodzaj`).
inline constexpr Integer kPrzegub = 0;       // ends: pinned (the right end drawn as a roller)
inline constexpr Integer kUtwierdzenie = 1;  // ends: fixed
inline constexpr Integer kWolny = 2;         // ends: free
inline constexpr Integer kPodpora = 4;       // slots 2..5: a support (vertical restraint only)
inline constexpr Integer kPusty = -1;        // slots 2..5: no support

// Young's modulus choices [kN/cm2].
inline constexpr Integer kE205 = 20500;
inline constexpr Integer kE210 = 21000;

// A point force: characteristic value [kN, downward positive], load factor, design value, position [m].
struct SilaSkupiona {
    Single k = 0;
    Single wsp = 1;
    Single d = 0;
    Single a = 0;
};

// A point moment: characteristic value [kNm, clockwise positive], factor, design value, position [m].
struct MomentSkupiony {
    Single k = 0;
    Single wsp = 1;
    Single d = 0;
    Single a = 0;
};

// A distributed load varying linearly from `a` to `b` [m]: intensities at both ends [kN/m,
// downward positive], characteristic and design, and the factor.
struct ObciazenieCiagle {
    Single qa_k = 0;
    Single qb_k = 0;
    Single wsp = 1;
    Single qa_d = 0;
    Single qb_d = 0;
    Single a = 0;
    Single b = 0;
};

// The three lists (`Silac_*`, `Momentc_*`, `Obcc_*`); the size of each is its count
// (`LiczbaPc`, `LiczbaMc`, `Liczbaqc`).
struct ObciazeniaBelki {
    std::vector<SilaSkupiona> Silac;
    std::vector<MomentSkupiony> Momentc;
    std::vector<ObciazenieCiagle> Obcc;

    bool puste() const { return Silac.empty() && Momentc.empty() && Obcc.empty(); }
};

// The node table: kind and position [m] of slots 1..6. Slot 6's position is the beam's length.
// Intermediate supports stand in ascending order in slots 2..5 with the empty slots (position 0)
// before them (`Numeruj_podpory` keeps it so).
struct TablicaWezlow {
    std::array<Integer, 7> Wezly_rodzaj{0, kPrzegub, kPusty, kPusty, kPusty, kPusty, kPrzegub};
    std::array<Single, 7> Wezly_x{0, 0, 0, 0, 0, 0, 6.0f};

    Single L() const { return Wezly_x[kSlotPrawy]; }
    Integer Koniec_lewy() const { return Wezly_rodzaj[kSlotLewy]; }
    Integer Koniec_prawy() const { return Wezly_rodzaj[kSlotPrawy]; }
};

struct BelkaCiagla {
    TablicaWezlow wezly;
    Single Jx_belki = 0;      // [cm4]
    Integer E_belki = kE210;  // [kN/cm2]
    ObciazeniaBelki obciazenia;
};

// Supports (the ends' included) stand at least 1 mm apart: an element shorter than that is no
// span but a clamp in disguise, whose reactions (the end moment over a few micrometres) mean
// nothing to the engineer.
inline constexpr double kNajmniejszyOdstep_m = 0.001;
// Whether two positions [m] stand closer than that; 10 µm are spared for positions kept in single
// precision (5.999 m is 5.99900007).
inline bool za_blisko(double a_m, double b_m) { return std::fabs(a_m - b_m) < kNajmniejszyOdstep_m - 1e-5; }

// Unit conversions of the calculator, all in one place.
// A length typed in mm as the model keeps it [m], and back.
inline Single z_mm(Single mm) { return mm / 1000.0f; }
inline Single na_mm(Single m) { return m * 1000.0f; }
// A deflection in m as shown [mm], and mm as printed [cm].
inline double mm_z_m(double m) { return m * 1000.0; }
inline double cm_z_mm(double mm) { return mm / 10.0; }
// Bending stiffness EI [kNm2] from Jx [cm4] and E [kN/cm2] (kNcm2 / 10^4).
inline double EI_kNm2(Single Jx_cm4, Integer E_kNcm2) { return double(Jx_cm4) * double(E_kNcm2) * 1e-4; }

}  // namespace beam_multi
