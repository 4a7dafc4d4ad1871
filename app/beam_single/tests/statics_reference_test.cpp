// Every sample of the statics against a straightforward evaluation written here on its own: the
// reactions from the loads' resultants (a trapezoid acting at its centroid), the bending moment
// at a point as the sum of every load's moment there, and the integrals of the force method and
// of the deflection by three-point Gauss quadrature between the load positions, which is exact
// for the polynomials of degree five and less that these integrands are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/beam_single/statics.h"
#include "beams.h"

namespace beam_single {
namespace {

using namespace beam_test;

struct Obciazenie {
    enum Rodzaj { sila, moment, ciagle } rodzaj;
    double wartosc = 0, a = 0;  // P [kN] or C [kNm] at a [m]
    double qa = 0, qb = 0, b = 0;
};

std::vector<Obciazenie> obciazenia(const BeamData& d, bool obl) {
    std::vector<Obciazenie> o;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.LiczbaP); ++i)
        o.push_back({Obciazenie::sila, obl ? d.Sila_d[i] : d.Sila_k[i], d.Sila_a[i] / 1000.0});
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.LiczbaM); ++i)
        o.push_back({Obciazenie::moment, obl ? d.Moment_d[i] : d.Moment_k[i], d.Moment_a[i] / 1000.0});
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.Liczbaq); ++i)
        o.push_back({Obciazenie::ciagle, 0, d.Obc_a[i] / 1000.0, obl ? d.Obc_qa_d[i] : d.Obc_qa_k[i],
                     obl ? d.Obc_qb_d[i] : d.Obc_qb_k[i], d.Obc_b[i] / 1000.0});
    return o;
}

// The loads' own moment at x [kNm] (sagging positive) of everything left of x; `obciaza(a)` tells
// whether a load at a is left of x.
double moment_obciazen(const std::vector<Obciazenie>& o, double x,
                       const std::function<bool(double)>& obciaza) {
    double m = 0;
    for (const Obciazenie& z : o) {
        if (!obciaza(z.a)) continue;
        if (z.rodzaj == Obciazenie::sila) m -= z.wartosc * (x - z.a);
        if (z.rodzaj == Obciazenie::moment) m += z.wartosc;
        if (z.rodzaj == Obciazenie::ciagle) {
            // The loaded part up to x: a trapezoid from qa to q(x), its resultant at its centroid.
            const double e = std::min(x, z.b) - z.a;
            const double qe = z.qa + (z.qb - z.qa) * e / (z.b - z.a);
            const double W = (z.qa + qe) / 2 * e;
            if (W == 0) continue;
            const double srodek = z.a + e * (z.qa + 2 * qe) / (3 * (z.qa + qe));
            m -= W * (x - srodek);
        }
    }
    return m;
}

// ∫_0^x f by three-point Gauss quadrature over the pieces between the load positions.
double calka(const std::vector<Obciazenie>& o, double x, const std::function<double(double)>& f) {
    std::vector<double> granice{0, x};
    for (const Obciazenie& z : o)
        for (double g : {z.a, z.b})
            if (g > 0 && g < x) granice.push_back(g);
    std::sort(granice.begin(), granice.end());
    const double w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9}, t[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)};
    double s = 0;
    for (std::size_t k = 0; k + 1 < granice.size(); ++k) {
        const double p = granice[k], h = granice[k + 1] - p;
        for (int i = 0; i < 3; ++i) s += h / 2 * w[i] * f(p + h / 2 * (1 + t[i]));
    }
    return s;
}

// The whole beam for one value set: reactions, M(x) of the final structure, E·J·w(x).
struct Odniesienie {
    double L = 0;
    int typ = 0;
    std::vector<Obciazenie> o;
    double RA = 0, RB = 0, MA = 0, MB = 0;  // final
    double C1 = 0;                          // E·J·w'(0)

    // Inside the span, away from the samples' rule: a load at a acts on x > a.
    double M(double x) const {
        return M_przy(x, [x](double a) { return x > a; });
    }
    double M_przy(double x, const std::function<bool(double)>& obciaza) const {
        return RA * x + MA + moment_obciazen(o, x, obciaza);
    }
    double EJw(double x) const {
        return C1 * x - calka(o, x, [&](double xi) { return M(xi) * (x - xi); });
    }
};

Odniesienie odniesienie(const BeamData& d, bool obl) {
    Odniesienie r;
    r.L = static_cast<Single>(d.L_belki / 1000.0);  // the span as the calculator keeps it
    r.typ = 10 * d.Podpora_lewa + d.Podpora_prawa;
    r.o = obciazenia(d, obl);
    const double L = r.L;
    // Total and moments about A and B.
    double suma = 0, S_A = 0;
    for (const Obciazenie& z : r.o) {
        if (z.rodzaj == Obciazenie::sila) {
            suma += z.wartosc;
            S_A += z.wartosc * z.a;
        } else if (z.rodzaj == Obciazenie::moment) {
            S_A += z.wartosc;
        } else if (z.qa + z.qb != 0) {
            const double l = z.b - z.a, W = (z.qa + z.qb) / 2 * l;
            suma += W;
            S_A += W * (z.a + l * (z.qa + 2 * z.qb) / (3 * (z.qa + z.qb)));
        }
    }
    const bool utwierdzona_A = r.typ == 10 || r.typ == 12;
    if (utwierdzona_A) {
        r.RA = suma;
        r.MA = -S_A;
    } else {
        r.RB = S_A / L;
        r.RA = suma - r.RB;
    }
    if (r.typ == 11) {
        // The released beam's end rotations taken back by MA and MB:
        // ∫ (M0 + MA (1 − x/L) + MB x/L)(1 − x/L) dx = 0 and the same against x/L.
        const double A0 = calka(r.o, L, [&](double x) { return r.M(x) * (1 - x / L); });
        const double B0 = calka(r.o, L, [&](double x) { return r.M(x) * x / L; });
        const double a = L / 3, b = L / 6, det = a * a - b * b;
        r.MA = (-A0 * a + B0 * b) / det;
        r.MB = (-B0 * a + A0 * b) / det;
        r.RA += (r.MB - r.MA) / L;
        r.RB -= (r.MB - r.MA) / L;
        // M = M0 + MA (1 − x/L) + MB x/L is RA' x + MA + the loads.
    }
    if (r.typ == 10) {
        // The released cantilever's deflection at B taken back by the roller:
        // ∫ (M0 + RB (L − x))(L − x) dx = 0.
        const double D = calka(r.o, L, [&](double x) { return r.M(x) * (L - x); });
        r.RB = -D / (L * L * L / 3);
        r.RA -= r.RB;
        r.MA += r.RB * L;
    }
    if (r.typ == 0 || r.typ == 11) r.C1 = calka(r.o, L, [&](double x) { return r.M(x) * (L - x); }) / L;
    return r;
}

