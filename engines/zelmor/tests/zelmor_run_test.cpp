// Zelmor's run over its exchange files: the rewrites of qvsys.bel and qvsys.int and the status.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engines/zelmor/zelmor.h"
#include "tests/slender_channel.h"
#include "tests/support/app_files.h"
#include "tests/support/program_folder.h"

namespace engines::zelmor {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

// IPE 300 (A 53.8, Ix 8360, Iy 604, IT 20.1, Iomega 125.9e3) bent by Mx = 100 kNm, N = 0,
// MRx = 150 kNm; beam without bracing, uniform moment, fork supports, l1 = 6 m.
struct Beam : ProgramFolder {
    Beam() : ProgramFolder(std::string(TEST_DATA_DIR) + "/ipe300_beam") {}
    void run() const { engines::zelmor::run(path()); }
};

TEST(ZelmorRun, BeamWithLateralTorsionalBuckling) {
    Beam f;
    f.run();
    ASSERT_EQ(f.status(), "0");
    // Mcr = 88.659 kNm (classic elastic value for E 205, G 80 GPa); lambda_L = 1.496,
    // fiLx = 0.425; (40): 35 sqrt(604 / 53.8) = 117.2723 cm.
    EXPECT_EQ(f.lines("qvsys.bel"),
              (Lines{"6000.000    lo[mm]", "2   WSKprzyp", "4   WSKobc", "1   WSKwar", "100.000    M2[kNm]",
                     "6000.000    l1[mm]", "0.000    ao[mm]", "0.000    yc[mm]", "1   WSKspaw",
                     "88.659     Mcr[kNm]", "0.425  1.000  fiLx     fiLy",
                     "1172.723[mm]  l1 maksimum wg (40) lub (41)"}));
    // (52) = (54) = 100 / (0.42507 * 150) = 1.568; no compression, so no (58).
    EXPECT_EQ(f.lines("qvsys.int"), (Lines{"4", "0", "100", "4", "0", "0", "1.568  (52) z PN-90/B-03200",
                                           "1.568  (54) z PN-90/B-03200",
                                           "10000000000000000000000000.000 wg(58) os X nie oblicza sie",
                                           "10000000000000000000000000.000 wg(58) os Y nie oblicza sie"}));
}

// A resistance the resistance engine left at its floor of 1e-6 (written 0.000: the shear or the
// axial force took all of it) is taken as that floor: the ratio over it comes out large, never an
// error, and one beyond the range readers take for "not computed" is written as the largest.
TEST(ZelmorRun, ResistanceAtItsFloorGivesALargeRatio) {
    {
        // My = 5 kNm over MRy at the floor: (54) = 100 / (0.42507 * 150) + 5 / 1e-6 = 5000001.568.
        Beam f;
        f.replace_line("qvsys.siw", 4, "5");
        for (const auto& [line, text] : {std::pair{8, "0.000     MRy"},
                                         {9, "0.000     MRVy"},
                                         {10, "100.000     VRx"},
                                         {11, "100.000     VRxN"},
                                         {12, "0.000     Vx/VRxN  (56)"}})
            f.replace_line("qvsys.npr", line, text);
        f.run();
        ASSERT_EQ(f.status(), "0");
        EXPECT_EQ(f.line("qvsys.int", 7), "1.568  (52) z PN-90/B-03200");
        EXPECT_EQ(f.line("qvsys.int", 8), "5000001.568  (54) z PN-90/B-03200");
    }
    {
        // MRx at the floor: lambda_L = 1.15 sqrt(1e-6 / 88.659) = 1.2e-4, fiLx = 1, so no (52);
        // (54) = 100 / 1e-6 = 1e8, written as the largest ratio.
        Beam f;
        f.replace_line("qvsys.npr", 3, "0.000     MRx");
        f.run();
        ASSERT_EQ(f.status(), "0");
        EXPECT_EQ(f.line("qvsys.bel", 11), "1.000  1.000  fiLx     fiLy");
        EXPECT_EQ(f.line("qvsys.int", 8), "99999999.000  (54) z PN-90/B-03200");
    }
}

TEST(ZelmorRun, SlendernessAboveThreeRewritesNeitherFile) {
    // MRx 10000: lambda_L = 1.15 sqrt(10000 / 88.659) = 12.21.
    Beam f;
    f.replace_line("qvsys.npr", 3, "10000.000     MRx");
    const std::string bel = f.read("qvsys.bel");
    const std::string in = f.read("qvsys.int");
    f.run();
    EXPECT_EQ(f.status(), "9 ZWICHRZENIE SMUKLOSC WZGLEDNA=12.21 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
    EXPECT_EQ(f.read("qvsys.bel"), bel);
    EXPECT_EQ(f.read("qvsys.int"), in);
}

TEST(ZelmorRun, NoLateralTorsionalBucklingForASquareSection) {
    // Ix = Iy: the buckling test fails and qvsys.bel is not read.
    Beam f;
    f.replace_line("qvsys.par", 11, "8360.000        Iy");
    std::filesystem::remove(f.path() / "qvsys.bel");
    f.run();
    ASSERT_EQ(f.status(), "0");
    const Lines bel = f.lines("qvsys.bel");
    ASSERT_EQ(bel.size(), 12u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(bel[i], "") << i + 1;
    EXPECT_EQ(bel[10], "1.000  1.000  fiLx     fiLy");
    EXPECT_EQ(f.read("qvsys.bel").substr(f.read("qvsys.bel").size() - 29),
              "l1 maksimum nie oblicza si\xA9\r\n");
    EXPECT_EQ(f.line("qvsys.int", 7), "10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie");
    EXPECT_EQ(f.line("qvsys.int", 8), "0.667  (54) z PN-90/B-03200");  // 100 / 150
}

TEST(ZelmorRun, CompressionWithBendingWritesThe58Lines) {
    // N = -200 kN with NR 800, phi_x 0.9, phi_y 0.5, lambda_x 0.5 from Sendal; fiLx 0.42507:
    // a = 0.25; bending term 100 / (0.42507 * 150) = 1.5684;
    // Delta_x = 0.25 * 1.25 * 0.9 * 100 * 200 / (150 * 800) = 0.0469;
    // T_x = 0.25 / 0.9 + 1.5684 + 0.0469 = 1.893; T_y = 0.25 / 0.5 + 1.5684 = 2.068.
    Beam f;
    f.replace_line("qvsys.siw", 1, "-200");
    f.replace_line("qvsys.npr", 2, "800.000     NR");
    f.replace_line("qvsys.slu", 20, "0.900   0.500   1.000  fix  fiy  fif");
    f.replace_line("qvsys.slu", 21, "0.500   1.200  lambda_x_kreska lambda_y_kreska");
    f.run();
    ASSERT_EQ(f.status(), "0");
    EXPECT_EQ(f.line("qvsys.int", 9), "1.893  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(f.line("qvsys.int", 10), "2.068  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
    EXPECT_EQ(
        f.line("qvsys.int", 11),
        "10000000000000000000000000.000  Wsp. wg (39) z PN-90/B-03200 dla wyboczenia gietno-skretnego nie "
        "oblicza sie");
    // The equivalent moments (58) took: case 4 about x, the moment itself; none about y.
    EXPECT_EQ(f.line("qvsys.int", 12), "100.000  Moment zastepczy wg (58) [kNm] - os x");
    EXPECT_EQ(f.line("qvsys.int", 13),
              "10000000000000000000000000.000  Moment zastepczy wg (58) [kNm] - os y");
}

// The slender welded channel 300/100/5/10 mm (x parallel to the web, Ix 236.33 < Iy 4208.25
// cm4) as a compressed class 4 member: N = -100 kN and the member's My, which bends it about the
// axis parallel to the web; the compressed-wall step left the effective centroid shifted
// ex = 0.8 cm towards the web, its flange tips having lost area. The resistances and buckling
// values are plain inputs: NR 750 kN, MRx 6 kNm, phi_x 0.5, phi_y 0.8, phi_f 0.9, lambda_x 1.2,
// lambda_y 0.6. Iy > Ix and no moment about y: no lateral-torsional buckling, fiLx = fiLy = 1.
struct CompressedChannel : ProgramFolder {
    explicit CompressedChannel(double My_kNm) {
        using namespace kastrel_test;
        write_status(path());
        write_section(path(), slender_welded_channel());
        write_welded_web(path(), 36, {30, 10, 0.5, 1.0});
        write_member_check(*this, {.N = -100, .My = My_kNm}, 3000, 3000);
        write_lines("qvsys.STM",
                    {"2  STAN NADKRYTYCZNY OGRANICZONY", "0.900         psi", "35.000           Ae[cm2]",
                     "0.800           ex[cm]", "0.000           ey[cm]"});
        replace_line("qvsys.slu", 20, "0.500   0.800   0.900  fix  fiy  fif");
        replace_line("qvsys.slu", 21, "1.200   0.600  lambda_x_kreska lambda_y_kreska");
        Lines npr(16, "10000000000000000000000000.000   nieobl.");
        npr[1] = "750.000     NR";
        npr[2] = "6.000     MRx";
        write_lines("qvsys.npr", npr);
        // The member's axis y (case 4: the moment itself) becomes the channel's axis x.
        write_lines("qvsys.int", int_file(4, 0, 0, 4, 0, My_kNm));
        std::filesystem::remove(path() / "qvsys.bel");
    }
};

TEST(ZelmorRun, ShiftOfCompressedChannelBendsItsFlangeTips) {
    // In the section's axes Mx' = -My, then the shift as for every shape: Mx' + N ex / 100 =
    // Mx' - 0.8, kept when larger in magnitude than Mx' (a moment with s = -1 compresses the
    // flange tips, as the shift does). a = 100 / 750 = 0.133333.
    // My = 2: Mx' = -2 - 0.8 = -2.8; (54) = a + 2.8 / 6 = 0.600; (58) x: a / 0.5 + 0.466667 +
    //   Delta_x (1.2^2 * 1.25 * 0.5 * 2.8 * 100 / (6 * 750) = 0.056) = 0.789; y: a / 0.8 + 0.466667
    //   = 0.633. (Shifting the member's My before the turn gave |Mx'| = 2 and (54) = 0.467.)
    // My = -2: Mx' = 2, and 2 - 0.8 = 1.2 is smaller: Mx' = 2; (54) = a + 2 / 6 = 0.467; (58) x:
    //   0.266667 + 0.333333 + 0.04 = 0.640; y: 0.166667 + 0.333333 = 0.500. (Before: 0.600.)
    // (39) = a / 0.9 = 0.148 either way: a welded channel of shape class 1.
    // The equivalent moment (58) took about the channel's x (the member's y, case 4): |Mx'|, 2.8
    // and 2; none about the channel's y (the member's Mx is 0).
    struct Case {
        const char* name;
        double My;
        const char* f54;
        const char* Tx;
        const char* Ty;
        const char* Mbx;
    };
    const Case cases[] = {{"FlangeTipsCompressedByTheMoment", 2, "0.600", "0.789", "0.633", "2.800"},
                          {"WebCompressedByTheMoment", -2, "0.467", "0.640", "0.500", "2.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompressedChannel f(c.My);
        engines::zelmor::run(f.path());
        ASSERT_EQ(f.status(), "0");
        EXPECT_EQ(f.line("qvsys.bel", 11), "1.000  1.000  fiLx     fiLy");
        EXPECT_EQ(
            f.lines("qvsys.int"),
            (Lines{"4", "0", "0", "4", "0", kastrel_test::num(c.My),
                   "10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie",
                   std::string(c.f54) + "  (54) z PN-90/B-03200",
                   std::string(c.Tx) + "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x",
                   std::string(c.Ty) + "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y",
                   "0.148 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego",
                   std::string(c.Mbx) + "  Moment zastepczy wg (58) [kNm] - os x",
                   "10000000000000000000000000.000  Moment zastepczy wg (58) [kNm] - os y"}));
    }
}

TEST(ZelmorRun, ChannelBentAboutItsStrongAxisTakesTheClosedFormula) {
    // The slender welded channel (h 30, bf 10, tf 0.5 cm; Ix 236.33 parallel to the web <
    // Iy 4208.25) bent by the member's Mx = 20 kNm, N = 0: in the section's axes My' = Mx = 20,
    // so lateral-torsional buckling about axis 2. Beam without bracing, uniform moment
    // (M2 = M: beta = 1), lo = l1 = 3 m, machine welding (n = 2.5), fd 215, MRy 60 kNm.
    // lambda_L = 0.05625 sqrt((3000 / 10) * 30 * 1 * 215 / (10 * 0.5 * 215)) = 0.05625 sqrt(1800)
    // = 2.3865; fiLy = (1 + 2.3865^5)^(-0.4) = 0.175. (52) = (54) = 20 / (0.17468 * 60) = 1.908.
    using namespace kastrel_test;
    ProgramFolder f;
    write_status(f.path());
    write_section(f.path(), slender_welded_channel());
    write_welded_web(f.path(), 36, {30, 10, 0.5, 1.0});
    write_member_check(f, {.Mx = 20}, 3000, 3000);
    f.write_lines("qvsys.STM", {"1  STAN KRYTYCZNY", "1.000         psi", "39.000           Ae[cm2]",
                                "0.000           ex[cm]", "0.000           ey[cm]"});
    Lines npr(16, "10000000000000000000000000.000   nieobl.");
    npr[7] = "60.000     MRy";
    f.write_lines("qvsys.npr", npr);
    LtbData ltb;
    ltb.lo_mm = 3000;
    ltb.M2_kNm = 20;
    ltb.l1_mm = 3000;
    ltb.welding = 1;
    f.write_lines("qvsys.bel", bel_file(ltb));
    // The member's axis x (case 4, the moment 20) becomes the channel's axis y.
    f.write_lines("qvsys.int", int_file(4, 0, 20, 1, 0, 0));
    engines::zelmor::run(f.path());
    ASSERT_EQ(f.status(), "0");
    EXPECT_EQ(f.lines("qvsys.bel"),
              (Lines{"3000.000    lo[mm]", "2   WSKprzyp", "4   WSKobc", "1   WSKwar", "20.000    M2[kNm]",
                     "3000.000    l1[mm]", "0.000    ao[mm]", "0.000    yc[mm]", "1   WSKspaw",
                     "10000000000000000000000000.000     Mcr nie obliczane", "1.000  0.175  fiLx     fiLy",
                     "10000000000000000000000000.000  l1 maksimum nie oblicza si\xA9"}));
    EXPECT_EQ(f.line("qvsys.int", 7), "1.908  (52) z PN-90/B-03200");
    EXPECT_EQ(f.line("qvsys.int", 8), "1.908  (54) z PN-90/B-03200");
}

TEST(ZelmorRun, MultiBranchMemberWithinFiftyTimesItsWidth) {
    // The IPE 300 beam's files as a multi-branch member (arrangement 5) whose totals are A 107.6,
    // Ix 16720 > 1.005 Iy 5000, box 20 cm: l1 max = 50 * 20 * sqrt(215 / 215) = 1000 cm. The
    // record is only read for l1 and written back as it stands.
    Beam f;
    f.replace_line("qvsys.web", 1, "3   WSKw1");
    f.replace_line("qvsys.web", 2, "5   WSKw2");
    f.replace_line("qvsys.par", 28, "20.000        box");
    const Lines totals{"107.600        A wielog",   "16720.000       Ix  wielog", "1114.667       Wx  wielog",
                       "5000.000       Iy  wielog", "500.000       Wy  wielog",   "10.000        ax  wielog",
                       "30.000        ay  wielog"};
    for (size_t i = 0; i < totals.size(); ++i) f.replace_line("qvsys.par", 31 + i, totals[i]);
    // l1 = 10000 mm = l1 max: no reduction, fiLx = 1; (54) = 100 / 150 = 0.667, (52) not computed.
    f.replace_line("qvsys.bel", 6, "10000");
    const Lines record = f.lines("qvsys.bel");
    f.run();
    ASSERT_EQ(f.status(), "0");
    Lines expected = record;
    expected.push_back("1.000  1.000  fiLx     fiLy");
    expected.push_back("10000.000[mm]  l1 maksimum wg (40) lub (41)");
    EXPECT_EQ(f.lines("qvsys.bel"), expected);
    EXPECT_EQ(f.line("qvsys.int", 7), "10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie");
    EXPECT_EQ(f.line("qvsys.int", 8), "0.667  (54) z PN-90/B-03200");
    // 10001 mm is beyond: code 11, and neither file is rewritten.
    f.replace_line("qvsys.bel", 6, "10001");
    const std::string bel = f.read("qvsys.bel");
    f.run();
    EXPECT_EQ(f.status(), "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200!");
    EXPECT_EQ(f.read("qvsys.bel"), bel);
}

TEST(ZelmorRun, TableGapFailsNamingTheCase) {
    Beam f;
    f.replace_line("qvsys.bel", 3, "0");
    const std::string bel = f.read("qvsys.bel");
    f.run();
    EXPECT_EQ(f.status(),
              "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=2 WSKobc=0 WSKwar=1)!");
    EXPECT_EQ(f.read("qvsys.bel"), bel);
}

// A line that does not read is refused naming its file; the codes of qvsys.bel and qvsys.int are
// taken as written, never in eight bits: a value outside the wizard's or the end-moment cases' set
// is refused by itself (260 was taken for 4, 257 for 1, 256 for 0). Neither file is rewritten.
TEST(ZelmorRun, DamagedLineIsRefusedAsWritten) {
    struct Case {
        const char* file;
        size_t line;
        const char* text;
        const char* status;
    };
    const Case cases[] = {
        {"qvsys.bel", 2, "x", "11 BLAD CZYTANIA LICZBY typu byte W ZELMOR.EXE w pliku qvsys.BEL!"},
        {"qvsys.sta", 1, "", "13 BLAD CZYTANIA LICZBY typu real W ZELMOR.EXE w pliku qvsys.STA!"},
        {"qvsys.int", 3, "sto", "13 BLAD CZYTANIA LICZBY typu real W ZELMOR.EXE w pliku qvsys.INT!"},
        {"qvsys.bel", 3, "260",
         "28 NIEDOPUSZCZALNA WARTOSC WSKobc=260 W PLIKU qvsys.BEL (WIERSZ 3) W ZELMOR.EXE!"},
        {"qvsys.bel", 4, "257",
         "28 NIEDOPUSZCZALNA WARTOSC WSKwar=257 W PLIKU qvsys.BEL (WIERSZ 4) W ZELMOR.EXE!"},
        {"qvsys.bel", 4, "-2",
         "28 NIEDOPUSZCZALNA WARTOSC WSKwar=-2 W PLIKU qvsys.BEL (WIERSZ 4) W ZELMOR.EXE!"},
        {"qvsys.bel", 9, "256",
         "28 NIEDOPUSZCZALNA WARTOSC WSKspaw=256 W PLIKU qvsys.BEL (WIERSZ 9) W ZELMOR.EXE!"},
        {"qvsys.int", 1, "260",
         "28 NIEDOPUSZCZALNA WARTOSC przypadek M2=260 W PLIKU qvsys.INT (WIERSZ 1) W ZELMOR.EXE!"},
        {"qvsys.int", 1, "5",
         "28 NIEDOPUSZCZALNA WARTOSC przypadek M2=5 W PLIKU qvsys.INT (WIERSZ 1) W ZELMOR.EXE!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        Beam f;
        f.replace_line(c.file, c.line, c.text);
        const std::string bel = f.read("qvsys.bel"), in = f.read("qvsys.int");
        f.run();
        EXPECT_EQ(f.status(), c.status);
        EXPECT_EQ(f.read("qvsys.bel"), bel);
        EXPECT_EQ(f.read("qvsys.int"), in);
    }
}

TEST(ZelmorRun, UnwritableResultFileIsReported) {
    // Without lateral-torsional buckling qvsys.bel is only written; a folder of that name
    // cannot be replaced by the file.
    Beam f;
    f.replace_line("qvsys.par", 11, "8360.000        Iy");
    std::filesystem::remove(f.path() / "qvsys.bel");
    std::filesystem::create_directory(f.path() / "qvsys.BEL");
    const std::string in = f.read("qvsys.int");
    f.run();
    EXPECT_EQ(f.status(), "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.BEL!");
    EXPECT_EQ(f.read("qvsys.int"), in);
}

}  // namespace
}  // namespace engines::zelmor
