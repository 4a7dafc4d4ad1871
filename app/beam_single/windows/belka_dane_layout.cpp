// Belka_dane: the controls at their places (twips) and in their initial states, and the menus.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/controls.h"
#include "app/beam_single/windows/data_window_controls.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

namespace {

// The area under the menu bar is 10440 × 5340 twips; every control below is placed inside it, so
// its twips coordinates start below the menu.
constexpr int kSzerokosc = 10440;
constexpr int kWysokosc = 5340;

}  // namespace

// The constructor calls this before connect_handlers, which connects the pointers set here; before
// this runs they are all null.
void Belka_dane::build_controls() {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The dialog takes the size of the menu bar plus the fixed area, so the twips layout is never
    // stretched and the user cannot resize the window.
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
    // enable_printing only switches mnuDrukuj and mnuZapiszEMF, so this entry stays disabled.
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
    // Line1 is a child of Picture1, not drawn into its canvas, so a saved sketch does not contain
    // it.
    Line1 = new LiniaPozioma(Picture1, QStringLiteral("Line1"), vb_color(0x00004080), 4);
    // Form_Load copies these X1, X2 and Y into Os_belki, so the sketch's beam and supports are
    // drawn along this axis. Moving the line here moves the whole sketch.
    Line1->set_line(360, 6120, 3360);

    // Assigning to the base part fills the inherited Text1 … cmdEdytM pointers. The empty suffix
    // leaves the modulus controls named frmE, opt205 and Option1. Compute and exit stand at top
    // 2940 and are 1155 high. The add row is at 4260 and the edit row at 4800.
    static_cast<KontrolkiDanych&>(*this) =
        build_data_controls(obszar, ctx_.services,
                            {"Rozpiętość (długość)", "", 2940, 1155, 4260,
                             "Obliczenie reakcji, momentów i ugięć", "Zapisanie ustawień i powrót"});
    // The support buttons sit between the modulus frame, which ends at 2115, and the compute row
    // at 2940.
    cmdLewaP = button(obszar, "cmdLewaP", "Zmień lewą podporę", 6840, 2280, 1695, 495);
    cmdPrawaP = button(obszar, "cmdPrawaP", "Zmień prawą podporę", 8625, 2280, 1695, 495);
}

// The modulus radio buttons get no handler: cmdOblicz_Click reads opt205 only when it computes.
void Belka_dane::connect_handlers() {
    connect(cmdLewaP, &QPushButton::clicked, this, &Belka_dane::cmdLewaP_Click);
    connect(cmdPrawaP, &QPushButton::clicked, this, &Belka_dane::cmdPrawaP_Click);
    connect(cmdDodajP, &QPushButton::clicked, this, &Belka_dane::cmdDodajP_Click);
    connect(cmdDodajq, &QPushButton::clicked, this, &Belka_dane::cmdDodajq_Click);
    connect(cmdDodajM, &QPushButton::clicked, this, &Belka_dane::cmdDodajM_Click);
    connect(cmdEdytP, &QPushButton::clicked, this, &Belka_dane::cmdEdytP_Click);
    connect(cmdEdytq, &QPushButton::clicked, this, &Belka_dane::cmdEdytq_Click);
    connect(cmdEdytM, &QPushButton::clicked, this, &Belka_dane::cmdEdytM_Click);
    connect(cmdOblicz, &QPushButton::clicked, this, &Belka_dane::cmdOblicz_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Belka_dane::cmdExit_Click);
    // editingFinished comes on Return or when the box loses focus, so the span is taken either
    // way.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
    connect(mnuDrukuj, &QAction::triggered, this, [this] { mnuDrukuj_Click(); });
    connect(mnuZapiszEMF, &QAction::triggered, this, [this] { mnuZapiszEMF_Click(); });
}

}  // namespace beam_single
