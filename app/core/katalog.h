#pragma once
// Section catalogues as the design application reads them: the catalogue index `Katalog.WAL`
// (family starts `Poczatki_rodzin`), the profile lists of one family (`Lista_wal`,
// `Lista_dhin`, `Lista_krow`, `Lista_cnor`) and the dimensions of one catalogue row
// (`Wymiary_wal`, `Wymiary_dhin`, `Wymiary_krow`, `Wymiary_knro`).
//
// Every call opens its file (name resolved without regard to case), reads it from the top and
// closes it; nothing of a catalogue stays in memory. A missing file, a file shorter than its
// counts, or a record number that names no row gives an error value whose text names the
// catalogue file; the callers show it and stay usable. Which list a window fills and which
// type code it stores are the window's (see `list_side_effects`).
#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "support/result.h"

namespace core {

// Slots 1..11 (slot 0 unused): rows before each family inside a combined catalogue file.
// 1..8 the families dhec, dwuw, dwbs, djis, dbs2, dipa, dthp, dthd of DHin.WAL; 9 cAST in
// Cnor.WAL (also the number of cnor rows); 10 kroA and 11 kroB in Krow.WAL.
using PoczatkiRodzin = std::array<Integer, 12>;

// A catalogue that could not be read, with the text the user is shown.
struct BladKatalogu {
    std::string text;
};

template <class T>
using WynikKatalogu = support::Result<T, BladKatalogu>;

// The family's own catalogue file, the code and ".WAL", spelled as the installation ships it
// ("DIPE.WAL", "Cnor.WAL"): the name opened, and the one a message gives for a missing file.
std::string family_file(std::string_view kod);

// The message of a catalogue file missing from the program folder: "Nie można otworzyć pliku
// katalogu <nazwa>: nie ma go w folderze programu." (a file there but unreadable is named with its
// own reason, support::unreadable_file_text).
std::string catalogue_missing_text(std::string_view nazwa);

// Reads the catalogue index (seven groups: number; number and text; eight starts; number and
// text; one start; number and text; two starts).
WynikKatalogu<PoczatkiRodzin> read_catalogue_index(std::istream& in);
// The same from Katalog.WAL in the program folder.
WynikKatalogu<PoczatkiRodzin> read_catalogue_index(const std::filesystem::path& program_dir);

// The designations of one family, each the prefix followed by the last n characters of its
// row (the whole row when it is shorter). A code the loader does not serve gives an empty list.
// Lista_wal: the family's own file (family_file), as many rows as line 1 announces.
WynikKatalogu<std::vector<std::string>> Lista_wal(const std::filesystem::path& program_dir,
                                                  std::string_view kod, std::string_view prefix, int n);
// Lista_dhin: one family of DHin.WAL.
WynikKatalogu<std::vector<std::string>> Lista_dhin(const std::filesystem::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n);
// Lista_krow: one family of Krow.WAL.
WynikKatalogu<std::vector<std::string>> Lista_krow(const std::filesystem::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n);
// Lista_cnor: one family of Cnor.WAL.
WynikKatalogu<std::vector<std::string>> Lista_cnor(const std::filesystem::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n);

// What a list loader does with the listed code besides the list (its step 1): while no girder
// is picked (Wybor_rygla 0) the code becomes Typ_przekroju for a rolled, welded or tube section
// (Przekroj slot 1 below 3) and the lists of QV1 and GZ5A are emptied; while a girder is picked
// the code becomes Kod_rygla and no list is emptied.
struct SkutekListy {
    bool ustaw_typ_przekroju = false;
    bool ustaw_kod_rygla = false;
    bool oproznij_listy_QV1_GZ5A = false;
};
SkutekListy list_side_effects(Integer wybor_rygla, double przekroj_1);

// The first six numbers of catalogue row `rekord` (counted from 1) in mm (the file's cm times
// 10): h, bf, tw, tf, r and the sixth column times 10, as the drawing takes them.
using Wymiary6 = std::array<Single, 6>;
// Wymiary_wal: from the family's own file, typ_przekroju + ".WAL".
WynikKatalogu<Wymiary6> Wymiary_wal(const std::filesystem::path& program_dir, std::string_view typ_przekroju,
                                    int rekord);
// Wymiary_dhin: from DHin.WAL.
WynikKatalogu<Wymiary6> Wymiary_dhin(const std::filesystem::path& program_dir, int rekord);
// Wymiary_krow: from Krow.WAL.
WynikKatalogu<Wymiary6> Wymiary_krow(const std::filesystem::path& program_dir, int rekord);
// Wymiary_knro: from knro.wal, the first six in mm and the seventh (tangent of the principal
// axis angle) as it stands in the file.
using Wymiary7 = std::array<Single, 7>;
WynikKatalogu<Wymiary7> Wymiary_knro(const std::filesystem::path& program_dir, int rekord);

// The same readers over a stream; `nazwa` names the catalogue in error texts.
WynikKatalogu<std::vector<Single>> read_catalogue_row(std::istream& in, std::string_view nazwa, int rekord,
                                                      int ile_liczb);

}  // namespace core
