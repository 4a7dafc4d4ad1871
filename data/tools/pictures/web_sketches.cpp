// Sketches of the point-force, Vy-eccentricity and ribs dialogs.
#include "data/tools/pictures/web_sketches.h"

#include "data/tools/pictures/geometry.h"
#include "data/tools/pictures/symbols.h"

namespace pictures {
namespace {

// Side view of a girder from x1 to x2: flanges as grey strips `t` high, the web between them.
void girder_side_view(Scheme& k, int x1, int x2, int top, int bottom, int t) {
    k.rect(QRect(QPoint(x1, top), QPoint(x2, top + t)), colour::light_grey);
    k.rect(QRect(QPoint(x1, bottom - t), QPoint(x2, bottom)), colour::light_grey);
    k.line(QPoint(x1, top + t), QPoint(x1, bottom - t));
    k.line(QPoint(x2, top + t), QPoint(x2, bottom - t));
}

}  // namespace

void web_point_force(Sketch& s) {
    Scheme k(s);
    const int x1 = 10, x2 = 168, top = 30, bottom = 96, t = 5;
    girder_side_view(k, x1, x2, top, bottom, t);
    // The bearing over the loaded length c_o on the top flange, the force P on it.
    const int a = 70, b = 108;
    k.rect(QRect(QPoint(a, top - 5), QPoint(b, top - 1)), colour::dark_grey);
    k.force(QPoint((a + b) / 2, top - 6), 0, 1, 18, "P");
    for (int x : {a, b}) k.line(QPoint(x, top + t + 2), QPoint(x, top + t + 16));
    k.dimension(QPoint(a, top + t + 13), QPoint(b, top + t + 13), "c_o", Qt::AlignBottom);
}

void channel_shear_eccentricity(Sketch& s) {
    Scheme k(s);
    // Channel 180 x 90 x 12 x 16 mm (schematic), the back of its web at x = 0.
    const double h = 180, b = 90, tw = 12, tf = 16, r = 10;
    Figure f;
    f.parts = {channel(h, b, tw, tf, r, true)};
    f.axis_x = true;
    s.set_area(QRect(36, 34, 80, 84));
    s.place(f, {});
    const double e_mm = 0.55 * b, centre_mm = -0.45 * b;  // the force line; the shear centre (schematic)
    const QPoint back_top = s.px(0, h / 2), force_top = s.px(e_mm, h / 2);
    // V_y along the web's direction at e, drawn above the section onto its line of action.
    k.dashed(QPoint(force_top.x(), force_top.y() - 2), s.px(e_mm, -h / 2) + QPoint(0, 2), colour::red);
    k.force(QPoint(force_top.x(), s.px(0, 0).y()), 0, 1, s.px(0, 0).y() - force_top.y() + 14, "V_y");
    const int dim_y = force_top.y() - 20;
    k.line(QPoint(back_top.x(), back_top.y() - 2), QPoint(back_top.x(), dim_y - 3));
    k.dimension(QPoint(back_top.x(), dim_y), QPoint(force_top.x(), dim_y), "e > 0");
    // The shear centre behind the web.
    const QPoint centre = s.px(centre_mm, 0);
    k.rect(QRect(centre - QPoint(1, 1), QSize(3, 3)), colour::black);
    k.label(centre + QPoint(-3, -2), "S", Qt::AlignRight | Qt::AlignTop, colour::black);
}

void ribs(Sketch& s, bool long_ribs, bool short_ribs) {
    Scheme k(s);
    const int x1 = 8, x2 = 190, top = 26, bottom = 90, t = 5, short_depth = 22;
    girder_side_view(k, x1, x2, top, bottom, t);
    // Long ribs every 56 pixels, short ribs every 28 (a > a1, as the dialog requires).
    const int first = 16, a = 56, a1 = 28;
    if (long_ribs) {
        for (int x = first; x <= x2 - 4; x += a)
            k.rect(QRect(QPoint(x - 1, top + t), QPoint(x + 1, bottom - t)), colour::light_grey);
        k.dimension(QPoint(first + a, bottom + 8), QPoint(first + 2 * a, bottom + 8), "a", Qt::AlignBottom);
        for (int x : {first + a, first + 2 * a}) k.line(QPoint(x, bottom + 2), QPoint(x, bottom + 11));
    }
    if (short_ribs) {
        for (int x = first; x <= x2 - 4; x += a1) {
            if (long_ribs && (x - first) % a == 0) continue;
            k.rect(QRect(QPoint(x - 1, top + t), QPoint(x + 1, top + t + short_depth)), colour::light_grey);
        }
        const int from = long_ribs ? first + a : first + a1;
        k.dimension(QPoint(from, top - 8), QPoint(from + a1, top - 8), "a_1");
        for (int x : {from, from + a1}) k.line(QPoint(x, top - 2), QPoint(x, top - 11));
    }
}

}  // namespace pictures
