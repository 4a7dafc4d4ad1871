/*
 * Reads, writes and checks the files the section-properties computation exchanges: qvsys.par (a
 * title, 28 property values, e1 and, for a multi-branch member, its totals), a line of section
 * flags headed POP, a wall table headed TOS, and the two plastic reserve factors. The par lines
 * are driven by kPropertyLines and kTotalsLines, so write_par, read_par, par_value_line and
 * refusal all walk one order, and a value's line is its table position plus two. Readers collect
 * unreadable values through RecordReader and return them with the record. Each refusal feeds a
 * FirstRefusal the value, its range, its name and its line.
 */
#include "exchange/section_property_files.h"

#include <algorithm>
#include <utility>

namespace exchange {

namespace {

using Member = std::optional<double> SectionProperties::*;

// The walls of a section computation are at least its vanishing flanges (a welded tee's second
// flange of 0.001 mm stands for none).
constexpr Range kWallDimension_cm{1.0e-5, 1.0e4};

// One value line of qvsys.par: the member it fills, the label written after the value, and the
// range refusal holds it to. A range reaching below zero also makes write_par write the value with
// value_line rather than non_negative_line.
struct PropertyLine {
    Member member;
    const char* label;
    Range range;  // of a real section (either sign for the shear-centre and monosymmetry terms)
};

// Lines 2 to 29 of qvsys.par; each label carries its own leading blanks.
constexpr std::array<PropertyLine, 28> kPropertyLines{{
    {&SectionProperties::tmax, "     tmax", kDimension_cm},
    {&SectionProperties::A, "        A", kArea_cm2},
    {&SectionProperties::Avx, "        Avx", kArea_cm2},
    {&SectionProperties::Avy, "        Avy", kArea_cm2},
    {&SectionProperties::Ix, "        Ix", kSecondMoment_cm4},
    {&SectionProperties::Ixw, "        Ixw", kSecondMoment_cm4},
    {&SectionProperties::Wx, "        Wx", kModulus_cm3},
    {&SectionProperties::Wxmax, "        Wxmax", kModulus_cm3},
    {&SectionProperties::alfapx, "        alfapx", kReserveFactor},
    {&SectionProperties::Iy, "        Iy", kSecondMoment_cm4},
    {&SectionProperties::Iyw, "        Iyw", kSecondMoment_cm4},
    {&SectionProperties::Wy, "        Wy", kModulus_cm3},
    {&SectionProperties::alfapy, "        alfapy", kReserveFactor},
    {&SectionProperties::IT, "        IT", kSecondMoment_cm4},
    {&SectionProperties::Iomega, "        Iomega", kWarping_cm6},
    {&SectionProperties::tw, "         tw", kDimension_cm},
    {&SectionProperties::tf, "         tf", kDimension_cm},
    {&SectionProperties::h, "          h", kDimension_cm},
    {&SectionProperties::bf, "         bf", kDimension_cm},
    {&SectionProperties::tx, "        tx", kWallDimension_cm},
    {&SectionProperties::hx, "        hx", kWallDimension_cm},
    {&SectionProperties::ty, "        ty", kWallDimension_cm},
    {&SectionProperties::hy, "        hy", kWallDimension_cm},
    {&SectionProperties::ys, "        ys", kSectionTerm_cm},
    {&SectionProperties::rx, "        rx", kSectionTerm_cm},
    {&SectionProperties::deltayscw, "        deltayscw", kSectionTerm_cm},
    {&SectionProperties::box, "        box", kDimensionOrNone_cm},
    {&SectionProperties::boy, "        boy", kDimensionOrNone_cm},
}};

using TotalsMember = std::optional<double> MultiBranchTotals::*;
struct TotalsLine {
    TotalsMember member;
    const char* label;
    Range range;
};
constexpr std::array<TotalsLine, 5> kTotalsLines{{
    {&MultiBranchTotals::A_w, "        A wielog", kArea_cm2},
    {&MultiBranchTotals::Ix_w, "       Ix  wielog", kSecondMoment_cm4},
    {&MultiBranchTotals::Wx_w, "       Wx  wielog", kModulus_cm3},
    {&MultiBranchTotals::Iy_w, "       Iy  wielog", kSecondMoment_cm4},
    {&MultiBranchTotals::Wy_w, "       Wy  wielog", kModulus_cm3},
}};

constexpr int kFirstValueLine = 2;
constexpr int kE1Line = 30;
constexpr int kFirstTotalsLine = 31;
constexpr const char* kE1Label = "  e1 odl. od SSP do zewn. pow. srodn. ceownika e_max=bf";
// Written whole, short label included, in place of the e1 line when the record has no e1.
constexpr const char* kE1NotComputedLine = "10000000000000000000000000.000    e1";
constexpr const char* kPopHeader = "                           POP";
constexpr const char* kTosHeader = "                           TOS";
constexpr const char* kRoundTubeRemark = "  - RURA KOLOWA";
constexpr int kWallColumns = 10;
// Ferrad's flags that the engines read, with the values its shapes set (flag 2, the family code,
// is the design application's business).
struct FlagRange {
    int number, low, high;
};
// Flags not listed here, such as 2, 10, 11 and 16, are never checked, whatever `used` names.
constexpr std::array<FlagRange, 13> kFlagRanges{{
    {1, 1, 2},
    {3, 1, 4},
    {4, 0, 4},
    {5, 1, 3},
    {6, 1, 3},
    {7, 1, kMaxWalls},
    {8, 0, 1},
    {9, 0, 2},
    {12, 0, 3},
    {13, 0, 1},
    {14, 0, 5},
    {15, 0, 5},
    {17, 0, 6},
}};

// A label as a quantity's name: without its leading blanks.
std::string_view trimmed_label(const char* label) {
    // find_first_not_of gives npos for an all-blank label, which min turns into an empty name; "
    // A wielog" gives "A wielog".
    const std::string_view l(label);
    return l.substr(std::min(l.find_first_not_of(' '), l.size()));
}

// Turns the not-computed marker into an empty optional, so a property that was not computed reads
// as none; any other value, negative ones included, is kept.
std::optional<double> marker_as_empty(double value) {
    if (is_not_computed(value)) return std::nullopt;
    return value;
}

std::array<double, kWallColumns> wall_columns(const Wall& w) {
    return {w.x1, w.y1, w.x2, w.y2, w.t, w.kind, w.b, w.role, w.column9, w.column10};
}

// The label after a value, as the design application reads it: leading blanks and tabs left out,
// up to a comma or the line end.
std::string label_after_value(const Text& text, int line) {
    std::string_view rest = text.rest(line, 1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // The label ends at the first comma, or at the line end where there is none, so "  alfapx,
    // uwaga" gives "alfapx".
    return std::string(rest.substr(0, rest.find(',')));
}

// Whether a written number has exactly two decimals (the rewritten wall table).
bool has_two_decimals(std::string_view token) {
    const auto point = token.find('.');
    // "12.34" has its point at 2 in five characters, giving 5 - 2 - 1 = 2 decimals; "12.340000"
    // has six, and a token without a point has none.
    return point != std::string_view::npos && token.size() - point - 1 == 2;
}

}  // namespace

// k counts value lines from 1, one less than the file line. Values 1 to 28 are the properties and
// 29 is e1; with totals, 30 to 34 are the table totals, 35 is ax and 36 is ay (k = 35 gives t =
// 6). Any other k, or any k past 29 without totals, is empty.
std::optional<double> par_value_line(const ParRecord& record, int k) {
    if (k >= 1 && k <= static_cast<int>(kPropertyLines.size()))
        return record.properties.*kPropertyLines[static_cast<size_t>(k - 1)].member;
    if (k == kE1Line - 1) return record.e1;
    if (!record.totals) return std::nullopt;
    const int t = k - (kE1Line - 1);  // value line 30 is the first total
    if (t >= 1 && t <= static_cast<int>(kTotalsLines.size()))
        return (*record.totals).*kTotalsLines[static_cast<size_t>(t - 1)].member;
    if (t == 6) return record.totals->ax_cm;
    if (t == 7) return record.totals->ay_cm;
    return std::nullopt;
}

TextWriter write_par(const ParRecord& record) {
    TextWriter file;
    file.text_line(record.title);
    for (const auto& line : kPropertyLines) {
        // A range that admits negative values, such as the shear-centre and monosymmetry terms, is
        // written without the non-negative check.
        if (line.range.low >= 0) {
            file.non_negative_line(record.properties.*line.member, line.label);
        } else {
            file.value_line(record.properties.*line.member, line.label);
        }
    }
    if (record.e1) {
        file.value_line(*record.e1, kE1Label);
    } else {
        file.text_line(kE1NotComputedLine);
    }
    if (record.totals) {
        const MultiBranchTotals& t = *record.totals;
        for (const auto& line : kTotalsLines) file.non_negative_line(t.*line.member, line.label);
        file.value_line(t.ax_cm, "        ax  wielog");
        file.value_line(t.ay_cm, "        ay  wielog");
    }
    return file;
}

TextWriter write_pop(const SectionFlags& flags) {
    TextWriter file;
    file.text_line(kPopHeader);
    for (int value : flags.values) {
        file.integer(value);
        file.text("  ");
    }
    file.end_line();
    return file;
}

TextWriter write_tos(const WallTable& table) {
    const bool effective = table.form == WallTable::Form::effective;
    const int width = effective ? 8 : 12;
    const int decimals = effective ? 2 : 6;
    // A round tube in the section form is written as its header with the remark and every column
    // zero.
    const bool zeros = table.round_tube && !effective;
    TextWriter file;
    file.text_line(zeros ? std::string(kTosHeader) + kRoundTubeRemark : std::string(kTosHeader));
    for (size_t row = 0; row < table.walls.size(); ++row) {
        const auto columns = wall_columns(table.walls[row]);
        for (size_t column = 0; column < columns.size(); ++column) {
            const double value = zeros ? 0.0 : columns[column];
            // A value that fills its whole field would run into the one before it and the
            // readers, which split at blanks, would take both for one number: keep a blank.
            const FieldText text(value, width, decimals);
            if (column > 0 && !text.number().empty() && text.fills_field()) file.text(" ");
            // Thickness, kind, width, role and the lost area are never negative; the ends may be.
            file.formatted_field(text, value, column >= 4, [&] {
                // Names the field by its wall and column, counting from 1: the third value of the
                // first wall is "SCIANKA 1 KOLUMNA 3".
                return "SCIANKA " + std::to_string(row + 1) + " KOLUMNA " + std::to_string(column + 1);
            });
        }
        file.end_line();
    }
    return file;
}

TextWriter write_wrp(const PlasticReserve& reserve) {
    TextWriter file;
    file.non_negative_line(reserve.alfapx, "        alfapx");
    file.non_negative_line(reserve.alfapy, "        alfapy");
    return file;
}

std::string write_chosen_wrp(const PlasticReserve& reserve, const support::Locale& locale) {
    std::string bytes;
    for (const auto& [value, label] :
         {std::pair{&reserve.alfapx, &reserve.label_x}, {&reserve.alfapy, &reserve.label_y}})
        bytes += masked(value->value_or(kNotComputed), "0.##0", locale) + "  " + *label + "\r\n";
    return bytes;
}

Read<ParRecord> read_par(std::string_view bytes, bool with_totals) {
    const Text text(bytes);
    RecordReader in(text);
    Read<ParRecord> read;
    ParRecord& record = read.record;
    record.title = std::string(text.line(1));
    int line = kFirstValueLine;
    for (const auto& property : kPropertyLines)
        record.properties.*property.member = marker_as_empty(in.real(line++));
    record.e1 = marker_as_empty(in.real(kE1Line));
    // Totals are read only when the caller says the member has them; the file itself is not
    // consulted. ax and ay keep the marker as a value.
    if (with_totals) {
        MultiBranchTotals t;
        line = kFirstTotalsLine;
        for (const auto& total : kTotalsLines) t.*total.member = marker_as_empty(in.real(line++));
        t.ax_cm = in.real(line++);
        t.ay_cm = in.real(line);
        record.totals = t;
    }
    read.unreadable = in.take_unreadable();
    return read;
}

Read<SectionFlags> read_pop(std::string_view bytes) {
    const Text text(bytes);
    RecordReader in(text);
    Read<SectionFlags> read;
    for (size_t i = 0; i < read.record.values.size(); ++i)
        read.record.values[i] = in.code(2, static_cast<int>(i) + 1);
    read.unreadable = in.take_unreadable();
    return read;
}

Read<WallTable> read_tos(std::string_view bytes, int count) {
    const Text text(bytes);
    RecordReader in(text);
    Read<WallTable> read;
    WallTable& table = read.record;
    table.round_tube = text.line(1).find(kRoundTubeRemark) != std::string_view::npos;
    count = std::clamp(count, 0, kMaxWalls);
    if (count > 0 && has_two_decimals(text.token(2, 1))) table.form = WallTable::Form::effective;
    for (int row = 0; row < count; ++row) {
        const int line = row + 2;
        Wall w;
        w.x1 = in.real(line, 1);
        w.y1 = in.real(line, 2);
        w.x2 = in.real(line, 3);
        w.y2 = in.real(line, 4);
        w.t = in.real(line, 5);
        w.kind = in.real(line, 6);
        w.b = in.real(line, 7);
        w.role = in.real(line, 8);
        w.column9 = in.real(line, 9);
        w.column10 = in.real(line, 10);
        table.walls.push_back(w);
    }
    read.unreadable = in.take_unreadable();
    return read;
}

Read<PlasticReserve> read_wrp(std::string_view bytes) {
    const Text text(bytes);
    RecordReader in(text);
    Read<PlasticReserve> read;
    read.record.alfapx = marker_as_empty(in.real(1));
    read.record.alfapy = marker_as_empty(in.real(2));
    read.record.label_x = label_after_value(text, 1);
    read.record.label_y = label_after_value(text, 2);
    read.unreadable = in.take_unreadable();
    return read;
}

std::optional<Refusal> refusal(const ParRecord& record, Used used) {
    FirstRefusal r(used);
    int line = kFirstValueLine;
    // These are the lines read_par reads, so a refusal names the line the value came from.
    for (const auto& property : kPropertyLines)
        r.check_result(record.properties.*property.member, property.range, trimmed_label(property.label),
                       line++);
    r.check_result(record.e1, kSectionTerm_cm, "e1", kE1Line);
    if (record.totals) {
        const MultiBranchTotals& t = *record.totals;
        line = kFirstTotalsLine;
        for (const auto& total : kTotalsLines)
            r.check_result(t.*total.member, total.range, trimmed_label(total.label), line++);
        r.check(t.ax_cm, kOffset_cm, "ax wielog", line++);
        r.check(t.ay_cm, kOffset_cm, "ay wielog", line);
    }
    return r.result();
}

std::optional<Refusal> refusal(const SectionFlags& flags, Used used) {
    // The flags stand on line 2; `used` names them by number.
    FirstRefusal r;
    for (const FlagRange& f : kFlagRanges)
        if (used.contains(f.number))
            r.check(flags(f.number), Range{static_cast<double>(f.low), static_cast<double>(f.high)},
                    "flaga " + std::to_string(f.number), 2);
    return r.result();
}

std::optional<Refusal> refusal(const WallTable& table, Used used) {
    // The round tube's one row is written as zeros and read by no engine.
    if (table.round_tube && table.form == WallTable::Form::section) return std::nullopt;
    FirstRefusal r(used);
    int line = 2;
    for (const Wall& w : table.walls) {
        for (const auto& [value, quantity] :
             {std::pair{w.x1, "x1"}, {w.y1, "y1"}, {w.x2, "x2"}, {w.y2, "y2"}})
            r.check(value, kOffset_cm, quantity, line);
        r.check(w.t, kWallDimension_cm, "t", line);
        // The kind must be 1 or 2 and the role 0, 1 or 2; the width b must lie between 0 and 3e4.
        r.check_code(w.kind, {1, 2}, "rodzaj scianki", line);
        r.check(w.b, Range{0.0, 3.0e4}, "b", line);
        r.check_code(w.role, {0, 1, 2}, "rola scianki", line);
        // Column 9 is passed on unread; column 10 is the area a wall lost.
        if (table.form == WallTable::Form::effective)
            r.check(w.column10, Range{0.0, kArea_cm2.high}, "pole utracone", line);
        ++line;
    }
    return r.result();
}

std::optional<Refusal> refusal(const PlasticReserve& reserve, Used used) {
    FirstRefusal r(used);
    r.check_result(reserve.alfapx, kReserveFactor, "alfapx", 1);
    r.check_result(reserve.alfapy, kReserveFactor, "alfapy", 2);
    return r.result();
}

}  // namespace exchange
