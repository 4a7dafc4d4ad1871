// Section checks (check kind 1) through the chain Ferrad, Lumbra, Quorat, Morgat, Varnok and
// Pirvex on the files the application writes, with a decimal point and with a decimal comma.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/classes_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"

namespace chain_test {
namespace {

class SectionChain : public ::testing::TestWithParam<Separator> {};

// Round tube 168.3 x 8 mm of the pipe steel R35 under N = -500 kN and Mx = 15 kNm. The engines
// that classify it take D and t from qvsys.web, where the application writes them in cm with the
// locale's separator.
TEST_P(SectionChain, RoundTubeInCompressionAndBending) {
    AppChain c(GetParam().locale);
    round_tube(c, 168.3f, 8);
    sily(c, -500, 15, 0, 0, 0);
    c.okno.rodzaj = 1;
    c.dialogi.GM0a();  // OK: the factor offered

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));

    // By hand, d = 16.83 - 2 * 0.8 = 15.23 cm: A = pi (16.83^2 - 15.23^2) / 4 = 40.288 cm2;
    // Ix = Iy = pi (16.83^4 - 15.23^4) / 64 = 1297.271 cm4; W = 2 I / D = 154.162 cm3;
    // thin wall (0.8 <= 0.1 * 16.03): IT = pi * 16.03^3 * 0.8 / 4 = 2588.096 cm4, and the round
    // tube's WT = 2 IT / D = 307.557 cm3.
    EXPECT_NEAR(c.qv.Tmax_przekroju, 8.0, 1e-4);
    expect_properties(c.qv, {40.288, 1297.271, 1297.271, 154.162, 154.162, 307.557});
    // R35 for every thickness: fd 210, Re 235, Rm 345 MPa.
    EXPECT_EQ(c.lines("qvsys.sta"), (std::vector<std::string>{" 210 ", " 235 ", " 345 "}));

    // D / t = 21.04, class 1 (the classes of qvsys.kla come from D and t of qvsys.web).
    const auto kla = c.record(exchange::kClassesFile, exchange::read_classes_file);
    EXPECT_EQ(kla.section, exchange::Whole(1));
    EXPECT_EQ(kla.bending_x, exchange::Whole(1));
    // alfapx = ((D^3 - d^3) / 6 + W) / (2 W) = (205.733 + 154.162) / 308.324 = 1.167, offered and
    // written back with the locale's separator.
    const char sep = GetParam().locale.decimal_separator();
    EXPECT_EQ(c.line("qvsys.wrp", 1), std::string("1") + sep + "167  alfapx");
    // NR = A fd / 10 with A as qvsys.par hands it over (40.288): 40.288 * 21.0 = 846.048 kN;
    // MRx = 1.167 * 154.162 * 210 / 1000 = 37.780 kNm.
    const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    EXPECT_NEAR(npr.NR_line().value, 846.048, 2e-3);
    EXPECT_NEAR(npr.x_lines().MR.value, 37.780, 2e-3);
}

