#include "app/beam_multi/element_loads.h"

#include <algorithm>

namespace beam_multi {

namespace {

// A sample this close to a point load's position counts as standing on it.
double na_pozycji_tolerancja(double L) { return 1e-9 * L; }

// The last sample k of 0 .. n with k·h <= x (0 when none lies that far), so that each stretch of
// samples gets a loop without branches.
int ostatni_do(double x, double h, int n) {
    if (!(x >= h)) return 0;
    int k = x / h >= n ? n : static_cast<int>(x / h);
    while (k < n && (k + 1) * h <= x) ++k;
    while (k > 0 && k * h > x) --k;
    return k;
}

}  // namespace

std::optional<CzescObciazenia> czesc_na_elemencie(Single a, Single b, Single qa, Single qb, Single x_A,
                                                  Single x_B) {
    CzescObciazenia q;
    // Intensity of the load at a position x within it.
    const auto q_w = [&](Single x) {
        return double(qa) + (double(x) - a) * (double(qb) - qa) / (double(b) - a);
    };
    if (a < x_A) {
        if (b <= x_A) return std::nullopt;
        q.q1 = q_w(x_A);
        q.c = 0;
    } else if (a == x_A) {
        if (b <= x_A) return std::nullopt;
        q.q1 = qa;
        q.c = 0;
    } else {
        if (x_B <= a) return std::nullopt;
        q.q1 = qa;
        q.c = double(a) - x_A;
    }
    if (x_B >= b) {
        q.q2 = qb;
        q.d = double(b) - x_A;
    } else {
        q.q2 = q_w(x_B);
        q.d = double(x_B) - x_A;
    }
    if (q.d - q.c <= 0) return std::nullopt;
    return q;
}

bool punkt_na_elemencie(Single a, Single x_A, Single x_B, bool ostatni_element) {
    return (x_A <= a && a < x_B) || (ostatni_element && a == x_B);
}

void dodaj_ciagle(const CzescObciazenia& q, double L, SilyPrzywezlowe& s) {
    const double c = q.c, d = q.d, q1 = q.q1, q2 = q.q2;
    const double dl = d - c;
    // Uniform part q1 over [c, d]: p from the element's start to its centre, r from there to the end.
    const double p = c + dl / 2, r = L - d + dl / 2;
    const double S = q1 * dl * p * r / L;
    const double M_A1 = S * (r / L + dl * dl * (1 / r - 2 / p) / (12 * L));
    const double M_B1 = S * (p / L + dl * dl * (1 / p - 2 / r) / (12 * L));
    // Triangular part rising from 0 at c to q2 - q1 at d.
    const double W_t = (q2 - q1) * dl / 2;
    const double alfa = (c + 2 * dl / 3) / L, beta = (L - d + dl / 3) / L, gamma = dl / (3 * L);
    const double M_A2 =
        W_t * L * (alfa * beta * beta - (3 * beta - 1) * gamma * gamma / 2 - gamma * gamma * gamma / 5);
    const double M_B2 =
        W_t * L * (alfa * alfa * beta - (3 * alfa - 1) * gamma * gamma / 2 + gamma * gamma * gamma / 5);
    const double M_A = M_A1 + M_A2, M_B = M_B1 + M_B2;
    // Simple-span reaction at the start, then the share of the end moments.
    const double R0 = q1 * dl * r / L + W_t * beta;
    const double R_A = R0 - (M_B - M_A) / L;
    const double R_B = dl * (q1 + q2) / 2 - R_A;
    s.V_A += R_A;
    s.V_B += R_B;
    s.Phi_A += M_A;
    s.Phi_B -= M_B;
}

void dodaj_sile(double P, double c, double L, SilyPrzywezlowe& s) {
    const double b = L - c;
    const double S = P * c * b / (L * L);
    const double M_A = S * b, M_B = S * c;
    const double R_A = (P * b + M_A - M_B) / L;
    s.V_A += R_A;
    s.V_B += P - R_A;
    s.Phi_A += M_A;
    s.Phi_B -= M_B;
}

void dodaj_moment(double M, double c, double L, SilyPrzywezlowe& s) {
    const double alfa = c / L, beta = (L - c) / L;
    s.Phi_A += beta * (3 * beta - 2) * M;
    s.Phi_B += alfa * (3 * alfa - 2) * M;
    const double R_A = -6 * M * alfa * beta / L;
    s.V_A += R_A;
    s.V_B -= R_A;
}

namespace {

// A distributed load's part on the simple span of the element: its simple-span reactions from
// its moment about each end (also for a part whose end values cancel, where the load has no
// centroid), and the moment M0 and the load to the left l at x before it (x <= c), under it and
// after it (x >= d).
struct CiagleNaPrzesle {
    CiagleNaPrzesle(const CzescObciazenia& q, double L)
        : c(q.c), d(q.d), q1(q.q1), L(L), nachylenie((q.q2 - q.q1) / (q.d - q.c)) {
        const double dl = d - c;
        W = dl * (q1 + q.q2) / 2;
        const double W_t = (q.q2 - q1) * dl / 2;
        P_A = (q1 * dl * (L - d + dl / 2) + W_t * (L - d + dl / 3)) / L;
        P_B = W - P_A;
    }
    double M0_przed(double x) const { return x * P_A; }
    double M0_pod(double x) const {
        constexpr double szosta = 1.0 / 6;
        const double xc = x - c;
        return x * P_A - (2 * q1 + q_x(xc)) * xc * xc * szosta;
    }
    double l_pod(double x) const {
        const double xc = x - c;
        return xc * (q1 + q_x(xc)) * 0.5;
    }
    double M0_za(double x) const { return (L - x) * P_B; }

