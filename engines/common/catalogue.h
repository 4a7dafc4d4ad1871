#pragma once
// The section catalogues of rolled profiles as the engines read them: which file holds a
// family, how many numbers its rows carry, and reading one profile record.
//
// A catalogue file: lines 1 and 2 are headers the engines never interpret; record k (from 1)
// is on line k + 2: N numbers (point or comma decimals) separated by blanks, then the
// designation up to the line end. Lengths cm, areas cm2, second moments cm4, Iomega cm6,
// slopes in radians.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "exchange/physical_bounds.h"

namespace engines {

// Profile groups (the rolled family of the section parameters).
enum class ProfileGroup { I = 1, Channel = 2, Tee = 3, Angle = 4 };

struct CatalogueFamily {
    ProfileGroup group;
    int family;                  // number within the group
    std::string_view file;       // bare upper-case name, "DIPE.WAL"
    int numbers;                 // numbers on a row
    std::string_view prefix;     // put before the designation
    int family_code;             // flag 2 of the section flags (0: the group template's own)
    std::string_view shipped{};  // the name the program folder holds it under, where its case differs

    // The spelling the file is opened by first (support::resolve finds any other case).
    std::string_view disk_name() const { return shipped.empty() ? file : shipped; }
};

// The family of a group, or nothing for a number outside the group's range.
const CatalogueFamily* find_catalogue_family(int group, int family);

// One profile record: the columns in a buffer of 15 (column 1 in c[0]; columns past the
// group's count stay 0) and the designation with every blank removed, prefix in front.
struct CatalogueRow {
    std::array<double, 15> c{};
    std::string designation;
    // Column n, counted from 1 as the catalogue layouts number them.
    double col(int n) const { return c.at(static_cast<size_t>(n - 1)); }
};

// Reads record `record` of an open catalogue file with `numbers` numbers a row. A record below
// 1 or past the last row, a missing number or text in a number column sets the real reader's
// failure text naming the catalogue file; a missing number reads as 0.
CatalogueRow read_catalogue_row(InputFile& file, int numbers, std::int64_t record);

// The first value of a row that no profile of the family's outline can have, named by its column
// heading, with the line of the row (`line`): a dimension outside 0.1 mm to 100 m (a root radius
// may be 0), a slope outside 0 to 45 degrees, walls that overlap (2 tf >= h, tw >= bf, t >= b), a
// root fillet wider than the wall it sits on, a centroid or shear centre outside the profile, an
// area that is not positive or larger than the outline's rectangle, second moments and IT that are
// not positive or larger than the whole area at the outline's edge gives (IT at most the polar
// moment and twice its walls' sum of b t³ / 3), a warping constant that is negative or larger
// than its flanges can give.
std::optional<exchange::Refusal> catalogue_row_refusal(const CatalogueFamily& family, const CatalogueRow& row,
                                                       int line);

// Opens the family's file in the run's folder and reads the record, prefix in front of the
// designation. Nothing when the file cannot be opened, a number cannot be read or the row is
// refused (the run's status then says which file, and for a refused row the column, value and
// line: "28 NIEDOPUSZCZALNA WARTOSC Iy=-1362.8 W PLIKU DHEB.WAL (WIERSZ 11) W FERRAD.EXE!").
std::optional<CatalogueRow> read_catalogue_record(EngineRun& run, const CatalogueFamily& family,
                                                  std::int64_t record);

}  // namespace engines
