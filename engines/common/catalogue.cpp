#include "engines/common/catalogue.h"

#include <algorithm>
#include <cmath>

#include "engines/common/input_open.h"

namespace engines {

namespace {

using G = ProfileGroup;

constexpr std::array<CatalogueFamily, 21> kFamilies{{
    {G::I, 1, "DNOR.WAL", 11, "", 1},
    {G::I, 2, "DNOP.WAL", 11, "", 1},
    {G::I, 3, "DIPE.WAL", 11, "IPE", 2},
    {G::I, 4, "DHEB.WAL", 11, "HEB", 3},
    {G::I, 5, "DHEA.WAL", 11, "HEA", 4},
    {G::I, 6, "DHAA.WAL", 11, "HAA", 16},
    {G::I, 7, "DHEM.WAL", 11, "HEM", 17},
    {G::I, 8, "DHLX.WAL", 11, "HIN", 18},
    {G::I, 9, "DHIN.WAL", 11, "HIN", 19, "DHin.WAL"},
    {G::Channel, 1, "CNOR.WAL", 13, "", 11, "Cnor.WAL"},
    {G::Channel, 2, "CNOP.WAL", 13, "", 11},
    {G::Channel, 3, "CEKO.WAL", 13, "[", 12},
    {G::Channel, 4, "CROW.WAL", 13, "[", 16},
    {G::Tee, 1, "TNOR.WAL", 12, "1/2", 6},
    {G::Tee, 2, "TNOP.WAL", 12, "1/2", 6},
    {G::Tee, 3, "TIPE.WAL", 12, "1/2IPE", 7},
    {G::Tee, 4, "THEB.WAL", 12, "1/2HEB", 8},
    {G::Tee, 5, "THEA.WAL", 12, "1/2HEA", 8},
    {G::Tee, 6, "TWYS.WAL", 12, "T", 9},
    // The angle templates carry their own family code.
    {G::Angle, 1, "KROW.WAL", 7, "L", 0, "Krow.WAL"},
    {G::Angle, 2, "KNRO.WAL", 10, "L", 0},
}};

constexpr int kHeaderLines = 2;

using exchange::kArea_cm2;
using exchange::kDimension_cm;
using exchange::kDimensionOrNone_cm;
using exchange::kSecondMoment_cm4;
using exchange::kWarping_cm6;
using exchange::Range;

// Flange and leg slopes in radians: 0 to 45 degrees.
constexpr Range kSlope{0.0, 0.7853981633974483};

// The torsion constant of a rolled profile: its walls' sum of b t³ / 3, raised by the root fillets;
// twice the sum at the most (the lightest wide-flange rows with their large fillets reach 1.7).
constexpr double kFilletTorsion = 2.0;

// Checks the columns of one row in order, each by its heading.
class RowCheck {
public:
    RowCheck(const CatalogueRow& row, int line) : row_(row), line_(line) {}
    double col(int n) const { return row_.col(n); }
    void range(int n, std::string_view heading, const Range& r) { checks_.check(col(n), r, heading, line_); }
    // A relation of the outline: `holds` false refuses column n.
    void relation(int n, std::string_view heading, bool holds) {
        if (!holds) checks_.check(col(n), Range{1.0, 0.0}, heading, line_);
    }
    std::optional<exchange::Refusal> result() const { return checks_.result(); }

private:
    const CatalogueRow& row_;
    int line_;
    exchange::FirstRefusal checks_;
};

// I sections and channels: h bf tw tf r alfa A, then the second moments, Iomega, IT (and a
// channel's ys and e).
void check_flanged(RowCheck& c, bool channel) {
    const double h = c.col(1), bf = c.col(2), tw = c.col(3), tf = c.col(4), A = c.col(7);
    c.range(1, "h", kDimension_cm);
    c.range(2, "bf", kDimension_cm);
    c.range(3, "tw", kDimension_cm);
    c.range(4, "tf", kDimension_cm);
    c.range(5, "r", kDimensionOrNone_cm);
    c.range(6, "alfa", kSlope);
    c.relation(3, "tw", tw < bf);
    c.relation(4, "tf", 2 * tf < h);
    // The root fillet fits between the web and the flange tip, and between the flanges.
    c.relation(5, "r", c.col(5) < (channel ? bf - tw : (bf - tw) / 2) && c.col(5) < h / 2 - tf);
    c.range(7, "A", kArea_cm2);
    c.relation(7, "A", A <= h * bf);
    // The strong axis (perpendicular to the web) first; the weak one measured across bf, which a
    // channel's centroid sits off the middle of.
    const double I_strong = c.col(8), I_weak = c.col(9);
    c.range(8, channel ? "Jsym" : "Ix", kSecondMoment_cm4);
    c.relation(8, channel ? "Jsym" : "Ix", I_strong <= A * h * h / 4);
    c.range(9, channel ? "Jrown" : "Iy", kSecondMoment_cm4);
    c.relation(9, channel ? "Jrown" : "Iy", I_weak <= A * bf * bf / (channel ? 1 : 4));
    c.range(10, "Iomega", kWarping_cm6);
    // Warping of the flanges about the shear centre: an I's is Iy (h - tf)² / 4 with the flanges'
    // part of Iy, a channel's at most tf bf³ h² / 6 with tf bf³ / 6 at most its I across the web.
    c.relation(10, "Iomega", c.col(10) <= I_weak * h * h / (channel ? 1 : 4));
    c.range(11, "IT", kSecondMoment_cm4);
    c.relation(11, "IT", c.col(11) <= I_strong + I_weak);
    c.relation(11, "IT",
               c.col(11) <= kFilletTorsion * (2 * bf * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3);
    if (channel) {
        // The shear centre lies behind the web, the centroid within the flanges: less than bf apart.
        c.range(12, "ys", kDimension_cm);
        c.relation(12, "ys", c.col(12) < bf);
        c.range(13, "e", kDimension_cm);
        c.relation(13, "e", c.col(13) < bf);
    }
}

// Tees: h bf tw tf r e alfa_f alfa_w A Ix Iy IT.
void check_tee(RowCheck& c) {
    const double h = c.col(1), bf = c.col(2), tw = c.col(3), tf = c.col(4), A = c.col(9);
    c.range(1, "h", kDimension_cm);
    c.range(2, "bf", kDimension_cm);
    c.range(3, "tw", kDimension_cm);
    c.range(4, "tf", kDimension_cm);
    c.range(5, "r", kDimensionOrNone_cm);
    c.relation(3, "tw", tw < bf);
    c.relation(4, "tf", tf < h);
    c.relation(5, "r", c.col(5) < (bf - tw) / 2 && c.col(5) < h - tf);
    c.range(6, "e", kDimension_cm);
    c.relation(6, "e", c.col(6) < h);
    c.range(7, "alfa_f", kSlope);
    c.range(8, "alfa_w", kSlope);
    c.range(9, "A", kArea_cm2);
    c.relation(9, "A", A <= h * bf);
    c.range(10, "Ix", kSecondMoment_cm4);
    c.relation(10, "Ix", c.col(10) <= A * h * h);
    c.range(11, "Iy", kSecondMoment_cm4);
    c.relation(11, "Iy", c.col(11) <= A * bf * bf / 4);
    c.range(12, "IT", kSecondMoment_cm4);
    c.relation(12, "IT", c.col(12) <= c.col(10) + c.col(11));
    c.relation(12, "IT", c.col(12) <= kFilletTorsion * (bf * tf * tf * tf + (h - tf) * tw * tw * tw) / 3);
}

// Equal angles: b t r c A Imax Imin.
void check_equal_angle(RowCheck& c) {
    const double b = c.col(1), A = c.col(5);
    c.range(1, "b", kDimension_cm);
    c.range(2, "t", kDimension_cm);
    c.range(3, "r", kDimensionOrNone_cm);
    c.relation(2, "t", c.col(2) < b);
    c.relation(3, "r", c.col(3) < b - c.col(2));
    c.range(4, "c", kDimension_cm);
    c.relation(4, "c", c.col(4) < b);
    c.range(5, "A", kArea_cm2);
    c.relation(5, "A", A <= b * b);
    c.range(6, "Imax", kSecondMoment_cm4);
    c.relation(6, "Imax", c.col(6) <= A * b * b);
    c.range(7, "Imin", kSecondMoment_cm4);
    c.relation(7, "Imin", c.col(7) <= c.col(6));
}

// Unequal angles: b1 b2 t r e1 e2 tg_alfa A I1 I2.
void check_unequal_angle(RowCheck& c) {
    const double b1 = c.col(1), b2 = c.col(2), t = c.col(3), A = c.col(8), I1 = c.col(9), I2 = c.col(10);
    c.range(1, "b1", kDimension_cm);
    c.range(2, "b2", kDimension_cm);
    c.range(3, "t", kDimension_cm);
    c.range(4, "r", kDimensionOrNone_cm);
    c.relation(3, "t", t < b1 && t < b2);
    c.relation(4, "r", c.col(4) < std::min(b1, b2) - t);
    c.range(5, "e1", kDimension_cm);
    c.relation(5, "e1", c.col(5) < b1);
    c.range(6, "e2", kDimension_cm);
    c.relation(6, "e2", c.col(6) < b2);
    c.range(7, "tg_alfa", Range{1.0e-6, 1.0});
    c.range(8, "A", kArea_cm2);
    c.relation(8, "A", A <= b1 * b2);
    c.range(9, "I1", kSecondMoment_cm4);
    c.relation(9, "I1", I1 <= A * b1 * b1);
    c.range(10, "I2", kSecondMoment_cm4);
    c.relation(10, "I2", I2 <= A * b2 * b2);
    // The slope of the principal axes must leave the smaller principal moment positive:
    // (I1 + I2) / 2 > R with R the radius of Mohr's circle through I1 and I2.
    const double P = (I1 - I2) * std::tan(2 * std::atan(c.col(7))) / 2;
    const double R = std::sqrt((I1 - I2) * (I1 - I2) / 4 + P * P);
    c.relation(7, "tg_alfa", (I1 + I2) / 2 - R > 0);
}

}  // namespace

std::optional<exchange::Refusal> catalogue_row_refusal(const CatalogueFamily& family, const CatalogueRow& row,
                                                       int line) {
    RowCheck c(row, line);
    switch (family.group) {
        case ProfileGroup::I:
            check_flanged(c, false);
            break;
        case ProfileGroup::Channel:
            check_flanged(c, true);
            break;
        case ProfileGroup::Tee:
            check_tee(c);
            break;
        case ProfileGroup::Angle:
            if (family.family == 1) {
                check_equal_angle(c);
            } else {
                check_unequal_angle(c);
            }
            break;
    }
    return c.result();
}

const CatalogueFamily* find_catalogue_family(int group, int family) {
    const auto it = std::find_if(kFamilies.begin(), kFamilies.end(), [&](const CatalogueFamily& f) {
        return static_cast<int>(f.group) == group && f.family == family;
    });
    return it == kFamilies.end() ? nullptr : &*it;
}

namespace {

// The catalogue's text up to the end of line `last` (the whole text when it has fewer lines): the
// lines after the record asked for are not split.
std::string_view up_to_line(std::string_view bytes, std::int64_t last) {
    size_t end = 0;
    for (std::int64_t line = 0; line < last; ++line) {
        end = bytes.find('\n', end);
        if (end == std::string_view::npos) return bytes;
        ++end;
    }
    return bytes.substr(0, end);
}

}  // namespace

CatalogueRow read_catalogue_row(InputFile& file, int numbers, std::int64_t record) {
    CatalogueRow row;
    // The record number is checked against the rows that exist: one wrapped into 8 bits or
    // pointing at a header line would silently give another profile.
    if (record < 1) {
        file.fail_real();
        return row;
    }
    // (An input has fewer lines than its size limit has bytes: a larger record stands for all of
    // them, without an overflow.)
    const exchange::Text text(
        up_to_line(file.bytes(), std::min<std::int64_t>(record, kInputSizeLimit) + kHeaderLines));
    if (record > text.line_count() - kHeaderLines) {
        file.fail_real();
        return row;
    }
    const int line = static_cast<int>(record) + kHeaderLines;
    numbers = std::clamp(numbers, 0, static_cast<int>(row.c.size()));
    for (int i = 0; i < numbers; ++i) row.c[static_cast<size_t>(i)] = file.real(text.real(line, i + 1));
    for (char ch : text.rest(line, numbers))
        if (ch != ' ') row.designation += ch;
    return row;
}

std::optional<CatalogueRow> read_catalogue_record(EngineRun& run, const CatalogueFamily& family,
                                                  std::int64_t record) {
    auto file = run.open(family.file, family.disk_name());
    if (!file) return std::nullopt;
    CatalogueRow row = read_catalogue_row(*file, family.numbers, record);
    if (!run.ok()) return std::nullopt;
    if (const auto refusal = catalogue_row_refusal(family, row, static_cast<int>(record) + kHeaderLines)) {
        file->refuse(*refusal, RefusalKind::value);
        return std::nullopt;
    }
    row.designation = std::string(family.prefix) + row.designation;
    return row;
}

}  // namespace engines
