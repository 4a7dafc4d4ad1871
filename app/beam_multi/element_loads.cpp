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

void probkuj_ciagle(const CzescObciazenia& q, double L, double h, int n, double* M0, double* l) {
    const double c = q.c, d = q.d, q1 = q.q1, q2 = q.q2;
    const double dl = d - c;
    const double W = dl * (q1 + q2) / 2;
    // Simple-span reactions from the load's moment about each end (also for a part whose end
    // values cancel, where the load has no centroid).
    const double W_t = (q2 - q1) * dl / 2;
    const double P_A = (q1 * dl * (L - d + dl / 2) + W_t * (L - d + dl / 3)) / L;
    const double P_B = W - P_A;
    const double nachylenie = (q2 - q1) / dl;  // the intensity's slope
    constexpr double szosta = 1.0 / 6;
    // Samples up to c lie before the load, from d on after it (x >= d), between them under it.
    const int przed = std::min(ostatni_do(c, h, n), n - 1);
    int za = ostatni_do(d, h, n);
    if (za * h < d) ++za;
    za = std::max(za, przed + 1);
    for (int k = 1; k <= przed; ++k) M0[k] += k * h * P_A;
    for (int k = przed + 1; k < std::min(za, n); ++k) {
        const double x = k * h, xc = x - c;
        const double qx = q1 + nachylenie * xc;
        M0[k] += x * P_A - (2 * q1 + qx) * xc * xc * szosta;
        l[k] += xc * (q1 + qx) * 0.5;
    }
    for (int k = za; k < n; ++k) {
        M0[k] += (L - k * h) * P_B;
        l[k] += W;
    }
}

void probkuj_sile(double P, double c, double L, double h, int n, double* M0, double* l) {
    const double lewa = P * (L - c) / L, prawa = P * c / L;  // the simple-span reactions
    const int przed = std::min(ostatni_do(c + na_pozycji_tolerancja(L), h, n), n - 1);
    for (int k = 1; k <= przed; ++k) M0[k] += k * h * lewa;
    for (int k = przed + 1; k < n; ++k) {
        M0[k] += (L - k * h) * prawa;
        l[k] += P;
    }
}

void probkuj_moment(double M, double c, double L, double h, int n, double* M0) {
    const double M_L = M / L;
    const int przed = std::min(ostatni_do(c + na_pozycji_tolerancja(L), h, n), n - 1);
    for (int k = 1; k <= przed; ++k) M0[k] -= M_L * (k * h);
    for (int k = przed + 1; k < n; ++k) M0[k] += M - M_L * (k * h);
}

}  // namespace beam_multi
