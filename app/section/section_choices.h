#pragma once
// What the section menus and the section-type picture buttons of the main window choose, as
// data: the catalogue family items, the welded, multi-branch and angle buttons, the dimension
// boxes each type shows with the remembered dimension each box starts from, and which check
// kinds a section type allows. The window code reads these tables; nothing here touches a widget.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/katalog.h"

namespace section {

// ---- Dimension boxes ----

// One dimension box of a section type: its place on screen (0 to 7: label Label2(place) and
// box Text1(place) for places 0..5, Text1(11) and Text1(12) for places 6 and 7), its caption,
// and the slot of `Wymiary` (the remembered dimensions in mm) it starts from; 0 keeps its text.
struct PoleWymiaru {
    int miejsce;
    std::string_view podpis;
    int slot_wymiary;
};

// The Text1 index of a dimension place 0..7.
constexpr int indeks_pola(int miejsce) { return miejsce < 6 ? miejsce : miejsce + 5; }

// The dimension boxes of a type code chosen by a picture button or a tube menu, in box order;
// empty for a code that shows none.
std::span<const PoleWymiaru> pola_wymiarow(std::string_view kod);

// ---- Catalogue family items of the rolled-section menus ----

enum class Ladowacz { Wal, Dhin, Cnor, Krow };  // Lista_wal, Lista_dhin, Lista_cnor, Lista_krow

struct PozycjaKatalogu {
    std::string_view nazwa;     // menu item (mnuHEB ...)
    std::string_view etykieta;  // family label shown in Label2(0)
    std::string_view kod;       // type code of the family
    Ladowacz ladowacz;
    std::string_view prefix;    // put before the last n characters of each catalogue row
    int n;
    int szerokosc_twips;        // width of the profile list
    core::Integer slot3;        // catalogue family number, Przekroj slot 3
    bool slot3_najpierw;        // tees and angles set slot 3 before the list is filled
};

// The 31 items that list a family, in menu order.
std::span<const PozycjaKatalogu> pozycje_katalogu();

// The family's designations through the item's loader, from the catalogue files of
// `program_dir`; an error value naming the file when it is missing or short.
core::WynikKatalogu<std::vector<std::string>> lista_rodziny(const std::filesystem::path& program_dir,
                                                            const core::PoczatkiRodzin& poczatki,
                                                            const PozycjaKatalogu& pozycja);

// ---- Picture buttons ----

enum class Wybierak { Brak, Ceowniki, Dwuteowniki, Katowniki };  // which family menu the picker offers

// The texts a picker's Label1 shows and the name of its family menu it enables.
std::string_view etykieta_wybieraka(Wybierak w);
std::string_view menu_wybieraka(Wybierak w);

// A welded single-branch type chosen by one of the fifteen buttons of "&Spawany (jednogał.)".
struct TypSpawany {
    std::string_view kod;
    bool zebra;           // shows the two rib boxes
    int obraz_wym;        // image of imlWym for the type picture; 0: the file "Qv" & code & ".bmp"
    bool bez_obrazka;     // no type picture at all (sksc, krtw)
    int pomoc;            // help context
    Wybierak wybierak;    // GZ5A with this family menu, or none
};

// Welded type number of a button: i + 1 for buttons 0 and 1, i + 2 from button 2 on, so that
// number 3 (the round tube of its own menu) has no button.
constexpr core::Integer typ_spawanego(int przycisk) {
    return static_cast<core::Integer>(przycisk < 2 ? przycisk + 1 : przycisk + 2);
}
// dtsn (2), krz1 (4) and teos (6) have no welding-stress option.
constexpr bool ma_napr_spawalnicze(core::Integer typ) { return typ != 2 && typ != 4 && typ != 6; }

// Buttons 0 to 14; nullptr for any other index.
const TypSpawany* typ_spawany(int przycisk);

// A multi-branch member of rolled or welded I-sections or channels (buttons 1, 2, 5 to 8).
struct TypWielogaleziowy {
    std::string_view kod;
    std::string_view obrazek;  // type picture file
    int pomoc;
    Wybierak wybierak;         // GZ5B with this family menu, or none
};
const TypWielogaleziowy* typ_wielogaleziowy(int przycisk);

// A multi-branch member of angles (buttons 0 to 7).
struct TypZKatownikow {
    std::string_view kod;
    bool rownoramienne;    // the three equal-leg family menus of GZ5B are enabled
    bool nierownoramienne; // the two unequal-leg family menus are enabled
};
const TypZKatownikow* typ_z_katownikow(int przycisk);

// Picture files by button number: "Gw" and two digits (5 gives Gw05.bmp), "Gw" and the two
// digits twice (Gw0505.bmp), "Gwk" and two digits (Gwk00.bmp), "Gwk" and three (Gwk000.bmp).
std::string obrazek_gw(int przycisk);
std::string obrazek_gw_typu(int przycisk);
std::string obrazek_gwk(int przycisk);
std::string obrazek_gwk_typu(int przycisk);
// File of picture k (from 1) of the image lists imlSzare and imlWym.
std::string obrazek_imlSzare(int k);
std::string obrazek_imlWym(int k);
inline constexpr int kIleObrazkowSzarych = 15;
inline constexpr int kIleObrazkowWym = 7;

// ---- Check kinds a section allows ----

// "Przekroju osłabionego otworami": not for the round tube, the multi-branch members and the
// tubes of two rolled profiles and two plates (skcw, skcz, skdw), whose hole check is refused.
bool otwory_dozwolone(std::string_view kod);
// "Przekroju osłabionego zamocowaniem mimośrodowym": rolled sections, dtss and teos.
bool mimosrod_dozwolony(std::string_view kod);

}  // namespace section
