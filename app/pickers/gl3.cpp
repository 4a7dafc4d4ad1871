// GL3: the handlers. What the menus record is girder_choice.h's, what OK decides girder_record.h's
// and the engine run girder_run.h's.
#include "app/pickers/gl3.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "app/core/engine_results.h"
#include "app/pickers/girder_choice.h"
#include "app/pickers/girder_record.h"
#include "app/pickers/picker_windows.h"
#include "app/section/section_choices.h"
#include "app/section/window_font.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/lost_focus_filter.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace pickers {

namespace {

constexpr QRgb kTloGL3 = 0xFF80FF80;  // light green, RGB 128, 255, 128
// The area below the menu bar: the form of 8370 x 5130 twips less its frame, title and menu.
constexpr int kSzerokoscGL3 = 8370;
constexpr int kWysokoscGL3 = 5040;

// The menu items the list's loss of focus enables ("Wielogałęziowy" is never offered).
constexpr const char* kPoUtracieFokusu[] = {"mnuDwuteo", "mnuTeowy", "mnuKatown", "mnuRura", "mnuSpawany"};

}  // namespace

GL3::GL3(core::QV11& qv, core::Context& ctx, SilnikRygla silnik, std::function<void()> odblokuj_QV1,
         QWidget* parent)
    : OknoWybieraka(QStringLiteral("GL3"), ctx.services, parent),
      qv_(qv),
      ctx_(ctx),
      silnik_(std::move(silnik)),
      odblokuj_QV1_(std::move(odblokuj_QV1)) {
    // The control area and the menus are built before connect_handlers, which looks the menu items
    // and controls up by name.
    build_controls(build_area(kSzerokoscGL3, kWysokoscGL3, kTloGL3, section::window_font(8.25, true)));
    build_menus(gl3_menu());
    menu_item(QStringLiteral("mnuKratownica"))->setVisible(false);
    // Offered, it could never be accepted: shown disabled, and why.
    menu_item(QStringLiteral("mnuWielog"))->setToolTip(qs(std::string(kRygielWielogaleziowy)));
    // Without this the menu shows none of its items' tool tips, mnuWielog's included.
    menu(QStringLiteral("mnuPrzekroj"))->setToolTipsVisible(true);
    connect_handlers();
}

GL3::~GL3() = default;

void GL3::connect_handlers() {
    // aboutToShow fires on every opening of the menu, so each opening resets the window and the
    // girder record before an item is picked.
    connect(menu(QStringLiteral("mnuPrzekroj")), &QMenu::aboutToShow, this,
            guarded([this] { mnuPrzekroj_Click(); }));
    for (QAction* a : findChildren<QAction*>()) {
        const std::string nazwa = a->objectName().toStdString();
        // Every action whose name maps to a rolled girder type gets rolled_Click; the name is
        // copied into the lambda so it outlives the loop.
        if (core::type_of_girder_item(nazwa))
            connect(a, &QAction::triggered, this, guarded([this, nazwa] { rolled_Click(nazwa); }));
    }
    connect(menu_item(QStringLiteral("mnuRura")), &QAction::triggered, this,
            guarded([this] { mnuRura_Click(); }));
    connect(menu_item(QStringLiteral("mnuSpawany")), &QAction::triggered, this,
            guarded([this] { mnuSpawany_Click(); }));
    connect(menu_item(QStringLiteral("mnuWielog")), &QAction::triggered, this,
            guarded([this] { mnuWielog_Click(); }));
    // The index is captured by value, so each picture reports its own.
    for (std::size_t i = 0; i < Picture1.size(); ++i)
        connect(Picture1[i], &ui::PictureBox::clicked, this,
                guarded([this, i] { Picture1_Click(static_cast<int>(i)); }));
    ui::LostFocusFilter::install(cmbProfil, [this] { cmbProfil_LostFocus(); });
    for (QLineEdit* box : Text1) ui::NumericKeyFilter::install(box, ctx_.services);
    // OK has its own error trap (girder_record's messages, the run's failures).
    connect(cmdOK, &QPushButton::clicked, this, guarded([this] { cmdOK_Click(); }));
}

