#include "app/drawing/angle_outlines.h"

#include "app/drawing/outline_constants.h"

namespace drawing {

namespace {

using namespace stale;

// Arcs by position 1..4: both toe arcs lie in one quadrant of their centres.
struct LukiKatownika {
    double palec1, palec2, korzen1, korzen2;
    double sx, sy;  // the mirror of the position: profile (p, q) lands at (xoo + sx p, yoo + sy q)
};
constexpr LukiKatownika kPolozenia[4] = {
    {0, kPiPolS, kPiS, k3PiPolS, 1, 1},
    {kPiPolS, kPiS, k3PiPolS, k2PiS, -1, 1},
    {kPiS, k3PiPolS, 0, kPiPolS, -1, -1},
    {k3PiPolS, k2PiS, kPiPolS, kPiS, 1, -1},
};

}  // namespace

void Rysuj_katownik(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz) {
    if (ipoloz < 1 || ipoloz > 4) return;
    const LukiKatownika& k = kPolozenia[ipoloz - 1];
    const double b = w.Wym_b, h = w.Wym_h, t = w.Wym_tw, r = w.Wym_r, r1 = 0.5 * r;
    auto x = [&](double p) { return xoo + k.sx * p; };
    auto y = [&](double q) { return yoo + k.sy * q; };
    auto line = [&](double p1, double q1, double p2, double q2) { canvas.line(x(p1), y(q1), x(p2), y(q2)); };
    auto arc = [&](double p, double q, double radius, double a1, double a2) {
        canvas.circle(x(p), y(q), radius, std::nullopt, ui::Arc{a1, a2});
    };

    // The leg along x: outer face, toe end, toe arc, inner face.
    line(0, 0, b, 0);
    line(b, 0, b, t - r1);
    arc(b - r1, t - r1, r1, k.palec1, k.palec2);
    line(t + r, t, b - r1, t);
    // The leg along y.
    line(0, 0, 0, h);
    line(0, h, t - r1, h);
    arc(t - r1, h - r1, r1, k.palec1, k.palec2);
    line(t, t + r, t, h - r1);
    // The root between them.
    arc(t + r, t + r, r, k.korzen1, k.korzen2);
}

}  // namespace drawing
