// Tessin's run over its exchange files: line 16 of qvsys.pos and the status.
#include <gtest/gtest.h>

#include <string>

#include "engines/tessin/tessin.h"
#include "tests/support/net_section_ratio.h"
#include "tests/support/program_folder.h"

namespace engines::tessin {
namespace {

using kastrel_test::kNetSectionRatioLabel;
using kastrel_test::Lines;
using kastrel_test::net_section_ratio;
using kastrel_test::net_section_ratio_near;
using kastrel_test::ProgramFolder;

// IPE 200 in pure tension N = 500 kN with one 22 mm hole in each flange outstand; fd 215,
// Re 235, Rm 360. The fixture's qvsys.pos carries a line 16 "9.99" left by an earlier run. The
// ratio is written with three decimals: against a hand value of four decimals it lies within half
// the file's last place and the hand value's rounding, 0.0006.
struct Holes : ProgramFolder {
    Holes() : ProgramFolder(std::string(TEST_DATA_DIR) + "/ipe200_holes") {}
    void run() const { engines::tessin::run(path()); }
};

const std::string kNotComputedLine = "10000000000000000000000000.000" + std::string(kNetSectionRatioLabel);

TEST(TessinRun, PureTensionWritesTheRatioAsLine16) {
    Holes f;
    const Lines before = f.lines("qvsys.pos");
    f.run();
    EXPECT_EQ(f.status(), "0");
    const Lines after = f.lines("qvsys.pos");
    ASSERT_EQ(after.size(), 16u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(after[i], before[i]) << i + 1;
    // 10 * 500 / ((4 * 3.2398 + 10.4256) * 215) = 0.9945.
    EXPECT_TRUE(net_section_ratio_near(after[15], 0.9945));
}

// A member failing by less than half a percent is written as failing: N = 505 kN,
// 10 * 505 / ((4 * 3.2398 + 10.4256) * 215) = 5050 / 5027.75 = 1.0044 (with two decimals, 1.00: met).
TEST(TessinRun, RatioJustAboveOneWrittenAboveOne) {
    Holes f;
    f.replace_line("qvsys.siw", 1, "505");
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_TRUE(net_section_ratio_near(f.line("qvsys.pos", 16), 1.0044));
    EXPECT_GT(net_section_ratio(f.line("qvsys.pos", 16)).value_or(0.0), 1.0);
}

// One threshold, the least force that counts of every engine and of the design application: a force
// of 0.01 or less in magnitude is none. With none at all (N 0, or exactly 0.01 of either sign, which
// ended as a success with a remark and no ratio) the run fails with "101 BRAK SIL WEWNETRZNYCH" as
// the resistance engine does, and the ratio of the earlier run is replaced by the not-computed
// value; N = 0.011 kN is a tension: 10 * 0.011 / ((4 * 3.2398 + 10.4256) * 215) = 0.0000219.
TEST(TessinRun, ForcesAtOrBelowTheThresholdLeaveLine16NotComputed) {
    for (const char* N : {"0", "0.01", "-0.01", "0.005"}) {
        SCOPED_TRACE(N);
        Holes f;
        f.replace_line("qvsys.siw", 1, N);
        f.run();
        EXPECT_EQ(f.status(), "101 BRAK SIL WEWNETRZNYCH");
        EXPECT_EQ(f.line("qvsys.pos", 16), kNotComputedLine);
        EXPECT_EQ(f.lines("qvsys.pos").size(), 16u);
    }
    Holes f;
    f.replace_line("qvsys.siw", 1, "0.011");
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_TRUE(net_section_ratio_near(f.line("qvsys.pos", 16), 0.0000219));
}

TEST(TessinRun, SectionWithoutHolesStillRewritesLine16) {
    Holes f;
    for (size_t line : {2, 3, 5, 6}) f.replace_line("qvsys.pos", line, "0   0   0   0");
    f.run();
    EXPECT_EQ(f.status(), "21 BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!");
    // Without holes every wall keeps Ag: 5000 / ((4 * 4.5136 + 10.4256) * 215) = 5000 / (28.48 * 215) =
    // 0.8166.
    EXPECT_TRUE(net_section_ratio_near(f.line("qvsys.pos", 16), 0.8166));
}

TEST(TessinRun, ShortHoleTableIsCompletedToFifteenLines) {
    Holes f;
    f.write_lines("qvsys.pos", {"0", "0   22   0   0", "0   22   0   0", "0   0   0   0", "0   22   0   0",
                                "0   22   0   0"});
    f.run();
    const Lines after = f.lines("qvsys.pos");
    ASSERT_EQ(after.size(), 16u);
    EXPECT_EQ(after[6], "");
    // As the whole table: 0.9945.
    EXPECT_TRUE(net_section_ratio_near(after[15], 0.9945));
}

TEST(TessinRun, ReaderFailureKeepsTheHoleTable) {
    Holes f;
    f.replace_line("qvsys.sta", 3, "Rm");
    const std::string before = f.read("qvsys.pos");
    f.run();
    EXPECT_EQ(f.status(), "13 BLAD CZYTANIA LICZBY typu real W TESSIN.EXE w pliku qvsys.STA!");
    EXPECT_EQ(f.read("qvsys.pos"), before);
}

TEST(TessinRun, UnknownModeFailsAndLeavesNoStaleRatio) {
    Holes f;
    f.replace_line("qvsys.pos", 1, "2");
    f.run();
    EXPECT_EQ(f.status(), "25 NIEPOPRAWNE DANE OSLABIENIA PRZEKROJU: tryb 2!");
    EXPECT_EQ(f.line("qvsys.pos", 16), kNotComputedLine);
}

TEST(TessinRun, EccentricConnectionOfAnIByItsFlange) {
    // Mode 1, type 1 (welded) of the IPE 200: the first flange, both halves: Ag = 2 * (0.85 *
    // 3.52 + 1.5216) = 9.0272 = An; A2 = 28.48 - 9.0272 = 19.4528;
    // Aef = 9.0272 + 3 * 9.0272 * 19.4528 / (27.0816 + 19.4528) = 20.3478;
    // ratio = 500 / (20.3478 * 21.5) = 1.1429.
    Holes f;
    f.replace_line("qvsys.pos", 1, "1");
    f.replace_line("qvsys.pos", 2, "0   0   0   0");
    f.replace_line("qvsys.pos", 3, "1   0   0   0");
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_TRUE(net_section_ratio_near(f.line("qvsys.pos", 16), 1.1429));
}

}  // namespace
}  // namespace engines::tessin