    double c, d, q1, L, nachylenie, W = 0, P_A = 0, P_B = 0;

private:
    double q_x(double xc) const { return q1 + nachylenie * xc; }  // the intensity at x
};

// A point force P at c on the simple span: M0 left and right of it, the load to the left P after it.
struct SilaNaPrzesle {
    SilaNaPrzesle(double P, double c, double L) : lewa(P * (L - c) / L), prawa(P * c / L), L(L) {}
    double M0_przed(double x) const { return x * lewa; }
    double M0_za(double x) const { return (L - x) * prawa; }
    double lewa, prawa, L;  // lewa, prawa: the simple-span reactions
};

// A point moment M at c on the simple span: M0 left and right of its jump by M.
struct MomentNaPrzesle {
    MomentNaPrzesle(double M, double L) : M(M), M_L(M / L) {}
    double M0_przed(double x) const { return -M_L * x; }
    double M0_za(double x) const { return M - M_L * x; }
    double M, M_L;
};

// Whether a point load at c is passed at x (`za`: one standing at x counts as passed).
bool minieta(double c, double x, bool za) { return x > c || (za && x == c); }

}  // namespace

void probkuj_ciagle(const CzescObciazenia& q, double L, double h, int n, double* M0, double* l) {
    const CiagleNaPrzesle p(q, L);
    // Samples up to c lie before the load, from d on after it (x >= d), between them under it.
    const int przed = std::min(ostatni_do(p.c, h, n), n - 1);
    int za = ostatni_do(p.d, h, n);
    if (za * h < p.d) ++za;
    za = std::max(za, przed + 1);
    for (int k = 1; k <= przed; ++k) M0[k] += p.M0_przed(k * h);
    for (int k = przed + 1; k < std::min(za, n); ++k) {
        M0[k] += p.M0_pod(k * h);
        l[k] += p.l_pod(k * h);
    }
    for (int k = za; k < n; ++k) {
        M0[k] += p.M0_za(k * h);
        l[k] += p.W;
    }
}

void probkuj_sile(double P, double c, double L, double h, int n, double* M0, double* l) {
    const SilaNaPrzesle p(P, c, L);
    const int przed = std::min(ostatni_do(c + na_pozycji_tolerancja(L), h, n), n - 1);
    for (int k = 1; k <= przed; ++k) M0[k] += p.M0_przed(k * h);
    for (int k = przed + 1; k < n; ++k) {
        M0[k] += p.M0_za(k * h);
        l[k] += P;
    }
}

void probkuj_moment(double M, double c, double L, double h, int n, double* M0) {
    const MomentNaPrzesle p(M, L);
    const int przed = std::min(ostatni_do(c + na_pozycji_tolerancja(L), h, n), n - 1);
    for (int k = 1; k <= przed; ++k) M0[k] += p.M0_przed(k * h);
    for (int k = przed + 1; k < n; ++k) M0[k] += p.M0_za(k * h);
}

void w_punkcie_ciagle(const CzescObciazenia& q, double L, double x, double& M0, double& l) {
    const CiagleNaPrzesle p(q, L);
    if (x <= p.c) {
        M0 += p.M0_przed(x);
    } else if (x >= p.d) {
        M0 += p.M0_za(x);
        l += p.W;
    } else {
        M0 += p.M0_pod(x);
        l += p.l_pod(x);
    }
}

void w_punkcie_sily(double P, double c, double L, double x, bool za, double& M0, double& l) {
    const SilaNaPrzesle p(P, c, L);
    if (!minieta(c, x, za)) {
        M0 += p.M0_przed(x);
        return;
    }
    M0 += p.M0_za(x);
    l += P;
}

void w_punkcie_momentu(double M, double c, double L, double x, bool za, double& M0) {
    const MomentNaPrzesle p(M, L);
    M0 += minieta(c, x, za) ? p.M0_za(x) : p.M0_przed(x);
}

}  // namespace beam_multi
