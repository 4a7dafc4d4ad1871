/*
 * Builds the text of every shipped section catalogue file from the CSV dimension tables, and then
 * the index Katalog.WAL. Each file is produced in turn: the rows of its families' tables are
 * converted with row_values and formatted with format_row, and then the count line, the column
 * line and the rows are written. The row count of each family is kept in `order`, and the index is
 * built from it only after every file is done. The first missing or malformed table stops
 * everything and sets the error.
 */
#include "data/tools/sections/catalogue_files.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/tools/sections/catalogue_rows.h"
#include "support/text_lines.h"

namespace data_tools {
namespace {

// Selects the row function in row_values and the number of dimensions columns_of demands after the
// designation.
enum class Kind { ISection, Channel, HalfITee, TeeBar, EqualAngle, UnequalAngle };

// A family: its rows come from one or more dimension tables; the designation shown is
// `lead` followed by the table's designation right-aligned in `pad` characters, and the
// catalogue line right-aligns it again in `width` (the profile list shows the last `width`
// characters).
struct Family {
    // Families that follow each other with the same code are counted as one family in the index,
    // as "dipa" is in DHin.WAL.
    std::string code;
    std::vector<std::string> tables;
    std::string lead;
    // Example: lead "I", pad 3, designation "80" gives "I 80", which width 4 leaves as it is. A
    // designation longer than pad is not cut.
    int pad = 0;
    int width = 0;
    // Exact matches on the designation: {"80"} drops that row of ipe_a.csv from the "A " family of
    // DHin.WAL.
    std::vector<std::string> skip = {};  // designations of the tables left out of this family
};

enum class Header { RowCount, FirstFamilyCount, TotalWithText };

// `name` is the key in GeneratedCatalogues::files and the name of the written file; `kind` applies
// to every family of the file.
struct CatalogueFile {
    std::string name;
    Kind kind;
    std::string title;    // rest of line 1
    std::string columns;  // line 2
    std::vector<Family> families;
    Header header = Header::RowCount;
};

const char* const kIColumns = "h bf tw tf r[cm] alfa[rad] A[cm2] Ix Iy[cm4] Iomega[cm6] IT[cm4] oznaczenie";
const char* const kCColumns =
    "h bf tw tf r[cm] alfa[rad] A[cm2] Jsym Jrown[cm4] Iomega[cm6] IT[cm4] ys e[cm] oznaczenie";
const char* const kTColumns = "h bf tw tf r e[cm] alfa_f alfa_w[rad] A[cm2] Ix Iy IT[cm4] oznaczenie";
const char* const kLColumns = "b t r c[cm] A[cm2] Imax Imin[cm4] oznaczenie";
const char* const kKColumns = "b1 b2 t r e1 e2[cm] tg_alfa A[cm2] I1 I2[cm4] oznaczenie";

// A function-local static, built on the first call and returned by reference. The order of entries
// is the order of generation, and the order of families sets the order of rows within a file.
const std::vector<CatalogueFile>& catalogue_files() {
    static const std::vector<CatalogueFile> files = {
        {"DNOR.WAL",
         Kind::ISection,
         "dwuteowniki normalne I (EN 10365 IPN)",
         kIColumns,
         {{"dnor", {"ipn.csv"}, "I", 3, 4}}},
        {"DNOP.WAL",
         Kind::ISection,
         "dwuteowniki pocienione (EN 10365 IPE A)",
         kIColumns,
         {{"dnop", {"ipe_a.csv"}, "IPE A", 4, 5}}},
        {"DIPE.WAL",
         Kind::ISection,
         "dwuteowniki IPE (EN 10365)",
         kIColumns,
         {{"dipe", {"ipe.csv"}, "", 3, 3}}},
        {"DHEB.WAL",
         Kind::ISection,
         "dwuteowniki HEB (EN 10365)",
         kIColumns,
         {{"dheb", {"heb.csv"}, "", 4, 4}}},
        {"DHEA.WAL",
         Kind::ISection,
         "dwuteowniki HEA (EN 10365)",
         kIColumns,
         {{"dhea", {"hea.csv"}, "", 4, 4}}},
        {"DHAA.WAL",
         Kind::ISection,
         "dwuteowniki HEAA (EN 10365 HE AA)",
         kIColumns,
         {{"dhaa", {"heaa.csv"}, "", 4, 4}}},
        {"DHEM.WAL",
         Kind::ISection,
         "dwuteowniki HEM (EN 10365)",
         kIColumns,
         {{"dhem", {"hem.csv"}, "", 4, 4}}},
        {"DHLX.WAL",
         Kind::ISection,
         "dwuteowniki HL (EN 10365)",
         kIColumns,
         {{"dhlx", {"hl.csv"}, "", 0, 8}}},
        {"DHin.WAL",
         Kind::ISection,
         "dwuteowniki inne: HE HEC W UB JIS UC IPE AA HP HD",
         kIColumns,
         {{"dhin", {"he_heavy.csv"}, "", 0, 8},
          {"dhec", {"he_c.csv"}, "", 0, 4},
          {"dwuw", {"w_astm.csv"}, "", 0, 16},
          {"dwbs", {"bs_ub.csv"}, "UB ", 0, 10},
          {"djis", {"jis_h.csv"}, "", 0, 12},
          {"dbs2", {"bs_uc.csv"}, "UC ", 0, 10},
          {"dipa", {"ipe_aa.csv"}, "AA ", 0, 10},
          {"dipa", {"ipe_a.csv"}, "A ", 0, 10, {"80"}},
          {"dthp", {"hp.csv"}, "HP", 8, 8},
          {"dthd", {"hd.csv"}, "HD", 8, 8}},
         Header::FirstFamilyCount},
        {"Cnor.WAL",
         Kind::Channel,
         "ceowniki normalne (EN 10365 UPN) i ASTM (C)",
         kCColumns,
         {{"cnor", {"upn_small.csv", "upn.csv"}, "C", 3, 4}, {"cAST", {"c_astm.csv"}, "C", 0, 17}}},
        {"CNOP.WAL",
         Kind::Channel,
         "ceowniki pocienione (EN 10365 U)",
         kCColumns,
         {{"cnop", {"u_light.csv"}, "", 0, 5}}},
        {"CEKO.WAL",
         Kind::Channel,
         "ceowniki ekonomiczne (EN 10365 UPE)",
         kCColumns,
         {{"ceko", {"upe.csv"}, "", 4, 4}}},
        {"CROW.WAL",
         Kind::Channel,
         "ceowniki rownoleglosciennne (EN 10365 PFC)",
         kCColumns,
         {{"crow", {"pfc.csv"}, "", 0, 7}}},
        {"TNOR.WAL",
         Kind::HalfITee,
         "teowniki z dwuteownikow normalnych I",
         kTColumns,
         {{"tnor", {"ipn.csv"}, "I", 3, 4}}},
        {"TNOP.WAL",
         Kind::HalfITee,
         "teowniki z dwuteownikow pocienionych IPE A",
         kTColumns,
         {{"tnop", {"ipe_a.csv"}, "IPE A", 4, 5}}},
        {"TIPE.WAL",
         Kind::HalfITee,
         "teowniki z dwuteownikow IPE",
         kTColumns,
         {{"tipe", {"ipe.csv"}, "", 3, 3}}},
        {"THEB.WAL",
         Kind::HalfITee,
         "teowniki z dwuteownikow HEB",
         kTColumns,
         {{"theb", {"heb.csv"}, "", 4, 4}}},
        {"THEA.WAL",
         Kind::HalfITee,
         "teowniki z dwuteownikow HEA",
         kTColumns,
         {{"thea", {"hea.csv"}, "", 4, 4}}},
        {"TWYS.WAL",
         Kind::TeeBar,
         "teowniki wysokie (EN 10055)",
         kTColumns,
         {{"twys", {"t_en10055.csv"}, "", 0, 10}}},
        {"Krow.WAL",
         Kind::EqualAngle,
         "katowniki rownoramienne PN/DIN/EN ASTM DIN/EN",
         kLColumns,
         {{"krow", {"l_equal_en10056.csv"}, "", 0, 10},
          {"kroA", {"l_equal_astm.csv"}, "", 0, 12},
          {"kroB", {"l_equal_en10056_more.csv"}, "", 0, 10}},
         Header::TotalWithText},
        {"KNRO.WAL",
         Kind::UnequalAngle,
         "katowniki nierownoramienne (EN 10056-1 i ASTM)",
         kKColumns,
         {{"knro", {"l_unequal_en10056.csv", "l_unequal_astm.csv"}, "", 0, 10}}},
    };
    return files;
}

// Precondition: v holds columns_of(kind) numbers, which the caller checks, because the indexing
// here is unchecked. The slope column is a percentage and becomes a ratio, e.g. 14 -> 0.14 (v[6],
// or v[7] for tee bars).
std::vector<double> row_values(Kind kind, const std::vector<double>& v) {
    auto flanged = [&] { return FlangedDims{v[0], v[1], v[2], v[3], v[4], v[5], v[6] / 100}; };
    switch (kind) {
        case Kind::ISection:
            return i_section_row(flanged());
        case Kind::Channel:
            return channel_row(flanged());
        case Kind::HalfITee:
            return half_i_tee_row(flanged());
        case Kind::TeeBar:
            return tee_bar_row(TeeDims{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7] / 100});
        case Kind::EqualAngle:
            return equal_angle_row(AngleDims{v[0], v[1], v[2], v[3], v[4]});
        case Kind::UnequalAngle:
            return unequal_angle_row(AngleDims{v[0], v[1], v[2], v[3], v[4]});
    }
    return {};
}

// Must agree with the highest index row_values reads plus one: 7 for flanged dimensions, 8 for
// TeeDims, 5 for angles.
std::size_t columns_of(Kind kind) {
    switch (kind) {
        case Kind::ISection:
        case Kind::Channel:
        case Kind::HalfITee:
            return 7;
        case Kind::TeeBar:
            return 8;
        case Kind::EqualAngle:
        case Kind::UnequalAngle:
            return 5;
    }
    return 0;
}

// Left-pads text with blanks to pad characters, then prefixes lead. pad 0 gives lead + text.
std::string padded(const std::string& lead, const std::string& text, int pad) {
    std::string body = text;
    if (static_cast<int>(body.size()) < pad) body.insert(0, pad - body.size(), ' ');
    return lead + body;
}

}  // namespace

