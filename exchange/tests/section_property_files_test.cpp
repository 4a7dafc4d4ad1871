// The four section property files: exact bytes and reading them back.
#include "exchange/section_property_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace exchange {
namespace {

// Counts CR LF pairs only, so a line ended by a bare LF, or a last line with no ending, adds
// nothing; a count equal to the expected line count therefore also shows that every line ended in
// CR LF.
int count_lines(const std::string& bytes) {
    int n = 0;
    // Searching again from p + 2 starts past the pair just found, so each CR LF is counted once.
    for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
    return n;
}

// Takes the line numbered from 1 by calling getline number times; getline stops at LF and leaves
// the CR, which is dropped here. A number of 0 gives an empty string.
std::string line_of(const std::string& bytes, int number) {
    std::istringstream in(bytes);
    std::string line;
    for (int i = 0; i < number; ++i) std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

TEST(ParFile, SingleSectionHasThirtyLinesWithMarkers) {
    ParRecord r;
    r.title = "IPE200";
    r.properties.tmax = 0.85;
    r.properties.A = 28.5;
    const std::string bytes = write_par(r).bytes();
    EXPECT_EQ(count_lines(bytes), 30);
    EXPECT_EQ(line_of(bytes, 1), "IPE200");
    EXPECT_EQ(line_of(bytes, 2), "0.850     tmax");
    EXPECT_EQ(line_of(bytes, 3), "28.500        A");
    EXPECT_EQ(line_of(bytes, 4), "10000000000000000000000000.000        Avx");
    // Ix is written as 0.000 here, not as the marker, although it was not set.
    EXPECT_EQ(line_of(bytes, 6), "0.000        Ix");
    EXPECT_EQ(line_of(bytes, 29), "10000000000000000000000000.000        boy");
    EXPECT_EQ(line_of(bytes, 30), "10000000000000000000000000.000    e1");
}

TEST(ParFile, ChannelE1AndMultiBranchTotals) {
    ParRecord r;
    r.e1 = -2.5;
    r.totals = MultiBranchTotals{};
    r.totals->A_w = 64.4;
    r.totals->ax_cm = 0.0;
    r.totals->ay_cm = 5.1;
    const std::string bytes = write_par(r).bytes();
    EXPECT_EQ(count_lines(bytes), 37);
    EXPECT_EQ(line_of(bytes, 30), "-2.500  e1 odl. od SSP do zewn. pow. srodn. ceownika e_max=bf");
    EXPECT_EQ(line_of(bytes, 31), "64.400        A wielog");
    EXPECT_EQ(line_of(bytes, 32), "10000000000000000000000000.000       Ix  wielog");
    EXPECT_EQ(line_of(bytes, 36), "0.000        ax  wielog");
    EXPECT_EQ(line_of(bytes, 37), "5.100        ay  wielog");
}

TEST(ParFile, ReadsBackWhatWasWritten) {
    ParRecord r;
    r.title = "UPN200";
    r.properties.Wx = 26.96;
    r.e1 = -1.5;
    r.totals = MultiBranchTotals{};
    r.totals->Ix_w = 701.73;
    // Reading back, the marker gives an empty value: Wy and Wx_w were never set, so they come back
    // empty while set values return exactly.
    const Read<ParRecord> read = read_par(write_par(r).bytes(), true);
    const ParRecord& back = read.record;
    EXPECT_TRUE(read.unreadable.empty());
    EXPECT_EQ(back.title, "UPN200");
    EXPECT_DOUBLE_EQ(*back.properties.Wx, 26.96);
    EXPECT_FALSE(back.properties.Wy);
    EXPECT_DOUBLE_EQ(*back.e1, -1.5);
    EXPECT_DOUBLE_EQ(*back.totals->Ix_w, 701.73);
    EXPECT_FALSE(back.totals->Wx_w);
}

// After a right-aligned POP header, each of the twenty flags is followed by two blanks, the last
// one included, before the single CR LF.
TEST(PopFile, HeaderAndTwentyFlagsEachWithTwoBlanks) {
    SectionFlags flags;
    flags.values = {1, 2, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 1};
    const std::string bytes = write_pop(flags).bytes();
    EXPECT_EQ(bytes,
              "                           POP\r\n"
              "1  2  1  1  1  2  5  1  1  2  3  1  1  2  4  3  1  3  0  1  \r\n");
    const Read<SectionFlags> read = read_pop(bytes);
    EXPECT_EQ(read.record.values, flags.values);
    EXPECT_TRUE(read.unreadable.empty());
}

// Each of the ten columns takes twelve characters with six decimals, so a row is 120 characters
// and carries no separator apart from the padding.
TEST(TosFile, FieldsOfTwelveWithSixDecimals) {
    WallTable table;
    table.walls.push_back(Wall{-0.5, 9.575, -5.0, 9.575, 0.85, 2, 4.5, 0, 0, 0});
    const std::string bytes = write_tos(table).bytes();
    EXPECT_EQ(bytes,
              "                           TOS\r\n"
              "   -0.500000    9.575000   -5.000000    9.575000    0.850000    2.000000"
              "    4.500000    0.000000    0.000000    0.000000\r\n");
    const Read<WallTable> read = read_tos(bytes, 1);
    const WallTable& back = read.record;
    ASSERT_EQ(back.walls.size(), 1u);
    EXPECT_DOUBLE_EQ(back.walls[0].y1, 9.575);
    EXPECT_DOUBLE_EQ(back.walls[0].b, 4.5);
    EXPECT_TRUE(read.unreadable.empty());
}

// A value that cannot be written is named by its wall and column: the first non-finite one, and
// the first of the columns from the thickness on that comes out negative (the ends may be).
TEST(TosFile, NamesTheWallAndColumnOfAValueThatCannotBeWritten) {
    // Wall 1 has negative end coordinates but a positive thickness, so nothing is noted for it.
    // Wall 2 has thickness -0.5 in column 5 and NaN in column 7, and wall 3 has -1 in column 8.
    // Both names point at wall 2, the first wall that has such a value, and the value -0.5 is kept
    // with its name.
    WallTable table;
    table.walls.push_back(Wall{-1, -2, -3, -4, 0.5, 2, 4, 0, 0, 0});
    table.walls.push_back(Wall{0, 0, 0, 0, -0.5, 2, std::nan(""), 0, 0, 0});
    table.walls.push_back(Wall{0, 0, 0, 0, 0.5, 2, 4, -1, 0, 0});
    const TextWriter file = write_tos(table);
    ASSERT_TRUE(file.non_finite_quantity());
    EXPECT_EQ(*file.non_finite_quantity(), "SCIANKA 2 KOLUMNA 7");
    ASSERT_TRUE(file.negative_quantity());
    EXPECT_EQ(file.negative_quantity()->first, "SCIANKA 2 KOLUMNA 5");
    EXPECT_EQ(file.negative_quantity()->second, -0.5);
}

// With round_tube set, the header gains a suffix and every field of the row is written as zero,
// whatever the wall holds.
TEST(TosFile, RoundTubeRowIsZeros) {
    WallTable table;
    table.round_tube = true;
    table.walls.push_back(Wall{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::string row;
    for (int i = 0; i < 10; ++i) row += "    0.000000";
    EXPECT_EQ(write_tos(table).bytes(), "                           TOS  - RURA KOLOWA\r\n" + row + "\r\n");
}

TEST(TosFile, WideValuesStaySeparable) {
    WallTable table;
    table.walls.push_back(Wall{-12345.5, 99999.25, 0, 0, 1, 2, 3, 0, 0, 0});
    // "99999.250000" fills its twelve characters and "-12345.500000" runs past them: each gets
    // one blank before it where it follows another field, none at the start of the row.
    EXPECT_EQ(line_of(write_tos(table).bytes(), 2),
              "-12345.500000 99999.250000    0.000000    0.000000    1.000000    2.000000    3.000000"
              "    0.000000    0.000000    0.000000");
    // A read splits fields at blanks, so the single blank left between over-wide fields is enough
    // to read both values back.
    const Read<WallTable> read = read_tos(write_tos(table).bytes(), 1);
    const WallTable& back = read.record;
    EXPECT_TRUE(read.unreadable.empty());
    EXPECT_DOUBLE_EQ(back.walls[0].x1, -12345.5);
    EXPECT_DOUBLE_EQ(back.walls[0].y1, 99999.25);
}

// Each reserve is a value line with three decimals and its label, ended by CR LF.
TEST(WrpFile, TwoValueLines) {
    PlasticReserve reserve;
    reserve.alfapx = 1.07;
    reserve.alfapy = 1.25;
    EXPECT_EQ(write_wrp(reserve).bytes(), "1.070        alfapx\r\n1.250        alfapy\r\n");
}

}  // namespace
}  // namespace exchange
