// The single-span computation (reactions, 751 samples, force method, deflection, extremes) timed
// on the textbook beams, E·J = 21000 kN/cm2 × 8356 cm4, L = 6 m. Before the timings it prints each
// beam's reactions, extremes and largest deflection with enough digits to compare them with
// another beam solver to 0.1 %, and each beam's median time per computation against pycba's
// (an open Python stiffness-method solver) per solve of one span.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/beam_single/computation.h"

namespace {

using beam_single::BeamData;
using beam_single::Single;

struct Beam {
    std::string name;
    std::function<BeamData()> make;
};

BeamData beam(beam_single::Integer left, beam_single::Integer right, Single L_mm) {
    BeamData d;
    d.Podpora_lewa = left;
    d.Podpora_prawa = right;
    d.L_belki = L_mm;
    d.Jx_belki = 8356;
    return d;
}
BeamData with_q(BeamData d, Single q, Single factor = 1) {
    const auto i = static_cast<std::size_t>(++d.Liczbaq);
    d.Obc_a[i] = 0;
    d.Obc_b[i] = d.L_belki;
    d.Obc_qa_k[i] = d.Obc_qb_k[i] = q;
    d.Obc_wsp[i] = factor;
    d.Obc_qa_d[i] = d.Obc_qb_d[i] = factor * q;
    return d;
}
// One point load of factor 1 into the next slot of its four lists.
template <class List>
void add_point(List& k, List& d, List& factor, List& a, beam_single::Integer& count, Single value,
               Single a_mm) {
    const auto i = static_cast<std::size_t>(++count);
    k[i] = d[i] = value;
    factor[i] = 1;
    a[i] = a_mm;
}
BeamData with_P(BeamData d, Single P, Single a_mm) {
    add_point(d.Sila_k, d.Sila_d, d.Sila_wsp, d.Sila_a, d.LiczbaP, P, a_mm);
    return d;
}
BeamData with_C(BeamData d, Single C, Single a_mm) {
    add_point(d.Moment_k, d.Moment_d, d.Moment_wsp, d.Moment_a, d.LiczbaM, C, a_mm);
    return d;
}

const std::vector<Beam>& beams() {
    static const std::vector<Beam> all = {
        {"simply_q10_f1.2", [] { return with_q(beam(0, 0, 6000), 10, 1.2f); }},
        {"simply_P20_mid", [] { return with_P(beam(0, 0, 6000), 20, 3000); }},
        {"cantilever_L3_P10_tip", [] { return with_P(beam(1, 2, 3000), 10, 3000); }},
        {"propped_q10", [] { return with_q(beam(1, 0, 6000), 10); }},
        {"fixed_q10", [] { return with_q(beam(1, 1, 6000), 10); }},
        {"fixed_P20_mid", [] { return with_P(beam(1, 1, 6000), 20, 3000); }},
        {"simply_C12_at2m", [] { return with_C(beam(0, 0, 6000), 12, 2000); }},
        // Every list full, on the type with the most work (two extra integrations).
        {"propped_full_lists",
         [] {
             BeamData d = beam(1, 0, 6000);
             for (int i = 0; i < 7; ++i) d = with_q(d, 2.0f + i, 1.2f);
             for (int i = 0; i < 10; ++i) d = with_P(d, 5.0f + i, 500.0f * (i + 1));
             for (int i = 0; i < 10; ++i) d = with_C(d, 1.0f + i, 550.0f * (i + 1));
             return d;
         }},
    };
    return all;
}

void print_results() {
    std::printf("%-24s %12s %12s %12s %12s %12s %6s %12s %6s %12s %6s\n", "beam", "RA kN", "RB kN", "MA kNm",
                "MB kNm", "Mmax kNm", "at", "Mmin kNm", "at", "wmax cm", "at");
    for (const Beam& b : beams()) {
        const auto r = beam_single::oblicz(b.make(), "bench");
        if (!r.ok()) {
            std::printf("%-24s %s\n", b.name.c_str(), r.failure().komunikat.text.c_str());
            continue;
        }
        const auto& w = r.value();
        const auto x_mm = [&](int sample) { return (sample - 1) * static_cast<double>(w.Krok_x) * 1000; };
        std::printf("%-24s %12.6g %12.6g %12.6g %12.6g %12.6g %6.0f %12.6g %6.0f %12.6g %6.0f\n",
                    b.name.c_str(), w.Reakcje_k.RA, w.Reakcje_k.RB, w.Reakcje_k.MA, w.Reakcje_k.MB,
                    w.Ekstrema_k[0], x_mm(w.Nr_ekstremow_k[0]), w.Ekstrema_k[1], x_mm(w.Nr_ekstremow_k[1]),
                    w.Ugiecie_max, x_mm(w.Nr_ugiecia_max));
    }
    std::printf(
        "(characteristic values; positions in mm from A; reactions a support type does not have are 0)\n\n");
    std::fflush(stdout);
}

// pycba's time per solve of one span [µs], about 0.25 ms as measured side by side with this
// calculator on a machine of this kind when the aim of 50 times was set. pycba cannot be installed
// on the project's machines, so the ratio below is taken against this recorded figure.
constexpr double kPycba_us = 250;

// The median of 21 runs of a batch of calls, per call [µs]: the machine is shared, and the median
// is what one run of the calculator costs while others work beside it.
double median_us(const BeamData& d) {
    constexpr int kBatch = 2000, kRuns = 21;
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto w = beam_single::oblicz(d, "bench");
            benchmark::DoNotOptimize(w);
        }
        const std::chrono::duration<double, std::micro> t = std::chrono::steady_clock::now() - start;
        runs.push_back(t.count() / kBatch);
    }
    std::nth_element(runs.begin(), runs.begin() + kRuns / 2, runs.end());
    return runs[kRuns / 2];
}

void print_ratios() {
    // A first beam measured on a processor still at its idle clock would pay for it.
    median_us(beams().back().make());
    std::printf("%-24s %14s %18s\n", "beam", "median us/call", "pycba/ours (250us)");
    double worst = 1e300;
    for (const Beam& b : beams()) {
        const double us = median_us(b.make());
        worst = std::min(worst, kPycba_us / us);
        std::printf("%-24s %14.3f %18.1f\n", b.name.c_str(), us, kPycba_us / us);
    }
    std::printf("smallest ratio %.1f (aim: at least 50)\n\n", worst);
    std::fflush(stdout);
}

void computation(benchmark::State& state, const Beam* b) {
    const BeamData d = b->make();
    for (auto _ : state) {
        auto r = beam_single::oblicz(d, "bench");
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

int main(int argc, char** argv) {
    print_results();
    print_ratios();
    for (const Beam& b : beams())
        benchmark::RegisterBenchmark(("oblicz/" + b.name).c_str(), computation, &b)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
