#include "app/drawing/force_arrows.h"

#include <cmath>

namespace drawing {

namespace {

// Arc limits of the two moment symbols [rad]: Mx from 1.8 to 1.65 pi, My from 0.35 pi to 4.25.
constexpr double kMxStart = 1.8;
constexpr double kMxEnd = 5.183628;
constexpr double kMyStart = 1.0995574;
constexpr double kMyEnd = 4.25;

// A shaft from `od` by (dx, dy) and one barb from its tip by (bx, by); returns the barb's end.
ui::Point arrow(ui::Canvas& canvas, ui::Point od, double dx, double dy, double bx, double by) {
    const ui::Point tip{od.x + dx, od.y + dy};
    canvas.line(od.x, od.y, tip.x, tip.y);
    canvas.line(tip.x, tip.y, tip.x + bx, tip.y + by);
    return {tip.x + bx, tip.y + by};
}

}  // namespace

SymboleSil force_symbols(int g) {
    SymboleSil s;
    s.Mx = g == 1 || (g >= 3 && g <= 7);
    s.My = g >= 3 && g <= 7;
    s.Vy = g == 1 || g == 3 || g == 4 || g == 5 || g == 7;
    s.Vx = g == 3 || g == 5 || g == 7;
    return s;
}

void Rys_sil(ui::Canvas& canvas, double rx, double ry, int Grupa_przekroju) {
    const SymboleSil s = force_symbols(Grupa_przekroju);
    canvas.set_draw_width(3);
    canvas.set_fore_color(ui::qb_color(12));
    const double a = 0.41 * rx;
    canvas.set_font_size(10);

    if (s.Mx) {  // side view: counterclockwise arc, head at its start near the top
        const ui::Point C{1.42 * rx, 0};
        canvas.circle(C.x, C.y, a, std::nullopt, ui::Arc{kMxStart, kMxEnd});
        const ui::Point P{C.x + a * std::cos(kMxStart), C.y + a * std::sin(kMxStart)};
        canvas.line(P.x, P.y, P.x - 0.45 * a, P.y);
        canvas.move_to(P.x - 0.45 * a, P.y + 0.7 * a);
        canvas.print("M");
        canvas.set_current_y(canvas.current_y() - 0.2 * a);
        canvas.print_line("x");
    }

    // N: side view on y = 0, plan view at -1.36 rx (tied to rx, not ry), pointing left.
    const double x0 = 1.6 * rx - 0.1 * a;
    const double xN = x0 - 0.9 * a;
    for (const double y : {0.0, -1.36 * rx}) {
        const ui::Point barb = arrow(canvas, {x0, y}, -0.7 * a, 0, 0.37 * a, 0.22 * a);
        canvas.print_line_at(xN, barb.y + 0.4 * a, "N");
    }

    if (s.My) {  // plan view: head at the arc's end, lower left
        const ui::Point C{1.42 * rx, -2 * ry};
        canvas.circle(C.x, C.y, a, std::nullopt, ui::Arc{kMyStart, kMyEnd});
        const ui::Point Q{C.x + a * std::cos(kMyEnd), C.y + a * std::sin(kMyEnd)};
        canvas.line(Q.x, Q.y, Q.x - 0.45 * a, Q.y);
        canvas.move_to(Q.x - 0.45 * a, Q.y);
        canvas.print("M");
        canvas.set_current_y(Q.y - 0.14 * a);
        canvas.print_line("y");
    }

    if (s.Vy) {  // pointing up, in the section and in the side view
        arrow(canvas, {0, 0.12 * a}, 0, 0.8 * a, -0.2 * a, -0.39 * a);
        canvas.print_line_at(0.16 * a, 1.17 * a, "V");
        canvas.print_line_at(0.44 * a, 1.02 * a, "y");
        arrow(canvas, {1.58 * rx, 0.12 * a}, 0, 0.8 * a, -0.2 * a, -0.39 * a);
        canvas.print_line_at(1.6 * rx + 0.1 * a, 1.17 * a, "V");
        canvas.print_line_at(1.6 * rx + 0.38 * a, 1.02 * a, "y");
    }

    if (s.Vx) {
        // In the section, pointing right; the "x" goes 0.33 a above where the "V" line ended.
        arrow(canvas, {0.1 * a, 0}, 0.8 * a, 0, -0.4 * a, -0.2 * a);
        canvas.print_line_at(0.9 * a, -0.1 * a, "V");
        canvas.set_current_x(1.22 * a);
        canvas.set_current_y(canvas.current_y() + 0.33 * a);
        canvas.print_line("x");
        // In the plan view, whose x axis points down the picture.
        const ui::Point barb = arrow(canvas, {1.58 * rx, -2.05 * ry}, 0, -0.8 * a, 0.2 * a, 0.39 * a);
        canvas.print_line_at(barb.x + 0.17 * a, barb.y, "V");
        canvas.set_current_x(1.58 * rx + 0.65 * a);
        canvas.set_current_y(canvas.current_y() + 0.33 * a);
        canvas.print_line("x");
    }

    canvas.set_draw_width(1);
    canvas.set_fore_color(ui::qb_color(0));
}

}  // namespace drawing