void GL3::show_message(const std::string& tekst, int styl, const std::string& podpis) {
    ctx_.services.msg_box(tekst, styl, podpis);
}

void GL3::Form_Load() {
    ui::Centruj_forme(*this);
    setWindowTitle(qs(qv_.Tytul_programu));
    girder_window_opened(qv_);
    // The type picture appears only once a tube or a welded picture is chosen.
    Picture2->hide();
    // Only this opening's run may leave a result for GL2A.
    remove_girder_result(ctx_.program_dir);
}

void GL3::mnuPrzekroj_Click() {
    // Everything a previous choice showed is hidden, so the window starts over with only the menu.
    for (ui::PictureBox* p : Picture1) p->hide();
    Picture2->hide();
    for (QLabel* l : Label2) l->hide();
    for (QLineEdit* t : Text1) t->hide();
    cmbProfil->hide();
    girder_menu_opened(qv_);
}

void GL3::Czytaj_wal(const core::TypPrzekroju& rodzina) {
    // Filling the list needs the code and Qv's family starts; the caller clears the list before
    // this call.
    qv_.Kod_rygla = std::string(rodzina.kod);
    const core::ListaRodziny& lista = rodzina.katalog.rygiel.lista;
    auto wpisy = section::family_list(ctx_.program_dir, qv_.Poczatki_rodzin, rodzina.kod, lista);
    // A missing or short catalogue: its message, and the list stays empty (OK asks for a profile).
    if (!wpisy) return show_message(wpisy.failure().text, ui::vbExclamation, qv_.Tytul_programu);
    for (const std::string& wpis : *wpisy) cmbProfil->addItem(qs(wpis));
    // No entry is selected after filling, so OK asks for a profile until the user picks one (the
    // list reports -1).
    cmbProfil->setCurrentIndex(-1);
}

void GL3::rolled_Click(std::string_view pozycja) {
    const core::TypPrzekroju* rodzina = core::type_of_girder_item(pozycja);
    if (!rodzina) return;
    const core::ListaRodziny& lista = rodzina->katalog.rygiel.lista;
    // Cleared before new entries are added, so a second family does not append to the first's
    // list.
    cmbProfil->clear();
    Label2[0]->setText(qs(lista.etykieta));
    Label2[0]->show();
    Czytaj_wal(*rodzina);
    Label4->setText(QStringLiteral("Wybierz:"));
    Label4->adjustSize();
    Label4->show();
    // The family gives the list's width in twips, converted to pixels; the height stays.
    cmbProfil->resize(ui::twips_to_pixels(lista.szerokosc_twips), cmbProfil->height());
    cmbProfil->show();
    cmbProfil->setFocus();
    choose_rolled_girder(qv_, *rodzina);
}

void GL3::show_girder_boxes(const core::TypPrzekroju& typ) {
    // Only a type with a picture file sets Picture2's picture; otherwise it shows what it already
    // held.
    if (const auto plik = core::type_picture_file(typ.kod)) {
        // A missing picture file leaves the box empty.
        const QImage obraz = program_picture(ctx_.program_dir, *plik);
        Picture2->set_picture(obraz, !obraz.isNull());
    }
    Picture2->show();
    // Bounded by both the type's fields and the boxes; boxes past the type's count stay as they
    // were.
    for (std::size_t k = 0; k < typ.pola.size() && k < Text1.size(); ++k) {
        Label2[k]->setText(qs(typ.pola[k].podpis));
        Label2[k]->show();
        Text1[k]->setText(qs(typ.rygiel.domyslne[k]));
        Text1[k]->show();
    }
    Text1[0]->setFocus();
}

void GL3::mnuRura_Click() {
    const core::TypPrzekroju* rura = core::type_of_menu("mnuRura");
    if (!rura) return;
    choose_tube_girder(qv_, *rura);
    show_girder_boxes(*rura);
    // OK appears only once dimension boxes are shown.
    cmdOK->show();
}

void GL3::mnuSpawany_Click() {
    choose_welded_girder(qv_);
    for (std::size_t i = 0; i < Picture1.size(); ++i) {
        const QImage& obraz = imlSzare[i];
        Picture1[i]->set_picture(obraz);
        Picture1[i]->show();
    }
    // OK stays hidden until a picture is chosen.
    cmdOK->hide();
}

