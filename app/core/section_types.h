#pragma once
// The section type codes (table `Typy_przekrojow`) and the shape groups (`Grupy_przekrojow`).
//
// Every section the design application handles is named by one of 64 four-letter codes, compared
// exactly and with regard to case. A code that comes from a file (configuration, kept section,
// hand-over) is checked here before it names a catalogue file or a picture: `kod_z_pliku` gives
// the empty code (no section) for anything the table does not hold.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"

namespace core {

// Section kind, `Przekroj` slot 1.
enum class RodzajPrzekroju {
    Walcowany,       // 1, rolled catalogue profile
    Spawany,         // 2, tube or welded single-branch section
    Wielogaleziowy,  // 3, multi-branch member
    ZKatownikow,     // 3.4, multi-branch member of angles
};

struct TypPrzekroju {
    std::string_view kod;
    RodzajPrzekroju rodzaj;
    Integer grupa;                  // shape group 1..7
    std::string_view plik;          // rolled: combined catalogue file, empty for the family's own
    std::string_view przedrostek;   // caption prefix
    Integer ile_wymiarow;           // label count
    std::array<std::string_view, 8> etykiety;  // dimension labels; all empty: the type sets none
    std::string_view rysunek;       // picture marker: file name, "999" or empty
};

// All 64 codes: rolled I-sections, channels, tees, angles, then tubes and welded sections, then
// multi-branch members.
std::span<const TypPrzekroju> typy_przekrojow();

// The row of a code; nullptr for a code the table does not hold (the empty code included).
const TypPrzekroju* znajdz_typ(std::string_view kod);

// A code read from a file, as the program may use it: the code itself when the table holds it,
// otherwise the empty code, which means no section.
std::string kod_z_pliku(std::string_view kod);

// Catalogue file of a rolled code: the family's own file (the code and ".WAL") or its combined
// file; nullopt for codes that are not rolled or not in the table.
std::optional<std::string> plik_katalogu(std::string_view kod);

// Type picture "QV" & code & ".bmp" of the round tube and the plate sections (dtss, dtsn, rura,
// krz1, rurp, teos, skrz, krts, krt2, krz2); nullopt for any other code.
std::optional<std::string> plik_obrazka_typu(std::string_view kod);

// Forces a shape group offers (the torsional moment belongs to no group).
struct SilyGrupy {
    bool N, Mx, My, Vx, Vy;
    bool sila_na_srodnik;  // the point load on the web ("Środnik obciążony siłą  skupioną")
};
// Groups 1..7; nullopt for any other number.
std::optional<SilyGrupy> sily_grupy(int grupa);

}  // namespace core
