#include "app/drawing/channel_outlines.h"

#include "app/drawing/outline_constants.h"

namespace drawing {

namespace {

using namespace stale;

// Slope of the sloped flanges' inner faces, the angle between such a face and the flange's outer
// face, and its sine and cosine as stored values.
constexpr double kNachylenie = 0.125;
constexpr double kTheta = 0.124441974;
constexpr double kSinTheta = 0.12412104;
constexpr double kCosTheta = 0.9922671;

// Angles built from the single-precision pi and theta.
constexpr double kPiMinusTheta = 3.0171509;
constexpr double kPiPlusTheta = 3.2660346;
constexpr double k2PiMinusTheta = 6.1587434;
constexpr double kPiPolMinusTheta = 1.4463544;
constexpr double kPiPolPlusTheta = 1.6952384;
constexpr double k3PiPolMinusTheta = 4.587947;
constexpr double k3PiPolPlusTheta = 4.836831;

// Profile coordinates: u from the back of the web towards the toes, s across the depth from
// the axis of symmetry; the facing maps them onto the picture.
struct Uklad {
    int ipoloz;
    double xoo, yoo;
    ui::Point point(double u, double s) const {
        switch (ipoloz) {
            case 1:
                return {xoo + s, yoo + u};
            case 2:
                return {xoo + u, yoo + s};
            case 3:
                return {xoo + s, yoo - u};
            default:
                return {xoo - u, yoo + s};
        }
    }
    void line(ui::Canvas& c, double u1, double s1, double u2, double s2) const {
        const ui::Point a = point(u1, s1), b = point(u2, s2);
        c.line(a.x, a.y, b.x, b.y);
    }
    void arc(ui::Canvas& c, double u, double s, double r, double a1, double a2) const {
        const ui::Point m = point(u, s);
        c.circle(m.x, m.y, r, std::nullopt, ui::Arc{a1, a2});
    }
};

// The arcs of one pair (at s < 0 and at s > 0) for one facing, and which is drawn first.
struct ParaLukow {
    double ujemny1, ujemny2, dodatni1, dodatni2;
    bool dodatni_pierwszy;
};

// Draws the pair centred at (u, -s) and (u, +s).
void pair(ui::Canvas& c, const Uklad& k, const ParaLukow& p, double u, double s, double r) {
    if (p.dodatni_pierwszy) k.arc(c, u, s, r, p.dodatni1, p.dodatni2);
    k.arc(c, u, -s, r, p.ujemny1, p.ujemny2);
    if (!p.dodatni_pierwszy) k.arc(c, u, s, r, p.dodatni1, p.dodatni2);
}

// Root arcs of the parallel flanges by facing 1..4 (an arc ending at 2 pi passes 0).
constexpr ParaLukow kKorzenRown[4] = {
    {kPiS, k3PiPolS, k3PiPolS, 0, false},
    {kPiS, k3PiPolS, kPiPolS, kPiS, true},
    {kPiPolS, kPiS, 0, kPiPolS, false},
    {k3PiPolS, 0, 0, kPiPolS, true},
};

// Toe and root arcs of the sloped flanges by facing 1..4.
constexpr ParaLukow kPalcePochyle[4] = {
    {kTheta, kPiPolS, kPiPolS, kPiMinusTheta, false},
    {0, kPiPolMinusTheta, k3PiPolPlusTheta, k2PiS, false},
    {k3PiPolS, k2PiMinusTheta, kPiPlusTheta, k3PiPolS, false},
    {kPiPolPlusTheta, kPiS, kPiS, k3PiPolMinusTheta, true},
};
constexpr ParaLukow kKorzenPochyle[4] = {
    {kPiPlusTheta, k3PiPolS, k3PiPolS, k2PiMinusTheta, false},
    {kPiS, k3PiPolMinusTheta, kPiPolPlusTheta, kPiS, true},
    {kPiPolS, kPiMinusTheta, kTheta, kPiPolS, false},
    {k3PiPolPlusTheta, k2PiS, 0, kPiPolMinusTheta, true},
};

bool facing_ok(int ipoloz) { return ipoloz >= 1 && ipoloz <= 4; }

// The back of the web and the outer faces of both flanges, common to both outlines.
void web_and_flanges(ui::Canvas& c, const Uklad& k, double h, double b) {
    k.line(c, 0, -h / 2, 0, h / 2);
    k.line(c, 0, -h / 2, b, -h / 2);
    k.line(c, 0, h / 2, b, h / 2);
}

}  // namespace

void Rysuj_ceownik_rown(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz) {
    if (!facing_ok(ipoloz)) return;
    const Uklad k{ipoloz, xoo, yoo};
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw, r = w.Wym_r;
    const double c = h / 2 - tf - r;  // distance of the root arcs' centres from the axis
    web_and_flanges(canvas, k, h, b);
    for (const double s : {-1.0, 1.0}) {  // toe end, then the flange's inner face
        k.line(canvas, b, s * h / 2, b, s * (h / 2 - tf));
        k.line(canvas, b, s * (h / 2 - tf), tw + r, s * (h / 2 - tf));
    }
    k.line(canvas, tw, -c, tw, c);
    pair(canvas, k, kKorzenRown[ipoloz - 1], tw + r, c, r);
}

void Rysuj_ceownik(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz) {
    if (!facing_ok(ipoloz)) return;
    const Uklad k{ipoloz, xoo, yoo};
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw, r = w.Wym_r;
    const double r1 = 0.5 * r;
    // Distances from the axis of the toe arcs' centres (A) and the root arcs' centres (B); the
    // inner face of a flange is |s| = (h/2 - tf) + k (u - b/2).
    const double A = (b / 2 - r1) * kNachylenie + (h / 2 - tf) + r1 * kCosTheta;
    const double B = (h / 2 - tf) - (b / 2 - (tw + r) + r * kSinTheta) * kNachylenie - r * kCosTheta;
    web_and_flanges(canvas, k, h, b);
    for (const double s : {-1.0, 1.0}) k.line(canvas, b, s * h / 2, b, s * A);
    k.line(canvas, tw, -B, tw, B);
    pair(canvas, k, kPalcePochyle[ipoloz - 1], b - r1, A, r1);
    pair(canvas, k, kKorzenPochyle[ipoloz - 1], tw + r, B, r);
    for (const double s : {-1.0, 1.0}) {
        k.line(canvas, tw + r - r * kSinTheta, s * (B + r * kCosTheta), b - r1 + r1 * kSinTheta,
               s * (A - r1 * kCosTheta));
    }
}

}  // namespace drawing
