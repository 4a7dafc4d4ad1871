#include "app/beam_multi/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/beam_multi/element_loads.h"
#include "app/beam_multi/range.h"

namespace beam_multi {

bool podparcie_stateczne(const std::vector<Integer>& Kod_wezla) {
    const auto utwierdzenia = std::count(Kod_wezla.begin(), Kod_wezla.end(), kKodUtwierdzenie);
    const auto podpory = std::count(Kod_wezla.begin(), Kod_wezla.end(), kKodPodpora);
    return utwierdzenia > 0 || podpory >= 2;
}

bool odwroc_gauss_jordan(std::vector<double>& a, int n, double tolerancja) {
    const auto at = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(i) * n + j]; };
    std::vector<double> przekatna(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) przekatna[k] = std::fabs(at(k, k));
    for (int k = 0; k < n; ++k) {
        const double p = at(k, k);
        if (przekatna[k] == 0 || !(p > tolerancja * przekatna[k])) return false;
        double* wiersz_k = &at(k, 0);
        const double odwrotnosc = 1 / p;
        for (int j = 0; j < n; ++j) wiersz_k[j] *= odwrotnosc;
        wiersz_k[k] = odwrotnosc;
        for (int i = 0; i < n; ++i) {
            if (i == k) continue;
            double* wiersz_i = &at(i, 0);
            const double t = wiersz_i[k];
            if (t == 0) continue;  // nothing to take away: the band of a beam leaves many such rows
            wiersz_i[k] = 0;
            for (int j = 0; j < n; ++j) wiersz_i[j] -= t * wiersz_k[j];
        }
    }
    return true;
}

namespace {

// Runs `ciagle(part)`, `sila(P, c)` and `moment(M, c)` for the loads on element x_A..x_B, in the
// order distributed loads, forces, moments, each list from its first entry.
template <class Ciagle, class Sila, class Moment>
void obciazenia_elementu(const ObciazeniaBelki& obc, Wartosci wartosci, Single x_A, Single x_B, bool ostatni,
                         Ciagle&& ciagle, Sila&& sila, Moment&& moment) {
    const bool ch = wartosci == Wartosci::charakterystyczne;
    for (const ObciazenieCiagle& q : obc.Obcc)
        if (auto czesc = czesc_na_elemencie(q.a, q.b, ch ? q.qa_k : q.qa_d, ch ? q.qb_k : q.qb_d, x_A, x_B))
            ciagle(*czesc);
    for (const SilaSkupiona& p : obc.Silac)
        if (punkt_na_elemencie(p.a, x_A, x_B, ostatni)) sila(double(ch ? p.k : p.d), double(p.a) - x_A);
    for (const MomentSkupiony& m : obc.Momentc)
        if (punkt_na_elemencie(m.a, x_A, x_B, ostatni)) moment(double(ch ? m.k : m.d), double(m.a) - x_A);
}

constexpr double kSingleMax = std::numeric_limits<Single>::max();

// A result as stored: single precision, a value beyond its range becoming an infinity (which the
// run then reports) rather than an undefined conversion.
Single do_single(double v) {
    if (std::fabs(v) > kSingleMax)
        return v > 0 ? std::numeric_limits<Single>::infinity() : -std::numeric_limits<Single>::infinity();
    return static_cast<Single>(v);
}

bool skonczone(const std::vector<Single>& v) {
    return std::all_of(v.begin(), v.end(), [](Single x) { return std::isfinite(x); });
}

// Element stiffness for DOFs (w_A, phi_A, w_B, phi_B), w up and phi clockwise, without EI.
std::array<std::array<double, 4>, 4> sztywnosc_elementu(double L) {
    const double L2 = L * L, L3 = L * L2;
    return {{{12 / L3, -6 / L2, -12 / L3, -6 / L2},
             {-6 / L2, 4 / L, 6 / L2, 2 / L},
             {-12 / L3, 6 / L2, 12 / L3, 6 / L2},
             {-6 / L2, 2 / L, 6 / L2, 4 / L}}};
}

// Fixed-end actions of every element, and the load vector over the unknowns.
struct ObciazenieUkladu {
    std::vector<SilyPrzywezlowe> sily_koncowe;
    std::vector<double> F;
};

ObciazenieUkladu zloz_obciazenie(const SztywnoscBelki& k, const ObciazeniaBelki& obciazenia,
                                 Wartosci wartosci) {
    const auto& x = k.wezly.Wspolrzedna_wezla;
    const int n_e = k.wezly.liczba_elementow();
    ObciazenieUkladu o;
    o.F.assign(static_cast<std::size_t>(k.nf), 0.0);
    o.sily_koncowe.resize(static_cast<std::size_t>(n_e));
    for (int e = 0; e < n_e; ++e) {
        const double L = double(x[e + 1]) - x[e];
        SilyPrzywezlowe& s = o.sily_koncowe[e];
        obciazenia_elementu(
            obciazenia, wartosci, x[e], x[e + 1], e == n_e - 1,
            [&](const CzescObciazenia& q) { dodaj_ciagle(q, L, s); },
            [&](double P, double c) { dodaj_sile(P, c, L, s); },
            [&](double M, double c) { dodaj_moment(M, c, L, s); });
        const std::array<double, 4> obciazenie_wezlow{-s.V_A, s.Phi_A, -s.V_B, s.Phi_B};
        for (int i = 0; i < 4; ++i)
            if (const int w = k.niewiadoma[2 * e + i]; w >= 0) o.F[w] += obciazenie_wezlow[i];
    }
    return o;
}

// Slope and deflection of an element by Simpson's rule over pairs of segments, from the node's
// own displacement w1 and rotation phi1 at its start (slope = minus the clockwise rotation), the
// curvature being M / EI. Writes the deflection points (the last one the far node's own
// displacement w2) and returns the smallest and largest integrated deflection.
std::array<double, 2> ugiecia_elementu(const double* M, int n, double h, double EI, double w1, double phi1,
                                       double w2, Single* w_pkt) {
    const double h3 = h / (3 * EI), h3_2h = 2 * h * h3, h3_4h = 4 * h * h3;
    double theta = -phi1, w = w1;
    double w_min = w, w_max = w;
    w_pkt[0] = do_single(w);
    for (int m = 2; m <= n; m += 2) {
        const double w_nowe = w + 2 * h * theta + (h3_2h * M[m - 2] + h3_4h * M[m - 1]);
        theta += h3 * (M[m - 2] + 4 * M[m - 1] + M[m]);
        w = w_nowe;
        w_pkt[m / 2] = do_single(w);
        w_min = w < w_min ? w : w_min;
        w_max = w > w_max ? w : w_max;
    }
    w_pkt[n / 2] = do_single(w2);
    return {w_min, w_max};
}

}  // namespace

