#pragma once
// Beams for the tests: loads with their design values, and the test beam's section.
#include <initializer_list>
#include <vector>

#include "app/beam_multi/model.h"
#include "app/beam_multi/solver.h"

namespace beam_multi::testing {

// EI = 21000 kN/cm2 x 8356 cm4 x 1e-4 = 17 547.6 kNm2.
inline constexpr Single kJx = 8356.0f;
inline constexpr Integer kE = kE210;
inline constexpr double kEI = 17547.6;

inline SilaSkupiona sila(Single P, Single a, Single wsp = 1) { return {P, wsp, wsp * P, a}; }
inline MomentSkupiony moment(Single M, Single a, Single wsp = 1) { return {M, wsp, wsp * M, a}; }
inline ObciazenieCiagle ciagle(Single qa, Single qb, Single a, Single b, Single wsp = 1) {
    return {qa, qb, wsp, wsp * qa, wsp * qb, a, b};
}

// Nodes at the given coordinates with the given codes.
inline WezlySolvera wezly(std::initializer_list<Integer> kody, std::initializer_list<Single> x) {
    return {std::vector<Integer>(kody), std::vector<Single>(x)};
}

// n equal spans of length L, every node a support.
inline WezlySolvera rowne_przesla(int n, Single L) {
    WezlySolvera w;
    for (int i = 0; i <= n; ++i) {
        w.Kod_wezla.push_back(kKodPodpora);
        w.Wspolrzedna_wezla.push_back(static_cast<Single>(i) * L);
    }
    return w;
}

}  // namespace beam_multi::testing
