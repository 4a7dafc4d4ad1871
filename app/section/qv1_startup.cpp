// QV1: the load handler that opens the window at start-up and puts the kept section, steel,
// forces and check kind back, the configuration's forces the start shows afterwards, and the
// window's answer to a core step's PrzyciskiQV1::Odblokuj. What the restore shows is worked out
// by section_restore.h and applied by the section choice.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "app/core/steel_grades.h"
#include "app/section/force_text.h"
#include "app/section/qv1.h"
#include "app/section/qv1_check_options.h"
#include "app/section/qv1_forces.h"
#include "app/section/qv1_section_choice.h"
#include "app/section/section_restore.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

using ui::qs;

// The steel list's positions 0 to 10 (the pipe steels join only for tubes).
constexpr int kGatunkiListy = 11;

}  // namespace

std::optional<std::string> QV1::Form_Load() {
    qv_.Profil_wybrany = core::kTak;
    qv_.Anulowano = 0;
    adjustSize();
    ui::Centruj_forme(*this);
    setWindowTitle(qs(qv_.Tytul_programu + " - Dane podstawowe"));
    initial_state();
    show();
    cmdWlasciwosci->setFocus();

    WynikOdtworzenia plan = BladOdtworzenia{"Inny błąd"};
    try {
        plan = restore_plan(qv_, ctx_.program_dir, ctx_.locale);
        if (plan) wybor_->apply_restore(*plan);
    } catch (const std::exception&) {
        plan = BladOdtworzenia{"Inny błąd"};
    }
    std::optional<std::string> ostrzezenie;
    if (!plan) {
        // The files keep the section that could not be shown (its catalogue may come back) until
        // another one is accepted.
        const bool zachowany = qv_.Przekroj_zachowany && qv_.Przekroj_zachowany->kod == qv_.Typ_przekroju &&
                               qv_.Przekroj_zachowany->sloty == qv_.Przekroj;
        // The window starts without a section, as after opening "&Przekrój"; the user chooses one.
        qv_.Typ_przekroju.clear();
        for (int k = 1; k <= 16; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
        qv_.Nazwa_profilu.clear();
        ostrzezenie = plan.failure().text + "\r\nOstatni przekrój nie zostanie odtworzony.";
        if (zachowany)
            *ostrzezenie +=
                "\r\nPliki qvsys.cfg i qvsys.we2 zachowują go, dopóki nie zostanie przyjęty inny "
                "przekrój.";
    } else if (qv_.Tryb_pracy == 1 || qv_.Tryb_pracy == 2) {
        // A handed-over member is this run's section and is kept for the next start; a section
        // restored from the files stays in them as it is until another one is accepted.
        remember_section();
    }

    choose_kept_steel_grade();
    Pokaz_sily();
    opcje_->choose_check_kind(qv_.Rodzaj_sprawdzenia);
    Opcje_oslabienia();
    if (qv_.Tryb_pracy == 2) {  // a batch starts from "&Dalej..."
        cmdWlasciwosci->setEnabled(false);
        cmdDalej->setEnabled(true);
    }
    // Drawn last, so that a section that could not be restored is not drawn either.
    Picture3->canvas().cls();
    Rysuj_przekroj_z_wymiarami(ui::pixels_to_twips(Picture3->width()),
                               ui::pixels_to_twips(Picture3->height()));
    return ostrzezenie;
}

// The section controls as a window without a section shows them, and the steel list's grades. The
// rib boxes are hidden as "&Przekrój" hides them: the restore shows them for the types whose choice
// shows them.
void QV1::initial_state() {
    for (QWidget* w : std::initializer_list<QWidget*>{Picture2, ChkSpawal, Label3, frmStezenia, Label4,
                                                      chkZebra, ChkZebrak})
        w->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkZebra, ChkZebrak, optPrzewi, optSkratow, cmbProfil, cmdDalej})
        w->setEnabled(false);
    qv_.Wybor_rygla = 0;
    CmbStal->clear();
    qv_.Nazwa_profilu.clear();
    const auto gatunki = core::Gatunki_stali();
    for (int i = 0; i < kGatunkiListy; ++i) {
        const std::string_view nazwa = gatunki[static_cast<std::size_t>(i)].nazwa;
        CmbStal->addItem(QString::fromUtf8(nazwa.data(), static_cast<int>(nazwa.size())));
    }
    CmbStal->show();
}

// The kept grade, or grade 1 where the list does not hold it (a pipe steel kept with a section
// that lists none, or a damaged configuration).
void QV1::choose_kept_steel_grade() {
    const int pozycja = steel_list_position(qv_.Gatunek_stali, CmbStal->count());
    if (pozycja != qv_.Gatunek_stali) {
        qv_.Gatunek_stali = static_cast<core::Integer>(pozycja);
        qv_.Nazwa_stali = CmbStal->itemText(pozycja).toStdString();
    }
    CmbStal->setCurrentIndex(pozycja);
    if (qv_.Gatunek_stali == core::kStalUzytkownika) qv_.Nazwa_stali_uzytk = qv_.Nazwa_stali;
}

void QV1::show_configuration() {
    sily_->show_configured_forces();
    opcje_->choose_check_kind(qv_.Rodzaj_sprawdzenia);
}

void QV1::show_caption(const std::string& podpis) {
    Label4->setText(qs(podpis));
    Label4->adjustSize();
}

void QV1::unlock_buttons() {
    cmdDalej->setEnabled(true);
    cmdWlasciwosci->setEnabled(true);
    unsetCursor();
}

}  // namespace section