support::Result<SztywnoscBelki, BladObliczen> Sztywnosc_belki(const WezlySolvera& wezly, Single Jx_belki,
                                                              Integer E_belki) {
    const int n_w = wezly.liczba_wezlow();
    if (n_w < 2 || wezly.Wspolrzedna_wezla.size() != wezly.Kod_wezla.size()) return blad_dzielenia();
    SztywnoscBelki k;
    k.EI = EI_kNm2(Jx_belki, E_belki);
    if (!(k.EI > 0)) return blad_dzielenia();
    const auto& x = wezly.Wspolrzedna_wezla;
    for (int e = 0; e + 1 < n_w; ++e)
        if (!(double(x[e + 1]) - x[e] > 0)) return blad_dzielenia();
    for (int e = 0; e + 1 < n_w; ++e)
        if (za_blisko(x[e], x[e + 1])) return blad_odstepu();
    if (!podparcie_stateczne(wezly.Kod_wezla)) return blad_podparcia();

    k.wezly = wezly;
    k.niewiadoma.assign(static_cast<std::size_t>(2 * n_w), -1);
    for (int i = 0; i < n_w; ++i) {
        const Integer kod = wezly.Kod_wezla[i];
        if (kod != kKodPodpora && kod != kKodUtwierdzenie) k.niewiadoma[2 * i] = k.nf++;
        if (kod != kKodUtwierdzenie) k.niewiadoma[2 * i + 1] = k.nf++;
    }
    const int nf = k.nf;
    k.K_odwrotna.assign(static_cast<std::size_t>(nf) * nf, 0.0);
    for (int e = 0; e + 1 < n_w; ++e) {
        const auto ke = sztywnosc_elementu(double(x[e + 1]) - x[e]);
        for (int i = 0; i < 4; ++i) {
            const int wi = k.niewiadoma[2 * e + i];
            if (wi < 0) continue;
            for (int j = 0; j < 4; ++j)
                if (const int wj = k.niewiadoma[2 * e + j]; wj >= 0)
                    k.K_odwrotna[static_cast<std::size_t>(wi) * nf + wj] += k.EI * ke[i][j];
        }
    }
    if (!odwroc_gauss_jordan(k.K_odwrotna, nf, kTolerancjaPiwota)) return blad_podparcia();
    return k;
}

