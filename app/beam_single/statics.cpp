#include "app/beam_single/statics.h"

#include <cmath>
#include <limits>
#include <vector>

namespace beam_single {

namespace {

constexpr int kPaski = kProbki - 1;  // 750 strips between the samples

// A double stored as a single; beyond the single's range it becomes an infinity (the
// computation then reports an overflow).
Single na_single(double v) {
    constexpr double kMax = std::numeric_limits<Single>::max();
    if (v > kMax) return std::numeric_limits<Single>::infinity();
    if (v < -kMax) return -std::numeric_limits<Single>::infinity();
    return static_cast<Single>(v);
}

// Position of sample i [m], (i − 1) · L / 750, in single precision as the comparisons take it.
// Taken from the span rather than by adding up the step, so the last sample stands exactly at
// the span's end and a load there does not reach it.
Single x_probki(int i, Single L) { return na_single(static_cast<double>(i - 1) * L / kPaski); }

// One value set's loads, lengths in metres.
struct Skupiona {
    double wartosc;  // P [kN] or C [kNm]
    double a;
    Single a_s;  // position rounded to single, for the comparisons
};
struct Rozlozone {
    double a, b, l;
    double qa, qb;  // [kN/m]
    Single a_s, b_s;
};
struct Zestaw {
    std::vector<Skupiona> sily, momenty;
    std::vector<Rozlozone> rozlozone;
};

Zestaw zestaw(const BeamData& d, bool obliczeniowy) {
    Zestaw z;
    for (int r = 1; r <= w_uzyciu(d.LiczbaP, kMaxSil); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Sila_a[i] / 1000.0;
        z.sily.push_back({obliczeniowy ? d.Sila_d[i] : d.Sila_k[i], a, na_single(a)});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaM, kMaxMomentow); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Moment_a[i] / 1000.0;
        z.momenty.push_back({obliczeniowy ? d.Moment_d[i] : d.Moment_k[i], a, na_single(a)});
    }
    for (int r = 1; r <= w_uzyciu(d.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Obc_a[i] / 1000.0, b = d.Obc_b[i] / 1000.0;
        z.rozlozone.push_back({a, b, b - a, obliczeniowy ? d.Obc_qa_d[i] : d.Obc_qa_k[i],
                               obliczeniowy ? d.Obc_qb_d[i] : d.Obc_qb_k[i], na_single(a), na_single(b)});
    }
    return z;
}

struct Wypadkowe {
    double suma = 0;  // total vertical load [kN]
    double S_A = 0;   // moment of the loads about A [kNm]
    double S_B = 0;   // moment of the loads about B [kNm]
};

// A distributed load is a rectangle of intensity qa, resultant qa·l at the middle of its length,
// and a triangle rising from 0 at a to qb − qa at b, resultant (qb − qa)·l/2 at two thirds of it.
Wypadkowe wypadkowe(const Zestaw& z, double L) {
    Wypadkowe w;
    for (const auto& p : z.sily) {
        w.suma += p.wartosc;
        w.S_B += p.wartosc * (L - p.a);
        w.S_A += p.wartosc * p.a;
    }
    for (const auto& c : z.momenty) {
        w.S_B -= c.wartosc;
        w.S_A += c.wartosc;
    }
    for (const auto& q : z.rozlozone) {
        const double l = q.l;
        w.suma += (q.qa + q.qb) * l / 2;
        w.S_B += q.qa * l * (L - q.b + l / 2) + (q.qb - q.qa) * (l / 2) * (L - q.b + l / 3);
        w.S_A += q.qa * l * (q.a + l / 2) + (q.qb - q.qa) * (l / 2) * (q.a + 2 * l / 3);
    }
    return w;
}

void reakcje_zestawu(const Zestaw& z, Integer typ, double L, ReakcjePodpor& r, Single& suma) {
    const Wypadkowe w = wypadkowe(z, L);
    suma = na_single(w.suma);
    r = {};
    if (typ == 10 || typ == 12) {
        r.RA = suma;
        r.MA = na_single(-w.S_A);
    } else {
        r.RA = na_single(w.S_B / L);
        r.RB = na_single(static_cast<double>(suma) - r.RA);
    }
}

void momenty_zestawu(const Zestaw& z, Integer typ, const ReakcjePodpor& r, Single L, Probki& M) {
    const bool utwierdzona_A = typ == 10 || typ == 12;
    M[0] = 0;
    for (int i = 1; i <= kProbki; ++i) {
        const Single xs = x_probki(i, L);
        const double x = xs;
        double m = r.RA * x + (utwierdzona_A ? static_cast<double>(r.MA) : 0.0);
        for (const auto& p : z.sily)
            if (xs > p.a_s) m -= p.wartosc * (x - p.a);
        for (const auto& c : z.momenty)
            if (xs > c.a_s) m += c.wartosc;
        for (const auto& q : z.rozlozone) {
            if (!(xs > q.a_s)) continue;
            const bool za_koncem = xs >= q.b_s;
            const double e = za_koncem ? q.l : x - q.a;
            const double f = za_koncem ? x - q.b : 0.0;
            const double q_e = (q.qb - q.qa) * e / q.l;  // the triangle's height at the sample's side
            m -= q.qa * e * (e / 2 + f) + (q_e * e / 2) * (e / 3 + f);
        }
        M[static_cast<std::size_t>(i)] = na_single(m);
    }
}

double srednia(const Probki& M, int i) {
    return (static_cast<double>(M[static_cast<std::size_t>(i)]) + M[static_cast<std::size_t>(i + 1)]) / 2;
}

// Type 11: the two compatibility conditions of zero end rotation solved in closed form,
// MA = 2 (b0 − 2 a0) / L and MB = 2 (a0 − 2 b0) / L, then the end moments' line added.
void metoda_sil_11(Probki& M, ReakcjePodpor& r, Single L) {
    const CalkiMomentu c = calki_momentu(M, L);
    const double MA = 2 * (c.b0 - 2 * c.a0) / L;
    const double MB = 2 * (c.a0 - 2 * c.b0) / L;
    const double dR = (MB - MA) / L;
    r.RA = na_single(r.RA + dR);
    r.RB = na_single(r.RB - dR);
    r.MA = na_single(MA);
    r.MB = na_single(MB);
    for (int i = 1; i <= kProbki; ++i) {
        auto& m = M[static_cast<std::size_t>(i)];
        m = na_single(m + MA * (kProbki - i) / kPaski + MB * (i - 1) / kPaski);
    }
}

// Type 10: the released cantilever's deflection at B, δB, is taken back by the roller's reaction
// RB = 3 E J δB / L³ (E and J cancel: RB = 3 E·J·w(L) / L³).
void metoda_sil_10(Probki& M, ReakcjePodpor& r, Single suma, Single L) {
    const Probki EJw = ugiecia_EJ(M, L, 0.0);
    const double L_d = L;
    const Single RB = na_single(3.0 * EJw[kProbki] / (L_d * L_d * L_d));
    r.RB = RB;
    r.RA = na_single(static_cast<double>(suma) - RB);
    r.MA = na_single(r.MA + static_cast<double>(RB) * L_d);
    for (int i = 1; i <= kProbki; ++i) {
        auto& m = M[static_cast<std::size_t>(i)];
        m = na_single(m + static_cast<double>(RB) * (L_d - x_probki(i, L)));
    }
}

// Largest and smallest value with the index of its first sample.
void ekstrema_momentow(const Probki& M, std::array<Single, 2>& e, std::array<Integer, 2>& nr, bool& ujemny,
                       bool& dodatni) {
    e = {M[1], M[1]};
    nr = {1, 1};
    for (int i = 1; i <= kProbki; ++i) {
        const Single m = M[static_cast<std::size_t>(i)];
        if (m > e[0]) {
            e[0] = m;
            nr[0] = static_cast<Integer>(i);
        }
        if (m < e[1]) {
            e[1] = m;
            nr[1] = static_cast<Integer>(i);
        }
        if (m < 0) ujemny = true;
        if (m > 0) dodatni = true;
    }
}

}  // namespace

void Reakcje(BeamResults& w) {
    const double L = w.L_belki_m;
    reakcje_zestawu(zestaw(w.dane, false), w.Typ_podparcia, L, w.Reakcje_k, w.Suma_obc_k);
    reakcje_zestawu(zestaw(w.dane, true), w.Typ_podparcia, L, w.Reakcje_d, w.Suma_obc_d);
}

void Momenty(BeamResults& w) {
    momenty_zestawu(zestaw(w.dane, false), w.Typ_podparcia, w.Reakcje_k, w.L_belki_m, w.Momenty_k);
    momenty_zestawu(zestaw(w.dane, true), w.Typ_podparcia, w.Reakcje_d, w.L_belki_m, w.Momenty_d);
}

CalkiMomentu calki_momentu(const Probki& M, Single L_m) {
    const double L = L_m, dx = L / kPaski;
    CalkiMomentu c;
    for (int i = 1; i <= kPaski; ++i) {
        const double pole = srednia(M, i) * dx;  // strip i between samples i and i + 1
        const double x = (i - 0.5) * dx;         // its middle
        c.a0 += pole * (L - x);
        c.b0 += pole * x;
    }
    c.a0 /= L;
    c.b0 /= L;
    return c;
}

Probki ugiecia_EJ(const Probki& M, Single L_m, double C1) {
    // E·J·w(x_i) = C1 x_i − Σ_{j=2..i} dx² m̄_j (i − j + 0.5), m̄_j the mean of samples j − 1 and j:
    // ∫ M(ξ)(x_i − ξ) dξ over 0..x_i, each strip's area acting at its middle. The sum is kept as
    // (i + 0.5) Σ m̄_j − Σ j m̄_j, so each sample costs one step instead of i.
    const double dx = static_cast<double>(L_m) / kPaski;
    const double dx2 = dx * dx;
    Probki EJw{};
    double s0 = 0, s1 = 0;
    for (int i = 1; i <= kProbki; ++i) {
        if (i >= 2) {
            const double m = srednia(M, i - 1);
            s0 += m;
            s1 += i * m;
        }
        const double x = (i - 1) * dx;
        EJw[static_cast<std::size_t>(i)] = na_single(C1 * x - dx2 * ((i + 0.5) * s0 - s1));
    }
    return EJw;
}

BeamResults statyka(const BeamData& dane) {
    BeamResults w;
    w.dane = dane;
    w.Typ_podparcia = static_cast<Integer>(10 * dane.Podpora_lewa + dane.Podpora_prawa);
    w.L_belki_m = na_single(dane.L_belki / 1000.0);
    w.Krok_x = na_single(static_cast<double>(w.L_belki_m) / kPaski);
    const Single L = w.L_belki_m;

    Reakcje(w);
    Momenty(w);
    if (w.Typ_podparcia == 11) {
        metoda_sil_11(w.Momenty_k, w.Reakcje_k, L);
        metoda_sil_11(w.Momenty_d, w.Reakcje_d, L);
    } else if (w.Typ_podparcia == 10) {
        metoda_sil_10(w.Momenty_k, w.Reakcje_k, w.Suma_obc_k, L);
        metoda_sil_10(w.Momenty_d, w.Reakcje_d, w.Suma_obc_d, L);
    }
    // Pinned at A (types 0 and 11 after the force method): the slope at A makes w(L) = 0.
    // Clamped at A (10, 12): w and its slope are 0 there.
    const bool obrot_w_A = w.Typ_podparcia == 0 || w.Typ_podparcia == 11;
    const double C1 = obrot_w_A ? calki_momentu(w.Momenty_k, L).a0 : 0.0;
    w.Ugiecia_EJ = ugiecia_EJ(w.Momenty_k, L, C1);

    ekstrema_momentow(w.Momenty_k, w.Ekstrema_k, w.Nr_ekstremow_k, w.moment_ujemny, w.moment_dodatni);
    ekstrema_momentow(w.Momenty_d, w.Ekstrema_d, w.Nr_ekstremow_d, w.moment_ujemny, w.moment_dodatni);
    w.Ugiecie_ekstr = std::fabs(w.Ugiecia_EJ[1]);
    w.Nr_ugiecia_max = 1;
    for (int i = 1; i <= kProbki; ++i) {
        const Single v = std::fabs(w.Ugiecia_EJ[static_cast<std::size_t>(i)]);
        if (v > w.Ugiecie_ekstr) {
            w.Ugiecie_ekstr = v;
            w.Nr_ugiecia_max = static_cast<Integer>(i);
        }
    }
    return w;
}

}  // namespace beam_single
