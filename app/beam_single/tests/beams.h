#pragma once
// Beams for the tests: supports, span and Jx, and loads added as the add windows store them
// (design value = factor × characteristic value).
#include "app/beam_single/beam_model.h"

namespace beam_test {

using beam_single::BeamData;
using beam_single::Integer;
using beam_single::Single;

// IPE 300: Jx = 8356 cm4 (published section table); E = 210 GPa.
inline constexpr Single kJx_IPE300 = 8356;

inline BeamData belka(Integer lewa, Integer prawa, Single L_mm, Single Jx_cm4 = kJx_IPE300) {
    BeamData d;
    d.Podpora_lewa = lewa;
    d.Podpora_prawa = prawa;
    d.L_belki = L_mm;
    d.Jx_belki = Jx_cm4;
    return d;
}

// One point load into slot `i` of its four lists.
template <class Lista>
void wpisz(Lista& k, Lista& a, Lista& wsp, Lista& d, Integer i, Single wartosc, Single a_mm, Single f) {
    const auto s = static_cast<std::size_t>(i);
    k[s] = wartosc;
    a[s] = a_mm;
    wsp[s] = f;
    d[s] = f * wartosc;
}

inline BeamData& sila(BeamData& d, Single P_kN, Single a_mm, Single wsp = 1) {
    wpisz(d.Sila_k, d.Sila_a, d.Sila_wsp, d.Sila_d, ++d.LiczbaP, P_kN, a_mm, wsp);
    return d;
}

inline BeamData& moment(BeamData& d, Single C_kNm, Single a_mm, Single wsp = 1) {
    wpisz(d.Moment_k, d.Moment_a, d.Moment_wsp, d.Moment_d, ++d.LiczbaM, C_kNm, a_mm, wsp);
    return d;
}

inline BeamData& obciazenie(BeamData& d, Single a_mm, Single b_mm, Single qa, Single qb, Single wsp = 1) {
    const auto i = static_cast<std::size_t>(++d.Liczbaq);
    d.Obc_a[i] = a_mm;
    d.Obc_b[i] = b_mm;
    d.Obc_qa_k[i] = qa;
    d.Obc_qb_k[i] = qb;
    d.Obc_wsp[i] = wsp;
    d.Obc_qa_d[i] = wsp * qa;
    d.Obc_qb_d[i] = wsp * qb;
    return d;
}

}  // namespace beam_test
