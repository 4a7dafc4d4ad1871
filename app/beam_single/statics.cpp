#include "app/beam_single/statics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace beam_single {

namespace {

// Each force and moment jumps once, each distributed load at its start and at its end.
constexpr int kMaxSkokow = kMaxSil + kMaxMomentow + 2 * kMaxObciazen;

// A double stored as a single; beyond the single's range it becomes an infinity (the
// computation then reports an overflow).
Single to_single(double v) {
    constexpr double kMax = std::numeric_limits<Single>::max();
    if (v > kMax) return std::numeric_limits<Single>::infinity();
    if (v < -kMax) return -std::numeric_limits<Single>::infinity();
    return static_cast<Single>(v);
}

// Positions of the samples [m], (i − 1) · L / 750 in single precision as the comparisons take
// them, kept as doubles for the arithmetic. Each is made from its index and the step in double:
// the same singles as from the quotient but where that lies within 10⁻¹⁶ of the middle between two
// singles. 750 steps come within a few units of the last place of L in double and so round to L
// itself: the last sample stands exactly at the span's end, and a load there does not reach it.
struct PolozeniaProbek {
    std::array<double, kProbki + 1> x;  // every entry set by `sample_positions`

    Single operator[](int i) const { return static_cast<Single>(x[static_cast<std::size_t>(i)]); }
    double d(int i) const { return x[static_cast<std::size_t>(i)]; }
};

PolozeniaProbek sample_positions(Single L) {
    PolozeniaProbek p;
    const double krok = static_cast<double>(L) / kPaski;
    double* __restrict x = p.x.data();
    x[0] = 0;
    for (int i = 1; i <= kProbki; ++i) x[i] = static_cast<Single>(double(i - 1) * krok);
    return p;
}

// The two value sets, by index.
constexpr std::size_t kCh = 0;   // characteristic
constexpr std::size_t kObl = 1;  // design
using Para = std::array<double, 2>;

// What a load changes where it stands, in both value sets: the moment jumps by a concentrated
// moment, the shear by a force, the intensity and its slope at the two ends of a distributed load.
struct Skok {
    double x;    // [m]
    Single x_s;  // rounded to single, for the samples
    Para dM, dV, dq, dk;
};

struct Wypadkowe {
    double suma = 0;  // total vertical load [kN]
    double S_A = 0;   // moment of the loads about A [kNm]
    double S_B = 0;   // moment of the loads about B [kNm]
    // Σ|P|·L + Σ|C| + Σ|resultant|·L: how large a moment the loads could make [kNm].
    double wielkosc = 0;
};

// The loads of both value sets: their resultants and their jumps, `kolejnosc` giving their order
// of position.
struct Zestaw {
    std::array<Wypadkowe, 2> w;
    std::array<Skok, kMaxSkokow> skoki;  // the first n in use
    std::array<std::uint8_t, kMaxSkokow> kolejnosc;
    int n = 0;

