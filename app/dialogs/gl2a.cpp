#include "app/dialogs/gl2a.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/exchange_files.h"
#include "app/core/program_files.h"
#include "app/dialogs/choice_row.h"
#include "exchange/file_names.h"

namespace dialogs {

GL2A::GL2A(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GL2A") {
    build_controls();
    // Whenever a support is chosen (by a click, a key or from code) its picture is framed.
    connect(Option1, &QRadioButton::toggled, this, [this] { supports->mark(support()); });
    connect(Option2, &QRadioButton::toggled, this, [this] { supports->mark(support()); });
    connect(supports, &ChoiceRow::chosen, this,
            [this](int n) { (n == kZamocowanie ? Option2 : Option1)->setChecked(true); });
    connect(cmdObliczJ, &QPushButton::clicked, this, [this] { cmdObliczJ_Click(); });
    connect(chkObrot, &QCheckBox::toggled, this, [this] { chkObrot_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GL2A::Form_Load() {
    setWindowTitle(QStringLiteral("Usztywnienia elementu ramy"));
    centre();
    chkObrot->hide();
    const WidokGL2A w = load_GL2A(qv_, ctx_.locale);
    Text1[0]->setText(QString::fromStdString(w.Text1_dl));
    Text1[1]->setText(QString::fromStdString(w.Text1_J));
    if (w.podparcie >= 0) (w.podparcie == kZamocowanie ? Option2 : Option1)->setChecked(true);
    supports->mark(support());
    stezenie_ = brace_from_labels(qv_.GL2A_etykiety);
    show_brace();
}

int GL2A::support() const {
    return Option2->isChecked() ? kZamocowanie : Option1->isChecked() ? kPrzegub : -1;
}

void GL2A::show_brace() {
    Label1->setText(QString::fromStdString(stezenie_.Label1()));
    Label2->setText(QString::fromStdString(stezenie_.Label2()));
    Label1->adjustSize();
    Label2->adjustSize();
}

void GL2A::cmdObliczJ_Click() {
    ctx_.services.show_modal("GL3");
    const auto kom = core::czytaj_plik(ctx_.program_dir, exchange::kStatusFile.application);
    const auto ryg = core::czytaj_plik(ctx_.program_dir, exchange::kGirderInertiaFile.application);
    const auto J = girder_moments(qv_, kom ? std::optional<std::string_view>(*kom) : std::nullopt,
                                  ryg ? std::optional<std::string_view>(*ryg) : std::nullopt);
    if (!J) {
        // The box keeps what it held; the turn by 90 degrees has no girder to turn.
        chkObrot->hide();
        return show_message(J.failure());
    }
    rygiel_ = *J;
    Text1[1]->setText(QString::fromStdString(girder_text(rygiel_.J1, ctx_.locale)));
    chkObrot->show();
}

void GL2A::chkObrot_Click() {
    const core::Single J = chkObrot->isChecked() ? rygiel_.J2 : rygiel_.J1;
    Text1[1]->setText(QString::fromStdString(girder_text(J, ctx_.locale)));
}

void GL2A::cmdOK_Click() {
    const PolaGL2A pola{Text1[0]->text().toStdString(), Text1[1]->text().toStdString(), support()};
    const auto wynik = ok_GL2A(qv_, stezenie_, pola, ctx_.locale);
    if (!wynik) return show_message(wynik.failure());
    if (wynik->nastepne) {
        // The next brace starts from the values of the one just stored.
        stezenie_ = *wynik->nastepne;
        return show_brace();
    }
    if (const core::StepResult failed = core::Zapisz_slu(qv_, ctx_))
        return show_message({failed->text, ui::vbCritical, std::string(kElementyRamy)});
    unload();
}

}  // namespace dialogs
