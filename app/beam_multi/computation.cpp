#include "app/beam_multi/computation.h"

#include <algorithm>
#include <cmath>

#include "app/beam_multi/range.h"

namespace beam_multi {

WezlySolvera Lista_wezlow(const TablicaWezlow& tablica) {
    WezlySolvera wezly;
    for (int slot = kSlotLewy; slot <= kSlotPrawy; ++slot) {
        const Integer rodzaj = tablica.Wezly_rodzaj[slot];
        if (rodzaj == kPusty) continue;
        Integer kod = kKodWolny;
        if (rodzaj == kPrzegub || rodzaj == kPodpora) kod = kKodPodpora;
        if (rodzaj == kUtwierdzenie) kod = kKodUtwierdzenie;
        wezly.Kod_wezla.push_back(kod);
        wezly.Wspolrzedna_wezla.push_back(tablica.Wezly_x[slot]);
    }
    return wezly;
}

namespace {

// Largest and smallest moment over every point of every element and both sides of every point
// load, from `start`: the largest moment of a beam often stands just right (or left) of a point
// moment's jump, or under a force, where no point may fall.
std::array<Single, 2> ekstrema_momentow(const WynikiBelkaSt& w, Single start) {
    auto [lo, hi] = zakres(w.Wyniki_przesel.data(), static_cast<int>(w.Wyniki_przesel.size()), start);
    for (const Skok& s : w.skoki)
        for (const Single m : {s.M_przed, s.M_za}) {
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
    return {hi, lo};
}

// Smallest (never above 0) and largest (never below 0) shear force over every point of every
// element, its ends included, and both sides of every point force: the largest shear of a
// continuous beam normally stands at the end of an element, beside an inner support, or beside a
// force.
std::array<Single, 2> ekstrema_scinania(const WynikiBelkaSt& w) {
    auto [lo, hi] = zakres(w.Sily_tnace.data(), static_cast<int>(w.Sily_tnace.size()), 0.0);
    for (const Skok& s : w.skoki)
        for (const double v : {s.V_przed, s.V_za}) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return {static_cast<Single>(lo), static_cast<Single>(hi)};
}

// Largest and smallest deflection [mm], downward positive, over the elements' extremes.
std::array<Single, 2> ekstrema_ugiec(const UgieciaBelki& u) {
    const auto& ekstr = u.Ugiecia_ekstr_przesel;
    std::array<Single, 2> e{static_cast<Single>(-mm_z_m(ekstr[0][0])),
                            static_cast<Single>(-mm_z_m(ekstr[0][1]))};
    for (std::size_t el = 1; el < ekstr.size(); ++el) {
        if (-mm_z_m(ekstr[el][0]) > e[0]) e[0] = static_cast<Single>(-mm_z_m(ekstr[el][0]));
        if (-mm_z_m(ekstr[el][1]) < e[1]) e[1] = static_cast<Single>(-mm_z_m(ekstr[el][1]));
    }
    return e;
}

// The size of a run's loads as a force [kN]: what rounding leaves of a zero result is far below it.
double wielkosc_obciazen(const ObciazeniaBelki& o, Wartosci wartosci, double L) {
    const bool ch = wartosci == Wartosci::charakterystyczne;
    double suma = 0;
    for (const SilaSkupiona& p : o.Silac) suma += std::fabs(ch ? p.k : p.d);
    for (const MomentSkupiony& m : o.Momentc) suma += std::fabs(ch ? m.k : m.d) / L;
    for (const ObciazenieCiagle& q : o.Obcc)
        suma += (std::fabs(ch ? q.qa_k : q.qa_d) + std::fabs(ch ? q.qb_k : q.qb_d)) / 2 *
                std::fabs(double(q.b) - q.a);
    return suma;
}

}  // namespace

support::Result<WynikiObliczen, BladObliczen> Oblicz_belke(const WezlySolvera& wezly, Single Jx_belki,
                                                           Integer E_belki,
                                                           const ObciazeniaBelki& obciazenia) {
    const auto sztywnosc = Sztywnosc_belki(wezly, Jx_belki, E_belki);
    if (!sztywnosc) return sztywnosc.failure();
    auto charakterystyczne = BelkaSt(*sztywnosc, obciazenia, Wartosci::charakterystyczne);
    if (!charakterystyczne) return charakterystyczne.failure();
    auto obliczeniowe = BelkaSt(*sztywnosc, obciazenia, Wartosci::obliczeniowe);
    if (!obliczeniowe) return obliczeniowe.failure();

    WynikiObliczen w;
    w.wezly = wezly;
    w.charakterystyczne = std::move(charakterystyczne.value());
    w.obliczeniowe = std::move(obliczeniowe.value());
    w.Ekstrema_k = ekstrema_momentow(w.charakterystyczne, w.charakterystyczne.M(0, 0));
    w.Tnace_ekstr_k = ekstrema_scinania(w.charakterystyczne);
    w.Ekstrema_d = ekstrema_momentow(w.obliczeniowe, w.obliczeniowe.Momenty_max_przesel[0]);
    w.Ugiecie_ekstr = ekstrema_ugiec(w.ugiecia());
    w.Tnace_ekstr_d = ekstrema_scinania(w.obliczeniowe);

    // A shear force that is only rounding (a cantilever under moments alone) draws as no shear.
    std::array<Single, 2> Tnace_do_skali = w.Tnace_ekstr_d;
    const double L = wezly.Wspolrzedna_wezla.back();
    if (std::max(std::fabs(Tnace_do_skali[0]), std::fabs(Tnace_do_skali[1])) <=
        1e-9 * wielkosc_obciazen(obciazenia, Wartosci::obliczeniowe, L))
        Tnace_do_skali = {0, 0};
    auto skale = skale_wykresow(w.Ekstrema_d, w.Ugiecie_ekstr, Tnace_do_skali);
    if (!skale) return skale.failure();
    w.skale = skale.value();
    return w;
}

support::Result<WynikiObliczen, BladObliczen> Oblicz(const BelkaCiagla& belka) {
    return Oblicz_belke(Lista_wezlow(belka.wezly), belka.Jx_belki, belka.E_belki, belka.obciazenia);
}

}  // namespace beam_multi
