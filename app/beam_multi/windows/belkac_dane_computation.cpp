// Belkac_dane: the computation behind cmdOblicz.
#include <QLineEdit>
#include <QRadioButton>

#include "app/beam_multi/diagram_drawing.h"
#include "app/beam_multi/loads.h"
#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_single/beam_settings.h"
#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/windows/hidden_picture.h"
#include "support/file_names.h"
#include "ui/qt/picture_box.h"

namespace beam_multi {

// The length is taken first, so a refused length stops here with nothing else read. Jx and E come
// next, and a load off the beam stops the computation before any picture is written.
void Belkac_dane::cmdOblicz_Click() {
    if (!take_length()) return;
    stan_.belka.Jx_belki = beam_single::liczba_z_pola(Text2->text().toStdString(), ctx_);
    stan_.belka.E_belki = opt205->isChecked() ? kE205 : kE210;
    const auto pokaz = [this](const std::string& tekst) {
        ctx_.services.msg_box(tekst, ui::vbExclamation, qv_.Tytul_programu);
    };
    if (const auto poza = check_loads_on_beam(stan_.belka)) return show_message(*poza);

    // The sketch with the beam axis is the page's first picture.
    beam_single::Rysuj_os_szkicu(Picture1->canvas(), stan_.Os_belki);
    const auto szkic = support::resolve(ctx_.program_dir, beam_single::kRysunekSzkicu);
    // The sketch is saved before solving, so belka1.bmp exists even when `Oblicz` then fails.
    if (!Picture1->canvas().save(szkic)) return pokaz(beam_single::not_saved_message(szkic));

    auto wyniki = Oblicz(stan_.belka);
    if (!wyniki) {
        pokaz(wyniki.failure().tekst);
        // Only a failure marked `inny_blad` gives the acceptance back, and only when a callback
        // was given.
        if (wyniki.failure().inny_blad && odblokuj_akceptacje_) odblokuj_akceptacje_();
        return;
    }
    stan_.wyniki = std::move(wyniki.value());
    // The scale is copied out of the results before drawing, because the drawing lambda below
    // reads `stan_.Skala_wykresu`.
    stan_.Skala_wykresu = stan_.wyniki->skale.Skala_wykresu;

    const auto wykresy = support::resolve(ctx_.program_dir, beam_single::kRysunekWykresow);
    const bool zapisano = beam_single::save_Belka_ukr(
        [this](ui::Canvas& c) {
            rysuj_wykresy(c, kOsBelka_ukr, *stan_.wyniki);
            rysuj_os_wydruku(c, kOsBelka_ukr, stan_.Skala_wykresu);
        },
        wykresy);
    // If belka2.bmp cannot be written, the new results stay in the state, but the results window
    // is not shown.
    if (!zapisano) return pokaz(beam_single::not_saved_message(wykresy));

    ctx_.services.show_modal("Belka_wync");
}

}  // namespace beam_multi
