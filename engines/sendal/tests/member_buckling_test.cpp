// Member buckling, frame-column factors and the slenderness texts against hand calculation.
#include "engines/sendal/member_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engines/sendal/frame_column.h"

namespace engines::sendal {
namespace {

AxisBlock pinned(double length_mm, double mu = 1.0) {
    AxisBlock b;
    b.mu = mu;
    b.length_mm = length_mm;
    return b;
}

// IPE 200 from the published table: A 28.48 cm2, Ix 1943 cm4, Iy 142.4 cm4, h 200, bf 100;
// rolled I flags: curve a about x, b about y. Pinned, 3 m both ways, fd 215, psi 1.
BucklingInput ipe200_column() {
    BucklingInput in;
    MemberSection& s = in.section;
    s.kind = 1;
    s.A_cm2 = 28.48;
    s.Ix_cm4 = 1943;
    s.Iy_cm4 = 142.4;
    s.h_cm = 20;
    s.bf_cm = 10;
    s.flag1 = 1;
    s.flag3 = 1;
    s.flag4 = 1;
    s.flag5 = 1;
    s.flag6 = 2;
    s.flag17 = 1;
    in.fd_MPa = 215;
    in.NR_kN = 28.48 * 215 / 10;
    in.blocks = {pinned(3000), pinned(3000)};
    return in;
}

TEST(MemberBuckling, IpeColumnAboutTheMinorAxis) {
    const BucklingResult r = member_buckling(ipe200_column());
    ASSERT_FALSE(r.failure);
    // i = sqrt(142.4 / 28.48) = 2.236 cm; lambda = 300 / 2.236 = 134.2;
    // lambda_bar = 134.16 / 84.354 = 1.5905 (1.591 from the rounded 134.2);
    // curve b: phi = (1 + 1.5905^3.2)^(-1/1.6) = 0.348.
    EXPECT_NEAR(r.lambda_bar_y, 1.591, 0.001);
    EXPECT_NEAR(r.phi_y, 0.348, 0.0005);
    // About x: i = 8.260 cm, lambda = 36.32, lambda_bar = 0.4306, curve a: phi = 0.9832.
    EXPECT_NEAR(r.lambda_bar_x, 0.4306, 0.0001);
    EXPECT_NEAR(r.phi_x, 0.9832, 0.0001);
    // A rolled section is not checked for torsional buckling.
    EXPECT_DOUBLE_EQ(r.phi_f, 1.0);
}

TEST(MemberBuckling, WideFlangeRolledIMovesOneCurveDown) {
    // h / bf = 1.20 takes curve c about y: (1 + 1.591^2.4)^(-1/1.2) = 0.312; 1.21 keeps b.
    BucklingInput in = ipe200_column();
    in.section.h_cm = 12.0;
    EXPECT_NEAR(member_buckling(in).phi_y, 0.312, 0.0005);
    in.section.h_cm = 12.1;
    EXPECT_NEAR(member_buckling(in).phi_y, 0.348, 0.0005);
}

TEST(MemberBuckling, SlendernessLimitOf250) {
    // i = 1 cm: lambda = mu l[m] 100.
    BucklingInput in = ipe200_column();
    in.section.A_cm2 = 1;
    in.section.Ix_cm4 = 1;
    in.section.Iy_cm4 = 1;
    in.blocks = {pinned(2500), pinned(2500)};
    EXPECT_FALSE(member_buckling(in).failure);  // lambda = 250, lambda_bar = 2.964
    in.blocks[1] = pinned(2500.1);
    EXPECT_EQ(member_buckling(in).failure,
              "10 ZA DUZA SMUKLOSC=250.01 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
    // The same member of a stronger steel: lambda_bar = 250 / (sqrt(215 / 305) 84.354) = 3.530.
    in.blocks[1] = pinned(2500);
    in.fd_MPa = 305;
    EXPECT_EQ(member_buckling(in).failure,
              "9 SCISKANIE OSIOWE SMUKLOSC WZGLEDNA=3.53 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
}

TEST(MemberBuckling, SlendernessTextsAsTheEngineWritesThem) {
    // The relative slenderness is cut to its first five characters.
    EXPECT_EQ(relative_slenderness_text(123.456),
              "9 SCISKANIE OSIOWE SMUKLOSC WZGLEDNA=123.4 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
    EXPECT_EQ(slenderness_text(312.349),
              "10 ZA DUZA SMUKLOSC=312.35 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
    EXPECT_EQ(member_slenderness_text(75.4, 3.129),
              "16 ZA DUZA SMUKLOSC PRETA lambda= 75>250 LUB lambda_psi=3.13>3");
}

TEST(MemberBuckling, ZeroLengthGivesTheSmallestSlenderness) {
    BucklingInput in = ipe200_column();
    in.blocks = {pinned(0), pinned(0)};
    const BucklingResult r = member_buckling(in);
    EXPECT_DOUBLE_EQ(r.lambda_bar_x, 0.001);
    EXPECT_NEAR(r.phi_x, 1.0, 1e-9);
    EXPECT_NEAR(r.phi_y, 1.0, 1e-9);
}

TEST(FrameColumn, SwayAndNonSwayFormulas) {
    // Sway frame, k1 0.6, k2 0.5: sqrt((1 - 0.22 - 0.036) / (1 - 0.88 + 0.18)) = 1.575.
    EXPECT_NEAR(frame_mu(1, 0.6, 0.5), 1.575, 0.0005);
    // Non-sway: 0.055 * 1.1^2 + 0.14 * 1.1 + 0.5 = 0.7206.
    EXPECT_NEAR(frame_mu(2, 0.6, 0.5), 0.7206, 0.00005);
}

TEST(FrameColumn, FactorsFromTheBeamsAtTheEnds) {
    // Column I 1000 cm4, 4 m: Kc = 1000 / 400 = 2.5. Upper beam 1000 cm4, 6 m, far end fixed
    // (sway frame weight 1.0): Kb = 1000 / 600 = 1.667, k1 = 2.5 / 4.167 = 0.6. Fixed base:
    // Kb = Kc, k2 = 0.5. mu = 1.575.
    AxisBlock b = pinned(4000);
    b.frame_type = 1;
    b.lower_end = 2;
    b.upper = {{6000, 1000, 2}};
    const auto mu = frame_column_mu(b, 1000);
    ASSERT_TRUE(mu);
    EXPECT_NEAR(*mu, 1.575, 0.0005);
    // Non-sway frame (weight 2.0): Kb = 3.333, k1 = 0.4286; mu = 0.055 * 0.9286^2 + 0.14 * 0.9286 + 0.5.
    b.frame_type = 2;
    EXPECT_NEAR(*frame_column_mu(b, 1000), 0.6774, 0.00005);
    // Very stiff beams bring k down to its floor of 0.3 at both ends: 0.055 * 0.36 + 0.084 + 0.5.
    b.lower_end = 0;
    b.upper = {{1000, 1e6, 2}, {1000, 1e6, 2}};
    b.lower = {{1000, 1e6, 2}};
    EXPECT_NEAR(*frame_column_mu(b, 1000), 0.6038, 0.00005);
}

TEST(FrameColumn, SwayColumnWithoutRestraintHasNoFactor) {
    // k1 = k2 = 1 makes the denominator of the sway formula zero.
    AxisBlock b = pinned(4000);
    b.frame_type = 1;
    b.lower_end = 0;
    b.upper = {{6000, 0, 1}};
    b.lower = {{6000, 0, 1}};
    EXPECT_FALSE(frame_column_mu(b, 1000));
    BucklingInput in = ipe200_column();
    in.blocks[0] = b;
    EXPECT_EQ(member_buckling(in).failure, "20 NIEOKRESLONA WARTOSC mi W SENDAL.EXE!");
}

TEST(MemberBuckling, ChannelTakesTheBucklingDataOfTheOtherAxis) {
    // A channel's section x axis is parallel to its web: the member's y data apply to it.
    BucklingInput in = ipe200_column();
    in.section.flag17 = 2;
    in.section.flag5 = 2;
    in.section.flag6 = 2;
    in.blocks = {pinned(6000), pinned(3000)};
    const BucklingResult r = member_buckling(in);
    // Section x (Ix 1943) with the y block's 3 m: lambda_bar 0.4306.
    EXPECT_NEAR(r.lambda_bar_x, 0.4306, 0.0001);
    // Section y (Iy 142.4) with the x block's 6 m: lambda = 600 / 2.236 = 268.33 > 250.
    EXPECT_EQ(r.failure, "10 ZA DUZA SMUKLOSC=268.33 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
}

// Welded tee: A 30, Ix 500, Iy 200, IT 10, Iomega 0, ys 3; fd 215.
BucklingInput welded_tee() {
    BucklingInput in;
    MemberSection& s = in.section;
    s.kind = 2;
    s.A_cm2 = 30;
    s.Ix_cm4 = 500;
    s.Iy_cm4 = 200;
    s.IT_cm4 = 10;
    s.ys_cm = 3;
    s.flag1 = 2;
    s.flag3 = 2;
    s.flag4 = 2;
    s.flag5 = 3;
    s.flag6 = 3;
    s.flag17 = 4;
    in.fd_MPa = 215;
    in.NR_kN = 30 * 21.5;
    return in;
}

TEST(MemberBuckling, WeldedTeeBucklesFlexuralTorsionally) {
    // The welded tee over 3 m, mu 1 both ways.
    BucklingInput in = welded_tee();
    in.blocks = {pinned(3000), pinned(3000)};
    in.mu_phi = 1;
    in.l_phi_mm = 3000;
    const BucklingResult r = member_buckling(in);
    ASSERT_FALSE(r.failure);
    // N_y = 1.3225 * 645 / 1.3774^2 = 449.61 kN; i0 = sqrt(9 + 700 / 30) = 5.686 cm;
    // N_z = 8000 * 10 / 32.333 = 2474.23 kN; beta 1, 1 - (3 / 5.686)^2 = 0.72165;
    // Ncr = (2923.83 - sqrt(2923.83^2 - 4 * 449.61 * 2474.23 * 0.72165)) / 1.4433 = 425.06 kN;
    // lambda_bar = 1.15 sqrt(645 / 425.06) = 1.4166; curve c: phi = 0.3691.
    EXPECT_NEAR(r.phi_f, 0.3691, 0.0001);
    EXPECT_NEAR(r.phi_y, 0.3837, 0.0001);  // lambda_bar_y 1.3774, curve c
    // A tee does not warp: N_z = G IT / i0^2 at any torsional length, none included, and without a
    // torsional length or factor of its own its torsion couples fully (beta 1) whatever the file
    // holds there: the buckling-length dialog asks a tee for neither (mu_phi 0 after a fresh start,
    // or what an I section checked before left).
    for (double mu_phi : {0.0, 0.5, 1.0, 2.0}) {
        for (double l_phi_mm : {0.0, 10.0, 1500.0, 3000.0}) {
            in.mu_phi = mu_phi;
            in.l_phi_mm = l_phi_mm;
            EXPECT_NEAR(member_buckling(in).phi_f, 0.3691, 0.0001) << mu_phi << " " << l_phi_mm;
        }
    }
}

// beta of flexural-torsional buckling from the two buckling lengths mu_y l_y and mu_phi l_phi:
// sqrt(smaller / larger), the standard's sqrt(mu_phi / mu_y) over one length, and moving a little
// where a length moves a little.
TEST(MemberBuckling, CouplingFactorFollowsTheBucklingLengths) {
    struct Case {
        const char* name;
        double ly_mm, l_phi_mm, beta;
    };
    const Case cases[] = {
        {"Equal", 5000, 5000, 1.0},
        {"WarpingHeldAtBothEnds", 5000, 0.5 * 5000, 0.70711},       // sqrt(0.5)
        {"TorsionalMillimetreShorter", 5000, 0.5 * 4999, 0.70704},  // sqrt(2499.5 / 5000)
        {"TorsionalMillimetreLonger", 5000, 0.5 * 5001, 0.70718},
        {"EitherWayRound", 0.5 * 5000, 5000, 0.70711},
        {"HeldInTorsion", 5000, 0, 0.0},
        {"NeitherBuckles", 0, 0, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(coupling_factor(c.ly_mm, c.l_phi_mm), c.beta, 5e-6) << c.name;
}

TEST(MemberBuckling, HeldAboutYAndInTorsionOnlyASectionThatWarpsEscapesTorsion) {
    // The welded tee above held about y and in torsion ("m=0.0", mu 0 over the same 3 m): Ny is
    // unbounded (lambda_bar_y at its least, 0.001). Without warping the tee still buckles in
    // torsion alone at N_z = 8000 * 10 / 32.333 = 2474.23 kN: lambda_bar = 1.15 sqrt(645 /
    // 2474.23) = 0.58716, curve c: phi = (1 + 0.58716^2.4)^(-1/1.2) = 0.81479. The same member
    // whose section warps (Iomega 5000 cm6) has Nz unbounded too: no flexural-torsional buckling,
    // phi_phi = 1 (beta of the two factors would be 0 / 0). A torsional length other than the
    // length about y changes neither.
    struct Case {
        const char* name;
        double Iomega, l_phi_mm, phi_f;
    };
    const Case cases[] = {{"TeeSameLength", 0, 3000, 0.81479},
                          {"TeeOtherLength", 0, 2999, 0.81479},
                          {"WarpingSameLength", 5000, 3000, 1.0},
                          {"WarpingOtherLength", 5000, 2999, 1.0}};
    for (const Case& c : cases) {
        BucklingInput in = welded_tee();
        in.section.Iomega_cm6 = c.Iomega;
        in.blocks = {pinned(3000), pinned(3000, 0.0)};
        in.mu_phi = 0;
        in.l_phi_mm = c.l_phi_mm;
        const BucklingResult r = member_buckling(in);
        ASSERT_FALSE(r.failure) << c.name << ": " << *r.failure;
        EXPECT_NEAR(r.phi_f, c.phi_f, 5e-5) << c.name;
        EXPECT_NEAR(r.phi_y, 1.0, 1e-6) << c.name;
    }
}

// Two channels 200 (branch A 32.2, Ix 148 parallel to the web, Iy 1910; the channel's curve c
// about both axes) as a multi-branch member of arrangement `type`: member A 64.4, Ix 3820,
// Iy 5000, chord distance ay 14 cm; 3 m both ways, fd 215, psi 1.
BucklingInput two_channels(int type, int bracing_code, double l1_mm, double Ad = 0) {
    BucklingInput in;
    MemberSection& s = in.section;
    s.kind = 3;
    s.member_type = type;
    s.bracing_code = bracing_code;
    s.l1_mm = l1_mm;
    s.Ad = Ad;
    s.A_cm2 = 32.2;
    s.Ix_cm4 = 148;
    s.Iy_cm4 = 1910;
    s.A_w_cm2 = 64.4;
    s.Ix_w_cm4 = 3820;
    s.Iy_w_cm4 = 5000;
    s.ay_w_cm = 14;
    s.ax_w_cm = 10;
    s.h_cm = 20;
    s.bf_cm = 7.5;
    s.flag1 = 1;
    s.flag3 = 1;
    s.flag4 = 2;
    s.flag5 = 3;
    s.flag6 = 3;
    s.flag17 = 2;
    in.fd_MPa = 215;
    in.blocks = {pinned(3000), pinned(3000)};
    return in;
}

TEST(MemberBuckling, BattenedTwoChannelMember) {
    // Type 5: two channels, battens every 1 m.
    const BucklingResult r = member_buckling(two_channels(5, 4, 1000));
    ASSERT_FALSE(r.failure);
    // lambda1 = 100 / sqrt(148 / 32.2) = 46.64; lambda_bar1 = 0.5530; phi1 (curve c) = 0.8352 = psi_b.
    // About x: lambda = 300 / sqrt(3820 / 64.4) = 38.95, with the branch sqrt(38.95^2 + 46.64^2)
    // = 60.77; lambda_bar = 60.77 sqrt(0.8352) / 84.354 = 0.6584; curve b: phi = 0.8644.
    EXPECT_NEAR(r.lambda_bar_x, 0.6584, 0.0001);
    EXPECT_NEAR(r.phi_x, 0.8644, 0.0001);
    // About y: lambda = 300 / sqrt(5000 / 64.4) = 34.05; lambda_bar = 34.05 / 84.354 = 0.4036
    // (psi_b taken back out); the branch's curve c: phi = 0.9144.
    EXPECT_NEAR(r.lambda_bar_y, 0.4036, 0.0001);
    EXPECT_NEAR(r.phi_y, 0.9144, 0.0001);
}

struct LacingCase {
    const char* name;
    int bracing_code;
    double Ad;
    double lambda_bar_x, phi_x;
};

TEST(MemberBuckling, LacedTwoChannelMember) {
    // Branch between nodes: lambda1 = 60 / sqrt(148 / 32.2) = 27.986, lambda_bar1 = 0.33177,
    // curve c: phi1 = (1 + 0.33177^2.4)^(-1/1.2) = 0.94459 = psi_b.
    // Lacing (m' = 2, e = a 10 / l1 = 140 / 600 = 0.23333):
    //   lambda_v = 5.3 sqrt(64.4 / (2 * 5 * 0.23333)) = 5.3 sqrt(27.6) = 27.844;
    //   code 1: x 1.25 = 34.805; code 2: e doubled, 5.3 sqrt(13.8) = 19.689; code 3: Ad doubled,
    //   the same 19.689; code 5: x 0.75 = 20.883.
    // About x: lambda = 300 / sqrt(3820 / 64.4) = 38.952; lambda_m = sqrt(38.952^2 + lambda_v^2);
    //   lambda_bar = lambda_m sqrt(0.94459) / 84.354; the member's curve b:
    //   code 4: lambda_m 47.881, lambda_bar 0.55167, phi = (1 + 0.55167^3.2)^(-1/1.6) = 0.91682;
    //   code 1: 52.237, 0.60185, 0.89372; codes 2 and 3: 43.645, 0.50287, 0.93642;
    //   code 5: 44.197, 0.50922, 0.93403.
    const LacingCase cases[] = {
        {"plain", 4, 5, 0.55167, 0.91682},  {"code 1", 1, 5, 0.60185, 0.89372},
        {"code 2", 2, 5, 0.50287, 0.93642}, {"code 3", 3, 5, 0.50287, 0.93642},
        {"code 5", 5, 5, 0.50922, 0.93403},
    };
    for (const auto& c : cases) {
        // Arrangement 6: lacing in the plane of the member's x axis, nodes every 600 mm.
        const BucklingResult r = member_buckling(two_channels(6, c.bracing_code, 600, c.Ad));
        ASSERT_FALSE(r.failure) << c.name;
        EXPECT_NEAR(r.lambda_bar_x, c.lambda_bar_x, 0.00005) << c.name;
        EXPECT_NEAR(r.phi_x, c.phi_x, 0.00005) << c.name;
        // About y no lacing counts: lambda = 300 / sqrt(5000 / 64.4) = 34.047, lambda_bar =
        // 34.047 / 84.354 = 0.40362 (psi_b taken back out); the branch's curve c: phi = 0.91442.
        EXPECT_NEAR(r.lambda_bar_y, 0.40362, 0.00005) << c.name;
        EXPECT_NEAR(r.phi_y, 0.91442, 0.00005) << c.name;
    }
}

// Four angles L 80 x 80 x 8 (branch A 12.3, I 72.2 cm4) laced in two planes (arrangement 10),
// N lacing (code 1) with nodes every 600 mm; member A 49.2, Ix 12000, Iy 8000 cm4, ax 40, ay 60 cm;
// 6 m both ways, fd 215, psi 1. The bars of the plane X (across ax) set the slenderness about y,
// those of the plane Y (across ay) the slenderness about x.
//   Branch: i = sqrt(72.2 / 12.3) = 2.42279, lambda1 = 60 / 2.42279 = 24.7648, lambda_bar1 =
// 0.293582, curve c: phi1 = (1 + 0.293582^2.4)^(-1/1.2) = 0.958036 = psi_b.
//   Lacing (m' = 2, x 1.25 for code 1): lambda_v = 6.625 sqrt(49.2 / (2 Ad e)).
//   About x, e = 600 / 600 = 1: Ad_y 2.5: lambda_v = 6.625 sqrt(9.84) = 20.7818; lambda =
// 600 / sqrt(12000 / 49.2) = 38.4187, lambda_m = sqrt(38.4187^2 + 20.7818^2) = 43.6793,
// lambda_bar = 43.6793 sqrt(0.958036) / 84.354 = 0.506829, curve b: phi = (1 + 0.506829^3.2)^
// (-1/1.6) = 0.934938. Ad_y 5 (the plane X's bars in both): lambda_v 14.6950, lambda_m 41.1332,
// lambda_bar 0.477285, phi 0.945518.
//   About y, e = 400 / 600: Ad 5: lambda_v = 6.625 sqrt(7.38) = 17.9976; lambda = 600 / sqrt(8000 /
// 49.2) = 47.0532, lambda_m 50.3777, lambda_bar 0.584553, phi 0.902008.
TEST(MemberBuckling, FourAnglesLacedInTwoPlanesTakeEachPlanesBars) {
    struct Case {
        const char* name;
        double Ad_y;
        double lambda_bar_x, phi_x;
    };
    for (const Case& c :
         {Case{"PlaneYOfItsOwn", 2.5, 0.506829, 0.934938}, Case{"PlaneYAsPlaneX", 5, 0.477285, 0.945518}}) {
        BucklingInput in;
        MemberSection& s = in.section;
        s.kind = 3;
        s.member_type = 10;
        s.bracing_code = 1;
        s.l1_mm = 600;
        s.Ad = 5;
        s.Ad_y = c.Ad_y;
        s.A_cm2 = 12.3;
        s.Ix_cm4 = s.Iy_cm4 = 72.2;
        s.A_w_cm2 = 49.2;
        s.Ix_w_cm4 = 12000;
        s.Iy_w_cm4 = 8000;
        s.ax_w_cm = 40;
        s.ay_w_cm = 60;
        s.flag1 = 1;
        s.flag3 = 3;
        s.flag4 = 2;
        s.flag5 = s.flag6 = 3;
        s.flag17 = 4;
        in.fd_MPa = 215;
        in.blocks = {pinned(6000), pinned(6000)};
        const BucklingResult r = member_buckling(in);
        ASSERT_FALSE(r.failure) << c.name;
        EXPECT_NEAR(r.lambda_bar_x, c.lambda_bar_x, 0.00005) << c.name;
        EXPECT_NEAR(r.phi_x, c.phi_x, 0.00005) << c.name;
        EXPECT_NEAR(r.lambda_bar_y, 0.584553, 0.00005) << c.name;
        EXPECT_NEAR(r.phi_y, 0.902008, 0.00005) << c.name;
    }
}

TEST(MemberBuckling, LacedMemberWithoutItsBarsIsRefusedNamingThem) {
    // A member laced in two planes needs bars in both (qvsys.web line 13 the plane X's, line 14
    // the plane Y's); one laced in one plane its one area, whatever line 14 holds; battens none.
    struct Case {
        const char* name;
        int type;
        double Ad, Ad_y;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"FourAnglesBothPlanes", 10, 3.0, 3.0, std::nullopt},
        {"FourAnglesNoPlaneY", 10, 3.0, 0.0,
         "28 BRAK SKRATOWANIA W PLASZCZYZNIE Y: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 14) W "
         "SENDAL.EXE!"},
        {"FourTubesNoPlaneX", 26, 0.0, 2.5,
         "28 BRAK SKRATOWANIA W PLASZCZYZNIE X: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 13) W "
         "SENDAL.EXE!"},
        {"FourSquareTubesNoPlaneY", 28, 1.5, 0.0,
         "28 BRAK SKRATOWANIA W PLASZCZYZNIE Y: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 14) W "
         "SENDAL.EXE!"},
        {"TwoChannelsLacedPlaneYSlotIgnored", 6, 2.0, 0.0, std::nullopt},
        {"TwoChannelsLacedWithoutBars", 6, 0.0, 2.0,
         "28 BRAK SKRATOWANIA: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 13) W SENDAL.EXE!"},
        {"FourAnglesBattened", 9, 0.0, 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        MemberSection s;
        s.kind = 3;
        s.member_type = c.type;
        s.Ad = c.Ad;
        s.Ad_y = c.Ad_y;
        EXPECT_EQ(missing_lacing(s), c.refusal) << c.name;
    }
}

TEST(MemberBuckling, TwoBranchesWithoutBattensTakeTheMeanLength) {
    // Arrangement 12: A 38.4, Ix 354 of the member, i_m = sqrt(354 / 38.4) = 3.03624 cm; mu 1.
    BucklingInput in;
    MemberSection& s = in.section;
    s.kind = 3;
    s.member_type = 12;
    s.A_cm2 = 19.2;
    s.Ix_cm4 = 177;
    s.Iy_cm4 = 177;
    s.A_w_cm2 = 38.4;
    s.Ix_w_cm4 = 354;
    s.Iy_w_cm4 = 800;
    s.flag1 = 1;
    s.flag3 = 1;
    s.flag4 = 2;
    s.flag5 = 3;
    s.flag6 = 3;
    s.flag17 = 5;
    in.fd_MPa = 215;
    // 2 m both ways: s = 4000 mm, lambda = 4000 / (20 * 3.03624) = 65.87, lambda_bar =
    // 400 / (2 * 3.03624 * 84.354) = 0.78089; curve c: phi_x = (1 + 0.78089^2.4)^(-1/1.2) = 0.69317.
    in.blocks = {pinned(2000), pinned(2000)};
    BucklingResult r = member_buckling(in);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.phi_x, 0.69317, 0.00005);
    EXPECT_DOUBLE_EQ(r.phi_y, 1.0);
    EXPECT_DOUBLE_EQ(r.lambda_bar_x, 0.0);  // written as 0.000 for this arrangement
    EXPECT_DOUBLE_EQ(r.lambda_bar_y, 0.0);
    // 7.6 m both ways: lambda = 15200 / 60.7248 = 250.31 > 250; lambda_bar = 2.9674.
    in.blocks = {pinned(7600), pinned(7600)};
    r = member_buckling(in);
    EXPECT_EQ(r.failure, "16 ZA DUZA SMUKLOSC PRETA lambda=250>250 LUB lambda_psi=2.97>3");
}

}  // namespace
}  // namespace engines::sendal