    void add(const Skok& s) {
        kolejnosc[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
        skoki[static_cast<std::size_t>(n++)] = s;
    }
    const Skok& jump(int j) const { return skoki[kolejnosc[static_cast<std::size_t>(j)]]; }
};

// A distributed load is a rectangle of intensity qa, resultant qa·l at the middle of its length,
// and a triangle rising from 0 at a to qb − qa at b, resultant (qb − qa)·l/2 at two thirds of it.
Zestaw collect_loads(const BeamData& d, double L) {
    Zestaw z;
    for (int r = 1; r <= w_uzyciu(d.LiczbaP, kMaxSil); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Sila_a[i] / 1000.0;
        const Para P{d.Sila_k[i], d.Sila_d[i]};
        for (std::size_t zs = 0; zs < 2; ++zs) {
            Wypadkowe& w = z.w[zs];
            w.suma += P[zs];
            w.S_B += P[zs] * (L - a);
            w.S_A += P[zs] * a;
            w.wielkosc += std::fabs(P[zs]) * L;
        }
        z.add({a, to_single(a), {}, {-P[0], -P[1]}, {}, {}});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaM, kMaxMomentow); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Moment_a[i] / 1000.0;
        const Para C{d.Moment_k[i], d.Moment_d[i]};
        for (std::size_t zs = 0; zs < 2; ++zs) {
            Wypadkowe& w = z.w[zs];
            w.S_B -= C[zs];
            w.S_A += C[zs];
            w.wielkosc += std::fabs(C[zs]);
        }
        z.add({a, to_single(a), C, {}, {}, {}});
    }
    for (int r = 1; r <= w_uzyciu(d.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double a = d.Obc_a[i] / 1000.0, b = d.Obc_b[i] / 1000.0, l = b - a;
        const Para qa{d.Obc_qa_k[i], d.Obc_qa_d[i]}, qb{d.Obc_qb_k[i], d.Obc_qb_d[i]};
        Para k{};  // the intensity's slope along the load
        for (std::size_t zs = 0; zs < 2; ++zs) {
            Wypadkowe& w = z.w[zs];
            w.suma += (qa[zs] + qb[zs]) * l / 2;
            w.S_B += qa[zs] * l * (L - b + l / 2) + (qb[zs] - qa[zs]) * (l / 2) * (L - b + l / 3);
            w.S_A += qa[zs] * l * (a + l / 2) + (qb[zs] - qa[zs]) * (l / 2) * (a + 2 * l / 3);
            w.wielkosc += (std::fabs(qa[zs]) + std::fabs(qb[zs])) * std::fabs(l) / 2 * L;
            k[zs] = (qb[zs] - qa[zs]) / l;
        }
        z.add({a, to_single(a), {}, {}, qa, k});
        z.add({b, to_single(b), {}, {}, {-qb[0], -qb[1]}, {-k[0], -k[1]}});
    }
    // In order of position, loads at one position in the order of the lists: a few dozen at most,
    // sorted by insertion.
    for (int i = 1; i < z.n; ++i) {
        const std::uint8_t k = z.kolejnosc[static_cast<std::size_t>(i)];
        const double x = z.skoki[k].x;
        int j = i;
        for (; j > 0 && z.jump(j - 1).x > x; --j)
            z.kolejnosc[static_cast<std::size_t>(j)] = z.kolejnosc[static_cast<std::size_t>(j - 1)];
        z.kolejnosc[static_cast<std::size_t>(j)] = k;
    }
    return z;
}

void set_reactions(const Wypadkowe& w, Integer typ, double L, ReakcjePodpor& r, Single& suma) {
    suma = to_single(w.suma);
    r = {};
    if (typ == 10 || typ == 12) {
        r.RA = suma;
        r.MA = to_single(-w.S_A);
    } else {
        r.RA = to_single(w.S_B / L);
        r.RB = to_single(static_cast<double>(suma) - r.RA);
    }
}

// The moment over one stretch between neighbouring load positions, M = c0 + c1 t + c2 t² + c3 t³
// with t = x − od: c1 is the shear there, c2 = −q/2 and c3 = −q'/6 of the intensity q.
struct Odcinek {
    double od, do_;  // [m]; the last stretch ends at the span's end
    std::array<double, 4> c;
    int probka;  // the first sample it covers; it covers those up to the next stretch's first

    double M(double t) const { return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]; }
    // The integrals of M and of M·t over the stretch's part within the span, of length h.
    double integral(double h) const { return h * (c[0] + h * (c[1] / 2 + h * (c[2] / 3 + h * c[3] / 4))); }
    double integral_t(double h) const {
        return h * h * (c[0] / 2 + h * (c[1] / 3 + h * (c[2] / 4 + h * c[3] / 5)));
    }
};

// The moment line of one value set: the stretches from A, one more than the jumps.
struct Przebieg {
    std::array<Odcinek, kMaxSkokow + 1> o;  // the first n in use, each set by `walk_loads`
    int n = 0;
    double L = 0;
    double wielkosc = 0;  // of the loads (`Wypadkowe`)

