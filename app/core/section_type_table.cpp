// The rows of the section type table (section_types.h): one row per type code, every fact the
// program keeps about the type in one place.
#include "app/core/section_type_table.h"

#include <initializer_list>

namespace core {

namespace {

using R = RodzajPrzekroju;
using L = Ladowacz;
// Eight empty texts. Opis_przekroju writes labels only when the first entry is non-empty. Every
// row that carries this array (each rolled type, sksc and krtw) therefore leaves Etykiety_wymiarow
// as it was, while Ile_wymiarow is still set.
constexpr std::array<std::string_view, 8> kBezEtykiet{};
// Prefix shared by the two-branch rows w2dt, w2c1, w2c2 and w2k1 to w2k7. It ends in a blank, so
// section_caption drops the leading blanks of the name joined to it: this prefix followed by " HEB
// 200" gives a single blank before "HEB".
constexpr std::string_view kDwuGal = "2-gałęziowy z ";
// The tubes of two rolled profiles and two plates keep the profiles' spacing bo in slot 5 and the
// plates' width b and thickness t in slots 6 and 7.
constexpr std::array<std::string_view, 8> kEtykietyZBlachami{"bo =", "b =", "t ="};

// ---- Rolled profiles ----

struct Rodzina {
    // Type code the row is found by. rolled() copies it to TypPrzekroju.kod, and lateral_buckling,
    // walls and connection at the end of the file match on it.
    std::string_view kod;
    // Copied to katalog.rodzina. All the DHin.WAL families share 9 and are told apart only by
    // their in_file limits.
    Integer rodzina;
    // Copied to okno.menu of the built row.
    std::string_view menu;
    // Copied to katalog.lista_menu. In the rows it differs from lista_odtworzenia only in some
    // texts and numbers, e.g. dheb has " HEB" here and "HEB" there.
    ListaRodziny lista_menu;
    // Copied to katalog.lista_odtworzenia.
    ListaRodziny lista_odtworzenia;
    // pomoc_odtworzenia goes to okno.pomoc_odtworzenia and pomoc to TypPrzekroju.pomoc. dhec
    // passes 0 for the first; cAST, kroA and kroB pass 0 for the second.
    int pomoc_odtworzenia;
    int pomoc;
    // Picks the holes sketch through holes_sketch and becomes TypPrzekroju.obrys.
    Obrys obrys;
    // Copied to katalog.wybierak. The tee rows leave it empty.
    PozycjaRodziny wybierak{};  // item of GZ5A, GZ5B, GZ5C
    // Copied to katalog.rygiel. The DHin.WAL families after dhin, and cAST, kroA and kroB, leave
    // it empty.
    PozycjaRodziny rygiel{};    // item of GL3
};

// What every rolled type of one shape shares.
struct Ksztalt {
    // ksztalt is the number rolled() tests: 2 for channels, 3 for tees, 4 for angles. grupa
    // becomes TypPrzekroju.grupa.
    Integer ksztalt, grupa;
    bool zebra;           // I-sections: the rib boxes
    // rolled() copies this flag into katalog.slot3_najpierw.
    bool slot3_najpierw;  // tees and angles
};
// Shape numbers 1 to 4 carry groups 7, 3, 1 and 2, the groups named in the headers of kWiersze.
// Only the I-section shape turns on the rib boxes.
constexpr Ksztalt kDwuteownik{1, 7, true, false};
constexpr Ksztalt kCeownik{2, 3, false, false};
// Tees and angles both set slot3_najpierw. rolled() also keys its wall-state and bending-side
// changes on their shape numbers 3 and 4.
constexpr Ksztalt kTeownik{3, 1, false, true};
constexpr Ksztalt kKatownik{4, 2, false, true};

// The wall numbering picture of the holes check, by the outline ("Gos" + suffix + ".bmp"): I
// sections 5 walls, channels 3, angles 2, tees 3 with "t", crosses of plates 4, boxes and
// rectangular tubes 4 with "s", crosses of I-sections or tees 12. Round tubes and the boxes of
// two rolled profiles and plates have none (the holes check is not offered for them).
constexpr std::string_view holes_sketch(Obrys obrys) {
    // Example: Obrys::Skrzynka gives "4s", hence "Gos4s.bmp" by the rule above. walls() near the
    // end keeps the same pairing of counts and suffixes, keyed by type code instead of outline.
    // The two agree for every row, so a type added to one mapping has to be added to the other to
    // keep that agreement.
    switch (obrys) {
        case Obrys::Dwuteownik:
        case Obrys::DwuteownikDhin:
        case Obrys::DwuteownikSpawany:
        case Obrys::DwuteownikNiesymetryczny:
            return "5";
        case Obrys::Ceownik:
        case Obrys::CeownikRownolegly:
        case Obrys::CeownikSpawany:
            return "3";
        case Obrys::KatownikRownoramienny:
        case Obrys::KatownikNierownoramienny:
            return "2";
        case Obrys::TeownikPochyly14:
        case Obrys::TeownikRownolegly:
        case Obrys::TeownikPochyly2:
        case Obrys::TeownikSpawany:
            return "3t";
        case Obrys::KrzyzBlachRowny:
        case Obrys::KrzyzBlach:
            return "4";
        case Obrys::RuraProstokatna:
        case Obrys::Skrzynka:
        case Obrys::DwaCeownikiPalcami:
            // DwaCeownikiPalcami is the outline of sksc, so the box of two channels shares the box
            // and rectangular-tube sketch.
            return "4s";
        case Obrys::KrzyzDwuteownikow:
        case Obrys::KrzyzTeownikowRowny:
        case Obrys::KrzyzTeownikow:
            return "12";
        default:
            // Outlines with no case land here and get an empty suffix, leaving
            // report.szkic_otworow empty. These include Rura and the plated outlines of skcw, skcz
            // and skdw.
            return {};
    }
}

// A rolled type: no prefix, no labels, label count 1, no picture; both weakened-section checks;
// the report prints its profile's name.
constexpr TypPrzekroju rolled(const Ksztalt& k, const Rodzina& r, KatalogTypu katalog = {}) {
    // katalog arrives by value. For a combined-file row it is in_file's result, and its plik and
    // limit fields survive because only the shape and family fields are written here. Other rows
    // start from KatalogTypu's defaults.
    katalog.ksztalt = k.ksztalt;
    katalog.rodzina = r.rodzina;
    katalog.lista_menu = r.lista_menu;
    katalog.slot3_najpierw = k.slot3_najpierw;
    katalog.lista_odtworzenia = r.lista_odtworzenia;
    katalog.wybierak = r.wybierak;
    katalog.rygiel = r.rygiel;
    // Members not named here keep the defaults from TypPrzekroju's declaration. With kBezEtykiet
    // and ile_wymiarow 1, Opis_przekroju sets only Ile_wymiarow = 1 and an empty prefix for a
    // rolled type.
    TypPrzekroju t{.kod = r.kod,
                   .rodzaj = R::Walcowany,
                   .grupa = k.grupa,
                   .przedrostek = {},
                   .ile_wymiarow = 1,
                   .etykiety = kBezEtykiet,
                   .rysunek = {},
                   .katalog = katalog,
                   .okno = {.menu = r.menu, .zebra = k.zebra, .pomoc_odtworzenia = r.pomoc_odtworzenia},
                   .pomoc = r.pomoc,
                   .kontrola = Kontrola::Profil,
                   .obrys = r.obrys,
                   .mimosrod = true,
                   .raport = {.opis = OpisRaportu::Nazwa, .szkic_otworow = holes_sketch(r.obrys)}};
    // Angles and tees: no stability state of the walls is asked, and channels none in bending.
    if (k.ksztalt == 3 || k.ksztalt == 4) t.stan_scianek_sciskanie = t.stan_scianek_zginanie = false;
    // Channels also get swapped axes and the channel bending sides. cspw sets those two in its own
    // row.
    if (k.ksztalt == 2) {
        t.stan_scianek_zginanie = false;
        t.osie_zamienione = true;
        t.raport.strony_zginania = StronyZginania::Ceownik;
    }
    // Tees get bending sides of their own. Angles (shape 4) instead get their own axes, and
    // neither shape gets swapped axes.
    if (k.ksztalt == 3) t.raport.strony_zginania = StronyZginania::Teownik;
    if (k.ksztalt == 4) t.osie = Osie::Katownika;
    return t;
}

// A family of a combined catalogue file.
constexpr KatalogTypu in_file(std::string_view plik, Integer slot_poczatku, int ile_wierszy,
                              Integer slot_konca = 0, int staly_poczatek = -1) {
    // Rows pass either a row count with slot_konca 0 (cAST: slot_poczatku 9, 7 rows) or a count of
    // 0 with an end (cnor: 0 to 9, krow: 0 to 10, dhec: 1 to 2). staly_poczatek stays -1 unless a
    // row passes it, and only the DHin.WAL families do.
    KatalogTypu k;
    k.plik = plik;
    k.slot_poczatku = slot_poczatku;
    k.ile_wierszy = ile_wierszy;
    k.slot_konca = slot_konca;
    k.staly_poczatek = staly_poczatek;
    return k;
}
// The DHin.WAL fixed starts chain: each is the previous start plus that family's row count. For
// example, dwuw 24 + 25 = 49 for dwbs, 49 + 10 = 59 for djis, and so on up to dthp 120 + 29 = 149
// for dthd. dhin starts at 0 with 12 rows. dhec, with a count of 0, starts at 12, and the next
// start, 24, lies 12 past it.
constexpr std::string_view kDhin = "DHin.WAL";
// cnor and cAST share this file: cnor ends at slot_konca 9, and cAST begins at slot_poczatku 9
// with 7 rows.
constexpr std::string_view kCnor = "Cnor.WAL";
// krow, kroA and kroB share this file. kroB passes kDoKonca as its row count.
constexpr std::string_view kKrow = "Krow.WAL";

// ---- Dimension boxes: place, caption when chosen, caption when restored (empty: the same),
// remembered dimension, section parameter slot, kept in mm, limit ----

constexpr PoleWymiaru kRura[] = {{0, "Średnica D[mm]", {}, 1, 3, false, 18},
                                 {1, "Grubość ścianki t[mm]", {}, 4, 4, false, 17}};
// The boxes write slots 3 to 6, exactly the od..do range that dtss passes to welded(). kCspw
// reuses the same remembered dimensions and limits.
constexpr PoleWymiaru kDtss[] = {{0, "Wysokość profilu h[mm]", {}, 1, 3, false, 3},
                                 {1, "Szerokość półki bf[mm]", {}, 2, 4, false, 2},
                                 {2, "Grubość półki tf[mm]", {}, 3, 5, false, 1},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 6, false, 19}};
// Six boxes write slots 3 to 8, matching dtsn's od..do of 3 and 8, its six labels and its
// Ile_wymiarow of 6.
constexpr PoleWymiaru kDtsn[] = {{0, "Wysokość profilu h[mm]", {}, 1, 3, false, 3},
                                 {1, "Szerokość półki górnej bf[mm]", {}, 2, 4, false, 2},
                                 {2, "Grubość półki górnej tf[mm]", {}, 3, 5, false, 1},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 6, false, 19},
                                 {4, "Szerokość półki dolnej bf2[mm]", {}, 5, 7, false, 2},
                                 {5, "Grubość półki dolnej tf2[mm]", {}, 6, 8, false, 1}};
