#include "app/dialogs/net_section_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/program_files.h"
#include "app/dialogs/choice_row.h"
#include "exchange/file_names.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"

namespace dialogs {

namespace {

using ui::qs;

}  // namespace

// ---- GW4 ----

GW4::GW4(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GW4") {
    setFixedSize(ui::twips_size(8070, 4860));
    Label1 = caption_label(this, "Label1", QString(), 240, 120);
    Picture2 = picture_box(this, "Picture2", 240, 450, 2430, 2430);
    row = new ChoiceRow(this);
    constexpr std::array<const char*, 2> kUklady{"Układ prostokątny", "Układ przestawiony"};
    for (std::size_t i = 0; i < 2; ++i) {
        const int left = 2820 + static_cast<int>(i) * 2580;
        Picture1[i] = picture_box(this, "", left, 450, 2430, 1830);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        Command1[i] = named(new QPushButton(QString::fromUtf8(kUklady[i]), this), indexed("Command1", i),
                            left, 2310, 2430, 375);
        row->add(static_cast<int>(i), Picture1[i], Command1[i]);
    }
    Label2 = caption_label(this, "Label2", QString(), 240, 3060);
    Text1 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text1"), 4440, 3015, 1095, 315);
    Label3 = caption_label(this, "Label3", QStringLiteral("Długość linii łamanej 2-2 [mm]"), 240, 3480);
    Text2 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text2"), 4440, 3435, 1095, 315);
    Label4 =
        caption_label(this, "Label4", QStringLiteral("Suma średnic otworów w przekroju 2-2 [mm]"), 240, 3900);
    Text3 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text3"), 4440, 3855, 1095, 315);
    chkOtwyp = named(new QCheckBox(QStringLiteral("Otwory wypełnione"), this), QStringLiteral("chkOtwyp"),
                     240, 4320, 2700, 255);
    // Holes are taken as open until the user says the fasteners fill them: filled holes leave a
    // compressed wall its whole area, open ones never more than its net area (the safe answer).
    chkOtwyp->setChecked(false);
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 6600, 4080);
    connect(row, &ChoiceRow::chosen, this, [this](int i) { Command1_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GW4::Form_Load() {
    setWindowTitle(QStringLiteral("Rozmieszczenie otworów"));
    centre();
    const auto pictures = layout_pictures(qv_);
    for (std::size_t i = 0; i < 2; ++i) show_picture(Picture1[i], pictures[i]);
    for (QWidget* w :
         {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3)})
        w->hide();
    chkOtwyp->setEnabled(filled_box_enabled(qv_));
    // The section's walls as the section engine left them for this check.
    const auto plik = [this](const exchange::FileName& f) -> std::optional<std::string> {
        auto bytes = core::czytaj_plik(ctx_.program_dir, f.application);
        return bytes ? std::optional<std::string>(std::move(*bytes)) : std::nullopt;
    };
    const auto web = plik(exchange::kSectionFile), pop = plik(exchange::kFlagsFile),
               tos = plik(exchange::kWallsFile), par = plik(exchange::kPropertiesFile);
    const auto view = [](const std::optional<std::string>& b) {
        return b ? std::optional<std::string_view>(*b) : std::nullopt;
    };
    sciany_ = section_walls_for_holes(view(web), view(pop), view(tos), view(par));
}

void GW4::Command1_Click(int index) {
    row->mark(index);
    Label2->setText(qs(diameters_label(index)));
    Label2->adjustSize();
    Label2->show();
    Text1->show();
    const bool przestawiony = index == kUkladPrzestawiony;
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3)})
        w->setVisible(przestawiony);
}

void GW4::cmdOK_Click() {
    const PolaGW4 pola{row->marked(), Text1->text().toStdString(), Text2->text().toStdString(),
                       Text3->text().toStdString(), chkOtwyp->isChecked()};
    const auto p = ok_GW4(qv_, pola, sciany_, ctx_.locale);
    if (!p) return show_message(p.failure());
    summary_ = *p;
    // Only hidden: the same dialog serves the next wall of the pass.
    hide();
    done(QDialog::Accepted);
}

