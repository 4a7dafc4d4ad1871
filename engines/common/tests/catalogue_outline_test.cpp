// The check of a catalogue row against its profile's outline: every row of every shipped
// catalogue passes it, and a row damaged in one column is refused naming that column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engines/common/catalogue.h"
#include "support/file_names.h"

namespace engines {
namespace {

std::string read_catalogue(std::string_view file) {
    std::ifstream in(support::resolve(std::string(SOURCE_ROOT) + "/data/catalogues", file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CatalogueOutline, EveryShippedRowPasses) {
    int rows = 0;
    for (int group = 1; group <= 4; ++group) {
        for (int number = 1; const CatalogueFamily* family = find_catalogue_family(group, number); ++number) {
            Status status;
            InputFile file(read_catalogue(family->file), Engine::Ferrad, std::string(family->file), status);
            const int records = file.text().line_count() - 2;
            ASSERT_GT(records, 0) << family->file;
            for (int record = 1; record <= records; ++record) {
                const CatalogueRow row = read_catalogue_row(file, family->numbers, record);
                ASSERT_TRUE(status.ok()) << family->file << " " << record;
                const auto refusal = catalogue_row_refusal(*family, row, record + 2);
                EXPECT_FALSE(refusal) << family->file << " line " << record + 2 << ": " << refusal->quantity
                                      << "=" << refusal->value;
                ++rows;
            }
        }
    }
    // 21 catalogues; the combined HIN file alone holds 190 rows.
    EXPECT_GT(rows, 500);
}

struct DamagedRow {
    int group, family;
    const char* row;
    const char* quantity;  // the column refused, as the catalogue's heading names it
};

// One shipped row per layout, each damaged in one column: a sign flipped, a value scaled by
// 1e100, walls that overlap, an area or second moment beyond what the outline allows (an empty
// column: the row as shipped, which passes).
const DamagedRow kDamaged[] = {
    {1, 4, "18 18 0.85 1.4 1.5 0 65.252 3831.1 -1362.8 93746 42.165 180", "Iy"},
    {1, 4, "18 18 0.85 1.4e100 1.5 0 65.252 3831.1 1362.8 93746 42.165 180", "tf"},
    {1, 4, "18 18 0.85 9 1.5 0 65.252 3831.1 1362.8 93746 42.165 180", "tf"},        // 2 tf = h
    {1, 4, "18 18 0.85 1.4 1.5 0 65.252 3831.1 5362.8 93746 42.165 180", "Iy"},      // > A bf^2 / 4
    {1, 4, "18 18 0.85 1.4 1.5 0 65.252 3831.1 1362.8 93746 5242.165 180", "IT"},    // > Ix + Iy
    {1, 4, "18 18 0.85 1.4 1.5 0.9 65.252 3831.1 1362.8 93746 42.165 180", "alfa"},  // 52 degrees
    {2, 1, "5 3.8 0.5 0.7 0.7 0.0798 7.1186 26.498 9.0962 27.697 1.1042 2.5491 3.9 C 50", "e"},  // e > bf
    {2, 1, "5 3.8 0.5 0.7 0.7 0.0798 7.1186 26.498 9.0962 -27.697 1.1042 2.5491 1.3689 C 50", "Iomega"},
    {3, 4, "5 10 0.6 1 1.2 0.9974 0 0 13.018 16.209 83.636 4.6238 100", ""},     // as shipped
    {3, 4, "5 10 0.6 1 1.2 5.9974 0 0 13.018 16.209 83.636 4.6238 100", "e"},    // e > h
    {4, 1, "10 1 1.2 3.9915 19.155 280.35 73.005 100x100x10", ""},               // as shipped
    {4, 1, "10 1 1.2 3.9915 19.155 73.005 280.35 100x100x10", "Imin"},           // Imin > Imax
    {4, 1, "10 10 1.2 3.9915 19.155 280.35 73.005 100x100x10", "t"},             // t = b
    {4, 2, "5 3 0.4 0.5 1.684 0.7015 0.3559 3.0668 7.7101 2.0856 50x30x4", ""},  // as shipped
    {4, 2, "5 3 0.4 0.5 1.684 0.7015 -0.3559 3.0668 7.7101 2.0856 50x30x4", "tg_alfa"},
    // A principal-axis slope that leaves the smaller principal moment below zero.
    {4, 2, "5 3 0.4 0.5 1.684 0.7015 0.9 3.0668 7.7101 2.0856 50x30x4", "tg_alfa"},
    // Values the stability checks take, a power of ten off: a warping constant beyond Iy (h / 2)^2
    // (a million times the IPE 300's passed every engine and turned a failing beam into a passing
    // one), a torsion constant beyond twice its walls' sum of b t^3 / 3 (HEB 180: 72.08, the
    // table's 42.165; a tee's 7.24 against 4.6238), a channel's shear centre a flange width off,
    // a root fillet wider than the flange outstand or the angle's leg.
    {1, 4, "18 18 0.85 1.4 1.5 0 65.252 3831.1 1362.8 93746e6 42.165 180", "Iomega"},
    {1, 4, "18 18 0.85 1.4 1.5 0 65.252 3831.1 1362.8 93746 421.65 180", "IT"},
    {1, 4, "18 18 0.85 1.4 9 0 65.252 3831.1 1362.8 93746 42.165 180", "r"},
    {2, 1, "5 3.8 0.5 0.7 0.7 0.0798 7.1186 26.498 9.0962 27.697e3 1.1042 2.5491 1.3689 C 50", "Iomega"},
    {2, 1, "5 3.8 0.5 0.7 0.7 0.0798 7.1186 26.498 9.0962 27.697 1.1042 3.9 1.3689 C 50", "ys"},
    {3, 4, "5 10 0.6 1 1.2 0.9974 0 0 13.018 16.209 83.636 46.238 100", "IT"},
    {4, 1, "10 1 9.5 3.9915 19.155 280.35 73.005 100x100x10", "r"},
};

TEST(CatalogueOutline, DamagedRowRefusedNamingTheColumn) {
    for (const DamagedRow& d : kDamaged) {
        const CatalogueFamily* family = find_catalogue_family(d.group, d.family);
        ASSERT_TRUE(family);
        Status status;
        InputFile file(std::string("1\r\n2\r\n") + d.row + "\r\n", Engine::Ferrad, std::string(family->file),
                       status);
        const CatalogueRow row = read_catalogue_row(file, family->numbers, 1);
        ASSERT_TRUE(status.ok()) << d.row;
        const auto refusal = catalogue_row_refusal(*family, row, 3);
        if (*d.quantity == '\0') {
            EXPECT_FALSE(refusal) << d.row;
            continue;
        }
        ASSERT_TRUE(refusal) << d.row;
        EXPECT_EQ(refusal->quantity, d.quantity) << d.row;
        EXPECT_EQ(refusal->line, 3);
    }
}

}  // namespace
}  // namespace engines
