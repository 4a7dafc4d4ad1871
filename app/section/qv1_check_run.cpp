// QV1: "&Dalej..." and the controls the check run reads and sets. The run itself is
// core::run_check (app/core/check_run.h); here the window hands it what it shows and applies
// what it is told.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "app/core/typed_profile.h"
#include "app/section/qv1.h"
#include "app/section/section_acceptance.h"
#include "app/section/window_font.h"
#include "ui/qt/combo_items.h"
#include "ui/qt/picture_box.h"

namespace section {

void QV1::cmdDalej_Click() {
    qv_.Blad_liczby = std::string(kNieLiczba);
    try {
        core::run_check(qv_, ctx_, *this);
    } catch (const std::exception& e) {
        // Nothing foreseen throws; should anything, the window stays usable.
        ctx_.services.msg_box(unforeseen_error_message(e.what()), ui::vbExclamation, qv_.Tytul_programu);
        enable_wlasciwosci(true);
        set_wait_pointer(false);
        show_window();
    }
}

std::optional<std::string> QV1::force_text(int i) const {
    const QLineEdit* box = Text1[static_cast<std::size_t>(6 + i)];
    if (box->isHidden()) return std::nullopt;
    return box->text().toStdString();
}

std::string QV1::torsion_text() const { return Text2->text().toStdString(); }

std::optional<bool> QV1::welding_stresses() const {
    if (ChkSpawal->isHidden()) return std::nullopt;
    return ChkSpawal->checkState() == Qt::Checked;
}

int QV1::chosen_check_kind() const {
    const QRadioButton* const opcje[] = {optEle, optPrz, optOslot, optZammim};
    for (int i = 0; i < 4; ++i)
        if (opcje[i]->isChecked()) return i;
    return -1;
}

bool QV1::point_force_ticked() const {
    return chkObcpx->isEnabled() && chkObcpx->checkState() == Qt::Checked;
}

// The grade the list's text names: a typed text counts as the entry whose text or grade it
// spells, any other text (or a grade of two entries, neither of them chosen) as no choice (the
// grade stays as it was).
int QV1::steel_index() const {
    return core::steel_entry_named(ui::item_texts(*CmbStal), CmbStal->currentText().toStdString(),
                                   CmbStal->currentIndex());
}

void QV1::settle_steel_text() {
    const int i = steel_index();
    if (i < 0) ctx_.services.beep();
    const int shown = i >= 0 ? i : CmbStal->currentIndex();
    if (shown < 0) return;
    CmbStal->setCurrentIndex(shown);
    CmbStal->setEditText(CmbStal->itemText(shown));
}

std::vector<std::string> QV1::steel_texts() const { return ui::item_texts(*CmbStal); }

core::WalidacjaSprawdzenia QV1::validate_section() {
    const WynikKontroli wynik = Kontrola_przekroju(Przebieg::Sprawdzenie);
    core::WalidacjaSprawdzenia w;
    w.wymiary_mm = wynik.wymiary_mm;
    switch (wynik.stan) {
        case WynikKontroli::Stan::Przyjety:
            w.stan = core::WalidacjaSprawdzenia::Stan::Przyjety;
            break;
        case WynikKontroli::Stan::Odrzucony:
            w.stan = core::WalidacjaSprawdzenia::Stan::Odrzucony;
            break;
        case WynikKontroli::Stan::Blad:
            w.stan = core::WalidacjaSprawdzenia::Stan::Blad;
            w.numer_bledu = wynik.numer_bledu;
            w.tekst = error_message(wynik, qv_);
            break;
    }
    return w;
}

core::StepResult QV1::save_type_picture(const std::filesystem::path& file) {
    if (Picture2->isHidden()) return std::nullopt;
    if (Picture2->canvas().save(file)) return std::nullopt;
    return core::Failure{"Nie można zapisać pliku " + file.filename().string() + " w folderze programu " +
                         file.parent_path().string() + "."};
}

void QV1::show_force_kind(core::RodzajSil rodzaj) {
    struct Wyglad {
        const char* podpis;
        QColor kolor;
    };
    static const Wyglad kWyglad[] = {{"Rozciąganie", QColor(255, 0, 0)},
                                     {"Zginanie", QColor(0, 0, 0)},
                                     {"Ściskanie", QColor(0, 0, 192)},
                                     {"Skręcanie", QColor(128, 0, 128)}};
    const Wyglad& w = kWyglad[static_cast<int>(rodzaj)];
    Label3->show();
    Label3->setText(QString::fromUtf8(w.podpis));
    set_text_colour(Label3, w.kolor);
    Label3->adjustSize();
}

void QV1::focus_force_box(int pole) {
    QLineEdit* box = pole < 5 ? Text1[static_cast<std::size_t>(6 + pole)] : Text2;
    box->setFocus();
    box->selectAll();
}

void QV1::untick_point_force() { chkObcpx->setChecked(false); }
void QV1::enable_dalej(bool on) { cmdDalej->setEnabled(on); }
void QV1::enable_wlasciwosci(bool on) { cmdWlasciwosci->setEnabled(on); }

void QV1::set_wait_pointer(bool on) {
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void QV1::hide_window() { hide(); }
void QV1::show_window() {
    show();
    raise();
    activateWindow();
}

}  // namespace section
