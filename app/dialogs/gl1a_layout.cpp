// GL1A: the controls at their places (twips) and in their initial states.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/gl1a.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {
namespace {

constexpr QRgb kJasnozielony = 0xFFC0FFC0;  // light green
constexpr int kObrazekW = 1230;             // 80 x 88 pixels, border included
constexpr int kObrazekH = 1350;
constexpr int kRzad = 600;

// The schemes left to right and where their pictures lie: three within the standard, then the
// four outside it in their frame.
struct Miejsce {
    int schemat, left;
};
constexpr Miejsce kMiejsca[] = {{0, 240}, {1, 1590}, {2, 2940}, {6, 4620}, {8, 5970}, {7, 7320}, {9, 8670}};

// A line of the frame around the schemes outside the standard.
void line(QWidget* parent, int left, int top, int width, int height) {
    auto* l = new QFrame(parent);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    ui::place(l, left, top, width, height);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return ui::place(o, 240, top, 1500, 285);
}

}  // namespace

void GL1A::build_controls() {
    setFixedSize(ui::twips_size(10260, 3420));
    set_background(QColor::fromRgb(kJasnozielony));

    Label1 = caption_label(this, "Label1", QString(), 240, 150);
    Label1->setFont(section::window_font(9.75, true));

    schemes = new ChoiceRow(this);
    for (const Miejsce& m : kMiejsca) {
        const auto i = static_cast<std::size_t>(m.schemat);
        Picture2[i] = picture_box(this, "", m.left, kRzad, kObrazekW, kObrazekH);
        Picture2[i]->setObjectName(QStringLiteral("Picture2(%1)").arg(m.schemat));
        show_picture(Picture2[i], scheme_picture(m.schemat));
        schemes->add(m.schemat, Picture2[i]);
    }
    // The empty picture box of index 4, disabled.
    Picture2[4] = picture_box(this, "Picture2(4)", 4320, kRzad, 90, kObrazekH);
    Picture2[4]->setEnabled(false);
    Picture2[4]->hide();

    // The frame of the schemes outside the standard: four lines and its label on the top one.
    line(this, 4470, 420, 5580, 15);
    line(this, 4470, 2070, 5580, 15);
    line(this, 4470, 420, 15, 1665);
    line(this, 10035, 420, 15, 1665);
    Label2 = caption_label(this, "Label2", QStringLiteral("Poza zakresem PN-B-03200"), 4620, 300);
    Label2->setAutoFillBackground(true);

    fraGorar = new QGroupBox(QStringLiteral("Ile stężeń na końcu 1"), this);
    fraGorar->setObjectName(QStringLiteral("fraGorar"));
    ui::place(fraGorar, 240, 2220, 2055, 1005);
    Option1 = option(fraGorar, "Option1", QStringLiteral("Jedno"), 330);
    Option2 = option(fraGorar, "Option2", QStringLiteral("Dwa"), 630);

    fraDolr = new QGroupBox(QStringLiteral("Ile stężeń na końcu 2"), this);
    fraDolr->setObjectName(QStringLiteral("fraDolr"));
    ui::place(fraDolr, 2460, 2220, 2055, 1005);
    Option3 = option(fraDolr, "Option3", QStringLiteral("Jedno"), 330);
    Option4 = option(fraDolr, "Option4", QStringLiteral("Dwa"), 630);
    fraDolr->hide();

    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    ui::place(cmdOK, 8520, 2640, 1515, 495);
    cmdOK->setToolTip(QStringLiteral("Kontynuacja.."));
}

}  // namespace dialogs
