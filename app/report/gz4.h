#pragma once
// The results window GZ4: the report of a finished check on a white canvas 1370 pixels high that
// slides inside a light-green frame under a vertical scroll bar, with the section drawing, the
// type picture, the buckling schemes, the load-position sketch and the multi-branch, holes or
// connection sketch in picture boxes on the canvas, and the menus of the report.
//
// The check run hides the main window and opens it by name; the program's composition builds it
// (Form_Load) and shows it modeless, or, when the build fails, shows the main window again with
// the message. The report itself is built by build_report (report_build.h) into the report model,
// which the program keeps for printing and the exports; this class lays out the window and shows
// the pictures the build left in the model.
//
// "P&owrót" and "&Następny zestaw sił" go back to the main window and "&Koniec" / "&Zakończ" end
// the program (the program's composition does these on the signals below, through the main
// window); "&Tytuł" and the two beam calculators are the window's own (gz4_menus.cpp), "&Drukuj"
// prints the report (print_window.cpp, the job itself in print_job.h), and the two "Zapisz jako"
// items save it as a Word document or a text file (word_export.h, text_export.h).
#include <QMainWindow>
#include <array>
#include <ctime>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"

class QAction;
class QFrame;
class QMenu;
class QScrollBar;

namespace ui {
class Canvas;
class PictureBox;
}  // namespace ui

namespace report {

class StronyWydruku;

// The window's working area (below the menu bar) in twips, and the canvas height in pixels.
inline constexpr int kSzerokoscGZ4 = 10500;
inline constexpr int kWysokoscGZ4 = 8400;
inline constexpr int kWysokoscPlotna = 1370;
// Picture1's colour, RGB 128, 255, 128.
inline constexpr unsigned kJasnozielony = 0xFF80FF80;
// White below the report's last line or picture where the scrolling ends [px].
inline constexpr int kMarginesDolny = 20;

// Where the report ends on its canvas [px]: below the line the build ended on (`y_konca`, the
// canvas's current Y) and below every picture shown, with a small white margin; never past the
// canvas.
int koniec_raportu(const ModelRaportu& model, double y_konca);

class GZ4 : public QMainWindow {
    Q_OBJECT
public:
    GZ4(core::QV11& qv, core::Context& ctx, ModelRaportu& model);
    ~GZ4() override;

    // The load: centres the window, clears the canvas and builds the report on it at the current
    // time; the failure names the file that stopped the build.
    core::StepResult Form_Load();
    // The same on another canvas (tests record the report there) at a given time.
    core::StepResult Form_Load(ui::Canvas& canvas, const std::tm& teraz);

    // The canvas slides up by the scroll bar's value.
    void VScroll_Change();
    // The scroll bar's range: the frame's bottom reaches the report's end, no further.
    void set_scroll_end(int koniec_px);

    // "P&owrót" (Alt+O; Alt+P is "&Plik"): the task name forgotten, the next check counts as a
    // first force set; the window hides and asks for the main window (`powrot`).
    void mnuPowrot_Click();
    // "&Koniec" and "&Zakończ": the window hides and asks for the end of the program (`koniec`).
    void mnuKoniec_Click();
    // "&Następny zestaw sił": the member's next force set in the shared state, the window hidden
    // and the main window asked for with it (`nastepny_zestaw`); after the last set the item goes.
    void mnuNastepny_Click();
    // "&Tytuł": a new task name for the printout and the exports.
    void mnuTytul_Click();
    // "Belka 1-przęsłowa" and "Belka wieloprzęsł.": the beam calculators, modal over the report.
    void mnuBelka2_Click();
    void mnuBelkaciag_Click();

    // "&Drukuj": the report on the system's default printer, or, where none is set up, into a
    // PDF file the save dialog names; a message says where it went.
    void mnuDrukuj_Click();
    // The task name asked for when there is none and the report printed on these pages at
    // `teraz`; false when the job failed (its message shown) or was cancelled.
    bool Drukuj(StronyWydruku& strony, const std::tm& teraz);

    // "Zapisz jako dokum. &Word'a 97" and "Zapisz jako &txt": the report saved (word_export.h,
    // text_export.h).
    void mnuZapiszdoc_Click();
    void mnuZapisztxt_Click();

    // The menu item or menu of that name; nullptr if none.
    QAction* menu_item(const QString& name) const;

    // ---- Controls ----
    QFrame* Picture1 = nullptr;                 // light-green frame clipping the canvas
    ui::PictureBox* Picture2 = nullptr;         // the report canvas
    ui::PictureBox* Picture3 = nullptr;         // section drawing
    ui::PictureBox* Picture4 = nullptr;         // section type picture
    std::array<ui::PictureBox*, 2> Picture5{};  // buckling schemes about x and y
    ui::PictureBox* Picture6 = nullptr;         // load position of lateral-torsional buckling
    ui::PictureBox* Picture7 = nullptr;         // multi-branch, holes or connection sketch
    QScrollBar* VScroll = nullptr;

    // ---- Menus ----
    QAction* mnuZapiszdoc = nullptr;  // "Zapisz jako dokum. &Word'a 97"
    QAction* mnuZapisztxt = nullptr;  // "Zapisz jako &txt"
    QAction* mnuDrukuj = nullptr;     // "&Drukuj"
    QAction* mnuKoniec2 = nullptr;    // "&Zakończ"
    QAction* mnuTytul = nullptr;      // "&Tytuł"
    QAction* mnuBelka2 = nullptr;     // "Belka 1-przęsłowa"
    QAction* mnuBelkaciag = nullptr;  // "Belka wieloprzęsł."
    QAction* mnuNastepny = nullptr;   // "&Następny zestaw sił", hidden until run mode 1 offers it
    QAction* mnuPowrot = nullptr;     // "P&owrót"
    QAction* mnuKoniec = nullptr;     // "&Koniec"

    const ModelRaportu& model() const { return model_; }
    // The picture box of a model picture.
    ui::PictureBox* picture_box(Obrazek k) const;

signals:
    // The main window is to be shown again, its profile list disabled.
    void powrot();
    // The same with the force set now in the shared state written into its boxes.
    void nastepny_zestaw();
    // The program is to end as the main window ends it; the window shows again if it does not.
    void koniec();

protected:
    // The window has no control box: the user leaves it through its menus.
    void closeEvent(QCloseEvent* event) override;
    // The report scrolls by the wheel anywhere over the window, and by the keys: PageUp and
    // PageDown a page step, the arrows a small step, Home and End to either end.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_controls();
    void build_menus();
    void show_pictures();

    core::QV11& qv_;
    core::Context& ctx_;
    ModelRaportu& model_;
};

}  // namespace report