struct Belka {
    std::string nazwa;
    BeamData d;
};
void PrintTo(const Belka& b, std::ostream* os) { *os << b.nazwa; }

BeamData wszystko(Integer lewa, Integer prawa, Single L_mm) {
    BeamData d = belka(lewa, prawa, L_mm);
    obciazenie(d, 0.1f * L_mm, 0.6f * L_mm, 4, 9, 1.3f);
    obciazenie(d, 0.45f * L_mm, L_mm, 6, 0, 1.1f);
    sila(d, 12, 0.25f * L_mm, 1.35f);
    sila(d, -5, 0.7713f * L_mm, 1.2f);
    moment(d, 7, 0.4f * L_mm, 1.5f);
    moment(d, -3, 0.8437f * L_mm, 1.1f);
    return d;
}

BeamData pelne_listy(Integer lewa, Integer prawa) {
    BeamData d = belka(lewa, prawa, 6000);
    for (int i = 0; i < 7; ++i) obciazenie(d, 300.0f * i, 300.0f * i + 2500, 2.0f + i, 5.0f - 0.5f * i, 1.2f);
    for (int i = 0; i < 10; ++i) sila(d, 5.0f + i, 500.0f * (i + 1) + 13, 1.35f);
    for (int i = 0; i < 10; ++i) moment(d, 1.0f + i, 550.0f * (i + 1), 1.5f);
    return d;
}

class ProbkiStatyki : public ::testing::TestWithParam<Belka> {};

TEST_P(ProbkiStatyki, AgreeWithAStraightforwardEvaluation) {
    const BeamData& d = GetParam().d;
    const BeamResults w = statyka(d);
    for (const bool obl : {false, true}) {
        const Odniesienie r = odniesienie(d, obl);
        const ReakcjePodpor& re = obl ? w.Reakcje_d : w.Reakcje_k;
        const Probki& M = obl ? w.Momenty_d : w.Momenty_k;
        double skala = 0;
        for (int i = 1; i <= kProbki; ++i) skala = std::max(skala, std::fabs(r.M((i - 1) * r.L / 750)));
        const double tol = 2e-6 * skala;
        const std::string zestaw = obl ? "design" : "characteristic";
        EXPECT_NEAR(re.RA, r.RA, tol) << zestaw;
        // The reactions the support type has.
        EXPECT_NEAR(re.RB, r.typ == 12 ? 0.0 : r.RB, tol) << zestaw;
        EXPECT_NEAR(re.MA, r.typ == 0 ? 0.0 : r.MA, tol) << zestaw;
        EXPECT_NEAR(re.MB, r.typ == 11 ? r.MB : 0.0, tol) << zestaw;
        // At every sample, loaded as the samples are: by a load whose position rounded to single
        // lies strictly before the sample's.
        for (int i = 1; i <= kProbki; ++i) {
            const Single x_s = static_cast<Single>((i - 1) * static_cast<double>(w.L_belki_m) / 750);
            const double m = r.M_przy(x_s, [x_s](double a) { return x_s > static_cast<Single>(a); });
            ASSERT_NEAR(M[static_cast<std::size_t>(i)], m, tol) << zestaw << " moment at sample " << i;
        }
        if (obl) continue;
        double skala_w = 0;
        std::vector<double> EJw(kProbki + 1);
        for (int i = 1; i <= kProbki; ++i) {
            EJw[static_cast<std::size_t>(i)] = r.EJw((i - 1) * static_cast<double>(w.L_belki_m) / 750);
            skala_w = std::max(skala_w, std::fabs(EJw[static_cast<std::size_t>(i)]));
        }
        for (int i = 1; i <= kProbki; ++i)
            ASSERT_NEAR(w.Ugiecia_EJ[static_cast<std::size_t>(i)], EJw[static_cast<std::size_t>(i)],
                        2e-6 * skala_w)
                << "deflection at sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Belki, ProbkiStatyki,
                         ::testing::Values(Belka{"SimplyEverything", wszystko(0, 0, 6000)},
                                           Belka{"ProppedEverything", wszystko(1, 0, 7250)},
                                           Belka{"FixedEverything", wszystko(1, 1, 4830)},
                                           Belka{"CantileverEverything", wszystko(1, 2, 2345)},
                                           Belka{"SimplyFullLists", pelne_listy(0, 0)},
                                           Belka{"ProppedFullLists", pelne_listy(1, 0)},
                                           Belka{"FixedFullLists", pelne_listy(1, 1)},
                                           Belka{"CantileverFullLists", pelne_listy(1, 2)}),
                         [](const auto& info) { return info.param.nazwa; });

}  // namespace
}  // namespace beam_single
