// QV1: "Akceptacja przekroju", the force boxes it brings into line with the section, and the
// drawing of the accepted section. What the acceptance writes, runs and reads is
// section_acceptance.h; the window it opens is QV4.
#include <exception>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/exchange_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/drawing/state_adapter.h"
#include "app/drawing/view_drawing.h"
#include "app/section/qv1.h"
#include "app/section/qv4.h"
#include "app/section/section_acceptance.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

QV1::~QV1() { delete qv4_; }

QV4* QV1::okno_QV4() const { return qv4_; }

void QV1::cmdWlasciwosci_Click() {
    qv_.Blad_liczby = std::string(kNieLiczba);
    try {
        if (!akceptacja_sprawdz()) return;
        if (const core::StepResult blad = core::Zapisz_web(qv_, ctx_)) return akceptacja_blad(blad->text);
        setCursor(Qt::WaitCursor);
        Pokaz_sily();
        Opcje_oslabienia();
        const int W = ui::pixels_to_twips(Picture3->width());
        const int H = ui::pixels_to_twips(Picture3->height());
        Picture3->canvas().cls();

        const WynikWlasciwosci wynik = Oblicz_wlasciwosci(ctx_);
        unsetCursor();
        cmdWlasciwosci->setEnabled(true);
        // Only a section whose properties were computed goes on to the check.
        cmdDalej->setEnabled(wynik == WynikWlasciwosci::Obliczone);
        if (wynik != WynikWlasciwosci::Obliczone) return;

        Rysuj_przekroj_z_wymiarami(W, H);
        pokaz_QV4();
    } catch (const std::exception& e) {
        akceptacja_blad(komunikat_nieprzewidziany(e.what()));
    }
}

// The entry check, the section's description and torsional-moment box, the per-code check. A
// refusal has shown its message; a section whose boxes cannot be read ends in the trap's message.
bool QV1::akceptacja_sprawdz() {
    if (!Kontrola_przekroju_wejscie().przyjety()) return false;
    core::Opis_przekroju(qv_, ctx_);
    Pokaz_Ms();
    const WynikKontroli wynik = Kontrola_przekroju();
    if (wynik.stan == WynikKontroli::Stan::Blad) akceptacja_blad(komunikat_bledu(wynik, qv_));
    return wynik.przyjety();
}

void QV1::akceptacja_blad(const std::string& tekst) {
    ctx_.services.msg_box(tekst, ui::vbExclamation);
    cmdWlasciwosci->setEnabled(true);
    unsetCursor();
}

void QV1::pokaz_QV4() {
    // Loaded on first use; an acceptance while it is open loads it again for the new section.
    if (!qv4_) qv4_ = new QV4(qv_, ctx_);
    if (const core::StepResult blad = qv4_->Form_Load()) {
        delete qv4_;
        return akceptacja_blad(blad->text);
    }
    qv4_->show();
    qv4_->raise();
    qv4_->activateWindow();
}

void QV1::Pokaz_sily() {
    for (int k = 1; k <= 5; ++k) {
        Text1[static_cast<std::size_t>(k + 5)]->show();
        lblSila[static_cast<std::size_t>(k)]->show();
    }
    Picture3->show();
    chkObcpx->setEnabled(false);
    qv_.Grupa_przekroju = grupa_przekroju(qv_.Typ_przekroju);
    const core::SilyGrupy sily = core::sily_grupy(qv_.Grupa_przekroju).value();
    const bool bierze[] = {sily.N, sily.Mx, sily.My, sily.Vx, sily.Vy};
    for (int k = 1; k <= 5; ++k) {
        if (bierze[k - 1]) continue;
        Text1[static_cast<std::size_t>(k + 5)]->hide();
        lblSila[static_cast<std::size_t>(k)]->hide();
    }
    if (sily.sila_na_srodnik) chkObcpx->setEnabled(true);
}

void QV1::Pokaz_Ms() {
    Text2->show();
    lblSila[0]->show();
}

void QV1::Rysuj_przekroj_z_wymiarami(int W, int H) {
    // The picture alone tells the user: a drawing that stops leaves what it drew.
    const drawing::WynikRysunku wynik = drawing::Rysuj_przekroj_z_widokami(
        Picture3->canvas(), W, H, drawing::dane_rysunku(qv_, ctx_.program_dir));
    drawing::przyjmij_wynik(qv_, wynik);
}

}  // namespace section