    const Odcinek* begin() const { return o.data(); }
    const Odcinek* end() const { return o.data() + n; }
    Odcinek* begin() { return o.data(); }
    Odcinek* end() { return o.data() + n; }
    // The length of a stretch within the span (none for a load at or past the span's end).
    double length_in_span(const Odcinek& s) const { return std::min(s.do_, L) - s.od; }
};

// The first sample a load at `x_s` loads: the first whose position lies strictly beyond it.
int first_sample_beyond(Single x_s, const PolozeniaProbek& xs, double dx) {
    const double estimate = std::clamp(static_cast<double>(x_s) / dx, -1.0, double(kProbki));
    int i = x_s >= 0 ? 1 + static_cast<int>(estimate) : 1;
    i = std::clamp(i, 1, kProbki + 1);
    while (i > 1 && xs[i - 1] > x_s) --i;
    while (i <= kProbki && !(xs[i] > x_s)) ++i;
    return i;
}

// Walks the jumps from A with the moments M0 and the shears V0 at A of both value sets: the two
// moment lines, which have the same stretches.
std::array<Przebieg, 2> walk_loads(const Zestaw& z, Para M0, Para V0, double L, const PolozeniaProbek& xs) {
    std::array<Przebieg, 2> p;
    const double dx = L / kPaski;
    Para M = M0, V = V0, q{}, k{};
    double x = 0;
    for (std::size_t zs = 0; zs < 2; ++zs) {
        p[zs].L = L;
        p[zs].n = z.n + 1;
    }
    for (int j = 0; j <= z.n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const bool ostatni = j == z.n;
        const Skok* skok = ostatni ? nullptr : &z.jump(j);
        const int probka = j == 0 ? 1 : p[0].o[jj].probka;
        for (std::size_t zs = 0; zs < 2; ++zs) {
            Odcinek& s = p[zs].o[jj];
            s.od = x;
            s.c = {M[zs], V[zs], -q[zs] / 2, -k[zs] / 6};
            s.probka = probka;
            s.do_ = ostatni ? std::max(L, x) : skok->x;
            if (ostatni) continue;
            const double h = skok->x - x;
            M[zs] = s.M(h) + skok->dM[zs];
            V[zs] = V[zs] - q[zs] * h - k[zs] * h * h / 2 + skok->dV[zs];
            q[zs] = q[zs] + k[zs] * h + skok->dq[zs];
            k[zs] += skok->dk[zs];
        }
        if (ostatni) break;
        x = skok->x;
        p[0].o[jj + 1].probka = first_sample_beyond(skok->x_s, xs, dx);
    }
    return p;
}

// Adds the line a + b (x − 0) to the moment: the end moments of type 11, the roller of type 10.
void add_line(Przebieg& p, double M_A, double nachylenie) {
    for (Odcinek& s : p) {
        s.c[0] += M_A + nachylenie * s.od;
        s.c[1] += nachylenie;
    }
}

// The integrals of M against the two unit diagrams of the end moments divided by L:
// a0 = (1/L) ∫ M (L − x) dx and b0 = (1/L) ∫ M x dx, exact.
struct CalkiMomentu {
    double a0 = 0;
    double b0 = 0;
};

CalkiMomentu moment_integrals(const Przebieg& p) {
    CalkiMomentu c;
    for (const Odcinek& s : p) {
        const double h = p.length_in_span(s);
        if (!(h > 0)) continue;
        const double I0 = s.integral(h), I1 = s.integral_t(h);
        c.a0 += (p.L - s.od) * I0 - I1;
        c.b0 += s.od * I0 + I1;
    }
    c.a0 /= p.L;
    c.b0 /= p.L;
    return c;
}

// Type 11: the two compatibility conditions of zero end rotation solved in closed form,
// MA = 2 (b0 − 2 a0) / L and MB = 2 (a0 − 2 b0) / L, then the end moments' line added.
void force_method_fixed_fixed(Przebieg& p, ReakcjePodpor& r) {
    const double L = p.L;
    const CalkiMomentu c = moment_integrals(p);
    const double MA = 2 * (c.b0 - 2 * c.a0) / L;
    const double MB = 2 * (c.a0 - 2 * c.b0) / L;
    const double dR = (MB - MA) / L;
    r.RA = to_single(r.RA + dR);
    r.RB = to_single(r.RB - dR);
    r.MA = to_single(MA);
    r.MB = to_single(MB);
    add_line(p, MA, dR);
}

// Type 10: the released cantilever's deflection at B, E·J·w(L) = −∫ M (L − x) dx = −L a0, is
// taken back by the roller's reaction RB = 3 E·J·w(L) / L³.
void force_method_propped(Przebieg& p, ReakcjePodpor& r, Single suma) {
    const double L = p.L;
    const Single RB = to_single(-3.0 * moment_integrals(p).a0 / (L * L));
    r.RB = RB;
    r.RA = to_single(static_cast<double>(suma) - RB);
    r.MA = to_single(r.MA + static_cast<double>(RB) * L);
    add_line(p, static_cast<double>(RB) * L, -static_cast<double>(RB));
}

// The first sample after a stretch of a moment line.
int stretch_end(const Przebieg& p, int j) {
    return j + 1 < p.n ? p.o[static_cast<std::size_t>(j + 1)].probka : kProbki + 1;
}

// The polynomial c[0] + c[1] t + ... at t.
template <std::size_t N>
double polynomial(const std::array<double, N>& c, double t) {
    double v = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) v = v * t + c[k];
    return v;
}

