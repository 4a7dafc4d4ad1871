/*
 * Runs the continuous beam's data dialog over the shared StanBelkiCiaglej. Form_Load reads the
 * node table from the user's settings file, fills the span and Jx fields, and records the sketch
 * axis from Line1. Each button then edits stan_.belka and calls redraw, which renumbers the
 * supports, redraws the sketch and re-enables the buttons. The load buttons and the add-support
 * button first apply the span typed in Text1 through take_length, so loads are set against the
 * current length. The sub-dialogs are opened by name and answer only through stan_, and
 * cmdExit_Click writes the node table back before closing.
 */
#include "app/beam_multi/windows/belkac_dane.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/beam_multi/belkac_cfg.h"
#include "app/beam_multi/loads.h"
#include "app/beam_multi/node_table.h"
#include "app/beam_multi/sketch.h"
#include "app/beam_single/beam_settings.h"
#include "app/beam_single/windows/controls.h"
#include "app/core/program_files.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"

namespace beam_multi {

using beam_single::qs;

Belkac_dane::Belkac_dane(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                         std::function<void()> odblokuj_akceptacje, QWidget* parent)
    : QDialog(parent), qv_(qv), ctx_(ctx), stan_(stan), odblokuj_akceptacje_(std::move(odblokuj_akceptacje)) {
    setObjectName(QStringLiteral("Belkac_dane"));
    setWindowTitle(QStringLiteral("Belka wieloprzęsłowa: DANE"));
    setModal(true);
    setFont(beam_single::window_font(8.25));
    build_controls();
    connect_handlers();
}

void Belkac_dane::Form_Load() {
    TablicaWezlow& wezly = stan_.belka.wezly;
    // A missing file gives pinned ends, no intermediate support and 6 m; so does one that cannot
    // be used, with a word and a copy of it kept.
    wezly = core::read_user_settings(ctx_, kPlikBelkac, czytaj_Belkac_cfg, kPrzyjetoDomyslnaTablice)
                .value_or(domyslna_tablica());
    Text1->setText(qs(beam_single::tekst_rozpietosci(na_mm(wezly.L()), ctx_.locale)));
    // Jx is copied from qv_ on every load, replacing whatever the state held before.
    stan_.belka.Jx_belki = qv_.Jx_przekroju;
    Text2->setText(qs(beam_single::tekst_Jx(stan_.belka.Jx_belki, ctx_.locale)));
    // redraw draws along Os_belki, so Form_Load has to set it before the first redraw.
    stan_.Os_belki = {static_cast<Integer>(Line1->X1()), static_cast<Integer>(Line1->X2()),
                      static_cast<Integer>(Line1->Y1())};
    redraw();
    ui::Centruj_forme(*this);
}

void Belkac_dane::redraw() {
    // The numbering is recomputed on each redraw and kept in numeracja_, because update_buttons
    // reads it to decide whether another support may be added.
    numeracja_ = Numeruj_podpory(stan_.belka.wezly);
    draw_sketch(Picture1->canvas(), stan_.Os_belki, stan_.belka, numeracja_);
    update_buttons();
}

void Belkac_dane::update_buttons() {
    const ObciazeniaBelki& o = stan_.belka.obciazenia;
    cmdEdytP->setEnabled(!o.Silac.empty());
    cmdEdytM->setEnabled(!o.Momentc.empty());
    cmdEdytq->setEnabled(!o.Obcc.empty());
    cmdDodajP->setEnabled(mozna_dodac_sile(o));
    cmdDodajM->setEnabled(mozna_dodac_moment(o));
    cmdDodajq->setEnabled(mozna_dodac_obciazenie(o));
    cmdDodajpp->setEnabled(mozna_dodac_podpore(numeracja_));
}

void Belkac_dane::show_message(const Komunikat& k) const { ctx_.services.msg_box(k.tekst, k.styl, k.tytul); }

bool Belkac_dane::take_length() {
    // The typed span goes through Nowa_dlugosc. On refusal, the field is reset to the previous
    // span in mm, the message is shown, and false tells the caller to stop. The sketch is redrawn
    // only when the length really changed.
    const Single L_mm = beam_single::liczba_z_pola(Text1->text().toStdString(), ctx_);
    const Single przed = stan_.belka.wezly.L();
    const OdpowiedzDlugosci o = Nowa_dlugosc(stan_.belka, L_mm);
    if (o.komunikat) {
        Text1->setText(qs(beam_single::tekst_rozpietosci(na_mm(przed), ctx_.locale)));
        show_message(*o.komunikat);
        return false;
    }
    if (stan_.belka.wezly.L() != przed) redraw();
    // What did not fit the new length, said over the sketch that shows where it went.
    if (const auto zmiany = describe_length_change(o.zmiany, stan_.belka.wezly.L(), ctx_.locale))
        show_message(*zmiany);
    return true;
}

void Belkac_dane::Text1_LostFocus() { take_length(); }

void Belkac_dane::cmdLewaP_Click() {
    Zmien_lewy_koniec(stan_.belka.wezly);
    redraw();
}

void Belkac_dane::cmdPrawaP_Click() {
    Zmien_prawy_koniec(stan_.belka.wezly);
    redraw();
}

void Belkac_dane::cmdDodajpp_Click() {
    stan_.Stan_podpory = kDodawaniePodpory;
    ctx_.services.show_modal("Belkappc");
    // The support dialog answers through stan_: kZrezygnowano means cancel, and otherwise
    // Wartosc_podpory holds the chosen position. The length is applied only after a confirmed
    // choice and before the support is added.
    if (stan_.Stan_podpory == kZrezygnowano || !take_length()) return;
    const Odpowiedz o = Dodaj_podpore(stan_.belka.wezly, stan_.Wartosc_podpory);
    if (o.komunikat) return show_message(*o.komunikat);
    if (o.zmieniono) redraw();
}

void Belkac_dane::cmdUsun_pp_Click() {
    stan_.Stan_podpory = kUsuwaniePodpory;
    ctx_.services.show_modal("Belkappc");
    // Unlike adding, removing a support does not apply the typed length first.
    if (stan_.Stan_podpory == kZrezygnowano) return;
    const Odpowiedz o = Usun_podpore(stan_.belka.wezly, stan_.Wartosc_podpory);
    if (o.komunikat) return show_message(*o.komunikat);
    if (o.zmieniono) redraw();
}

void Belkac_dane::cmdDodajP_Click() {
    // The add check is repeated after take_length rather than trusting the button's state, because
    // a new length can move or drop loads.
    if (!take_length() || !mozna_dodac_sile(stan_.belka.obciazenia)) return;
    ctx_.services.show_modal("Belka_Pc");
    // The sketch is redrawn whatever the dialog did, since its outcome is not returned here.
    redraw();
}

void Belkac_dane::cmdDodajq_Click() {
    if (!take_length() || !mozna_dodac_obciazenie(stan_.belka.obciazenia)) return;
    ctx_.services.show_modal("Belka_qc");
    redraw();
}

void Belkac_dane::cmdDodajM_Click() {
    if (!take_length() || !mozna_dodac_moment(stan_.belka.obciazenia)) return;
    ctx_.services.show_modal("Belka_Mc");
    redraw();
}

void Belkac_dane::cmdEdytP_Click() {
    if (!take_length()) return;
    ctx_.services.show_modal("Belka_edytPc");
    redraw();
}

void Belkac_dane::cmdEdytq_Click() {
    if (!take_length()) return;
    ctx_.services.show_modal("Belka_edytqc");
    redraw();
}

void Belkac_dane::cmdEdytM_Click() {
    if (!take_length()) return;
    ctx_.services.show_modal("Belka_edytMc");
    redraw();
}

void Belkac_dane::cmdExit_Click() {
    // A file the window could not use is written over only once a copy of it is kept.
    if (const core::StepResult blad = core::write_over_user_file(
            ctx_.program_dir, kPlikBelkac, Belkac_cfg(stan_.belka.wezly),
            [](std::string_view tekst) { return czytaj_Belkac_cfg(tekst).whole(); }))
        ctx_.services.msg_box(blad->text, ui::vbExclamation, qv_.Tytul_programu);
    // The dialog closes even when writing failed; the failure is only reported.
    accept();
}

}  // namespace beam_multi
