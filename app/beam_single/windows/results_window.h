#pragma once
// What the two results windows (Belka_wyn of the single span, Belka_wync of the continuous beam)
// share: a modal window without a control box, left through "O&K" or the toolbar's "Wroc"; the
// toolbar with the keys "Wroc", "Drukuj", "Drukujw", "ZapiszEMF", "Nazwa", "Podglad"; the diagram
// box pctWyniki with its axis line `os` at half its height, and under it the line that says which
// value of each pair is the characteristic and which the design one. Each window lays out its own labels
// and gives the print sequence of its page; whatever the print sequence has to say is shown,
// from every print key.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "app/beam_single/message.h"
#include "app/beam_single/print_sequence.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QLabel;
class QPushButton;
class QToolBar;

namespace ui {
class PictureBox;
}

namespace beam_single {

class LiniaPozioma;

// The page of the last computation through the renderer in a mode; what to tell the user, if anything.
using DrukStrony = std::function<std::optional<Message>(TrybDruku)>;

inline constexpr const char* kPodgladNieczynny = "Funkcja podglądu szczegółów jeszcze nie jest czynna";

// Under the diagrams, over the results: which value of each pair "a / b" is which. The results
// below it stand one row (kWierszPar twips) lower than the windows were first laid out.
inline constexpr const char* kOpisPar = "Pary wartości: charakterystyczna / obliczeniowa";
inline constexpr int kWierszPar = 360;

class OknoWynikow : public QDialog {
    Q_OBJECT
public:
    // The load: centres the window and puts the axis line at half the diagram box's height.
    void Form_Load();
    // Hides and unloads the window.
    void cmdOK_Click();
    // By the pressed button's key (compared exactly): "Wroc" as O&K; "Drukuj" the default printer,
    // "Drukujw" the printer dialog, "ZapiszEMF" a metafile; "Nazwa" asks for the calculator's own
    // task name (kept whole, also when empty); "Podglad" only says it is not available; any other
    // key nothing.
    void Toolbar1_ButtonClick(const QString& key);

    QToolBar* Toolbar1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* lblPary = nullptr;  // kOpisPar, at the left under the diagram box
    ui::PictureBox* pctWyniki = nullptr;
    LiniaPozioma* os = nullptr;

protected:
    // `width` × `height` twips, the diagram box at (360, `pct_top`), O&K at (8040, `ok_top`), the
    // pairs' description at (`lewa`, under the box); `nazwa_zadania` the calculator's task name,
    // which "Nazwa" changes.
    OknoWynikow(core::QV11& qv, core::Context& ctx, const QString& nazwa, int width, int height, int pct_top,
                int ok_top, int lewa, std::string& nazwa_zadania, DrukStrony drukuj, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

    core::QV11& qv_;
    core::Context& ctx_;

private:
    void print_page(TrybDruku tryb);

    std::string& nazwa_zadania_;
    DrukStrony print_;
};

// The diagram box of both windows: 8895 × 3015 twips, light yellow; its axis from 120 to 8760.
inline constexpr int kSzerokoscWykresow = 8895;
inline constexpr int kWysokoscPolaWykresow = 3015;

}  // namespace beam_single