// Thickness reads remembered dimension 3, not 2, the same number krz2's tw box reads. Height reads
// 1 in both.
constexpr PoleWymiaru kKrz1[] = {{0, "Wysokość h [mm]", {}, 1, 3, false, 9},
                                 {1, "Grubość t [mm]", {}, 3, 4, false, 8}};
// The radius box reads remembered dimension 7 and writes slot 6. The radius box of kW4kw reads the
// same remembered 7.
constexpr PoleWymiaru kRurp[] = {{0, "Wysokość profilu h[mm]", {}, 1, 3, false, 11},
                                 {1, "Szerokość profilu bf[mm]", {}, 2, 4, false, 11},
                                 {2, "Grubość ścianek tf[mm]", {}, 3, 5, false, 10},
                                 {3, "Promień wewnętrzny r[mm]", {}, 7, 6, false, 10}};
// The tee takes its height from remembered dimension 2 and its flange width from 1.
constexpr PoleWymiaru kTeos[] = {{0, "Wysokość profilu h[mm]", {}, 2, 3, false, 7},
                                 {1, "Szerokość półki bf[mm]", "Szerokość profilu bf[mm]", 1, 4, false, 6},
                                 {2, "Grubość półki tf[mm]", {}, 3, 5, false, 4},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 6, false, 5}};
// Box b, in place 3, reads remembered dimension 5 and writes slot 6, while tw, placed last, writes
// slot 7. The skrz labels follow slot order h, bf, tf, b, tw.
constexpr PoleWymiaru kSkrz[] = {{0, "Wysokość profilu h[mm]", {}, 1, 3, false, 13},
                                 {1, "Szerokość półek bf[mm]", {}, 2, 4, false, 13},
                                 {2, "Grubość półek tf[mm]", {}, 3, 5, false, 12},
                                 {3, "Szerokość skrzynki b[mm]", {}, 5, 6, false, 13},
                                 {4, "Grubość środników tw[mm]", {}, 4, 7, false, 12}};
// Limits 16, 15 and 14 are shared with the matching boxes of kKrt2.
constexpr PoleWymiaru kKrts[] = {{0, "Wysokość przekroju h[mm]", {}, 1, 3, false, 16},
                                 {1, "Szerokość półek bf[mm]", {}, 2, 4, false, 15},
                                 {2, "Grubość półek tf[mm]", {}, 3, 5, false, 14},
                                 {3, "Grubość środników tw[mm]", {}, 4, 6, false, 14}};
// Remembered dimensions 1, 3, 2, 4 go to slots 3 to 6 in box order, and krz2's labels h, tw, b, tf
// follow that order.
constexpr PoleWymiaru kKrz2[] = {{0, "Wysokość h [mm]", {}, 1, 3, false, 9},
                                 {1, "Grubość środnika tw [mm]", {}, 3, 4, false, 8},
                                 {2, "Szerokość b [mm]", {}, 2, 5, false, 9},
                                 {3, "Grubość blachy poziomej tf [mm]", {}, 4, 6, false, 8}};
// The cross of two tees keeps its dimensions in an order of its own, two of them in slots 15, 16.
constexpr PoleWymiaru kKrt2[] = {{0, "Wysokość przekroju h[mm]", {}, 1, 3, false, 16},
                                 {1, "Szerokość przekroju b[mm]", {}, 5, 7, false, 16},
                                 {2, "Grubość środnika pionowego tw1[mm]", {}, 4, 6, false, 14},
                                 {3, "Grubość środnika poziomego tw2[mm]", {}, 11, 15, false, 14},
                                 {4, "Szerokość półek pionowych hf [mm]", {}, 10, 8, false, 15},
                                 {5, "Grubość półek pionowych tf1 [mm]", {}, 3, 5, false, 14},
                                 {6, "Szerokość półek poziomych bf [mm]", {}, 2, 4, false, 15},
                                 {7, "Grubość półek poziomych tf2 [mm]", {}, 6, 16, false, 14}};
// The spacing box reads remembered dimension 8 and has limit 0, as every spacing box here does.
// Slots 5, 6 and 7 are the ones kEtykietyZBlachami labels. skcw and skcz both use this array.
constexpr PoleWymiaru kSkcw[] = {{0, "Rozstaw ceowników bo[mm]", "Rozstaw ceowników bo [mm]", 8, 5, false, 0},
                                 {1, "Szerokość blachy b[mm]", {}, 2, 6, false, 13},
                                 {2, "Grubość blachy t[mm]", "Grubość blachy t [mm]", 3, 7, false, 12}};
// Same slots, remembered dimensions and limits as kSkcw; only the spacing captions differ. Used by
// skdw.
constexpr PoleWymiaru kSkdw[] = {
    {0, "Rozstaw dwuteow.    bo[mm]", "Rozstaw dwuteow.    bo [mm]", 8, 5, false, 0},
    {1, "Szerokość blachy b[mm]", {}, 2, 6, false, 13},
    {2, "Grubość blachy t[mm]", "Grubość blachy t [mm]", 3, 7, false, 12}};
// Remembered dimensions, slots and limits equal kDtss's; only the captions differ.
constexpr PoleWymiaru kCspw[] = {{0, "Wysokość h [mm]", {}, 1, 3, false, 3},
                                 {1, "Szerokość półek bf[mm]", {}, 2, 4, false, 2},
                                 {2, "Grubość półek tf[mm]", {}, 3, 5, false, 1},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 6, false, 19}};
// The I-section boxes write slots 5 to 8 and the branch spacing writes slot 9. The spacing is the
// only box marked as kept in mm. w2ds's wymiary_od..wymiary_do of 5..8 leaves it out.
constexpr PoleWymiaru kW2ds[] = {{0, "Wysokość profilu h[mm]", "Wysokość przekroju h[mm]", 1, 5, false, 3},
                                 {1, "Szerokość półki bf[mm]", {}, 2, 6, false, 2},
                                 {2, "Grubość półki tf[mm]", {}, 3, 7, false, 1},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 8, false, 19},
                                 {4, "Rozstaw gałęzi ax[mm]", {}, 8, 9, true, 0}};
// Differs from kW2ds only in the height box having no separate restored caption.
constexpr PoleWymiaru kW3ds[] = {{0, "Wysokość profilu h[mm]", {}, 1, 5, false, 3},
                                 {1, "Szerokość półki bf[mm]", {}, 2, 6, false, 2},
                                 {2, "Grubość półki tf[mm]", {}, 3, 7, false, 1},
                                 {3, "Grubość środnika tw[mm]", {}, 4, 8, false, 19},
                                 {4, "Rozstaw gałęzi ax[mm]", {}, 8, 9, true, 0}};
// ax writes slot 9 and ay slot 10, here and in kAxAy. In kAxAy, ay reads remembered dimension 9
// instead of 8.
constexpr PoleWymiaru kAx[] = {{0, "Rozstaw gałęzi ax[mm]", {}, 8, 9, true, 0}};
constexpr PoleWymiaru kAy[] = {{0, "Rozstaw gałęzi ay[mm]", {}, 8, 10, true, 0}};
constexpr PoleWymiaru kAxAy[] = {{0, "Rozstaw gałęzi ax[mm]", {}, 8, 9, true, 0},
                                 {1, "Rozstaw gałęzi ay[mm]", {}, 9, 10, true, 0}};
// D and t write slots 4 and 5, the range wrur gives as wymiary_od..wymiary_do. The tube spacing
// goes to slot 9, as ax does in kAx.
constexpr PoleWymiaru kWrur[] = {{0, "Średnica zewn. rur D[mm]", {}, 1, 4, false, 18},
                                 {1, "Grubość t[mm]", {}, 4, 5, false, 17},
                                 {2, "Rozstaw osiowy rur a[mm]", {}, 8, 9, true, 0}};
// Same slots as kWrur plus ay in slot 10. Three boxes show a different caption when restored.
constexpr PoleWymiaru kW4ru[] = {{0, "Średnica zewn. rur D[mm]", {}, 1, 4, false, 18},
                                 {1, "Grubość ścianki t[mm]", "Grubość t[mm]", 4, 5, false, 17},
                                 {2, "Rozstaw osiowy rur ax[mm]", "Rozstaw gałęzi ax[mm]", 8, 9, true, 0},
                                 {3, "Rozstaw osiowy rur ay[mm]", "Rozstaw gałęzi ay[mm]", 9, 10, true, 0}};
