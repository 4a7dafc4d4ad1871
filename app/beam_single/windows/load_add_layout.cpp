// The add windows' controls at their places (twips) and with their texts at load, and the
// picture of the load each shows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

namespace {

enum class Obraz { sila, moment, ciagle };

// Picture1: a simply supported beam with the load and its distances from the left end, drawn with
// the data window's symbols.
constexpr OsBelki kOsObrazu{240, 1560, 760};

void dimension(ui::Canvas& c, double x_do, double y, const char* litera) {
    c.line(kOsObrazu[0], y, x_do, y);
    c.line(kOsObrazu[0], y - 60, kOsObrazu[0], y + 60);
    c.line(x_do, y - 60, x_do, y + 60);
    c.move_to(x_do + 45, y - 110);
    c.print(litera);
}

void draw_load_picture(ui::Canvas& c, Obraz obraz) {
    BeamData d;
    d.L_belki = 1000;
    if (obraz == Obraz::sila) d.LiczbaP = 1, d.Sila_k[1] = 1, d.Sila_a[1] = 550;
    if (obraz == Obraz::moment) d.LiczbaM = 1, d.Moment_k[1] = 1, d.Moment_a[1] = 550;
    if (obraz == Obraz::ciagle)
        d.Liczbaq = 1, d.Obc_qa_k[1] = 1, d.Obc_qb_k[1] = 2, d.Obc_a[1] = 300, d.Obc_b[1] = 850;
    Rysuj_szkic(c, d, kOsObrazu);
    c.set_draw_width(2);
    c.line(kOsObrazu[0], kOsObrazu[2], kOsObrazu[1], kOsObrazu[2]);
    c.set_draw_width(1);
    c.set_font({"MS Sans Serif", 8.25, false});
    if (obraz == Obraz::ciagle) {
        dimension(c, x_na_szkicu(kOsObrazu, 300, 1000), kOsObrazu[2] + 280, "a");
        dimension(c, x_na_szkicu(kOsObrazu, 850, 1000), kOsObrazu[2] + 400, "b");
    } else {
        dimension(c, x_na_szkicu(kOsObrazu, 550, 1000), kOsObrazu[2] + 380, "a");
    }
}

ui::PictureBox* load_picture(QWidget* parent, Obraz obraz) {
    auto* box = new ui::PictureBox(parent, ui::twips_size(1800, 1200));
    box->setObjectName(QStringLiteral("Picture1"));
    box->move(ui::twips_to_pixels(120), ui::twips_to_pixels(840));
    draw_load_picture(box->canvas(), obraz);
    return box;
}

QLineEdit* number_box(QWidget* parent, const QString& nazwa, const char* tekst, int left, int top,
                      int width = 855) {
    auto* box = named(new QLineEdit(QString::fromLatin1(tekst), parent), nazwa, left, top, width, 285);
    return box;
}

// "Współczynnik obciążenia" in the column of the other captions, in two lines beside its box: in
// one line it would reach over the picture.
QLabel* factor_label(QWidget* parent, const QString& nazwa) {
    auto* l =
        named(new QLabel(QStringLiteral("Współczynnik obciążenia"), parent), nazwa, 2040, 990, 1395, 420);
    l->setWordWrap(true);
    return l;
}

QToolBar* add_toolbar(OknoObciazenia* okno, std::function<void(const QString&)> na_klawisz) {
    return toolbar(okno, QStringLiteral("tlbBelka"), 420, {{"Anuluj", "Anuluj"}, {"Odswiez", "Odśwież"}},
                   std::move(na_klawisz));
}

QPushButton* ok_button(QWidget* parent, int left, int top) {
    auto* b =
        named(new QPushButton(QStringLiteral("OK"), parent), QStringLiteral("cmdOK"), left, top, 1335, 495);
    b->setDefault(true);
    return b;
}

}  // namespace

DodaniePunktowe::DodaniePunktowe(ListaPunktowa& lista, core::Context& ctx,
                                 const WariantOkienObciazen& wariant, const char* nazwa, const QString& tytul,
                                 QWidget* parent)
    : OknoObciazenia(ctx, QString::fromLatin1(nazwa) + QString::fromLatin1(wariant.przyrostek), tytul,
                     parent),
      lista_(lista),
      wariant_(wariant) {
    set_client_size(4935, 3300);
    tlbBelka = add_toolbar(this, [this](const QString& key) { tlbBelka_ButtonClick(key); });
    Picture1 = load_picture(this, lista.kind() == RodzajPunktowy::sila ? Obraz::sila : Obraz::moment);
    Text1 = number_box(this, QStringLiteral("Text1"), "1", 3480, 570);
    Text3 = number_box(this, QStringLiteral("Text3"), "1", 3480, 1050);
    Text2 = number_box(this, QStringLiteral("Text2"), "0", 3480, 1530);
    cmdOK = ok_button(this, 3480, 2640);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    install_numeric_filter();
}

