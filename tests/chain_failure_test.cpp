// A failure status from any engine of a chain reaches the end of the chain unchanged: every
// later engine passes both status lines on and leaves every other file as it was.
#include <gtest/gtest.h>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

const Lines kInjected{"7 BLAD ZASYMULOWANY W TESCIE!", "komunikat z poprzedniego kroku"};

void compressed_column(const Chain& c) { write_ipe200_column_check(c); }

void tension_with_holes(const Chain& c) {
    write_rolled_web(c.path(), 1, 3, 7);
    Forces f;
    f.N = 500;
    write_forces(c.path(), f);
    write_steel(c.path(), 215, 235, 375);
    c.write_lines("qvsys.pos", pos_holes({{0, 22}, {0, 22}, {}, {0, 22}, {0, 22}}));
}

// Runs the engines before `failing` normally, puts a failure status in the status file as that
// engine would leave it, then runs the rest of the chain without stopping.
void expect_failure_passed_on(const Lines& chain, void (*inputs)(const Chain&)) {
    for (size_t failing = 1; failing < chain.size(); ++failing) {
        Chain c;
        inputs(c);
        for (size_t k = 0; k < failing; ++k) ASSERT_TRUE(c.run_engine(chain[k])) << chain[k];
        ASSERT_EQ(c.status(), "0") << "before " << chain[failing];
        c.write_lines("qvsys.kom", kInjected);
        const auto before = c.snapshot();
        for (size_t k = failing; k < chain.size(); ++k) ASSERT_TRUE(c.run_engine(chain[k])) << chain[k];
        EXPECT_EQ(c.lines("qvsys.kom"), kInjected) << "failure of the engine before " << chain[failing];
        EXPECT_EQ(c.snapshot(), before) << "failure of the engine before " << chain[failing];
    }
}

TEST(ChainFailure, MemberChainPassesAnyFailureToTheEnd) {
    expect_failure_passed_on(kMemberChain, compressed_column);
}

TEST(ChainFailure, NetSectionChainPassesAnyFailureToTheEnd) {
    expect_failure_passed_on(kNetSectionChain, tension_with_holes);
}

TEST(ChainFailure, FailureOfTheFirstEngineReachesTheEnd) {
    for (const Lines* chain : {&kMemberChain, &kNetSectionChain}) {
        Chain c;
        chain == &kMemberChain ? compressed_column(c) : tension_with_holes(c);
        c.replace_line("qvsys.web", 4, "x");  // the record number is no number
        for (const auto& engine : *chain) ASSERT_TRUE(c.run_engine(engine)) << engine;
        EXPECT_EQ(c.lines("qvsys.kom"), (Lines{"11 BLAD ODCZYTU LICZBY typu byte  w pliku qvsys.WEB!", "0"}))
            << chain->back();
    }
}

// A compressive force past the double's range, written with 310 digits and a padded exponent
// (-1e309), is no number: the first engine that reads it refuses it, and no ratio is written for a
// force of 0.
TEST(ChainFailure, ForcePastTheRangeOfADoubleIsRefused) {
    for (const std::string exponent : {"e-000001", "e-1", "e+00000000000000000000"}) {
        Chain c;
        compressed_column(c);
        c.replace_line("qvsys.siw", 1, "-1" + std::string(310, '0') + exponent);
        const Lines ran = c.run(kMemberChain);
        EXPECT_NE(ran.back(), "Zelmor") << exponent;
        EXPECT_NE(c.status().rfind('0', 0), 0u) << exponent;
        EXPECT_NE(c.status().find("qvsys.SIW"), std::string::npos) << c.status();
    }
}

TEST(ChainFailure, SendalsSlendernessFailureReachesTheEnd) {
    // 7 m about y: lambda = 700 / 2.23568 = 313.10 > 250; Zelmor then rewrites neither of its files.
    Chain c;
    compressed_column(c);
    c.write_lines("qvsys.slu", slu_file(slu_plain_axis(1, 3000), slu_plain_axis(1, 7000), 1, 3000));
    const std::string bel = c.read("qvsys.bel");
    const std::string in = c.read("qvsys.int");
    EXPECT_EQ(c.run(kMemberChain).back(), "Sendal");
    ASSERT_TRUE(c.run_engine("Zelmor"));
    EXPECT_EQ(c.lines("qvsys.kom"),
              (Lines{"10 ZA DUZA SMUKLOSC=313.10 >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!", "0"}));
    EXPECT_EQ(c.read("qvsys.bel"), bel);
    EXPECT_EQ(c.read("qvsys.int"), in);
}

}  // namespace
}  // namespace kastrel_test
