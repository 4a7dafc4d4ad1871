// The section check chain as the design application runs it: the real programs Ferrad, Lumbra,
// Quorat, Morgat, Varnok and Pirvex started one after another in a temporary program folder,
// their classes and resistances compared with hand values of PN-90/B-03200.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

extern char** environ;

namespace {

using namespace kastrel_test;

const fs::path kPrograms = PROGRAM_DIR;
const fs::path kCatalogues = fs::path(SOURCE_ROOT) / "data" / "catalogues";
const std::vector<std::string> kChain = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"};

// Runs one program with `folder` as working directory and waits for it; its exit code, or -1.
int run_program(const std::string& name, const fs::path& folder) {
    const std::string program = (kPrograms / name).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class SectionChain : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }

    void SetUp() override {
        for (const auto& name : kChain)
            if (!fs::exists(kPrograms / name)) GTEST_SKIP() << name << " is not built";
    }

    // The check run's exchange files: forces, steel, ribs and the chosen stability state.
    void write_check(const Forces& forces, int state = 1) {
        write_forces(dir(), forces);
        write_steel(dir(), 215);
        write_ribs(dir());
        write_state(dir(), state);
    }

    // Runs the programs from `first` on, each after the other, as the check run does.
    void run_chain(size_t first = 0) {
        for (size_t i = first; i < kChain.size(); ++i)
            ASSERT_EQ(run_program(kChain[i], dir()), 0) << kChain[i];
    }

    double npr(size_t line) { return leading_value(read_lines(dir(), "qvsys.npr").at(line - 1)); }
    int kla(size_t line) {
        return static_cast<int>(leading_value(read_lines(dir(), "qvsys.kla").at(line - 1)));
    }
};

TEST_F(SectionChain, RolledIpe200) {
    fs::copy_file(kCatalogues / "DIPE.WAL", dir() / "DIPE.WAL");
    write_rolled_web(dir(), 1, 3, 7);  // IPE 200, the seventh row of the IPE catalogue
    write_check({.N = -100, .Mx = 20, .Vy = 50});
    run_chain();
    ASSERT_EQ(status_line(dir()), "0");
    EXPECT_EQ(read_lines(dir(), "qvsys.par").at(0), "IPE200");
    // Flanges (100 - 5.6 - 24) / 2 / 8.5 = 4.14 < 9, web 159 / 5.6 = 28.4 < 33: class 1;
    // the web in shear 200 / 5.6 = 35.7 < 70: class 3.
    for (size_t line = 1; line <= 5; ++line) EXPECT_EQ(kla(line), 1) << line;
    EXPECT_EQ(kla(6), 3);
    EXPECT_EQ(kla(7), 1);
    // The catalogue's A = 28.484 cm2, Ix = 1943.2 cm4 (Wx = 2 Ix / h = 194.32 cm3):
    // NR = 28.484 * 215 / 10 = 612.41 kN; MRx = 1.07 * 194.32 * 0.215 = 44.703 kNm;
    // VRy = 0.58 * 0.56 * 20 * 215 / 10 = 139.664 kN; VRyN = sqrt(1 - (100 / 612.41)²) VRy = 137.789;
    // (55) = 100 / 612.41 + 20 / 44.703 = 0.6107.
    ASSERT_EQ(read_lines(dir(), "qvsys.npr").size(), 16u);
    EXPECT_NEAR(npr(1), 0.6107, 1e-3);
    EXPECT_NEAR(npr(2), 612.41, 0.01);
    EXPECT_NEAR(npr(3), 44.703, 1e-3);
    EXPECT_NEAR(npr(4), 44.703, 1e-3);
    EXPECT_NEAR(npr(5), 139.664, 1e-3);
    EXPECT_NEAR(npr(6), 137.789, 1e-3);
}