Belka_P::Belka_P(ListaPunktowa& sily, core::Context& ctx, const WariantOkienObciazen& wariant,
                 QWidget* parent)
    : DodaniePunktowe(sily, ctx, wariant, "Belka_P", QStringLiteral("Dodanie siły"), parent) {
    Ile_sil = numer_ = label_at(this, QStringLiteral("Ile_sil"), QStringLiteral("Siła nr "), 120, 540);
    Label1[0] = named(new KlikanaEtykieta(QStringLiteral("Char. siła P"), this), indexed("Label1", 0), 2040,
                      600, 1395, 255);
    label_at(this, indexed("Label3", 0), QStringLiteral("kN"), 4395, 600);
    factor_label(this, QStringLiteral("Label5"));
    label_at(this, QStringLiteral("Label2"), QStringLiteral("Odległość a"), 2040, 1560);
    label_at(this, QStringLiteral("Label4"), QStringLiteral("mm"), 4395, 1560);
    if (wariant.opis_odleglosci)
        Label6 =
            label_at(this, QStringLiteral("Label6"), QStringLiteral("(od lewego końca belki)"), 2040, 1860);
    Label1[1] = named(new KlikanaEtykieta(QStringLiteral("Siła obliczeniowa P"), this), indexed("Label1", 1),
                      120, 2280, 3240, 255);
    connect(Text1, &QLineEdit::textChanged, this, [this] { show_design_force(); });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { show_design_force(); });
    for (KlikanaEtykieta* l : Label1)
        connect(l, &KlikanaEtykieta::clicked, this, [this] { show_design_force(); });
}

Belka_M::Belka_M(ListaPunktowa& momenty, core::Context& ctx, const WariantOkienObciazen& wariant,
                 QWidget* parent)
    : DodaniePunktowe(momenty, ctx, wariant, "Belka_M", QStringLiteral("Dodanie momentu"), parent) {
    Ile_mom = numer_ = label_at(this, QStringLiteral("Ile_mom"), QStringLiteral("Moment nr "), 120, 540);
    label_at(this, QStringLiteral("Label1"), QStringLiteral("Char. moment M"), 2040, 600);
    label_at(this, QStringLiteral("Label3"), QStringLiteral("kNm"), 4395, 600);
    factor_label(this, QStringLiteral("Label6"));
    label_at(this, QStringLiteral("Label2"), QStringLiteral("Odległość a"), 2040, 1560);
    label_at(this, QStringLiteral("Label4"), QStringLiteral("mm"), 4395, 1560);
    Label5 = named(new QLabel(QStringLiteral("Moment obliczeniowy M"), this), QStringLiteral("Label5"), 120,
                   2280, 3240, 255);
    for (QLineEdit* box : {Text1, Text3}) {
        connect(box, &QLineEdit::textChanged, this, [this] { show_design_moment_typed(); });
        connect(box, &QLineEdit::editingFinished, this, [this] { show_design_moment_typed(); });
    }
}

Belka_q::Belka_q(ListaCiaglych& obciazenia, core::Context& ctx, const WariantOkienObciazen& wariant,
                 QWidget* parent)
    : OknoObciazenia(ctx, QStringLiteral("Belka_q") + QString::fromLatin1(wariant.przyrostek),
                     QStringLiteral("Dodanie obciążenia ciągłego"), parent),
      lista_(obciazenia),
      wariant_(wariant) {
    set_client_size(6900, 3540);
    tlbBelka = add_toolbar(this, [this](const QString& key) { tlbBelka_ButtonClick(key); });
    Ile_obc = label_at(this, QStringLiteral("Ile_obc"), QStringLiteral("Obc. ciągłe nr "), 120, 540);
    Picture1 = load_picture(this, Obraz::ciagle);
    label_at(this, indexed("Label1", 0), QStringLiteral("Obciążenie charakter. qa ="), 2040, 600);
    Text1[0] = number_box(this, indexed("Text1", 0), "1", 4320, 570, 735);
    label_at(this, indexed("Label1", 1), QStringLiteral("qb ="), 5160, 600);
    Text1[1] = number_box(this, indexed("Text1", 1), "1", 5580, 570, 735);
    label_at(this, indexed("Label3", 1), QStringLiteral("kN/m"), 6375, 600);
    label_at(this, indexed("Label2", 0), QStringLiteral("Odległość a ="), 3120, 1080);
    Text2[0] = number_box(this, indexed("Text2", 0), "0", 4320, 1050, 735);
    label_at(this, indexed("Label2", 1), QStringLiteral("b ="), 5160, 1080);
    Text2[1] = number_box(this, indexed("Text2", 1), "0", 5580, 1050, 735);
    label_at(this, indexed("Label4", 1), QStringLiteral("mm"), 6375, 1080);
    label_at(this, QStringLiteral("Label6"), QStringLiteral("Współczynnik obciążenia"), 2040, 1560);
    Text3 = number_box(this, QStringLiteral("Text3"), "1", 4320, 1530, 735);
    Label5[0] = named(new QLabel(QStringLiteral("Obciążenie obliczeniowe q1"), this), indexed("Label5", 0),
                      2040, 2160, 4560, 255);
    Label5[1] = named(new QLabel(QStringLiteral("Obciążenie obliczeniowe q2"), this), indexed("Label5", 1),
                      2040, 2460, 4560, 255);
    cmdOK = ok_button(this, 5400, 2880);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    for (int i = 0; i < 2; ++i) {
        if (wariant.intensywnosc_przy_pisaniu)
            connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { show_design_intensity(i); });
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { show_design_intensity(i); });
    }
    const auto obie = [this] {
        const core::Single wsp = number_in(Text3);
        show_intensity(0, wsp);
        show_intensity(1, wsp);
    };
    connect(Text3, &QLineEdit::textChanged, this, obie);
    connect(Text3, &QLineEdit::editingFinished, this, obie);
    install_numeric_filter();
}

}  // namespace beam_single
