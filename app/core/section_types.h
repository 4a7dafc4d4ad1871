#pragma once
// The section types: the 64 type codes (table `Typy_przekrojow`) with every fact the program
// keeps per type, and the shape groups (`Grupy_przekrojow`).
//
// Every section the design application handles is named by one of 64 four-letter codes, compared
// exactly and with regard to case. This table is the one place that says, per code, what the
// type is: its kind, group and description; where its parameters stand in the section parameters
// `Przekroj` (the slot map both ways: `sloty_typu` writes them, `derive_type` reads them back);
// its catalogue family; the dimension boxes of the main window with their limits and slots; what
// the picture buttons, the menus and the restore of the last section show for it; which
// validation, drawing, torsion-modulus and plastic-reserve rules apply; and what the report and
// the profile pickers branch on. Code elsewhere asks the table instead of listing codes.
//
// A code that comes from a file (configuration, kept section, hand-over) is checked here before
// it names a catalogue file or a picture: `code_from_file` gives the empty code (no section) for
// anything the table does not hold.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"

namespace core {

// Section kind, `Przekroj` slot 1.
enum class RodzajPrzekroju {
    Walcowany,       // 1, rolled catalogue profile
    Spawany,         // 2, tube or welded single-branch section
    Wielogaleziowy,  // 3, multi-branch member
    ZKatownikow,     // 3.4, multi-branch member of angles
};

// The value `Przekroj` slot 1 holds for a kind.
double kind_slot_value(RodzajPrzekroju rodzaj);

// ---- Catalogues ----

// The list loaders of the catalogue files (katalog.h): the family's own file, or one family of
// the combined files DHin.WAL, Cnor.WAL and Krow.WAL.
enum class Ladowacz { Wal, Dhin, Cnor, Krow };

// A family list as a window fills it: label, loader, the prefix put before the last n
// characters of each catalogue row, and the list's width.
struct ListaRodziny {
    std::string_view etykieta{};  // family label shown in Label2(0)
    Ladowacz ladowacz{};
    std::string_view prefix{};
    int n{};
    int szerokosc_twips{};
};

// The item of a picker window's menu that lists a rolled family, and the list it fills.
struct PozycjaRodziny {
    std::string_view pozycja{};  // the menu item's name; empty: the window does not offer the family
    ListaRodziny lista{};
};

// A rolled profile family: where it stands in the slots and in its catalogue file.
struct KatalogTypu {
    Integer ksztalt = 0;        // Przekroj slot 2: 1 I-section, 2 channel, 3 tee, 4 angle
    Integer rodzina = 0;        // Przekroj slot 3: the family number the engines pick the file by
    std::string_view plik;      // combined catalogue file; empty: the family's own (code + ".WAL")
    Integer slot_poczatku = 0;  // Poczatki_rodzin slot of the rows before it in a combined file
    // Rows of the family in a combined file: up to the start of the family in Poczatki_rodzin
    // slot `slot_konca` where that is set, else a number, or kDoKonca (to the end of the file).
    int ile_wierszy = 0;
    Integer slot_konca = 0;
    // The hand-over derivation tells the families of DHin.WAL apart by fixed record limits: the
    // rows before the family there; -1 where Poczatki_rodzin decides.
    int staly_poczatek = -1;
    // The list QV1's menu item fills, and the list the restore of the last section builds
    // (several of its parameters differ from the menu item's).
    ListaRodziny lista_menu{};
    bool slot3_najpierw = false;  // tees and angles set slot 3 before the list is filled
    ListaRodziny lista_odtworzenia{};
    // The family's item in the profile pickers GZ5A, GZ5B and GZ5C (their variants change a few
    // of them, app/pickers), and in the girder picker GL3, whose list holds the whole catalogue
    // file (loader Wal: a list position + 1 is the file's row, as the girder engine reads it).
    // The restore names a member's kept profile from the pickers' list too, as they named it.
    PozycjaRodziny wybierak{};
    PozycjaRodziny rygiel{};
};
inline constexpr int kDoKonca = -1;

// ---- Slots ----

// Where the welded branches of a multi-branch member keep their own welded type number (stored
// like a welded section's: n with welding residual stresses, n + 20 without).
struct GalazSpawana {
    Integer slot = 0;  // 0: rolled branches
    Integer numer = 0;
};

// The slot map of a type: what `Przekroj` slots 1 to 3 hold for it.
struct SlotyTypu {
    // Welded sections and tubes: type number n of slot 2 (n with welding residual stresses,
    // n + 20 without). A type without the welding-stress option is always stored as n + 20; a
    // handed-over n names it too unless `n_przekazany` is false.
    Integer numer = 0;
    bool napr_spawalnicze = false;
    bool n_przekazany = true;
    // Multi-branch members: the arrangement number of slot 2 with battens and with lacing; 0
    // where the member has no such bracing.
    Integer przewiazki = 0;
    Integer skratowanie = 0;
    // A member handed over as a member of angles (kind 3.4) whose arrangement lies in this range
    // is this type too (the four-tube member).
    Integer uklad_katownikow_od = 0, uklad_katownikow_do = 0;
    GalazSpawana galaz{};
    // Slot 3 of the two- and three-branch I members: 1 rolled branches, 0.1 welded ones.
    double slot3 = 0;
    // Dimension slots the outside program hands over in mm (divided by 10 into cm), first to last;
    // 0 none.
    Integer wymiary_od = 0, wymiary_do = 0;
};

// ---- Main window ----

// One dimension box of a type in the main window: its place on screen (0 to 7: label
// Label2(place) and box Text1(place) for places 0..5, Text1(11) and Text1(12) for places 6 and
// 7), its caption when the type is chosen and when the last section is restored, the slot of
// `Wymiary` (remembered dimensions in mm) it starts from when chosen (0 keeps its text), the slot
// of `Przekroj` its accepted value is kept in (mm for branch spacings, else cm), and the dimension
// limit k of the configuration that bounds it (0: a proportion rule alone).
struct PoleWymiaru {
    int miejsce{};
    std::string_view podpis{};
    std::string_view podpis_odtworzenia{};
    int slot_wymiary{};
    int slot_przekroju{};
    bool w_mm{};
    int limit{};
};

// The Text1 index of a dimension place 0..7.
constexpr int text_box_index(int miejsce) { return miejsce < 6 ? miejsce : miejsce + 5; }

// Which catalogue family menu a profile picker offers.
enum class Wybierak { Brak, Ceowniki, Dwuteowniki, Katowniki };

// The restore's list of the member's profile family.
enum class ListaProfilu {
    Brak,
    Ceowniki,        // sksc, skcw, skcz, w2c1, w2c2
    Dwuteowniki,     // skdw, krtw, w2dt, w3dt
    KatownikiSlot2,  // w2k1..w2k6: equal or unequal legs by the arrangement in slot 2
    KatownikiRowne,  // w4k1
    KatownikiSlot3,  // w2k7: 1 equal, 2 unequal legs
};

// The rolled profile of a built-up section or multi-branch member: the picker that chooses it
// (GZ5A for built-up sections, GZ5B for branches) with its family menu, where the family number
// and the record number stand in `Przekroj` (0: the family is fixed by the code), which angle
// families the picker enables, and the list the restore reads its designation from.
struct ProfilCzlonu {
    std::string_view okno{};  // "GZ5A" or "GZ5B"; empty: the type has no such profile
    Wybierak wybierak = Wybierak::Brak;
    Integer slot_rodziny = 0;
    Integer slot_rekordu = 0;
    bool rownoramienne = false;     // the three equal-leg angle families
    bool nierownoramienne = false;  // the two unequal-leg angle families
    ListaProfilu lista = ListaProfilu::Brak;
    // GZ5A: the type a family item of the picker's menu gives when the welded kind in slot 2
    // names no type of that menu (sksc, krtw); the others are named by their number there.
    bool domyslny = false;
};

// What the main window shows when the type is chosen and when it is restored at start.
struct OknoTypu {
    // The menu item of QV1 that chooses the type (the catalogue families and the tubes); empty
    // for the types of the picture buttons.
    std::string_view menu{};
    // Picture button of the kind's buttons (Picture1), -1 none; the help context the button or
    // the menu item that chooses the type sets (0 none); whether the type shows no type picture.
    int przycisk = -1;
    int pomoc_wyboru = 0;
    bool bez_obrazka = false;
    int obraz_wym = 0;          // picture k of imlWym for the type picture; 0: the picture file
    bool zebra = false;         // the two rib boxes
    bool stale_rurowe = false;  // the pipe steels join the steel list
    // The restore: help context (0 none) and whether the first box takes the focus.
    int pomoc_odtworzenia = 0;
    bool fokus_odtworzenia = false;
};

// ---- Rules the type follows ----

// The validation of the typed dimensions (section_validation.h): one rule set per value.
enum class Kontrola {
    Profil,  // rolled: a profile of the list
    Rura,
    Blachownica,
    Dtsn,
    Krz1,
    Krz2,
    Rurp,
    Teos,
    Skrz,
    Krts,
    Krt2,
    ZProfilu,  // sksc, krtw: the profile alone
    Skcw,
    Skcz,
    Skdw,                // tubes of two rolled profiles and two plates
    Rozstaw,             // one branch spacing (ax or ay)
    KrzyzKatownikow,     // w2k7: battens only, no box
    CzteryKatowniki,     // w4k1: ax and ay
    DwuteownikiSpawane,  // w2ds, w3ds
    Rury,                // wrur, w4ru
    RuryKwadratowe,      // w4kw
};

// The outline the drawings draw (app/drawing).
enum class Obrys {
    Rura,
    DwuteownikSpawany,
    CeownikSpawany,
    DwuteownikNiesymetryczny,
    KrzyzBlachRowny,
    KrzyzBlach,
    Skrzynka,
    RuraProstokatna,
    KrzyzTeownikowRowny,
    KrzyzTeownikow,
    TeownikSpawany,
    Dwuteownik,      // rolled I of its own file (and the first family of DHin.WAL)
    DwuteownikDhin,  // rolled I of a later family of DHin.WAL
    KatownikRownoramienny,
    KatownikNierownoramienny,
    Ceownik,
    CeownikRownolegly,
    TeownikPochyly14,
    TeownikRownolegly,
    TeownikPochyly2,
    DwaCeownikiPalcami,
    DwaCeownikiPolkamiDoSrodka,
    DwaCeownikiPolkamiNaZewnatrz,
    DwaDwuteownikiZBlachami,
    KrzyzDwuteownikow,
    DwuteownikiWalcowane,
    DwuteownikiSpawane,
    DwaCeowniki,
    DwaCeownikiPolkamiDoSiebie,
    DwaKatowniki,
    KrzyzKatownikow,
    CzteryKatowniki,
    RuryOkragle,
    RuryKwadratowe,
};

// ---- The girder picker GL3 ----

// A girder dimension's range in mm, both ends included.
struct ZakresWymiaru {
    Single od_mm = 0;
    Single do_mm = 0;
};

// What a girder's dimensions keep among themselves beyond their ranges. Beside the fixed rules
// (the box's webs inside its flanges, the cross of tees no wider than high), walls may not
// overlap: the girder engine's formulas give a wrong, even negative, second moment for them.
enum class ProporcjeRygla {
    Brak,
    Rura,        // 2t ≤ D
    Dwuteownik,  // 2tf ≤ h
    Dtsn,        // tf + tf2 ≤ h
    Rurp,        // 2(t + r) ≤ h and 2(t + r) ≤ bf
    Teos,        // tf ≤ h
    Skrzynka,    // 2tf ≤ h and b + 2tw < bf
    Krts,        // bf ≤ h
};

// A section GL3 offers as a welded or tube girder (the round tube and the welded pictures): the
// default texts of its dimension boxes (the boxes and their captions are its `pola`), their
// ranges and its proportion rule; for the sections of two rolled profiles, picked in GZ5C, the
// caption GZ5C's OK starts GL3's Label4 with.
struct RygielTypu {
    bool oferowany = false;
    std::array<std::string_view, 6> domyslne{};
    std::array<ZakresWymiaru, 6> zakresy{};
    ProporcjeRygla proporcje = ProporcjeRygla::Brak;
    std::string_view podpis{};
    bool obrazek_zostaje = false;  // its picture stays in view once GZ5C has closed (sksc)
};

// Two angles of w2k1..w2k6: whether leg c1 (the first of the catalogue row) stands along y, and
// whether the legs point outward.
struct UkladKatownikow {
    bool c1_pionowo = true;
    bool na_zewnatrz = false;
};

// The torsion modulus WT from the properties the engine computed (engine_results.h).
enum class WzorWT {
    ITPrzezTmax,  // open sections and members: galezie · IT / tmax
    RuraOkragla,  // galezie · 2 · IT / D
    Skrzynka,
    RuraProstokatna,
    Sksc,
    Skcw,
    Skcz,
    Skdw,
    RuryKwadratowe,  // four closed square tubes
};

// The plastic reserve factors: which axes may take them (engine_results.h, the check run).
enum class RezerwaPlastyczna {
    WgKlasy,   // by the classes in bending, as the engines give them
    ObieOsie,  // wrur: both axes
    OsX,       // two- and three-branch I members: about x only
    OsY,       // two-channel members: about y only
    Brak,      // angle members and four-branch members: none
};

// The axes the properties and the report name: x and y, the principal axes x' and y' of an
// angle, or the axis x' of the cross of two angles alone.
enum class Osie { Zwykle, Katownika, KrzyzaKatownikow };

// The defaults of the branch-bracing dialog from a handed-over record (section_derivation.h).
enum class DomyslneStezenia {
    Brak,
    Galezie,          // w3dt, w2dt, w3ds, w2ds, w2k1..w2k6: lacing from slot 13
    DwaCeowniki,      // w2c1, w2c2: lacing from slot 14
    TrzyRury,         // wrur: lacing only
    KrzyzKatownikow,  // w2k7: battens only
    CzteryGalezie,    // w4k1, w4kw, w4ru
};

// What the report's section block prints for the type. The residual-stress line reads the slot of
// the type's welded number (welded_number_slot); the lacing line gives the bar area of one plane,
// or of both where the member is laced in two (lacing_in_two_planes).
enum class OpisRaportu {
    Brak,                // dtsn and codes outside the table: no head line
    Nazwa,               // rolled: the profile's name
    Resztkowe,           // welded and tubes: the residual-stress line
    NazwaResztkowe,      // built of rolled profiles: the name, then the residual-stress line
    DwuteownikiSpawane,  // w2ds, w3ds: name, residual-stress line, lacing line
    RuryZeSkratowaniem,  // wrur, w4kw, w4ru: name, residual-stress line, lacing lines
    CzteryKatowniki,     // w4k1: name, then its lacing lines
    Galezie,             // w2dt, w3dt, w2c1, w2c2, w2k1..w2k6: name, lacing line or a blank
    KrzyzKatownikow,     // w2k7: name and a blank
};
enum class WymiaryRaportu {
    Brak,                // rolled, sksc, krtw
    Blachy,              // welded, tubes, skcw, skcz, skdw: labels 1..n with the dimension slots in mm
    DwuteownikiSpawane,  // w2ds, w3ds
    RozstawAx,           // w2dt, w3dt, w2k1..w2k6: slots 9 and 12
    RozstawAy,           // w2c1, w2c2: slots 10 and 12
    KrzyzKatownikow,     // w2k7: slot 12
    CzteryKatowniki,     // w4k1: slots 9, 10 and 12
    TrzyRury,
    RuryKwadratowe,
    CzteryRury,
};
enum class SzkicRaportu { Brak, WgStezen, KrzyzKatownikow };  // Gsk picture: none, by bracing, n = 5
// The two sides of a monosymmetric section bent about its axis of asymmetry (the engines' x axis),
// as the report names the one the resistance engine says was compressed (the fibre of Wxmax or of
// Wx, exchange/resistance_file.h): a channel's web or flange tips, a tee's flange or web, the upper
// (bf, tf) or lower (bf2, tf2) flange of a welded I of unequal flanges. Brak: the section resists
// alike either way, or its file names no side.
enum class StronyZginania { Brak, Ceownik, Teownik, DwuteownikNiesymetryczny };

struct RaportTypu {
    OpisRaportu opis = OpisRaportu::Brak;
    WymiaryRaportu wymiary = WymiaryRaportu::Brak;
    SzkicRaportu szkic = SzkicRaportu::Brak;
    bool rozstaw_przewiazek = false;  // the batten spacing line l1"/l1' with bracing 4
    bool wyboczenie_skretne = false;  // torsional buckling lines of the member check
    StronyZginania strony_zginania = StronyZginania::Brak;
    // The wall numbering of the holes check, "Gos" + this + ".bmp" (the number of walls of the
    // family, "t" for tees, "s" for boxes); empty for the types the holes check is not offered for.
    std::string_view szkic_otworow{};
};

// Lateral-torsional buckling: the bracing cases the wizard offers for the type bent about x and
// about y (0: only "Inny", the user's own critical moment; 1: all four cases; 2: beam and
// diaphragm; 3: cantilever and beam; 4: the beam alone), and whether a short closed section or
// multi-branch member skips the check by its slenderness (the properties engine's lines 28, 29).
struct ZwichrzenieTypu {
    int przypadki_x = 0;
    int przypadki_y = 0;
    bool krotki_bez_zwichrzenia = false;
};

// The holes dialog: how many walls the type's numbering picture "Gos" + suffix + ".bmp" shows
// (0: the check of holes is refused for the type).
struct ScianyTypu {
    int scianki = 0;
    std::string_view obraz{};
};

// The eccentric connection dialog: the connection sketches of the connected parts (numbers 1 to 6
// of its picture list, 0 none), the captions of the two part buttons (empty: one part only), and
// whether the part shown first is the net-section engine's second wall (the unequal-leg angle,
// whose first wall is its longer leg).
struct PolaczenieTypu {
    int obraz0 = 0, obraz1 = 0;
    std::string_view czesc0{}, czesc1{};
    bool czesci_odwrotnie = false;
};

// ---- The table ----

struct TypPrzekroju {
    std::string_view kod{};
    RodzajPrzekroju rodzaj{};
    Integer grupa{};  // shape group 1..7

