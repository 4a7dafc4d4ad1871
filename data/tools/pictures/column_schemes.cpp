// Member schemes of the buckling-length, frame-member, brace and two-segment column dialogs.
#include "data/tools/pictures/column_schemes.h"

#include <algorithm>
#include <cmath>

#include "data/tools/pictures/symbols.h"

namespace pictures {
namespace {

// Lateral deflection of a buckled column, 0 at the base, s from 0 (base) to 1 (top), in units
// of its largest value: the first buckling mode of each end restraint.
double buckled(int case_number, double s) {
    switch (case_number) {
        case 0:
            return (1 - std::cos(2 * M_PI * s)) / 2;  // clamped at both ends
        case 1:
            return std::sin(M_PI * s);  // pinned at both ends
        case 2:
            return 1 - std::cos(M_PI * s / 2);  // clamped base, free top
        case 3:
            return (1 - std::cos(M_PI * s)) / 2;  // clamped base, top sways without turning
        case 4: {
            // Clamped base, pinned top: kl = 4.4934, the root of tan kl = kl.
            const double kl = 4.4934, z = kl * s;
            return std::sin(z) - std::tan(kl) * std::cos(z) - z + std::tan(kl);
        }
        default:
            return 0;
    }
}

// The buckled shape through 25 points, its largest deflection `amplitude` pixels.
std::vector<QPointF> column_shape(int case_number, int x, int top, int bottom, double amplitude) {
    constexpr int n = 24;
    double largest = 0;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, std::fabs(buckled(case_number, i / double(n))));
    std::vector<QPointF> points;
    for (int i = 0; i <= n; ++i) {
        const double s = i / double(n);
        points.push_back(
            QPointF(x + amplitude * buckled(case_number, s) / largest, bottom - s * (bottom - top)));
    }
    return points;
}

// A column at x from top to bottom with its axial force on the top.
void column(Scheme& k, int x, int top, int bottom, int width = 2) {
    k.bar(QPoint(x, top), QPoint(x, bottom), width);
}

void axial_force(Scheme& k, int x, int top, int length = 14) {
    k.force(QPoint(x, top - 1), 0, 1, length, "N");
}

// The top held against rotation and free to sway: a rigid arm whose end slides in a horizontal
// sleeve.
void top_sliding_clamp(Scheme& k, int x, int top) {
    k.bar(QPoint(x, top), QPoint(x + 16, top), 2);
    k.sleeve(QPoint(x + 16, top), -1, 0, 3, 10);
}

// The top held against sway: a support bar to a wall on the right.
void top_held(Scheme& k, int x, int top) { k.support_bar(QPoint(x, top), Side::right, 13); }

// A continuous wall along the column that holds it laterally (no buckling about this axis).
void braced_along(Scheme& k, int x, int top, int bottom) {
    const int wall = x + 12;
    k.ground(QPoint(wall, (top + bottom) / 2), bottom - top + 1, Side::right);
    for (int y = top + 4; y <= bottom - 4; y += 8) k.line(QPoint(x + 1, y), QPoint(wall, y));
}

void single_column_case(Scheme& k, int case_number) {
    const int x = 24, top = 26, bottom = 72;
    if (case_number == 6) braced_along(k, x, top, bottom);
    column(k, x, top, bottom);
    if (case_number != 6) k.dashed_curve(column_shape(case_number, x, top, bottom, 9));
    switch (case_number) {
        case 0:
            k.sleeve(QPoint(x, top), 0, 1);
            break;
        case 1:
        case 4:
            top_held(k, x, top);
            break;
        case 3:
            top_sliding_clamp(k, x, top);
            break;
        default:
            break;
    }
    if (case_number == 1 || case_number == 6)
        k.pinned(QPoint(x, bottom), Side::below);
    else
        k.fixed(QPoint(x, bottom), Side::below);
    axial_force(k, x, top);
}

// A one-bay portal frame with the member as its left column; sway frame or braced against sway.
void frame_case(Scheme& k, bool sway) {
    const int left = 30, right = 86, top = 22, bottom = 72;
    k.bar(QPoint(left, top), QPoint(right, top), 1);
    column(k, right, top, bottom, 1);
    column(k, left, top, bottom, 3);
    k.fixed(QPoint(left, bottom), Side::below);
    k.fixed(QPoint(right, bottom), Side::below);
    if (sway) {
        const double d = 8;
        std::vector<QPointF> l = column_shape(3, left, top, bottom, d),
                             r = column_shape(3, right, top, bottom, d);
        k.dashed_curve(l);
        k.dashed_curve(r);
        k.dashed_curve({QPointF(left + d, top), QPointF(right + d, top)});
    } else {
        k.support_bar(QPoint(right, top), Side::right, 12);
        k.dashed_curve(column_shape(4, left, top, bottom, 6));
        std::vector<QPointF> r = column_shape(4, right, top, bottom, -6);
        k.dashed_curve(r);
    }
    axial_force(k, left, top);
}

}  // namespace

