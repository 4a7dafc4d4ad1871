#pragma once
// A picture box of a window: a widget that shows a PainterCanvas's image, so what is drawn on it
// stays (the toolkit's automatic redraw) and repaints never run drawing code. It may carry a
// background picture (cls() brings it back), size itself to that picture, and reports clicks.
#include <QFrame>
#include <QImage>

#include "ui/qt/painter_canvas.h"

namespace ui {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    // An inner drawing area of `inner` pixels; `border` draws the sunken frame around it.
    explicit PictureBox(QWidget* parent, QSize inner, Color back = kWhite, bool border = true);
    // A bordered box of the outer size `outer_px` (border included) at its top left; the drawing
    // area is what the border leaves, its image made once at that size.
    static PictureBox* placed(QWidget* parent, QRect outer_px, Color back = kWhite);

    PainterCanvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.image(); }

    // The background picture; with `auto_size` the drawing area takes the picture's size.
    void set_picture(const QImage& picture, bool auto_size = false);
    // A new inner size; the drawing is kept where it fits.
    void set_inner_size(QSize inner);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit_to_canvas();

    PainterCanvas canvas_;
};

}  // namespace ui