void GW4::show_wall() {
    summary_.reset();
    exec();
}

// ---- GW3 ----

GW3::GW3(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GW3") {
    setFixedSize(ui::twips_size(11400, 6600));
    Label1 = caption_label(this, "Label1", QStringLiteral("Zasada numeracji ścianek:"), 240, 120);
    Picture1 = picture_box(this, "Picture1", 240, 420, 2430, 2430);
    cmdPoczatek =
        named(new QPushButton(
                  QStringLiteral("&Kliknij tu, aby zacząć wprowadzać dane dla kolejnych ścianek."), this),
              QStringLiteral("cmdPoczatek"), 2880, 420, 7200, 435);
    Label5 = caption_label(this, "Label5", QStringLiteral("Poprawić"), 10200, 1020);
    for (std::size_t i = 0; i < 12; ++i) {
        const int top = 1320 + 360 * static_cast<int>(i);
        Label2[i] = named(new QLabel(this), indexed("Label2", i), 2880, top, 1200, 255);
        Label3[i] = named(new QLabel(this), indexed("Label3", i), 4140, top, 1000, 255);
        Label4[i] = named(new QLabel(this), indexed("Label4", i), 5160, top, 1800, 255);
        chkKor[i] = named(new QCheckBox(this), indexed("chkKor", i), 10440, top, 255, 255);
    }
    cmdKorekta = named(new QPushButton(QStringLiteral("K&orekta"), this), QStringLiteral("cmdKorekta"), 240,
                       3240, 1215, 435);
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 1575, 3240);
    connect(cmdPoczatek, &QPushButton::clicked, this, [this] { cmdPoczatek_Click(); });
    connect(cmdKorekta, &QPushButton::clicked, this, [this] { cmdKorekta_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    GW4_shown = [](GW4& w) { w.show_wall(); };
}

void GW3::Form_Load() {
    setWindowTitle(QStringLiteral("Osłabienie otworami"));
    centre();
    cmdKorekta->setEnabled(false);
    Label5->hide();
    for (QCheckBox* c : chkKor) c->hide();
    const auto sciany = walls_of(qv_);
    if (!sciany) {
        show_message({std::string(kBezOtworow), ui::vbInformation, "Przepraszamy"});
        // The run ends here as after a Cancel: no holes were given for the net-section engine.
        qv_.Anulowano = core::kTak;
        return unload();
    }
    scianki_ = sciany->scianki;
    qv_.Liczba_scianek = scianki_;
    obraz_ = sciany->obraz;
    show_picture(Picture1, obraz_);
    for (std::size_t i = 0; i < 12; ++i) {
        const bool shown = static_cast<int>(i) < scianki_;
        Label2[i]->setVisible(shown);
        Label3[i]->setVisible(shown);
        Label4[i]->setVisible(shown);
        if (!shown) Label4[i]->resize(ui::twips_to_pixels(1800), Label4[i]->height());
    }
    cmdPoczatek->show();
}

std::unique_ptr<GW4> GW3::make_GW4() {
    auto gw4 = std::make_unique<GW4>(qv_, ctx_, this);
    gw4->Form_Load();
    load_picture(*gw4->Picture2, ctx_, obraz_);
    return gw4;
}

void GW3::ask_wall(GW4& gw4, int n) {
    qv_.Nr_scianki = n;
    gw4.Label1->setText(qs(wall_caption(n, true)));
    gw4.Label1->adjustSize();
    GW4_shown(gw4);
    if (!gw4.summary()) return;
    cmdKorekta->setEnabled(true);
    const auto i = static_cast<std::size_t>(n - 1);
    const PodsumowanieGW4& s = *gw4.summary();
    Label2[i]->setText(qs(s.Label2));
    Label3[i]->setText(qs(s.Label3));
    Label4[i]->setText(qs(s.Label4));
    Label4[i]->resize(ui::twips_to_pixels(s.Label4_twips), Label4[i]->height());
}

void GW3::cmdPoczatek_Click() {
    cmdPoczatek->hide();
    const auto gw4 = make_GW4();
    for (int n = 1; n <= scianki_; ++n) {
        ask_wall(*gw4, n);
        if (qv_.Anulowano == core::kTak) return unload();  // GW4 closed by its close box
    }
}

void GW3::cmdKorekta_Click() {
    ctx_.services.msg_box("Zaznacz scianki dla których chcesz poprawić dane i naciśnij O&K");
    Label5->show();
    for (int n = 1; n <= scianki_; ++n) {
        QCheckBox* c = chkKor[static_cast<std::size_t>(n - 1)];
        c->show();
        c->setEnabled(true);
        c->setChecked(false);
    }
}

void GW3::cmdOK_Click() {
    int poprawione = 0;
    std::unique_ptr<GW4> gw4;
    for (int n = 1; n <= scianki_; ++n) {
        QCheckBox* c = chkKor[static_cast<std::size_t>(n - 1)];
        if (!c->isChecked()) continue;
        ++poprawione;
        if (!gw4) gw4 = make_GW4();
        ask_wall(*gw4, n);
        if (qv_.Anulowano == core::kTak) return unload();
        c->setChecked(false);
    }
    if (poprawione == 0) unload();
}

// ---- GW2 ----

GW2::GW2(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GW2") {
    setFixedSize(ui::twips_size(8100, 3900));
    Frame1 = named(new QGroupBox(QStringLiteral("Rodzaj połączenia"), this), QStringLiteral("Frame1"), 240,
                   240, 2640, 1500);
    constexpr std::array<const char*, 3> kRodzaje{" Spawane", "Wielośrubowe", " Na jedną śrubę"};
    for (std::size_t i = 0; i < 3; ++i)
        optTyppolacz[i] = named(new QRadioButton(QString::fromUtf8(kRodzaje[i]), Frame1),
                                indexed("optTyppolacz", i), 150, 330 + 360 * static_cast<int>(i), 2300, 255);
    row = new ChoiceRow(this);
    for (std::size_t i = 0; i < 2; ++i) {
        const int left = 3060 + static_cast<int>(i) * 2550;
        Picture1[i] = picture_box(this, "", left, 240, 2430, 2130);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        Command3[i] = named(new QPushButton(this), indexed("Command3", i), left, 2400, 2430, 375);
        row->add(static_cast<int>(i), Picture1[i], Command3[i]);
    }
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 240, 3240);
    connect(row, &ChoiceRow::chosen, this, [this](int i) { Command3_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    GW4_shown = [](GW4& w) { w.show_wall(); };
}

void GW2::Form_Load() {
    setWindowTitle(QStringLiteral("Osłabienie mimośrodowym zamocowaniem"));
    centre();
    const WidokGW2 w = load_GW2(qv_);
    for (std::size_t i = 0; i < 2; ++i) {
        const bool shown = !w.obrazy[i].empty();
        Picture1[i]->setVisible(shown);
        Command3[i]->setVisible(shown && !w.czesci[i].empty());
        Command3[i]->setText(qs(w.czesci[i]));
        if (shown) show_picture(Picture1[i], w.obrazy[i]);
    }
    row->mark(-1);
}

void GW2::Command3_Click(int index) {
    choose_GW2(qv_, index);
    row->mark(index);
}

void GW2::cmdOK_Click() {
    const auto kept = static_cast<std::size_t>(kept_sketch(qv_));
    Picture1[kept]->canvas().save(ctx_.program_dir / std::string(kQvrys2));
    int rodzaj = -1;
    for (std::size_t i = 0; i < 3; ++i)
        if (optTyppolacz[i]->isChecked()) rodzaj = static_cast<int>(i);
    const bool bolts = ok_GW2(qv_, rodzaj);
    if (rodzaj < 0) return;
    if (bolts) {
        GW4 gw4(qv_, ctx_, this);
        gw4.Form_Load();
        load_picture(*gw4.Picture2, ctx_, "");
        gw4.Label1->hide();
        GW4_shown(gw4);
        if (qv_.Anulowano == core::kTak) return unload();  // GW4 closed by its close box
        if (!gw4.summary()) return;
    }
    unload();
}

}  // namespace dialogs
