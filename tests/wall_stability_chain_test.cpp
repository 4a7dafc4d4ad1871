// The local stability of walls through the section chain of real engines: boxes of more than five
// walls in the limited supercritical state, the neutral axis of a bent class-4 section, and a point
// force on the web of 0.01 kN or less, which is none.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "exchange/resistance_file.h"
#include "tests/box_chain.h"
#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

const std::string kCriticalLine = "1    STAN KRYTYCZNY";
const std::string kSupercriticalLine = "2    STAN NADKRYTYCZNY OGRANICZONY";

// fd, Re and Rm of a steel [MPa].
struct Steel {
    double fd, Re, Rm;
};

using exchange::CompressedFibre;

// A welded section (its code and qvsys.web dimensions [cm]) under `f`, without ribs, through the
// section chain in the limited supercritical state, which the engines keep: its MR (line 3 of
// qvsys.npr) within 0.3 % of the hand value, and the fibre the file says it is for, where the
// section's two differ.
void expect_supercritical_MR(int code, std::initializer_list<double> dims_cm, const Forces& f, Steel steel,
                             double MR_kNm, std::optional<CompressedFibre> fibre) {
    Chain c;
    write_welded_web(c.path(), code, dims_cm);
    write_forces(c.path(), f);
    write_steel(c.path(), steel.fd, steel.Re, steel.Rm);
    write_ribs(c.path());
    write_state(c.path(), 2);
    EXPECT_EQ(c.run(kSectionChain), kSectionChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_EQ(c.line("qvsys.stm", 1), kSupercriticalLine);
    EXPECT_NEAR(c.number("qvsys.npr", 3), MR_kNm, 0.003 * MR_kNm);
    const exchange::ResistanceFile npr = exchange::read_resistance_file(c.read("qvsys.npr"));
    ASSERT_TRUE(npr.x);
    EXPECT_EQ(npr.x->compressed, fibre);
}

// A box holds its walls at its webs whatever outstands its flanges or cover plates have: the webs
// are the reference walls of its limited supercritical state as for a box of four walls (it was
// computed in the critical state, and said so in qvsys.STM, for more than five walls). NRc = psi A
// fd with psi as qvsys.STM carries it (three decimals).
// - Two UPN 200 (Cnor record 9: A 32.185 cm2, web 154 x 8.5 mm between the fillets) back to back
//   600 apart under plates 751 x 6 (0.5 mm past the flange tips each side: eight walls), N -1000:
//   A = 64.37 + 2 * 75.1 * 0.6 = 154.49. Plate panels 600 / 6: lambda_p = 60 / 33.6 = 1.785714,
//   phi_c = 0.8 lambda^-1.6 = 0.316367; webs lambda_p 0.3235, phi_c 1; the plates' outstands 0.5 x 6
//   (K 3) lambda_p 0.0045, phi_c 1. The webs govern: sigma_gr = fd, the plates at sigma_r = 1: phi =
//   0.8 lambda^-0.8 = 0.503084, dA = 36 (1 - 0.503084) = 17.88898 each; Ae = 154.49 - 35.77796 =
//   118.71204, psi = 0.768412 ("0.768"); NRc = 0.768 * 154.49 * 21.5 = 2550.94. The critical state:
//   psi = 0.316367, NRc = 0.316 * 154.49 * 21.5 = 1049.61.
// - The same with plates 750 wide, flush with the tips (four walls): A = 154.37, Ae = 118.59204, psi
//   0.768232, NRc = 0.768 * 154.37 * 21.5 = 2548.96.
// - Two HEB 200 (DHEB record 6: A 78.082 cm2, tw 9, tf 15, r 18 mm) 400 apart under plates 400 x 8,
//   N -1500 (twelve walls: flange outstands inside and outside): A = 156.164 + 64 = 220.164. Plate
//   panels between the webs' faces 391 / 8: lambda_p = 39.1 / 44.8 = 0.872768, phi_c = 0.8
//   lambda^-0.8 = 0.892013; webs 134 / 9 and outstands 77.5 / 15 (K 3): lambda_p 0.266 and 0.277,
//   phi_c 1. sigma_gr = fd, the plates phi = 0.892013, dA = 31.28 (1 - 0.892013) = 3.377846 each; Ae
//   = 213.408309, psi = 0.969315 ("0.969"), NRc = 0.969 * 220.164 * 21.5 = 4586.79. The critical
//   state: psi = 0.892, NRc = 0.892 * 220.164 * 21.5 = 4222.31.
TEST(SectionChain, BoxesOfMoreThanFiveWallsHoldTheirWallsAtTheirWebs) {
    struct Case {
        const char* name;
        int code, family, record;
        double box_cm, b_cm, t_cm, N_kN;
        int state;
        size_t walls;
        double Ae_cm2, NR_kN;
    };
    const Case cases[] = {
        {"channels, plates past the tips", 34, 1, 9, 60, 75.1, 0.6, -1000, 2, 8, 118.712, 2550.94},
        {"channels, plates past the tips, critical", 34, 1, 9, 60, 75.1, 0.6, -1000, 1, 8, 154.49, 1049.61},
        {"channels, plates flush", 34, 1, 9, 60, 75, 0.6, -1000, 2, 4, 118.592, 2548.96},
        {"I sections", 35, 4, 6, 40, 40, 0.8, -1500, 2, 12, 213.408, 4586.79},
        {"I sections, critical", 35, 4, 6, 40, 40, 0.8, -1500, 1, 12, 220.164, 4222.31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_compressed_box_with_plates(c, k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm, k.N_kN,
                                         k.state);
        EXPECT_EQ(c.run(kSectionChain), kSectionChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_EQ(c.lines("qvsys.tos").size(), k.walls + 1);
        EXPECT_EQ(c.line("qvsys.kla", 1), "4          klasa przekroju");
        EXPECT_EQ(c.line("qvsys.stm", 1), k.state == 2 ? kSupercriticalLine : kCriticalLine);
        EXPECT_NEAR(c.number("qvsys.stm", 3), k.Ae_cm2, 0.001);
        EXPECT_NEAR(c.number("qvsys.npr", 2), k.NR_kN, 0.01);
    }
}

// A welded channel bent about the axis parallel to its web (code 36, h 1163, bf 543, tf 15 mm,
// 18G2: fd 305, eps = 0.839594), N -1760.072 and Mx 358.862 kNm, in the limited supercritical state:
// it resists a moment that compresses its web and one that compresses its flange tips very
// differently, and each of the two moves little with the web's thickness. Under N alone the moment
// about that axis is N ex / 100 from the shift ex of the effective centroid, which changes its sign
// between a web of 10.6 mm (ex -0.03 cm: the web compressed) and 10.7 mm (ex 0.138 cm: the tips): the
// resistance the sheet shows changes from the one to the other, tenfold, while the moment passes
// through 0 and its ratio stays small. By hand at the neutral axis's fixed point (qvsys.par of each
// web: A, Ix, Wx at the tips, Wxmax at the web, alfapx):
// - web compressed (s = +1), web 10.6: web 113.3 x 1.06, psi 1, lambda = 113.3 / (1.06 * 56 eps) =
//   2.2734, phi_c = 0.214990; the flanges (psi -0.344) phi_c 1 and the web is the reference: the
//   flanges govern, sigma_gr = fd, the web supercritical at 297.25 MPa: phi_i = 0.418901, it loses
//   65.839 x 1.06 at y 15.323: g = 5.01566, Je = 67275.08, Wte = Je / (38.447 - g) = 2012.34, psiG =
//   0.574063; MR = min(psiG Wxmax fd, ((alfapx - 1) psiG + 1) Wte fd) = min(983.24, 1.234218 * 2012.34
//   * 30.5 / 100) = 757.52 kNm. Web 10.7 (A 284.131, Ix 89271.768, Wxmax 5652.222, alfapx 1.409):
//   psiG = 0.575533, Wte = 2017.83, MR = 760.31.
// - flange tips compressed (s = -1), web 10.6: flanges 53.24 x 1.5 with their free ends compressed,
//   psi 0.45457, K = 2.2 + 0.8 psi = 2.56366, lambda 1.9353, phi_c 0.278; the web in tension (phi_c
//   1, the reference) governs: sigma_gr = fd, the flanges at fd: phi_i = 0.8 lambda^-0.8 = 0.471726,
//   each loses 28.125 x 1.5 at its tip: g = 10.35858, Je = 11981.45, Wce = Je / (38.447 + g) =
//   245.494, psiG = 245.494 / 2315.529 = 0.106021; MR = psiG Wx fd = 74.88 kNm (the elastic limit
//   693.9 above it). Web 10.7 (Wx 2318.392): psiG 0.106112, MR = 75.03.
TEST(SectionChain, ChannelBentAboutTheAxisParallelToItsWeb) {
    struct Case {
        double tw_mm, My_kNm;   // My of the input: -My bends the channel about that axis
        double MR_kNm;          // line 3 of qvsys.npr
        CompressedFibre fibre;  // Wxmax at the web's face, Wx at the flange tips
    };
    const CompressedFibre web = CompressedFibre::Wxmax, tips = CompressedFibre::Wx;
    const Case cases[] = {
        {10.6, -5, 757.52, web}, {10.7, -5, 760.31, web}, {10.6, 5, 74.88, tips},
        {10.7, 5, 75.03, tips},  {10.6, 0, 757.52, web},  {10.7, 0, 75.03, tips},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("tw " + num(k.tw_mm) + ", My " + num(k.My_kNm));
        Forces f;
        f.N = -1760.072;
        f.Mx = 358.862;
        f.My = k.My_kNm;
        expect_supercritical_MR(36, {116.3, 54.3, 1.5, k.tw_mm / 10}, f, {305, 355, 490}, k.MR_kNm, k.fibre);
    }
}

// A welded I of unequal flanges (code 22: h 1325, first flange 561 x 13.9 or 13.8, web 8.2, second
// flange 462 x 16.8 mm, St3S) under N -1532 kN, in the limited supercritical state: bent so that its
// first flange is compressed it resists less than the other way, and each way the resistance moves
// little with the flange's thickness. Under N alone the moment N ex / 100 (ex 0.016 cm at 13.9 mm,
// -0.031 at 13.8) turns with the shift of the effective centroid: the thinner flange "gains" (or
// loses) a quarter while the moment passes through 0. By hand at the fixed point (qvsys.par of each:
// A, Ix, Wx at the second flange's face, Wxmax at the first's, alfapx), the web (wall 3) the
// reference wall:
// - first flange compressed, 13.9 mm: its outstands 27.64 x 1.39 (K 3) lambda 1.06526, phi_c
//   0.72304, allow 157.09 MPa at the face; the web (psi 0.0114, K 0.40683, lambda 1.1467, phi_c
//   0.64265) 141.10: the outstands stay critical, sigma_gr = 157.09; the web at 153.82 MPa: phi_i =
//   0.91943, it loses 10.428 x 0.82 about y 23.48: g = 0.79309, Wce = 12122.94, psiG = 157.086 *
//   12122.94 / (215 * 12343.448) = 0.717579, MR = psiG Wxmax fd = 1904.34 kNm (the elastic limit
//   2758.9 above it). At 13.8 mm: psiG 0.710057, MR = 1875.14.
// - second flange compressed, 13.9 mm: its outstands 22.69 x 1.68 hold (phi_c 1), the web (psi
//   0.0361, lambda 1.1885, phi_c 0.60687) allows 133.74 MPa below them: sigma_gr = fd, the web at
//   209.75 MPa: phi_i 0.70849, it loses 37.731 x 0.82: g = 2.37624, Wce = 11634.59, psiG = 0.948072,
//   MR = psiG Wx fd = 2501.44 kNm. At 13.8 mm: psiG 0.948460, MR = 2500.50.
TEST(SectionChain, UnequalIBentEitherWay) {
    struct Case {
        double tf_mm, Mx_kNm;
        double MR_kNm;          // line 3 of qvsys.npr
        CompressedFibre fibre;  // Wxmax at the first flange's face, Wx at the second's
    };
    const CompressedFibre first = CompressedFibre::Wxmax, second = CompressedFibre::Wx;
    const Case cases[] = {
        {13.9, -5, 2501.44, second}, {13.8, -5, 2500.50, second}, {13.9, 5, 1904.34, first},
        {13.8, 5, 1875.14, first},   {13.9, 0, 2501.44, second},  {13.8, 0, 1875.14, first},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("tf " + num(k.tf_mm) + ", Mx " + num(k.Mx_kNm));
        Forces f;
        f.N = -1532;
        f.Mx = k.Mx_kNm;
        expect_supercritical_MR(22, {132.5, 56.1, k.tf_mm / 10, 0.82, 46.2, 1.68}, f, {215, 235, 375},
                                k.MR_kNm, k.fibre);
    }
}

// The welded I 620/780/20/4 mm (code 21) bent by Mx 500 kNm alone, St3S, the limited supercritical
// state chosen for bending: its web and its flanges reach their critical stresses at nearly the same
// stress, and which of them stays critical turns with the neutral axis's shift. The neutral axis
// settles where the shift gives itself, g = 0.242692 cm, with the web critical (its limit 170.325
// MPa at the compressed fibre) and the flanges each losing 1.34494 cm2: psiG = 0.779381 (the
// calculation: engines/varnok/tests/bent_walls_test.cpp), MRx = psiG Wx fd = 0.779 * 9271.217 * 21.5
// / 100 = 1552.79 kNm. (A choice kept from pass to pass left every wall critical at 173.7 MPa, the
// flanges above their 167.0: psiG 0.808, MRx 1610.60.)
TEST(SectionChain, NeutralAxisOfABentWeldedISettlesAtItsFixedPoint) {
    Chain c;
    write_welded_web(c.path(), 21, {62, 78, 2.0, 0.4});
    Forces f;
    f.Mx = 500;
    write_forces(c.path(), f);
    write_steel(c.path(), 215, 235, 375);
    write_ribs(c.path());
    write_state(c.path(), 1);
    const Lines to_morgat{"Ferrad", "Lumbra", "Quorat", "Morgat"};
    ASSERT_EQ(c.run(to_morgat), to_morgat);
    // The check run asks the state for bending once the bending class is known.
    write_state(c.path(), 2);
    const Lines rest{"Varnok", "Pirvex"};
    EXPECT_EQ(c.run(rest), rest);
    ASSERT_EQ(c.status(), "0");
    EXPECT_EQ(c.line("qvsys.kla", 4), "4          klasa przekr. na zginanie os x");
    EXPECT_EQ(c.line("qvsys.stm", 1), kSupercriticalLine);
    EXPECT_NEAR(c.number("qvsys.stm", 6), 0.779381, 0.0015);
    EXPECT_NEAR(c.number("qvsys.npr", 3), 1552.79, 0.01);
}

// A point force on the web of 0.01 kN or less is no force in every engine: a slender welded I
// 1520/400/20/10 mm (class 4) under N -500 kN and Mx 2000 kNm, critical state, is computed as without
// it (the same classes, stability and resistances). A force above 0.01 kN has its web checked under
// it: A 308, Ix 1170202.7, Wx 15397.40; the axis shifted by the compression g' = 500 Wx 76 / (308 *
// 100 * 2000) = 9.498 cm, the web psi = g' / (74 + g') = 0.11376, K 0.46825, lambda = 148 K / 56 =
// 1.23753, phi = 0.8 lambda^-1.6 = 0.56886, phi fd = 122.3 MPa; its compressed edge at 1000 * 2000 *
// 74 / (76 Wx) + 10 * 500 / (0.169 * 308) = 126.5 + 96.1 = 222.5 MPa (psi 0.169 of the compressed
// web, lambda 148 / 56 = 2.643): status 7.
TEST(SectionChain, PointForceOfAHundredthOrLessIsNone) {
    const auto check = [](double P) {
        Chain c;
        write_welded_web(c.path(), 21, {152, 40, 2.0, 1.0});
        Forces f;
        f.N = -500;
        f.Mx = 2000;
        f.P = P;
        f.Co_mm = 100;
        f.side = 2;
        write_forces(c.path(), f);
        write_steel(c.path(), 215, 235, 375);
        write_ribs(c.path());
        write_state(c.path(), 1);
        c.run(kSectionChain);
        Lines results;
        if (c.status() == "0")
            for (const char* file : {"qvsys.kla", "qvsys.stm", "qvsys.npr"})
                for (const std::string& line : c.lines(file)) results.push_back(line);
        return std::pair{c.status(), results};
    };
    const auto [status, none] = check(0);
    ASSERT_EQ(status, "0");
    for (const double P : {0.005, 0.01}) {
        SCOPED_TRACE("P " + num(P));
        EXPECT_EQ(check(P), std::pair(std::string("0"), none));
    }
    EXPECT_EQ(check(0.011).first,
              "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!");
}

}  // namespace
}  // namespace kastrel_test