// A bound of |c[0] + c[1] t + ...| for 0 <= t <= t_max.
template <std::size_t N>
double bound(const std::array<double, N>& c, double t_max) {
    double v = 0;
    for (std::size_t k = N; k-- > 0;) v = v * std::fabs(t_max) + std::fabs(c[k]);
    return v;
}

// The bits of |v| as an unsigned number, which orders magnitudes as the numbers do (a NaN, which
// a computation refuses anyway, above them all).
std::uint32_t magnitude_bits(Single v) { return std::bit_cast<std::uint32_t>(v) & 0x7FFFFFFFu; }

// What one stretch gives its samples: both moment lines and the characteristic E·J·w.
struct Wielomiany {
    std::array<double, 4> M_k, M_d;
    std::array<double, 6> EJw;
};

struct Wiersze {
    Single* __restrict M_k;
    Single* __restrict M_d;
    Single* __restrict EJw;
};

// The sampling runs four doubles at a time where the processor can (AVX2, chosen when the
// program starts), two elsewhere; without fused multiply-add either way, so that every processor
// gives the same numbers.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define KASTREL_SAMPLING_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KASTREL_SAMPLING_CLONES
#endif

// The samples first .. koniec − 1 of a stretch from `od`, where every value is known to fit a
// single; returns the bits of the largest |E·J·w| among them.
KASTREL_SAMPLING_CLONES std::uint32_t sample_stretch(const double* __restrict x, int first, int koniec,
                                                     double od, const Wielomiany& f, Wiersze y) {
    const Wielomiany c = f;
    std::uint32_t najwiekszy = 0;
    for (int i = first; i < koniec; ++i) {
        const double t = x[i] - od;
        y.M_k[i] = static_cast<Single>(polynomial(c.M_k, t));
        y.M_d[i] = static_cast<Single>(polynomial(c.M_d, t));
        const Single w = static_cast<Single>(polynomial(c.EJw, t));
        y.EJw[i] = w;
        najwiekszy = std::max(najwiekszy, magnitude_bits(w));
    }
    return najwiekszy;
}

