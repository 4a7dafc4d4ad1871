#include "engines/common/catalogue.h"

#include <algorithm>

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

}  // namespace

const CatalogueFamily* find_catalogue_family(int group, int family) {
    const auto it = std::find_if(kFamilies.begin(), kFamilies.end(), [&](const CatalogueFamily& f) {
        return static_cast<int>(f.group) == group && f.family == family;
    });
    return it == kFamilies.end() ? nullptr : &*it;
}

CatalogueRow read_catalogue_row(InputFile& file, int numbers, std::int64_t record) {
    CatalogueRow row;
    const exchange::Text& text = file.text();
    // The record number is checked against the rows that exist: one wrapped into 8 bits or
    // pointing at a header line would silently give another profile.
    if (record < 1 || record > text.line_count() - kHeaderLines) {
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
    row.designation = std::string(family.prefix) + row.designation;
    return row;
}

}  // namespace engines
