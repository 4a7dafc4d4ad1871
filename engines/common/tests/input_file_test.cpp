// The shared readers: number tokens, line movement, per-engine failure texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engines/common/input_file.h"

namespace engines {
namespace {

enum class Read { Real, RealLn, Byte, Integer, Line };

struct ReaderCase {
    const char* name;
    Engine engine;
    const char* text;
    Read read;
    double expected_value;        // numeric reads
    const char* expected_status;  // status after the read
    const char* expected_rest;    // what a following `line()` returns (position check)
};

double perform(InputFile& f, Read r) {
    switch (r) {
        case Read::Real: return f.real();
        case Read::RealLn: return f.real_ln();
        case Read::Byte: return f.byte();
        case Read::Integer: return static_cast<double>(f.integer());
        case Read::Line: return 0.0;
    }
    return 0.0;
}

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTable, ValueStatusAndPosition) {
    const ReaderCase& c = GetParam();
    std::istringstream in(c.text);
    Status status;
    InputFile f(in, c.engine, "qvsys.SIW", status);
    const double value = perform(f, c.read);
    EXPECT_DOUBLE_EQ(value, c.expected_value);
    EXPECT_EQ(status.status, c.expected_status);
    EXPECT_EQ(f.line(), c.expected_rest);
}

const ReaderCase kReaderCases[] = {
    // Two blanks, a decimal comma, two blanks and a label: 1.5, position after the ending blank.
    {"RealCommaStaysOnLine", Engine::Lumbra, "  1,5  lbl\r\nnext\r\n", Read::Real, 1.5, "0", " lbl"},
    {"RealLnMovesOn", Engine::Lumbra, "  1,5  lbl\r\nnext\r\n", Read::RealLn, 1.5, "0", "next"},
    {"RealPointAndExponent", Engine::Pirvex, "-2.5E2 x\r\n", Read::Real, -250.0, "0", "x"},
    {"RealNotComputedMarker", Engine::Quorat, "10000000000000000000000000.000    e1\r\n", Read::Real, 1e25, "0",
     "   e1"},
    {"RealAtLineEndStays", Engine::Lumbra, "7\r\nnext\r\n", Read::Real, 7.0, "0", ""},
    {"RealEmptyLineLumbra", Engine::Lumbra, "\r\nnext\r\n", Read::Real, 0.0,
     "13 BLAD CZYTANIA LICZBY typu real W LUMBRA.EXE w pliku qvsys.SIW!", ""},
    {"RealBlankLineFerradKeepsDoubleBlank", Engine::Ferrad, "   \r\n", Read::Real, 0.0,
     "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.SIW!", ""},
    {"RealTextBolvan", Engine::Bolvan, "abc\r\n", Read::Real, 0.0,
     "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.SIW!", ""},
    {"RealTabBelongsToToken", Engine::Morgat, "1.5\tlabel\r\n", Read::Real, 0.0,
     "13 BLAD CZYTANIA LICZBY typu real W MORGAT.EXE w pliku qvsys.SIW!", ""},
    {"RealInfinityWordRejected", Engine::Sendal, "inf\r\n", Read::Real, 0.0,
     "13 BLAD CZYTANIA LICZBY typu real W SENDAL.EXE w pliku qvsys.SIW!", ""},
    {"RealOverflowRejected", Engine::Zelmor, "1e999\r\n", Read::Real, 0.0,
     "13 BLAD CZYTANIA LICZBY typu real W ZELMOR.EXE w pliku qvsys.SIW!", ""},
    {"RealUnderflowIsZero", Engine::Zelmor, "1e-999\r\n", Read::Real, 0.0, "0", ""},
    {"RealPastEndOfFile", Engine::Varnok, "", Read::Real, 0.0,
     "13 BLAD CZYTANIA LICZBY typu real W VARNOK.EXE w pliku qvsys.SIW!", ""},
    // A line holding only 3: Lumbra stays on the line, Ferrad moves to the next.
    {"ByteLumbraStays", Engine::Lumbra, "3\r\nnext\r\n", Read::Byte, 3.0, "0", ""},
    {"ByteFerradMovesOn", Engine::Ferrad, "3 WSKw1\r\nnext\r\n", Read::Byte, 3.0, "0", "next"},
    {"ByteKeepsLowEightBits", Engine::Tessin, "300\r\n", Read::Byte, 44.0, "0", ""},  // 300 - 256
    {"ByteNegativeWraps", Engine::Tessin, "-1\r\n", Read::Byte, 255.0, "0", ""},
    {"ByteNoCommaRule", Engine::Quorat, "1,0\r\n", Read::Byte, 0.0,
     "11 BLAD CZYTANIA LICZBY typu byte W QUORAT.EXE w pliku qvsys.SIW!", ""},
    {"ByteEmptyFerradKeepsDoubleBlank", Engine::Ferrad, "\r\nnext\r\n", Read::Byte, 0.0,
     "11 BLAD ODCZYTU LICZBY typu byte  w pliku qvsys.SIW!", "next"},
    {"IntegerIsWide", Engine::Ferrad, "300\r\nnext\r\n", Read::Integer, 300.0, "0", "next"},
    {"LineFromPosition", Engine::Pirvex, "abc def\r\n", Read::Line, 0.0, "0", "abc def"},
};

INSTANTIATE_TEST_SUITE_P(Readers, ReaderTable, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFile, LastFailureOfAFileStaysAndReadsGoOn) {
    std::istringstream in("x\r\n2\r\ny\r\n");
    Status status;
    InputFile f(in, Engine::Ferrad, "qvsys.WEB", status);
    f.byte();
    EXPECT_DOUBLE_EQ(f.real_ln(), 2.0);
    f.real_ln();
    EXPECT_EQ(status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.WEB!");
}

TEST(InputFile, LfOnlyLinesReadAlike) {
    std::istringstream in("1.25 a\n2 b\n");
    Status status;
    InputFile f(in, Engine::Lumbra, "qvsys.STA", status);
    EXPECT_DOUBLE_EQ(f.real_ln(), 1.25);
    EXPECT_DOUBLE_EQ(f.real_ln(), 2.0);
    EXPECT_TRUE(status.ok());
}

TEST(InputFile, SkipPastEndStaysAtEnd) {
    std::istringstream in("1\r\n");
    Status status;
    InputFile f(in, Engine::Ferrad, "qvsys.WEB", status);
    f.skip_lines(5);
    EXPECT_TRUE(f.at_end());
    EXPECT_EQ(f.line(), "");
    EXPECT_TRUE(status.ok());
}

}  // namespace
}  // namespace engines