// The two branch spacings of the square-tube member keep what their boxes held when chosen. Its
// inner corner radius starts from the one the rectangular tube remembers (remembered dimension 7),
// not from the branch spacing (8): a spacing is no radius, and the radius kept by a check would
// come back as the next member's spacing.
constexpr PoleWymiaru kW4kw[] = {
    {0, "Wymiar zewn. rury b [mm]", "Wymiar zewn. b [mm]", 1, 4, false, 11},
    {1, "Grubość ścianek t [mm]", {}, 4, 6, false, 10},
    {2, "Promień wewnętrzny r [mm]", "Promień wewnętrzny r[mm]", 7, 7, false, 10},
    {3, "Rozstaw gałęzi ax[mm]", {}, 0, 9, true, 0},
    {4, "Rozstaw gałęzi ay[mm]", {}, 0, 10, true, 0}};

// ---- Girders of the girder picker GL3: default texts of the boxes, ranges in mm, proportions ----

using PR = ProporcjeRygla;
constexpr RygielTypu kRygielRura{true, {"200", "8"}, {{{20, 2000}, {2, 30}}}, PR::Rura};
constexpr RygielTypu kRygielDtss{
    true, {"300", "200", "15", "9"}, {{{15, 2500}, {20, 1000}, {3, 30}, {3, 30}}}, PR::Dwuteownik};
// Six texts and ranges for dtsn's six boxes. The lower flange repeats the upper flange's "200" and
// 20..1000.
constexpr RygielTypu kRygielDtsn{true,
                                 {"300", "200", "15", "9", "200", "20"},
                                 {{{15, 2500}, {20, 1000}, {3, 30}, {3, 30}, {20, 1000}, {3, 30}}},
                                 PR::Dtsn};
// Two boxes, like kKrz1. PR::Brak is the only proportions value without a box-shape name.
constexpr RygielTypu kRygielKrz1{true, {"150", "8"}, {{{15, 600}, {2, 30}}}, PR::Brak};
constexpr RygielTypu kRygielRurp{
    true, {"300", "200", "6", "10"}, {{{20, 2000}, {15, 1500}, {3, 30}, {1, 100}}}, PR::Rurp};
// Texts follow kTeos's box order, height first: "150" for h, then "300" for bf.
constexpr RygielTypu kRygielTeos{
    true, {"150", "300", "15", "9"}, {{{15, 1000}, {20, 1500}, {3, 30}, {3, 30}}}, PR::Teos};
// Five texts in kSkrz's box order, with the box width "250" (30..2500) before tw.
constexpr RygielTypu kRygielSkrz{true,
                                 {"300", "300", "12", "250", "10"},
                                 {{{50, 2000}, {50, 2000}, {3, 30}, {30, 2500}, {3, 30}}},
                                 PR::Skrzynka};
constexpr RygielTypu kRygielKrts{
    true, {"500", "200", "12", "5"}, {{{100, 2500}, {40, 1000}, {3, 30}, {3, 30}}}, PR::Krts};
// The box of two channels and the cross of two I-sections: their profile is picked in GZ5C.
constexpr RygielTypu kRygielSksc{.oferowany = true, .podpis = "Skrzynka z ", .obrazek_zostaje = true};
// krtw's caption. krtw itself has an empty name prefix.
constexpr RygielTypu kRygielKrtw{.oferowany = true, .podpis = "Krzyżak z "};

// ---- Welded sections and tubes ----

// A welded section or tube: type number n in slot 2, dimensions handed over in mm in the slots
// od..do, its button of "&Spawany (jednogał.)" (-1 none) with the help it sets, the help of the
// restore and of the properties window.
struct Spawany {
    std::string_view kod;
    Integer grupa;
    // Name prefix for the caption. Most welded rows leave it empty; sksc and the three plated
    // tubes end theirs in a blank, while cspw's does not.
    std::string_view przedrostek;
    Integer ile_wymiarow;
    std::array<std::string_view, 8> etykiety;
    std::string_view rysunek;
    // Goes to sloty.numer; the rows run 1 to 16 in table order.
    Integer numer;
    // Goes to sloty.napr_spawalnicze; only dtsn, krz1 and teos pass false.
    bool napr;
    // 3 up to the last dimension slot for the plain welded rows, 5..7 for the plated tubes, and
    // 0..0 for sksc and krtw, which have no boxes. do_ carries an underscore because do is a
    // keyword.
    Integer od, do_;
    // Span over one of the static PoleWymiaru arrays, or empty for sksc and krtw. with_profile
    // tests that emptiness.
    std::span<const PoleWymiaru> pola;
    // przycisk is -1 only for rura. The other rows use 0 to 14, each exactly once.
    int przycisk, pomoc_wyboru, pomoc_odtworzenia, pomoc;
    Kontrola kontrola;
    Obrys obrys;
};

// Each welded row starts with report description Resztkowe and dimensions Blachy. with_profile and
// the row lambdas may replace both. mimosrod, zebra and rygiel keep TypPrzekroju's defaults unless
// the row's lambda sets them.
constexpr TypPrzekroju welded(const Spawany& s) {
    return {.kod = s.kod,
            .rodzaj = R::Spawany,
            .grupa = s.grupa,
            .przedrostek = s.przedrostek,
            .ile_wymiarow = s.ile_wymiarow,
            .etykiety = s.etykiety,
            .rysunek = s.rysunek,
            .sloty = {.numer = s.numer, .napr_spawalnicze = s.napr, .wymiary_od = s.od, .wymiary_do = s.do_},
            .pola = s.pola,
            .okno = {.przycisk = s.przycisk,
                     .pomoc_wyboru = s.pomoc_wyboru,
                     .pomoc_odtworzenia = s.pomoc_odtworzenia},
            .pomoc = s.pomoc,
            .kontrola = s.kontrola,
            .obrys = s.obrys,
            .raport = {.opis = OpisRaportu::Resztkowe,
                       .wymiary = WymiaryRaportu::Blachy,
                       .szkic_otworow = holes_sketch(s.obrys)}};
}

// A welded section of a rolled channel or I-section chosen in the profile picker GZ5A.
constexpr ProfilCzlonu from_gz5a(Wybierak w) {
    // Family read from slot 3 and record from slot 4. The list is Ceowniki for the Ceowniki picker
    // and Dwuteowniki for any other value.
    return {.okno = "GZ5A",
            .wybierak = w,
            .slot_rodziny = 3,
            .slot_rekordu = 4,
            .lista = w == Wybierak::Ceowniki ? ListaProfilu::Ceowniki : ListaProfilu::Dwuteowniki};
}

// Replaces the welded description with NazwaResztkowe. Dimensions become Brak when the row has no
// boxes (sksc, krtw) and stay Blachy when it has them (skcw, skcz, skdw). obraz_wym is 0 for sksc
// and krtw and 4, 5, 6 for the three plated tubes.
constexpr TypPrzekroju with_profile(TypPrzekroju t, Wybierak w, int obraz_wym) {
    t.profil = from_gz5a(w);
    t.okno.obraz_wym = obraz_wym;
    t.raport.opis = OpisRaportu::NazwaResztkowe;
    t.raport.wymiary = t.pola.empty() ? WymiaryRaportu::Brak : WymiaryRaportu::Blachy;
    return t;
}

// ---- Multi-branch members ----

struct Wielogaleziowy {
    std::string_view kod;
    RodzajPrzekroju rodzaj;
    Integer grupa;
    std::string_view przedrostek;
    Integer ile_wymiarow;
    std::array<std::string_view, 8> etykiety;
    std::string_view rysunek;
    // Go to sloty.przewiazki and sloty.skratowanie. two_angles derives skratowanie as przewiazki +
    // 1.
    Integer przewiazki, skratowanie;
    std::span<const PoleWymiaru> pola;
    // przycisk is -1 for wrur, w4ru and w4kw, which multi_branch turns into a pomoc_wyboru of 0.
    int przycisk, pomoc;
    Kontrola kontrola;
    Obrys obrys;
    // Branch count 2, 3 or 4, equal to the number at the start of each row's prefix.
    Integer galezie;
};

// Multi-branch members: no hole check, no eccentric connection, no stability state of the walls in
// compression; the report's sketch by the bracing and the batten spacing line.
constexpr TypPrzekroju multi_branch(const Wielogaleziowy& w) {
    // pomoc_wyboru copies pomoc only when the row has a button. w3dt (przycisk 6, pomoc 3200) gets
    // 3200; wrur (-1, 1800) gets 0. pomoc_odtworzenia takes pomoc in both cases. report.opis and
    // report.wymiary stay at their defaults here; each multi-branch row, or two_angles, sets its
    // own afterwards.
    return {.kod = w.kod,
            .rodzaj = w.rodzaj,
            .grupa = w.grupa,
            .przedrostek = w.przedrostek,
            .ile_wymiarow = w.ile_wymiarow,
            .etykiety = w.etykiety,
            .rysunek = w.rysunek,
            .sloty = {.przewiazki = w.przewiazki, .skratowanie = w.skratowanie},
            .pola = w.pola,
            .okno = {.przycisk = w.przycisk,
                     .pomoc_wyboru = w.przycisk >= 0 ? w.pomoc : 0,
                     .pomoc_odtworzenia = w.pomoc},
            .pomoc = w.pomoc,
            .kontrola = w.kontrola,
            .obrys = w.obrys,
            .galezie = w.galezie,
            .otwory = false,
            .stan_scianek_sciskanie = false,
            .raport = {.szkic = SzkicRaportu::WgStezen, .rozstaw_przewiazek = true}};
}