TEST_F(SectionChain, WeldedIOfClassFourInCompression) {
    // Welded I 500/250/16/10 mm without welding stresses (code 21), computed by the section
    // properties engine (its hand values: tests/engine_fixtures.h).
    write_welded_web(dir(), 21, {50, 25, 1.6, 1.0});
    write_check({.N = -1000, .Mx = 300, .Vy = 100});
    ASSERT_EQ(run_program("Ferrad", dir()), 0);
    ASSERT_EQ(status_line(dir()), "0");
    run_chain(1);
    ASSERT_EQ(status_line(dir()), "0");
    // Web 468 / 10 = 46.8 > 42: class 4 in compression; in bending (ψ = 0, α = 0.5) the limit
    // is 66: class 1; flanges 120 / 16 = 7.5 < 9; shear 46.8 < 70: class 3.
    EXPECT_EQ(kla(1), 4);
    EXPECT_EQ(kla(2), 4);
    EXPECT_EQ(kla(3), 4);
    EXPECT_EQ(kla(4), 1);
    EXPECT_EQ(kla(6), 3);
    // Critical state: web λp = 46.8 / 56 = 0.83571, ψ = 0.8 λp^-0.8 = 0.92351, written 0.924.
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[1], "0.924         psi");
    // Web of the bent section (class 1): Mw = 300 * 8541.936 / 55410.203 = 46.247 kNm,
    // MRw = 8541.936 * 215 / 25 / 1000 = 73.461 kNm.
    EXPECT_EQ(stm[7], "46.247         Mwx");
    EXPECT_EQ(stm[8], "73.461         MRwx");
    // NR = 0.924 * 126.8 * 215 / 10 = 2519.01 kN; MRx = 1.060 * 2216.408 * 0.215 = 505.119 kNm;
    // VRy = 0.58 * 46.8 * 21.5 = 583.596 kN; VRyN = sqrt(1 - (1000 / 2519.01)²) VRy = 535.640;
    // (55) = 1000 / 2519.01 + 300 / 505.119 = 0.99090; the web in compression is of class 4:
    // (24x) = (46.247 / 73.461 + 1000 / 2519.01)² + (100 / 583.596)² = 1.08312.
    EXPECT_NEAR(npr(1), 0.99090, 1e-3);
    EXPECT_NEAR(npr(2), 2519.01, 0.01);
    EXPECT_NEAR(npr(3), 505.119, 2e-3);
    EXPECT_NEAR(npr(5), 583.596, 1e-3);
    EXPECT_NEAR(npr(6), 535.640, 2e-3);
    EXPECT_NEAR(npr(13), 1.08312, 1e-3);
}

TEST_F(SectionChain, RolledHeb200UnderAxialForceMomentAndShear) {
    // HEB 200 (catalogue: h 20, bf 20, tw 0.9, tf 1.5, r 1.8 cm, A 78.082 cm2, Ix 5696.2 cm4),
    // fd = 215, N = -800 kN, Mx = 60 kNm, Vy = 150 kN.
    fs::copy_file(kCatalogues / "DHEB.WAL", dir() / "DHEB.WAL");
    write_rolled_web(dir(), 1, 4, 6);
    write_check({.N = -800, .Mx = 60, .Vy = 150});
    run_chain();
    ASSERT_EQ(status_line(dir()), "0");
    // Web (20 - 2 (1.5 + 1.8)) / 0.9 = 14.9 < 33, flanges (10 - 1.8 - 0.45) / 1.5 = 5.2 < 9:
    // class 1; the web in shear 20 / 0.9 = 22.2 < 70: class 3.
    for (size_t line = 1; line <= 5; ++line) EXPECT_EQ(kla(line), 1) << line;
    EXPECT_EQ(kla(6), 3);
    // NR = A fd / 10 = 78.082 * 21.5 = 1678.763 kN; Wx = 2 Ix / h = 569.62 cm3, MRx = αp Wx fd
    // with αp = 1.05 of a wide-flange rolled I: 1.05 * 569.62 * 0.215 = 128.5917 kNm.
    // VRy = 0.58 tw h fd / 10 = 0.58 * 0.9 * 20 * 21.5 = 224.46 kN; |Vy| = 150 > 0.6 VRy = 134.68:
    // MRVx = (1.108 - 0.3 (150 / 224.46)²) MRx = 125.2515 kNm.
    // VRyN = sqrt(1 - (800 / 1678.763)²) VRy = 197.3345 kN, Vy / VRyN = 0.7601.
    // (55): 800 / 1678.763 + 60 / 125.2515 = 0.476541 + 0.479036 = 0.955578.
    EXPECT_NEAR(npr(1), 0.955578, 1e-3);
    EXPECT_NEAR(npr(2), 1678.763, 1e-3);
    EXPECT_NEAR(npr(3), 128.592, 1e-3);
    EXPECT_NEAR(npr(4), 125.251, 1e-3);
    EXPECT_NEAR(npr(5), 224.460, 1e-3);
    EXPECT_NEAR(npr(6), 197.334, 1e-3);
    EXPECT_NEAR(npr(7), 0.760, 1e-3);
}