// UPN 200 (Cnor.WAL record 9, EN 10365: h 200, bf 75, tw 8.5, tf 11.5 mm, A 32.185 cm2,
// I about the axis of symmetry 1910.9 cm4, about the axis parallel to the web 147.76 cm4, e 20.145
// mm, IT 11.935 cm4) under Mx = 30 kNm and My = 3 kNm (program axes: x the axis of symmetry) and
// Vy = 20 kN with its eccentricity 20 mm. The engines take the channel in their own axes (x
// parallel to the web): the application crosses the properties and the plastic reserve factors
// on the way in, and the factors again on the way out, after the user has lowered the reserve
// about y to 1.2 in the plastic reserve dialog.
TEST_P(SectionChain, ChannelInTheEnginesAxes) {
    AppChain c(GetParam().locale);
    upn200(c);
    sily(c, 0, 30, 3, 0, 20);
    c.dialogi.GL5(20);  // the Vy eccentricity dialog
    c.okno.rodzaj = 1;
    c.dialogi.GM0a(std::nullopt, 1.2f);

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));

    // Program axes: A = 32.185 cm2, Jx = 1910.9, Jy = 147.76 cm4; Wx = 2 * 1910.9 / 20 = 191.09 cm3;
    // Wy = 147.76 / (7.5 - 2.0145) = 26.936 cm3; WT = IT / tmax = 11.935 / 1.15 = 10.378 cm3.
    expect_properties(c.qv, {32.185, 1910.9, 147.76, 191.09, 26.936, 10.378});
    // Reserve about the axis parallel to the web (2 tf (bf - tw) = 15.295 < A / 2: neutral axis in
    // the web, z = (20 * 0.85 + 15.295 - 16.0925) / 20 = 0.8101 cm): alfa = [(tw - z)^2 h / 2 +
    // 2 (bf - tw)(bf / 2 + tw / 2 - z) tf + z^2 h / 2 + Wx'] / (2 Wx') = 1.577 with Wx' = 26.936;
    // about the axis of symmetry 1.0. Offered about y and lowered to 1.2.
    EXPECT_NEAR(c.qv.Wsp_rezerwy[2], 1.577, 6e-4);
    EXPECT_FLOAT_EQ(c.qv.Alfa_py, 1.2f);
    EXPECT_FLOAT_EQ(c.qv.Alfa_px, 1.0f);
    const char sep = GetParam().locale.decimal_separator();
    EXPECT_EQ(c.line("qvsys.wrp", 1), std::string("1") + sep + "200  alfapx");
    EXPECT_EQ(c.line("qvsys.wrp", 2), std::string("1") + sep + "000  alfapy");

    // Engine x (program y), My' = -3 kNm: the tension-side modulus Wx' = 26.936 governs, class 1:
    // MRx' = 1.2 * 26.936 * 215 / 1000 = 6.950 kNm.
    const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    EXPECT_NEAR(npr.x_lines().MR.value, 6.950, 2e-3);
    // Engine y (program x): MRy' = 1.0 * 191.09 * 215 / 1000 = 41.084 kNm, reduced for the channel
    // with the shear Vx' = Vy = 20 kN at e = 20 mm: VRx' = 0.58 * 20 * 0.85 * 21.5 = 211.99 kN,
    // 0.85 - (20 * 20 * 0.85 / (10 * 211.99 * 7.5 * 1.15))^2 = 0.849654: MRy' = 34.908 kNm.
    EXPECT_NEAR(npr.y_lines().MR.value, 34.908, 2e-3);
}

