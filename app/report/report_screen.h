#pragma once
// The screen helpers of the results window, which every block of the report draws with
// (`GZ4.NaglowekE`, `IndeksE`, `GreckiE`, `OstE`, `MxtotalE`, `OdstepE`): each draws at the
// canvas's current position, in pixels; those that store text put it into the report model.
// Printing has a family of its own that stores nothing.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/report/report_model.h"
#include "support/locale.h"
#include "ui/canvas.h"

namespace report {

// Columns of the canvas [px].
inline constexpr double kKolumnaL = 20;       // the left column
inline constexpr double kKolumnaDruga = 190;  // the second column

// Fonts of the canvas: body 8 pt, headings 9 pt underlined, the run-mode title 12 pt; Greek
// letters in "Symbol", which the canvas shows as the Greek letters of the same keys.
inline constexpr double kTekstPt = 8;
inline constexpr double kNaglowekPt = 9;
inline constexpr double kTytulPt = 12;
inline constexpr std::string_view kCzcionkaGrecka = "Symbol";
ui::Font czcionka_raportu();

// A ratio above 1 is shown in light red (colour 12 of the palette).
inline constexpr int kKolorPrzekroczenia = 12;

// One rule marks every failing utilisation of the report, whatever check it belongs to (the
// section's (55) and (56), the member's (24), (52), (54), (58) and (39), the web under a point
// force, the net section, torsion): a value that shows above 1 once rounded as it is shown gets
// three blanks and report text 50 ("warunek nośności niespełniony") after it and is marked: light
// red on the screen, red (or bold) on paper, red in the document; the text file carries the text.
struct LiniaIlorazu {
    std::string tekst;
    bool czerwona = false;  // a failing utilisation
};

// A report text as the label of the value after it, as every result line has it: the text
// without its trailing blanks, then ": ".
std::string etykieta(std::string_view tekst);

// The value of r as the mask shows it (a percentage mask's value divided by 100 again); a Single
// rounds from its own digits, as it is shown.
double jak_pokazany(double r, std::string_view maska);
double jak_pokazany(Single r, std::string_view maska);

// The ratio line of `GZ4.OstE`: nullopt when no line is shown (a ratio not computed, at or above
// 1e8, or below 0.001). Every ratio keeps its label (its formula and axis) and its value, however
// large, so that a member failing by far still says which check failed and by how much: the label
// and the ratio, and when it shows above 1 once rounded to two decimals the mark of a failing
// check. The engines' largest ratio (kNajwiekszyIloraz) stands for any larger one and is shown as
// "> 10".
std::optional<LiniaIlorazu> linia_ilorazu(std::string_view etykieta, Single r, const core::QV11& qv,
                                          const support::Locale& locale);

// A utilisation line of a form of its own: `tekst` (the label and r shown with `maska`), with the
// mark of a failing check when r shows above 1.
LiniaIlorazu linia_wytezenia(std::string tekst, double r, std::string_view maska, const core::QV11& qv);

// The net section's utilisation (labelled with report text 105, with the decimals the engine's file
// carries it with: three, the third left off where it is 0) and the torsion
// line (labelled with report text 124, a percentage); the torsion line's note, report text 125,
// follows it unmarked.
LiniaIlorazu linia_oslabienia(double r, const core::QV11& qv, const support::Locale& locale);
LiniaIlorazu linia_skrecania(double r, const core::QV11& qv, const support::Locale& locale);

// Report text n of the results language; empty for a number outside the list.
const std::string& tekst_raportu(const core::QV11& qv, int n);

class EkranRaportu {
public:
    EkranRaportu(ui::Canvas& canvas, ModelRaportu& model, const core::QV11& qv,
                 const support::Locale& locale);

    ui::Canvas& canvas() { return canvas_; }
    ModelRaportu& model() { return model_; }
    GraniceBlokow& granice() { return model_.granice; }

    // Report text n of the results language.
    const std::string& Tekst(int n) const;
    // A number with a mask, in the locale's decimal separator, never ending in a bare separator.
    std::string format(Single value, std::string_view mask) const;
    // A value the user typed, with the decimals the check took (support::format_as_stored).
    std::string as_stored(Single value, std::string_view mask) const;

    // At x: the text and a line end.
    void print_line_at(double x, std::string_view text);
    // Advances `Biezacy_wiersz` and stores the line there (with its marks); returns the line.
    int store_next(const WierszRaportu& w);

    // Advances `Wyniki_do` and stores the line there (with its marks); returns the line.
    int store_result(const WierszRaportu& w);
    // The line stored as the next results line and printed at x.
    void result_line(double x, const WierszRaportu& w);
    // A utilisation line: stored as the next results line, printed at x, light red and marked
    // in the model when it fails.
    void result_line(double x, const LiniaIlorazu& linia);

    // Heading: report text n at x, 9 pt underlined, stored as the next results line (marked as a
    // heading).
    void NaglowekE(int n, double x);
    // Subscript 4 pixels below the line: kind "L" plain, "G" Greek, any other nothing. The
    // current point stays on the line.
    void IndeksE(std::string_view rodzaj, std::string_view tekst);
    // Greek letters: the text in the font "Symbol", the line not ended.
    void GreckiE(std::string_view tekst);
    // Ratio line at x (linia_ilorazu), stored as the next results line; false when none.
    bool OstE(double x, std::string_view etykieta, Single r);
    // Total-moment line at x + 15 while `M_calkowity_jest`, stored at `Sily_do` (indented, its axis
    // subscripts marked), which advances; leaves X at x.
    void MxtotalE(double x);
    // One pixel down.
    void OdstepE();

private:
    ui::Canvas& canvas_;
    ModelRaportu& model_;
    const core::QV11& qv_;
    const support::Locale& locale_;
};

}  // namespace report
