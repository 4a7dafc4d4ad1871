#include "app/dialogs/gl1a.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/brace_step.h"
#include "app/dialogs/choice_row.h"

namespace dialogs {

GL1A::GL1A(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GL1A") {
    build_controls();
    connect(schemes, &ChoiceRow::chosen, this, [this](int i) { Picture2_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GL1A::Form_Load() {
    setWindowTitle(QStringLiteral("Sztywność elementu ramy"));
    centre();
    Label1->setText(QString::fromStdString(frame_heading(qv_)));
    Label1->adjustSize();
    stan_ = load_GL1A(qv_);
    // The options show what was remembered; no option stays chosen where none was.
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    if (stan_.koniec1 >= 0) (stan_.koniec1 == 1 ? Option2 : Option1)->setChecked(true);
    if (stan_.koniec2 >= 0) (stan_.koniec2 == 1 ? Option4 : Option3)->setChecked(true);
    show_state();
}

void GL1A::show_state() {
    schemes->mark(stan_.schemat);
    fraGorar->setVisible(stan_.fraGorar);
    fraDolr->setVisible(stan_.fraDolr);
}

void GL1A::Picture2_Click(int index) {
    choose_scheme(qv_, stan_, index);
    show_state();
}

void GL1A::read_options() {
    stan_.koniec1 = Option2->isChecked() ? 1 : Option1->isChecked() ? 0 : -1;
    stan_.koniec2 = Option4->isChecked() ? 1 : Option3->isChecked() ? 0 : -1;
}

void GL1A::cmdOK_Click() {
    read_options();
    const auto krok = ok_GL1A(qv_, stan_);
    if (!krok) return show_message(krok.failure());
    if (*krok == KrokGL1A::Slup2odc) {
        // Until the column dialog has computed, the user is back here.
        qv_.Powrot_sl_2odc = 1;
        ctx_.services.show_modal("Slup2odc");
        if (qv_.Anulowano == core::kTak) return unload();  // closed by its close box: the run ends
        if (qv_.Powrot_sl_2odc == 1) return;               // back: another scheme may be chosen
        unload();
        return;
    }
    core::Pokaz_stezenie(qv_, ctx_);
    // The brace dialog stays open until the last brace; then this dialog closes too.
    unload();
}

}  // namespace dialogs
