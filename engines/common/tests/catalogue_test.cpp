// Reading profile records from catalogue files.
#include "engines/common/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engines/common/engine_frame.h"
#include "support/tests/temp_folder.h"

namespace engines {
namespace {

// Two header lines, then IPE 100 and IPE 200 (European tables: h, b, tw, tf, r in cm, slope,
// A, Iy, Iz, Iw, It), the second with a decimal comma and a blank inside its designation.
const char* kIpe =
    "2\r\n"
    "IPE EN 10365\r\n"
    "10 5.5 0.41 0.57 0.7 0 10.32 171.0 15.92 351 1.20 100\r\n"
    "20 10 0,56 0.85 1.2 0 28.48 1943 142.4 12990 6.98 2 00\r\n";

struct Read {
    CatalogueRow row;
    Status status;
};

Read read(const char* text, int numbers, std::int64_t record, const char* name = "DIPE.WAL") {
    Read r;
    InputFile f(text, Engine::Ferrad, name, r.status);
    r.row = read_catalogue_row(f, numbers, record);
    return r;
}

TEST(Catalogue, FirstRecordIsLineThree) {
    const Read r = read(kIpe, 11, 1);
    EXPECT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(r.row.col(1), 10.0);
    EXPECT_DOUBLE_EQ(r.row.col(11), 1.20);
    EXPECT_DOUBLE_EQ(r.row.col(12), 0.0);  // past the group's count
    EXPECT_EQ(r.row.designation, "100");
}

TEST(Catalogue, LastRecordCommaAndBlanksInDesignation) {
    const Read r = read(kIpe, 11, 2);
    EXPECT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(r.row.col(3), 0.56);
    EXPECT_EQ(r.row.designation, "200");
}

struct MissingRowCase {
    const char* name;
    std::int64_t record;
};

class MissingRow : public ::testing::TestWithParam<MissingRowCase> {};

// Past the last row, below 1, or 256 and 258 which in 8 bits would wrap to rows 0 and 2.
TEST_P(MissingRow, NamesTheCatalogue) {
    const Read r = read(kIpe, 11, GetParam().record);
    EXPECT_EQ(r.status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!");
    EXPECT_DOUBLE_EQ(r.row.col(1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Records, MissingRow,
    ::testing::Values(MissingRowCase{"PastEnd", 3}, MissingRowCase{"Zero", 0}, MissingRowCase{"Negative", -1},
                      MissingRowCase{"Wraps256", 256}, MissingRowCase{"Wraps258", 258},
                      MissingRowCase{"Largest", std::numeric_limits<std::int64_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// The last row read the same with or without a line end; a row of the table is read whatever follows
// it (only the lines up to it are split).
TEST(Catalogue, LastRowWithoutLineEndAndRowsBeforeALongTail) {
    const std::string without_end(kIpe, std::string_view(kIpe).size() - 2);
    const Read last = read(without_end.c_str(), 11, 2);
    EXPECT_TRUE(last.status.ok());
    EXPECT_DOUBLE_EQ(last.row.col(1), 20.0);
    EXPECT_EQ(last.row.designation, "200");
    std::string long_tail = kIpe;
    for (int i = 0; i < 1000; ++i) long_tail += "text\r\n";
    const Read first = read(long_tail.c_str(), 11, 1);
    EXPECT_TRUE(first.status.ok());
    EXPECT_EQ(first.row.designation, "100");
    const Read tail = read(long_tail.c_str(), 11, 3);  // a line of text, not a row
    EXPECT_EQ(tail.status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!");
}

TEST(Catalogue, ShortRowSetsFailureAndReadsZero) {
    const Read r = read("1\r\n\r\n10 5.5 0.41\r\n", 11, 1);
    EXPECT_EQ(r.status.status, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!");
    EXPECT_DOUBLE_EQ(r.row.col(2), 5.5);
    EXPECT_DOUBLE_EQ(r.row.col(4), 0.0);
}

TEST(Catalogue, UnequalAngleRowLeavesLaterSlotsZero) {
    const Read r =
        read("1\r\n\r\n10 5 0.8 1.0 3.49 1.04 0.262 11.5 116 19.7 100x50x8\r\n", 10, 1, "KNRO.WAL");
    EXPECT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(r.row.col(10), 19.7);
    EXPECT_DOUBLE_EQ(r.row.col(11), 0.0);
    EXPECT_EQ(r.row.designation, "100x50x8");
}

TEST(Catalogue, FamiliesByGroupAndNumber) {
    ASSERT_NE(find_catalogue_family(1, 3), nullptr);
    EXPECT_EQ(find_catalogue_family(1, 3)->file, "DIPE.WAL");
    EXPECT_EQ(find_catalogue_family(4, 2)->numbers, 10);
    EXPECT_EQ(find_catalogue_family(3, 6)->prefix, "T");
    EXPECT_EQ(find_catalogue_family(1, 10), nullptr);
    EXPECT_EQ(find_catalogue_family(5, 1), nullptr);
    EXPECT_EQ(find_catalogue_family(0, 1), nullptr);
}

TEST(Catalogue, RecordFromFolderGetsPrefixAndMissingFileIsNamed) {
    support::TempFolder folder;
    {
        std::ofstream out(folder.path() / "dipe.wal", std::ios::binary);
        out << kIpe;
    }
    EngineRun run(folder.path(), Engine::Ferrad);
    const auto row = read_catalogue_record(run, *find_catalogue_family(1, 3), 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->designation, "IPE200");

    EXPECT_FALSE(read_catalogue_record(run, *find_catalogue_family(1, 4), 1));
    EXPECT_EQ(run.status().status, "12 NIE OTWIERA SIE PLIK DANYCH DHEB.WAL!");
}

}  // namespace
}  // namespace engines
