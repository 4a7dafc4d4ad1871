// QV1: "Akceptacja przekroju" and the drawing of the accepted section. What the acceptance writes, runs and
// reads is section_acceptance.h; the window it opens is QV4.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "app/core/exchange_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/drawing/state_adapter.h"
#include "app/drawing/view_drawing.h"
#include "app/section/qv1.h"
#include "app/section/qv1_check_options.h"
#include "app/section/qv1_forces.h"
#include "app/section/qv1_section_choice.h"
#include "app/section/qv4.h"
#include "app/section/section_acceptance.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

QV1::~QV1() {
    // Hidden while whole: a control that holds the focus (the profile list, whose LostFocus the
    // window's parts handle) loses it now, not in the toolkit's part of the destruction, after
    // those parts are gone.
    hide();
    delete qv4_;
}

QV4* QV1::qv4_window() const { return qv4_; }

void QV1::cmdWlasciwosci_Click() {
    qv_.Blad_liczby = std::string(kNieLiczba);
    try {
        if (!acceptance_check()) return;
        if (const core::StepResult blad = core::Zapisz_web(qv_, ctx_)) return acceptance_error(blad->text);
        setCursor(Qt::WaitCursor);
        // The torsional moment's box comes with the other force boxes: a refused section shows
        // neither.
        Pokaz_sily();
        Pokaz_Ms();
        Opcje_oslabienia();
        const int W = ui::pixels_to_twips(Picture3->width());
        const int H = ui::pixels_to_twips(Picture3->height());
        Picture3->canvas().cls();

        const WynikWlasciwosci wynik = compute_properties(qv_, ctx_);
        unsetCursor();
        cmdWlasciwosci->setEnabled(true);
        // Only a section whose properties were computed goes on to the check.
        cmdDalej->setEnabled(wynik == WynikWlasciwosci::Obliczone);
        if (wynik != WynikWlasciwosci::Obliczone) return;

        Rysuj_przekroj_z_wymiarami(W, H);
        show_QV4();
    } catch (const std::exception& e) {
        acceptance_error(unforeseen_error_message(e.what()));
    }
}

// The entry check, the section's description, the per-code check. A refusal has shown its message;
// a section whose boxes cannot be read ends in the trap's message.
bool QV1::acceptance_check() {
    if (!check_section_entry().accepted()) return false;
    show_caption(core::Opis_przekroju(qv_));
    const WynikKontroli wynik = Kontrola_przekroju();
    if (wynik.stan == WynikKontroli::Stan::Blad) acceptance_error(error_message(wynik, qv_));
    return wynik.accepted();
}

void QV1::acceptance_error(const std::string& tekst) {
    ctx_.services.msg_box(tekst, ui::vbExclamation);
    cmdWlasciwosci->setEnabled(true);
    unsetCursor();
}

void QV1::show_QV4() {
    // Loaded on first use; an acceptance while it is open loads it again for the new section.
    if (!qv4_) qv4_ = new QV4(qv_, ctx_);
    const core::StepResult blad = qv4_->Form_Load();
    // The properties read describe the section again: its caption now names the chosen profile.
    show_caption(core::section_caption(qv_));
    if (blad) {
        delete qv4_;
        return acceptance_error(blad->text);
    }
    qv4_->show();
    qv4_->raise();
    qv4_->activateWindow();
}

void QV1::Rysuj_przekroj_z_wymiarami(int W, int H) {
    // The picture alone tells the user: a drawing that stops leaves what it drew.
    const drawing::WynikRysunku wynik = drawing::Rysuj_przekroj_z_widokami(
        Picture3->canvas(), W, H, drawing::drawing_input(qv_, ctx_.program_dir));
    drawing::take_drawing_result(qv_, wynik);
}

}  // namespace section
