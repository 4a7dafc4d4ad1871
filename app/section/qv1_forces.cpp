#include "app/section/qv1_forces.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/core/section_types.h"
#include "app/section/force_text.h"
#include "app/section/qv1.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"

namespace section {

void SilyQV1::connect_controls() {
    QObject::connect(o_.chkObcpx, &QCheckBox::stateChanged, &o_, [this] { chkObcpx_Click(); });
}

void SilyQV1::Pokaz_sily() {
    for (int k = 1; k <= 5; ++k) {
        o_.Text1[static_cast<std::size_t>(k + 5)]->show();
        o_.lblSila[static_cast<std::size_t>(k)]->show();
    }
    o_.Picture3->show();
    o_.chkObcpx->setEnabled(false);
    qv_.Grupa_przekroju = core::section_group(qv_.Typ_przekroju);
    const core::SilyGrupy sily = core::group_forces(qv_.Grupa_przekroju).value();
    const bool bierze[] = {sily.N, sily.Mx, sily.My, sily.Vx, sily.Vy};
    for (int k = 1; k <= 5; ++k) {
        if (bierze[k - 1]) continue;
        o_.Text1[static_cast<std::size_t>(k + 5)]->hide();
        o_.lblSila[static_cast<std::size_t>(k)]->hide();
    }
    if (sily.sila_na_srodnik) o_.chkObcpx->setEnabled(true);
}

void SilyQV1::Pokaz_Ms() {
    o_.Text2->show();
    o_.lblSila[0]->show();
}

void SilyQV1::write_force_boxes() {
    for (int i = 0; i <= 4; ++i) {
        const std::string tekst = force_text(qv_.Sily[static_cast<std::size_t>(i)], ctx_.locale);
        o_.Text1[static_cast<std::size_t>(6 + i)]->setText(QString::fromStdString(tekst));
    }
}

void SilyQV1::Form_Paint() {
    write_force_boxes();
    o_.Label3->show();
    // Compared in single precision, as N is kept: N = 0.001 is bending, not tension.
    const core::Single N = qv_.Sily[0];
    if (N > 0.001f) {
        o_.Label3->setText(QStringLiteral("Rozciąganie"));
        set_text_colour(o_.Label3, QColor(255, 0, 0));
    } else if (N < -0.001f) {
        o_.Label3->setText(QStringLiteral("Ściskanie"));
        set_text_colour(o_.Label3, QColor(0, 0, 192));
    } else {
        o_.Label3->setText(QStringLiteral("Zginanie"));
    }
    o_.Label3->adjustSize();
}

void SilyQV1::show_configured_forces() {
    write_force_boxes();
    Pokaz_sily();  // the boxes of the section's shape group; the web's point force only for group 7
    if (o_.chkObcpx->isEnabled()) o_.chkObcpx->setChecked(qv_.Sila_na_srodnik == core::kTak);
    o_.Text2->setText(QString::fromStdString(moment_text(qv_.Ms, ctx_.locale)));
}

void SilyQV1::show_force_set() {
    write_force_boxes();
    o_.Text2->setText(QString::fromStdString(moment_text(qv_.Ms, ctx_.locale)));
    // Ticked even while disabled: the check run takes the point force only from an enabled box.
    o_.chkObcpx->setChecked(qv_.Sila_na_srodnik == core::kTak);
}

void SilyQV1::chkObcpx_Click() {
    qv_.Sila_na_srodnik = o_.chkObcpx->checkState() == Qt::Checked ? core::kTak : core::kNie;
}

}  // namespace section
