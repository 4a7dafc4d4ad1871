// Hole layouts and eccentric connections of the net-section dialogs.
#include "data/tools/pictures/net_section_sketches.h"

#include <vector>

#include "data/tools/pictures/members.h"
#include "data/tools/pictures/symbols.h"

namespace pictures {
namespace {

void hole(Scheme& k, QPoint centre) {
    QPainter& p = k.sketch().painter();
    p.setPen(QPen(colour::black, 0));
    p.setBrush(colour::white);
    p.drawEllipse(centre, 4, 4);
    p.setBrush(Qt::NoBrush);
}

// A section line across the wall from row `top` to `bottom` through the points, its number at
// both ends.
void section_line(Scheme& k, const std::vector<QPoint>& through, int top, int bottom, const QString& number,
                  bool zig_zag) {
    std::vector<QPointF> points{QPointF(through.front().x(), top)};
    for (const QPoint& q : through) points.push_back(q);
    points.push_back(QPointF(through.back().x(), bottom));
    if (zig_zag) {
        k.dashed_curve(points, colour::red);
    } else {
        k.axis(QPoint(through.front().x(), top), QPoint(through.back().x(), bottom));
    }
    k.label(QPoint(through.front().x() + 3, top + 1), number, Qt::AlignLeft | Qt::AlignTop);
    k.label(QPoint(through.back().x() + 3, bottom - 1), number, Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace

void hole_layout(Sketch& s, bool staggered, bool one_bolt) {
    Scheme k(s);
    const int top = 24, bottom = 96, mid = 60, line_top = 13, line_bottom = 107;
    // The wall seen face on, pulled by the force along it; with one bolt its end on the right
    // lies on the plate it is bolted to.
    const int left = 24, right = one_bolt ? 118 : 136;
    if (one_bolt) k.rect(QRect(QPoint(84, top - 8), QPoint(146, bottom + 8)), colour::white);
    k.rect(QRect(QPoint(left, top), QPoint(right, bottom)), colour::light_grey);
    k.force(QPoint(4, mid), -1, 0, 18);
    if (!one_bolt) k.force(QPoint(155, mid), 1, 0, 18);
    if (one_bolt) {
        const QPoint bolt(100, mid);  // 18 pixels from the end
        hole(k, bolt);
        section_line(k, {bolt}, line_top, line_bottom, "1", false);
        if (staggered) {
            // The broken line through the hole.
            section_line(k, {QPoint(76, top), bolt, QPoint(76, bottom)}, line_top, line_bottom, "2", true);
            k.label(QPoint(70, mid - 12), "L_2", Qt::AlignRight | Qt::AlignVCenter);
        }
        return;
    }
    if (!staggered) {
        for (int x : {58, 86, 114})
            for (int y : {38, 60, 82}) hole(k, QPoint(x, y));
        section_line(k, {QPoint(58, 38), QPoint(58, 82)}, line_top, line_bottom, "1", false);
        return;
    }
    // Staggered: columns of three holes at 58 and 114, of two between them at 86.
    for (int x : {58, 114})
        for (int y : {34, 60, 86}) hole(k, QPoint(x, y));
    for (int y : {47, 73}) hole(k, QPoint(86, y));
    section_line(k, {QPoint(114, 34), QPoint(114, 86)}, line_top, line_bottom, "1", false);
    section_line(k, {QPoint(58, 34), QPoint(86, 47), QPoint(58, 60), QPoint(86, 73), QPoint(58, 86)},
                 line_top, line_bottom, "2", true);
    k.label(QPoint(52, mid - 8), "L_2", Qt::AlignRight | Qt::AlignVCenter);
}

namespace {

struct ConnectionFigure {
    Figure section;
    QRectF connected;  // the connected wall (mm)
    QRectF gusset;     // the gusset plate against it (mm)
};

ConnectionFigure connection_figure(Connected part) {
    ConnectionFigure c;
    const double g = 14, over = 30;  // gusset thickness and how far it reaches past the wall
    switch (part) {
        case Connected::channel_flange:
        case Connected::channel_web: {
            const auto& d = kChannel;
            c.section.parts = {channel(d.h, d.b, d.tw, d.tf, d.r, true)};
            if (part == Connected::channel_flange) {
                c.connected = QRectF(QPointF(0, -d.h / 2), QPointF(d.b, -d.h / 2 + d.tf));
                c.gusset = QRectF(QPointF(-over, -d.h / 2 - g), QPointF(d.b + over, -d.h / 2));
            } else {
                c.connected = QRectF(QPointF(0, -d.h / 2), QPointF(d.tw, d.h / 2));
                c.gusset = QRectF(QPointF(-g, -d.h / 2 - over), QPointF(0, d.h / 2 + over));
            }
            break;
        }
        case Connected::i_flange: {
            const auto& d = kRolledI;
            c.section.parts = {rolled_i(d.h, d.b, d.tw, d.tf, d.r)};
            c.connected = QRectF(QPointF(-d.b / 2, d.h / 2 - d.tf), QPointF(d.b / 2, d.h / 2));
            c.gusset = QRectF(QPointF(-d.b / 2 - over, d.h / 2), QPointF(d.b / 2 + over, d.h / 2 + g));
            break;
        }
        case Connected::tee_flange: {
            const auto& d = kTeos;
            c.section.parts = {welded_tee(d.h, d.bf, d.tf, d.tw)};
            c.connected = QRectF(QPointF(-d.bf / 2, d.h / 2 - d.tf), QPointF(d.bf / 2, d.h / 2));
            c.gusset = QRectF(QPointF(-d.bf / 2 - over, d.h / 2), QPointF(d.bf / 2 + over, d.h / 2 + g));
            break;
        }
        case Connected::angle_longer_leg:
        case Connected::angle_shorter_leg: {
            // The connected leg lies along the bottom, the gusset under it.
            const bool longer = part == Connected::angle_longer_leg;
            const double along = longer ? 130 : 80, up = longer ? 80 : 130, t = 12;
            c.section.parts = {angle(up, along, t, 12, Legs::right_up)};
            c.connected = QRectF(QPointF(0, 0), QPointF(along, t));
            c.gusset = QRectF(QPointF(-over, -g), QPointF(along + over, 0));
            break;
        }
    }
    return c;
}

}  // namespace

void eccentric_connection(Sketch& s, Connected part) {
    Scheme k(s);
    const ConnectionFigure c = connection_figure(part);
    Figure all = c.section;
    QPainterPath gusset;
    gusset.addRect(c.gusset);
    all.parts.push_back(gusset);
    s.fit(all.extent(), {8, 8, 8, 8});
    s.draw(c.section);
    // The gusset plate, hatched; the connected wall, dark.
    k.hatched_rect(QRect(s.px(c.gusset.left(), c.gusset.bottom()), s.px(c.gusset.right(), c.gusset.top())));
    k.rect(
        QRect(s.px(c.connected.left(), c.connected.bottom()), s.px(c.connected.right(), c.connected.top())),
        colour::dark_grey);
}

}  // namespace pictures
