// QV2, QV7, GN0, GL5 and GM8: the controls at their places (twips) and in their initial states.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/small_dialogs.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {

// Every constructor fixes the client size in twips and places each control through named(), which
// takes the object name followed by left, top, width and height in twips.
QV2::QV2(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "QV2") {
    setFixedSize(ui::twips_size(4140, 1650));
    // Neither button is checked here; QV2::Form_Load checks one from the stored state.
    Option1[0] =
        named(new QRadioButton(QStringLiteral("Krytyczna"), this), "Option1(0)", 240, 240, 3600, 285);
    Option1[0]->setToolTip(QStringLiteral("por. o. 4.2.2.1 PN"));
    Option1[1] = named(new QRadioButton(QStringLiteral("Nadkrytyczna ograniczona"), this), "Option1(1)", 240,
                       600, 3600, 285);
    Option1[1]->setToolTip(QStringLiteral("Por. p.4.2.2.2 PN"));
    cmdOK = ok_button(this, 2685, 1035, "Kontynuacja...");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

QV7::QV7(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "QV7") {
    setFixedSize(ui::twips_size(7425, 2520));
    Label1 = named(new QLabel(QStringLiteral("Wielkość siły P"), this), "Label1", 240, 270, 2595, 255);
    Label1->setToolTip(QStringLiteral("wg PN p.4.2.4"));
    // Both boxes start at "0"; Form_Load overwrites them with the values from load_QV7.
    Text1[0] = named(new QLineEdit(QStringLiteral("0"), this), "Text1(0)", 2880, 225, 1095, 315);
    Text1[0]->setToolTip(QStringLiteral("Por. rys.2 w PN"));
    named(new QLabel(QStringLiteral("kN"), this), "Label2", 4050, 270, 375, 255);
    // A local only: the class keeps no pointer to this caption.
    auto* Label3 = named(new QLabel(QStringLiteral("Długość obciążonego odcinka Co"), this), "Label3", 240,
                         720, 2595, 255);
    Label3->setToolTip(QStringLiteral("wg PN p.4.2.4 "));
    Text1[1] = named(new QLineEdit(QStringLiteral("0"), this), "Text1(1)", 2880, 675, 1095, 315);
    Text1[1]->setToolTip(QStringLiteral("Por. rys.2 w PN"));
    named(new QLabel(QStringLiteral("mm"), this), "Label4(0)", 4050, 720, 375, 255);
    Frame1 = named(new QGroupBox(QStringLiteral("Siła"), this), "Frame1", 240, 1110, 2160, 1080);
    Frame1->setToolTip(QStringLiteral("wg PN p.4.2.4"));
    // The radio buttons are children of Frame1, so their coordinates are relative to the group box
    // and Qt makes them mutually exclusive within it.
    Option1[0] =
        named(new QRadioButton(QStringLiteral("Ruchoma"), Frame1), "Option1(0)", 150, 330, 1800, 255);
    Option1[1] =
        named(new QRadioButton(QStringLiteral("Stacjonarna"), Frame1), "Option1(1)", 150, 660, 1800, 255);
    // A default only; Form_Load checks one from load_QV7's ruchoma.
    Option1[0]->setChecked(true);
    Picture1 = picture_box(this, "Picture1", 4545, 225, 2730, 1680);
    cmdOK = ok_button(this, 2640, 1965, "Kontynuacja...");
    cmdCancel = button(this, "cmdCancel", "&Anuluj", 4050, 1965);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

GN0::GN0(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GN0") {
    setFixedSize(ui::twips_size(4140, 2040));
    Frame1 = named(new QGroupBox(QStringLiteral("Siła skupiona działa po stronie"), this), "Frame1", 240, 120,
                   3660, 1080);
    // No button is checked by default, so GN0 stores -1 if the stored option is negative and the
    // user picks nothing.
    Option1[0] =
        named(new QRadioButton(QStringLiteral("rozciąganej"), Frame1), "Option1(0)", 240, 330, 3000, 255);
    Option1[1] =
        named(new QRadioButton(QStringLiteral("ściskanej"), Frame1), "Option1(1)", 240, 660, 3000, 255);
    cmdOK = button(this, "cmdOK", "O&K", 2685, 1380);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GL5::GL5(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GL5") {
    setFixedSize(ui::twips_size(6420, 2340));
    Picture1 = picture_box(this, "Picture1", 150, 150, 2430, 1980);
    Picture1->setToolTip(QStringLiteral("Na rysunku pokazano dodatnią wartość e"));
    // Empty captions; Form_Load sets the e min and e max texts and calls adjustSize.
    Label3[0] = caption_label(this, "Label3(0)", QString(), 2790, 210);
    Label3[1] = caption_label(this, "Label3(1)", QString(), 2790, 510);
    Label1 =
        named(new QLabel(QStringLiteral("Mimośród e siły Vy [mm]"), this), "Label1", 2790, 990, 2160, 255);
    Text1 = named(new QLineEdit(QStringLiteral("0"), this), "Text1", 5010, 945, 1215, 315);
    // One tip text is shared by the caption and the box.
    const QString where = QStringLiteral("Mimośród kreśla się w lewo (-) i prawo (+) od tylnej ścianki");
    Label1->setToolTip(where);
    Text1->setToolTip(where);
    // The boxes of GL5 and GM8 go through numeric(); QV7's boxes do not.
    numeric(Text1);
    cmdOK = ok_button(this, 5010, 1695, "Kontynuacja..");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

GM8::GM8(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM8") {
    setFixedSize(ui::twips_size(4380, 2790));
    named(new QLabel(QStringLiteral("Nazwa materiału"), this), "Label1", 240, 180, 1800, 255);
    Text1 = named(new QLineEdit(this), "Text1", 240, 450, 3900, 315);
    // The three arrays are parallel: index i gives row i's caption, tip and default.
    constexpr std::array<const char*, 3> kNazwy{"fd=", "Re=", "Rm="};
    constexpr std::array<const char*, 3> kPodpowiedzi{"fd<Re", "fd<Re<Rm", "Re<Rm"};
    constexpr std::array<const char*, 3> kDomyslne{"175", "185", "315"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 390 twips apart: tops 930, 1320 and 1710.
        const int top = 930 + 390 * static_cast<int>(i);
        // The caption sits 45 twips below its box's top, as in the column dialog.
        Label2[i] = named(new QLabel(QString::fromUtf8(kNazwy[i]), this), indexed("Label2", i), 240, top + 45,
                          495, 255);
        Text2[i] = named(new QLineEdit(QString::fromUtf8(kDomyslne[i]), this), indexed("Text2", i), 780, top,
                         1095, 315);
        Text2[i]->setToolTip(QString::fromUtf8(kPodpowiedzi[i]));
        numeric(Text2[i]);
    }
    // The unit caption shares the third row's caption top (1710 + 45 = 1755) and lies right of its
    // box (780 + 1095 = 1875, then 1980).
    Label2[3] = named(new QLabel(QStringLiteral("N/mm2"), this), "Label2(3)", 1980, 1755, 735, 255);
    // OK and Cancel stack in the right column, at tops 1020 and 1575.
    cmdOK = ok_button(this, 2925, 1020, "Kontynuacja..");
    cmdCancel = button(this, "cmdCancel", "&Anuluj", 2925, 1575);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

}  // namespace dialogs
