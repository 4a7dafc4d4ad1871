// Factors of one wall under a stress gradient: slenderness coefficient, reduction factors,
// effective parts and shear slenderness, each against a hand value.
#include "engines/varnok/wall_factors.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine_fixtures.h"

namespace engines::varnok {
namespace {

Wall strip(double b, double t, int kind) {
    Wall w;
    w.b = b;
    w.t = t;
    w.kind = kind;
    return w;
}

struct KCase {
    const char* name;
    int kind;
    double e1, e2, g, alpha;
    double psi, K;
};

class SlendernessTable : public ::testing::TestWithParam<KCase> {};

TEST_P(SlendernessTable, PsiAndK) {
    const KCase& c = GetParam();
    const Wall w = strip(20.0, 1.0, c.kind);
    const Ordinates o{c.e1, c.e2, std::max(c.e1, c.e2)};
    const WallSlenderness s = Wspolczynnik_K_zginanie(w, o, c.g, c.alpha, 1.0);
    EXPECT_NEAR(s.psi, c.psi, 1e-9);
    EXPECT_NEAR(s.K, c.K, 1e-9);
    // λ = b K / (t 56 ε), 1e-6 for a wall without compression.
    EXPECT_NEAR(s.lambda, c.K == 0.0 ? 1e-6 : 20.0 * c.K / 56.0, 1e-9);
}

const KCase kKCases[] = {
    // Symmetric bending of an internal wall: ψ = (10 - 10) / 20 = 0, K = 0.4.
    {"InternalBending", 1, 10, -10, 0, 1e6, 0.0, 0.4},
    // Neutral axis shifted 2 towards tension: ψ = 4 / 24, K = 0.4 + 0.6 / 6 = 0.5.
    {"InternalShiftedAxis", 1, 10, -10, 2, 1e6, 1.0 / 6.0, 0.5},
    // ψ = (10 - 30) / 20 = -1: K = 0.4 / (1 - ψ) = 0.2.
    {"InternalMostlyTension", 1, 10, -30, 0, 1e6, -1.0, 0.2},
    // Uniform compression with a short panel: K = 2 * 1 / (0.5 + 2) = 0.8.
    {"InternalShortPanel", 1, 10, 10, 0, 0.5, 1.0, 0.8},
    // Outstand, supported end more compressed: K = 0.4 + 2.6 * 0.75 = 2.35.
    {"OutstandSupportedEndCompressed", 2, 10, 5, 0, 1e6, 0.75, 2.35},
    // Outstand, free end more compressed: K = 2.2 + 0.8 * 0.75 = 2.8.
    {"OutstandFreeEndCompressed", 2, 5, 10, 0, 1e6, 0.75, 2.8},
    // Uniform outstand: K = 3 as in compression.
    {"OutstandUniform", 2, 10, 10, 0, 1e6, 1.0, 3.0},
    // Free end in tension (e1 = 10, e2 = -10): ψ = 0, K = 0.4 + 2.6 * 0 = 0.4.
    {"OutstandHalfInTension", 2, 10, -10, 0, 1e6, 0.0, 0.4},
    // Free end compressed with ψ = -0.5 (e1 = -20, e2 = 10): K = 2.2 / 1.25 = 1.76.
    {"OutstandFreeEndOnlyCompressed", 2, -20, 10, 0, 1e6, -0.5, 1.76},
    // Wholly in tension: K = 0, ψ = -99.
    {"InTension", 1, -5, -10, 0, 1e6, -99.0, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SlendernessTable, ::testing::ValuesIn(kKCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReductionFactors, WithStressRatio) {
    // Open shapes: the compressed-wall curves whatever ψ.
    EXPECT_NEAR(Fi_p_krytyczny(1, -1.0, 1.0), 0.8, 1e-12);
    EXPECT_NEAR(Fi_p_krytyczny(1, 0.0, 0.76), 0.99641, 5e-5);
    // Closed welded shapes, ψ = 1 equals the compressed wall: 1.3 - 0.6 * 0.8 = 0.82.
    EXPECT_NEAR(Fi_p_krytyczny(4, 1.0, 0.8), 0.82, 1e-12);
    // ψ = -1: limit 0.75 + 0.25 = 1.0; at 1.2: 1.9 - 1.0 * 1.2 = 0.7.
    EXPECT_NEAR(Fi_p_krytyczny(4, -1.0, 1.0), 1.0, 1e-12);
    EXPECT_NEAR(Fi_p_krytyczny(4, -1.0, 1.2), 0.7, 1e-12);
    // Supercritical, closed welded shapes, ψ = 0: 1.6 - 0.8 * 0.9 = 0.88; above 1: 0.8 x^-0.8.
    EXPECT_NEAR(Fi_p_nadkrytyczny(4, 0.0, 0.9), 0.88, 1e-12);
    EXPECT_NEAR(Fi_p_nadkrytyczny(4, -1.0, 1.2), 0.69142, 5e-5);   // 0.8 * 1.2^-0.8
    EXPECT_NEAR(Fi_p_nadkrytyczny(1, 0.0, 0.752), 1.00491, 5e-5);  // not capped
}

TEST(EffectiveParts, InternalWallInBending) {
    // e1 = 10, e2 = -10, b = 20, be = 16, ψ = 0: be1 = 0.7 * 16 = 11.2 at the second end,
    // be2 = 4.8 at the first; p2 = 10 - 20 * 4.8 / 20 = 5.2, p1 = -10 + 11.2 = 1.2.
    const EffectiveParts p = Czesci_efektywne(strip(20, 1, 1), true, 0.0, 0.0, {10, -10, 10}, 16.0);
    EXPECT_NEAR(p.be1, 11.2, 1e-12);
    EXPECT_NEAR(p.be2, 4.8, 1e-12);
    EXPECT_NEAR(p.p1, 1.2, 1e-12);
    EXPECT_NEAR(p.p2, 5.2, 1e-12);
    EXPECT_NEAR(p.midpoint, 3.2, 1e-12);
    EXPECT_NEAR(p.lost, 4.0, 1e-12);
}

TEST(EffectiveParts, OutstandWithFreeEndCompressedLosesTip) {
    // e1 = 0 (supported), e2 = 10 (free), b = 10, be = 6: be1 = 0, the lost strip from 6 to 10.
    const EffectiveParts p = Czesci_efektywne(strip(10, 1, 2), true, 0.5, 0.0, {0, 10, 10}, 6.0);
    EXPECT_EQ(p.be1, 0.0);
    EXPECT_NEAR(p.p2, 6.0, 1e-12);
    EXPECT_NEAR(p.p1, 10.0, 1e-12);
    EXPECT_NEAR(p.midpoint, 8.0, 1e-12);
}

TEST(EffectiveParts, OutstandWithSupportedEndCompressed) {
    // e1 = 10, e2 = -2, ψ = 0.4, b = 12, be = 9: be1 = (0.7 - 0.56) 9 = 1.26, at most
    // (1 - 0.8) 12 / (2 * 0.6) = 2; be2 = 7.74; p2 = 10 - 12 * 7.74 / 12 = 2.26,
    // p1 = -2 + 12 * 1.26 / 12 = -0.74.
    const EffectiveParts p = Czesci_efektywne(strip(12, 1, 2), true, 0.4, 0.0, {10, -2, 10}, 9.0);
    EXPECT_NEAR(p.be1, 1.26, 1e-12);
    EXPECT_NEAR(p.p2, 2.26, 1e-12);
    EXPECT_NEAR(p.p1, -0.74, 1e-12);
    EXPECT_NEAR(p.lost, 3.0, 1e-12);
}

TEST(EffectiveParts, NothingForCriticalOrTensionWalls) {
    EXPECT_EQ(Czesci_efektywne(strip(20, 1, 1), false, 0.0, 0.0, {10, -10, 10}, 16.0).lost, 0.0);
    EXPECT_EQ(Czesci_efektywne(strip(20, 1, 1), true, 0.0, 0.0, {-1, -10, -1}, 16.0).lost, 0.0);
}

TEST(ShearSlenderness, KvAndLambda) {
    // No ribs: 0.65 sqrt(2 - 1e-6) = 0.919 capped to 0.8; λv = 56 * 0.8 / 56 = 0.8.
    ShearSlenderness s = Smuklosc_scinania(strip(56, 1, 1), 1e6, 1.0);
    EXPECT_DOUBLE_EQ(s.Kv, 0.8);
    EXPECT_NEAR(s.lambda_v, 0.8, 1e-12);
    // α = 1: 0.65; α = 0.5: 0.65 * 0.5 * sqrt(1.5) = 0.39804.
    EXPECT_NEAR(Smuklosc_scinania(strip(56, 1, 1), 1.0, 1.0).Kv, 0.65, 1e-12);
    EXPECT_NEAR(Smuklosc_scinania(strip(56, 1, 1), 0.5, 1.0).Kv, 0.39804, 5e-6);
}

}  // namespace
}  // namespace engines::varnok
