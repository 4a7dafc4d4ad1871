// GL4: the controls at their places (twips) and in their initial states.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/gl4.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/symbol_font.h"
#include "ui/qt/twips.h"

namespace dialogs {

void GL4::build_controls() {
    setFixedSize(ui::twips_size(6840, 4290));
    Label2 = caption_label(this, "Label2", QString(), 150, 120);
    Label2->setFont(section::window_font(9.75, true));

    Picture1 = picture_box(this, "Picture1", 150, 450, 1830, 1350);
    Picture2 = picture_box(this, "Picture2", 2130, 450, 4530, 1830);
    Picture2->setToolTip(QStringLiteral("wg p. 4.6.1.c i tabl.12 PN"));
    Picture2->canvas().set_font({"MS Sans Serif", 8.25, true});

    // The heading of the choice: βM for the middle moment, M₂ for the end moment.
    const QFont heading = section::window_font(12, true);
    Label5 = caption_label(this, "Label5", QString::fromStdString(ui::symbol_font_text("b")), 150, 2430);
    Label1 = caption_label(this, "Label1", QStringLiteral("M"), 330, 2430);
    Label6 = caption_label(this, "Label6", QStringLiteral("2"), 570, 2580);
    for (QLabel* l : {Label5, Label1}) {
        l->setFont(heading);
        l->adjustSize();
    }
    Label6->setFont(section::window_font(8.25, true));
    Label6->adjustSize();

    optBM = named(new QRadioButton(QStringLiteral("Przypadek jak na obrazku, podaję"), this), "optBM", 900,
                  2340, 3960, 285);
    optPS = named(new QRadioButton(QStringLiteral("Przypadek szczególny - nie określam"), this), "optPS", 900,
                  2700, 3960, 285);

    Label3 = named(new QLabel(this), "Label3", 150, 3060, 4830, 480);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Text1 = named(new QLineEdit(this), "Text1", 5130, 3225, 1560, 315);
    numeric(Text1);

    cmdOK = named(new QPushButton(QStringLiteral("O&K"), this), "cmdOK", 5250, 2340, 1440, 495);
    cmdOK->setToolTip(QStringLiteral("Kontynuacja..."));

    // Under the box, the end moment's sign in words (the diagram draws M2 of the sign of M).
    znaki = named(new QLabel(this), "znaki", 150, 3630, 6540, 480);
    znaki->setWordWrap(true);
    znaki->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace dialogs
