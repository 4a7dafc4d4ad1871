// Belkac_dane: the controls at their places (twips) and in their initial states.
#include <QLineEdit>
#include <QPushButton>

#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_single/windows/controls.h"
#include "app/beam_single/windows/data_window_controls.h"
#include "ui/qt/picture_box.h"

namespace beam_multi {

namespace {

using beam_single::button;
using beam_single::named;

// The window's fixed size in twips, converted to pixels by `ui::twips_size`, as are all the places
// below.
constexpr int kSzerokosc = 10440;
constexpr int kWysokosc = 6180;

}  // namespace

void Belkac_dane::build_controls() {
    setFixedSize(ui::twips_size(kSzerokosc, kWysokosc));
    Picture1 = new ui::PictureBox(this, ui::twips_size(6495, 4815));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(ui::twips_to_pixels(120), ui::twips_to_pixels(120));
    Picture1->canvas().set_font({"MS Sans Serif", 8.25, false});
    // `Line1` is a child of `Picture1`, so the three `kOsSzkicu` values it takes are coordinates
    // inside the picture, not the window.
    Line1 = new beam_single::LiniaPozioma(Picture1, QStringLiteral("Line1"),
                                          beam_single::vb_color(0x00004080), 4);
    Line1->set_line(kOsSzkicu[0], kOsSzkicu[1], kOsSzkicu[2]);

    // This assigns only the `KontrolkiDanych` part of this object, filling the shared pointers
    // (`Text1`, `Text2`, `opt205`, the load buttons, `cmdOblicz`, `cmdExit`). `connect_handlers`
    // reads those pointers, so it works only after this has run.
    static_cast<beam_single::KontrolkiDanych&>(*this) = beam_single::build_data_controls(
        this, ctx_.services,
        {"Długość całkowita belki", "(0)", 3930, 1005, 5100,
         "Obliczenie reakcji, momentów, sił poprzecznych i ugięć", "Zapisanie podpór i powrót"});
    // The two end buttons sit side by side. The support buttons below them are 3480 wide, since
    // 8625 + 1695 − 6840 = 3480, so they span exactly from the left button's edge to the right
    // button's edge.
    cmdLewaP = button(this, "cmdLewaP", "Zmień lewy koniec", 6840, 2280, 1695, 495);
    cmdPrawaP = button(this, "cmdPrawaP", "Zmień prawy koniec", 8625, 2280, 1695, 495);
    cmdDodajpp = button(this, "cmdDodajpp", "Dodaj podporę pośrednią", 6840, 2880, 3480);
    cmdUsun_pp = button(this, "cmdUsun_pp", "Usuń podporę pośrednią", 6840, 3375, 3480);
}

void Belkac_dane::connect_handlers() {
    connect(cmdLewaP, &QPushButton::clicked, this, &Belkac_dane::cmdLewaP_Click);
    connect(cmdPrawaP, &QPushButton::clicked, this, &Belkac_dane::cmdPrawaP_Click);
    connect(cmdDodajpp, &QPushButton::clicked, this, &Belkac_dane::cmdDodajpp_Click);
    connect(cmdUsun_pp, &QPushButton::clicked, this, &Belkac_dane::cmdUsun_pp_Click);
    connect(cmdDodajP, &QPushButton::clicked, this, &Belkac_dane::cmdDodajP_Click);
    connect(cmdDodajq, &QPushButton::clicked, this, &Belkac_dane::cmdDodajq_Click);
    connect(cmdDodajM, &QPushButton::clicked, this, &Belkac_dane::cmdDodajM_Click);
    connect(cmdEdytP, &QPushButton::clicked, this, &Belkac_dane::cmdEdytP_Click);
    connect(cmdEdytq, &QPushButton::clicked, this, &Belkac_dane::cmdEdytq_Click);
    connect(cmdEdytM, &QPushButton::clicked, this, &Belkac_dane::cmdEdytM_Click);
    connect(cmdOblicz, &QPushButton::clicked, this, &Belkac_dane::cmdOblicz_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Belkac_dane::cmdExit_Click);
    // `editingFinished` fires on Enter and when the box loses focus, so the length is checked
    // whenever the user leaves the box, not at each keystroke.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
}

}  // namespace beam_multi
