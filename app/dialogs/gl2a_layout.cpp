// GL2A: the controls at their places (twips) and in their initial states.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/gl2a.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {

void GL2A::build_controls() {
    setFixedSize(ui::twips_size(6120, 4500));
    const QFont bold = section::window_font(9.75, true);
    Label1 = caption_label(this, "Label1", QString(), 240, 150);
    Label1->setFont(bold);
    Label2 = caption_label(this, "Label2", QString(), 1800, 150);
    Label2->setFont(bold);

    Label4 = caption_label(this, "Label4", QStringLiteral("Długość stężenia [mm]"), 240, 660);
    Text1[0] = named(new QLineEdit(QStringLiteral("3000"), this), "Text1(0)", 4440, 615, 1455, 315);
    numeric(Text1[0]);
    Label5 = caption_label(this, "Label5", QStringLiteral("Moment bezwładności stężenia [cm4]"), 240, 1095);
    Text1[1] = named(new QLineEdit(QStringLiteral("3000"), this), "Text1(1)", 4440, 1050, 1455, 315);
    numeric(Text1[1]);

    cmdObliczJ = named(new QPushButton(this), "cmdObliczJ", 240, 1530, 3015, 495);
    section::set_caption(*cmdObliczJ, QStringLiteral("Obliczenie momentu bezwładności stężenia"));
    chkObrot =
        named(new QCheckBox(QStringLiteral("Obrót o 90 stopni"), this), "chkObrot", 3480, 1620, 2415, 315);
    chkObrot->setToolTip(QStringLiteral(".. w stosunku do obecnego położenia"));
    chkObrot->hide();

    Frame1 = named(new QGroupBox(QStringLiteral("Podparcie drugiego końca stężenia"), this), "Frame1", 240,
                   2220, 5655, 1305);
    Option1 = named(new QRadioButton(QStringLiteral("Przegub"), Frame1), "Option1", 150, 570, 1230, 285);
    Option2 = named(new QRadioButton(QStringLiteral("Zamocowanie"), Frame1), "Option2", 2790, 570, 1530, 285);
    supports = new ChoiceRow(this);
    Picture1[0] = picture_box(Frame1, "Picture1(0)", 1380, 330, 1080, 780);
    Picture1[1] = picture_box(Frame1, "Picture1(1)", 4380, 330, 1080, 780);
    for (int i = 0; i < 2; ++i) {
        show_picture(Picture1[static_cast<std::size_t>(i)], "GL2A_Picture1_" + std::to_string(i) + ".bmp");
        supports->add(i, Picture1[static_cast<std::size_t>(i)]);
    }

    cmdOK = named(new QPushButton(QStringLiteral("O&K"), this), "cmdOK", 4440, 3750, 1455, 495);
}

}  // namespace dialogs
