#pragma once
// The configuration file qvsys.cfg (record `Konfiguracja`): 59 lines of settings, last choices
// and dimension limits, read and written over streams.
//
// Layout: fields of a line in print zones of 14 columns; numbers in plain decimal form with a
// point (a blank in place of the sign, one blank after); flags as "True"/"False"; a line's
// comment, where it has one, is its last field and travels unchanged through every rewrite
// (lines 10 to 44 and 53 to 57); lines 6, 9, 58 and 59 carry fixed texts; lines 7 and 52 are
// whole lines. Scaled values: the minima of limits 1 to 19 are kept × 10, forces × 100 and
// the torsional moment × 100.
//
// Line 42 carries, after its six fields, the factors μx and μy the buckling-length dialog last
// took, in the print zones after the six fields' (a number inside those is one of the six split in
// two); a line of the earlier form without them still reads.
//
// The reader never fails: a line that is missing (short file), whose fields do not read (a value
// past single precision included) or that holds after them a number or a text that begins as one
// (where its comment or its end should be: a decimal comma or a group blank that split a value in
// two, "1212,5kNm", "nan"), or a second comma, takes the factory line of the installation, and the
// caller learns which lines did; a line 45 that
// names no section type gives no section, and the caller learns what it named. The file's text
// is Windows-1250 on disk (UTF-8 lines written by other programs are taken as they are); a line
// holding a character Windows-1250 has no byte for is written in UTF-8, so that it comes back whole.
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"

namespace core {

inline constexpr int kWierszeKonfiguracji = 59;
inline constexpr int kPierwszyWierszLimitow = 10;
inline constexpr int kOstatniWierszLimitow = 29;

// The values of the 59 lines, named as the shared state names them.
struct Konfiguracja {
    Integer Jezyk_wynikow = 0;            // 1
    Integer Jezyk_tekstow = 0;            // 2
    Integer Bez_konfiguracji = 0;         // 3
    Integer Druk_kolorowy = 0;            // 4, flag
    Integer Margines = 0;                 // 5 [mm]
    Integer Numer_strony = 0;             // 6
    std::string Tytul_projektu;           // 7, the whole line
    Integer Sztywnosc_wielog = 0;         // 8
    Integer Sztywnosc_krzyz = 0;          // 9
    std::array<Single, 21> Wymiar_min{};  // 10..29, slots 1..20 [mm]
    std::array<Single, 21> Wymiar_max{};
    std::array<std::string, 30> Opisy_cfg{};       // comments: 1..20 lines 10..29, 21 line 30,
                                                   // 22..24 lines 42..44, 25..29 lines 53..57
    Integer Napr_spawalnicze = 0;                  // 30
    std::array<Single, 12> Wymiary{};              // 31..41, slots 1..11 [mm]
    std::array<std::string, 12> Opisy_wymiarow{};  // comments of lines 31..41
    WyboczenieOstatnie Wyboczenie_ost;             // 42
    std::optional<std::array<Single, 2>> Mi_ost;   // 42, after the six fields of Wyboczenie_ost
    StezenieOstatnie Stezenie_ost;                 // 43
    StezeniaGaleziOstatnie Stezenia_galezi_ost;    // 44
    std::string Typ_przekroju;                     // 45, a code of the code table or empty
    std::array<Single, 12> Sily{};                 // 46..48 [kN, kNm, mm]
    Integer Rodzaj_sprawdzenia = 0;                // 49
    Integer Sila_na_srodnik = 0;                   // 50, flag
    Integer Gatunek_stali = 0;                     // 51: grade, fd, Re, Rm [MPa]
    Single Stal_fd = 0;
    Single Stal_Re = 0;
    Single Stal_Rm = 0;
    std::string Nazwa_stali;               // 52, the whole line
    Integer Przypadek_stezenia = 0;        // 53
    Integer Rodzaj_obciazenia = 0;         // 54
    Integer Warunki_brzegowe = 0;          // 55
    Integer Rodzaj_spawania = 0;           // 56
    SchematWybrany Schemat_wybrany;        // 57
    std::array<Single, 5> Dane_sl_2odc{};  // 58
    Single Ms = 0;                         // 59 [kNm]
};

// Reads line `nr` (1..59) into `k`; false, with `k` unchanged, when its fields do not read or a
// number follows them.
bool read_configuration_line(int nr, std::string_view line, Konfiguracja& k);

// Line `nr` (1..59) as written, in UTF-8, without its line end.
std::string configuration_line(int nr, const Konfiguracja& k);

// The factory configuration of the installation, line by line and as read.
const std::array<std::string_view, kWierszeKonfiguracji>& factory_lines();
const Konfiguracja& factory_configuration();

inline constexpr int kWierszTypu = 45;  // the kept section's type code

// The ranges of the settings the configuration window sets: the left margin its slider offers
// [mm], the highest first page number (one above starts the numbering at 1 again).
inline constexpr Integer kMarginesMin_mm = 0;
inline constexpr Integer kMarginesMax_mm = 20;
inline constexpr Integer kNumerStronyMax = 998;

// A setting read outside its range and reset to the value the program uses: its line, and what
// the user is told ("lewy margines 255 mm leży poza zakresem od 0 do 20 mm; przyjęto 20 mm").
struct UstawieniePozaZakresem {
    int wiersz = 0;
    std::string opis;
};

struct OdczytKonfiguracji {
    Konfiguracja k;
    std::vector<int> wiersze_fabryczne;  // lines missing or unreadable, which took the factory line
    // Line 45 naming no section type of the table (a code of another program, a damaged line): the
    // text found there. The configuration then keeps no section, never the factory's, whose code
    // would be restored with the kept section's slots of another type.
    std::optional<std::string> nieznany_typ;
    // Settings of lines 5, 6, 8, 9 and 56 outside their ranges, reset. The file is whole with them:
    // the message says what they held.
    std::vector<UstawieniePozaZakresem> poza_zakresem;
    bool whole() const { return wiersze_fabryczne.empty() && !nieznany_typ; }
    // Whether line 45 was read from the file (a code, an empty line or an unknown text): false when
    // the file ended before it, and k holds the factory's code.
    bool type_read() const;
};

// Reads a whole configuration; never fails (see above).
OdczytKonfiguracji read_configuration(std::istream& in);

// Writes the 59 lines, CR LF, in Windows-1250 (a line Windows-1250 cannot hold in UTF-8).
void write_configuration(std::ostream& out, const Konfiguracja& k);

}  // namespace core
