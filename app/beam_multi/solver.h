#pragma once
// `BelkaSt`: the continuous beam solved by the direct stiffness method for one set of loads
// (characteristic or design values): node displacements, element end forces, support reactions,
// node moments, and bending moment, shear force and (characteristic run) deflection sampled
// along every element. Pure: sized by its input, any number of elements.
//
// Indexes count from 0 here: node i = 0 .. n - 1 from the left, element e = 0 .. n - 2 from node
// e to node e + 1, sample point k = 0 .. odcinki at k / odcinki of the element's length,
// deflection point j = 0 .. odcinki / 2 at sample 2j.
//
// Signs: sagging moments, upward reactions and upward deflections positive; the shear force is
// dM/dx (at an element's start the upward force of the node on the element).
#include <array>
#include <optional>
#include <vector>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"
#include "support/result.h"

namespace beam_multi {

// Restraint code of a solver node (`Kod_wezla`).
inline constexpr Integer kKodWolny = 0;         // free
inline constexpr Integer kKodPodpora = 2;       // vertical displacement held
inline constexpr Integer kKodUtwierdzenie = 7;  // vertical displacement and rotation held

// Segments of every element (`Odcinki_przesla`): 200, so 201 sample points.
inline constexpr int kOdcinki = 200;

// The solver's node list: restraint code and coordinate [m] per node, left to right.
struct WezlySolvera {
    std::vector<Integer> Kod_wezla;
    std::vector<Single> Wspolrzedna_wezla;

    int liczba_wezlow() const { return static_cast<int>(Kod_wezla.size()); }
    int liczba_elementow() const { return liczba_wezlow() - 1; }  // `Liczba_elementow_belki`
};

// Which values of the loads a run takes (the load flag 0 / 1).
enum class Wartosci { charakterystyczne, obliczeniowe };

// Deflections of the characteristic run.
struct UgieciaBelki {
    int punkty = 0;                       // deflection points per element (odcinki / 2 + 1)
    std::vector<Single> Ugiecia_przesel;  // [m], point j of element e at [e * punkty + j]
    // Per element: smallest and largest deflection [m] over the integrated points.
    std::vector<std::array<double, 2>> Ugiecia_ekstr_przesel;

    Single w(int e, int j) const { return Ugiecia_przesel[static_cast<std::size_t>(e * punkty + j)]; }
};

// Both sides of a jump along an element, at a point force (the shear jumps, the moment peaks) or a
// point moment (the moment jumps): the values just left and just right of it, exact, which the
// sample points may step over.
struct Skok {
    int e = 0;                     // element
    double x = 0;                  // from the element's start [m]
    Single M_przed = 0, M_za = 0;  // [kNm]
    double V_przed = 0, V_za = 0;  // [kN]
};

struct WynikiBelkaSt {
    int odcinki = kOdcinki;
    // Bending moment [kNm] and shear force [kN], point k of element e at [e * (odcinki + 1) + k].
    std::vector<Single> Wyniki_przesel;
    std::vector<double> Sily_tnace;
    std::vector<Single> Momenty_max_przesel;  // per element: largest moment of the inner points
    std::vector<Single> Momenty_wezlow;       // per node [kNm]
    std::vector<Single> Reakcje_wezlow;       // per node [kN], about 0 at a free node
    std::optional<UgieciaBelki> ugiecia;      // characteristic run only
    std::vector<Skok> skoki;                  // every point force and point moment, element by element

    int liczba_elementow() const { return static_cast<int>(Momenty_max_przesel.size()); }
    Single M(int e, int k) const { return Wyniki_przesel[indeks(e, k)]; }
    double V(int e, int k) const { return Sily_tnace[indeks(e, k)]; }

private:
    std::size_t indeks(int e, int k) const { return static_cast<std::size_t>(e * (odcinki + 1) + k); }
};

// The beam's stiffness over the DOFs its restraints leave free, inverted: what does not depend
// on the loads, so that the two runs of a computation share it.
struct SztywnoscBelki {
    WezlySolvera wezly;
    double EI = 0;  // [kNm2]
    // Per DOF (w of node i is 2i, its rotation 2i + 1): its unknown, or -1 when held. Held DOFs
    // get no row or column at all, which is what zeroing them with a unit diagonal amounts to.
    std::vector<int> niewiadoma;
    int nf = 0;                      // number of unknowns
    std::vector<double> K_odwrotna;  // nf x nf, row-major
};

// Builds and inverts the stiffness. Refused, before any arithmetic could fail: fewer than two
// nodes, an element of zero or negative length, a moment of inertia or modulus not above 0
// ("Wystąpiło dzielenie przez zero - sprawdź dane"); an element shorter than 1 mm (two supports,
// or a support and an end, closer than that: `kPodporyZaBlisko`); a layout that cannot carry a
// load (no node of code 7 and fewer than two of code 2), or a pivot of the elimination that
// rounding has brought near zero (the restraints do not hold the beam).
support::Result<SztywnoscBelki, BladObliczen> Sztywnosc_belki(const WezlySolvera& wezly, Single Jx_belki,
                                                              Integer E_belki);

// Solves one run on a prepared stiffness. Refused: an odd or zero number of segments
// ("Wystąpiło dzielenie przez zero - sprawdź dane"); a result that does not fit a
// single-precision number ("Inny blad 6").
support::Result<WynikiBelkaSt, BladObliczen> BelkaSt(const SztywnoscBelki& sztywnosc,
                                                     const ObciazeniaBelki& obciazenia, Wartosci wartosci,
                                                     int odcinki = kOdcinki);

// Solves one run: the stiffness, then the run on it, refused as those two are.
support::Result<WynikiBelkaSt, BladObliczen> BelkaSt(const WezlySolvera& wezly, Single Jx_belki,
                                                     Integer E_belki, const ObciazeniaBelki& obciazenia,
                                                     Wartosci wartosci, int odcinki = kOdcinki);

// Whether the restraint codes hold a beam without hinges: a node of code 7, or two of code 2.
bool podparcie_stateczne(const std::vector<Integer>& Kod_wezla);

// Inverts the n x n matrix `a` (row-major) in place by Gauss-Jordan elimination without row
// exchanges. Returns false, leaving `a` partly reduced, when a pivot is not above `tolerancja`
// times its row's diagonal before the elimination: the matrix is singular or so near it that
// the inverse means nothing. For the symmetric positive definite matrix of a held beam every
// pivot is positive and well above that.
bool odwroc_gauss_jordan(std::vector<double>& a, int n, double tolerancja);

// The relative pivot tolerance of the solver.
inline constexpr double kTolerancjaPiwota = 1e-11;

}  // namespace beam_multi
