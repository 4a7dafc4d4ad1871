// GZ5A, GZ5B, GZ5C: the handlers. What they record is profile_pick.h's.
#include "app/pickers/gz5.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/core/section_description.h"
#include "app/core/typed_profile.h"
#include "app/pickers/picker_windows.h"
#include "app/pickers/profile_pick.h"
#include "app/section/section_validation.h"
#include "app/section/window_font.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/combo_items.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace pickers {

namespace {

constexpr QRgb kTloGZ5 = 0xFFC0FFC0;  // light green, RGB 192, 255, 192
// The area below the menu bar: the form of 4290 x 3675 twips less its frame, title and menu.
constexpr int kSzerokoscGZ5 = 4290;
constexpr int kWysokoscGZ5 = 3240;

constexpr const char* kKnroAstm[] = {
    "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9",
    "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu",
    "listy kątowników nierównoramiennych wg PN (EN)",
};

// The angle family items in the order of the opener's request (ZadanieWybieraka::katowniki).
constexpr const char* kKatowniki[] = {"mnuKrowPN", "mnuKrowASTM", "mnuKrowDINEU", "mnuKnroPN", "mnuKnroASTM"};

}  // namespace

GZ5::GZ5(core::QV11& qv, core::Context& ctx, const WariantWybieraka& wariant, Otwierajacy otwierajacy,
         QWidget* parent)
    : OknoWybieraka(qs(wariant.nazwa), ctx.services, parent),
      qv_(qv),
      ctx_(ctx),
      wariant_(wariant),
      otwierajacy_(std::move(otwierajacy)) {
    setWindowTitle(qs(wariant.podpis_okna));
    build_controls(build_area(kSzerokoscGZ5, kWysokoscGZ5, kTloGZ5, section::window_font(9.75, false)));
    build_menus();
    connect_handlers();
}

GZ5::~GZ5() = default;

void GZ5::connect_handlers() {
    for (QMenu* top : findChildren<QMenu*>()) {
        connect(top, &QMenu::aboutToShow, this, [this] { top_menu_Click(); });
        for (QAction* a : top->actions()) {
            const std::string nazwa = a->objectName().toStdString();
            connect(a, &QAction::triggered, this, guarded([this, nazwa] {
                        if (nazwa == "mnuKnroASTM")
                            mnuKnroASTM_Click();
                        else
                            family_Click(nazwa);
                    }));
        }
    }
    connect(cmdOK, &QPushButton::clicked, this, guarded([this] { cmdOK_Click(); }));
}

void GZ5::Form_Load(const std::function<void(const std::string&)>& podpis_QV1) {
    Kod_rodziny_.clear();
    ui::Centruj_forme(*this);
    const std::string podpis = core::Opis_przekroju(qv_);
    if (podpis_QV1) podpis_QV1(podpis);
}

void GZ5::prepare_for_opener() {
    const section::ZadanieWybieraka& z = otwierajacy_.zadanie;
    if (!z.label1.empty()) {
        Label1->setText(qs(z.label1));
        Label1->show();
    }
    if (QMenu* m = menu(qs(z.menu))) m->menuAction()->setEnabled(true);
    if (z.rodziny_katownikow) {
        for (std::size_t i = 0; i < std::size(kKatowniki); ++i)
            if (QAction* a = menu_item(QString::fromLatin1(kKatowniki[i]))) a->setEnabled(z.katowniki[i]);
    }
    // A picture the opener could not load leaves the box empty.
    Picture1->set_picture(z.obrazek, !z.obrazek.isNull());
}

void GZ5::top_menu_Click() { Label1->hide(); }

void GZ5::clear_list_and_title(const QString& tytul) {
    cmbProfil->clear();
    Label1->setText(QStringLiteral("Wybierz:"));
    Label2->setText(tytul);
    Label2->adjustSize();
    Label1->show();
    Label2->show();
}