    // The description `Opis_typu` (Opis_przekroju).
    std::string_view przedrostek{};  // caption prefix
    Integer ile_wymiarow{};          // label count
    // Dimension labels in the order of the dimension slots (dimension_slots); all empty: the type
    // sets none.
    std::array<std::string_view, 8> etykiety{};
    std::string_view rysunek{};  // picture marker: file name, "999" or empty

    SlotyTypu sloty{};
    KatalogTypu katalog{};                // rolled types
    ProfilCzlonu profil{};                // built of rolled profiles
    std::span<const PoleWymiaru> pola{};  // dimension boxes in box order (box k is pola[k - 1])
    OknoTypu okno{};
    int pomoc = 0;  // help topic of the properties window; 0: the general one

    Kontrola kontrola{};
    Obrys obrys{};
    UkladKatownikow katowniki{};
    bool osie_zamienione = false;  // a channel: the engines' x axis is the section's y axis
    WzorWT wzor_wt = WzorWT::ITPrzezTmax;
    Integer galezie = 1;  // branches (profiles) of the member
    RezerwaPlastyczna rezerwa = RezerwaPlastyczna::WgKlasy;
    Osie osie = Osie::Zwykle;
    DomyslneStezenia stezenia = DomyslneStezenia::Brak;
    bool otwory = true;     // the check of a section weakened by holes is offered
    bool mimosrod = false;  // the check of an eccentric connection is offered
    // The check run asks the stability state of the walls in compression / in bending.
    bool stan_scianek_sciskanie = true;
    bool stan_scianek_zginanie = true;
    // The check run keeps the dimensions typed into the boxes in `Wymiary`, each box in the slot
    // it starts from when the type is chosen (PoleWymiaru::slot_wymiary).
    bool pamieta_wymiary = true;
    // A monosymmetric welded I: under a positive Mx the check run adds 4 to the plastic reserve
    // flags (Rezerwa_plast), which the reserve dialog reads.
    bool rezerwa_niesymetryczna = false;
    // The buckling-length dialog asks the torsional buckling length and its factor (the force
    // input shows that row when it finds compression).
    bool dlugosc_skretna = false;
    // A box of two webs: the point force on the web is asked for the whole section.
    bool sila_na_dwa_srodniki = false;
    RaportTypu raport{};
    RygielTypu rygiel{};
    ZwichrzenieTypu zwichrzenie{};
    ScianyTypu sciany{};
    PolaczenieTypu polaczenie{};
};

// All 64 codes: rolled I-sections, channels, tees, angles, then tubes and welded sections, then
// multi-branch members.
std::span<const TypPrzekroju> section_types();

// The row of a code; nullptr for a code the table does not hold (the empty code included).
const TypPrzekroju* find_section_type(std::string_view kod);

// A multi-branch member (kind 3, angles' arrangements included); false for a code the table does
// not hold.
bool multi_branch_member(std::string_view kod);

// The axes a section's properties are given in (an angle's own, a cross of angles', or the usual
// x and y); the usual ones for a code the table does not hold.
Osie osie_przekroju(std::string_view kod);

// A code read from a file, as the program may use it: the code itself when the table holds it,
// otherwise the empty code, which means no section.
std::string code_from_file(std::string_view kod);

// The shape group of a code; 3 for a code the table does not hold (the empty one included),
// the group the main window starts with.
Integer section_group(std::string_view kod);

// Catalogue file of a rolled code as the installation spells it: the family's own file (the code
// in capitals and ".WAL") or its combined file; nullopt for codes that are not rolled or not in
// the table.
std::optional<std::string> catalogue_file(std::string_view kod);

// Type picture "QV" & code & ".bmp" of the round tube and the plate sections (dtss, dtsn, rura,
// krz1, rurp, teos, skrz, krts, krt2, krz2); nullopt for any other code.
std::optional<std::string> type_picture_file(std::string_view kod);

// True for the six channel codes whose axes the engines exchange (cnor, ceko, cnop, crow, cAST,
// cspw): their x and y values change places between the engines' files and the section's axes.
bool ceownik_osie_zamienione(std::string_view kod);

// The type's help topic of the properties window: its own, or 600, the general one.
int properties_help(std::string_view kod);

// Przekroj slots 1 to 3 a type is stored with (slot 3 only where it tells the type apart):
// `napr_spawalnicze` ticked, battens or lacing. The slot map from code to slots; derive_type
// (section_derivation.h) is the map back.
struct SlotyZapisu {
    double rodzaj = 0;
    Integer numer = 0;
    double slot3 = 0;
};
SlotyZapisu slots_of(const TypPrzekroju& typ, bool napr_spawalnicze, bool przewiazki);

// The slot-2 value of a welded type number n: n with welding residual stresses, n + 20 without
// or when the type has no welding-stress option.
Integer welded_number(Integer n, bool napr_spawalnicze, bool ma_opcje);

// The rolled families of one shape: the type whose family number is `rodzina`, the first of its
// file where several share it (cnor of Cnor.WAL, krow of Krow.WAL, dhin of DHin.WAL).
const TypPrzekroju* rolled_family(Integer ksztalt, Integer rodzina);

// The rolled type of a kept record: among the families of one shape and family number, the last
// whose start lies before the record (`staly_poczatek` where `stale` is set, else the
// Poczatki_rodzin slot in `poczatki`).
const TypPrzekroju* rolled_type_of_record(Integer ksztalt, Integer rodzina, double rekord,
                                          const std::array<Integer, 12>& poczatki, bool stale);

// The rolled type a family item of the profile pickers (GZ5A, GZ5B, GZ5C) lists, and the one
// an item of the girder picker GL3 lists; nullptr when none.
const TypPrzekroju* type_of_picker_item(std::string_view pozycja);
const TypPrzekroju* type_of_girder_item(std::string_view pozycja);

// The built-up section of rolled profiles a GZ5A family item of the profiles `w` gives for the
// welded kind in Przekroj slot 2: the type whose welded number it holds (n or n + 20), else the
// menu's default type (sksc for channels, krtw for I-sections); nullptr when none.
const TypPrzekroju* built_up_type(Wybierak w, double przekroj_2);

// The type number a welded or tube girder has in the girder record and qvsys.reb: its welded
// number + 20 (21 to 30), the girder engine's numbers of the shapes.
Integer girder_type_number(const TypPrzekroju& typ);

// The type QV1's menu item `menu` chooses; nullptr when none.
const TypPrzekroju* type_of_menu(std::string_view menu);

// The types of one kind whose picture button is `przycisk`; nullptr when none.
const TypPrzekroju* type_of_button(RodzajPrzekroju rodzaj, int przycisk);

// The member of angles whose arrangement (battens or lacing) is `uklad` and whose restore reads
// its angle family from slot 2 (w2k1..w2k6); nullptr when none.
const TypPrzekroju* angle_member_of_arrangement(double uklad);

// Whether the profile of a built-up section or multi-branch member is chosen: its record slot,
// and its family slot where it has one, hold a number of 1 or more. True for types without such
// a profile.
bool profile_chosen(const TypPrzekroju& typ, const std::array<Slot, 17>& przekroj);

// The Przekroj slot that keeps the type's welded number n (n with welding residual stresses, n + 20
// without): slot 2 of a welded section or tube, the welded branches' slot of a member (3 or 4); 0
// for rolled profiles and members of rolled branches. The engines take the residual stresses from
// it, and so does the report's residual-stress line.
Integer welded_number_slot(const TypPrzekroju& typ);

// Whether the member's lacing is given in two planes: the branch-bracing dialog asks the bar area
// in the plane X (slot 13) and in the plane Y (slot 14), and the report prints both.
bool lacing_in_two_planes(const TypPrzekroju& typ);

// The Przekroj slots the type keeps its typed dimensions in (the slots of its dimension boxes),
// ascending: the order of its dimension labels, which the report prints each value under.
std::vector<Integer> dimension_slots(const TypPrzekroju& typ);

// Whether a member of the type can be handed over by the outside program: every dimension it keeps
// in cm lies in the slots the derivation brings from mm into cm.
bool handed_over_in_cm(const TypPrzekroju& typ);

// Whether slots 1 to 3 name the family of a rolled type: kind 1, its shape and its family number.
bool rolled_slots_name_family(const TypPrzekroju& typ, const std::array<Slot, 17>& przekroj);

// Whether Przekroj slot 1 holds the kind of the type exactly: 1 rolled, 2 welded or tube, 3 or 3.4
// a multi-branch member (a handed-over four-tube member may come as either; 3.4 compared in single
// precision, as a hand-over stores it).
bool kind_named_by_slot(const TypPrzekroju& typ, double przekroj_1);

// The Przekroj slots the type keeps whole numbers in, ascending: the number in slot 2 (a rolled
// shape, a welded type, a member's arrangement), a rolled profile's family and record, the family
// and record of a profile a picker chooses, the mark of rolled I branches in slot 3, the welded
// branches' type number and a member's bracing code (slot 11). The engines take the whole part of
// these, the windows the nearest whole number: a fraction there would be shown as one section and
// computed as another.
std::vector<Integer> whole_number_slots(const TypPrzekroju& typ);

// Whether the section parameters hold a whole section of the type, as the acceptance takes it:
// slot 1 is the type's kind (3 or 3.4 for a multi-branch member), a rolled type's slots name its
// family and a record, and a profile a picker chooses is chosen.
bool section_complete(const TypPrzekroju& typ, const std::array<Slot, 17>& przekroj);

// Whether kept section parameters (qvsys.we2, as the acceptance writes them) name the type: slot
// 1 its kind (3 or 3.4 exactly for a member); a rolled type's shape and family in slots 2 and 3
// and a record of 1 or more that lies in the family (the families of a combined file told apart by
// their starts `poczatki`); a welded type's number in slot 2, with or without welding stresses; a
// member's arrangement in slot 2, its welded branches' number in their slot, and a profile a
// picker chooses from a family of the picker's shape.
bool slots_name_type(const TypPrzekroju& typ, const std::array<Slot, 17>& przekroj,
                     const std::array<Integer, 12>& poczatki);

// The one type kept section parameters name (slots_name_type); nullptr when none or more than one
// do (a two-branch member of rolled I-sections of the first family and one of welded I-sections
// with welding stresses keep the same numbers in slots 1, 2 and 4).
const TypPrzekroju* type_named_by_slots(const std::array<Slot, 17>& przekroj,
                                        const std::array<Integer, 12>& poczatki);

// Forces a shape group offers (the torsional moment belongs to no group).
struct SilyGrupy {
    bool N, Mx, My, Vx, Vy;
    bool sila_na_srodnik;  // the point load on the web ("Środnik obciążony siłą  skupioną")
};
// Groups 1..7; nullopt for any other number.
std::optional<SilyGrupy> group_forces(int grupa);

}  // namespace core