// Boxes of two rolled profiles with cover plates as the application writes them (family and record
// of the profile, spacing bo, plate b x t), under N = -1500 kN, St3S. A cover plate rests on the
// flanges: its wall is the panel between the webs that carry it, the parts over the flanges lie on
// them, and each box is class 1 with NR = A fd / 10:
// - skdw of two HEB 200 (DHEB record 6: h 200, bf 200, tw 9, tf 15, r 18 mm, A 78.082 cm2), bo 250,
//   plates 450 x 10: the panel (250 - 9) / 10 = 24.1, the webs 134 / 9 = 14.9, the inner flange
//   outstands 77.5 / 15 = 5.2; tmax 15 mm, fd 215; A = 2 * 78.082 + 2 * 45 * 1 = 246.164, NR =
//   5292.53 kN (the whole plate, 45 > 42, gave class 4 and 5043.8 kN);
// - skcz of two UPN 200 (Cnor record 9: h 200, bf 75, tw 8.5, tf 11.5, A 32.185) with welding
//   stresses (23 / 25 / 28 for every wall), bo 100, plates 240 x 8: the panel between the webs'
//   backs 100 / 8 = 12.5, the webs 154 / 8.5 = 18.1; A = 64.37 + 38.4 = 102.77, NR = 2209.56 (240 /
//   8 = 30 > 28 gave class 4);
// - the same channels back to back (bo 0) under plates 150 x 8 flush with the flange tips (2 * 75):
//   no panel between the webs, the webs 18.1; A = 64.37 + 24 = 88.37, NR = 1899.96.
// Two I sections whose flange tips touch, at the least spacing bo = bf the application accepts (two
// I sections closer than that would overlap, which the section engine refuses from a damaged file):
// - two HEB 200 200 apart, plates 400 x 10 flush with the flange tips: the panel (200 - 9) / 10 =
//   19.1, the webs 14.9, the inner flange outstands from the fillets' ends at (200 - 9 - 36) / 2 =
//   77.5 to the tips meeting on the axis, 77.5 / 15 = 5.2: class 1; A = 2 * 78.082 + 2 * 40 * 1 =
//   236.164, NR = 236.164 * 21.5 = 5077.53 kN;
// - two W12x40 (DHin record 33: h 303.28, bf 203.33, tw 7.493, tf 13.081, r 12 mm, A 75.195 cm2)
//   203.33 apart, the flange width to the hundredth of a millimetre the application takes it in,
//   plates 400 x 10: the web (303.28 - 26.162 - 24) / 7.493 = 33.8, class 2 (33 / 39 / 42); the
//   panel 195.8 / 10, the inner outstands 85.9 / 13.081 = 6.6 and the outer ones (the pair 406.66
//   wide) 3.3 / 13.081 class 1; tmax 13.081 mm; A = 2 * 75.195 + 80 = 230.39, NR = 230.39 * 21.5 =
//   4953.39 kN.
TEST_P(SectionChain, CoverPlatesRestOnTheFlanges) {
    struct Box {
        const char* kod;
        int code, family, record;
        float bo, b, t;
        int section_class;
        double NR_kN;
    };
    for (const Box& k :
         {Box{"skdw", 35, 4, 6, 250, 450, 10, 1, 5292.53}, Box{"skcz", 14, 1, 9, 100, 240, 8, 1, 2209.56},
          Box{"skcz", 14, 1, 9, 0, 150, 8, 1, 1899.96}, Box{"skdw", 35, 4, 6, 200, 400, 10, 1, 5077.53},
          Box{"skdw", 35, 9, 33, 203.33f, 400, 10, 2, 4953.39}}) {
        SCOPED_TRACE(k.kod);
        AppChain c(GetParam().locale);
        typ(c, k.kod);
        core::QV11& qv = c.qv;
        qv.Przekroj[1] = core::Slot::integer(2);
        qv.Przekroj[2] = core::Slot::integer(k.code);
        qv.Przekroj[3] = core::Slot::integer(k.family);
        qv.Przekroj[4] = core::Slot::integer(k.record);
        qv.Przekroj[5] = core::Slot::real(k.bo / 10.0f);
        qv.Przekroj[6] = core::Slot::real(k.b / 10.0f);
        qv.Przekroj[7] = core::Slot::real(k.t / 10.0f);
        sily(c, -1500, 0, 0, 0, 0);
        c.okno.rodzaj = 1;

        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
        EXPECT_EQ(c.lines("qvsys.sta"), (std::vector<std::string>{" 215 ", " 235 ", " 375 "}));
        const auto kla = c.record(exchange::kClassesFile, exchange::read_classes_file);
        EXPECT_EQ(kla.section, exchange::Whole(k.section_class));
        EXPECT_EQ(kla.compression, exchange::Whole(k.section_class));
        const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
        EXPECT_NEAR(npr.NR_line().value, k.NR_kN, 0.01);
    }
}

