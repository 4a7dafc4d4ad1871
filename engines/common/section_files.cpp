/*
 * Writes and reads the four section property files: each writer builds a ResultFile line by line
 * from its record, and each reader takes the same lines back in the same order. Both directions of
 * qvsys.par are driven by one table, kPropertyLines, so the property lines keep a single order.
 * The .TOS file is written as ten columns per wall. On reading, any value the `is_not_computed`
 * check matches becomes an empty optional, so a quantity never computed comes back as absent
 * instead of as a number.
 */
#include "engines/common/section_files.h"

#include <algorithm>
#include <utility>

namespace engines {

namespace {

using Member = std::optional<double> SectionProperties::*;

// Pairs a pointer to a SectionProperties member with its label, so that one loop writes every
// property line and one loop fills every property back.
struct PropertyLine {
    Member member;
    const char* label;
};

// Lines 2 to 29 of qvsys.par; each label carries its own leading blanks.
constexpr std::array<PropertyLine, 28> kPropertyLines{{
    {&SectionProperties::tmax, "     tmax"},
    {&SectionProperties::A, "        A"},
    {&SectionProperties::Avx, "        Avx"},
    {&SectionProperties::Avy, "        Avy"},
    {&SectionProperties::Ix, "        Ix"},
    {&SectionProperties::Ixw, "        Ixw"},
    {&SectionProperties::Wx, "        Wx"},
    {&SectionProperties::Wxmax, "        Wxmax"},
    {&SectionProperties::alfapx, "        alfapx"},
    {&SectionProperties::Iy, "        Iy"},
    {&SectionProperties::Iyw, "        Iyw"},
    {&SectionProperties::Wy, "        Wy"},
    {&SectionProperties::alfapy, "        alfapy"},
    {&SectionProperties::IT, "        IT"},
    {&SectionProperties::Iomega, "        Iomega"},
    {&SectionProperties::tw, "         tw"},
    {&SectionProperties::tf, "         tf"},
    {&SectionProperties::h, "          h"},
    {&SectionProperties::bf, "         bf"},
    {&SectionProperties::tx, "        tx"},
    {&SectionProperties::hx, "        hx"},
    {&SectionProperties::ty, "        ty"},
    {&SectionProperties::hy, "        hy"},
    {&SectionProperties::ys, "        ys"},
    {&SectionProperties::rx, "        rx"},
    {&SectionProperties::deltayscw, "        deltayscw"},
    {&SectionProperties::box, "        box"},
    {&SectionProperties::boy, "        boy"},
}};

constexpr const char* kE1Label = "  e1 odl. od SSP do zewn. pow. srodn. ceownika e_max=bf";
// Written as a whole line in place of the e1 value line when the record carries no e1, so
// qvsys.par keeps the same number of lines either way.
constexpr const char* kE1NotComputedLine = "10000000000000000000000000.000    e1";
constexpr const char* kPopHeader = "                           POP";
constexpr const char* kTosHeader = "                           TOS";
constexpr const char* kRoundTubeRemark = "  - RURA KOLOWA";
// With 12 characters and 6 decimals, a value such as 12345.123456 already takes all 12 characters
// and gets no leading blank, which is the case the check in tos_file guards against.
constexpr int kWallFieldWidth = 12;
constexpr int kWallFieldDecimals = 6;

// Reading counterpart of the not-computed marker: a matching value gives an empty optional, and
// any other value is kept.
std::optional<double> marker_as_empty(double value) {
    if (is_not_computed(value)) return std::nullopt;
    return value;
}

// The column order of one wall row in the .TOS file; read_tos reads the fields in this same order,
// so a change to one must be made in both.
std::array<double, 10> wall_columns(const Wall& w) {
    return {w.x1, w.y1, w.x2, w.y2, w.t, w.kind, w.b, w.role, w.column9, w.column10};
}

}  // namespace

// Writes the title line, the 28 property lines in table order, then e1 or its fixed line, and
// finally seven totals lines only when the record has totals; read_par must be called with
// with_totals matching that choice.
ResultFile par_file(const ParRecord& record) {
    ResultFile file(kParFileName);
    file.text_line(record.title);
    for (const auto& line : kPropertyLines) file.value_line(record.properties.*line.member, line.label);
    if (record.e1) {
        file.value_line(*record.e1, kE1Label);
    } else {
        file.text_line(kE1NotComputedLine);
    }
    if (record.totals) {
        const MultiBranchTotals& t = *record.totals;
        file.value_line(t.A_w, "        A wielog");
        file.value_line(t.Ix_w, "       Ix  wielog");
        file.value_line(t.Wx_w, "       Wx  wielog");
        file.value_line(t.Iy_w, "       Iy  wielog");
        file.value_line(t.Wy_w, "       Wy  wielog");
        file.value_line(t.ax_cm, "        ax  wielog");
        file.value_line(t.ay_cm, "        ay  wielog");
    }
    return file;
}

// Writes the header line, then every flag as an integer followed by two blanks, all on one line;
// read_pop skips the header and reads the flags back one byte value each.
ResultFile pop_file(const SectionFlags& flags) {
    ResultFile file(kPopFileName);
    file.text_line(kPopHeader);
    for (int value : flags.values) {
        file.integer(value);
        file.text("  ");
    }
    file.end_line();
    return file;
}

// For a round tube the header gains the remark and every column is written as 0, so the walls' own
// values are not kept; read_tos recognises the round tube by that remark alone.
ResultFile tos_file(const WallTable& table) {
    ResultFile file(kTosFileName);
    file.text_line(table.round_tube ? std::string(kTosHeader) + kRoundTubeRemark : std::string(kTosHeader));
    for (size_t row = 0; row < table.walls.size(); ++row) {
        const auto columns = wall_columns(table.walls[row]);
        for (size_t column = 0; column < columns.size(); ++column) {
            const double value = table.round_tube ? 0.0 : columns[column];
            const std::string quantity =
                "SCIANKA " + std::to_string(row + 1) + " KOLUMNA " + std::to_string(column + 1);
            // A value that fills its whole field would run into the one before it and the
            // readers, which split at blanks, would take both for one number: keep a blank.
            const std::string text = format_field(value, kWallFieldWidth, kWallFieldDecimals);
            if (column > 0 && !text.empty() && text.front() != ' ') file.text(" ");
            // The quantity names the wall and column counting from 1: row index 0 and column index
            // 4 give "SCIANKA 1 KOLUMNA 5".
            file.field(value, kWallFieldWidth, kWallFieldDecimals, quantity);
        }
        file.end_line();
    }
    return file;
}

// Two value lines, alfapx and then alfapy, in the order read_wrp takes them.
ResultFile wrp_file(const PlasticReserve& reserve) {
    ResultFile file(kWrpFileName);
    file.value_line(reserve.alfapx, "        alfapx");
    file.value_line(reserve.alfapy, "        alfapy");
    return file;
}

// Reads back exactly what par_file writes, line by line: title, the 28 properties, e1, then the
// seven totals only when with_totals is set. ax_cm and ay_cm are not passed through
// marker_as_empty.
ParRecord read_par(InputFile& file, bool with_totals) {
    ParRecord record;
    record.title = file.line();
    for (const auto& line : kPropertyLines) record.properties.*line.member = marker_as_empty(file.real_ln());
    record.e1 = marker_as_empty(file.real_ln());
    if (with_totals) {
        MultiBranchTotals t;
        t.A_w = marker_as_empty(file.real_ln());
        t.Ix_w = marker_as_empty(file.real_ln());
        t.Wx_w = marker_as_empty(file.real_ln());
        t.Iy_w = marker_as_empty(file.real_ln());
        t.Wy_w = marker_as_empty(file.real_ln());
        t.ax_cm = file.real_ln();
        t.ay_cm = file.real_ln();
        record.totals = t;
    }
    return record;
}

// The header line is skipped; the number of values read is fixed by the size of flags.values, not
// by the file's content.
SectionFlags read_pop(InputFile& file) {
    SectionFlags flags;
    file.skip_lines();
    for (int& value : flags.values) value = file.byte();
    return flags;
}

// The count is clamped to 0 through kMaxWalls: a count of -3 reads no rows, and a count above the
// limit reads only kMaxWalls rows. Each row takes ten reals and then skips the rest of its line.
WallTable read_tos(InputFile& file, int count) {
    WallTable table;
    const std::string header = file.line();
    table.round_tube = header.find(kRoundTubeRemark) != std::string::npos;
    count = std::clamp(count, 0, kMaxWalls);
    for (int row = 0; row < count; ++row) {
        Wall w;
        w.x1 = file.real();
        w.y1 = file.real();
        w.x2 = file.real();
        w.y2 = file.real();
        w.t = file.real();
        w.kind = file.real();
        w.b = file.real();
        w.role = file.real();
        w.column9 = file.real();
        w.column10 = file.real();
        file.skip_lines();
        table.walls.push_back(w);
    }
    return table;
}

// Reads the two lines that wrp_file writes, alfapx first, turning a marker into an empty value.
PlasticReserve read_wrp(InputFile& file) {
    PlasticReserve reserve;
    reserve.alfapx = marker_as_empty(file.real_ln());
    reserve.alfapy = marker_as_empty(file.real_ln());
    return reserve;
}

}  // namespace engines
