/*
 * Turns one computation's results into the captions of the results window. Moments and deflections
 * are shown for both extremes, and the shear force is shown only as its largest magnitude. Label5
 * gets one entry per solver node, and free nodes get an empty entry so that the list stays aligned
 * with the nodes.
 */
#include "app/beam_multi/result_labels.h"

#include <algorithm>
#include <cmath>

#include "support/number_format.h"

namespace beam_multi {

namespace {

// The larger magnitude of a smallest and a largest value.
Single wieksza_wartosc_bezwzgledna(const std::array<Single, 2>& e) {
    // The sign is dropped, so extremes of -12.5 and 8.0 give 12.5.
    return std::max(std::fabs(e[0]), std::fabs(e[1]));
}

}  // namespace

EtykietyWynikow etykiety_wynikow(const WynikiObliczen& w, const support::Locale& locale) {
    // Generic so that it formats both the Single extremes and the node arrays' elements.
    const auto f = [&](auto v) { return support::format_mask(v, "## ##0.00", locale); };
    const auto ugiecie = [&](Single mm) {
        return support::format_mask(cm_z_mm(mm), "##0.00", locale) + " cm";
    };
    EtykietyWynikow e;
    e.Label2[0] = "Max. moment zginający = " + f(w.Ekstrema_k[0]) + " / " + f(w.Ekstrema_d[0]) + " kNm";
    e.Label2[1] = "Min. moment zginający = " + f(w.Ekstrema_k[1]) + " / " + f(w.Ekstrema_d[1]) + " kNm";
    e.Label3[0] = "Maksymalne ugięcie = " + ugiecie(w.Ugiecie_ekstr[0]);
    e.Label3[1] = "Minimalne  ugięcie  =  " + ugiecie(w.Ugiecie_ekstr[1]);
    e.Label6 = "Ekstremalna siła poprzeczna = " + f(wieksza_wartosc_bezwzgledna(w.Tnace_ekstr_k)) + " / " +
               f(wieksza_wartosc_bezwzgledna(w.Tnace_ekstr_d)) + " kN";

    const int n = w.wezly.liczba_wezlow();
    int K = 0;
    for (int i = 0; i < n; ++i) {
        const Integer kod = w.wezly.Kod_wezla[i];
        // A free node takes no number. For nodes of kind free, support, support the labels are
        // empty, R1, R2.
        if (kod <= kKodWolny) {
            e.Label5.emplace_back();
            continue;
        }
        const std::string nr = std::to_string(++K);
        std::string tekst = "R" + nr + " = " + f(w.Reakcje_wezlow_k()[i]) + " / " +
                            f(w.obliczeniowe.Reakcje_wezlow[i]) + " kN";
        // A fixed end shows its moment too.
        if (kod == kKodUtwierdzenie && (i == 0 || i == n - 1))
            tekst += "     M" + nr + " = " + f(w.Momenty_wezlow_k()[i]) + " / " +
                     f(w.obliczeniowe.Momenty_wezlow[i]) + " kNm";
        e.Label5.push_back(std::move(tekst));
    }
    return e;
}

}  // namespace beam_multi
