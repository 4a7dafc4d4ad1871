// Taking values from an input file: each engine's reader failure texts, the last failure staying.
#include "engines/common/input_file.h"

#include <gtest/gtest.h>

#include <string>

namespace engines {
namespace {

struct FailureCase {
    const char* name;
    Engine engine;
    bool real;  // the real reader, else the byte reader
    const char* status;
};

class ReaderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReaderFailure, NamesTheEngineAndTheFile) {
    const FailureCase& c = GetParam();
    Status status;
    InputFile f("abc\r\n", c.engine, "qvsys.SIW", status);
    if (c.real) {
        EXPECT_DOUBLE_EQ(f.real(f.text().real(1)), 0.0);
    } else {
        EXPECT_EQ(f.byte(f.text().whole(1)), 0);
    }
    EXPECT_EQ(status.status, c.status);
}

const FailureCase kFailureCases[] = {
    {"RealLumbra", Engine::Lumbra, true, "13 BLAD CZYTANIA LICZBY typu real W LUMBRA.EXE w pliku qvsys.SIW!"},
    // Ferrad and Bolvan keep their older wording with its double blanks.
    {"RealFerrad", Engine::Ferrad, true, "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.SIW!"},
    {"RealBolvan", Engine::Bolvan, true, "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.SIW!"},
    {"ByteQuorat", Engine::Quorat, false,
     "11 BLAD CZYTANIA LICZBY typu byte W QUORAT.EXE w pliku qvsys.SIW!"},
    {"ByteFerrad", Engine::Ferrad, false, "11 BLAD ODCZYTU LICZBY typu byte  w pliku qvsys.SIW!"},
};

INSTANTIATE_TEST_SUITE_P(Engines, ReaderFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFile, ReadableValuesLeaveTheStatus) {
    Status status;
    InputFile f("300 1,5\r\n", Engine::Tessin, "qvsys.POS", status);
    EXPECT_EQ(f.byte(f.text().whole(1)), 44);  // eight bits: 300 - 256
    EXPECT_EQ(f.integer(f.text().whole(1)), 300);
    EXPECT_DOUBLE_EQ(f.real(f.text().real(1, 2)), 1.5);
    EXPECT_TRUE(status.ok());
}

TEST(InputFile, LastFailureOfAFileStaysAndReadsGoOn) {
    Status status;
    InputFile f("x\r\n2\r\ny\r\n", Engine::Ferrad, "qvsys.WEB", status);
    f.byte(f.text().whole(1));
    EXPECT_DOUBLE_EQ(f.real(f.text().real(2)), 2.0);
    f.real(f.text().real(3));
    EXPECT_EQ(status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.WEB!");
}

TEST(InputFile, RecordReadWholeFailsWithItsLastUnreadableValue) {
    Status status;
    InputFile f("", Engine::Pirvex, "qvsys.POP", status);
    f.fail({{2, exchange::NumberKind::real, "", false}, {2, exchange::NumberKind::whole, "x", false}});
    EXPECT_EQ(status.status, "11 BLAD CZYTANIA LICZBY typu byte W PIRVEX.EXE w pliku qvsys.POP!");
    Status untouched;
    InputFile g("", Engine::Pirvex, "qvsys.POP", untouched);
    g.fail({});
    EXPECT_TRUE(untouched.ok());
}

}  // namespace
}  // namespace engines
