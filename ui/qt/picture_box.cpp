/*
 * Shows a PainterCanvas's image inside a QFrame. Every change of the canvas asks for a repaint,
 * and paintEvent only copies the image inside the border. The widget's fixed size is the canvas's
 * pixel size plus the frame on each side, and it is set again after every change of size or
 * picture.
 */
#include "ui/qt/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent, QSize inner, Color back, bool border)
    : QFrame(parent), canvas_(inner.width(), inner.height(), back) {
    if (border) setFrameStyle(QFrame::Panel | QFrame::Sunken);
    canvas_.set_on_change([this] { update(); });
    fit_to_canvas();
}

PictureBox* PictureBox::placed(QWidget* parent, QRect outer_px, Color back) {
    // The border's width is the style's: known once the frame exists, which starts 1 pixel wide.
    auto* box = new PictureBox(parent, QSize(1, 1), back);
    const int frame = box->frameWidth();
    // Example: an outer 100x50 box with a 2-pixel frame gets a 96x46 drawing area.
    box->set_inner_size(outer_px.size() - QSize(2 * frame, 2 * frame));
    box->move(outer_px.topLeft());
    return box;
}

void PictureBox::set_picture(const QImage& picture, bool auto_size) {
    if (auto_size) canvas_.resize(picture.width(), picture.height());
    canvas_.set_picture(picture);
    fit_to_canvas();
}

void PictureBox::set_inner_size(QSize inner) {
    canvas_.resize(inner.width(), inner.height());
    fit_to_canvas();
}

void PictureBox::fit_to_canvas() {
    const int frame = frameWidth();
    const QSize inner = canvas_.pixel_size();
    setFixedSize(inner.width() + 2 * frame, inner.height() + 2 * frame);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(QPointF(frameWidth(), frameWidth()), canvas_.image());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged out of the box before its release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace ui
