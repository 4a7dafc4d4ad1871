#pragma once
// The single-span data window Belka_dane ("D A N E"): the two supports, the span, Jx and E, the
// loads with their add and edit windows (opened by name: Belka_P, Belka_M, Belka_q, Belka_edytP,
// Belka_edytM, Belka_edytq), a sketch of the beam, the computation that shows Belka_wyn, and the
// print menus of the last computation. It works on the calculator's state, which outlives it;
// only the supports and the span go to Belka.cfg when it is left through its exit button.
//
// The print menus print the last completed computation. They are enabled when its results
// window closes and disabled by anything that makes the page differ from the data shown: a load
// added or edited, a support or the span changed, a computation that does not complete.
// An add button is disabled while its list is full (10 forces, 10 moments, 7 distributed loads).
#include <QDialog>
#include <array>
#include <functional>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/print_sequence.h"
#include "app/beam_single/windows/data_window_controls.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class PictureBox;
}

namespace beam_single {

class LiniaPozioma;

class Belka_dane : public QDialog, public KontrolkiDanych {
    Q_OBJECT
public:
    // `odblokuj_akceptacje` gives the main window's "Akceptacja przekroju" back after a computation
    // that failed in its arithmetic (any failure but a division by zero).
    Belka_dane(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
               std::function<void()> odblokuj_akceptacje, QWidget* parent = nullptr);

    // The opening: supports from Belka.cfg, the span from the member's data, the loads as they were
    // left (a load past a shorter span is kept; the computation refuses it, naming it), Jx of the
    // current section, the buttons of the lists.
    void Form_Load();
    void cmdLewaP_Click();
    void cmdPrawaP_Click();
    void Text1_LostFocus();
    void cmdDodajP_Click();
    void cmdDodajq_Click();
    void cmdDodajM_Click();
    void cmdEdytP_Click();
    void cmdEdytq_Click();
    void cmdEdytM_Click();
    // The computation: checks, belka1.bmp, statics, belka2.bmp, the results window.
    void cmdOblicz_Click();
    // Writes Belka.cfg and closes the window.
    void cmdExit_Click();
    void mnuDrukuj_Click();
    void mnuZapiszEMF_Click();

    // ---- Controls (beside those of KontrolkiDanych) ----
    ui::PictureBox* Picture1 = nullptr;  // the sketch
    LiniaPozioma* Line1 = nullptr;       // the beam axis in the sketch
    QPushButton* cmdLewaP = nullptr;
    QPushButton* cmdPrawaP = nullptr;
    QAction* mnuDrukuj = nullptr;
    QAction* mnuZapiszEMF = nullptr;
    QAction* mnuSchow = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void build_controls();
    void connect_handlers();

    // The span box into L_belki; when the span changed, the page no longer matches the data (print
    // menus off), loads that no longer fit are dropped or cut with a word, and the sketch is drawn
    // again for it.
    void take_span();
    void show_message(const Message& m);
    // After a load window: the sketch (whole, or the distributed loads only), the print menus off,
    // the add and edit buttons from the lists.
    void after_load_window(bool caly_szkic);
    void update_list_buttons();
    void enable_printing(bool wlaczony);
    bool span_given();
    void print_page(TrybDruku tryb);

    core::QV11& qv_;
    core::Context& ctx_;
    SingleSpanBeam& belka_;
    std::function<void()> odblokuj_akceptacje_;
    bool zamykany_ = false;
};

}  // namespace beam_single
