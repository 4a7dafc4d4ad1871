#pragma once
// The printer helpers of the printed report (`GZ4.NaglowekD`, `GreckiD`, `IndeksD`, `OstD`,
// `MxtotalD`, `Koniec_strony`) on an A4 page in millimetres, and the rules that keep every line
// and every picture whole.
//
// A line is printed once it ends, all its pieces (Greek letters, subscripts) together, so that
// it moves as a whole:
// - below any picture of the page it would run into;
// - below the subscripts of the line before it, which hang 2 mm under that line;
// - onto a new page when it would pass the bottom of the sheet, so a block longer than the space
//   between two checkpoints goes on over the page instead of being printed below it.
// A picture (or a block of pictures with their caption) keeps its place unless it would cover a
// line already printed; then it moves down below that text, onto a new page when it does not fit
// on this one. A new page starts at a checkpoint once the line reaches 270 mm, and carries the
// page header; it is begun when something is printed on it.
//
// Every page carries the time the printout was made, and every page's body starts where the
// first page's does, 48 mm from the top (the empty lines and gaps that would open a continuation
// page are left out). Subscripts hang exactly 2 mm below their line; the text after them goes on
// on the line itself.
//
// After the first error every helper does nothing: the job is ended by its caller.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/print_job.h"
#include "app/report/report_model.h"
#include "app/report/report_screen.h"
#include "ui/canvas.h"

namespace report {

// The sheet [mm] and where a checkpoint starts a new page.
inline constexpr double kSzerokoscA4 = 210;
inline constexpr double kWysokoscA4 = 297;
inline constexpr double kGoraStrony = 10;     // the first header line
inline constexpr double kGoraTresci = 48;     // the first line under the header, on every page
inline constexpr int kKoniecStrony = 270;     // a checkpoint at or below this starts a page
inline constexpr double kDolKartki = 287;     // no line is printed below this
inline constexpr double kPrawyMargines = 25;  // no header line reaches into it
inline constexpr double kPrawaKrawedz = kSzerokoscA4 - kPrawyMargines;  // nor the section properties
inline constexpr double kPrawyBrzegObrazow = kSzerokoscA4 - 10;         // where a printer still prints
inline constexpr double kObnizenieIndeksu = 2;                          // subscripts [mm]
inline constexpr double kOdstepObrazu = 1;  // between a picture and the text above or below [mm]

// Fonts of the printout: a standard sans face, body 9 pt, headings 10 pt underlined.
inline constexpr const char* kCzcionkaWydruku = "DejaVu Sans";
inline constexpr double kTekstDrukuPt = 9;
inline constexpr double kNaglowekDrukuPt = 10;
inline constexpr double kNaglowekStronyPt = 8;  // the page header
inline constexpr double kNajmniejszyPt = 6;     // a header line too long for the sheet

// `Margines` as the configuration window's slider allows it [mm].
inline constexpr Integer kMarginesMaks = 20;

// The six columns of the page [mm].
struct Kolumny {
    int L = 25, I = 30, M = 80, RM = 110, R = 150, FR = 165;
};
// The forces' values (Mx, My, Ms under one another; Vx, Vy) stand this far right of the left
// column [mm], on paper and in the document.
inline constexpr int kKolumnaSil = 32;
// The columns for a left offset, the offset held to 0..20 mm so every column stays on the sheet.
Kolumny kolumny(Integer margines);

// An area of the page [mm]: left, top, right, bottom.
struct Obszar {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const Obszar& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class Druk {
public:
    Druk(core::QV11& qv, const core::Context& ctx, const ModelRaportu& model, StronyWydruku& strony,
         const std::tm& teraz);

    ui::Canvas& c() { return c_; }
    const Kolumny& k() const { return k_; }
    const core::QV11& qv() const { return qv_; }
    const ModelRaportu& model() const { return model_; }
    const core::Context& context() const { return ctx_; }
    const std::string& Tekst(int n) const;
    std::string format(Single value, std::string_view mask) const;
    // A value the user typed, with the decimals the check took (support::format_as_stored).
    std::string as_stored(Single value, std::string_view mask) const;

    // Text at the current point, without and with a line end. The line is printed as it ends,
    // moved down as a whole where the rules above ask for it.
    void tekst(std::string_view s);
    void linia(std::string_view s = {});
    void linia_at(double x, std::string_view s);
    void tekst_at(double x, std::string_view s);

