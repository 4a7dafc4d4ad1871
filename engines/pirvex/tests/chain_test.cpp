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
const fs::path kCatalogues = fs::path(TEST_DATA_DIR) / ".." / ".." / ".." / ".." / "data" / "catalogues";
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
        for (size_t i = first; i < kChain.size(); ++i) ASSERT_EQ(run_program(kChain[i], dir()), 0) << kChain[i];
    }

    double npr(size_t line) { return leading_value(read_lines(dir(), "qvsys.npr").at(line - 1)); }
    int kla(size_t line) { return static_cast<int>(leading_value(read_lines(dir(), "qvsys.kla").at(line - 1))); }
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
    // Welded I 500/250/16/10 mm without welding stresses (code 21). Where the section
    // properties engine does not compute this shape yet, its four files are the fixture files
    // of the hand calculation and the chain starts at Lumbra.
    write_welded_web(dir(), 21, {50, 25, 1.6, 1.0});
    write_check({.N = -1000, .Mx = 300, .Vy = 100});
    ASSERT_EQ(run_program("Ferrad", dir()), 0);
    if (status_line(dir()) != "0") {
        write_section(dir(), welded_i_500_250_16_10());
        write_status(dir());
    }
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

TEST_F(SectionChain, FailureOfOneEngineReachesTheEndUnchanged) {
    // A rolled tee with a point force on its stem: the bending class engine refuses it and the
    // two engines after it pass the status and the message line on.
    fs::copy_file(kCatalogues / "TIPE.WAL", dir() / "TIPE.WAL");
    write_rolled_web(dir(), 3, 3, 5);
    write_check({.N = -10, .Mx = 5, .P = 20, .Co_mm = 100, .side = 1});
    write_file(dir(), "qvsys.npr", "earlier\r\n");
    run_chain();
    EXPECT_EQ(read_lines(dir(), "qvsys.kom"),
              (std::vector<std::string>{"4  OBLICZENIE DLA SILY SKUPIONEJ Px POZA ZAKRESEM PN-90/B-03200!", "0"}));
    EXPECT_EQ(read_file(dir(), "qvsys.npr"), "earlier\r\n");
}

}  // namespace
