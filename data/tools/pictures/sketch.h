#pragma once
// A picture being drawn: a figure in millimetres placed into an image of a fixed size, with
// symmetry axes, bracing lines, dimension lines and dimension letters. Drawing is aliased and
// every colour comes from the sixteen-colour palette, so the finished image is an exact
// sixteen-colour bitmap and the same input always gives the same bytes.
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QString>

#include "data/tools/pictures/geometry.h"

namespace pictures {

// The sixteen colours of the classic palette; the pictures use no other.
QVector<QRgb> palette16();

// How a picture is drawn: plain (a button or an icon) or annotated (a type picture or a sketch).
struct Style {
    QColor background;
    QColor fill;       // inside of the section
    bool annotated;    // axes, dimension lines and letters
    int plain_margin;  // pixels kept free around a plain figure
};

// Room in pixels that annotations need beside the figure: a dimension line with its letter
// above or below (vertical room) or beside it (horizontal room), a leader with its letter.
inline constexpr int kRoomV = 22;
inline constexpr int kRoomH = 24;
inline constexpr int kRoomLeader = 20;
inline constexpr int kRoomNone = 6;
// Distance of a dimension line from the edge it measures.
inline constexpr int kDimOffset = 6;
// The pictures' line and letter colour.
inline const QColor kBlack(0, 0, 0);

// The letters of the dimension labels: a main letter and its subscript.
struct Fonts {
    QFont main;
    QFont sub;
};

class Sketch {
public:
    Sketch(QSize size, const Style& style, const Fonts& fonts);

    // Restricts the next fit to a part of the picture (the icons draw several figures).
    void set_area(const QRect& area) { area_ = area; }
    // Scales the extent into the area, leaving `margins` pixels for the dimensions when the
    // picture is annotated and the style's plain margin otherwise, and centres it.
    void fit(const Extent& extent, QMargins margins);
    // Scale of the last fit, pixels per mm.
    double scale() const { return scale_; }
    // The parts, filled and outlined; when annotated, the bracing lines under them and the axes
    // over them (a plain button or icon is too small for either).
    void draw(const Figure& figure);
    // fit() to the figure's extent, then draw().
    void place(const Figure& figure, QMargins margins);
    QPoint px(double x_mm, double y_mm) const;

    // Dimension of the length along x between points a and b (mm), its line `offset` pixels
    // above (< 0) the higher point or below (> 0) the lower one, with extension lines.
    void dim_h(QPointF a, QPointF b, int offset, const QString& label);
    // Dimension of the length along y between points a and b, its line `offset` pixels left
    // (< 0) of the point further left or right (> 0) of the one further right.
    void dim_v(QPointF a, QPointF b, int offset, const QString& label);
    // Dimension of a length along x without extension lines, straight across the figure; its
    // letter above the line (label_dy < 0) or below it.
    void dim_across(double y, double x1, double x2, const QString& label, int label_dy = -1);
    // A letter joined by a short line to the point it names (a wall thickness, a radius).
    void leader(double x, double y, int dx, int dy, const QString& label);
    // A label "t_f" is drawn as t with the subscript f, "N_{d} - N_{g}" with two subscripts. `align` says
    // where the text stands against `at`: AlignLeft starts there, AlignRight ends there, AlignHCenter is
    // centred on it; AlignTop stands above it, AlignBottom hangs below it, AlignVCenter is centred on it.
    void text(QPoint at, const QString& label, Qt::Alignment align, QColor colour);

    // A filled arrow head `length` pixels long and 2 `half_width` + 1 wide with its tip at `tip`,
    // pointing along (dx, dy), one of the four directions; in `colour`.
    void arrow(QPoint tip, int dx, int dy, QColor colour = Qt::black, int length = 5, int half_width = 1);
    // The line of a dimension between a and b (one row or one column of pixels), with its
    // arrows: inside pointing out, or outside pointing in where the length is short.
    void dimension_line(QPoint a, QPoint b);
    // Width and height in pixels of a label as `text` draws it (subscript included).
    QSize text_size(const QString& label) const;
    // The painter of the picture, for the symbols of the member and beam schemes.
    QPainter& painter() { return painter_; }
    // The letters' fonts, for text the label rules do not cover (a formula's exponents).
    const Fonts& fonts() const { return fonts_; }
    QSize size() const { return image_.size(); }

    // The finished sixteen-colour picture.
    QImage finish();

private:
    // Width of the letters and how far their ink reaches above and below the baseline.
    struct TextBox {
        int width, above, below;
    };
    TextBox text_box(const QString& label) const;
    static constexpr int kSubscriptDrop = 3;

    Style style_;
    Fonts fonts_;
    QImage image_;
    QPainter painter_;
    QRect area_;
    double scale_ = 1;
    double origin_x_ = 0, origin_y_ = 0;  // pixel of (0, 0) mm
};

}  // namespace pictures