void GL3::Picture1_Click(int index) {
    const core::TypPrzekroju* typ = choose_girder_picture(qv_, index);
    // A picture without a girder changes nothing.
    if (!typ) return;
    if (!typ->pola.empty()) {
        show_girder_boxes(*typ);
    } else {
        show_message(std::string(section::picker_prompt(typ->profil.wybierak)), ui::vbExclamation,
                     qv_.Tytul_programu);
        // The request is reset, then given the window name, menu and picture; opener_for_GZ5C
        // hands it on.
        zadanie_GZ5C_ = {};
        zadanie_GZ5C_.okno = "GZ5C";
        zadanie_GZ5C_.menu = std::string(section::picker_menu(typ->profil.wybierak));
        zadanie_GZ5C_.obrazek = imlSzare[static_cast<std::size_t>(index)];
        // Modal, so the lines below run only after GZ5C closes, with its profile, if any, in slot
        // 4.
        ctx_.services.show_modal(zadanie_GZ5C_.okno);
        if (qv_.Dane_rygla[4] == 0) Label4->hide();  // closed without a profile
    }
    cmdOK->show();
    const core::TypPrzekroju* wybrany = core::find_section_type(qv_.Kod_rygla);
    // Only a type marked obrazek_zostaje keeps its own picture; otherwise zostaje is -1, which
    // matches no index, and all pictures are hidden.
    const int zostaje = wybrany && wybrany->rygiel.obrazek_zostaje ? wybrany->okno.przycisk : -1;
    for (std::size_t i = 0; i < Picture1.size(); ++i)
        if (static_cast<int>(i) != zostaje) Picture1[i]->hide();
}

void GL3::mnuWielog_Click() { choose_multi_branch_girder(qv_); }

void GL3::cmbProfil_LostFocus() {
    for (const char* nazwa : kPoUtracieFokusu)
        if (QAction* a = menu_item(QString::fromLatin1(nazwa))) a->setEnabled(true);
}

void GL3::cmdOK_Click() {
    PolaRygla pola;
    // All boxes are read, shown or not; girder_record reads only as many as the type has fields.
    for (std::size_t k = 0; k < Text1.size(); ++k) pola.teksty[k] = Text1[k]->text().toStdString();
    pola.pozycja_listy = cmbProfil->currentIndex();
    auto rekord = girder_record(qv_, pola, ctx_.locale);
    // A refusal returns before Dane_rygla is assigned, so the record keeps its earlier value.
    if (!rekord) return show_message(rekord.failure().tekst, rekord.failure().styl, rekord.failure().podpis);
    qv_.Dane_rygla = *rekord;

    // OK stays disabled while the engine runs and after a successful run; only a failure enables
    // it again.
    cmdOK->setEnabled(false);
    if (auto f = run_girder_engine(qv_, ctx_, silnik_)) {
        // Shown, and OK works again: the user may try once more or close the window.
        show_message(f->text, ui::vbExclamation, qv_.Tytul_programu);
        cmdOK->setEnabled(true);
        return;
    }
    // Hidden first, so any status message from Czytaj_kom appears with the picker already gone.
    hide();
    // A failed status is shown by the call; the window closes all the same.
    if (core::Czytaj_kom(ctx_) != 0 && odblokuj_QV1_) odblokuj_QV1_();
    // Girder mode is turned off on both ways out: here on OK, and in reject on cancel.
    qv_.Wybor_rygla = 0;
    accept();
}

void GL3::reject() {
    qv_.Wybor_rygla = 0;
    QDialog::reject();
}

Otwierajacy GL3::opener_for_GZ5C() const {
    Otwierajacy o;
    o.zadanie = zadanie_GZ5C_;
    QLabel* label = Label4;
    // Both callbacks hold the raw Label4 pointer, so they may be called only while this window
    // exists.
    o.etykieta = [label] { return label->text().toStdString(); };
    o.ustaw_etykiete = [label](const std::string& podpis, bool pokaz) {
        label->setText(qs(podpis));
        label->adjustSize();
        if (pokaz) label->show();
    };
    return o;
}

}  // namespace pickers
