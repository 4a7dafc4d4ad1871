// Sendal's run over its exchange files: what it reads, what it writes back into qvsys.slu and
// which status it leaves.
#include <gtest/gtest.h>

#include <string>

#include "engines/sendal/sendal.h"
#include "tests/support/program_folder.h"

namespace engines::sendal {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

// IPE 200 column (A 28.48, Ix 1943, Iy 142.4), pinned, 3 m both ways, N = -300 kN, fd 215.
struct Column : ProgramFolder {
    Column() : ProgramFolder(std::string(TEST_DATA_DIR) + "/ipe200_column") {}
    void run() const { engines::sendal::run(path()); }
};

TEST(SendalRun, PinnedColumnRewritesTheBucklingFile) {
    Column f;
    const Lines input = f.lines("qvsys.slu");
    f.run();
    EXPECT_EQ(f.status(), "0");
    const Lines out = f.lines("qvsys.slu");
    ASSERT_EQ(out.size(), 21u);
    for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_EQ(out[i], input[i]) << i + 1;
    EXPECT_EQ(out[8], "1.000   3000.000   mix      lx");
    EXPECT_EQ(out[17], "1.000   3000.000   miy      ly");
    EXPECT_EQ(out[18], "1.000   3000.000   mifi      lfi");
    // x: lambda_bar = 300 / sqrt(1943 / 28.48) / 84.354 = 0.4306, curve a: phi = 0.983;
    // y: lambda_bar = 134.16 / 84.354 = 1.5905, curve b: phi = 0.348. No torsional buckling.
    EXPECT_EQ(out[19], "0.983   0.348   1.000  fix  fiy  fif");
    EXPECT_EQ(out[20], "0.431   1.590  lambda_x_kreska lambda_y_kreska");
    EXPECT_EQ(f.read("qvsys.slu").substr(0, 8), "0\r\n0\r\n0\r");
}

TEST(SendalRun, SwayFrameColumnWritesItsComputedFactor) {
    // About x: sway frame, fixed base (k2 = 0.5), one beam 6 m of 1943 cm4 with a fixed far end
    // at the top: Kc = 1943 / 300 = 6.477, Kb = 1943 / 600 = 3.238, k1 = 0.667;
    // mu = sqrt((1 - 0.2 * 1.1667 - 0.12 * 0.3333) / (1 - 0.8 * 1.1667 + 0.6 * 0.3333))
    //    = sqrt(0.72667 / 0.26667) = 1.6508.
    Column f;
    f.replace_line("qvsys.slu", 1, "1");
    f.replace_line("qvsys.slu", 2, "2");
    f.replace_line("qvsys.slu", 3, "1");
    f.replace_line("qvsys.slu", 4, "6000   1943   2");
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_EQ(f.line("qvsys.slu", 9), "1.651   3000.000   mix      lx");
    EXPECT_EQ(f.line("qvsys.slu", 1), "1");
}

struct FrameCase {
    const char* name;
    const char* frame_type;
    const char* mu_line;
    const char* phi_line;
    const char* lambda_line;
};

TEST(SendalRun, FrameColumnWithBeamsAtBothEnds) {
    // About x (Ix 1943, 3 m): Kc = 1943 / 300 = 6.4767. At the top two beams, 6 m of 1943 cm4
    // with a fixed far end and 4 m of 1943 cm4 with a pinned far end; at the bottom one beam,
    // 5 m of 3000 cm4 with a fixed far end (PN-90/B-03200 annex 1).
    // Non-sway frame (weights 2.0 fixed, 1.5 pinned): Kb1 = 2 * 3.2383 + 1.5 * 4.8575 = 13.7629,
    //   k1 = 6.4767 / 20.2396 = 0.3200; Kb2 = 2 * 6 = 12, k2 = 6.4767 / 18.4767 = 0.3505;
    //   mu = 0.055 * 0.6705^2 + 0.14 * 0.6705 + 0.5 = 0.6186 (the rational form of the European
    //   rules gives 0.6177); lambda = 0.6186 * 300 / 8.2597 = 22.468, lambda_bar = 0.2664,
    //   curve a: phi = (1 + 0.2664^4)^(-1/2) = 0.9975.
    // Sway frame (weights 1.0 fixed, 0.5 pinned): Kb1 = 3.2383 + 0.5 * 4.8575 = 5.6671,
    //   k1 = 0.5333; Kb2 = 6, k2 = 0.5191; mu = sqrt((1 - 0.2 * 1.0524 - 0.12 * 0.2769) /
    //   (1 - 0.8 * 1.0524 + 0.6 * 0.2769)) = sqrt(0.75629 / 0.32418) = 1.5274;
    //   lambda = 55.477, lambda_bar = 0.6577, curve a: phi = (1 + 0.6577^4)^(-1/2) = 0.9178.
    // About y (no frame): lambda_bar 1.5905, curve b: phi 0.348, as for the pinned column.
    const FrameCase cases[] = {
        {"non-sway", "2", "0.619   3000.000   mix      lx", "0.997   0.348   1.000  fix  fiy  fif",
         "0.266   1.590  lambda_x_kreska lambda_y_kreska"},
        {"sway", "1", "1.527   3000.000   mix      lx", "0.918   0.348   1.000  fix  fiy  fif",
         "0.658   1.590  lambda_x_kreska lambda_y_kreska"},
    };
    for (const auto& c : cases) {
        Column f;
        const Lines block{c.frame_type,      "0", "2", "6000   1943   2", "4000   1943   1", "1",
                          "5000   3000   2", "0"};
        for (size_t i = 0; i < block.size(); ++i) f.replace_line("qvsys.slu", i + 1, block[i]);
        f.run();
        EXPECT_EQ(f.status(), "0") << c.name;
        const Lines out = f.lines("qvsys.slu");
        ASSERT_EQ(out.size(), 21u) << c.name;
        for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(out[i], block[i]) << c.name << " line " << i + 1;
        EXPECT_EQ(out[8], c.mu_line) << c.name;
        EXPECT_EQ(out[19], c.phi_line) << c.name;
        EXPECT_EQ(out[20], c.lambda_line) << c.name;
    }
}

TEST(SendalRun, TensionLeavesTheBucklingFileAsWritten) {
    for (const char* N : {"0", "120"}) {
        Column f;
        f.replace_line("qvsys.siw", 1, N);
        const std::string before = f.read("qvsys.slu");
        f.run();
        EXPECT_EQ(f.status(), "0") << N;
        EXPECT_EQ(f.read("qvsys.slu"), before) << N;
    }
}

TEST(SendalRun, FailuresLeaveTheBucklingFileAsWritten) {
    struct Case {
        const char* name;
        const char* file;
        size_t line;
        const char* text;
        const char* status;
    };
    const Case cases[] = {
        // 6 m about y: lambda = 600 / 2.236 = 268.33.
        {"too slender", "qvsys.slu", 18, "1   6000",
         "10 ZA DUZA SMUKLOSC=268.33 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!"},
        {"bad number", "qvsys.STM", 2, "abc",
         "13 BLAD CZYTANIA LICZBY typu real W SENDAL.EXE w pliku qvsys.STM!"},
        {"three beams", "qvsys.slu", 10, "1",
         "23 NIEPOPRAWNE DANE WYBOCZENIA liczba rygli=3 W PLIKU qvsys.SLU (WIERSZ 12)!"},
        {"frame type 3", "qvsys.slu", 1, "3",
         "23 NIEPOPRAWNE DANE WYBOCZENIA rodzaj ramy=3 W PLIKU qvsys.SLU (WIERSZ 1)!"},
        // Codes as written, never in eight bits: 256 is no member without a frame (0), -1 no 255.
        {"frame type 256", "qvsys.slu", 10, "256",
         "23 NIEPOPRAWNE DANE WYBOCZENIA rodzaj ramy=256 W PLIKU qvsys.SLU (WIERSZ 10)!"},
        {"frame type -1", "qvsys.slu", 1, "-1",
         "23 NIEPOPRAWNE DANE WYBOCZENIA rodzaj ramy=-1 W PLIKU qvsys.SLU (WIERSZ 1)!"},
    };
    for (const auto& c : cases) {
        Column f;
        f.replace_line(c.file, c.line, c.text);
        if (std::string(c.name) == "three beams") f.replace_line("qvsys.slu", 12, "3");
        const std::string before = f.read("qvsys.slu");
        f.run();
        EXPECT_EQ(f.status(), c.status) << c.name;
        EXPECT_EQ(f.read("qvsys.slu"), before) << c.name;
    }
}

TEST(SendalRun, MissingResistanceFileStopsTheRun) {
    Column f;
    std::filesystem::remove(f.path() / "qvsys.npr");
    f.run();
    EXPECT_EQ(f.status(), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.NPR!");
}

TEST(SendalRun, EarlierFailurePassesOnUnchanged) {
    Column f;
    f.write_lines("qvsys.kom", {"0 BRAK SIL WEWNETRZNYCH", "komunikat"});
    const std::string before = f.read("qvsys.slu");
    f.run();
    EXPECT_EQ(f.lines("qvsys.kom"), (Lines{"0 BRAK SIL WEWNETRZNYCH", "komunikat"}));
    EXPECT_EQ(f.read("qvsys.slu"), before);
}

TEST(SendalRun, CommaDecimalsAreRead) {
    Column f;
    f.replace_line("qvsys.slu", 9, "1,0   2999,9");
    f.run();
    EXPECT_EQ(f.line("qvsys.slu", 9), "1.000   2999.900   mix      lx");
}

}  // namespace
}  // namespace engines::sendal
