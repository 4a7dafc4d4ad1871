#include "app/beam_single/windows/belka_dane.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/beam_single/beam_settings.h"
#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/load_checks.h"
#include "app/beam_single/windows/controls.h"
#include "app/core/program_files.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

Belka_dane::Belka_dane(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
                       std::function<void()> odblokuj_akceptacje, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qv_(qv),
      ctx_(ctx),
      belka_(belka),
      odblokuj_akceptacje_(std::move(odblokuj_akceptacje)) {
    setObjectName(QStringLiteral("Belka_dane"));
    setWindowTitle(QStringLiteral("D A N E"));
    setModal(true);
    setFont(window_font(8.25));
    build_controls();
    connect_handlers();
}

void Belka_dane::Form_Load() {
    BeamData& d = belka_.dane;
    // A missing file gives supports 0 and 0; so does one that cannot be used, with a word and a
    // copy of it kept.
    const UstawieniaBelki u =
        core::read_user_settings(ctx_, kPlikBelka, czytaj_Belka_cfg, kPrzyjetoDomyslnePodpory)
            .value_or(UstawieniaBelki{});
    d.Podpora_lewa = u.Podpora_lewa;
    d.Podpora_prawa = u.Podpora_prawa;
    ui::Centruj_forme(*this);
    belka_.Os_belki = {static_cast<Integer>(Line1->X1()), static_cast<Integer>(Line1->X2()),
                       static_cast<Integer>(Line1->Y1())};
    // Without the member's data (before any check) the span box stays empty.
    const auto L = dlugosc_z_danych_elementu(ctx_.program_dir);
    d.L_belki = L.value_or(0);
    Text1->setText(L ? qs(tekst_rozpietosci(*L, ctx_.locale)) : QString());
    // The loads stay as they were entered, also those past a shorter span of this member: the user
    // may set the span back, and the computation names a load off the span.
    Rysuj_szkic(Picture1->canvas(), d, belka_.Os_belki);
    d.Jx_belki = qv_.Jx_przekroju;
    Text2->setText(qs(tekst_Jx(d.Jx_belki, ctx_.locale)));
    update_list_buttons();
    enable_printing(false);
}

void Belka_dane::show_message(const Message& m) { ctx_.services.msg_box(m.text, m.style, m.caption); }

void Belka_dane::update_list_buttons() {
    const BeamData& d = belka_.dane;
    cmdEdytP->setEnabled(d.LiczbaP > 0);
    cmdEdytM->setEnabled(d.LiczbaM > 0);
    cmdEdytq->setEnabled(d.Liczbaq > 0);
    const MozliweDodanie dodanie = mozna_dodac(d);
    cmdDodajP->setEnabled(dodanie.sila);
    cmdDodajM->setEnabled(dodanie.moment);
    cmdDodajq->setEnabled(dodanie.obciazenie);
}

void Belka_dane::enable_printing(bool wlaczony) {
    mnuDrukuj->setEnabled(wlaczony);
    mnuZapiszEMF->setEnabled(wlaczony);
}

void Belka_dane::cmdLewaP_Click() {
    Integer& p = belka_.dane.Podpora_lewa;
    p = static_cast<Integer>(p + 1 > 1 ? 0 : p + 1);
    Rysuj_lewa_podpore(Picture1->canvas(), belka_.Os_belki, p);
    enable_printing(false);
}

void Belka_dane::cmdPrawaP_Click() {
    Integer& p = belka_.dane.Podpora_prawa;
    p = static_cast<Integer>(p + 1 > 2 ? 0 : p + 1);
    Rysuj_prawa_podpore(Picture1->canvas(), belka_.Os_belki, p);
    enable_printing(false);
}

void Belka_dane::take_span() {
    const Single L = liczba_z_pola(Text1->text().toStdString(), ctx_);
    if (L == belka_.dane.L_belki) return;
    belka_.dane.L_belki = L;
    enable_printing(false);
    const auto dopasowane = dopasuj_obciazenia_do_rozpietosci(belka_.dane, ctx_.locale);
    Rysuj_szkic(Picture1->canvas(), belka_.dane, belka_.Os_belki);
    if (dopasowane) {
        update_list_buttons();
        show_message(*dopasowane);
    }
}

void Belka_dane::Text1_LostFocus() { take_span(); }

bool Belka_dane::span_given() {
    take_span();
    if (belka_.dane.L_belki > 0) return true;
    ctx_.services.msg_box("Podaj długość belki!", ui::vbCritical, "Belka");
    return false;
}

void Belka_dane::after_load_window(bool caly_szkic) {
    if (caly_szkic)
        Rysuj_szkic(Picture1->canvas(), belka_.dane, belka_.Os_belki);
    else
        Rysuj_obc_ciagle(Picture1->canvas(), belka_.dane, belka_.Os_belki);
    enable_printing(false);
    update_list_buttons();
}

void Belka_dane::cmdDodajP_Click() {
    if (!span_given() || !mozna_dodac(belka_.dane).sila) return;
    ctx_.services.show_modal("Belka_P");
    after_load_window(true);
}

void Belka_dane::cmdDodajq_Click() {
    if (!span_given() || !mozna_dodac(belka_.dane).obciazenie) return;
    ctx_.services.show_modal("Belka_q");
    after_load_window(false);
}

// The moment's add window takes the span last stored, as the force's edit window does.
void Belka_dane::cmdDodajM_Click() {
    if (!mozna_dodac(belka_.dane).moment) return;
    ctx_.services.show_modal("Belka_M");
    after_load_window(true);
}

void Belka_dane::cmdEdytP_Click() {
    ctx_.services.show_modal("Belka_edytP");
    after_load_window(true);
}

void Belka_dane::cmdEdytq_Click() {
    ctx_.services.show_modal("Belka_edytq");
    after_load_window(false);
}

void Belka_dane::cmdEdytM_Click() {
    if (!span_given()) return;
    ctx_.services.show_modal("Belka_edytM");
    after_load_window(true);
}

void Belka_dane::cmdExit_Click() {
    // A file the window could not use is written over only once a copy of it is kept.
    if (const core::StepResult blad = core::write_over_user_file(
            ctx_.program_dir, kPlikBelka, tekst_Belka_cfg(belka_.dane),
            [](std::string_view tekst) { return czytaj_Belka_cfg(tekst).whole(); }))
        ctx_.services.msg_box(blad->text, ui::vbExclamation, qv_.Tytul_programu);
    zamykany_ = true;
    accept();
}

// No control box: the window is left only through its exit button.
void Belka_dane::closeEvent(QCloseEvent* event) {
    if (!zamykany_) event->ignore();
}

}  // namespace beam_single