    // The size of a picture printed in its own size [mm].
    static double szerokosc(const ui::Picture& p);
    static double wysokosc(const ui::Picture& p);
    // Where a block whose parts lie at `czesci` (x on the page, y from the block's top) stands at
    // or below `y` without covering any text of the page: `y` itself when that is free. A block
    // that does not fit above the bottom of the sheet goes to the top of a new page.
    double umiesc(std::span<const Obszar> czesci, double y);
    // A picture in its own size with its top-left corner at (x, y), or below as umiesc places it;
    // where its top went.
    double obraz(const ui::Picture& p, double x, double y);
    // A picture painted where umiesc placed its block.
    void obraz_w(const ui::Picture& p, double x, double y);
    // An area of the page no later line may run into (the caption of a block of pictures).
    void zajmij(const Obszar& o);
    // Prints a line left without its end (the job's end).
    void zakoncz();
    // Pages begun so far (1 for the first).
    int strona() const { return strona_; }
    // The number the page begun last carries: the first page's (Numer_strony when the job began)
    // and one more for each page after it.
    Integer numer_strony() const { return static_cast<Integer>(pierwsza_ + strona_ - 1); }

    // Header lines 1 to 8 at the left column from Y 10.
    void naglowek();
    // A checkpoint: a new page when the line has reached 270 mm, begun as the next line or
    // picture is printed (none after the last line).
    void Koniec_strony();
    void NaglowekD(int n, double x);
    // Where the last heading's line stands (a value may follow on it).
    double y_naglowka() const { return y_naglowka_; }
    void GreckiD(std::string_view s);
    // A subscript 2 mm below the line: kind "L" plain, "G" Greek, any other nothing.
    void IndeksD(std::string_view rodzaj, std::string_view s);
    // A ratio line at x; nothing for a ratio not computed, at or above 1e8 or below 0.001
    // (false, X unchanged).
    bool OstD(double x, std::string_view etykieta, Single r);
    // A utilisation line at x, a failing one red (bold when the printout is not in colour).
    void linia_wytezenia(double x, const LiniaIlorazu& l);
    // The total moment of an eccentric axial force at x + 10, then a gap; X ends at x.
    void MxtotalD(double x);
    // A gap of 2 mm.
    void Odstep();

    // The first error; the job stops drawing once it is set.
    void blad(BladDruku b);
    const std::optional<BladDruku>& blad() const { return blad_; }

private:
    // A piece of the line not yet ended, in its font and colour, and where its ink lies.
    struct Kawalek {
        double x = 0, y = 0;
        std::string tekst;
        ui::Font font;
        ui::Color kolor;
        std::optional<Obszar> tusz;  // none for blanks alone
    };
    void zakoncz_linie();
    // How far the line of `kawalki` moves down to clear the pictures and the line before it.
    double przesuniecie(double dy) const;
    void nowa_strona();
    std::string na_szerokosc(std::string linia);

    core::QV11& qv_;
    const core::Context& ctx_;
    const ModelRaportu& model_;
    StronyWydruku& strony_;
    ui::Canvas& c_;
    std::tm teraz_;
    Kolumny k_;
    std::optional<BladDruku> blad_;
    double y_naglowka_ = 0;
    Integer pierwsza_ = 1;  // the first page's number
    int strona_ = 1;
    std::vector<Kawalek> linia_;      // the line being printed
    std::vector<Obszar> teksty_;      // the ink of the lines printed on this page
    std::vector<Obszar> obrazy_;      // the pictures of this page
    std::optional<Obszar> ostatnia_;  // the last line printed on this page: its top and bottom
    bool pusta_strona_ = false;       // a continuation page with nothing under its header yet
    bool strona_nalezna_ = false;     // a checkpoint asked for a page that nothing was printed on yet
};

// The printed blocks, top to bottom: the first page (section, properties, steel, forces), the
// member-check part and the results.
void printed_first_page(Druk& d);
void printed_member_part(Druk& d);
void printed_results(Druk& d);
// The torsion line (Ms/WT over 0.58 fd) and its note; nothing for a section without WT.
void printed_torsion_line(Druk& d);

}  // namespace report
