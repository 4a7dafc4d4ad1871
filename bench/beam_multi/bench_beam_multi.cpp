// The continuous-beam computation on 20 equal spans of 6 m, every node pinned, q 10 kN/m over
// the whole beam and P 20 kN at the middle of spans 1, 5, 10, 11, 16 and 20 (a pattern mirrored
// about the middle, so that both the solver and any other sample the peaks under the forces).
// Load factors 1.2 on q and 1.35 on P. Prints the reactions, the support moments and the largest
// deflection of both runs, then times one computation (characteristic and design run with the
// extremes) and one solver run alone (stiffness, inversion and one load set).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/beam_multi/computation.h"

namespace {

using namespace beam_multi;

constexpr int kPrzesla = 20;
constexpr Single kL = 6;
constexpr int kPrzeslaZSila[] = {1, 5, 10, 11, 16, 20};

WezlySolvera wezly() {
    WezlySolvera w;
    for (int i = 0; i <= kPrzesla; ++i) {
        w.Kod_wezla.push_back(kKodPodpora);
        w.Wspolrzedna_wezla.push_back(static_cast<Single>(i) * kL);
    }
    return w;
}

ObciazeniaBelki obciazenia() {
    ObciazeniaBelki o;
    o.Obcc.push_back({10, 10, 1.2f, 12, 12, 0, kPrzesla * kL});
    for (int p : kPrzeslaZSila) o.Silac.push_back({20, 1.35f, 27, (static_cast<Single>(p) - 0.5f) * kL});
    return o;
}

constexpr Single kJx = 8356;  // EI = 17 547.6 kNm2
constexpr Integer kE = kE210;

void drukuj_wyniki() {
    const auto w = Oblicz_belke(wezly(), kJx, kE, obciazenia());
    if (!w) {
        std::printf("computation failed: %s\n", w.failure().tekst.c_str());
        return;
    }
    const double calosc_k = 10.0 * kPrzesla * kL + 20.0 * std::size(kPrzeslaZSila);
    const double calosc_d = 12.0 * kPrzesla * kL + 27.0 * std::size(kPrzeslaZSila);
    std::printf("20 spans of 6 m, pinned; q 10 (x1.2) over all, P 20 (x1.35) at midspans 1 5 10 11 16 20\n");
    std::printf("%4s %14s %14s %14s %14s %12s\n", "node", "R_k [kN]", "R_d [kN]", "M_k [kNm]", "M_d [kNm]",
                "mirror dR_k");
    double suma_k = 0, suma_d = 0, lustro = 0;
    for (int i = 0; i <= kPrzesla; ++i) {
        const double dR = w->Reakcje_wezlow_k()[i] - w->Reakcje_wezlow_k()[kPrzesla - i];
        lustro = std::max(lustro, std::fabs(dR));
        suma_k += w->Reakcje_wezlow_k()[i];
        suma_d += w->obliczeniowe.Reakcje_wezlow[i];
        std::printf("%4d %14.6f %14.6f %14.6f %14.6f %12.3g\n", i, w->Reakcje_wezlow_k()[i],
                    w->obliczeniowe.Reakcje_wezlow[i], w->Momenty_wezlow_k()[i],
                    w->obliczeniowe.Momenty_wezlow[i], dR);
    }
    std::printf(
        "sum of reactions: %.6f (load %.1f), design %.6f (load %.1f); largest mirror difference %.3g kN\n",
        suma_k, calosc_k, suma_d, calosc_d, lustro);
    std::printf("moments: characteristic max %.6f min %.6f, design max %.6f min %.6f kNm\n", w->Ekstrema_k[0],
                w->Ekstrema_k[1], w->Ekstrema_d[0], w->Ekstrema_d[1]);
    std::printf("deflection (characteristic): max %.6f mm down, min %.6f mm\n\n", w->Ugiecie_ekstr[0],
                w->Ugiecie_ekstr[1]);
}

void BM_obliczenie_20_przesel(benchmark::State& state) {
    const WezlySolvera w = wezly();
    const ObciazeniaBelki o = obciazenia();
    for (auto _ : state) {
        auto wynik = Oblicz_belke(w, kJx, kE, o);
        benchmark::DoNotOptimize(wynik);
    }
}

void BM_BelkaSt_20_przesel(benchmark::State& state) {
    const WezlySolvera w = wezly();
    const ObciazeniaBelki o = obciazenia();
    for (auto _ : state) {
        auto wynik = BelkaSt(w, kJx, kE, o, Wartosci::charakterystyczne);
        benchmark::DoNotOptimize(wynik);
    }
}

// Repeated, with the fastest repetition beside the median: the machine is shared, and the
// fastest run is the one least disturbed.
double najszybszy(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_obliczenie_20_przesel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", najszybszy)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BelkaSt_20_przesel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", najszybszy)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    drukuj_wyniki();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