TEST_F(SectionChain, RolledChannelInBendingAboutItsWeakAxis) {
    // UPN 200 (catalogue: bf 7.5, tf 1.15 cm, I about the axis parallel to the web 147.76 cm4,
    // web back to centroid e = 2.0145 cm). A moment My of the member bends it about the axis
    // parallel to the web, the channel's x axis: Wx = I / (bf - e) = 26.936469 cm3 at the flange
    // tips, Wxmax = I / e = 73.348225 cm3 at the web. Flanges (7.5 - 1.908) / 1.15 = 4.9 < 9:
    // class 1. The plastic reserve as the user lowered it to 1.2 (qvsys.WRP rewritten after the
    // section properties). Either way round the smaller modulus governs:
    // MRx = 1.2 * 26.936469 * 0.215 = 6.949609 kNm; (55) = 4 / 6.949609 = 0.575572.
    // Vx of the member is the channel's Vy, carried by the flanges: Avx = 2 tf bf = 17.25 cm2,
    // VRy = 0.58 * 17.25 * 21.5 = 215.1075 kN; the flanges in shear 7.5 / 1.15 = 6.5 < 25 ε.
    fs::copy_file(kCatalogues / "Cnor.WAL", dir() / "Cnor.WAL");
    write_rolled_web(dir(), 2, 1, 9);
    ASSERT_EQ(run_program("Ferrad", dir()), 0);
    ASSERT_EQ(status_line(dir()), "0");
    write_file(dir(), "qvsys.wrp", crlf({"1.200  alfapx", "1.000  alfapy"}));
    for (double My : {4.0, -4.0}) {
        write_check({.My = My, .Vx = 10});
        run_chain(1);
        ASSERT_EQ(status_line(dir()), "0") << My;
        EXPECT_EQ(kla(4), 1) << My;
        EXPECT_EQ(kla(6), 3) << My;
        EXPECT_NEAR(npr(1), 0.575572, 1e-3) << My;
        EXPECT_NEAR(npr(3), 6.949609, 1e-3) << My;
        EXPECT_NEAR(npr(4), 6.949609, 1e-3) << My;
        EXPECT_NEAR(npr(5), 215.1075, 1e-3) << My;
        EXPECT_EQ(read_lines(dir(), "qvsys.npr").at(7), "10000000000000000000000000.000   nieobl.") << My;
    }
}

TEST_F(SectionChain, RectangularTubeInShearAndBending) {
    // Rectangular tube 200 x 100 x 6 mm with corner radius r = 6 mm, no welding stresses
    // (code 25), fd = 215, N = -200 kN, Mx = 10 kNm, Vy = 60 kN.
    // Centre line: rm = t / 2 + r = 0.9, ah = 20 - 0.6 - 1.8 = 17.6, ab = 10 - 0.6 - 1.8 = 7.6,
    // corner arc s = π rm / 2 = 1.413717; A = 2 t (ah + ab + 2 s) = 33.632920 cm2.
    // Ix = 2 t [ah³/12 + ab (ah/2 + rm)² + 2 s (ah/2 + 0.637 rm)² + 0.149 rm³] = 1701.5065 cm4,
    // Wx = Ix / 10 = 170.150647 cm3; Wplx = (zr + ax) Ar + 2 ax² t + (h - t) wx t = 213.265697
    // (Ar = π (1.2² - 0.6²), zr = 4 (1.2³ - 0.6³) / (3 π (1.2² - 0.6²)), ax = 8.8, wx = 7.6),
    // αp = (Wplx + Wx) / (2 Wx) = 1.126697.
    // The section file carries three decimals, and the later engines read those: A 33.633,
    // Wx 170.151, αp 1.127.
    // Classes: side walls 20 / 0.6 = 33.3 > 33 in compression: class 2; in bending about x
    // (α 0.5) class 1; in shear 33.3 < 70: class 3.
    // NR = 33.633 * 21.5 = 723.1095 kN; MRx = 1.127 * 170.151 * 0.215 = 41.2284 kNm;
    // shear area Av = 2 (h - t) t = 23.28 cm2, VRy = 0.58 Av fd / 10 = 0.58 * 23.28 * 21.5 =
    // 290.3016 kN; |Vy| = 60 < 0.3 VRy: no reduction of MRx; VRyN = sqrt(1 - (200 / 723.1095)²)
    // VRy = 278.9769 kN; (55) = 200 / 723.1095 + 10 / 41.2284 = 0.519134.
    write_welded_web(dir(), 25, {20, 10, 0.6, 0.6});
    write_check({.N = -200, .Mx = 10, .Vy = 60});
    run_chain();
    ASSERT_EQ(status_line(dir()), "0");
    EXPECT_EQ(kla(1), 2);
    EXPECT_EQ(kla(2), 2);
    EXPECT_EQ(kla(4), 1);
    EXPECT_EQ(kla(6), 3);
    EXPECT_NEAR(npr(1), 0.519134, 1e-3);
    EXPECT_NEAR(npr(2), 723.1095, 1e-3);
    EXPECT_NEAR(npr(3), 41.2284, 1e-3);
    EXPECT_NEAR(npr(4), 41.2284, 1e-3);
    EXPECT_NEAR(npr(5), 290.302, 1e-3);
    EXPECT_NEAR(npr(6), 278.977, 1e-3);
}

