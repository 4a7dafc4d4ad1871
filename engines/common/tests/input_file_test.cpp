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
        EXPECT_EQ(f.code(f.text().whole(1)), 0);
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
    InputFile f("300 1,5\r\n-1\r\n", Engine::Tessin, "qvsys.POS", status);
    EXPECT_EQ(f.code(f.text().whole(1)), 300);  // as written, never in eight bits (44)
    EXPECT_EQ(f.code(f.text().whole(2)), -1);   // nor 255
    EXPECT_EQ(f.integer(f.text().whole(1)), 300);
    EXPECT_DOUBLE_EQ(f.real(f.text().real(1, 2)), 1.5);
    EXPECT_TRUE(status.ok());
}

TEST(InputFile, LastFailureOfAFileStaysAndReadsGoOn) {
    Status status;
    InputFile f("x\r\n2\r\ny\r\n", Engine::Ferrad, "qvsys.WEB", status);
    f.code(f.text().whole(1));
    EXPECT_DOUBLE_EQ(f.real(f.text().real(2)), 2.0);
    f.real(f.text().real(3));
    EXPECT_EQ(status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.WEB!");
}

// A code outside its set is refused by its value as written; one beyond any whole number a code
// holds does not read; a refusal leaves an earlier failure of the run as it is.
TEST(InputFile, CodeOutsideItsSetIsRefusedAsWritten) {
    struct Case {
        const char* text;
        const char* status;
    };
    for (const Case& c :
         {Case{"258", "28 NIEDOPUSZCZALNA WARTOSC tryb=258 W PLIKU qvsys.POS (WIERSZ 1) W TESSIN.EXE!"},
          Case{"-1", "28 NIEDOPUSZCZALNA WARTOSC tryb=-1 W PLIKU qvsys.POS (WIERSZ 1) W TESSIN.EXE!"},
          Case{"4294967297", "11 BLAD CZYTANIA LICZBY typu byte W TESSIN.EXE w pliku qvsys.POS!"},
          Case{"1", "0"}}) {
        SCOPED_TRACE(c.text);
        Status status;
        InputFile f(std::string(c.text) + "\r\n", Engine::Tessin, "qvsys.POS", status);
        const int taken = f.code(f.text().whole(1), {0, 1}, "tryb", 1);
        EXPECT_EQ(status.status, c.status);
        EXPECT_EQ(taken, status.ok() ? 1 : 0);
    }
    Status status;
    InputFile f("x\r\n7\r\n", Engine::Tessin, "qvsys.POS", status);
    f.real(f.text().real(1));
    f.code(f.text().whole(2), {0, 1}, "tryb", 2);
    EXPECT_EQ(status.status, "13 BLAD CZYTANIA LICZBY typu real W TESSIN.EXE w pliku qvsys.POS!");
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