// A member of rolled I-sections or channels chosen in the branch picker GZ5B.
constexpr ProfilCzlonu from_gz5b(Wybierak w, Integer slot_rodziny, Integer slot_rekordu, ListaProfilu lista) {
    // The callers pass family slot 4 and record slot 5 for the I-section members, and 3 and 4 for
    // the channel members.
    return {.okno = "GZ5B",
            .wybierak = w,
            .slot_rodziny = slot_rodziny,
            .slot_rekordu = slot_rekordu,
            .lista = lista};
}

// Two angles of one arrangement, 1 to 6 (w2k1..w2k6): the angle record in slot 3.
constexpr TypPrzekroju two_angles(std::string_view kod, std::string_view rysunek, Integer przewiazki,
                                  int przycisk, bool rownoramienne, UkladKatownikow uklad) {
    // przewiazki is an odd number from 13 to 23 and skratowanie one higher. So w2k1 takes 13 and
    // 14 and w2k6 takes 23 and 24, just below w4ru's 25 and 26.
    TypPrzekroju t = multi_branch({kod,
                                   R::ZKatownikow,
                                   2,
                                   kDwuGal,
                                   2,
                                   {"ax = ", "l1 = "},
                                   rysunek,
                                   przewiazki,
                                   static_cast<Integer>(przewiazki + 1),
                                   kAx,
                                   przycisk,
                                   3300,
                                   Kontrola::Rozstaw,
                                   Obrys::DwaKatowniki,
                                   2});
    // No family slot, only the record in slot 3, and exactly one of rownoramienne and
    // nierownoramienne is true. w4k1 and w2k7 build their own profile instead.
    t.profil = {.okno = "GZ5B",
                .wybierak = Wybierak::Katowniki,
                .slot_rekordu = 3,
                .rownoramienne = rownoramienne,
                .nierownoramienne = !rownoramienne,
                .lista = ListaProfilu::KatownikiSlot2};
    // Both flags come straight from the row call. w2k1..w2k3 have the second flag false and
    // w2k4..w2k6 true, with the first flag pattern true, true, false repeating.
    t.katowniki = uklad;
    t.rezerwa = RezerwaPlastyczna::Brak;
    t.stezenia = DomyslneStezenia::Galezie;
    // No wall state in bending, as for the rolled angles. multi_branch has already cleared the
    // compression one.
    t.stan_scianek_zginanie = false;
    t.raport.opis = OpisRaportu::Galezie;
    t.raport.wymiary = WymiaryRaportu::RozstawAx;
    return t;
}

// Takes the row by value, lets the lambda change the copy and returns it, so each row stays a
// single expression inside the constexpr table. Each lambda must therefore be usable in constant
// evaluation. The lambdas often chain assignments with the comma operator, which runs them left to
// right like separate statements.
constexpr TypPrzekroju with(TypPrzekroju t, auto zmiana) {
    zmiana(t);
    return t;
}

using T = TypPrzekroju;
using W = Wybierak;

