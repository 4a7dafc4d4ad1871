#include "app/section/qv1_check_options.h"

#include <QCheckBox>
#include <QRadioButton>
#include <functional>

#include "app/core/dialog_step.h"
#include "app/core/exchange_files.h"
#include "app/section/qv1.h"
#include "app/section/section_choices.h"

namespace section {

void OpcjeSprawdzenia::connect_controls() {
    // Setting an option or a check box from code runs its Click, as the user's choice would.
    const auto gdy_wybrana = [this](QRadioButton* option, std::function<void()> click) {
        QObject::connect(option, &QRadioButton::toggled, &o_, [click = std::move(click)](bool on) {
            if (on) click();
        });
    };
    gdy_wybrana(o_.optEle, [this] { optEle_Click(); });
    gdy_wybrana(o_.optPrz, [this] { optEle_Click(); });  // "Przekroju" acts as "Elementu" does
    gdy_wybrana(o_.optZammim, [this] { optZammim_Click(); });
    gdy_wybrana(o_.optPrzewi, [this] { qv_.Rodzaj_stezen = 0; });
    gdy_wybrana(o_.optSkratow, [this] { qv_.Rodzaj_stezen = 1; });
    // "Żebra krótkie" starts greyed: neither ticked nor clear, so that the rib step neither clears
    // its spacing nor asks for it. Greyed is the start's alone: once the box leaves it, by the user or
    // by the restore ticking or clearing it from the kept spacing, it holds ticked or clear only, so
    // that a click and Space both tick a clear box (with the third state kept, a restored clear box
    // went greyed, not ticked, and took a second press).
    QObject::connect(o_.ChkZebrak, &QCheckBox::stateChanged, &o_, [this](int stan) {
        if (stan != Qt::PartiallyChecked) o_.ChkZebrak->setTristate(false);
    });
}

void OpcjeSprawdzenia::Opcje_oslabienia() {
    const std::string& kod = qv_.Typ_przekroju;
    const bool otwory = holes_allowed(kod);
    o_.optOslot->setEnabled(otwory);
    if (!otwory && o_.optOslot->isChecked()) {
        o_.optEle->setChecked(true);
        ctx_.services.msg_box(
            "PN nie przewiduje obliczenia osłabienia otworami dla takiego przekroju\r\nobliczam nośność "
            "elementu",
            ui::vbInformation, "UWAGA");
    }
    const bool mimosrod = eccentric_connection_allowed(kod);
    o_.optZammim->setEnabled(mimosrod);
    if (!mimosrod && o_.optZammim->isChecked()) o_.optEle->setChecked(true);
}

void OpcjeSprawdzenia::choose_check_kind(int rodzaj) {
    QRadioButton* const opcje[] = {o_.optEle, o_.optPrz, o_.optOslot, o_.optZammim};
    if (rodzaj >= 0 && rodzaj <= 3) {
        QRadioButton* opcja = opcje[rodzaj];
        if (opcja->isEnabled()) opcja->setChecked(true);
        return;
    }
    for (QRadioButton* o : opcje) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void OpcjeSprawdzenia::Odslon_zebra(core::Integer A) {
    for (QCheckBox* box : {o_.chkZebra, o_.ChkZebrak}) {
        box->setEnabled(true);
        box->show();
    }
    if (A != -1) return;
    o_.chkZebra->setCheckState(qv_.Sily[10] > 0 ? Qt::Checked : Qt::Unchecked);
    o_.ChkZebrak->setCheckState(qv_.Sily[11] > 0 ? Qt::Checked : Qt::Unchecked);
}

void OpcjeSprawdzenia::Pokaz_zebra() {
    // A greyed box neither clears its spacing nor opens the dialog.
    if (o_.chkZebra->checkState() == Qt::Unchecked) qv_.Sily[10] = 0;
    if (o_.ChkZebrak->checkState() == Qt::Unchecked) qv_.Sily[11] = 0;
    if (o_.chkZebra->checkState() == Qt::Checked || o_.ChkZebrak->checkState() == Qt::Checked)
        core::show_dialog(qv_, ctx_, "GW1");
}

void OpcjeSprawdzenia::write_rib_spacings() {
    if (const core::StepResult blad = core::Zapisz_zeb(qv_, ctx_))
        ctx_.services.msg_box(blad->text, ui::vbExclamation, qv_.Tytul_programu);
}

void OpcjeSprawdzenia::Stezenia() {
    o_.Stezenia_podane = 0;
    ctx_.services.show_modal("GW0");
}

void OpcjeSprawdzenia::Spawalnicze() {
    o_.ChkSpawal->show();
    o_.ChkSpawal->setChecked(qv_.Napr_spawalnicze == 1);
}

void OpcjeSprawdzenia::optEle_Click() {
    if (qv_.Grupa_przekroju == 7) o_.chkObcpx->setEnabled(true);
}

void OpcjeSprawdzenia::optZammim_Click() { o_.chkObcpx->setEnabled(false); }

}  // namespace section
