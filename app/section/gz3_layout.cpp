// GZ3: the controls at their places (twips), with their captions and initial states.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/section/gz3.h"
#include "app/section/window_font.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

using ui::indexed;
using ui::named;

// Size of the window's working area in twips.
constexpr int kSzerokoscGZ3 = 9960;
constexpr int kWysokoscGZ3 = 5520;

// The formula pictures' box (twips, border included).
constexpr int kWzorSzerokosc = 2430;
constexpr int kWzorWysokosc = 660;

QString q(const char* text) { return QString::fromUtf8(text); }

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, QRect twips) {
    auto* f = named(new QGroupBox(q(caption), parent), q(name));
    ui::place(f, twips);
    return f;
}

template <class Button>
Button* button(QWidget* parent, const QString& name, const char* caption, QRect twips) {
    auto* b = named(new Button(parent), name);
    ui::place(b, twips);
    set_caption(*b, q(caption));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, QRect twips) {
    auto* l = named(new QLabel(q(caption), parent), q(name));
    ui::place(l, twips);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

}  // namespace

void GZ3::build_controls() {
    setFixedSize(ui::twips_size(kSzerokoscGZ3, kWysokoscGZ3));

    // Left column: language, printer, title, welding.
    Frame_jezyk = frame(this, "Frame_jezyk", "Język wyników", {120, 120, 4680, 1020});
    optPL = button<QRadioButton>(Frame_jezyk, q("optPL"), "Polski", {240, 300, 2160, 285});
    optP2 = button<QRadioButton>(Frame_jezyk, q("optP2"), "Polski bez ogonków", {240, 630, 2160, 285});
    optGB = button<QRadioButton>(Frame_jezyk, q("optGB"), "Angielski", {2520, 300, 2040, 285});
    optFr = button<QRadioButton>(Frame_jezyk, q("optFr"), "Francuski", {2520, 630, 2040, 285});
    optFr->setEnabled(false);

    Frame_drukarka = frame(this, "Frame_drukarka", "Drukarka", {120, 1260, 4680, 1860});
    Option1 = button<QRadioButton>(Frame_drukarka, q("Option1"), "Czarno-biała", {240, 300, 2160, 285});
    Option2 = button<QRadioButton>(Frame_drukarka, q("Option2"), "Kolorowa", {2520, 300, 2040, 285});
    lblMargines = label(Frame_drukarka, "lblMargines", "Lewy margines", {240, 720, 1380, 285});
    Slider1 = named(new QSlider(Qt::Horizontal, Frame_drukarka), q("Slider1"));
    ui::place(Slider1, 1620, 660, 2940, 420);
    Slider1->setRange(kMarginesMin_mm, kMarginesMax_mm);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(5);
    Slider1->setToolTip(q("Lewy margines"));
    lblNumer =
        label(Frame_drukarka, "lblNumer", "Zacznij numerację drukowanych stron od", {240, 1260, 3420, 285});
    Text1 = named(new QLineEdit(Frame_drukarka), q("Text1"));
    ui::place(Text1, 3780, 1230, 780, 345);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The printer's font: filled on load, never shown.
    Label1 = label(Frame_drukarka, "Label1", "Standardowo program używa czcionki ", {240, 1620, 4320, 255});
    Combo1 = named(new QComboBox(Frame_drukarka), q("Combo1"));
    ui::place(Combo1, 240, 1620, 4320, 315);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Combo1)}) {
        w->hide();
        w->setEnabled(false);
    }

    lblTytul = label(this, "lblTytul", "Nazwa (tytuł) projektu:", {120, 3240, 4680, 285});
    Text2 = named(new QLineEdit(this), q("Text2"));
    ui::place(Text2, 120, 3540, 4680, 345);

    Frame_spawanie = frame(this, "Frame_spawanie", "Rodzaj spawania", {120, 4020, 4680, 690});
    Option3[0] = button<QRadioButton>(Frame_spawanie, indexed("Option3", 0), "Ręczne", {240, 300, 2160, 285});
    Option3[1] =
        button<QRadioButton>(Frame_spawanie, indexed("Option3", 1), "Mechaniczne", {2520, 300, 2040, 285});

    // Right column: the stiffness options and the tubes' torsional stiffness.
    Frame_wielog =
        frame(this, "Frame_wielog", "Sztywność elementów wielogałęziowych", {4920, 120, 4920, 1260});
    optSztyw_wielog[0] =
        button<QRadioButton>(Frame_wielog, indexed("optSztyw_wielog", 0),
                             "Pomijaj momenty bezwładności gałęzi wzgl. własnej osi", {120, 270, 4680, 420});
    optSztyw_wielog[1] = button<QRadioButton>(Frame_wielog, indexed("optSztyw_wielog", 1),
                                              "Uwzględniaj momenty bezwładności gałęzi względem własnej osi",
                                              {120, 750, 4680, 420});

    Frame_krzyz = frame(this, "Frame_krzyz", "Sztywność krzyżaków z dwuteówek", {4920, 1500, 4920, 1260});
    optSztyw_krzyz[1] = button<QRadioButton>(
        Frame_krzyz, indexed("optSztyw_krzyz", 1),
        "Pomijaj sztywność \"poziomej\" dwuteówki (metoda bezpieczniejsza)", {120, 270, 4680, 420});
    optSztyw_krzyz[2] =
        button<QRadioButton>(Frame_krzyz, indexed("optSztyw_krzyz", 2),
                             "Uwzględniaj sztywność \"poziomej\" dwuteówki", {120, 750, 4680, 420});

    Frame_rury = frame(this, "Frame_rury", "Sztywność skrętna rur \"cienkościennych\" (t < D/10)",
                       {4920, 2880, 4920, 1830});
    optRury[0] =
        button<QRadioButton>(Frame_rury, indexed("optRury", 0), " wg wzoru jak", {120, 330, 2040, 285});
    lblInneRury = label(Frame_rury, "lblInneRury", "dla innych rur:", {420, 630, 1740, 285});
    optRury[1] =
        button<QRadioButton>(Frame_rury, indexed("optRury", 1), " wg wzoru:", {120, 1230, 2040, 285});
    for (int i = 0; i < 2; ++i) {
        Picture1[static_cast<std::size_t>(i)] =
            named(ui::PictureBox::placed(
                      Frame_rury, ui::twips_rect(2340, i == 0 ? 300 : 1080, kWzorSzerokosc, kWzorWysokosc)),
                  indexed("Picture1", i));
    }

    // The standard the check follows: one, so the frame is not shown.
    Frame_standard = frame(this, "Frame_standard", "Standard", {120, 4830, 4680, 600});
    button<QRadioButton>(Frame_standard, q("optPN"), "PN-90/B03200", {240, 240, 1500, 285})->setChecked(true);
    button<QRadioButton>(Frame_standard, q("optENV"), "ENV 1993-1-1", {1740, 240, 1500, 285});
    button<QRadioButton>(Frame_standard, q("optPoza"), "Poza standardem", {3240, 240, 1380, 285})->hide();
    Frame_standard->hide();

    Check1 = button<QCheckBox>(this, q("Check1"), "Nie wyświetlaj tego okna przy następnym uruchomieniu",
                               {120, 4980, 6720, 375});
    cmdOK = named(new QPushButton(q("O&K"), this), q("cmdOK"));
    ui::place(cmdOK, 8520, 4920, 1320, 495);
    cmdOK->setDefault(true);
}

}  // namespace section