// This order carries into kTypy and section_type_rows(), because with_dialog_facts copies by
// index. The static_assert below ties the count to the 64 both arrays use.
constexpr TypPrzekroju kWiersze[] = {
    // Rolled I-sections, group 7.
    rolled(kDwuteownik, {"dnor",
                         1,
                         "mnuDwutnorm",
                         {"Dwuteownik normalny", L::Wal, "", 4, 1100},
                         {"Dwuteownik normalny", L::Wal, "", 4, 1100},
                         2100,
                         2100,
                         Obrys::Dwuteownik,
                         {"mnudnor", {"Dwuteownik normalny", L::Wal, "", 4, 1100}},
                         {"mnuDwutnorm", {"Dwuteownik normalny", L::Wal, "", 4, 1100}}}),
    rolled(kDwuteownik, {"dnop",
                         2,
                         "mnuDwutpoc",
                         {"Dwuteownik pocieniony", L::Wal, "", 5, 1100},
                         {"Dwuteownik pocieniony", L::Wal, "", 5, 1100},
                         2100,
                         2100,
                         Obrys::Dwuteownik,
                         {"mnudnop", {"Dwuteownik pocieniony", L::Wal, "", 4, 1100}},
                         {"mnuDwutpoc", {"Dwuteownik pocieniony", L::Wal, "", 5, 1100}}}),
    rolled(kDwuteownik, {"dipe",
                         3,
                         "mnuDwutipe",
                         {"Dwuteownik IPE", L::Wal, "IPE", 3, 1300},
                         {"Dwuteownik IPE", L::Wal, "IPE", 3, 1300},
                         2300,
                         2300,
                         Obrys::Dwuteownik,
                         {"mnudipe", {"Dwuteownik IPE", L::Wal, "IPE", 3, 1100}},
                         {"mnuDwutipe", {"Dwuteownik IPE", L::Wal, "IPE", 3, 1100}}}),
    rolled(kDwuteownik, {"dheb",
                         4,
                         "mnuHEB",
                         {"Dwuteownik HEB", L::Wal, " HEB", 4, 1550},
                         {"Dwuteownik HEB", L::Wal, "HEB", 4, 1550},
                         2000,
                         2000,
                         Obrys::Dwuteownik,
                         {"mnudheb", {"Dwuteownik HEB", L::Wal, " HEB", 4, 1550}},
                         {"mnuHEB", {"Dwuteownik HEB", L::Wal, " HEB", 4, 1500}}}),
    rolled(kDwuteownik, {"dhea",
                         5,
                         "mnuHEA",
                         {"Dwuteownik HEA", L::Wal, " HEA", 4, 1550},
                         {"Dwuteownik HEA", L::Wal, "HEA", 4, 1550},
                         2200,
                         2200,
                         Obrys::Dwuteownik,
                         {"mnudhea", {"Dwuteownik HEA", L::Wal, " HEA", 4, 1400}},
                         {"mnuHEA", {"Dwuteownik HEA", L::Wal, " HEA", 4, 1400}}}),
    rolled(kDwuteownik, {"dhaa",
                         6,
                         "mnuHEAA",
                         {"Dwuteownik HEAA", L::Wal, " HEAA", 4, 1550},
                         {"Dwuteownik HEAA", L::Wal, "HEAA", 4, 1550},
                         2450,
                         2450,
                         Obrys::Dwuteownik,
                         {"mnuHEAA", {"Dwuteownik HEAA", L::Wal, " HEAA", 4, 1550}},
                         {"mnuHEAA", {"Dwuteownik HEAA", L::Wal, " HEAA", 4, 1550}}}),
    rolled(kDwuteownik, {"dhem",
                         7,
                         "mnuHEM",
                         {"Dwuteownik HEM", L::Wal, " HEM", 4, 1550},
                         {"Dwuteownik HEM", L::Wal, "HEM", 4, 1550},
                         2475,
                         2475,
                         Obrys::Dwuteownik,
                         {"mnuHEM", {"Dwuteownik HEM", L::Wal, " HEM", 4, 1400}},
                         {"mnuHEM", {"Dwuteownik HEM", L::Wal, " HEM", 4, 1550}}}),
    rolled(kDwuteownik, {"dhlx",
                         8,
                         "mnuHL",
                         {"Dwuteownik HL", L::Wal, " HL", 8, 1750},
                         {"Dwuteownik HL", L::Wal, "HL", 4, 1550},
                         2200,
                         2450,
                         Obrys::Dwuteownik,
                         {"mnuHL", {"Dwuteownik HL", L::Wal, " HL", 8, 1750}},
                         {"mnuHL", {"Dwuteownik HL", L::Wal, " HL", 8, 1750}}}),
    // The families of DHin.WAL: the hand-over derivation parts them by fixed record limits.
    rolled(kDwuteownik,
           {"dhin",
            9,
            "mnuHEin",
            {"Dwuteownik HE", L::Dhin, " HE", 8, 1750},
            {"Dwuteownik HE", L::Dhin, " HE", 8, 1750},
            2450,
            2450,
            Obrys::Dwuteownik,
            {"mnuHEin", {"Dwuteownik HE", L::Dhin, " HE", 8, 1750}},
            {"mnuHEin", {"Dwuteownik HE", L::Wal, " HE", 8, 1750}}},
           in_file(kDhin, 0, 12, 0, 0)),
    rolled(kDwuteownik,
           {"dhec",
            9,
            "mnuHEC",
            {"Dwuteownik HEC", L::Dhin, " HEC", 4, 1550},
            {"Dwuteownik HEC", L::Dhin, "HEC", 4, 1550},
            0,
            2450,
            Obrys::DwuteownikDhin,
            {"mnudhec", {"Dwuteownik HEC", L::Dhin, "HEC", 3, 1250}},
            {}},
           in_file(kDhin, 1, 0, 2, 12)),
    rolled(kDwuteownik,
           {"dwuw",
            9,
            "mnudwuw",
            {"Dwuteownik W (ASTM)", L::Dhin, "", 16, 2250},
            {"Dwuteownik W (ASTM)", L::Dhin, "W", 16, 2250},
            2490,
            2490,
            Obrys::DwuteownikDhin,
            {"mnudwuw", {"Dwuteownik W (ASTM)", L::Dhin, "", 15, 2250}},
            {}},
           in_file(kDhin, 2, 25, 0, 24)),
    rolled(kDwuteownik,
           {"dwbs",
            9,
            "mnuBS",
            {"Dwut. BS-UB", L::Dhin, "BS", 10, 2000},
            {"Dwut. BS(UB)", L::Dhin, "BS", 10, 2000},
            2490,
            2490,
            Obrys::DwuteownikDhin,
            {"mnuBS", {"Dwut. BS-UB", L::Dhin, "BS", 10, 2000}},
            {}},
           in_file(kDhin, 3, 10, 0, 49)),
    rolled(kDwuteownik,
           {"djis",
            9,
            "mnuJIS",
            {"Dwuteownik JIS", L::Dhin, "JIS", 12, 2000},
            {"Dwuteownik JIS", L::Dhin, "JIS", 12, 2000},
            2490,
            2490,
            Obrys::DwuteownikDhin,
            {"mnuJIS", {"Dwuteownik JIS", L::Dhin, "JIS", 12, 2000}},
            {}},
           in_file(kDhin, 4, 28, 0, 59)),
    rolled(kDwuteownik,
           {"dbs2",
            9,
            "mnuBS2",
            {"Dwut. BS-UC", L::Dhin, "BS", 10, 2000},
            {"Dwut. BS(UC)", L::Dhin, "BS", 10, 2000},
            2490,
            2490,
            Obrys::DwuteownikDhin,
            {"mnuBS2", {"Dwut. BS-UC", L::Dhin, "BS", 10, 2000}},
            {}},
           in_file(kDhin, 5, 7, 0, 87)),
    rolled(kDwuteownik,
           {"dipa",
            9,
            "mnuIPEAA",
            {"Dwuteownik IPE AA", L::Dhin, "IPE", 10, 2300},
            {"Dwuteownik IPE AA", L::Dhin, "IPE", 10, 2300},
            2300,
            2300,
            Obrys::DwuteownikDhin,
            {"mnuIPEAA", {"Dwuteownik IPE specj.", L::Dhin, "IPE", 10, 2250}},
            {}},
           in_file(kDhin, 6, 26, 0, 94)),
    rolled(kDwuteownik,
           {"dthp",
            9,
            "mnuHP",
            {"Dwuteownik HP", L::Dhin, "HP", 8, 1900},
            {"Dwuteownik HP", L::Dhin, "HP", 8, 1900},
            2460,
            2460,
            Obrys::DwuteownikDhin,
            {"mnuHP", {"Dwuteownik HP", L::Dhin, "HP", 8, 2250}},
            {}},
           in_file(kDhin, 7, 29, 0, 120)),
    rolled(kDwuteownik,
           {"dthd",
            9,
            "mnuHD",
            {"Dwuteownik HD", L::Dhin, "HD", 8, 1850},
            {"Dwuteownik HD", L::Dhin, "HD", 8, 1850},
            2460,
            2460,
            Obrys::DwuteownikDhin,
            {"mnuHD", {"Dwuteownik HD", L::Dhin, "HD", 8, 2250}},
            {}},
           in_file(kDhin, 8, 41, 0, 149)),

    // Rolled channels, group 3. cnor and krow are restored from the file the code names (the
    // whole file); their own rows come first, so the kept row is found all the same.
    rolled(kCeownik,
           {"cnor",
            1,
            "mnuCeoNorm",
            {"Ceownik normalny", L::Cnor, "", 4, 1100},
            {"Ceownik normalny", L::Wal, "", 4, 1100},
            2600,
            2600,
            Obrys::Ceownik,
            {"mnucnor", {"Ceownik normalny", L::Cnor, "", 4, 1100}},
            {"mnuCeoNorm", {"Ceownik normalny", L::Wal, "", 4, 1100}}},
           in_file(kCnor, 0, 0, 9)),
    rolled(kCeownik,
           {"cAST",
            1,
            "mnuC_ASTM",
            {"Ceownik ASTM/JIS", L::Cnor, "C", 17, 2600},
            {"Ceownik ASTM lub JIS", L::Cnor, "", 19, 2600},
            2600,
            0,
            Obrys::Ceownik,
            {"mnuC_ASTM", {"Ceownik ASTM/JIS", L::Cnor, "C", 17, 2600}},
            {}},
           in_file(kCnor, 9, 7)),
    rolled(kCeownik, {"cnop",
                      2,
                      "mnuCeoPoc",
                      {"Ceownik pocieniony", L::Wal, "", 5, 1100},
                      {"Ceownik pocieniony", L::Wal, "", 5, 1100},
                      2600,
                      2600,
                      Obrys::Ceownik,
                      {"mnucnop", {"Ceownik pocieniony", L::Wal, "", 5, 1100}},
                      {"mnuCeoPoc", {"Ceownik pocieniony", L::Wal, "", 5, 1100}}}),
    rolled(kCeownik, {"ceko",
                      3,
                      "mnuCeoEkon",
                      {"Ceownik ekonomiczny", L::Wal, "[", 4, 1100},
                      {"Ceownik ekonomiczny", L::Wal, "[", 4, 1100},
                      2700,
                      2700,
                      Obrys::Ceownik,
                      {"mnuceko", {"Ceownik ekonomiczny", L::Wal, "[", 4, 1100}},
                      {"mnuCeoEkon", {"Ceownik ekonomiczny", L::Wal, "[", 4, 1100}}}),
    rolled(kCeownik, {"crow",
                      4,
                      "mnuCrow",
                      {"Ceownik równoległościenny", L::Wal, "", 7, 1400},
                      {"Ceownik równoległościenny", L::Wal, "[", 7, 1500},
                      2750,
                      2750,
                      Obrys::CeownikRownolegly,
                      {"mnucrow", {"Ceownik równoległościenny", L::Wal, "", 7, 1300}},
                      {"mnuCrow", {"Ceownik równoległościenny", L::Wal, "", 7, 1300}}}),

    // Rolled tees, group 1.
    rolled(kTeownik, {"tnor",
                      1,
                      "mnuTeoInor",
                      {"1/2 Dwuteownika normalnego", L::Wal, "1/2 ", 4, 1300},
                      {"1/2 Dwuteownika normalnego", L::Wal, "1/2", 4, 1300},
                      2100,
                      2100,
                      Obrys::TeownikPochyly14,
                      {},
                      {"mnuTeoInor", {"1/2 Dwuteownika normalnego", L::Wal, "1/2 ", 4, 1300}}}),
    rolled(kTeownik, {"tnop",
                      2,
                      "mnuTeoIP",
                      {"1/2 Dwuteownika pocienionego IP", L::Wal, "1/2 ", 5, 1350},
                      {"1/2 Dwuteownika pocienionego IP", L::Wal, "1/2", 5, 1350},
                      2100,
                      2100,
                      Obrys::TeownikPochyly14,
                      {},
                      {"mnuTeoIP", {"1/2 Dwuteownika pocienionego IP", L::Wal, "1/2 ", 5, 1350}}}),
    rolled(kTeownik, {"tipe",
                      3,
                      "mnuTeoIPE",
                      {"1/2 Dwuteownika ekonomicznego IPE", L::Wal, "1/2 IPE", 3, 1500},
                      {"1/2 Dwuteownika ekonomicznego IPE", L::Wal, "1/2", 3, 1500},
                      2300,
                      2300,
                      Obrys::TeownikRownolegly,
                      {},
                      {"mnuTeoIPE", {"1/2 Dwuteownika ekonomicznego IPE", L::Wal, "1/2 IPE", 3, 1500}}}),
    rolled(kTeownik, {"theb",
                      4,
                      "mnuTeoHEB",
                      {"1/2 Dwuteownika HEB", L::Wal, "1/2HEB ", 4, 1700},
                      {"1/2 Dwuteownika HEB", L::Wal, "1/2HEB", 4, 1700},
                      2000,
                      2000,
                      Obrys::TeownikRownolegly,
                      {},
                      {"mnuTeoHEB", {"1/2 Dwuteownika HEB", L::Wal, "1/2HEB ", 4, 1700}}}),
    rolled(kTeownik, {"twys",
                      6,
                      "mnuTeowys",
                      {"Walcowany teownik wysoki", L::Wal, "T ", 10, 1700},
                      {"Walcowany teownik wysoki", L::Wal, "T", 10, 1700},
                      2800,
                      2800,
                      Obrys::TeownikPochyly2,
                      {},
                      {"mnuTeowys", {"Walcowany teownik wysoki", L::Wal, "T ", 10, 1700}}}),

    // Rolled angles, group 2. The label of the first equal-angle family ends in a lone closing
    // parenthesis, as the program shows it.
    rolled(kKatownik,
           {"krow",
            1,
            "mnuKrowPN",
            {"Kątownik równoram. PN/DIN/EN)", L::Krow, "L", 10, 1700},
            {"Kątownik równor. PN/DIN/EN", L::Wal, "L", 10, 1700},
            2400,
            2400,
            Obrys::KatownikRownoramienny,
            {"mnuKrowPN", {"Kątownik równor. PN/DIN/EN", L::Krow, "L", 10, 1700}},
            {"mnuKatrown", {"Kątownik równomierny", L::Wal, "L", 10, 1700}}},
           in_file(kKrow, 0, 0, 10)),
    rolled(kKatownik,
           {"kroA",
            1,
            "mnuKrowASTM",
            {"Kątownik równoram. ASTM", L::Krow, "L", 12, 1800},
            {"Kątownik równor. ASTM", L::Krow, "L", 12, 1800},
            2400,
            0,
            Obrys::KatownikRownoramienny,
            {"mnuKrowASTM", {"Kątownik równoram. ASTM", L::Krow, "L", 12, 1800}},
            {}},
           in_file(kKrow, 10, 13)),
    rolled(kKatownik,
           {"kroB",
            1,
            "mnuKrowDINEU",
            {"Kątownik równoram. DIN/EN", L::Krow, "L", 10, 1700},
            {"Kątownik równor. DIN/EN", L::Krow, "L", 10, 1800},
            2400,
            0,
            Obrys::KatownikRownoramienny,
            {"mnuKrowDINEU", {"Kątownik równor. DIN/EN", L::Krow, "L", 10, 1700}},
            {}},
           in_file(kKrow, 11, kDoKonca)),
    rolled(kKatownik, {"knro",
                       2,
                       "mnuKnroPN",
                       {"Kątownik nierównoram. PN(EN)", L::Wal, "L", 10, 1700},
                       {"Kątownik nierównoramienny", L::Wal, "L", 10, 1700},
                       2500,
                       2500,
                       Obrys::KatownikNierownoramienny,
                       {"mnuKnroPN", {"Kątownik nierównoram.", L::Wal, "L", 10, 1700}},
                       {"mnuKatnierow", {"Kątownik nierównomierny", L::Wal, "L", 10, 1700}}}),

    // Tubes and welded single-branch sections, in the order of their n.
    with(welded({"dtss",
                 7,
                 {},
                 4,
                 {"h =", "bf =", "tf =", "tw ="},
                 "QVdtss.bmp",
                 1,
                 true,
                 3,
                 6,
                 kDtss,
                 0,
                 1200,
                 1200,
                 1200,
                 Kontrola::Blachownica,
                 Obrys::DwuteownikSpawany}),
         [](T& t) { t.okno.zebra = true, t.mimosrod = true, t.rygiel = kRygielDtss; }),
    with(welded({"dtsn",
                 7,
                 {},
                 6,
                 {"h =", "bf =", "tf =", "tw =", "bf2 =", "tf2 ="},
                 "QVdtsn.bmp",
                 2,
                 false,
                 3,
                 8,
                 kDtsn,
                 1,
                 1000,
                 1000,
                 1000,
                 Kontrola::Dtsn,
                 Obrys::DwuteownikNiesymetryczny}),
         [](T& t) {
             // dtsn alone among the welded rows sets report.opis to Brak, rezerwa_niesymetryczna
             // and the DwuteownikNiesymetryczny bending sides. It also sets wyboczenie_skretne and
             // dlugosc_skretna.
             t.okno.zebra = true, t.raport.opis = OpisRaportu::Brak, t.raport.wyboczenie_skretne = true;
             t.raport.strony_zginania = StronyZginania::DwuteownikNiesymetryczny;
             t.rezerwa_niesymetryczna = true;
             t.dlugosc_skretna = true;
             t.rygiel = kRygielDtsn;
         }),
    with(welded({"rura",
                 3,
                 {},
                 2,
                 {"D = ", "t = "},
                 "QVrura.bmp",
                 3,
                 true,
                 3,
                 4,
                 kRura,
                 -1,
                 1100,
                 1100,
                 1100,
                 Kontrola::Rura,
                 Obrys::Rura}),
         [](T& t) {
             // rura is the only welded single-branch row with a menu name. otwory false matches
             // the empty holes sketch of Obrys::Rura. stale_rurowe is also set by wrur and w4ru.
             t.okno.menu = "mnuRura", t.okno.stale_rurowe = true;
             t.wzor_wt = WzorWT::RuraOkragla, t.otwory = false;
             t.rygiel = kRygielRura;
         }),
    with(welded({"krz1",
                 3,
                 {},
                 2,
                 {"h =", "t ="},
                 "QVkrz1.bmp",
                 4,
                 false,
                 3,
                 4,
                 kKrz1,
                 2,
                 1300,
                 1300,
                 1300,
                 Kontrola::Krz1,
                 Obrys::KrzyzBlachRowny}),
         [](T& t) {
             // krz1 and teos are the only rows with n_przekazany false, and both clear both wall
             // states.
             t.sloty.n_przekazany = false;
             t.stan_scianek_sciskanie = t.stan_scianek_zginanie = false;
             t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
             t.rygiel = kRygielKrz1;
         }),
    with(welded({"rurp",
                 3,
                 {},
                 4,
                 {"h =", "bf =", "tf =", "r ="},
                 "QVrurp.bmp",
                 5,
                 true,
                 3,
                 6,
                 kRurp,
                 3,
                 1500,
                 1500,
                 1500,
                 Kontrola::Rurp,
                 Obrys::RuraProstokatna}),
         [](T& t) { t.wzor_wt = WzorWT::RuraProstokatna, t.rygiel = kRygielRurp; }),
    with(welded({"teos",
                 1,
                 {},
                 4,
                 {"h =", "bf =", "tf =", "tw ="},
                 "QVteos.bmp",
                 6,
                 false,
                 3,
                 6,
                 kTeos,
                 4,
                 1600,
                 0,
                 1600,
                 Kontrola::Teos,
                 Obrys::TeownikSpawany}),
         [](T& t) {
             // teos gets mimosrod, like dtss, and the tee bending sides, like the rolled tees.
             t.sloty.n_przekazany = false;
             t.mimosrod = true;
             t.stan_scianek_sciskanie = t.stan_scianek_zginanie = false;
             t.raport.wyboczenie_skretne = true;
             t.raport.strony_zginania = StronyZginania::Teownik;
             t.rygiel = kRygielTeos;
         }),
    with(welded({"skrz",
                 7,
                 {},
                 5,
                 {"h =", "bf =", "tf =", "b =", "tw ="},
                 "QVskrz.bmp",
                 7,
                 true,
                 3,
                 7,
                 kSkrz,
                 5,
                 1700,
                 1600,
                 1700,
                 Kontrola::Skrz,
                 Obrys::Skrzynka}),
         [](T& t) {
             // skrz and sksc are the only rows with sila_na_dwa_srodniki.
             t.okno.zebra = true, t.wzor_wt = WzorWT::Skrzynka, t.sila_na_dwa_srodniki = true;
             t.rygiel = kRygielSkrz;
         }),
    with(with_profile(welded({"sksc",
                              7,
                              "Skrzynka z ",
                              2,
                              kBezEtykiet,
                              {},
                              8,
                              true,
                              0,
                              0,
                              {},
                              6,
                              2900,
                              2900,
                              2900,
                              Kontrola::ZProfilu,
                              Obrys::DwaCeownikiPalcami}),
                      W::Ceowniki, 0),
         [](T& t) {
             // sksc has no picture, a default profile and the caption-only kRygielSksc. Its pola
             // is empty, so with_profile has already set its report dimensions to Brak.
             t.okno.bez_obrazka = true, t.wzor_wt = WzorWT::Sksc, t.sila_na_dwa_srodniki = true;
             t.profil.domyslny = true, t.rygiel = kRygielSksc;
         }),
    with(with_profile(welded({"krtw",
                              3,
                              {},
                              2,
                              kBezEtykiet,
                              {},
                              9,
                              true,
                              0,
                              0,
                              {},
                              7,
                              3100,
                              3100,
                              3100,
                              Kontrola::ZProfilu,
                              Obrys::KrzyzDwuteownikow}),
                      W::Dwuteowniki, 0),
         [](T& t) {
             // welded() sets no galezie, so krtw sets 2 here. The multi-branch rows take theirs
             // from their row data.
             t.okno.bez_obrazka = true, t.galezie = 2;
             t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
             t.profil.domyslny = true, t.rygiel = kRygielKrtw;
         }),
    with(welded({"krts",
                 3,
                 {},
                 4,
                 {"h =", "bf =", "tf =", "tw ="},
                 "QVkrts.bmp",
                 10,
                 true,
                 3,
                 6,
                 kKrts,
                 8,
                 1300,
                 1400,
                 1400,
                 Kontrola::Krts,
                 Obrys::KrzyzTeownikowRowny}),
         [](T& t) {
             // fokus_odtworzenia is set for krts, krt2, w4k1, wrur, w4ru and w4kw.
             t.okno.fokus_odtworzenia = true, t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
             t.rygiel = kRygielKrts;
         }),
    with(welded({"krt2",
                 3,
                 {},
                 8,
                 {"h =", "bf =", "tf1 =", "tw1 =", "b =", "hf =", "tw2 =", "tf2 ="},
                 "QVkrt2.bmp",
                 11,
                 true,
                 3,
                 8,
                 kKrt2,
                 10,
                 1400,
                 3100,
                 1400,
                 Kontrola::Krt2,
                 Obrys::KrzyzTeownikow}),
         [](T& t) {
             // Unlike krts, krt2 assigns no rygiel and keeps TypPrzekroju's default.
             t.okno.fokus_odtworzenia = true, t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
         }),
    with(welded({"krz2",
                 3,
                 {},
                 4,
                 {"h =", "tw =", "b =", "tf ="},
                 "QVkrz2.bmp",
                 12,
                 true,
                 3,
                 6,
                 kKrz2,
                 9,
                 1300,
                 1300,
                 1300,
                 Kontrola::Krz2,
                 Obrys::KrzyzBlach}),
         [](T& t) {
             // krz2 clears only the compression wall state, whereas krz1 clears both.
             t.stan_scianek_sciskanie = false, t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
         }),
    with(
        with_profile(welded({"skcw", 7, "Rura z ceowników ", 3, kEtykietyZBlachami, "999", 13, true, 5, 7,
                             kSkcw, 11, 2900, 2900, 2900, Kontrola::Skcw, Obrys::DwaCeownikiPolkamiDoSrodka}),
                     W::Ceowniki, 4),
        [](T& t) { t.wzor_wt = WzorWT::Skcw, t.otwory = false; }),
    with(with_profile(
             welded({"skcz", 7, "Rura z ceowników ", 3, kEtykietyZBlachami, "999", 14, true, 5, 7, kSkcw, 12,
                     2900, 2900, 2900, Kontrola::Skcz, Obrys::DwaCeownikiPolkamiNaZewnatrz}),
             W::Ceowniki, 5),
         [](T& t) { t.wzor_wt = WzorWT::Skcz, t.otwory = false; }),
    with(with_profile(welded({"skdw", 7, "Rura z dwuteowników ", 3, kEtykietyZBlachami, "999", 15, true, 5, 7,
                              kSkdw, 13, 2900, 2900, 2900, Kontrola::Skdw, Obrys::DwaDwuteownikiZBlachami}),
                      W::Dwuteowniki, 6),
         [](T& t) { t.wzor_wt = WzorWT::Skdw, t.otwory = false; }),
    with(welded({"cspw",
                 3,
                 "Ceownik spawany",
                 4,
                 {"h =", "bf =", "tf =", "tw ="},
                 "999",
                 16,
                 true,
                 3,
                 6,
                 kCspw,
                 14,
                 2760,
                 2760,
                 2760,
                 Kontrola::Blachownica,
                 Obrys::CeownikSpawany}),
         [](T& t) {
             // Two of the settings rolled() gives channels (swapped axes, channel bending sides)
             // plus obraz_wym 7. pamieta_wymiary false is shared only with w4ru and w4kw.
             t.okno.obraz_wym = 7, t.osie_zamienione = true;
             t.raport.wyboczenie_skretne = t.dlugosc_skretna = true;
             t.raport.strony_zginania = StronyZginania::Ceownik;
             t.pamieta_wymiary = false;
         }),

    // Multi-branch members of I-sections and channels; 1 in slot 3 marks rolled branches.
    with(multi_branch({"w3dt",
                       R::Wielogaleziowy,
                       4,
                       "3-gałęziowy z ",
                       2,
                       {"ax = ", "l1 = "},
                       "Gw0606.bmp",
                       1,
                       2,
                       kAx,
                       6,
                       3200,
                       Kontrola::Rozstaw,
                       Obrys::DwuteownikiWalcowane,
                       3}),
         [](T& t) {
             // w3ds and w2ds put 0.1 in this slot instead.
             t.sloty.slot3 = 1;
             // Branch profile from GZ5B, with family slot 4 and record slot 5.
             t.profil = from_gz5b(W::Dwuteowniki, 4, 5, ListaProfilu::Dwuteowniki);
             t.rezerwa = RezerwaPlastyczna::OsX, t.stezenia = DomyslneStezenia::Galezie;
             t.raport.opis = OpisRaportu::Galezie, t.raport.wymiary = WymiaryRaportu::RozstawAx;
         }),
    with(multi_branch({"w2dt",
                       R::Wielogaleziowy,
                       4,
                       kDwuGal,
                       2,
                       {"ax = ", "l1 = "},
                       "Gw0707.bmp",
                       3,
                       4,
                       kAx,
                       7,
                       3200,
                       Kontrola::Rozstaw,
                       Obrys::DwuteownikiWalcowane,
                       2}),
         [](T& t) {
             // Same settings as w3dt; only the row data differ.
             t.sloty.slot3 = 1;
             t.profil = from_gz5b(W::Dwuteowniki, 4, 5, ListaProfilu::Dwuteowniki);
             t.rezerwa = RezerwaPlastyczna::OsX, t.stezenia = DomyslneStezenia::Galezie;
             t.raport.opis = OpisRaportu::Galezie, t.raport.wymiary = WymiaryRaportu::RozstawAx;
         }),
    with(multi_branch({"w3ds",
                       R::Wielogaleziowy,
                       4,
                       "3-gałęziowy z dwuteown. spaw.",
                       6,
                       {"h = ", "bf = ", "tf = ", "tw = ", "ax = ", "l1 = "},
                       "Gws33.bmp",
                       1,
                       2,
                       kW3ds,
                       2,
                       1900,
                       Kontrola::DwuteownikiSpawane,
                       Obrys::DwuteownikiSpawane,
                       3}),
         [](T& t) {
             // Dimension slots 5..8 cover the h, bf, tf and tw boxes of kW3ds, leaving the spacing
             // in slot 9 outside. No profile picker is set, so the boxes describe the branch.
             t.sloty.slot3 = 0.1, t.sloty.galaz = {4, 1}, t.sloty.wymiary_od = 5, t.sloty.wymiary_do = 8;
             t.rezerwa = RezerwaPlastyczna::OsX, t.stezenia = DomyslneStezenia::Galezie;
             t.raport.opis = OpisRaportu::DwuteownikiSpawane,
             t.raport.wymiary = WymiaryRaportu::DwuteownikiSpawane;
         }),
    with(multi_branch({"w2ds",
                       R::Wielogaleziowy,
                       4,
                       "2-gałęziowy z dwuteown. spaw.",
                       6,
                       {"h = ", "bf = ", "tf = ", "tw = ", "ax = ", "l1 = "},
                       "Gws22.bmp",
                       3,
                       4,
                       kW2ds,
                       1,
                       1900,
                       Kontrola::DwuteownikiSpawane,
                       Obrys::DwuteownikiSpawane,
                       2}),
         [](T& t) {
             // Same settings as w3ds; only the row data differ.
             t.sloty.slot3 = 0.1, t.sloty.galaz = {4, 1}, t.sloty.wymiary_od = 5, t.sloty.wymiary_do = 8;
             t.rezerwa = RezerwaPlastyczna::OsX, t.stezenia = DomyslneStezenia::Galezie;
             t.raport.opis = OpisRaportu::DwuteownikiSpawane,
             t.raport.wymiary = WymiaryRaportu::DwuteownikiSpawane;
         }),
    with(multi_branch({"w2c1",
                       R::Wielogaleziowy,
                       5,
                       kDwuGal,
                       2,
                       {"ay = ", "l1 = "},
                       "Gw0808.bmp",
                       5,
                       6,
                       kAy,
                       8,
                       3000,
                       Kontrola::Rozstaw,
                       Obrys::DwaCeowniki,
                       2}),
         [](T& t) {
             // Channel members read family slot 3 and record slot 4, with rezerwa OsY where the
             // I-section members use OsX.
             t.profil = from_gz5b(W::Ceowniki, 3, 4, ListaProfilu::Ceowniki);
             t.rezerwa = RezerwaPlastyczna::OsY, t.stezenia = DomyslneStezenia::DwaCeowniki;
             t.raport.opis = OpisRaportu::Galezie, t.raport.wymiary = WymiaryRaportu::RozstawAy;
         }),
    with(multi_branch({"w2c2",
                       R::Wielogaleziowy,
                       5,
                       kDwuGal,
                       2,
                       {"ay = ", "l1 = "},
                       "Gw0505.bmp",
                       7,
                       8,
                       kAy,
                       5,
                       3000,
                       Kontrola::Rozstaw,
                       Obrys::DwaCeownikiPolkamiDoSiebie,
                       2}),
         [](T& t) {
             // Same settings as w2c1, with its own outline, picture and help.
             t.profil = from_gz5b(W::Ceowniki, 3, 4, ListaProfilu::Ceowniki);
             t.rezerwa = RezerwaPlastyczna::OsY, t.stezenia = DomyslneStezenia::DwaCeowniki;
             t.raport.opis = OpisRaportu::Galezie, t.raport.wymiary = WymiaryRaportu::RozstawAy;
         }),

    // Multi-branch members of angles (kind 3.4) and of tubes.
    with(multi_branch({"w4k1",
                       R::ZKatownikow,
                       6,
                       "4-gałęziowy z ",
                       3,
                       {"ax = ", "ay = ", "l1 = "},
                       "Gwk006.bmp",
                       9,
                       10,
                       kAxAy,
                       6,
                       3300,
                       Kontrola::CzteryKatowniki,
                       Obrys::CzteryKatowniki,
                       4}),
         [](T& t) {
             // Equal angles only, record in slot 3, no family slot.
             t.profil = {.okno = "GZ5B",
                         .wybierak = W::Katowniki,
                         .slot_rekordu = 3,
                         .rownoramienne = true,
                         .lista = ListaProfilu::KatownikiRowne};
             t.okno.fokus_odtworzenia = true;
             // CzteryGalezie bracing is shared with w4ru and w4kw.
             t.rezerwa = RezerwaPlastyczna::Brak, t.stezenia = DomyslneStezenia::CzteryGalezie;
             t.stan_scianek_zginanie = false;
             t.raport.opis = OpisRaportu::CzteryKatowniki, t.raport.wymiary = WymiaryRaportu::CzteryKatowniki;
         }),
    with(multi_branch({"wrur",
                       R::Wielogaleziowy,
                       6,
                       "3-gałęziowy z rur ",
                       4,
                       {"D = ", "t = ", "a = ", "l1 = "},
                       "999",
                       0,
                       11,
                       kWrur,
                       -1,
                       1800,
                       Kontrola::Rury,
                       Obrys::RuryOkragle,
                       3}),
         [](T& t) {
             // galaz {3, 3} and dimension slots 4..5, the D and t boxes of kWrur.
             t.sloty.galaz = {3, 3}, t.sloty.wymiary_od = 4, t.sloty.wymiary_do = 5;
             t.okno.menu = "mnuwrur", t.okno.obraz_wym = 2, t.okno.stale_rurowe = true,
             t.okno.fokus_odtworzenia = true;
             t.wzor_wt = WzorWT::RuraOkragla, t.rezerwa = RezerwaPlastyczna::ObieOsie;
             t.stezenia = DomyslneStezenia::TrzyRury;
             t.raport.opis = OpisRaportu::RuryZeSkratowaniem, t.raport.wymiary = WymiaryRaportu::TrzyRury;
             // multi_branch turns the batten spacing line on for every multi-branch row; wrur
             // alone turns it off again.
             t.raport.rozstaw_przewiazek = false;
         }),
    with(multi_branch({"w2k7",
                       R::ZKatownikow,
                       2,
                       kDwuGal,
                       1,
                       {"l1 = "},
                       {},
                       12,
                       0,
                       {},
                       7,
                       3300,
                       Kontrola::KrzyzKatownikow,
                       Obrys::KrzyzKatownikow,
                       2}),
         [](T& t) {
             // Both angle kinds, family slot 3 and record slot 4, with list KatownikiSlot3 where
             // two_angles uses KatownikiSlot2.
             t.profil = {.okno = "GZ5B",
                         .wybierak = W::Katowniki,
                         .slot_rodziny = 3,
                         .slot_rekordu = 4,
                         .rownoramienne = true,
                         .nierownoramienne = true,
                         .lista = ListaProfilu::KatownikiSlot3};
             t.rezerwa = RezerwaPlastyczna::Brak, t.osie = Osie::KrzyzaKatownikow;
             t.stezenia = DomyslneStezenia::KrzyzKatownikow;
             t.stan_scianek_zginanie = false;
             t.raport.opis = OpisRaportu::KrzyzKatownikow, t.raport.wymiary = WymiaryRaportu::KrzyzKatownikow;
             // w2k7 alone replaces the WgStezen sketch that multi_branch sets.
             t.raport.szkic = SzkicRaportu::KrzyzKatownikow;
         }),
    two_angles("w2k1", "Gwk000.bmp", 13, 0, true, {true, false}),
    two_angles("w2k2", "Gwk001.bmp", 15, 1, false, {true, false}),
    two_angles("w2k3", "Gwk002.bmp", 17, 2, false, {false, false}),
    two_angles("w2k4", "Gwk003.bmp", 19, 3, true, {true, true}),
    two_angles("w2k5", "Gwk004.bmp", 21, 4, false, {true, true}),
    two_angles("w2k6", "Gwk005.bmp", 23, 5, false, {false, true}),
    // A four-tube member handed over as a member of angles keeps its code.
    with(multi_branch({"w4ru",
                       R::Wielogaleziowy,
                       6,
                       "4-gałęziowy z rur",
                       5,
                       {"D = ", "t = ", "ax = ", "ay = ", "l1 = "},
                       "999",
                       25,
                       26,
                       kW4ru,
                       -1,
                       1800,
                       Kontrola::Rury,
                       Obrys::RuryOkragle,
                       4}),
         [](T& t) {
             // The range 25..28 holds w4ru's own przewiazki 25 and skratowanie 26, and w4kw's 27
             // and 28.
             t.sloty.uklad_katownikow_od = 25, t.sloty.uklad_katownikow_do = 28;
             // Same galaz and dimension slots 4..5 as wrur. kW4ru adds ax and ay in slots 9 and
             // 10.
             t.sloty.galaz = {3, 3}, t.sloty.wymiary_od = 4, t.sloty.wymiary_do = 5;
             t.okno.menu = "mnuw4ru", t.okno.obraz_wym = 3, t.okno.stale_rurowe = true,
             t.okno.fokus_odtworzenia = true;
             t.wzor_wt = WzorWT::RuraOkragla, t.rezerwa = RezerwaPlastyczna::Brak;
             t.stezenia = DomyslneStezenia::CzteryGalezie;
             // Shares pamieta_wymiary false with w4kw and cspw.
             t.stan_scianek_zginanie = false, t.pamieta_wymiary = false;
             t.raport.opis = OpisRaportu::RuryZeSkratowaniem, t.raport.wymiary = WymiaryRaportu::CzteryRury;
         }),
    with(multi_branch({"w4kw",
                       R::Wielogaleziowy,
                       6,
                       "4-gałęz. z rur kwadratowych",
                       6,
                       {"b(h) = ", "t = ", "r = ", "ax = ", "ay = ", "l1 = "},
                       "999",
                       27,
                       28,
                       kW4kw,
                       -1,
                       1850,
                       Kontrola::RuryKwadratowe,
                       Obrys::RuryKwadratowe,
                       4}),
         [](T& t) {
             // Slots 4..7 span the b, t and r boxes, which write slots 4, 6 and 7. The spacings in
             // slots 9 and 10 lie outside.
             t.sloty.galaz = {3, 5}, t.sloty.wymiary_od = 4, t.sloty.wymiary_do = 7;
             // obraz_wym 1, and without the stale_rurowe that the round-tube members set.
             t.okno.menu = "mnuw4kw", t.okno.obraz_wym = 1, t.okno.fokus_odtworzenia = true;
             t.wzor_wt = WzorWT::RuryKwadratowe, t.rezerwa = RezerwaPlastyczna::Brak;
             t.stezenia = DomyslneStezenia::CzteryGalezie;
             t.stan_scianek_zginanie = false, t.pamieta_wymiary = false;
             t.raport.opis = OpisRaportu::RuryZeSkratowaniem,
             t.raport.wymiary = WymiaryRaportu::RuryKwadratowe;
         }),
};