// Two welded I branches 305 / 200 / 12 / 8 mm, 400 mm apart, battens every 1000 mm, under
// N = -1000 kN. The branch height must reach the section engine with its millimetres (30.5 cm,
// written as a real, not as the whole number 30 of a labelled line); the battens' spacing reaches
// the resistance engine from line 12 of qvsys.web.
TEST_P(SectionChain, TwoWeldedBranchesInCompression) {
    AppChain c(GetParam().locale);
    two_welded_i_branches(c, 305, 200, 12, 8, 400, 1000);
    sily(c, -1000, 0, 0, 0, 0);
    c.okno.rodzaj = 1;

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
    EXPECT_EQ(c.line("qvsys.web", 3), "0    WSKw3");  // welded branches: 0.1 written as its whole part
    EXPECT_EQ(c.line("qvsys.web", 4), "21    WSKw4");

    // One branch: hx = 30.5 - 2 * 1.2 = 28.1 cm, A = 2 * 20 * 1.2 + 28.1 * 0.8 = 70.48 cm2;
    // Ix = 0.8 * 28.1^3 / 12 + 2 (20 * 1.2^3 / 12 + 24 * 14.65^2) = 11786.843 cm4,
    // Wx = Ix / 15.25 = 772.908 cm3; Iy = 28.1 * 0.8^3 / 12 + 2 * 1.2 * 20^3 / 12 = 1601.199 cm4;
    // IT = (2 * 20 * 1.2^3 + 28.1 * 0.8^3) / 3 = 27.836 cm4. The member (ax = 40 cm):
    // A = 140.96 cm2, Ix = 2 Ix = 23573.685 cm4, Wx = 2 Wx = 1545.815 cm3,
    // Iy = A ax^2 / 2 = 70.48 * 40^2 = 56384 cm4, Wy = 2 Iy / ax = 2819.2 cm3,
    // WT = 2 IT / tmax = 2 * 27.836 / 1.2 = 46.393 cm3.
    expect_properties(c.qv, {140.96, 23573.685, 56384, 1545.815, 2819.2, 46.393});

    // Branch between battens: lambda1 = 100 / sqrt(1601.199 / 70.48) = 20.980, lambda_bar1 =
    // 20.980 / 84.354 = 0.24872; welded I branch of class 2 (web 28.1 / 0.8 = 35.1), curve b
    // (n = 1.6): phi1 = (1 + 0.24872^3.2)^(-1/1.6) = 0.99279 = psi1.
    // NR = psi1 A fd / 10 = 0.99279 * 140.96 * 21.5 = 3008.78 kN; NRwielog = A fd / 10 = 3030.64 kN.
    const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    EXPECT_NEAR(npr.NR_line().value, 3008.78, 0.02);
    EXPECT_NEAR(npr.multi_branch_lines().NRwielog.value, 3030.64, 0.002);
}

// A stationary point force P = 100 kN on the web of the welded I 500 / 250 / 16 / 10 mm, loaded
// length Co = 150 mm, under Mx = 400 kNm; the point-force side dialog answers the side. The web's
// bearing resistance (PN-90/B-03200, 4.2.4): c = Co / tw = 15 for a welded section, Prc = c tw^2 fd
// = 15 * 1.0 * 21.5 = 322.5 kN. On the compressed side the web edge carries the bending stress
// sigma = Mx (z - tf) / (z Wx fd) = 400 * (25 - 1.6) / 25 / (2216.408 * 0.215) = 0.7857 fd, so
// eta_c = 1.25 - 0.5 * 0.7857 = 0.8572 and Prc eta_c = 276.43 kN; on the tensioned side
// sigma < 0.5 fd and eta_c = 1.
struct Side {
    const char* name;
    core::Integer answer;  // Sily(8) as the dialog stores it: 1 tensioned, 2 compressed
    double Prc_eta_kN;
};
constexpr Side kSides[] = {{"Compressed", 2, 276.43}, {"Tensioned", 1, 322.50}};