// The moments of both value sets and the characteristic E·J·w [kNm3] at the samples, stretch by
// stretch. The deflection, w positive downward, follows E·J·w'' = −M from E·J·w(0) = 0 and the
// slope `C1` [kNm2] at A: E·J·w = W + θ t − (c0 t²/2 + c1 t³/6 + c2 t⁴/12 + c3 t⁵/20), with W and θ
// carried from stretch to stretch. Both lines have the same stretches (their loads stand at the
// same positions). Also the largest |E·J·w| and the first sample holding it; false when some
// sample is not finite.
bool sample_all(const Przebieg& p_k, const Przebieg& p_d, double C1, const PolozeniaProbek& xs,
                BeamResults& w) {
    bool skonczone = true;
    w.Momenty_k[0] = w.Momenty_d[0] = w.Ugiecia_EJ[0] = 0;
    const Wiersze y{w.Momenty_k.data(), w.Momenty_d.data(), w.Ugiecia_EJ.data()};
    double W = 0, theta = C1;
    std::uint32_t najwiekszy = 0;
    int first_najwiekszego = 0, koniec_najwiekszego = 1;
    for (int j = 0; j < p_k.n; ++j) {
        const Odcinek& s = p_k.o[static_cast<std::size_t>(j)];
        const Wielomiany f{s.c,
                           p_d.o[static_cast<std::size_t>(j)].c,
                           {W, theta, -s.c[0] / 2, -s.c[1] / 6, -s.c[2] / 12, -s.c[3] / 20}};
        const int first = s.probka, koniec = stretch_end(p_k, j);
        if (first < koniec) {
            // Below this every value fits a single and is stored as it is; above it each is stored
            // through `to_single`, which turns what does not fit into an infinity.
            constexpr double kBezpieczny = 1e36;
            const double t_max = xs.d(koniec - 1) - s.od;
            std::uint32_t m = 0;
            if (std::max({bound(f.M_k, t_max), bound(f.M_d, t_max), bound(f.EJw, t_max)}) < kBezpieczny) {
                m = sample_stretch(xs.x.data(), first, koniec, s.od, f, y);
            } else {
                for (int i = first; i < koniec; ++i) {
                    const double t = xs.d(i) - s.od;
                    y.M_k[i] = to_single(polynomial(f.M_k, t));
                    y.M_d[i] = to_single(polynomial(f.M_d, t));
                    y.EJw[i] = to_single(polynomial(f.EJw, t));
                    m = std::max(m, magnitude_bits(y.EJw[i]));
                    skonczone = skonczone && std::isfinite(y.M_k[i]) && std::isfinite(y.M_d[i]) &&
                                std::isfinite(y.EJw[i]);
                }
            }
            // The first stretch with the largest value holds its first sample.
            if (first_najwiekszego == 0 || m > najwiekszy) {
                najwiekszy = m;
                first_najwiekszego = first;
                koniec_najwiekszego = koniec;
            }
        }
        const double h = s.do_ - s.od;
        W = polynomial(f.EJw, h);
        theta -= s.integral(h);
    }
    w.Ugiecie_ekstr = std::bit_cast<Single>(najwiekszy);
    w.Nr_ugiecia_max = 1;
    for (int i = first_najwiekszego; i < koniec_najwiekszego; ++i)
        if (magnitude_bits(w.Ugiecia_EJ[static_cast<std::size_t>(i)]) == najwiekszy) {
            w.Nr_ugiecia_max = static_cast<Integer>(i);
            break;
        }
    return skonczone;
}

