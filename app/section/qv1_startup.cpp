// QV1: the load handler that opens the window at start-up and puts the kept section, steel,
// forces and check kind back, and the two window parts the core procedures call afterwards (the
// configuration's forces and the unlocking after a failed engine). What the restore shows is
// worked out by section_restore.h; here it is applied to the controls.
#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/steel_grades.h"
#include "app/section/force_text.h"
#include "app/section/qv1.h"
#include "app/section/section_restore.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The steel list's positions 0 to 10 (the pipe steels join only for tubes).
constexpr int kGatunkiListy = 11;

}  // namespace

void QV1::Form_Load() {
    qv_.Profil_wybrany = core::kTak;
    qv_.Anulowano = 0;
    adjustSize();
    ui::Centruj_forme(*this);
    setWindowTitle(qs(qv_.Tytul_programu + " - Dane podstawowe"));
    stan_poczatkowy();
    show();
    cmdWlasciwosci->setFocus();

    WynikOdtworzenia plan = BladOdtworzenia{"Inny błąd"};
    try {
        plan = plan_odtworzenia(qv_, ctx_.program_dir, ctx_.locale);
        if (plan) zastosuj_odtworzenie(*plan);
    } catch (const std::exception&) {
        plan = BladOdtworzenia{"Inny błąd"};
    }
    if (!plan) {
        // The window starts without a section, as after opening "&Przekrój"; the user chooses one.
        qv_.Typ_przekroju.clear();
        for (int k = 1; k <= 16; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
        qv_.Nazwa_profilu.clear();
        ctx_.services.msg_box(plan.failure().text + "\r\nOstatni przekrój nie zostanie odtworzony.",
                              ui::vbExclamation, "UWAGA");
    }

    wybierz_gatunek_stali();
    Pokaz_sily();
    wybierz_rodzaj_sprawdzenia(qv_.Rodzaj_sprawdzenia);
    Opcje_oslabienia();
    if (qv_.Tryb_pracy == 2) {  // a batch starts from "&Dalej..."
        cmdWlasciwosci->setEnabled(false);
        cmdDalej->setEnabled(true);
    }
    // Drawn last, so that a section that could not be restored is not drawn either.
    Picture3->canvas().cls();
    Rysuj_przekroj_z_wymiarami(ui::pixels_to_twips(Picture3->width()), ui::pixels_to_twips(Picture3->height()));
}

// The section controls as a window without a section shows them, and the steel list's grades.
void QV1::stan_poczatkowy() {
    for (QWidget* w : std::initializer_list<QWidget*>{Picture2, ChkSpawal, Label3, frmStezenia, Label4}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{chkZebra, ChkZebrak, optPrzewi, optSkratow, cmbProfil, cmdDalej})
        w->setEnabled(false);
    qv_.Wybor_rygla = 0;
    CmbStal->clear();
    qv_.Nazwa_profilu.clear();
    const auto gatunki = core::gatunki_stali();
    for (int i = 0; i < kGatunkiListy; ++i) {
        const std::string_view nazwa = gatunki[static_cast<std::size_t>(i)].nazwa;
        CmbStal->addItem(QString::fromUtf8(nazwa.data(), static_cast<int>(nazwa.size())));
    }
    CmbStal->show();
}

void QV1::zastosuj_odtworzenie(const PlanOdtworzenia& plan) {
    const auto obraz = [this](const ObrazekOdtworzenia& o) {
        switch (o.zrodlo) {
            case ObrazekOdtworzenia::Zrodlo::Plik: return obrazek(o.plik);
            case ObrazekOdtworzenia::Zrodlo::imlWym: return obraz_listy(imlWym, o.indeks);
            case ObrazekOdtworzenia::Zrodlo::imlSzare: return obraz_listy(imlSzare, o.indeks);
            case ObrazekOdtworzenia::Zrodlo::Brak: break;
        }
        return QImage();
    };
    if (plan.etykieta_rodziny) {
        Label2[0]->setText(qs(*plan.etykieta_rodziny));
        Label2[0]->show();
        cmbProfil->clear();
        for (const std::string& wpis : plan.lista_profili) cmbProfil->addItem(qs(wpis));
        cmbProfil->resize(ui::twips_size(plan.szerokosc_listy_twips, 360).width(), cmbProfil->height());
        cmbProfil->show();  // stays disabled until "&Walcowany (jednogał.)" is opened
        cmbProfil->setCurrentIndex(plan.pozycja_profilu);
    }
    if (plan.obrazek_typu.zrodlo != ObrazekOdtworzenia::Zrodlo::Brak) {
        pokaz_obrazek(Picture2, obraz(plan.obrazek_typu));
        Picture2->show();
    }
    if (plan.przycisk >= 0 && plan.przycisk < static_cast<int>(Picture1.size())) {
        ui::PictureBox* przycisk = Picture1[static_cast<std::size_t>(plan.przycisk)];
        przycisk->show();
        pokaz_obrazek(przycisk, obraz(plan.obrazek_przycisku));
    }
    for (const PoleOdtworzone& p : plan.pola) {
        Label2[static_cast<std::size_t>(p.miejsce)]->setText(qs(p.podpis));
        Label2[static_cast<std::size_t>(p.miejsce)]->show();
        QLineEdit* pole = Text1[static_cast<std::size_t>(indeks_pola(p.miejsce))];
        pole->setText(qs(p.tekst));
        pole->show();
    }
    if (plan.fokus_pola) Text1[0]->setFocus();
    if (plan.napr_spawalnicze) {
        ChkSpawal->show();
        ChkSpawal->setChecked(*plan.napr_spawalnicze);
    }
    if (plan.zebra) Odslon_zebra(-1);
    if (plan.stezenia) {
        frmStezenia->show();
        optPrzewi->setEnabled(plan.stezenia->przewiazki_dostepne);
        optSkratow->setEnabled(plan.stezenia->skratowanie_dostepne);
        // Choosing an option runs its Click, which sets Rodzaj_stezen.
        (plan.stezenia->przewiazki ? optPrzewi : optSkratow)->setChecked(true);
    }
    if (plan.nazwa_profilu) {
        qv_.Nazwa_profilu = *plan.nazwa_profilu;
        Label4->setText(qs(qv_.Nazwa_profilu));
        Label4->adjustSize();
        Label4->show();
        cmbProfil->hide();
    }
    if (plan.stale_rurowe) dodaj_stale_rurowe();
    if (plan.pomoc) ustaw_pomoc(*plan.pomoc);
}

// The kept grade, or grade 1 where the list does not hold it (a pipe steel kept with a section
// that lists none, or a damaged configuration).
void QV1::wybierz_gatunek_stali() {
    const int pozycja = pozycja_gatunku(qv_.Gatunek_stali, CmbStal->count());
    if (pozycja != qv_.Gatunek_stali) {
        qv_.Gatunek_stali = static_cast<core::Integer>(pozycja);
        qv_.Nazwa_stali = CmbStal->itemText(pozycja).toStdString();
    }
    CmbStal->setCurrentIndex(pozycja);
    if (qv_.Gatunek_stali == core::kStalUzytkownika) qv_.Nazwa_stali_uzytk = qv_.Nazwa_stali;
}

// Chooses the check kind's option (running its Click); any other value chooses none. An option
// the section does not allow (disabled by Opcje_oslabienia) is not chosen again over the
// "Elementu" it fell back to.
void QV1::wybierz_rodzaj_sprawdzenia(int rodzaj) {
    QRadioButton* const opcje[] = {optEle, optPrz, optOslot, optZammim};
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

void QV1::pokaz_konfiguracje() {
    for (int i = 0; i <= 4; ++i) {
        Text1[static_cast<std::size_t>(6 + i)]->setText(
            qs(tekst_sily(qv_.Sily[static_cast<std::size_t>(i)], ctx_.locale)));
    }
    Pokaz_sily();  // the boxes of the section's shape group; the web's point force only for group 7
    if (chkObcpx->isEnabled()) chkObcpx->setChecked(qv_.Sila_na_srodnik == core::kTak);
    wybierz_rodzaj_sprawdzenia(qv_.Rodzaj_sprawdzenia);
    Text2->setText(qs(tekst_Ms(qv_.Ms, ctx_.locale)));
}

void QV1::odblokuj() {
    cmdDalej->setEnabled(true);
    cmdWlasciwosci->setEnabled(true);
    unsetCursor();
}

}  // namespace section