// Welded I 430/200/12/10 mm without welding stresses (code 21): web 406 x 10 between the
// flanges, flanges 200 x 12. A = 2 * 20 * 1.2 + 40.6 * 1.0 = 88.6 cm2; Ix = 40.6³ / 12 +
// 2 (20 * 1.2³ / 12 + 24 * 20.9²) = 26549.591 cm4, Wx = Ix / 21.5 = 1234.865 cm3;
// Iy = 2 * 1.2 * 20³ / 12 + 40.6 / 12 = 1603.383 cm4, Wy = 160.338 cm3; Wpl = 20 * 1.2 * 41.8 +
// 40.6² / 4 = 1415.29 cm3, αpx = (Wpl + Wx) / (2 Wx) = 1.073055.
Section welded_i_430_200_12_10() {
    Section s;
    s.par.title = "Dwuteownik h/bf/tf/tw = 430.0/200.0/12.0/10.0";
    auto& p = s.par.properties;
    p.tmax = 1.2;
    p.A = 88.6;
    p.Avx = 40.6, p.Avy = 48.0;
    p.Ix = 26549.591, p.Ixw = 5576.951, p.Wx = 1234.865, p.Wxmax = 1234.865, p.alfapx = 1.073055;
    p.Iy = 1603.383, p.Iyw = 1603.383, p.Wy = 160.338, p.alfapy = 1.25;
    p.tw = 1.0, p.tf = 1.2, p.h = 43.0, p.bf = 20.0;
    p.tx = 1.0, p.hx = 40.6, p.ty = 1.2, p.hy = 20.0;
    p.ys = 0.0, p.rx = 0.0, p.deltayscw = 0.0;
    s.flags = flags_of({2, 1, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 0});
    s.walls.walls = {wall(-0.5, 20.9, -10, 20.9, 1.2, 2, 0), wall(0.5, 20.9, 10, 20.9, 1.2, 2, 0),
                     wall(0, 20.3, 0, -20.3, 1.0, 1, 1), wall(-0.5, -20.9, -10, -20.9, 1.2, 2, 0),
                     wall(0.5, -20.9, 10, -20.9, 1.2, 2, 0)};
    s.reserve = {1.073055, 1.25};
    return s;
}

TEST_F(SectionChain, WeldedIOfClassThreeInCompression) {
    // Web 40.6 / 1.0: above 39 ε, not above 42 ε (ε = 1): class 3; outstands 9.5 / 1.2 = 7.9 < 9.
    // A class 3 section is fully effective: ψ = 1, Ae = A, and NR = A fd / 10 = 88.6 * 21.5 =
    // 1904.9 kN; (55) = 1000 / 1904.9 = 0.524962.
    write_welded_web(dir(), 21, {43, 20, 1.2, 1.0});
    write_section(dir(), welded_i_430_200_12_10());
    write_status(dir());
    write_check({.N = -1000});
    run_chain(1);
    ASSERT_EQ(status_line(dir()), "0");
    EXPECT_EQ(kla(1), 3);
    EXPECT_EQ(kla(2), 3);
    EXPECT_EQ(kla(3), 3);
    EXPECT_EQ(kla(4), 1);
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[0], "1    STAN KRYTYCZNY");
    EXPECT_EQ(stm[1], "1.000         psi");
    EXPECT_EQ(stm[2], "88.600           Ae[cm2]");
    EXPECT_EQ(read_lines(dir(), "qvsys.npr").at(1), "1904.900     NR");
    EXPECT_NEAR(npr(1), 0.524962, 1e-3);
}

TEST_F(SectionChain, FailureOfOneEngineReachesTheEndUnchanged) {
    // A rolled tee with a point force on its stem: the bending class engine refuses it and the
    // two engines after it pass the status and the message line on.
    fs::copy_file(kCatalogues / "TIPE.WAL", dir() / "TIPE.WAL");
    write_rolled_web(dir(), 3, 3, 5);
    write_check({.N = -10, .Mx = 5, .P = 20, .Co_mm = 100, .side = 2});
    write_file(dir(), "qvsys.npr", "earlier\r\n");
    run_chain();
    EXPECT_EQ(
        read_lines(dir(), "qvsys.kom"),
        (std::vector<std::string>{"4  OBLICZENIE DLA SILY SKUPIONEJ Px POZA ZAKRESEM PN-90/B-03200!", "0"}));
    EXPECT_EQ(read_file(dir(), "qvsys.npr"), "earlier\r\n");
}

}  // namespace