// The points of a stretch where the moment may peak between its ends: the roots of the shear
// c1 + 2 c2 t + 3 c3 t² inside (0, h), in ascending order.
std::array<double, 2> peaks(const Odcinek& s, double h, int& n) {
    const double A = 3 * s.c[3], B = 2 * s.c[2], C = s.c[1];
    std::array<double, 2> t{};
    n = 0;
    const auto wewnatrz = [&](double r) {
        if (r > 0 && r < h) t[static_cast<std::size_t>(n++)] = r;
    };
    if (A == 0) {
        if (B != 0) wewnatrz(-C / B);
    } else {
        const double delta = B * B - 4 * A * C;
        if (delta >= 0) {
            const double q = -0.5 * (B + std::copysign(std::sqrt(delta), B));
            if (q != 0) {
                wewnatrz(q / A);
                wewnatrz(C / q);
            }
        }
    }
    if (n == 2 && t[0] > t[1]) std::swap(t[0], t[1]);
    return t;
}

// The last sample of samples first .. last whose position lies at or before x (first − 1 when none).
int last_sample_at(double x, int first, int last, const PolozeniaProbek& xs, double dx) {
    int i = std::clamp(1 + static_cast<int>(std::clamp(x / dx, 0.0, double(kProbki))), first, last);
    while (i >= first && xs.d(i) > x) --i;
    while (i < last && xs.d(i + 1) <= x) ++i;
    return i;
}

// Largest and smallest moment with the index of its first sample; then the true extremes of the
// moment line where they lie beyond the samples by more than rounding (`tolerancja`, kNm), at the
// sample nearest to them.
//
// Within a stretch the moment is monotone between its ends and the peaks of its polynomial, and
// so are its samples: the extremes of the samples stand at a stretch's first or last sample or
// beside a peak, met here in the order of the samples. Samples of the same value before the one
// found form a run ending in it, and the first of a tie is found by walking back that run. The
// moment line's own extremes stand at the stretches' ends (either side of a jump) and peaks.
void moment_extremes(const Probki& M, const Przebieg& p, const PolozeniaProbek& xs, double tolerancja,
                     std::array<Single, 2>& e, std::array<Integer, 2>& nr, bool& ujemny, bool& dodatni) {
    e = {M[1], M[1]};
    std::array<int, 2> i_e{1, 1};
    const auto probka = [&](int i) {
        const Single m = M[static_cast<std::size_t>(i)];
        if (m > e[0]) {
            e[0] = m;
            i_e[0] = i;
        }
        if (m < e[1]) {
            e[1] = m;
            i_e[1] = i;
        }
    };
    struct Punkt {
        double x, m;
    };
    std::array<Punkt, 4 * (kMaxSkokow + 1)> linia;  // the line's own candidates, in order
    std::size_t n_linia = 0;
    const double dx = p.L / kPaski;
    for (int j = 0; j < p.n; ++j) {
        const Odcinek& s = p.o[static_cast<std::size_t>(j)];
        const int first = s.probka, last = stretch_end(p, j) - 1;
        const double h = p.length_in_span(s);
        const double t_last = first <= last ? xs.d(last) - s.od : 0;
        int n = 0;
        const auto t = peaks(s, std::max(h, t_last), n);
        if (first <= last) {
            probka(first);
            for (int k = 0; k < n; ++k) {
                const int i = last_sample_at(s.od + t[static_cast<std::size_t>(k)], first, last, xs, dx);
                if (i >= first) probka(i);
                if (i + 1 <= last) probka(i + 1);
            }
            probka(last);
        }
        if (!(h > 0)) continue;
        linia[n_linia++] = {s.od, s.c[0]};
        for (int k = 0; k < n; ++k)
            if (t[static_cast<std::size_t>(k)] < h)
                linia[n_linia++] = {s.od + t[static_cast<std::size_t>(k)],
                                    s.M(t[static_cast<std::size_t>(k)])};
        linia[n_linia++] = {s.od + h, s.M(h)};
    }
    for (std::size_t k = 0; k < 2; ++k) {
        while (i_e[k] > 1 && M[static_cast<std::size_t>(i_e[k] - 1)] == e[k]) --i_e[k];
        nr[k] = static_cast<Integer>(i_e[k]);
    }
    if (e[1] < 0) ujemny = true;
    if (e[0] > 0) dodatni = true;

    const auto najblizsza = [&](double x) {
        return static_cast<Integer>(std::clamp(1.0 + std::floor(x / dx + 0.5), 1.0, double(kProbki)));
    };
    for (std::size_t k = 0; k < n_linia; ++k) {
        const auto [x, m] = linia[k];
        if (m > double(e[0]) + tolerancja) {
            e[0] = to_single(m);
            nr[0] = najblizsza(x);
        }
        if (m < double(e[1]) - tolerancja) {
            e[1] = to_single(m);
            nr[1] = najblizsza(x);
        }
    }
}