// More than 64 rows would otherwise be dropped without notice by with_dialog_facts, and fewer
// would make its constant evaluation fail. Adding a row means updating all three 64s.
static_assert(std::size(kWiersze) == 64);

// ---- Member stability and net-section dialogs ----

constexpr bool among(std::string_view kod, std::initializer_list<std::string_view> kody) {
    // Linear comparison; an empty list returns false.
    for (std::string_view k : kody)
        if (k == kod) return true;
    return false;
}

// Starts from ZwichrzenieTypu's defaults. The five code lists are disjoint, so at most one of them
// assigns, and codes in none (rura, the angles, the multi-branch members) keep the default counts.
// Example: "skrz" gets 3 and 3 and krotki_bez_zwichrzenia true; "dtss" gets 1 and 3 and false.
constexpr ZwichrzenieTypu lateral_buckling(std::string_view kod) {
    ZwichrzenieTypu z;
    if (among(kod, {"dnor", "dipe", "dnop", "dheb", "dhea", "dhec", "dhaa", "dhem", "dhlx", "dhin", "dwuw",
                    "dwbs", "dbs2", "dipa", "dthp", "dthd", "djis", "krtw"}))
        z.przypadki_x = 1;
    if (among(kod, {"rurp", "skrz", "sksc", "skcz", "skcw", "skdw"})) z.przypadki_x = z.przypadki_y = 3;
    if (among(kod, {"tnor", "tnop", "tipe", "theb", "twys", "teos", "dtsn"})) z.przypadki_x = 2;
    if (among(kod, {"cnor", "cnop", "ceko", "crow", "cAST", "cspw"})) z.przypadki_x = 4;
    if (among(kod, {"dtss", "krz1", "krz2", "krts", "krt2"})) z.przypadki_x = 1, z.przypadki_y = 3;
    // True for the closed sections and nine multi-branch codes; wrur and the w2k rows are not
    // listed.
    z.krotki_bez_zwichrzenia = among(kod, {"rurp", "skrz", "sksc", "skcw", "skcz", "skdw", "w2dt", "w3dt",
                                           "w2c1", "w2c2", "w2ds", "w3ds", "w4k1", "w4kw", "w4ru"});
    return z;
}

