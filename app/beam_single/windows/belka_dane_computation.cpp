// Belka_dane: the computation behind cmdOblicz and the print menus of its page.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/beam_printout.h"
#include "app/beam_single/beam_settings.h"
#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/computation.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/desktop_renderer.h"
#include "app/beam_single/windows/hidden_picture.h"
#include "support/file_names.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

void Belka_dane::cmdOblicz_Click() {
    // Whatever happens below, the page shows the last completed computation only after its
    // results window: until then there is nothing to print that matches the data.
    enable_printing(false);
    BeamData& d = belka_.dane;
    take_span();
    d.Jx_belki = liczba_z_pola(Text2->text().toStdString(), ctx_);
    d.E_belki = opt205->isChecked() ? kE205 : kE210;
    const auto show = [this](const Message& m) { ctx_.services.msg_box(m.text, m.style, m.caption); };
    if (const auto m = sprawdz_dane(d)) return show(*m);

    // The sketch with the beam axis is the page's first picture.
    Rysuj_os_szkicu(Picture1->canvas(), belka_.Os_belki);
    const auto szkic = support::resolve(ctx_.program_dir, kRysunekSzkicu);
    if (!Picture1->canvas().save(szkic))
        return show({not_saved_message(szkic), ui::vbExclamation, qv_.Tytul_programu});

    const auto wynik = oblicz(d, qv_.Tytul_programu);
    if (!wynik) {
        show(wynik.failure().komunikat);
        if (wynik.failure().odblokuj_akceptacje && odblokuj_akceptacje_) odblokuj_akceptacje_();
        return;
    }
    ui::Centruj_forme(*this);
    belka_.wynik = wynik.value();

    const auto wykresy = support::resolve(ctx_.program_dir, kRysunekWykresow);
    const bool zapisano = save_Belka_ukr(
        [this](ui::Canvas& c) {
            belka_.Skala_wykresu = Rysuj_wykresy(c, *belka_.wynik, kOsUkryta, kWysokoscWykresow);
            Rysuj_os_wykresu(c, kOsUkryta, belka_.Skala_wykresu);
        },
        wykresy);
    if (!zapisano) return show({not_saved_message(wykresy), ui::vbExclamation, qv_.Tytul_programu});

    ctx_.services.show_modal("Belka_wyn");
    enable_printing(true);
}

void Belka_dane::print_page(TrybDruku tryb) {
    if (!belka_.wynik) return;
    if (const auto m = Drukuj_belke(tryb, *belka_.wynik, belka_.Nazwa_zadania, qv_, ctx_, desktop_renderer()))
        ctx_.services.msg_box(m->text, m->style, m->caption);
}

void Belka_dane::mnuDrukuj_Click() { print_page(TrybDruku::drukarka_z_oknem); }

void Belka_dane::mnuZapiszEMF_Click() { print_page(TrybDruku::plik_emf); }

}  // namespace beam_single
