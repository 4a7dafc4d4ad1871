// Beam schemes of the lateral-torsional buckling dialogs and the end-moment diagrams.
#include "data/tools/pictures/beam_schemes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/tools/pictures/members.h"
#include "data/tools/pictures/symbols.h"

namespace pictures {

void bracing_case(Sketch& s, int button) {
    Scheme k(s);
    const int x1 = 14, x2 = 96, y = 38, dim_y = 66;
    k.beam(x1, x2, y, button == 0 ? BeamEnds::cantilever : BeamEnds::simple);
    switch (button) {
        case 2:
            // The diaphragm on the top flange, along the whole span.
            k.hatched_rect(QRect(QPoint(x1 - 4, y - 8), QPoint(x2 + 5, y - 2)));
            break;
        case 3:
            // Girders on the top flange, the spacing l1 between two of them.
            for (int i = 0; i <= 4; ++i) {
                const int x = x1 + (x2 - x1) * i / 4;
                k.rect(QRect(x - 2, y - 6, 5, 5), colour::dark_grey);
            }
            break;
        default:
            break;
    }
    if (button == 4) {
        k.label(QPoint((x1 + x2) / 2, y - 8), "M_{cr} = ?", Qt::AlignHCenter | Qt::AlignTop);
        return;
    }
    if (button == 3) {
        const int a = x1 + (x2 - x1) / 4, b = x1 + (x2 - x1) / 2;
        k.line(QPoint(a, y - 7), QPoint(a, y - 17));
        k.line(QPoint(b, y - 7), QPoint(b, y - 17));
        k.dimension(QPoint(a, y - 15), QPoint(b, y - 15), "L_1");
        return;
    }
    const int end = button == 0 ? x2 : x2;
    k.line(QPoint(x1, y + (button == 0 ? 3 : 18)), QPoint(x1, dim_y + 2));
    k.line(QPoint(end, y + (button == 0 ? 3 : 18)), QPoint(end, dim_y + 2));
    k.dimension(QPoint(x1, dim_y), QPoint(end, dim_y), "L_0", Qt::AlignBottom);
}

namespace {

// Moment along the beam for a load type, t from 0 (left) to 1, in units of the largest |M|,
// for loads acting downward (gravity).
double downward_moment(LoadType type, double t) {
    switch (type) {
        case LoadType::cantilever_uniform:
            return -(1 - t) * (1 - t);
        case LoadType::cantilever_point:
            return -(1 - t);
        case LoadType::simple_uniform:
            return 4 * t * (1 - t);
        case LoadType::simple_point:
            return t < 0.5 ? 2 * t : 2 * (1 - t);
        case LoadType::clamped_uniform:
            return -1 + 6 * t - 6 * t * t;  // qL2/12 at the ends, qL2/24 mid-span
        case LoadType::clamped_point:
            return t < 0.5 ? -1 + 4 * t : 3 - 4 * t;  // PL/8 ends and mid-span
        default:
            return 0;
    }
}

// Whether the loads of a type act downward when the governing moment has the given sign: the
// sign is that of the moment of largest magnitude (mid-span where the ends and mid-span tie).
bool acts_downward(LoadType type, bool positive_moment) {
    switch (type) {
        case LoadType::cantilever_uniform:
        case LoadType::cantilever_point:
        case LoadType::clamped_uniform:
            return !positive_moment;
        default:
            return positive_moment;
    }
}

}  // namespace

void load_type(Sketch& s, LoadType type, bool positive_moment, const QString& sign) {
    Scheme k(s);
    const int x1 = 14, x2 = 98, y = 32, diagram_y = 77, ordinate = 13;
    const bool cantilever = type == LoadType::end_moment || type == LoadType::cantilever_uniform ||
                            type == LoadType::cantilever_point;
    const bool clamped = type == LoadType::clamped_uniform || type == LoadType::clamped_point;
    k.beam(x1, x2, y, cantilever ? BeamEnds::cantilever : clamped ? BeamEnds::clamped : BeamEnds::simple);

    std::function<double(double)> m;  // diagram ordinate in pixels, positive (sagging) down
    const double direction = positive_moment ? 1 : -1;
    if (type == LoadType::end_moment) {
        // A counter-clockwise moment on the free end sags the cantilever.
        k.moment(QPoint(x2, y), 9, 0, positive_moment ? 270 : -270);
        k.label(QPoint(x2 - 12, y - 10), "M", Qt::AlignRight | Qt::AlignVCenter);
        m = [&](double) { return direction * ordinate * 0.7; };
    } else if (type == LoadType::linear_moment) {
        // Sagging end moments: clockwise on the left end, counter-clockwise on the right; half
        // turns over the beam.
        k.moment(QPoint(x1 + 2, y - 1), 9, positive_moment ? 180 : 0, positive_moment ? -180 : 180);
        k.moment(QPoint(x2 - 2, y - 1), 7, positive_moment ? 0 : 180, positive_moment ? 180 : -180);
        k.label(QPoint(x1 + 10, y - 11), "M_1", Qt::AlignLeft | Qt::AlignVCenter);
        k.label(QPoint(x2 - 8, y - 11), "M_2", Qt::AlignRight | Qt::AlignVCenter);
        m = [&](double t) { return direction * ordinate * (1 - 0.5 * t); };
    } else {
        const bool down = acts_downward(type, positive_moment);
        const int dir = down ? 1 : -1;
        const int face = down ? y - 2 : y + 3;  // the flange the loads stand on
        const bool point = type == LoadType::cantilever_point || type == LoadType::simple_point ||
                           type == LoadType::clamped_point;
        if (point) {
            const int x = type == LoadType::cantilever_point ? x2 : (x1 + x2) / 2;
            k.force(QPoint(x, face), 0, dir, 16, "P", Qt::AlignLeft);
        } else {
            // Upward loads of a simple beam stand between its supports.
            const int inset = !down && !cantilever && !clamped ? 10 : 0;
            k.distributed(QPoint(x1 + inset, face), QPoint(x2 - inset, face), 0, dir, 11, 8);
            k.label(QPoint((x1 + x2) / 2, down ? face - 13 : face + 12), "q",
                    Qt::AlignHCenter | (down ? Qt::AlignTop : Qt::AlignBottom));
        }
        m = [&, down](double t) { return (down ? 1 : -1) * ordinate * downward_moment(type, t); };
    }
    k.moment_diagram(x1, x2, diagram_y, m);
    k.label(QPoint(s.size().width() - 3, diagram_y), sign, Qt::AlignRight | Qt::AlignVCenter, colour::black);
}

void load_position(Sketch& s, bool cantilever, bool downward) {
    Scheme k(s);
    // The section, symbolically: a welded I, its neutral axis at row `axis_y`.
    s.set_area(QRect(94, 20, 40, 60));
    s.place(fig_dtss(), {});
    const int axis_y = s.px(0, 0).y();
    const QPoint top = s.px(0, kDtss.h / 2), bottom = s.px(0, -kDtss.h / 2);
    const QPoint point = downward ? top - QPoint(0, 1) : bottom + QPoint(0, 1);
    k.force(point, 0, downward ? 1 : -1, 13);
    const int dim_x = s.px(kDtss.bf / 2, 0).x() + 9;
    k.line(point + QPoint(2, 0), QPoint(dim_x + 2, point.y()));
    k.dimension(QPoint(dim_x, axis_y), QPoint(dim_x, point.y()), "a_o", Qt::AlignRight);
    k.label(QPoint(dim_x + 3, (axis_y + point.y()) / 2 + 10), "> 0", Qt::AlignLeft | Qt::AlignVCenter);

    // The member, side view, with its load on the same flange.
    const int x1 = 12, x2 = 72, y = axis_y;
    k.beam(x1, x2, y, cantilever ? BeamEnds::cantilever : BeamEnds::simple);
    // Upward loads of a simple beam stand between its supports.
    const int inset = !downward && !cantilever ? 9 : 2;
    k.distributed(QPoint(x1 + inset, downward ? y - 2 : y + 3), QPoint(x2 - inset, downward ? y - 2 : y + 3),
                  0, downward ? 1 : -1, 11, 8);
}

void diaphragm_position(Sketch& s) {
    Scheme k(s);
    s.set_area(QRect(46, 40, 52, 72));
    s.place(fig_dtss(), {});
    const int axis_y = s.px(0, 0).y();
    const int left = s.px(-kDtss.bf / 2, 0).x() - 16, right = s.px(kDtss.bf / 2, 0).x() + 16;
    const int deck_bottom = s.px(0, kDtss.h / 2).y() - 1, deck_top = deck_bottom - 7;
    // The diaphragm: a hatched slab on the top flange; yc to its middle plane.
    k.hatched_rect(QRect(QPoint(left, deck_top), QPoint(right, deck_bottom)));
    const int middle = (deck_top + deck_bottom) / 2, dim_x = right + 8;
    k.line(QPoint(right + 2, middle), QPoint(dim_x + 2, middle));
    k.line(QPoint(s.px(kDtss.bf / 2, 0).x() + 6, axis_y), QPoint(dim_x + 2, axis_y));
    k.dimension(QPoint(dim_x, axis_y), QPoint(dim_x, middle), "y_c", Qt::AlignRight);
    k.label(QPoint(dim_x + 3, (axis_y + middle) / 2 + 11), "> 0", Qt::AlignLeft | Qt::AlignVCenter);
}

void end_moment_diagram(Sketch& s, bool middle_moment, bool positive_moment) {
    Scheme k(s);
    const QSize size = s.size();
    // The member from 5 % to 95 % of the width; the dialog prints M at the left end (top left
    // for M <= 0, bottom left for M > 0) and, for the middle moment, 0.4 l under the two outer
    // parts at 12 % and 61 % of the width, 82 % of the height. A middle-moment diagram of M > 0
    // hangs from a higher axis, so that M printed at 62 % of the height stands below it.
    const int x1 = size.width() * 5 / 100, x2 = size.width() * 95 / 100;
    const int y = middle_moment && positive_moment ? 30 : 50;
    const double sign = positive_moment ? 1 : -1, end = 28;
    std::function<double(double)> m;
    if (middle_moment) {
        // The largest moment of the middle part, βM, on the side of M and below it (β up to 1, as
        // the dialog takes it, which proposes M itself): the member's moment falls from M at the
        // left end to a small one of the same sign at the right.
        m = [&](double t) { return sign * (end - 24 * t * t); };
    } else {
        // M2 of the sign of M, on the same side: the member bent in single curvature, as the dialog
        // proposes it (M2 = M, the uniform moment) and as its text says the sign is read.
        m = [&](double t) { return sign * end * (1 - 0.5 * t); };
    }
    k.moment_diagram(x1, x2, y, m);
    k.bar(QPoint(x1, y), QPoint(x2, y), 2);
    if (middle_moment) {
        const int a = x1 + (x2 - x1) * 2 / 5, b = x1 + (x2 - x1) * 3 / 5;
        // The middle part marked by its limits and the largest moment in it.
        const int top = std::max(y - 30, 6);  // clear of the picture's top edge
        k.dashed(QPoint(a, top), QPoint(a, size.height() * 80 / 100));
        k.dashed(QPoint(b, top), QPoint(b, size.height() * 80 / 100));
        const int mid_ordinate = static_cast<int>(std::lround(m(0.55)));
        k.label(QPoint((a + b) / 2, y + mid_ordinate + (mid_ordinate > 0 ? 3 : -3)), "βM",
                Qt::AlignHCenter | (mid_ordinate > 0 ? Qt::AlignBottom : Qt::AlignTop));
        const int chain = size.height() * 78 / 100;
        k.line(QPoint(x1, chain), QPoint(x2, chain));
        k.ticks({QPoint(x1, chain), QPoint(a, chain), QPoint(b, chain), QPoint(x2, chain)}, true);
    } else {
        const int right = static_cast<int>(std::lround(m(1)));
        k.label(QPoint(x2 - 4, y + right + (right > 0 ? 3 : -3)), "M_2",
                Qt::AlignRight | (right > 0 ? Qt::AlignBottom : Qt::AlignTop));
    }
}

}  // namespace pictures
