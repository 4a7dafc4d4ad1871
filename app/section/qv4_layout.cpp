// QV4: the controls at their places (twips) and in their initial states.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/section/qv4.h"
#include "app/section/window_font.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"
#include "ui/qt/window_colours.h"

namespace section {

namespace {

using ui::named;

using ui::kJasnozolty;

// A label that takes the size of its caption from its left and top.
QLabel* auto_label(QWidget* parent, const char* nazwa, const QString& podpis, int left, int top) {
    auto* l = named(new QLabel(podpis, parent), nazwa, left, top, 0, 0);
    l->adjustSize();
    return l;
}

ui::Color palette_colour(const QColor& c) {
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

}  // namespace

void QV4::build_controls() {
    setFixedSize(ui::twips_size(kSzerokoscQV4, kWysokoscQV4));
    setFont(window_font(8.25, true));

    // The window's surface first, so that every control lies above what is printed on it.
    tlo_ = new ui::PictureBox(this, size(), palette_colour(palette().color(QPalette::Window)), false);
    tlo_->setObjectName(QStringLiteral("QV4_tlo"));
    tlo_->move(0, 0);
    tlo_->canvas().set_font({"MS Sans Serif", 8.25, true});

    Picture3 = new ui::PictureBox(this, ui::twips_size(kRysunekQV4, kRysunekQV4), ui::kWhite, false);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->move(0, 0);

    cmdOK = named(new QPushButton(QStringLiteral("O&K"), this), "cmdOK", 5400, 2640, 1215, 495);
    cmdOK->setFont(window_font(12, true));
    cmdOK->setToolTip(QStringLiteral("Kontynuacja..."));

    lblCiezar = auto_label(this, "lblCiezar", QString(), 2760, 2160);
    WTcm3[1] = auto_label(this, "WTcm3(1)", QStringLiteral("(suma wskaźników gałęzi)   WT ="), 2760, 1680);

    WTText = named(new QLineEdit(this), "WTText", 5640, 1680, 1215, 285);
    QPalette jasny = WTText->palette();
    jasny.setColor(QPalette::Base, QColor::fromRgb(kJasnozolty));
    WTText->setPalette(jasny);
    WTText->hide();

    WTcm3[0] = named(new QLabel(QStringLiteral("cm3"), this), "WTcm3(0)", 7080, 1680, 375, 255);
}

}  // namespace section
