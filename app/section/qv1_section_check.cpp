// The section choice of QV1: Kontrola_przekroju over the window's controls. The validation itself is
// section_validation.h; here the window hands it what it shows, shows a refusal and takes the
// rib step of an accepted section.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>
#include <string>

#include "app/section/box_rules.h"
#include "app/section/qv1.h"
#include "app/section/qv1_section_choice.h"
#include "ui/qt/combo_items.h"

namespace section {

PolaPrzekroju WyborPrzekroju::section_boxes() const {
    PolaPrzekroju p;
    for (int k = 1; k <= 8; ++k)
        p.wymiar[static_cast<std::size_t>(k)] =
            o_.Text1[static_cast<std::size_t>(core::text_box_index(k - 1))]->text().toStdString();
    p.napr_spawalnicze = o_.ChkSpawal->checkState() == Qt::Checked;
    p.przewiazki = o_.optPrzewi->isChecked();
    p.tekst_listy = o_.cmbProfil->currentText().toStdString();
    p.wybrana = o_.cmbProfil->currentIndex();
    p.lista = ui::item_texts(*o_.cmbProfil);
    return p;
}

void WyborPrzekroju::propose_boxes() {
    const std::array<std::optional<std::string>, 9> teksty =
        proposed_boxes(qv_, section_boxes(), ctx_.locale, ctx_.program_dir);
    for (std::size_t k = 1; k < teksty.size(); ++k)
        if (teksty[k])
            o_.Text1[static_cast<std::size_t>(core::text_box_index(static_cast<int>(k) - 1))]->setText(
                QString::fromStdString(*teksty[k]));
}

void WyborPrzekroju::show_refusal(const WynikKontroli& wynik) {
    ctx_.services.msg_box(wynik.komunikat, ui::vbExclamation, qv_.Tytul_programu);
    for (int i = 0; i < wynik.sygnaly; ++i) ctx_.services.beep();
}

WynikKontroli WyborPrzekroju::check_section_entry() {
    WynikKontroli wynik = validate_entry(qv_, o_.cmbProfil->currentText().toStdString());
    if (wynik.stan == WynikKontroli::Stan::Odrzucony) show_refusal(wynik);
    return wynik;
}

WynikKontroli WyborPrzekroju::Kontrola_przekroju(Przebieg przebieg) {
    WynikKontroli wynik = validate_section(qv_, section_boxes(), ctx_.locale, ctx_.program_dir, przebieg);
    if (wynik.stan == WynikKontroli::Stan::Odrzucony) show_refusal(wynik);
    if (!wynik.accepted()) return wynik;
    // The list shows the entry accepted, in its own spelling, in place of a name typed for it.
    if (wynik.pozycja_listy >= 0) o_.cmbProfil->setCurrentIndex(wynik.pozycja_listy);
    if (wynik.zebra == KrokZeber::Odslon)
        o_.Odslon_zebra(0);
    else if (wynik.zebra == KrokZeber::Pokaz)
        o_.Pokaz_zebra();
    return wynik;
}

}  // namespace section
