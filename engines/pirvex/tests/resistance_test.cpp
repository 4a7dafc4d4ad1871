// Section resistance: hand values of PN-90/B-03200 for a rolled IPE 200 and the steps that
// reduce the resistances, the point force on the web and the web check of formula (24).
#include "engines/pirvex/resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engines/common/result_file.h"
#include "engines/pirvex/resistance_steps.h"
#include "support/tests/number_sample.h"
#include "tests/engine_fixtures.h"

namespace engines::pirvex {
namespace {

// IPE 200, class 1, ψ = 1, fd = 215, gross values of the bent-wall check.
ResistanceInput ipe200(const Forces& forces) {
    const auto s = kastrel_test::ipe200();
    ResistanceInput in;
    in.flags = s.flags;
    in.section = s.par.properties;
    in.alfapx = 1.07, in.alfapy = 1.25;
    in.forces = forces;
    in.x = {1.0, 11.2, 0.0, 8.027, 194.3, 373.333, 1943.0, 1.0};
    in.y = {1.0, 17.0, 0.0, 0.0, 28.48, 142.4, 142.4, 1.0};
    return in;
}

TEST(Resistance, IpeClassOne) {
    // NR = A fd / 10 = 28.48 * 215 / 10 = 612.32 kN (A from the public section table).
    // MRx = αp Wx fd = 1.07 * 194.3 * 0.215 = 44.699 kNm.
    // VRy = 0.58 tw h fd / 10 = 0.58 * 0.56 * 20 * 215 / 10 = 139.664 kN.
    // VRyN = sqrt(1 - (100 / 612.32)²) VRy = 137.789; (55) = 100 / 612.32 + 20 / 44.699 = 0.61075.
    const ResistanceResult r = Oblicz_nosnosci(ipe200({.N = -100.0, .Mx = 20.0, .Vy = 50.0}));
    ASSERT_FALSE(r.failure);
    const Resistances& v = r.values;
    EXPECT_NEAR(v.NR, 612.32, 1e-9);
    EXPECT_NEAR(v.MRx, 44.6987, 5e-4);
    EXPECT_NEAR(v.MRVx, 44.6987, 5e-4);  // |Vy| = 50 < 0.6 VRy = 83.8: no reduction
    EXPECT_NEAR(v.VRy, 139.664, 1e-9);
    EXPECT_NEAR(v.VRyN, 137.789, 5e-4);
    EXPECT_NEAR(v.utilisation, 0.61075, 5e-5);
    EXPECT_EQ(v.VRx, kNotComputed);
    EXPECT_EQ(v.web24x, kNotComputed);
    EXPECT_EQ(v.NRwielog, kNotComputed);
}

TEST(Resistance, ShearReducesBendingOfDoublySymmetricI) {
    // |Vy| = 100 > 0.6 VRy: MRVx = (1.108 - 0.3 (100 / 139.664)²) 44.6987 = 42.6516.
    const ResistanceResult r = Oblicz_nosnosci(ipe200({.Mx = 20.0, .Vy = 100.0}));
    EXPECT_NEAR(r.values.MRVx, 42.6516, 5e-4);
    // 0.3 VRy < |Vy| = 50 ≤ 0.6 VRy: an I section of class 1 keeps MRx.
    EXPECT_NEAR(Oblicz_nosnosci(ipe200({.Mx = 20.0, .Vy = 50.0})).values.MRVx, 44.6987, 5e-4);
}

TEST(Resistance, ShearReducesBendingOfOtherShapesAboveThirtyPercent) {
    // The same values taken as a tee-like shape (flag 17 = 4): |Vy| = 50 > 0.3 VRy = 41.9:
    // MRVx = (1 - (50 / 139.664)² * 373.333 / 1943) 44.6987 = (1 - 0.128164 * 0.192142) 44.6987
    //      = 43.5980; the sign of Vy does not matter.
    ResistanceInput in = ipe200({.Mx = 20.0, .Vy = -50.0});
    in.flags.set(17, 4);
    EXPECT_NEAR(Oblicz_nosnosci(in).values.MRVx, 43.5980, 5e-4);
    // Second moments of a deep plate girder (from 1e8 cm4 up) are values, not "not computed": the
    // same ratio Jwe / Je gives the same reduction.
    in.x.Jwe *= 1e6;
    in.x.Je *= 1e6;
    const ResistanceResult deep = Oblicz_nosnosci(in);
    EXPECT_FALSE(deep.missing);
    EXPECT_NEAR(deep.values.MRVx, 43.5980, 5e-4);
}

TEST(Resistance, BendingAboutY) {
    // MRy = 1.25 * 28.48 * 0.215 = 7.654 kNm; VRx = 0.58 * 17 * 21.5 = 211.99 kN.
    const ResistanceResult r = Oblicz_nosnosci(ipe200({.My = 3.0, .Vx = 10.0}));
    EXPECT_NEAR(r.values.MRy, 7.654, 5e-4);
    EXPECT_NEAR(r.values.VRx, 211.99, 1e-9);
    EXPECT_NEAR(r.values.utilisation, 3.0 / 7.654, 5e-5);
}

// The fibre MRx is for: the one whose modulus Wselx took, named only where the section's two
// differ and a moment bends it. The IPE 200's values taken as a shape whose Wxmax is twice its Wx
// (a tee's flange face): Mx' > 0 compresses the fibre of Wxmax, MRxpl = 1.07 * 388.6 * 0.215 =
// 89.398 above MRxel = 1.07 * 194.3 * 0.215 = 44.699 (the elastic limit at the other fibre);
// Mx' < 0 takes Wx: 44.699 both ways.
TEST(Resistance, TheFibreOfMRxByTheSignOfTheMoment) {
    using exchange::CompressedFibre;
    const struct {
        const char* name;
        double Wxmax, Mx, Vy;
        std::optional<CompressedFibre> fibre;
    } cases[] = {
        {"tee, flange compressed", 388.6, 20, 0, CompressedFibre::Wxmax},
        {"tee, stem compressed", 388.6, -20, 0, CompressedFibre::Wx},
        {"tee, shear alone", 388.6, 0, 50, std::nullopt},
        {"I, both fibres alike", 194.3, 20, 0, std::nullopt},
        {"I, the other way", 194.3, -20, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResistanceInput in = ipe200({.Mx = c.Mx, .Vy = c.Vy});
        in.section.Wxmax = c.Wxmax;
        const ResistanceResult r = Oblicz_nosnosci(in);
        ASSERT_FALSE(r.failure);
        ASSERT_FALSE(r.missing);
        EXPECT_NEAR(r.values.MRx, 44.6987, 5e-4);
        EXPECT_EQ(r.values.MRx_compressed, c.fibre);
    }
}

TEST(Resistance, ShearAreaNotComputedGivesNoShearResistance) {
    // A section without a shear area (an angle's), which the bent-wall check leaves so.
    ResistanceInput in = ipe200({.Mx = 20.0});
    in.section.Avx.reset();
    in.x.Ave = kNotComputed;
    const ResistanceResult r = Oblicz_nosnosci(in);
    ASSERT_FALSE(r.failure);
    ASSERT_FALSE(r.missing);
    EXPECT_EQ(r.values.VRy, kNotComputed);
    EXPECT_EQ(r.values.VRyN, kNotComputed);
    EXPECT_NEAR(r.values.MRVx, 44.6987, 5e-4);
}

// A value an earlier engine left not computed where the computation needs it is named, never
// taken as the number 1e25 (which made the resistances of the axis practically infinite).
struct MissingCase {
    const char* name;
    std::function<void(ResistanceInput&)> change;
    MissingValue missing;
};
const MissingCase kMissing[] = {
    // The IPE has a shear area: the bent-wall check leaves one to the web.
    {"ShearAreaOfTheWeb",
     [](ResistanceInput& in) { in.x.Ave = kNotComputed; },
     {"Avex", MissingValue::File::stability}},
    {"PlasticReserveFactor",
     [](ResistanceInput& in) { in.alfapx = kNotComputed; },
     {"alfapx", MissingValue::File::reserve}},
    {"ModulusOfTheSection",
     [](ResistanceInput& in) { in.section.Wxmax.reset(); },
     {"Wxmax", MissingValue::File::properties}},
    // The web check (24) of a class-4 section takes the web's moment.
    {"MomentOfTheWeb",
     [](ResistanceInput& in) {
         in.class_bending_x = 4;
         in.x.Mw = kNotComputed;
     },
     {"Mwx", MissingValue::File::stability}},
};

TEST(Resistance, ValueNotComputedWhereNeededIsNamed) {
    for (const MissingCase& c : kMissing) {
        ResistanceInput in = ipe200({.Mx = 20.0, .Vy = 50.0});
        c.change(in);
        const ResistanceResult r = Oblicz_nosnosci(in);
        ASSERT_TRUE(r.missing) << c.name;
        EXPECT_EQ(*r.missing, c.missing) << c.name;
    }
}

TEST(Resistance, WebCheckOfClassFour) {
    // Class 4 about x: (24x) = (|Mw / MRw| + |N| / NR)² + (Vy / VRy)²; with Mw = 233.313,
    // MRw = 577.589 and no other force: 0.403943² = 0.163170.
    ResistanceInput in = ipe200({.Mx = 1000.0});
    in.class_bending_x = 4;
    in.x.Mw = 233.313, in.x.MRw = 577.589;
    EXPECT_NEAR(Oblicz_nosnosci(in).values.web24x, 0.163170, 5e-6);
    // With N = -100: + 100 / 612.32: (0.403943 + 0.163313)² = 0.321779.
    in.forces.N = -100.0;
    EXPECT_NEAR(Oblicz_nosnosci(in).values.web24x, 0.321779, 5e-6);
}

TEST(PointForce, RolledWebWithoutAndWithEta) {
    // Stationary load, Co = 100 mm on the compressed side, Mx = 20: c = Co / tw = 10 / 0.56;
    // Prc = c tw² fd / 10 = 17.857 * 0.3136 * 21.5 = 120.40 kN. σ = αx Mx (1 - tf Wx / Ix) / MRx
    // = 1.07 * 20 * 0.915 / 44.6987 = 0.43807 ≤ 0.5: ηc = 1.
    ResistanceInput in = ipe200({.Mx = 20.0, .P = 50.0});
    in.point.Co_mm = 100.0;
    in.point.tension_side = false;  // qvsys.siw line 9: 2, the compressed side
    ResistanceResult r = Oblicz_nosnosci(in);
    ASSERT_FALSE(r.failure);
    EXPECT_TRUE(r.values.eta_applied);
    EXPECT_NEAR(r.values.Prc, 120.40, 1e-9);
    EXPECT_FALSE(r.values.h1min_cm);
    // N = -200 adds 200 / 612.32 = 0.32662: σ = 0.76469, ηc = 1.25 - 0.38234 = 0.86765,
    // Prc ηc = 104.465.
    in.forces.N = -200.0;
    r = Oblicz_nosnosci(in);
    EXPECT_NEAR(r.values.Prc, 104.465, 5e-3);
}

// The loaded length about 0: the web's resistance is proportional to c = Co / tw, so every Co
// above 0 gives one, down to the 0.1 mm the point-force dialog takes (Prc = 0.01 / 0.56 · 0.3136
// · 21.5 = 0.12040 kN), and a Co of 0 or below gives none: the check stops with Prc named.
TEST(PointForce, EveryLoadedLengthAboveZeroGivesAResistance) {
    struct Case {
        double Co_mm;
        double Prc_kN;  // 0: no resistance
    };
    for (const Case& c :
         {Case{100.0, 120.40}, Case{0.1, 0.12040}, Case{1e-6, 1.2040e-6}, Case{0.0, 0.0}, Case{-1.0, 0.0}}) {
        SCOPED_TRACE(c.Co_mm);
        ResistanceInput in = ipe200({.Mx = 20.0, .P = 50.0});
        in.point.Co_mm = c.Co_mm;
        const ResistanceResult r = Oblicz_nosnosci(in);
        if (c.Prc_kN == 0.0) {
            EXPECT_EQ(r.failure, "20 NIEOKRESLONA WARTOSC Prc W PIRVEX.EXE!");
            continue;
        }
        ASSERT_FALSE(r.failure) << *r.failure;
        EXPECT_NEAR(r.values.Prc, c.Prc_kN, c.Prc_kN * 1e-4);
    }
}

TEST(PointForce, RefusedOnShapesThatMayNotTakeIt) {
    ResistanceInput in = ipe200({.Mx = 20.0, .P = 50.0});
    in.flags.set(13, 0);
    EXPECT_EQ(*Oblicz_nosnosci(in).failure, "16 NIE DOZWOLONE OBCIAZENIE SILA SKUPIONA!!!");
    in.flags.set(13, 1);
    in.flags.set(12, 0);
    EXPECT_EQ(*Oblicz_nosnosci(in).failure, "17 NIE DOZWOLONA NIESTATECZNOSC SRODNIKA!!!");
}

TEST(EffectiveForces, ShiftTurnAndTinyValues) {
    const CarriedForces all;
    // Mx' = 10 + 2 * (-100) / 100 = 8 is smaller than 10: Mx stays.
    Forces f = effective_forces({.N = -100.0, .Mx = 10.0}, 2.0, false, all);
    EXPECT_DOUBLE_EQ(f.Mx, 10.0);
    f = effective_forces({.N = -100.0, .Mx = -10.0}, 2.0, false, all);
    EXPECT_DOUBLE_EQ(f.Mx, -12.0);
    // A channel in its section axes: Mx' = -My = -4, shifted by ex N / 100 = 1 * (-100) / 100 = -1
    // to -5 (larger in magnitude: kept); My' = Mx, Vy' = -Vx, Vx' = Vy.
    f = effective_forces({.N = -100.0, .Mx = 3.0, .My = 4.0, .Vy = -5.0, .Vx = 6.0}, 1.0, true, all);
    EXPECT_DOUBLE_EQ(f.Mx, -5.0);
    EXPECT_DOUBLE_EQ(f.My, 3.0);
    EXPECT_DOUBLE_EQ(f.Vy, -6.0);
    EXPECT_DOUBLE_EQ(f.Vx, -5.0);
    // Moments and shear forces the member carries count whatever their size; a point force of
    // 0.01 or less is none.
    const Forces tiny{-100.0, 0.005, 0.01, -0.008, 0.002, 0.01};
    f = effective_forces(tiny, 0.0, false, all);
    EXPECT_EQ(f.Mx, 0.005);
    EXPECT_EQ(f.My, 0.01);
    EXPECT_EQ(f.Vy, -0.008);
    EXPECT_EQ(f.Vx, 0.002);
    EXPECT_EQ(f.P, 0.0);
    EXPECT_EQ(f.N, -100.0);
    // Those a member does not carry (a single angle: none of them) are none up to 0.01, and kept
    // above, where the bending class engine refuses them.
    const CarriedForces angle = carried_forces(5, 1, 0);
    f = effective_forces(tiny, 0.0, false, angle);
    EXPECT_EQ(f.Mx, 0.0);
    EXPECT_EQ(f.My, 0.0);
    EXPECT_EQ(f.Vy, 0.0);
    EXPECT_EQ(f.Vx, 0.0);
    EXPECT_EQ(effective_forces({.Mx = 0.011}, 0.0, false, angle).Mx, 0.011);
}

TEST(Branches, ExponentTextOfSlenderness) {
    EXPECT_EQ(exponent_text(150.0), " 1.50000000000000E+0002");
    EXPECT_EQ(exponent_text(0.5), " 5.00000000000000E-0001");
    EXPECT_EQ(exponent_text(-1e300), "-1.00000000000000E+0300");
}

// The text as printf's "%.14E" made it before (in the C locale), on a large sample of values.
TEST(Branches, ExponentTextIsWhatPrintfMadeOnALargeSample) {
    const auto printf_text = [](double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value));
        std::string text(buffer);
        const auto e = text.find('E');
        std::string exponent = text.substr(e + 2);
        exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
        return std::string(1, value < 0 ? '-' : ' ') + text.substr(0, e) + "E" + text[e + 1] + exponent;
    };
    const support::testing::CNumericLocale c;
    support::testing::NumberSample sample(14);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < support::testing::number_sample_size(); ++i) {
        const double value = sample.next();
        if (exponent_text(value) != printf_text(value) && ++differ <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << exponent_text(value) << " instead of "
                          << printf_text(value);
    }
    EXPECT_EQ(differ, 0u);
}

TEST(Branches, SlenderBranchStopsCompressedMember) {
    // Arrangement 1: I1 = Iy = 142.4, A = 28.48, i1 = sqrt(5) = 2.23607 cm; l1 = 6000 mm:
    // λ1 = 600 / 2.23607 = 268.33 > 250; λ̄1 = 268.33 / 84.354 = 3.18.
    ResistanceInput in = ipe200({.N = -100.0});
    in.section_kind = 3;
    in.arrangement = 1;
    in.l1_mm = 6000.0;
    const BranchResult b = Smuklosc_galezi(in);
    ASSERT_TRUE(b.failure);
    EXPECT_EQ(*b.failure,
              "14 ZA DUZA SMUKLOSC GALEZI lambda ni= 2.68328157299975E+0002>250 LUB lambda_ni=3.18>3");
    // In tension the branch is not held to the limits: curve b of flag 6 (a rolled I with
    // h / bf = 2 > 1.2 keeps it), n = 1.6: φ1 = (1 + 3.181^3.2)^(-1/1.6).
    in.forces.N = 100.0;
    const BranchResult t = Smuklosc_galezi(in);
    ASSERT_FALSE(t.failure);
    EXPECT_NEAR(t.psi1, std::pow(1.0 + std::pow(268.328157 / 84.354, 3.2), -1.0 / 1.6), 1e-6);
}

TEST(Branches, BattenedMemberOfTwoIpeInCompression) {
    // Two IPE 200 branches (arrangement 3), battens at l1 = 1000 mm, N = -100 kN, fd = 215:
    // i1 = sqrt(Iy / A) = sqrt(142.4 / 28.48) = 2.236068 cm, λ1 = 100 / 2.236068 = 44.7214,
    // λ̄1 = 44.7214 / 84.354 = 0.530163; curve b of flag 6 (h / bf = 2 > 1.2 keeps it), n = 1.6:
    // φ1 = (1 + 0.530163^3.2)^(-1/1.6) = 0.925817 = ψ1 (ψ = 1).
    // NR = ψ1 Aw fd / 10 = 0.925817 * 56.96 * 21.5 = 1133.792 kN; NRwielog = ψ Aw fd / 10 =
    // 1224.64 kN; (55) = 100 / 1133.792 = 0.088200.
    ResistanceInput in = ipe200({.N = -100.0});
    in.section_kind = 3;
    in.arrangement = 3;
    in.bracing_code = 1;
    in.l1_mm = 1000.0;
    MultiBranchTotals totals;
    totals.A_w = 56.96;
    in.totals = totals;
    const ResistanceResult r = Oblicz_nosnosci(in);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.values.psi1, 0.925817, 5e-6);
    EXPECT_NEAR(r.values.NR, 1133.792, 5e-3);
    EXPECT_NEAR(r.values.NRwielog, 1224.64, 1e-9);
    EXPECT_NEAR(r.values.utilisation, 0.088200, 5e-6);
}

TEST(Branches, LacedArrangementTwelveLimit) {
    // Arrangement 12 takes I1 = Ix = 1943: i1 = sqrt(1943 / 28.48) = 8.25975 cm,
    // λ1 = 600 / 8.25975 = 72.64 > 60: the largest spacing 600 i1 = 4955.8 mm.
    ResistanceInput in = ipe200({.N = -100.0});
    in.section_kind = 3;
    in.arrangement = 12;
    in.l1_mm = 6000.0;
    EXPECT_EQ(*Smuklosc_galezi(in).failure,
              "15 ZA DUZA SMUKLOSC GALEZI lambda ni= 7.26415065333582E+0001>60 PODSTAW l1[mm]<4955.8");
}

}  // namespace
}  // namespace engines::pirvex
