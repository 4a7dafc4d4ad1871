// GM3, GM2, GM4, GM6, GM7, GM9 and GM5: the controls at their places (twips) and in their initial
// states.
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {
namespace {

// Written by their channels: the toolkit's colour numbers (&H00BBGGRR&) hold the bytes the other
// way round from a QRgb, so light blue &H00FFC0C0& taken digit for digit would be light red.
constexpr QRgb kJasnoturkusowy = qRgb(192, 255, 255);  // light cyan
// GM5 alone uses this background; every other dialog here uses light cyan.
constexpr QRgb kJasnoniebieski = qRgb(192, 192, 255);  // light blue

// The numeric entry box shared by these dialogs: always named Text1, always starting as "0",
// always 1215 by 315 twips.
QLineEdit* number_box(QWidget* parent, int left, int top) {
    return named(new QLineEdit(QStringLiteral("0"), parent), QStringLiteral("Text1"), left, top, 1215, 315);
}

}  // namespace

GM3::GM3(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM3") {
    // Load-type pictures: 130 x 100 pixels, border included; 0 to 2 above, 3 and 4 below.
    constexpr int kObrazek = 1980, kWysokosc = 1530, kOdstep = 150, kLewy = 240;
    // The bottom row repeats captions 1 and 2, so buttons 3 and 4 read the same as 1 and 2 and
    // differ only by their pictures.
    constexpr std::array<const char*, 5> kPodpisy{"Moment zm. liniowo", "Obciążenie ciągłe", "Siła skupiona",
                                                  "Obciążenie ciągłe", "Siła skupiona"};
    setFixedSize(ui::twips_size(7080, 4980));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    row = new ChoiceRow(this);
    for (std::size_t i = 0; i < 5; ++i) {
        // For example, i = 4 gives column 1, top 2580 and left 240 + 1 * (1980 + 150) = 2370, so
        // it sits under picture 1.
        const int column = static_cast<int>(i % 3);
        const int top = i < 3 ? 450 : 2580;
        const int left = kLewy + column * (kObrazek + kOdstep);
        Picture1[i] = picture_box(this, "", left, top, kObrazek, kWysokosc);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        // Each button sits 30 twips below its picture and is as wide as it.
        cmdObc[i] = button(this, indexed("cmdObc", i), kPodpisy[i], left, top + kWysokosc + 30, kObrazek);
        // Ties the picture and the button to the same index, so a click on either reaches
        // cmdObc_Click through ChoiceRow::chosen.
        row->add(static_cast<int>(i), Picture1[i], cmdObc[i]);
    }
    // Starts empty; Form_Load sets its text and resizes it to fit.
    Label1 = caption_label(this, "Label1", QString(), 4500, 120);
    cmdOK = ok_button(this, 5520, 4080, "Kontynuacja...");
    // The buttons' own clicked signals are not connected; the row is the single source of choice
    // clicks.
    connect(row, &ChoiceRow::chosen, this, [this](int i) { cmdObc_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM2::GM2(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM2") {
    setFixedSize(ui::twips_size(7200, 2400));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    // The picture is empty here; Form_Load loads the fixed sketch into it.
    Picture1 = picture_box(this, "Picture1", 240, 240, 2430, 1830);
    Picture1->setToolTip(QStringLiteral("Na rysunku pokazano dodatnią wartość yc"));
    Label1 = named(
        new QLabel(QStringLiteral("Określ położenie tarczy względem osi obojętnej elementu [mm]"), this),
        QStringLiteral("Label1"), 2880, 240, 4080, 495);
    Label1->setWordWrap(true);
    Label1->setToolTip(QStringLiteral("Przekrój elementu pokazano symbolicznie"));
    // The box sits under the two-line label, which is 495 twips high.
    Text1 = number_box(this, 2880, 900);
    Text1->setToolTip(QStringLiteral("Zwróć uwagę na znak!"));
    numeric(Text1);
    cmdOK = ok_button(this, 5745, 1635);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM4::GM4(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM4") {
    setFixedSize(ui::twips_size(7200, 2100));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    // Left empty here; GM4's Form_Load shows the picture that load_GM4 names.
    Picture1 = picture_box(this, "Picture1", 240, 240, 2580, 1530);
    Picture1->setToolTip(QStringLiteral("Przekrój elementu pokazano symbolicznie"));
    Label1 = named(new QLabel(QStringLiteral("Odległość obciążenia od osi obojętnej [mm]"), this),
                   QStringLiteral("Label1"), 3030, 240, 3960, 255);
    Label1->setToolTip(QStringLiteral("Na rysunku pokazano dodatnią wartość ao"));
    // This box sits closer to its label than GM2's does, because this label is one line (255
    // twips) high.
    Text1 = number_box(this, 3030, 600);
    Text1->setToolTip(QStringLiteral("Zwróć uwagę na znak "));
    numeric(Text1);
    cmdOK = ok_button(this, 5745, 1335);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM6::GM6(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM6") {
    constexpr std::array<const char*, 3> kPodpisy{"Końce przegubowe", "Utwierdzenie na skręcenie",
                                                  "Końce utwierdzone"};
    constexpr std::array<const char*, 3> kPodpowiedzi{
        "Brak ograniczeń dla zwichrzenia", "Podparcie widełkowe",
        "Zamocowanie eliminuje możliwość zwichrzenia przekroju przypodporowego"};
    setFixedSize(ui::twips_size(4200, 2940));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    // This header is the only label of GM6; the buttons carry the choices.
    Label1 = caption_label(this, "Label1", QStringLiteral("Sposób zamocowania końców:"), 240, 180);
    Label1->setToolTip(QStringLiteral("dot. zamocowania ograniczającego zwichrzenie"));
    row = new ChoiceRow(this);
    for (std::size_t i = 0; i < 3; ++i) {
        cmdWarB[i] =
            button(this, indexed("cmdWarB", i), kPodpisy[i], 240, 540 + 495 * static_cast<int>(i), 3600);
        cmdWarB[i]->setToolTip(QString::fromUtf8(kPodpowiedzi[i]));
        // No picture is paired here, so only the button can report the choice.
        row->add(static_cast<int>(i), nullptr, cmdWarB[i]);
    }
    cmdOK = ok_button(this, 2625, 2100);
    connect(row, &ChoiceRow::chosen, this, [this](int i) { cmdWarB_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM7::GM7(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM7") {
    setFixedSize(ui::twips_size(6900, 2400));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    Picture1 = picture_box(this, "Picture1", 240, 240, 1980, 1530);
    // Starts empty; Form_Load fills it and then resizes it.
    Label2 = caption_label(this, "Label2", QString(), 2430, 240);
    Label1 = named(new QLabel(QStringLiteral("Moment zginający na drugim końcu belki [kNm]"), this),
                   QStringLiteral("Label1"), 2430, 600, 4260, 495);
    Label1->setWordWrap(true);
    Text1 = number_box(this, 2430, 1170);
    numeric(Text1);
    // OK sits below the entry box, which starts at 1170 twips.
    cmdOK = ok_button(this, 5475, 1755);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM9::GM9(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM9") {
    setFixedSize(ui::twips_size(5100, 1980));
    set_background(QColor::fromRgb(kJasnoturkusowy));
    // Starts empty; GM9's Form_Load fills it from load_GM9.
    Label2 = caption_label(this, "Label2", QString(), 240, 180);
    // The question is fixed here, unlike GM7's Label1, which Form_Load overwrites.
    Label1 = caption_label(this, "Label1", QStringLiteral("Krytyczny moment zginający Mcr [kNm]"), 240, 600);
    Text1 = number_box(this, 240, 930);
    numeric(Text1);
    cmdOK = ok_button(this, 3645, 1335);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM5::GM5(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM5") {
    setFixedSize(ui::twips_size(4140, 2220));
    // GM5 alone uses the light blue background.
    set_background(QColor::fromRgb(kJasnoniebieski));
    Frame1 = named(new QGroupBox(QStringLiteral("Określ rodzaj spawania"), this), QStringLiteral("Frame1"),
                   240, 120, 3660, 720);
    Frame1->setToolTip(QStringLiteral("por p.4.5.4. wg PN"));
    // Parented to the frame, so 150 and 330 are offsets inside Frame1, not inside the dialog.
    Option1[0] = named(new QRadioButton(QStringLiteral("Ręczne"), Frame1), QStringLiteral("Option1(0)"), 150,
                       330, 3000, 255);
    Option1[0]->setToolTip(QStringLiteral("por. PN p.4.5.4."));
    // Parented to the dialog, below the frame, at dialog coordinates.
    Option1[1] = named(new QRadioButton(QStringLiteral("Mechaniczne"), this), QStringLiteral("Option1(1)"),
                       390, 960, 3000, 255);
    Option1[1]->setToolTip(QStringLiteral("por. PN p.4.5.4"));
    for (std::size_t i = 0; i < 2; ++i) {
        // The two buttons have different parents, so Qt's sibling exclusivity could not pair them.
        // With it off, Option1_Click does the pairing.
        Option1[i]->setAutoExclusive(false);
        // i is captured by value, so each lambda keeps its own index after the loop ends.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(static_cast<int>(i)); });
    }
    cmdOK = ok_button(this, 2685, 1500);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

}  // namespace dialogs
