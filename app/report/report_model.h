#pragma once
// The report model of the results window GZ4: what a build of the report leaves for printing
// and for the two exports, which draw nothing from the screen.
//
// - `Wiersze_raportu`: the plain text of every report line, one slot per line, slot 0 unused; a
//   slot nothing was stored in holds a single blank. The list grows as a block needs it.
// - `granice`: where each block's lines stand (`Granice_blokow`). A block starts at the slot its
//   region begins with (description 1, properties 10, steel 16, forces 20) or, when the block
//   before it took more lines than its region has, right after that block's last line; a start
//   of 0 means the block is absent.
// - `Linie_greckie` and `Kawalki_greckie`: the lines the screen shows with Greek letters and the
//   pieces around the letters, from which the word-processor export rebuilds them.
// - `Przekroczone`: the lines of a failing utilisation (above 1), which every output marks.
// - `Wyroznienia`: how the printout shows parts of a line its plain text runs together or spells
//   with blanks (subscripts, the underlined headings, the moves to a column), for the document.
// - the values the blocks keep for printing (total moment, buckling factors, brace lines, bending
//   flags) and the six pictures of the canvas with their places.
//
// The model outlives the window (the program keeps it); every build starts from a fresh one.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "exchange/resistance_file.h"
#include "ui/canvas.h"
#include "ui/picture.h"

namespace report {

using core::Integer;
using core::Single;

// The largest ratio shown (`Max_ilorazu`).
inline constexpr double kMaxIlorazu = 1e8;
// The engines' largest ratio (99999999, written for any larger one) as the report keeps it: the
// Single just below 1e8, since its nearest Single, 1e8 itself, would read as "not computed".
inline constexpr Single kNajwiekszyIloraz = 99999992.0f;
inline constexpr std::string_view kSpacje10 = "          ";
inline constexpr std::string_view kSpacje20 = "                    ";

// "Not computed": a value at or above 1e8 (the engines' marker 1e25 among them). Its line is left
// out wherever the report, the printout or an export meets it.
constexpr bool nie_obliczone(double value) { return value >= kMaxIlorazu; }

// The columns a line moves to, right of the report's left column, as the printout has them: the
// indent of the second level of lines, the value column of the forces, the middle and the second
// column of a pair.
enum class Kolumna { Wciecie, Wartosci, Srodek, Druga };

// A part of a stored line the printout shows otherwise than its plain text: a subscript, an
// underlined heading, or blanks that stand for a move to a column (a tab in the document; none
// there when it has no blanks). `od` and `dlugosc` count bytes of the stored text.
struct Wyroznienie {
    enum class Rodzaj { Indeks, Naglowek, Kolumna };
    Rodzaj rodzaj = Rodzaj::Indeks;
    std::size_t od = 0;
    std::size_t dlugosc = 0;
    Kolumna kolumna = Kolumna::Wciecie;
    friend bool operator==(const Wyroznienie&, const Wyroznienie&) = default;
};

// A report line with its marks, composed piece by piece in order:
//   WierszRaportu("M").indeks("R").dalej(" = 1 097.1 kNm")   // "MR = 1 097.1 kNm", R a subscript
class WierszRaportu {
public:
    WierszRaportu() = default;
    // Plain text, no marks.
    WierszRaportu(std::string tekst) : tekst_(std::move(tekst)) {}  // NOLINT: a plain line converts

    WierszRaportu& dalej(std::string_view tekst);
    WierszRaportu& indeks(std::string_view tekst);
    WierszRaportu& naglowek(std::string_view tekst);
    // A move to column `k`; the stored text keeps `odstep` (blanks) there.
    WierszRaportu& kolumna(Kolumna k, std::string_view odstep);
    // Another line appended with its marks.
    WierszRaportu& dolacz(const WierszRaportu& w);

    const std::string& tekst() const { return tekst_; }
    const std::vector<Wyroznienie>& wyroznienia() const { return wyroznienia_; }

private:
    WierszRaportu& z_wyroznieniem(Wyroznienie::Rodzaj rodzaj, std::string_view tekst, Kolumna k);
    std::string tekst_;
    std::vector<Wyroznienie> wyroznienia_;  // in order, none over another
};

// The block bounds (`Granice_blokow`: the sixteen named ones, then the starts of the fixed regions).
struct GraniceBlokow {
    int Opis_do = 0;
    int Charakterystyki_do = 0;
    int Stal_do = 0;
    int Sily_do = 0;
    int Biezacy_wiersz = 0;
    int Wyboczenie_od = 0;
    int Zwichrzenie_od = 0;
    int Zginanie_od = 0;
    int Oslabienie_od = 0;
    int Wyboczenie_dane_do = 0;
    int Zwichrzenie_do = 0;
    int Wyboczenie_do = 0;
    int Zginanie_do = 0;
    int Oslabienie_do = 0;
    int Wyniki_od = 0;
    int Wyniki_do = 0;
    // The first line of the description, properties, steel and forces (1, 10, 16, 20 unless the
    // block before ran past its region).
    int Opis_od = 0;
    int Charakterystyki_od = 0;
    int Stal_od = 0;
    int Sily_od = 0;
};

// The picture boxes of the canvas, in the order of their names.
enum class Obrazek {
    Picture3,   // section drawing (qvrys1.bmp)
    Picture4,   // section type picture (qvrys3.bmp)
    Picture5x,  // buckling scheme about x, Picture5(0) (qvrys4.bmp)
    Picture5y,  // buckling scheme about y, Picture5(1) (qvrys5.bmp)
    Picture6,   // load position of lateral-torsional buckling (Gzsys.bmp)
    Picture7,   // sketch of a multi-branch section, of the holes or of the connection (qvrys2.bmp)
};
inline constexpr int kLiczbaObrazkow = 6;

// One picture box of the canvas as the build left it.
struct ObrazRaportu {
    bool widoczny = false;
    ui::Point polozenie;  // top-left corner on the canvas [px]
    ui::Picture obraz;    // what the box shows, in its own size
    std::string zrodlo;   // the file it was loaded from (bare name); empty for a drawing
    std::string plik;     // the file of the program folder that holds it now (bare name)
};

struct ModelRaportu {
    std::vector<std::string> Wiersze_raportu;
    GraniceBlokow granice;
    std::array<int, 11> Linie_greckie{};            // markers 1..10: a line number or 0
    std::array<std::string, 18> Kawalki_greckie{};  // pieces 1..16
    std::array<Single, 26> Wartosci_npr{};          // qvsys.npr line k + 1 in slot k
    // The fibre MR about the engines' x axis is for, as qvsys.npr line 3 names it (a section whose
    // two fibres differ, bent about that axis); empty where it names none.
    std::optional<exchange::CompressedFibre> Sciskane_wlokna_x;
    std::array<std::string, 26> Opisy_npr{};
    std::array<Single, 3> Fi_wyboczenia{};  // buckling factors x, y and torsional (qvsys.slu)

