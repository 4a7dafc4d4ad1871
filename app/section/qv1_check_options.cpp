// QV1: the check-kind options, the rib boxes, the welding-stress and web point-load boxes, the
// profile list's loss of focus, the bracing dialog, the steel question and the repaint handler.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/core/steel_grades.h"
#include "app/section/force_text.h"
#include "app/section/qv1.h"

namespace section {

namespace {

void ustaw_kolor(QLabel* label, QColor kolor) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kolor);
    label->setPalette(palette);
}

}  // namespace

void QV1::Opcje_oslabienia() {
    const std::string& kod = qv_.Typ_przekroju;
    const bool otwory = holes_allowed(kod);
    optOslot->setEnabled(otwory);
    if (!otwory && optOslot->isChecked()) {
        optEle->setChecked(true);
        ctx_.services.msg_box(
            "PN nie przewiduje obliczenia osłabienia otworami dla takiego przekroju\r\nobliczam nośność elementu",
            ui::vbInformation, "UWAGA");
    }
    const bool mimosrod = eccentric_connection_allowed(kod);
    optZammim->setEnabled(mimosrod);
    if (!mimosrod && optZammim->isChecked()) optEle->setChecked(true);
}

void QV1::Odslon_zebra(core::Integer A) {
    for (QCheckBox* box : {chkZebra, ChkZebrak}) {
        box->setEnabled(true);
        box->show();
    }
    if (A != -1) return;
    chkZebra->setCheckState(qv_.Sily[10] > 0 ? Qt::Checked : Qt::Unchecked);
    ChkZebrak->setCheckState(qv_.Sily[11] > 0 ? Qt::Checked : Qt::Unchecked);
}

void QV1::Pokaz_zebra() {
    // A greyed box neither clears its spacing nor opens the dialog.
    if (chkZebra->checkState() == Qt::Unchecked) qv_.Sily[10] = 0;
    if (ChkZebrak->checkState() == Qt::Unchecked) qv_.Sily[11] = 0;
    if (chkZebra->checkState() == Qt::Checked || ChkZebrak->checkState() == Qt::Checked)
        ctx_.services.show_modal("GW1");
}

void QV1::Stezenia() {
    Stezenia_podane = 0;
    ctx_.services.show_modal("GW0");
}

// A thickness beyond the grade's table: the user gives the strengths (or cancels the run).
void QV1::Pytaj_o_stal(core::Single& tmax) {
    if (core::Pytaj_o_stal(qv_, ctx_, tmax) == core::PrzyciskiQV1::Odblokuj) odblokuj();
}

void QV1::Spawalnicze() {
    ChkSpawal->show();
    ChkSpawal->setChecked(qv_.Napr_spawalnicze == 1);
}

void QV1::chkObcpx_Click() { qv_.Sila_na_srodnik = chkObcpx->checkState() == Qt::Checked ? core::kTak : core::kNie; }

void QV1::cmbProfil_LostFocus() {
    for (const char* name : {"mnuDwuteo", "mnuTeowy", "mnuKatown", "mnuRura", "mnuSpawany", "mnuWielog"})
        menu_item(QString::fromLatin1(name))->setEnabled(true);
    Label4->hide();
    qv_.Profil_wybrany = core::kTak;  // also with nothing selected: the kept record number stays
}

// "Elementu" and "Przekroju": an I-section (group 7) may carry a point load on its web.
void QV1::optEle_Click() {
    if (qv_.Grupa_przekroju == 7) chkObcpx->setEnabled(true);
}

void QV1::optZammim_Click() { chkObcpx->setEnabled(false); }

void QV1::Form_Paint() {
    for (int i = 0; i <= 4; ++i) {
        const std::string tekst = tekst_sily(qv_.Sily[static_cast<std::size_t>(i)], ctx_.locale);
        Text1[static_cast<std::size_t>(6 + i)]->setText(QString::fromStdString(tekst));
    }
    Label3->show();
    // Compared in single precision, as N is kept: N = 0.001 is bending, not tension.
    const core::Single N = qv_.Sily[0];
    if (N > 0.001f) {
        Label3->setText(QStringLiteral("Rozciąganie"));
        ustaw_kolor(Label3, QColor(255, 0, 0));
    } else if (N < -0.001f) {
        Label3->setText(QStringLiteral("Ściskanie"));
        ustaw_kolor(Label3, QColor(0, 0, 192));
    } else {
        Label3->setText(QStringLiteral("Zginanie"));
    }
    Label3->adjustSize();
}

}  // namespace section
