// Belka_dane: the controls at their places (twips) and in their initial states, and the menus.
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/controls.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

namespace {

constexpr int kSzerokosc = 10440;
constexpr int kWysokosc = 5340;

QPushButton* button(QWidget* parent, const char* nazwa, const char* podpis, int left, int top, int width,
                      int height = 435) {
    return named(new QPushButton(QString::fromUtf8(podpis), parent), QString::fromLatin1(nazwa), left, top, width,
                   height);
}

}  // namespace

void Belka_dane::build_controls() {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    auto* menu = new QMenuBar(this);
    QMenu* wydruk = menu->addMenu(QStringLiteral("&Wydruk"));
    wydruk->setObjectName(QStringLiteral("mnuWydruk"));
    mnuDrukuj = wydruk->addAction(QStringLiteral("Drukuj..."));
    mnuDrukuj->setObjectName(QStringLiteral("mnuDrukuj"));
    mnuZapiszEMF = wydruk->addAction(QStringLiteral("Zapisz jako EMF file..."));
    mnuZapiszEMF->setObjectName(QStringLiteral("mnuZapiszEMF"));
    mnuSchow = wydruk->addAction(QStringLiteral("Zapisz do schowka"));
    mnuSchow->setObjectName(QStringLiteral("mnuSchow"));
    mnuSchow->setEnabled(false);
    mnuAbout = menu->addAction(QStringLiteral("O programie"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    uklad->setMenuBar(menu);

    auto* obszar = new QWidget(this);
    obszar->setObjectName(QStringLiteral("Belka_dane_obszar"));
    obszar->setFixedSize(ui::twips_size(kSzerokosc, kWysokosc));
    uklad->addWidget(obszar);

    Picture1 = new ui::PictureBox(obszar, ui::twips_size(6495, 3975));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(ui::twips_to_pixels(120), ui::twips_to_pixels(120));
    Picture1->canvas().set_font({"MS Sans Serif", 8.25, false});
    Line1 = new LiniaPozioma(Picture1, QStringLiteral("Line1"), vb_color(0x00004080), 4);
    Line1->set_line(360, 6120, 3360);

    label_at(obszar, QStringLiteral("Label1"), QStringLiteral("Rozpiętość (długość)"), 6840, 120);
    Text1 = named(new QLineEdit(obszar), QStringLiteral("Text1"), 6840, 360, 1815, 315);
    label_at(obszar, QStringLiteral("Label3"), QStringLiteral("mm"), 8760, 390);
    label_at(obszar, QStringLiteral("Label2"), QStringLiteral("Moment bezwładności"), 6840, 780);
    Text2 = named(new QLineEdit(obszar), QStringLiteral("Text2"), 6840, 1020, 1815, 315);
    label_at(obszar, QStringLiteral("Label4"), QStringLiteral("cm4"), 8760, 1050);
    for (QLineEdit* box : {Text1, Text2}) ui::NumericKeyFilter::install(box, ctx_.services);

    frmE = named(new QGroupBox(QStringLiteral("Moduł sprężystości"), obszar), QStringLiteral("frmE"), 6840, 1440,
                   3480, 675);
    opt205 = named(new QRadioButton(QStringLiteral("205 GPa"), frmE), QStringLiteral("opt205"), 240, 300, 1335, 255);
    Option1 =
        named(new QRadioButton(QStringLiteral("210 GPa"), frmE), QStringLiteral("Option1"), 1800, 300, 1335, 255);
    Option1->setChecked(true);

    cmdLewaP = button(obszar, "cmdLewaP", "Zmień lewą podporę", 6840, 2280, 1695, 495);
    cmdPrawaP = button(obszar, "cmdPrawaP", "Zmień prawą podporę", 8625, 2280, 1695, 495);
    cmdOblicz = button(obszar, "cmdOblicz", "Oblicz", 6840, 2940, 1695, 1155);
    cmdOblicz->setToolTip(QStringLiteral("Obliczenie reakcji, momentów i ugięć"));
    cmdOblicz->setFont(window_font(12, true));
    cmdExit = button(obszar, "cmdExit", "Koniec", 8625, 2940, 1695, 1155);
    cmdExit->setToolTip(QStringLiteral("Zapisanie ustawień i powrót"));
    cmdExit->setFont(window_font(12, true));

    cmdDodajP = button(obszar, "cmdDodajP", "Dodaj siłę", 120, 4260, 3300);
    cmdDodajq = button(obszar, "cmdDodajq", "Dodaj obc. ciągłe", 3570, 4260, 3300);
    cmdDodajM = button(obszar, "cmdDodajM", "Dodaj moment zgin.", 7020, 4260, 3300);
    cmdEdytP = button(obszar, "cmdEdytP", "Usuń/edytuj siłę", 120, 4800, 3300);
    cmdEdytq = button(obszar, "cmdEdytq", "Usuń/edytuj obciążenie ciągłe", 3570, 4800, 3300);
    cmdEdytM = button(obszar, "cmdEdytM", "Usuń/edytuj moment", 7020, 4800, 3300);
}

void Belka_dane::connect_handlers() {
    const auto on_click = [this](QPushButton* b, void (Belka_dane::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on_click(cmdLewaP, &Belka_dane::cmdLewaP_Click);
    on_click(cmdPrawaP, &Belka_dane::cmdPrawaP_Click);
    on_click(cmdDodajP, &Belka_dane::cmdDodajP_Click);
    on_click(cmdDodajq, &Belka_dane::cmdDodajq_Click);
    on_click(cmdDodajM, &Belka_dane::cmdDodajM_Click);
    on_click(cmdEdytP, &Belka_dane::cmdEdytP_Click);
    on_click(cmdEdytq, &Belka_dane::cmdEdytq_Click);
    on_click(cmdEdytM, &Belka_dane::cmdEdytM_Click);
    on_click(cmdOblicz, &Belka_dane::cmdOblicz_Click);
    on_click(cmdExit, &Belka_dane::cmdExit_Click);
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
    connect(mnuDrukuj, &QAction::triggered, this, [this] { mnuDrukuj_Click(); });
    connect(mnuZapiszEMF, &QAction::triggered, this, [this] { mnuZapiszEMF_Click(); });
}

}  // namespace beam_single
