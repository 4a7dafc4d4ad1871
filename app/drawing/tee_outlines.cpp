#include "app/drawing/tee_outlines.h"

#include <cmath>

#include "app/drawing/outline_constants.h"

namespace drawing {

namespace {

using namespace stale;

// Arc limits of the 14 % tee [rad]: 3 pi/2 +- 8° and pi/2 +- 8°.
constexpr double kT278 = 4.852015320544;
constexpr double kT262 = 4.572762640225;
constexpr double kT98 = 1.710422666954;
constexpr double kT82 = 1.431169986635;

// The 2 % tee: two literals of cos 1° (used where each is given), and its arc limits
// 3 pi/2 +- 1°, pi/2 +- 1°, pi - 1° and 1°.
constexpr double kCos1 = 0.9998476951564;
constexpr double kCos1b = 0.999847695164;
constexpr double kSpadek2 = 0.02;
constexpr double kT271 = 4.729842272905;
constexpr double kT269 = 4.694935687865;
constexpr double kT91 = 1.588249619315;
constexpr double kT179 = 3.12413936107;
constexpr double kT1 = 0.01745329251994;
constexpr double kT89 = 1.553343034275;

// Draws in the tee's own coordinates (x along the flange, y up, flange face at y = 0) turned
// by a quarter clockwise (face looking right) or counterclockwise (face looking left) about the
// anchor; arcs turn with it, so they stay counterclockwise.
struct Rysik {
    ui::Canvas& c;
    double X, Y;
    ObrotTeownika obrot = ObrotTeownika::w_gore;

    ui::Point point(double x, double y) const {
        switch (obrot) {
            case ObrotTeownika::w_prawo:
                return {X + y, Y - x};
            case ObrotTeownika::w_lewo:
                return {X - y, Y + x};
            default:
                return {X + x, Y + y};
        }
    }
    // An angle turned with the outline, kept within [0, 2 pi) (an end of 0 still ends the turn).
    double angle_at(double a) const {
        if (obrot == ObrotTeownika::w_gore) return a;
        const double pelny = 2 * kPi;
        double k = a + (obrot == ObrotTeownika::w_lewo ? kPiPol : -kPiPol);
        if (k < 0) k += pelny;
        if (k >= pelny) k -= pelny;
        return std::fabs(k) < 1e-12 ? 0 : k;
    }
    // A line between points given from the anchor.
    void line(double x1, double y1, double x2, double y2) {
        const ui::Point a = point(x1, y1), b = point(x2, y2);
        c.line(a.x, a.y, b.x, b.y);
    }
    void arc(double x, double y, double r, double a1, double a2) {
        const ui::Point m = point(x, y);
        c.circle(m.x, m.y, r, std::nullopt, ui::Arc{angle_at(a1), angle_at(a2)});
    }
};

void rownolegle(Rysik& d, double h, double b, double tf, double tw, double r) {
    const double polka = b / 2 - r - tw / 2;  // inner face of the flange up to the fillet
    d.line(-b / 2, 0, b / 2, 0);
    d.line(b / 2, 0, b / 2, -tf);
    d.line(-b / 2, 0, -b / 2, -tf);
    d.line(-b / 2, -tf, -b / 2 + polka, -tf);
    d.line(b / 2, -tf, b / 2 - polka, -tf);
    d.arc(tw / 2 + r, -tf - r, r, kPiPol, kPi);
    d.arc(-tw / 2 - r, -tf - r, r, 0, kPiPol);
    d.line(tw / 2, -tf - r, tw / 2, -h);
    d.line(-tw / 2, -tf - r, -tw / 2, -h);
    d.line(-tw / 2, -h, tw / 2, -h);
}

void pochyle14(Rysik& d, double h, double b, double tf, double tw, double r) {
    const double c = kCos8, s = kJedenMinusSin8;
    const double k = kWspRpI * r;                                           // toe radius
    const double f = tf - b * kSpadekI / 4 - k * c;                         // straight end of the flange
    const double L = (b - tw) / 2 - (r + k) * s;                            // run of a sloping inner face
    const double yr = -tf - (b / 4 - (tw / 2 + r * s)) * kSpadekI - r * c;  // fillet centres
    d.line(-b / 2, 0, b / 2, 0);
    d.line(-b / 2, 0, -b / 2, -f);
    d.line(b / 2, 0, b / 2, -f);
    d.arc(b / 2 - k, -f, k, kT278, 0);
    d.arc(-b / 2 + k, -f, k, kPi, kT262);
    d.line(b / 2 - k * s, -f - k * c, b / 2 - k * s - L, -f - k * c - kSpadekI * L);
    d.line(-b / 2 + k * s, -f - k * c, -b / 2 + k * s + L, -f - k * c - kSpadekI * L);
    d.arc(tw / 2 + r, yr, r, kT98, kPi);
    d.arc(-tw / 2 - r, yr, r, 0, kT82);
    d.line(tw / 2, yr, tw / 2, -h);
    d.line(-tw / 2, yr, -tw / 2, -h);
    d.line(-tw / 2, -h, tw / 2, -h);
}

void pochyle2(Rysik& d, double h, double b, double tf, double tw, double r) {
    const double k = 0.5 * r, j = 0.25 * r;
    const double f = tf - b * kSpadek2 / 4 - k * kCos1;
    const double xr = (h / 2 - tf - r) * kSpadek2 + tw / 2 + r / kCos1b;  // root fillet centres
    const double yr = -((b / 4 - tw - r) * kSpadek2 + tf + r / kCos1);
    const double xs = tw / 2 - (h / 2 - j) * kSpadek2;  // stem end corners
    const double ys = -h + j;
    const double lico = -tf + b * kSpadek2 / 4;  // where the inner flange faces meet the toe arcs
    d.line(-b / 2, 0, b / 2, 0);
    d.line(-b / 2, 0, -b / 2, -f);
    d.line(b / 2, 0, b / 2, -f);
    d.arc(b / 2 - k, -f, k, kT271, 0);
    d.arc(-b / 2 + k, -f, k, kPi, kT269);
    d.arc(xr, yr, r, kT91, kT179);
    d.arc(-xr, yr, r, kT1, kT89);
    d.line(xr, yr + r * kCos1b, b / 2 - k * kCos1, lico);
    d.line(-xr, yr + r * kCos1b, -(b / 2 - k * kCos1), lico);
    d.line(xr - r * kCos1b, yr, xs, ys);
    d.line(-xr + r * kCos1b, yr, -xs, ys);
    d.arc(xs - j, ys, j, k3PiPol, 0);
    d.arc(-xs + j, ys, j, kPi, k3PiPol);
    d.line(-xs, -h, xs, -h);  // over the full width, across the two rounded corners
}

}  // namespace

void draw_tee(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y, FormaTeownika forma,
              ObrotTeownika obrot) {
    Rysik d{canvas, X, Y, obrot};
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw, r = w.Wym_r;
    switch (forma) {
        case FormaTeownika::rownolegle:
            rownolegle(d, h, b, tf, tw, r);
            break;
        case FormaTeownika::pochyle14:
            pochyle14(d, h, b, tf, tw, r);
            break;
        case FormaTeownika::pochyle2:
            pochyle2(d, h, b, tf, tw, r);
            break;
    }
}

}  // namespace drawing
