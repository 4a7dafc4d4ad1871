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
    setFixedSize(canvas_.image().width() + 2 * frame, canvas_.image().height() + 2 * frame);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(QPointF(frameWidth(), frameWidth()), canvas_.image());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace ui
