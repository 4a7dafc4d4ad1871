#include "app/section/qv4.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/core/engine_results.h"
#include "app/core/numbers.h"
#include "app/drawing/plain_drawing.h"
#include "app/drawing/state_adapter.h"
#include "app/section/help_key.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"

namespace section {

QV4::QV4(core::QV11& qv, core::Context& ctx)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), qv_(qv), ctx_(ctx) {
    setObjectName(QStringLiteral("QV4"));
    build_controls();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

core::StepResult QV4::Form_Load() {
    ui::Centruj_forme(*this);
    setWindowTitle(QString::fromStdString(qv_.Tytul_programu + " - Właściwości przekroju"));
    tlo_->canvas().cls();
    Picture3->canvas().cls();
    wiersze_.clear();
    if (core::StepResult blad = core::Czytaj_par(qv_, ctx_)) return blad;

    // The drawing takes the box's size in twips and draws its axes in them; the frame then sets
    // its own scale in mm. It leaves the properties as read, but for the wall thickness of a
    // rectangular tube and Jy of a welded channel, which it sets itself.
    Picture3->canvas().reset_scale();
    const drawing::WynikRysunku rysunek =
        drawing::Rysuj_przekroj(Picture3->canvas(), kRysunekQV4, kRysunekQV4,
                                drawing::drawing_input(qv_, ctx_.program_dir), ctx_.services);
    drawing::take_drawing_result(qv_, rysunek);

    print_lines(property_lines(qv_, ctx_.locale));

    const bool edycja = torsion_modulus_editable(qv_);
    WTText->setVisible(edycja);
    WTcm3[0]->setVisible(edycja);
    WTcm3[1]->setVisible(edycja);
    if (edycja) WTText->setText(QString::fromStdString(core::Format_liczby(qv_.WT_przekroju, ctx_.locale)));

    lblCiezar->setText(QString::fromStdString(weight_caption(qv_, ctx_.locale)));
    lblCiezar->adjustSize();
    lblCiezar->show();
    setProperty("HelpContextID", core::properties_help(qv_.Typ_przekroju));
    return std::nullopt;
}

void QV4::print_lines(const std::vector<WierszQV4>& wiersze) {
    ui::Canvas& c = tlo_->canvas();
    c.move_to(300, 100);
    for (const WierszQV4& w : wiersze) {
        c.set_current_x(w.x_twips);
        c.print_line(w.tekst);
    }
    wiersze_ = wiersze;
}

void QV4::cmdOK_Click() {
    ctx_.services.beep();
    if (!WTText->isHidden()) {
        const OdczytWT wt = read_torsion_modulus(WTText->text().toStdString(), ctx_.locale);
        if (!wt.ok) {
            // The window stays open with the box to be corrected.
            ctx_.services.msg_box(wt.komunikat, ui::vbExclamation);
            WTText->setFocus();
            WTText->selectAll();
            return;
        }
        qv_.WT_uzytk = wt.wartosc;
    }
    if (flanges_too_long(qv_)) ctx_.services.msg_box(std::string(kPolkiZaDlugie), ui::vbCritical, "UWAGA:");
    zamykany_ = true;
    hide();
    deleteLater();
}

int QV4::HelpContextID() const { return help_context(*this); }

void QV4::keyPressEvent(QKeyEvent* event) {
    // Enter is its one button's, as in a dialog whose default button is O&K.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return cmdOK_Click();
    QWidget::keyPressEvent(event);
}

void QV4::closeEvent(QCloseEvent* event) {
    // The user cannot close it from the window frame; the program may (at its end).
    if (event->spontaneous() && !zamykany_)
        event->ignore();
    else
        event->accept();
}

}  // namespace section
