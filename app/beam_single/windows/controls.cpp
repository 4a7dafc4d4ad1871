/*
 * Small builders for the beam windows' Qt controls, all placed in twips converted to pixels.
 * Buttons and labels get object names and are sized to their caption. LiniaPozioma is a coloured
 * widget laid over a picture box, so it never becomes part of the picture's image. The toolbar
 * routes every button to one callback with the button's key.
 */
#include "app/beam_single/windows/controls.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

#include "ui/canvas.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

QPushButton* button(QWidget* parent, const char* nazwa, const char* podpis, int left, int top, int width,
                    int height) {
    return named(new QPushButton(QString::fromUtf8(podpis), parent), QString::fromLatin1(nazwa), left, top,
                 width, height);
}

QLabel* label_at(QWidget* parent, const QString& nazwa, const QString& podpis, int left, int top) {
    auto* l = new QLabel(podpis, parent);
    l->setObjectName(nazwa);
    // adjustSize fits the label to the caption it has now, so later captions go through
    // set_label_text to be refitted.
    l->move(ui::twips_to_pixels(left), ui::twips_to_pixels(top));
    l->adjustSize();
    return l;
}

void set_label_text(QLabel* label, std::string_view text) {
    label->setText(qs(text));
    label->adjustSize();
}

void KlikanaEtykieta::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release emits clicked. The base handler still runs for every button.
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

LiniaPozioma::LiniaPozioma(ui::PictureBox* box, const QString& nazwa, QColor kolor, int width_px)
    : QWidget(box), box_(box), width_px_(width_px) {
    setObjectName(nazwa);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kolor);
    setPalette(p);
    // Mouse events pass through the line to the picture box beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LiniaPozioma::set_line(int X1, int X2, int Y) {
    X1_ = X1;
    X2_ = X2;
    Y_ = Y;
    // The box's frame is added because the drawing area starts inside it. Half the width is
    // subtracted so the line is centred on Y: with width 4 it starts 2 pixels above. The +1 keeps
    // both end pixels; if X1 and X2 map to 24 and 408, the line is 385 pixels long.
    const int frame = box_->frameWidth();
    const int x = frame + ui::twips_to_pixels(X1);
    const int y = frame + ui::twips_to_pixels(Y) - width_px_ / 2;
    setGeometry(x, y, ui::twips_to_pixels(X2) - ui::twips_to_pixels(X1) + 1, width_px_);
}

QToolBar* toolbar(QWidget* parent, const QString& nazwa, int height,
                  std::initializer_list<std::pair<const char*, const char*>> klawisze_i_podpisy,
                  std::function<void(const QString&)> na_klawisz) {
    auto* pasek = new QToolBar(parent);
    pasek->setObjectName(nazwa);
    pasek->setMovable(false);
    pasek->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The width is taken from the parent once, when the toolbar is built; it does not follow later
    // resizes.
    pasek->setGeometry(0, 0, parent->width(), ui::twips_to_pixels(height));
    for (const auto& [klawisz, podpis] : klawisze_i_podpisy) {
        QAction* a = pasek->addAction(QString::fromUtf8(podpis));
        a->setIconText(a->text());  // a button keeps its "..."
        const QString key = QString::fromLatin1(klawisz);
        a->setObjectName(key);
        // Each action captures its own key and a copy of the callback. The connection's context is
        // the toolbar, so it ends with it.
        QObject::connect(a, &QAction::triggered, pasek, [na_klawisz, key] { na_klawisz(key); });
    }
    return pasek;
}

QColor vb_color(unsigned long bgr) {
    // The number goes to ui::color_from_number, and its red, green and blue are copied. The QColor
    // is fully opaque.
    const ui::Color c = ui::color_from_number(static_cast<long>(bgr));
    return QColor(c.r, c.g, c.b);
}

}  // namespace beam_single