// Both value sets: reactions, and the moment lines with the force method of the support type.
std::array<Przebieg, 2> moment_lines(const BeamData& d, Integer typ, Single L_m, const PolozeniaProbek& xs,
                                     BeamResults& w) {
    const double L = L_m;
    const Zestaw z = collect_loads(d, L);
    std::array<ReakcjePodpor*, 2> r{&w.Reakcje_k, &w.Reakcje_d};
    std::array<Single*, 2> suma{&w.Suma_obc_k, &w.Suma_obc_d};
    Para M0{}, V0{};
    const bool utwierdzona_A = typ == 10 || typ == 12;
    for (std::size_t zs = 0; zs < 2; ++zs) {
        set_reactions(z.w[zs], typ, L, *r[zs], *suma[zs]);
        M0[zs] = utwierdzona_A ? double(r[zs]->MA) : 0.0;
        V0[zs] = r[zs]->RA;
    }
    std::array<Przebieg, 2> p = walk_loads(z, M0, V0, L, xs);
    for (std::size_t zs = 0; zs < 2; ++zs) {
        p[zs].wielkosc = z.w[zs].wielkosc;
        if (typ == 11) force_method_fixed_fixed(p[zs], *r[zs]);
        if (typ == 10) force_method_propped(p[zs], *r[zs], *suma[zs]);
    }
    return p;
}

}  // namespace

BeamResults statyka(const BeamData& dane) {
    bool skonczone = true;
    return statyka(dane, skonczone);
}

BeamResults statyka(const BeamData& dane, bool& probki_skonczone) {
    BeamResults w;
    w.dane = dane;
    w.Typ_podparcia = static_cast<Integer>(10 * dane.Podpora_lewa + dane.Podpora_prawa);
    w.L_belki_m = to_single(dane.L_belki / 1000.0);
    w.Krok_x = to_single(static_cast<double>(w.L_belki_m) / kPaski);
    const Single L = w.L_belki_m;
    const PolozeniaProbek xs = sample_positions(L);

    const std::array<Przebieg, 2> p = moment_lines(dane, w.Typ_podparcia, L, xs, w);
    const Przebieg &p_k = p[kCh], &p_d = p[kObl];

    // Pinned at A (types 0 and 11 after the force method): the slope at A makes w(L) = 0.
    // Clamped at A (10, 12): w and its slope are 0 there.
    const bool obrot_w_A = w.Typ_podparcia == 0 || w.Typ_podparcia == 11;
    probki_skonczone = sample_all(p_k, p_d, obrot_w_A ? moment_integrals(p_k).a0 : 0.0, xs, w);

    // A true extreme must lie beyond the samples' by more than what rounding leaves of a moment
    // the size of the loads.
    constexpr double kZaokraglenie = 1e-7;
    moment_extremes(w.Momenty_k, p_k, xs, kZaokraglenie * p_k.wielkosc, w.Ekstrema_k, w.Nr_ekstremow_k,
                    w.moment_ujemny, w.moment_dodatni);
    moment_extremes(w.Momenty_d, p_d, xs, kZaokraglenie * p_d.wielkosc, w.Ekstrema_d, w.Nr_ekstremow_d,
                    w.moment_ujemny, w.moment_dodatni);
    return w;
}

}  // namespace beam_single
