/*
 * Calculations behind the net-section dialogs GW3, GW4 and GW2. They read the section type's table
 * entry, the exchange files and qv's Oslabienie table, and write the typed hole data back into
 * that table. GW3 gets the wall count and picture. GW4 validates the hole sums and spacings
 * against the range and the wall material, then fills one row of Oslabienie. GW2 picks the
 * connection sketch and the connection kind, kept in column 3 of rows 2 and 3.
 */
#include "app/dialogs/net_section.h"

#include <cmath>

#include "app/core/section_types.h"
#include "exchange/physical_bounds.h"
#include "exchange/section_property_files.h"
#include "support/number_format.h"

namespace dialogs {

namespace {

using core::Single;

const core::PolaczenieTypu& connection(const core::QV11& qv) {
    // An unknown section type gets this empty connection, so callers always receive a reference
    // and see no parts and no pictures.
    static const core::PolaczenieTypu kNone{};
    const core::TypPrzekroju* t = core::find_section_type(qv.Typ_przekroju);
    return t ? t->polaczenie : kNone;
}

bool two_parts(const core::QV11& qv) { return !connection(qv).czesc0.empty(); }

Single& cell(core::QV11& qv, std::size_t row, std::size_t column) { return qv.Oslabienie[row][column]; }

// The "0" before the number is fixed text: n = 3 gives "imlGW2_mimosr_zamoc03.bmp", and n = 12
// gives "...zamoc012.bmp".
std::string picture_name(int n) { return "imlGW2_mimosr_zamoc0" + std::to_string(n) + ".bmp"; }

// A row of holes that takes its whole wall, as the dialog says it.
Message no_material(const exchange::HoleRowFault& f, int wall, const support::Locale& locale) {
    const std::string suma = f.zig_zag ? "Suma średnic otworów w przekroju 2-2 " : "Suma średnic otworów ";
    // The limit is shown to one decimal: 23.46 mm is written as 23.5.
    return Message{suma + range_number(f.sum_mm, locale) + " mm nie zostawia materiału w ściance nr " +
                       std::to_string(wall) + ": musi być mniejsza od " +
                       range_number(std::round(f.limit_mm * 10) / 10, locale) + " mm.",
                   ui::vbExclamation, ui::kDefaultCaption};
}

}  // namespace

// ---- GW3 ----

std::optional<ScianyGW3> walls_of(const core::QV11& qv) {
    const core::TypPrzekroju* t = core::find_section_type(qv.Typ_przekroju);
    // A type with no walls is treated like an unknown type.
    if (!t || t->sciany.scianki == 0) return std::nullopt;
    return ScianyGW3{t->sciany.scianki, "Gos" + std::string(t->sciany.obraz) + ".bmp"};
}

std::string wall_caption(int n, bool nr) {
    // Formatted with the point locale, since a whole number needs no separator.
    return std::string(nr ? "Ścianka nr " : "Ścianka ") +
           support::format_mask(static_cast<Single>(n), "##", support::Locale::point());
}

// ---- GW4 ----

std::array<std::string, 2> layout_pictures(const core::QV11& qv) {
    // The stored value is rounded before it is compared, so 0.9999 still counts as its whole
    // number.
    const bool jedna_sruba = qv.Rodzaj_sprawdzenia == 3 && std::lround(qv.Oslabienie[3][3]) == kNaJednaSrube;
    const std::string s = jedna_sruba ? "1" : "";
    return {"Qvwz1" + s + ".bmp", "Qvwz2" + s + ".bmp"};
}

bool filled_box_enabled(const core::QV11& qv) {
    // Disabled only when the first force is positive and the other two are exactly zero.
    return !(qv.Sily[0] > 0 && qv.Sily[1] == 0 && qv.Sily[2] == 0);
}

std::string diameters_label(int uklad) {
    return std::string(uklad == kUkladPrzestawiony ? "Suma średnic otworów w przekroju 1-1"
                                                   : "Suma średnic otworów w przekr. poprz.") +
           " [mm]";
}

std::vector<exchange::WallForHoles> section_walls_for_holes(std::optional<std::string_view> web,
                                                            std::optional<std::string_view> pop,
                                                            std::optional<std::string_view> tos,
                                                            std::optional<std::string_view> par) {
    // A missing or unreadable file gives no walls, and ok_GW4 then skips the hole-row material
    // check.
    if (!web || !pop || !tos || !par) return {};
    const auto flags = exchange::read_pop(*pop);
    if (!flags.unreadable.empty()) return {};
    const auto walls = exchange::read_tos(*tos, flags.record(7));
    const auto properties = exchange::read_par(*par, false);
    const std::optional<double> A = properties.record.properties.A;
    // A round tube, or a section without area A, also gives no walls.
    if (!walls.unreadable.empty() || walls.record.round_tube || !A) return {};
    // A box's cover plates are bounded by their own width, not by the walls the table lays for them.
    const exchange::SectionFile section = exchange::read_section_file(*web);
    const exchange::Whole kind = section.slot(1).whole, code = section.slot(2).whole;
    if (kind.unreadable || code.unreadable) return {};
    // Only sections with cover plates take the plates' widths into account.
    if (exchange::has_cover_plates(static_cast<int>(kind.value), static_cast<int>(code.value))) {
        const auto plates = exchange::cover_plates_of(section, properties.record.properties);
        if (!plates) return {};
        return exchange::walls_for_holes(walls.record.walls, *A, *plates);
    }
    return exchange::walls_for_holes(walls.record.walls, *A);
}

support::Result<PodsumowanieGW4, Message> ok_GW4(core::QV11& qv, const PolaGW4& pola,
                                                 const std::vector<exchange::WallForHoles>& sciany,
                                                 const support::Locale& locale) {
    // Tessin takes sums of diameters and spacings from 0 to 1 km. The sum is kept as typed (a 17.5 mm
    // hole made whole was checked as 18 mm), and its nearest whole number must fit a 16-bit integer:
    // its range ends at 32 767 mm. A number beyond single precision lies beyond the range as well.
    const auto wymiar = [](const char* nazwa, double high) { return ZakresPola{nazwa, 0, high, "mm"}; };
    const ZakresPola zakres_sumy = wymiar("Suma średnic otworów", kSumaSrednicMax_mm);
    const auto suma = ranged_box_number(pola.Text1, {}, zakres_sumy, locale, qv.Blad_liczby);
    if (!suma) return suma.failure();
    const Single d = *suma;
    // The table keeps its nearest whole number (halves to even): what rounds to 32 767 fits too.
    if (d < 0 || std::nearbyint(d) > kSumaSrednicMax_mm)
        if (Refusal r = outside_range(zakres_sumy, d, locale)) return *r;
    const bool prostokatny = pola.uklad == kUkladProstokatny;
    Single L2 = 0, D2 = 0;
    // Only a staggered layout reads Text2 and Text3; a rectangular one keeps L2 and D2 at 0.
    if (!prostokatny) {
        const ZakresPola zakres_L2 = wymiar("Rozstaw L2", exchange::kLength_mm.high);
        const ZakresPola zakres_D2 = wymiar("Suma średnic D2", exchange::kLength_mm.high);
        const auto l2 = ranged_box_number(pola.Text2, {}, zakres_L2, locale, qv.Blad_liczby);
        if (!l2) return l2.failure();
        const auto d2 = ranged_box_number(pola.Text3, {}, zakres_D2, locale, qv.Blad_liczby);
        if (!d2) return d2.failure();
        // Both boxes are parsed before either is range-checked, so a non-number in Text3 is
        // reported before an out-of-range L2.
        if (Refusal r = outside_range(zakres_L2, *l2, locale)) return *r;
        if (Refusal r = outside_range(zakres_D2, *d2, locale)) return *r;
        L2 = *l2, D2 = *d2;
    }
    // Check kind 3 puts wall n in row n + 3, and any other kind in row n + 1: wall 2 under kind 3
    // goes to row 5.
    const std::size_t r = static_cast<std::size_t>(qv.Nr_scianki + (qv.Rodzaj_sprawdzenia == 3 ? 3 : 1));
    // A row beyond the table is refused before anything is written.
    if (r >= qv.Oslabienie.size())
        return Message{std::string(kInnyBlad), ui::vbExclamation, ui::kDefaultCaption};
    const auto sciana = static_cast<std::size_t>(qv.Nr_scianki - 1);
    // The material check runs only for check kind 2, for a wall number that the wall list covers
    // (Nr_scianki is 1-based).
    if (qv.Rodzaj_sprawdzenia == 2 && qv.Nr_scianki >= 1 && sciana < sciany.size())
        if (const auto fault = exchange::hole_row_fault(d, L2, D2, sciany[sciana]))
            return no_material(*fault, qv.Nr_scianki, locale);
    // As typed, as the engine takes them.
    const auto f4 = [&](Single v) { return support::format_as_stored(v, "####", locale); };
    PodsumowanieGW4 p;
    // Cells are written only after every check has passed, so a refusal leaves the table
    // unchanged.
    cell(qv, r, 0) = d;
    cell(qv, r, 1) = L2;
    cell(qv, r, 2) = D2;
    if (prostokatny) {
        p.Label3 = "U. prostok.";
        p.Label4 = "Suma średnic = " + f4(d) + " mm";
    } else {
        p.Label3 = "U. przestaw.";
        p.Label4 = "Suma D1= " + f4(d) + " mm, L2= " + f4(L2) + " mm, Suma D2= " + f4(D2) + " mm";
        // Widens the summary label for the longer staggered text.
        p.Label4_twips = 5400;
    }
    // Stored as 1 for filled holes and 0 for unfilled ones.
    cell(qv, r, 3) = pola.wypelnione ? 1.0f : 0.0f;
    p.Label4 += pola.wypelnione ? ", wypełn." : ", niewypełn.";
    p.Label2 = wall_caption(qv.Nr_scianki, false);
    return p;
}

// ---- GW2 ----

WidokGW2 load_GW2(const core::QV11& qv) {
    const core::PolaczenieTypu& c = connection(qv);
    WidokGW2 w;
    if (c.obraz0) w.obrazy[0] = picture_name(c.obraz0);
    if (c.obraz1) w.obrazy[1] = picture_name(c.obraz1);
    w.czesci = {std::string(c.czesc0), std::string(c.czesc1)};
    return w;
}

void choose_GW2(core::QV11& qv, int i) {
    // For a type whose parts are reversed, 0 and 1 swap before storing; kept_sketch swaps them
    // back.
    cell(qv, 2, 3) = static_cast<Single>(connection(qv).czesci_odwrotnie ? 1 - i : i);
}

int kept_sketch(const core::QV11& qv) {
    if (!two_parts(qv)) return 0;
    // Any stored value other than 1 reads as part 0.
    const int czesc = std::lround(qv.Oslabienie[2][3]) == 1 ? 1 : 0;
    return connection(qv).czesci_odwrotnie ? 1 - czesc : czesc;
}

bool ok_GW2(core::QV11& qv, int rodzaj) {
    // Single-part types always reset the sketch cell, even when the kind is refused.
    if (!two_parts(qv)) cell(qv, 2, 3) = 0;
    // A negative kind, meaning none chosen, returns false and leaves row 3 untouched.
    if (rodzaj < 0) return false;
    // The kind is stored 1-based: choice 0 is stored as 1.
    cell(qv, 3, 3) = static_cast<Single>(rodzaj + 1);
    if (rodzaj == 0) return false;
    // Only kinds above 0 reset the wall number to 1 and return true.
    qv.Nr_scianki = 1;
    return true;
}

}  // namespace dialogs