void GZ5::family_Click(std::string_view nazwa) {
    const PozycjaWybieraka pozycja = picker_item(wariant_, nazwa);
    if (!pozycja.rodzina) return;
    const core::TypPrzekroju& rodzina = *pozycja.rodzina;
    clear_list_and_title(qs(pozycja.lista.etykieta));
    auto lista = load_family(qv_, ctx_.program_dir, rodzina, pozycja.lista);
    if (!lista) {
        // The list stays empty, so OK keeps asking for a profile; nothing is recorded.
        ctx_.services.msg_box(lista.failure().text, ui::vbExclamation, qv_.Tytul_programu);
        return;
    }
    if (lista->oproznij_listy_QV1_GZ5A && otwierajacy_.oproznij_liste_QV1) otwierajacy_.oproznij_liste_QV1();
    for (const std::string& wpis : lista->wpisy) cmbProfil->addItem(qs(wpis));
    cmbProfil->setCurrentIndex(-1);
    cmbProfil->setEditText(QString());
    cmbProfil->resize(ui::twips_to_pixels(pozycja.lista.szerokosc_twips), cmbProfil->height());
    cmbProfil->show();
    cmbProfil->setFocus();
    Kod_rodziny_ = std::string(rodzina.kod);
    record_family(qv_, rodzina);
}

void GZ5::mnuKnroASTM_Click() {
    clear_list_and_title(QStringLiteral("Kątownik nierównor. ASTM"));
    std::string tekst;
    for (const char* linia : kKnroAstm) tekst += (tekst.empty() ? "" : "\r\n") + std::string(linia);
    ctx_.services.msg_box(tekst, ui::vbInformation | ui::vbOKOnly, "Kątownik nierównoramienny ASTM");
}

void GZ5::cmdOK_Click() {
    // The entry the list's text names, by the rule of the main window's list: a name typed as the
    // completion left it ("HEB 2" shown as "HEB 200", "hEb200") counts as the entry it spells, the
    // chosen entry first; a text that names none is no choice, whatever entry was chosen before.
    const int pozycja = core::entry_named(ui::item_texts(*cmbProfil), cmbProfil->currentText().toStdString(),
                                          cmbProfil->currentIndex());
    const core::TypPrzekroju* rodzina = core::find_section_type(Kod_rodziny_);
    if (pozycja < 0 || !rodzina) {
        ctx_.services.msg_box(std::string(section::kMusiszWybracProfil), ui::vbExclamation,
                              qv_.Tytul_programu);
        return;
    }
    const int wiersz = row_of_entry(pozycja, *rodzina, qv_.Poczatki_rodzin);
    const std::string wpis = cmbProfil->itemText(pozycja).toStdString();
    const std::string etykieta = otwierajacy_.etykieta ? otwierajacy_.etykieta() : std::string();
    const std::string podpis = accept_profile(qv_, wariant_, wiersz, wpis, etykieta);
    if (otwierajacy_.ustaw_etykiete) otwierajacy_.ustaw_etykiete(podpis, true);
    accept();
}

void GZ5::reject() {
    const bool rygiel = qv_.Wybor_rygla != 0;
    cancel_profile(qv_, wariant_);
    // The main window's label no longer names a profile (GL3 sees the cancel from show_GZ5).
    if (!rygiel && otwierajacy_.ustaw_etykiete)
        otwierajacy_.ustaw_etykiete(core::section_caption(qv_), false);
    QDialog::reject();
}

std::unique_ptr<GZ5> load_GZ5(core::QV11& qv, core::Context& ctx, const WariantWybieraka& wariant,
                              Otwierajacy otwierajacy, QWidget* parent,
                              const std::function<void(const std::string&)>& podpis_QV1) {
    auto okno = std::make_unique<GZ5>(qv, ctx, wariant, std::move(otwierajacy), parent);
    okno->Form_Load(podpis_QV1);
    okno->prepare_for_opener();
    return okno;
}

}  // namespace pickers