// The first matching list returns; its counts and suffixes are the ones holes_sketch gives by
// outline. Codes not listed, such as rura or any multi-branch code, get a default ScianyTypu.
constexpr ScianyTypu walls(std::string_view kod) {
    if (among(kod, {"dnor", "dnop", "dipe", "dhea", "dheb", "dhec", "dtss", "dtsn", "dhaa", "dhem", "dhlx",
                    "dhin", "dwuw", "dwbs", "dbs2", "dthp", "dthd", "dipa", "djis"}))
        return {5, "5"};
    if (among(kod, {"cnor", "cnop", "ceko", "crow", "cAST", "cspw"})) return {3, "3"};
    if (among(kod, {"krow", "knro", "kroA", "kroB"})) return {2, "2"};
    if (among(kod, {"tnor", "tnop", "tipe", "theb", "twys", "teos"})) return {3, "3t"};
    if (among(kod, {"krz1", "krz2"})) return {4, "4"};
    if (among(kod, {"rurp", "skrz", "sksc"})) return {4, "4s"};
    if (among(kod, {"krtw", "krts", "krt2"})) return {12, "12"};
    return {};
}

// Channels and knro return two numbers and two captions, and knro also a final true. I-sections,
// tees and equal angles carry one number. dtsn, rura and the multi-branch members get a default
// PolaczenieTypu.
constexpr PolaczenieTypu connection(std::string_view kod) {
    if (among(kod, {"cnor", "cnop", "ceko", "crow", "cAST", "cspw"})) return {1, 2, "Półka", "Środnik"};
    if (among(kod, {"dnor", "dnop", "dipe", "dhea", "dheb", "dhec", "dtss", "dhaa", "dhem", "dhlx", "dhin",
                    "dwuw", "dwbs", "dbs2", "dthp", "dthd", "dipa", "djis"}))
        return {3};
    if (among(kod, {"tnor", "tnop", "tipe", "theb", "twys", "teos"})) return {4};
    if (among(kod, {"krow", "kroA", "kroB"})) return {5};
    if (kod == "knro") return {6, 5, "P. węższa", "P. szersza", true};
    return {};
}

// Evaluated at compile time. typy{} value-initializes every entry, then each row is copied by
// index and its zwichrzenie, sciany and polaczenie are filled from the code. The rows in kWiersze
// never set these three.
constexpr std::array<TypPrzekroju, 64> with_dialog_facts() {
    std::array<TypPrzekroju, 64> typy{};
    for (std::size_t i = 0; i < typy.size(); ++i) {
        typy[i] = kWiersze[i];
        typy[i].zwichrzenie = lateral_buckling(typy[i].kod);
        typy[i].sciany = walls(typy[i].kod);
        typy[i].polaczenie = connection(typy[i].kod);
    }
    return typy;
}

// constexpr makes the table constant-initialized, so no code run at start-up can see it unfilled.
constexpr std::array<TypPrzekroju, 64> kTypy = with_dialog_facts();

}  // namespace

// The span covers all 64 rows of kTypy in kWiersze's order. The array has static storage, so the
// view stays valid for the whole run.
std::span<const TypPrzekroju> section_type_rows() { return kTypy; }

}  // namespace core
