/*
 * Connects the lateral-buckling detail dialogs to their calculations. Each Form_Load fills the
 * controls from what a load_GM function computes from qv_ and the locale. Each click handler
 * passes the choice to its choose_ function and marks the row. Each cmdOK_Click hands the box text
 * or the marked index to its ok_ function: a refusal is shown and the dialog stays open, and an
 * accepted value unloads it. GM2 and GM5 use fixed titles; the others build theirs with
 * step_caption from the wizard's step counter Krok_zwichrzenia.
 */
#include "app/dialogs/lateral_buckling_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/lateral_buckling.h"
#include "app/dialogs/lateral_buckling_details.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"

namespace dialogs {

namespace {

using ui::qs;

// The last of the shown buttons whose caption is underlined, -1 none.
template <std::size_t N>
int marked_shown(const std::array<QPushButton*, N>& buttons) {
    // Every index is scanned and the result overwritten, so when several shown buttons are
    // underlined the highest index wins. Hidden buttons never count, even if underlined.
    int marked = -1;
    for (std::size_t i = 0; i < N; ++i)
        if (!buttons[i]->isHidden() && buttons[i]->font().underline()) marked = static_cast<int>(i);
    return marked;
}

}  // namespace

// ---- GM3 ----

void GM3::Form_Load() {
    setWindowTitle(qs(step_caption(qv_.Krok_zwichrzenia, "rodzaj obciążenia")));
    centre();
    const WidokGM3 w = load_GM3(qv_, ctx_.locale);
    Label1->setText(qs(w.Label1));
    Label1->adjustSize();
    cmdObc[0]->setText(qs(w.cmdObc0));
    // An empty picture name hides both the picture and its button, so marked_shown later skips
    // that choice.
    for (std::size_t i = 0; i < 5; ++i) {
        const bool shown = !w.obrazy[i].empty();
        Picture1[i]->setVisible(shown);
        cmdObc[i]->setVisible(shown);
        if (shown) show_picture(Picture1[i], w.obrazy[i]);
    }
    // Restores the choice the calculation reports as already made.
    row->mark(w.marked);
}

// The choice is stored before the row is marked, so qv_ and the underline agree whichever control
// was clicked.
void GM3::cmdObc_Click(int index) {
    choose_GM3(qv_, index);
    row->mark(index);
}

void GM3::cmdOK_Click() {
    // The index comes from the underlined shown button at the moment of OK, not from the last
    // click, so ok_GM3 gets -1 when nothing shown is marked. A refusal returns before unload,
    // leaving the dialog open.
    if (const Refusal r = ok_GM3(qv_, marked_shown(cmdObc))) return show_message(*r);
    unload();
}

// ---- GM2 ----

void GM2::Form_Load() {
    setWindowTitle(QStringLiteral("Usztywnienie tarczą"));
    centre();
    show_picture(Picture1, "GM2_Picture1.bmp");
    Text1->setText(qs(load_GM2(qv_, ctx_.locale)));
}

void GM2::cmdOK_Click() {
    // The raw box text is passed with the locale, so ok_GM2 does all the parsing and range
    // checking.
    if (const Refusal r = ok_GM2(qv_, Text1->text().toStdString(), ctx_.locale)) return show_message(*r);
    unload();
}

// ---- GM4 ----

void GM4::Form_Load() {
    setWindowTitle(qs(step_caption(qv_.Krok_zwichrzenia, "położenie obciążenia")));
    centre();
    const WidokGM4 w = load_GM4(qv_, ctx_.locale);
    Text1->setText(qs(w.Text1));
    show_picture(Picture1, w.obraz);
    // Focus goes to the box so the user can type the value at once.
    Text1->setFocus();
}

void GM4::cmdOK_Click() {
    if (const Refusal r = ok_GM4(qv_, Text1->text().toStdString(), ctx_.locale)) return show_message(*r);
    // The picture is saved only after ok_GM4 accepts the value, into the program directory under
    // the name kGzsys.
    Picture1->canvas().save(ctx_.program_dir / std::string(kGzsys));
    unload();
}

// ---- GM6 ----

void GM6::Form_Load() {
    setWindowTitle(qs(step_caption(qv_.Krok_zwichrzenia, "warunki brzegowe")));
    centre();
    const WidokGM6 w = load_GM6(qv_);
    for (std::size_t i = 0; i < 3; ++i) {
        cmdWarB[i]->setVisible(w.shown[i]);
        // A hidden choice is also disabled, so neither the mouse nor the keyboard can reach it.
        cmdWarB[i]->setEnabled(w.shown[i]);
    }
    // Restores the end condition chosen earlier.
    row->mark(w.marked);
}

void GM6::cmdWarB_Click(int index) {
    choose_GM6(qv_, index);
    row->mark(index);
}

void GM6::cmdOK_Click() {
    // As in GM3, the index is read back from the marked shown button rather than kept from the
    // click.
    if (const Refusal r = ok_GM6(qv_, marked_shown(cmdWarB))) return show_message(*r);
    unload();
}

// ---- GM7 ----

void GM7::Form_Load() {
    setWindowTitle(qs(step_caption(qv_.Krok_zwichrzenia, "moment zginający")));
    centre();
    const WidokGM7 w = load_GM7(qv_, ctx_.locale);
    Label1->setText(qs(w.Label1));
    Label2->setText(qs(w.Label2));
    Label2->adjustSize();
    Text1->setText(qs(w.Text1));
    show_picture(Picture1, w.obraz);
    // Focus goes to the moment box.
    Text1->setFocus();
}

void GM7::cmdOK_Click() {
    if (const Refusal r = ok_GM7(qv_, Text1->text().toStdString(), ctx_.locale)) return show_message(*r);
    unload();
}

// ---- GM9 ----

void GM9::Form_Load() {
    setWindowTitle(qs(step_caption(qv_.Krok_zwichrzenia, "moment zginający")));
    centre();
    const WidokGM9 w = load_GM9(qv_, ctx_.locale);
    Label2->setText(qs(w.Label2));
    Label2->adjustSize();
    Text1->setText(qs(w.Text1));
    Text1->setFocus();
}

void GM9::cmdOK_Click() {
    if (const Refusal r = ok_GM9(qv_, Text1->text().toStdString(), ctx_.locale)) return show_message(*r);
    unload();
}

// ---- GM5 ----

void GM5::Form_Load() {
    setWindowTitle(QStringLiteral("Rodzaj spawania"));
    centre();
    Option1[0]->setChecked(false);
    Option1[1]->setChecked(false);
    // Rodzaj_spawania 1 checks "Mechaniczne" (index 1). Any other value checks "Ręczne", the same
    // mapping that cmdOK_Click writes back.
    Option1[qv_.Rodzaj_spawania == 1 ? 1 : 0]->setChecked(true);
}

// "Mechaniczne" lies outside the frame, so the click clears the other option itself.
void GM5::Option1_Click(int index) {
    // The other option is cleared and the clicked one checked again. Without the second line, a
    // click on the option that is already checked would leave neither checked, because
    // auto-exclusivity is off.
    Option1[index == 0 ? 1 : 0]->setChecked(false);
    Option1[index == 0 ? 0 : 1]->setChecked(true);
}

void GM5::cmdOK_Click() {
    // Option 0 checked gives 0; anything else gives 1.
    ok_GM5(qv_, Option1[0]->isChecked() ? 0 : 1);
    unload();
}

}  // namespace dialogs
