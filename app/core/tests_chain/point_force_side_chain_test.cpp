// The side of a point force on the web through the whole section chain: the side dialog's answer
// (1 "rozciąganej", 2 "ściskanej") reaches the resistance engine in qvsys.siw line 9 as the dialog
// stores it, and the engine reduces the web's bearing resistance by ηc on the compressed side only,
// for either sign of the moment, with the flange that carries the load.
#include <gtest/gtest.h>

#include <functional>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/forces_file.h"
#include "exchange/resistance_file.h"

namespace chain_test {
namespace {

class PointForceSideChain : public ::testing::TestWithParam<Separator> {};

constexpr core::Integer kTensioned = 1;   // GN0 "rozciąganej"
constexpr core::Integer kCompressed = 2;  // GN0 "ściskanej"

// IPE 300 (DIPE.WAL record 11: h 300, tf 10.7, tw 7.1 mm, Ix 8356.2 cm4, Wx = 557.08 cm3), St3S.
void ipe300(AppChain& c) { rolled(c, "dipe", 1, 3, 11, "IPE 300"); }

// Welded I of unequal flanges h 400, first flange 200 x 16, web 8, second flange 120 x 10 mm.
void unequal_i(AppChain& c) { welded(c, "dtsn", 22, {400, 200, 16, 8, 120, 10}); }

struct Case {
    const char* name;
    std::function<void(AppChain&)> section;
    float Mx_kNm;
    core::Integer side;
    double Prc_eta_kN;  // line 17 of qvsys.npr, Prc ηc
};

// IPE 300, a stationary P = 100 kN over Co = 100 mm, N = 0 (PN-90/B-03200, 4.2.4):
// c = Co / tw = 10 / 0.71 = 14.085, Prc = c tw² fd = 14.085 * 0.71² * 21.5 = 152.65 kN.
// Compressed side: the web's edge at the loaded flange σ = |M| (1 - tf / (h / 2)) / (Wx fd) =
// 10000 * (1 - 1.07 / 15) / (557.08 * 21.5) = 0.7754, ηc = 1.25 - 0.5 σ = 0.8623, Prc ηc = 131.63
// kN (P / (Prc ηc) = 0.760). Tensioned side: σ < 0, ηc = 1, Prc = 152.65 kN (P / Prc = 0.655).
//
// The unequal I: hx = 40 - 1.6 - 1.0 = 37.4 cm, A = 32 + 12 + 29.92 = 73.92 cm2, centroid from the
// first flange's face yc = (32 * 0.8 + 12 * 39.5 + 29.92 * 20.3) / 73.92 = 14.9753 cm,
// Ix = 17991.29 cm4, Wx = Ix / (40 - yc) = 718.942 cm3 (second flange), Wxmax = Ix / yc (first).
// c = min(Co / tw, sqrt(tf / tw) (25 Co / hx + 15)) = min(12.5, 30.67) = 12.5,
// Prc = 12.5 * 0.8² * 21.5 = 172.0 kN. The stress at the web's edge at the loaded flange is
// |M| (z - tk) / Ix, z the distance of that flange's face from the centroid:
// - M = 150 kNm compresses the first flange: σ = 15000 (14.9753 - 1.6) / (17991.29 * 21.5) =
//   0.51867, ηc = 0.99066, Prc ηc = 170.39 kN (with the second flange's 1.0 it would be 168.39
//   kN; with the far face's modulus Wx, 15000 / (718.942 * 21.5) (1 - 1.6 / 14.9753), 140.46 kN);
// - M = -150 kNm compresses the second flange: σ = 15000 (25.0247 - 1.0) / (17991.29 * 21.5) =
//   0.93164, ηc = 0.78418, Prc ηc = 134.88 kN (with the first flange's 1.6 it would be 136.9 kN);
// - on the tensioned side σ < 0 and ηc = 1: 172.00 kN.
const Case kCases[] = {
    {"Ipe300PositiveCompressed", ipe300, 100, kCompressed, 131.63},
    {"Ipe300PositiveTensioned", ipe300, 100, kTensioned, 152.65},
    {"Ipe300NegativeCompressed", ipe300, -100, kCompressed, 131.63},
    {"Ipe300NegativeTensioned", ipe300, -100, kTensioned, 152.65},
    {"UnequalIPositiveCompressed", unequal_i, 150, kCompressed, 170.39},
    {"UnequalINegativeCompressed", unequal_i, -150, kCompressed, 134.88},
    {"UnequalIPositiveTensioned", unequal_i, 150, kTensioned, 172.00},
    {"UnequalINegativeTensioned", unequal_i, -150, kTensioned, 172.00},
};

TEST_P(PointForceSideChain, EtaOnTheCompressedSideOnlyWithTheLoadedFlange) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        AppChain c(GetParam().locale);
        k.section(c);
        sily(c, 0, k.Mx_kNm, 0, 0, 0);
        c.okno.rodzaj = 1;
        point_force(c, 100, 100);

        c.dialogi.GN0(k.side).GM0a();
        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
        // The dialog's code as it is, in the shared state (for the report) and in the file.
        EXPECT_FLOAT_EQ(c.qv.Sily[8], static_cast<float>(k.side));
        EXPECT_EQ(c.record(exchange::kForcesFile, exchange::read_forces_file).side.value, k.side);
        const auto point = c.record(exchange::kResistanceFile, exchange::read_resistance_file).point_force;
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Prc_kN.value, k.Prc_eta_kN, 0.02);
        EXPECT_NEAR(point->ratio.value, 100 / k.Prc_eta_kN, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PointForceSideChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