DimensionTable read_dimension_table(const std::filesystem::path& file) {
    DimensionTable t;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        t.error = "Brak pliku wymiarow " + file.filename().string();
        return t;
    }
    std::string line;
    int line_no = 0;
    while (support::read_line(in, line)) {
        // line_no counts the header too, so the line in an error message is the line of the file.
        if (++line_no == 1 || line.empty()) continue;  // header
        std::stringstream ss(line);
        DimensionRow row;
        std::getline(ss, row.designation, ',');
        std::string cell;
        while (std::getline(ss, cell, ',')) {
            try {
                std::size_t used = 0;
                row.values.push_back(std::stod(cell, &used));
                // stod accepts a numeric prefix, so "12.5mm" or "1 2" would otherwise pass as 12.5
                // or 1. An empty cell throws from stod itself.
                if (used != cell.size()) throw std::invalid_argument(cell);
            } catch (const std::exception&) {
                t.error = file.filename().string() + " wiersz " + std::to_string(line_no) +
                          ": wartosc nie jest liczba: " + cell;
                return t;
            }
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

// Returns at the first error, with `files` holding only the files finished before it; callers must
// test `error`.
GeneratedCatalogues generate_catalogues(const std::filesystem::path& dimensions_dir) {
    GeneratedCatalogues out;
    std::map<std::string, int> family_rows;                                 // code -> rows, in file order
    // Per file, its family codes with their row counts in file order; read only by `starts` below.
    std::map<std::string, std::vector<std::pair<std::string, int>>> order;  // file -> families
    for (const CatalogueFile& f : catalogue_files()) {
        std::vector<std::string> rows;
        std::vector<std::pair<std::string, int>> families;
        for (const Family& fam : f.families) {
            int count = 0;
            for (const std::string& table_name : fam.tables) {
                // Each table is read anew, even one that several files share, such as ipn.csv.
                const DimensionTable table = read_dimension_table(dimensions_dir / table_name);
                if (!table.error.empty()) {
                    out.error = table.error;
                    return out;
                }
                for (const DimensionRow& r : table.rows) {
                    if (std::find(fam.skip.begin(), fam.skip.end(), r.designation) != fam.skip.end())
                        continue;
                    // Checked before row_values, which would otherwise read past the end of a
                    // short row.
                    if (r.values.size() != columns_of(f.kind)) {
                        out.error = table_name + ": " + r.designation + " ma zla liczbe wymiarow";
                        return out;
                    }
                    rows.push_back(format_row(row_values(f.kind, r.values),
                                              padded(fam.lead, r.designation, fam.pad), fam.width));
                    ++count;
                }
            }
            // Merges families that follow each other with the same code: "dipa" from ipe_aa.csv
            // and ipe_a.csv gives one entry with the summed count.
            if (!families.empty() && families.back().first == fam.code) {
                families.back().second += count;
            } else {
                families.emplace_back(fam.code, count);
            }
        }
        std::string head;
        switch (f.header) {
            case Header::RowCount:
                head = std::to_string(rows.size()) + " " + f.title;
                break;
            case Header::FirstFamilyCount:
                // Relies on the file having at least one family, which every entry of
                // catalogue_files has.
                head = std::to_string(families.front().second) + " " + f.title;
                break;
            case Header::TotalWithText:
                head = std::to_string(rows.size()) + " " + f.title;
                break;
        }
        std::ostringstream text;
        support::write_line(text, head);
        support::write_line(text, f.columns);
        for (const std::string& r : rows) support::write_line(text, r);
        // A file name repeated in the list would overwrite the earlier text here.
        out.files[f.name] = text.str();
        order[f.name] = families;
    }

    // Katalog.WAL: the number of rows before each family of the combined files.
    auto starts = [&](const std::string& file) {
        std::vector<int> s;
        int before = 0;
        for (const auto& [code, n] : order[file]) {
            s.push_back(before);
            before += n;
        }
        return std::make_pair(s, before);
    };
    const auto [dh, dh_total] = starts("DHin.WAL");
    const auto [cn, cn_total] = starts("Cnor.WAL");
    const auto [kr, kr_total] = starts("Krow.WAL");
    std::ostringstream k;
    // The number of combined files described after it; three follow.
    support::write_line(k, "3");
    support::write_line(k, std::to_string(dh_total) + " DHin.WAL");
    std::string line3;
    for (std::size_t i = 1; i < dh.size(); ++i) {
        if (i > 1) line3 += ' ';
        line3 += std::to_string(dh[i]);
    }
    support::write_line(k, line3);
    support::write_line(k, std::to_string(cn_total) + " Cnor.WAL");
    // cn[1] needs at least two families in Cnor.WAL, and kr[1], kr[2] at least three in Krow.WAL.
    // Removing one makes these indexes out of range.
    support::write_line(k, std::to_string(cn[1]));
    support::write_line(k, std::to_string(kr_total) + " Krow.WAL");
    support::write_line(k, std::to_string(kr[1]) + " " + std::to_string(kr[2]));
    out.files["Katalog.WAL"] = k.str();
    return out;
}

}  // namespace data_tools
