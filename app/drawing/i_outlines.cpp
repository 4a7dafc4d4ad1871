#include "app/drawing/i_outlines.h"

#include "app/drawing/frames.h"
#include "app/drawing/outline_constants.h"

namespace drawing {

namespace {

using namespace stale;

void arc_at(ui::Canvas& canvas, double x, double y, double r, double a1, double a2) {
    canvas.circle(x, y, r, std::nullopt, ui::Arc{a1, a2});
}

// One corner of a tube with rounded corners, counted clockwise from the top left: the sign of
// its centre, its quarter arc [rad, the tube's two-decimal limits] and the side that follows it
// (start at the centre moved by the radius along (ox, oy), run along (dx, dy) times the
// straight length across or up).
struct Naroze {
    double sx, sy, a1, a2, ox, oy, dx, dy;
};
constexpr Naroze kNaroza[4] = {
    {-1, 1, 1.57, 3.14, 0, 1, 1, 0},
    {1, 1, 0, 1.57, 1, 0, 0, -1},
    {1, -1, 4.71, 0, 0, -1, -1, 0},
    {-1, -1, 3.14, 4.71, -1, 0, 0, 1},
};

// Corner centres at (X ± cx, Y ± cy).
void corner_arc(ui::Canvas& canvas, const Naroze& n, double X, double Y, double cx, double cy, double R) {
    arc_at(canvas, X + n.sx * cx, Y + n.sy * cy, R, n.a1, n.a2);
}
void corner_side(ui::Canvas& canvas, const Naroze& n, double X, double Y, double cx, double cy, double R) {
    const double x = X + n.sx * cx + n.ox * R;
    const double y = Y + n.sy * cy + n.oy * R;
    canvas.line(x, y, x + n.dx * 2 * cx, y + n.dy * 2 * cy);
}

}  // namespace

void Rysuj_dwuteownik(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y, int forma) {
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw, r = w.Wym_r;
    canvas.line(X - b / 2, Y + h / 2, X + b / 2, Y + h / 2);
    canvas.line(X - b / 2, Y - h / 2, X + b / 2, Y - h / 2);

    const bool pochyle = forma == 1 || forma == 2;
    // te: straight flange tip; u: horizontal run of an inner face; yr: height of the fillet centres.
    double r1 = 0, te = tf, u = (b - tw) / 2 - r, yr = h / 2 - tf - r;
    if (pochyle) {
        r1 = kWspRpI * r;
        te = tf - kSpadekI * b / 4 - kCos8 * r1;
        u = (b - tw) / 2 - (r + r1) * kJedenMinusSin8;
        yr = h / 2 - tf - kSpadekI * (b / 4 - (tw / 2 + kJedenMinusSin8 * r)) - kCos8 * r;
        arc_at(canvas, X + b / 2 - r1, Y + h / 2 - te, r1, k278, 0);
        arc_at(canvas, X - b / 2 + r1, Y + h / 2 - te, r1, kPi, k262);
        arc_at(canvas, X + b / 2 - r1, Y - h / 2 + te, r1, 0, k82);
        arc_at(canvas, X - b / 2 + r1, Y - h / 2 + te, r1, k98, kPi);
    }

    for (const double sx : {-1.0, 1.0}) {  // flange tips, down from the top, up from the bottom
        canvas.line(X + sx * b / 2, Y + h / 2, X + sx * b / 2, Y + h / 2 - te);
    }
    for (const double sx : {-1.0, 1.0}) {
        canvas.line(X + sx * b / 2, Y - h / 2, X + sx * b / 2, Y - h / 2 + te);
    }

    // Inner faces of the flanges, each falling towards the web; top right, top left, then bottom.
    for (const double sy : {1.0, -1.0}) {
        for (const double sx : {1.0, -1.0}) {
            if (pochyle) {
                const double x = X + sx * (b / 2 - kJedenMinusSin8 * r1);
                const double y = Y + sy * (h / 2 - te - kCos8 * r1);
                canvas.line(x, y, x - sx * u, y - sy * kSpadekI * u);
            } else {
                const double x = X + sx * b / 2;
                const double y = Y + sy * (h / 2 - tf);
                canvas.line(x, y, x - sx * u, y);
            }
        }
    }

    // Root fillets: top right, top left, bottom right, bottom left.
    const double xp = X + tw / 2 + r, xl = X - tw / 2 - r;
    if (pochyle) {
        arc_at(canvas, xp, Y + yr, r, k98, kPi);
        arc_at(canvas, xl, Y + yr, r, 0, k82);
        arc_at(canvas, xp, Y - yr, r, kPi, k262);
        arc_at(canvas, xl, Y - yr, r, k278, 0);
    } else {
        arc_at(canvas, xp, Y + yr, r, kPiPol, kPi);
        arc_at(canvas, xl, Y + yr, r, 0, kPiPol);
        arc_at(canvas, xp, Y - yr, r, kPi, k3PiPol);
        arc_at(canvas, xl, Y - yr, r, k3PiPol, 0);
    }

    canvas.line(X + tw / 2, Y + yr, X + tw / 2, Y - yr);
    canvas.line(X - tw / 2, Y + yr, X - tw / 2, Y - yr);
}

void Rysuj_dwuteownik_spawany(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y) {
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw;
    const double a = h - 2 * tf - 2;
    canvas.line(X - tw / 2, Y - a / 2, X + tw / 2, Y + a / 2, ui::LineShape::box);
    canvas.line(X - b / 2, Y + h / 2, X + b / 2, Y + h / 2 - tf, ui::LineShape::box);
    canvas.line(X - b / 2, Y - h / 2, X + b / 2, Y - h / 2 + tf, ui::LineShape::box);
}

void draw_i_section_plan(ui::Canvas& canvas, const WymiaryRysunku& w, double xrg, double yrg) {
    Pas_widoku(canvas, xrg, yrg, w.Wym_b);
    Linie_pomocnicze(canvas, xrg, yrg, w.Wym_tw);
}

bool i_section_plan_shown(double przekroj_2) { return przekroj_2 != 15 && przekroj_2 != 35; }

void DwuteowniM(ui::Canvas& canvas, const WymiaryRysunku& w, int ityp, double xoo, double yoo, double xrg,
                double yrg, double przekroj_2) {
    Rysuj_dwuteownik(canvas, w, xoo, yoo, ityp);
    if (i_section_plan_shown(przekroj_2)) draw_i_section_plan(canvas, w, xrg, yrg);
}

void Dwuteo_spaM(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, double xrg,
                 double yrg) {
    Rysuj_dwuteownik_spawany(canvas, w, xoo, yoo);
    draw_i_section_plan(canvas, w, xrg, yrg);
}

void Rysuj_rure_kwadratowa(ui::Canvas& canvas, double X, double Y, double ra, double rb, double S) {
    for (const Naroze& n : kNaroza) {
        for (const double R : {ra, rb}) {
            corner_arc(canvas, n, X, Y, S / 2, S / 2, R);
            corner_side(canvas, n, X, Y, S / 2, S / 2, R);
        }
    }
}

void draw_rectangular_tube(ui::Canvas& canvas, double X, double Y, double b, double h, double t, double r) {
    const double cx = b / 2 - r - t, cy = h / 2 - r - t;
    for (const Naroze& n : kNaroza) {
        corner_arc(canvas, n, X, Y, cx, cy, r);
        corner_arc(canvas, n, X, Y, cx, cy, t + r);
        corner_side(canvas, n, X, Y, cx, cy, r);
        corner_side(canvas, n, X, Y, cx, cy, t + r);
    }
}

}  // namespace drawing
