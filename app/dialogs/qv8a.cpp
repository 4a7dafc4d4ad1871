/*
 * Runs the buckling-length dialog: the constructor builds the controls and wires the X and Y case
 * rows, OK and Cancel. Form_Load fills every box, heading and case mark from the view that
 * load_QV8A derives from qv_, and it shows the torsional row only when that view asks for it.
 * Picking a case recomputes that axis through choose_case, then remarks its row and refills its μ
 * box. OK reads all six boxes back. It stops at the first refusal and leaves the dialog open.
 * Otherwise it stores each axis, opening GL1A for frame axes, then the torsion values and the
 * remembered factors, writes the file and closes.
 */
#include "app/dialogs/qv8a.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/exchange_files.h"
#include "app/dialogs/choice_row.h"

namespace dialogs {

// build_controls must run before the connects, because it creates rows, cmdOK and cmdCancel, and
// connecting from a null sender would fail.
QV8A::QV8A(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "QV8A") {
    build_controls();
    connect(rows[0], &ChoiceRow::chosen, this, [this](int c) { cmdMi_Click(c); });
    connect(rows[1], &ChoiceRow::chosen, this, [this](int c) { cmdMiy_Click(c); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void QV8A::Form_Load() {
    const WidokQV8A w = load_QV8A(qv_, ctx_.locale);
    setWindowTitle(QString::fromStdString(w.caption));
    centre();
    // The axis μ boxes (Text2[0], Text2[1]) are filled by show_case below, so only the torsional
    // one is set here.
    for (std::size_t i = 0; i < 3; ++i) Text1[i]->setText(QString::fromStdString(w.Text1[i]));
    Text2[2]->setText(QString::fromStdString(w.Text2_skretne));
    for (std::size_t a = 0; a < 2; ++a) {
        Label2[a]->setText(QString::fromStdString(w.naglowki[a]));
        Label2[a]->adjustSize();
        show_case(static_cast<int>(a), w.osie[a]);
    }
    // These five controls are shown or hidden together, and boxes() later reads Text1[2]'s hidden
    // state to tell whether the torsional row applies.
    for (QWidget* c :
         {static_cast<QWidget*>(Label2[2]), static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Text1[2]),
          static_cast<QWidget*>(Label3[2]), static_cast<QWidget*>(Text2[2])})
        c->setVisible(w.wiersz_skretny);
}

void QV8A::show_case(int axis, const OsQV8A& os) {
    rows[static_cast<std::size_t>(axis)]->mark(os.przypadek);
    Text2[static_cast<std::size_t>(axis)]->setText(QString::fromStdString(os.Text2));
}

void QV8A::cmdMi_Click(int index) { show_case(0, choose_case(qv_, 0, index, ctx_.locale)); }

void QV8A::cmdMiy_Click(int index) { show_case(1, choose_case(qv_, 1, index, ctx_.locale)); }

PolaQV8A QV8A::boxes() const {
    PolaQV8A p;
    for (std::size_t i = 0; i < 3; ++i) {
        p.Text1[i] = Text1[i]->text().toStdString();
        p.Text2[i] = Text2[i]->text().toStdString();
    }
    // isHidden reflects the explicit hide or show from Form_Load, whereas isVisible would also be
    // false while the window itself is not shown.
    p.wiersz_skretny = !Text1[2]->isHidden();
    return p;
}

void QV8A::cmdOK_Click() {
    const PolaQV8A pola = boxes();
    if (const Refusal r = read_lengths(qv_, pola, ctx_.locale)) return show_message(*r);
    // Axis 0 (X) is always handled before axis 1 (Y), and Os_ramy tells GL1A which of them it is
    // deciding.
    for (int axis = 0; axis < 2; ++axis) {
        const auto frame = store_axis(qv_, axis, pola, ctx_.locale);
        // A failure or refusal at any step returns with the dialog still open, so the user can
        // correct the boxes and press OK again.
        if (!frame) return show_message(frame.failure());
        if (*frame) {
            // The frame dialog and the dialogs it leads to decide this axis's factor.
            qv_.Os_ramy = static_cast<core::Integer>(axis);
            ctx_.services.show_modal("GL1A");
            // A dialog of the frame closed by its close box ends the run as this Cancel does.
            if (qv_.Anulowano == core::kTak) return cmdCancel_Click();
        }
    }
    if (const Refusal r = store_torsion(qv_, pola, ctx_.locale)) return show_message(*r);
    remember_factors(qv_);
    // The file is written only after every store above, so it receives the final values; a write
    // failure is shown with a critical icon and the dialog stays open.
    if (const core::StepResult failed = core::Zapisz_slu(qv_, ctx_))
        return show_message({failed->text, ui::vbCritical, std::string(kBlad)});
    unload();
}

void QV8A::cmdCancel_Click() {
    // cancel_QV8A is applied before the window unloads.
    cancel_QV8A(qv_);
    unload();
}

}  // namespace dialogs