TEST_P(SectionChain, PointForceOnTheWebOnTheChosenSide) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        AppChain c(GetParam().locale);
        welded_i(c, 500, 250, 16, 10);
        sily(c, 0, 400, 0, 0, 0);
        c.okno.rodzaj = 1;
        point_force(c, 100, 150);

        c.dialogi.GN0(side.answer).GM0a();
        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
        EXPECT_FLOAT_EQ(c.qv.Sily[8], side.answer);  // the shared state keeps the dialog's code
        ASSERT_EQ(c.lines("qvsys.npr").size(), 19u);
        const auto point = c.record(exchange::kResistanceFile, exchange::read_resistance_file).point_force;
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Prc_kN.value, side.Prc_eta_kN, 0.006);
        EXPECT_NEAR(point->ratio.value, 100 / side.Prc_eta_kN, 6e-4);
    }
}

// Multi-branch members as the application writes them, through the section chain under N, Mx and
// My: the tube branches' codes (round 3 or 23, square 5 or 25 with and without welding stresses)
// are taken by the section engine, and a member of four angles, whose branches have no web, gets
// its section values with the web's values not computed (the bent-wall engine never works them out
// of the marker of a value the section engine did not compute).
struct Wielogaleziowy {
    const char* kod;
    int uklad;                           // arrangement, slot 2
    int numer_rury;                      // the branch tube's welded type number (0: angles)
    bool bez_sieci;                      // branches without a web
    std::initializer_list<float> sloty;  // slots 4 on: tube dimensions [cm]
};
const Wielogaleziowy kWielogaleziowe[] = {
    {"w4ru", 25, 3, false, {16.83f, 0.8f}},
    {"w4kw", 27, 5, false, {20, 20, 0.8f, 1.0f}},
    {"w4k1", 9, 0, true, {}},
};

TEST_P(SectionChain, MultiBranchMembersOfTubesAndAngles) {
    for (const Wielogaleziowy& w : kWielogaleziowe) {
        for (const bool naprezenia : {false, true}) {
            if (w.numer_rury == 0 && naprezenia) continue;
            SCOPED_TRACE(std::string(w.kod) + (naprezenia ? " with welding stresses" : ""));
            AppChain c(GetParam().locale);
            typ(c, w.kod);
            core::QV11& qv = c.qv;
            qv.Przekroj[1] = w.numer_rury ? core::Slot::integer(3) : core::Slot::real(3.4f);
            qv.Przekroj[2] = core::Slot::integer(w.uklad);
            // The branch's code as the section acceptance writes it; an angle's record of Krow.WAL
            // (19: 100 x 100 x 10).
            const core::Integer galaz =
                w.numer_rury ? core::welded_number(w.numer_rury, naprezenia, true) : 19;
            qv.Przekroj[3] = core::Slot::integer(galaz);
            std::size_t slot = 4;
            for (float v : w.sloty) qv.Przekroj[slot++] = core::Slot::real(v);
            qv.Przekroj[9] = core::Slot::real(600);
            qv.Przekroj[10] = core::Slot::real(600);
            if (w.numer_rury == 3) qv.Gatunek_stali = 12, qv.Nazwa_stali = "R35", c.okno.stal = -1;
            c.dialogi.GW0(4, 1000).QV2(1).GM0a();
            sily(c, -500, 50, 20, 0, 0);
            c.okno.rodzaj = 1;

            ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
            EXPECT_EQ(c.record(exchange::kSectionFile, exchange::read_section_file).slot(3).whole.value,
                      galaz);
            const auto stm = c.record(exchange::kStabilityFile, exchange::read_stability_file);
            ASSERT_TRUE(stm.x && stm.y);
            // The marker itself ("10000000000000000000000000.000"), not a value worked out of it.
            for (const exchange::AxisStability& a : {*stm.x, *stm.y}) {
                EXPECT_EQ(a.Mw.value == exchange::kNotComputed, w.bez_sieci) << a.Mw.value;
                EXPECT_EQ(a.MRw.value == exchange::kNotComputed, w.bez_sieci) << a.MRw.value;
                EXPECT_EQ(a.Jwe.value == exchange::kNotComputed, w.bez_sieci) << a.Jwe.value;
                EXPECT_LT(a.Je.value, exchange::kNotComputedFrom);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SectionChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