support::Result<WynikiBelkaSt, BladObliczen> BelkaSt(const WezlySolvera& wezly, Single Jx_belki,
                                                     Integer E_belki, const ObciazeniaBelki& obciazenia,
                                                     Wartosci wartosci, int odcinki) {
    auto sztywnosc = Sztywnosc_belki(wezly, Jx_belki, E_belki);
    if (!sztywnosc) return sztywnosc.failure();
    return BelkaSt(*sztywnosc, obciazenia, wartosci, odcinki);
}

support::Result<WynikiBelkaSt, BladObliczen> BelkaSt(const SztywnoscBelki& sztywnosc,
                                                     const ObciazeniaBelki& obciazenia, Wartosci wartosci,
                                                     int odcinki) {
    if (odcinki < 2 || odcinki % 2 != 0) return blad_dzielenia();
    const WezlySolvera& wezly = sztywnosc.wezly;
    const auto& x = wezly.Wspolrzedna_wezla;
    const int n_w = wezly.liczba_wezlow(), n_e = n_w - 1, nf = sztywnosc.nf;
    const double EI = sztywnosc.EI;

    // Displacements u = K^-1 F; a held DOF stays 0.
    const ObciazenieUkladu obc = zloz_obciazenie(sztywnosc, obciazenia, wartosci);
    std::vector<double> u(static_cast<std::size_t>(2 * n_w), 0.0);
    for (int g = 0; g < 2 * n_w; ++g) {
        const int w = sztywnosc.niewiadoma[g];
        if (w < 0) continue;
        double suma = 0;
        const double* wiersz = &sztywnosc.K_odwrotna[static_cast<std::size_t>(w) * nf];
        for (int j = 0; j < nf; ++j) suma += wiersz[j] * obc.F[j];
        u[g] = suma;
    }

    // End forces, node results, and the moment, shear and deflection along each element.
    const int n = odcinki;
    WynikiBelkaSt wyniki;
    wyniki.odcinki = n;
    wyniki.Wyniki_przesel.assign(static_cast<std::size_t>(n_e) * (n + 1), 0.0f);
    wyniki.Sily_tnace.assign(static_cast<std::size_t>(n_e) * (n + 1), 0.0);
    wyniki.Momenty_max_przesel.assign(static_cast<std::size_t>(n_e), 0.0f);
    wyniki.Momenty_wezlow.assign(static_cast<std::size_t>(n_w), 0.0f);
    std::vector<double> reakcje(static_cast<std::size_t>(n_w), 0.0);
    const bool z_ugieciami = wartosci == Wartosci::charakterystyczne;
    UgieciaBelki ugiecia;
    if (z_ugieciami) {
        ugiecia.punkty = n / 2 + 1;
        ugiecia.Ugiecia_przesel.assign(static_cast<std::size_t>(n_e) * ugiecia.punkty, 0.0f);
        ugiecia.Ugiecia_ekstr_przesel.assign(static_cast<std::size_t>(n_e), {0.0, 0.0});
    }
    std::vector<double> M0(static_cast<std::size_t>(n + 1));

    for (int e = 0; e < n_e; ++e) {
        const double L = double(x[e + 1]) - x[e];
        const double L2 = L * L, L3 = L * L2;
        const double h = L / n;
        const SilyPrzywezlowe& s = obc.sily_koncowe[e];
        const double u1 = u[2 * e], u2 = u[2 * e + 1], u3 = u[2 * e + 2], u4 = u[2 * e + 3];

        const double scinanie = EI * (12 / L3 * u1 - 6 / L2 * u2 - 12 / L3 * u3 - 6 / L2 * u4);
        const double V_L = scinanie + s.V_A;
        const double V_R = scinanie - s.V_B;
        const double M_L = EI * (-6 / L2 * u1 + 4 / L * u2 + 6 / L2 * u3 + 2 / L * u4) - s.Phi_A;
        const double M_R = s.Phi_B - EI * (-6 / L2 * u1 + 2 / L * u2 + 6 / L2 * u3 + 4 / L * u4);
        wyniki.Momenty_wezlow[e] = do_single(M_L);
        if (e == n_e - 1) wyniki.Momenty_wezlow[e + 1] = do_single(M_R);
        reakcje[e] += V_L;
        reakcje[e + 1] -= V_R;

        // The loads' simple-span moments sum in M0, the loads to the left of each point in the
        // element's shear row (cleared when the row was made).
        double* V = &wyniki.Sily_tnace[static_cast<std::size_t>(e) * (n + 1)];
        std::fill(M0.begin(), M0.end(), 0.0);
        obciazenia_elementu(
            obciazenia, wartosci, x[e], x[e + 1], e == n_e - 1,
            [&](const CzescObciazenia& q) { probkuj_ciagle(q, L, h, n, M0.data(), V); },
            [&](double P, double c) { probkuj_sile(P, c, L, h, n, M0.data(), V); },
            [&](double M, double c) { probkuj_moment(M, c, L, h, n, M0.data()); });

        // The moment along the element, in double first (M0 takes it), then stored in single
        // precision once its range is known to fit.
        const double spadek = (M_R - M_L) / L;  // the end moments' line
        M0[0] = M_L;
        M0[n] = M_R;
        V[0] = V_L;
        V[n] = V_R;
        for (int k = 1; k < n; ++k) {
            M0[k] += M_L + spadek * (k * h);
            V[k] = V_L - V[k];
        }
        // The largest of the inner points (from -1e10, as the element's maximum starts), and the
        // range of all of them.
        const auto [M_min_wew, M_max] = zakres(&M0[1], n - 1, M0[1]);
        const double M_gora = std::max({M_max, M0[0], M0[n]}), M_dol = std::min({M_min_wew, M0[0], M0[n]});
        if (!(M_gora <= kSingleMax && M_dol >= -kSingleMax && std::isfinite(V_L) && std::isfinite(V_R)))
            return blad_inny(kBladPrzepelnienia);
        Single* M = &wyniki.Wyniki_przesel[static_cast<std::size_t>(e) * (n + 1)];
        for (int k = 0; k <= n; ++k) M[k] = static_cast<Single>(M0[k]);
        wyniki.Momenty_max_przesel[e] = static_cast<Single>(std::max(M_max, -1e10));

        // Both sides of every point load, whose jump may fall between two sample points.
        const auto w_punkcie = [&](double xp, bool za) {
            double M0_x = 0, l_x = 0;
            obciazenia_elementu(
                obciazenia, wartosci, x[e], x[e + 1], e == n_e - 1,
                [&](const CzescObciazenia& q) { w_punkcie_ciagle(q, L, xp, M0_x, l_x); },
                [&](double P, double c) { w_punkcie_sily(P, c, L, xp, za, M0_x, l_x); },
                [&](double Mc, double c) { w_punkcie_momentu(Mc, c, L, xp, za, M0_x); });
            return std::pair{M_L + spadek * xp + M0_x, V_L - l_x};
        };
        const auto skok = [&](double c) {
            const auto [M_przed, V_przed] = w_punkcie(c, false);
            const auto [M_za, V_za] = w_punkcie(c, true);
            wyniki.skoki.push_back({e, c, do_single(M_przed), do_single(M_za), V_przed, V_za});
        };
        obciazenia_elementu(
            obciazenia, wartosci, x[e], x[e + 1], e == n_e - 1, [](const CzescObciazenia&) {},
            [&](double, double c) { skok(c); }, [&](double, double c) { skok(c); });
        if (!z_ugieciami) continue;

        const auto [w_min, w_max] =
            ugiecia_elementu(M0.data(), n, h, EI, u1, u2, u3,
                             &ugiecia.Ugiecia_przesel[static_cast<std::size_t>(e) * ugiecia.punkty]);
        ugiecia.Ugiecia_ekstr_przesel[e] = {w_min, w_max};
        if (!(std::max(std::fabs(w_min), std::fabs(w_max)) <= kSingleMax && std::fabs(u3) <= kSingleMax))
            return blad_inny(kBladPrzepelnienia);
    }

    wyniki.Reakcje_wezlow.resize(reakcje.size());
    std::transform(reakcje.begin(), reakcje.end(), wyniki.Reakcje_wezlow.begin(), do_single);
    if (z_ugieciami) wyniki.ugiecia = std::move(ugiecia);

    // A value past the range of a single (or 0 / 0) ends the run as the arithmetic fault it is.
    if (!skonczone(wyniki.Momenty_wezlow) || !skonczone(wyniki.Reakcje_wezlow) ||
        !std::all_of(wyniki.skoki.begin(), wyniki.skoki.end(), [](const Skok& s) {
            return std::isfinite(s.M_przed) && std::isfinite(s.M_za) && std::isfinite(s.V_przed) &&
                   std::isfinite(s.V_za);
        }))
        return blad_inny(kBladPrzepelnienia);
    return wyniki;
}

}  // namespace beam_multi