    // Total moment of an eccentric axial force (section block).
    bool M_calkowity_jest = false;
    Single M_calkowity = 0;  // [kNm]
    Single Mimosrod_e = 0;   // [cm]

    // Buckling block: per axis (0 x, 1 y) the brace lines 1..10 of a frame member and their
    // number, and the text after each buckling length (a two-segment column's segment).
    std::array<std::array<std::string, 11>, 2> Opis_stezen{};
    std::array<int, 2> Liczba_opisow_stezen{};
    std::array<std::string, 3> Podpis_schematu{};

    // Bending block: shown at all, and per axis whether its end-moment case is listed; per axis of
    // the member (0 x, 1 y) the equivalent moment |β·M| that (58) took [kNm] (qvsys.int lines 12
    // and 13), empty where it took none.
    bool Zginanie_jest = false;
    std::array<bool, 2> Interakcja_jest{};
    std::array<std::optional<Single>, 2> Moment_zastepczy{};

    // Results part (printing draws its pages from these). Plastic reserve shown; the two
    // lateral-torsional buckling factors and the largest spacing of lateral restraints [mm].
    bool Rezerwa_jest = false;
    Single FiL_x = 0, FiL_y = 0, L1_maksimum = 0;
    // Classes of qvsys.kla in slots 1..7 and the interaction ratios of qvsys.int in slots 1..5
    // ((52), (54), (58) about x and y, (39)); a ratio not computed is 1e25.
    std::array<Integer, 8> Klasy_kla{};
    // The stability state of the walls the engines computed (qvsys.STM line 1: 1 critical, 2 limited
    // supercritical), read where a state was chosen; 0 where none was read. The sheet's state line
    // says it: a choice of the limited supercritical state the engines did not take (a section
    // without walls to hold the others, class 1 to 3) is not said to be taken.
    Integer Stan_scianek = 0;
    std::array<Single, 6> Wartosci_int{};
    bool Tylko_N = false;         // N alone: no class block
    bool Nosnosc_x_jest = false;  // the resistance group "X:" is shown
    bool Nosnosc_y_jest = false;  // the resistance group "Y:" is shown
    bool Iloraz52_jest = false;   // the ratio by (52) is offered
    Integer Iloraz54_jest = 0;    // -1: the ratio by (54) is offered
    int Wynik_oslabienia = 0;     // the line of the net section's ratio; 0 when none is shown

    std::array<ObrazRaportu, kLiczbaObrazkow> obrazki{};

    // Run mode 1: "&Następny zestaw sił" is offered (a later force set is left).
    bool mnuNastepny_widoczny = false;

    // The lines of a failing utilisation, ascending.
    std::vector<int> Przekroczone;
    // The marks of the lines stored with them.
    std::map<int, std::vector<Wyroznienie>> Wyroznienia;
    void oznacz_przekroczenie(int n);
    bool przekroczony(int n) const;

    // Line n of the list; a single blank for a line never stored or beyond the list.
    const std::string& wiersz(int n) const;
    // Stores line n (n >= 1), growing the list with blank lines as needed; a plain text leaves
    // the line without marks.
    void ustaw(int n, std::string tekst);
    void ustaw(int n, const WierszRaportu& w);
    // Line n with its marks.
    WierszRaportu wiersz_raportu(int n) const;
    // Lines od..do in order; none when od is 0 or do is below od.
    std::vector<std::string> wiersze(int od, int do_) const;

    ObrazRaportu& obrazek(Obrazek k) { return obrazki[static_cast<std::size_t>(k)]; }
    const ObrazRaportu& obrazek(Obrazek k) const { return obrazki[static_cast<std::size_t>(k)]; }
};

// `GZ4.Zeruj_tablice`: a fresh model, every line a single blank, every bound, marker, piece and
// kept value cleared (also those the blocks of an earlier build left).
void Zeruj_tablice(ModelRaportu& model);

}  // namespace report