void buckling_case(Sketch& s, int case_number) {
    Scheme k(s);
    if (case_number == 5 || case_number == 7)
        frame_case(k, case_number == 5);
    else
        single_column_case(k, case_number);
}

void frame_member_scheme(Sketch& s, int scheme) {
    Scheme k(s);
    const int x = 40, top = 22, bottom = 70;
    // Braces at an end: one on the right, a second one (dashed) on the left when there are two.
    const auto braces = [&](int y) {
        k.bar(QPoint(x, y), QPoint(x + 30, y), 1);
        k.dashed(QPoint(x - 30, y), QPoint(x, y));
    };
    braces(top);
    if (scheme == 0) braces(bottom);
    column(k, x, top, bottom);
    if (scheme == 1) k.pinned(QPoint(x, bottom), Side::below);
    if (scheme == 2) k.fixed(QPoint(x, bottom), Side::below);
    axial_force(k, x, top);
    k.label(QPoint(x + 4, top + 3), "1", Qt::AlignLeft | Qt::AlignBottom);
    k.label(QPoint(x + 4, bottom - 3), "2", Qt::AlignLeft | Qt::AlignTop);
}

namespace {

struct Stepped {
    int x;  // left face of both segments
    int top, step, bottom;
    int w_upper, w_lower;
};

// The two segments (the member's filled), the base clamp, the top restraint and the loads on the
// top and on the step.
void draw_stepped(Scheme& k, const Stepped& c, int filled, bool top_held, int force_length) {
    const QRect upper(c.x, c.top, c.w_upper, c.step - c.top),
        lower(c.x, c.step, c.w_lower, c.bottom - c.step);
    k.rect(upper, filled == 0 ? colour::dark_grey : colour::white);
    k.rect(lower, filled == 1 ? colour::dark_grey : colour::white);
    const int axis_up = c.x + c.w_upper / 2, shoulder = c.x + (c.w_upper + c.w_lower) / 2;
    k.fixed(QPoint(c.x + c.w_lower / 2, c.bottom), Side::below, c.w_lower / 2 + 5);
    if (top_held) top_sliding_clamp(k, axis_up, c.top);
    k.force(QPoint(axis_up, c.top - 1), 0, 1, force_length);
    k.force(QPoint(shoulder, c.step - 1), 0, 1, force_length);
}

}  // namespace

void stepped_column_segment(Sketch& s, bool member_is_upper, bool top_held) {
    Scheme k(s);
    draw_stepped(k, {32, 18, 46, 74, 6, 14}, member_is_upper ? 0 : 1, top_held, 11);
}

void two_segment_column(Sketch& s, bool top_held) {
    Scheme k(s);
    const Stepped c{52, 36, 110, 206, 12, 26};
    draw_stepped(k, c, -1, top_held, 20);
    // Lengths on the left, second moments of area and forces on the right.
    const int dim_x = c.x - 22;
    k.dimension(QPoint(dim_x, c.top), QPoint(dim_x, c.step), "l_g");
    k.dimension(QPoint(dim_x, c.step), QPoint(dim_x, c.bottom), "l_d");
    for (int y : {c.top, c.step, c.bottom}) k.line(QPoint(dim_x - 3, y), QPoint(c.x - 3, y));
    const int axis_up = c.x + c.w_upper / 2, shoulder = c.x + (c.w_upper + c.w_lower) / 2;
    k.label(QPoint(axis_up - 4, c.top - 12), "N_g", Qt::AlignRight | Qt::AlignVCenter);
    k.label(QPoint(shoulder + 4, c.step - 11), "N_{d} - N_{g}", Qt::AlignLeft | Qt::AlignVCenter);
    k.label(QPoint(c.x + c.w_upper + 6, (c.top + c.step) / 2 + 6), "J_g", Qt::AlignLeft | Qt::AlignVCenter);
    k.label(QPoint(c.x + c.w_lower + 6, (c.step + c.bottom) / 2 - 8), "J_d",
            Qt::AlignLeft | Qt::AlignVCenter);
    k.label(QPoint(c.x + c.w_lower + 6, (c.step + c.bottom) / 2 + 8), "N_d",
            Qt::AlignLeft | Qt::AlignVCenter);
}

void brace_far_end(Sketch& s, bool fixed) {
    Scheme k(s);
    const int column_x = 8, y = 22, end = 54;
    k.bar(QPoint(column_x, 6), QPoint(column_x, 42), 2);
    k.bar(QPoint(column_x, y), QPoint(end, y), 2);
    if (fixed)
        k.fixed(QPoint(end + 1, y), Side::right);
    else
        k.pinned(QPoint(end, y), Side::below);
}

}  // namespace pictures
