#include "data/tools/pictures/members.h"

#include <QTransform>
#include <cmath>

namespace pictures {
namespace {

Figure symmetric(std::vector<QPainterPath> parts, bool axis_x = true, bool axis_y = true) {
    Figure f;
    f.parts = std::move(parts);
    f.axis_x = axis_x;
    f.axis_y = axis_y;
    return f;
}

// The upper half of a rolled I-section (a tee cut along the web), turned so that its stem points
// toward +x and ends at x = 0.
QPainterPath rolled_half_pointing_right(const RolledI& s) {
    const QPainterPath upper = rolled_i(s.h, s.b, s.tw, s.tf, s.r).intersected(plate(-s.b, 0, s.b, s.h));
    return turned_90(upper).simplified();  // flange at x = -h/2, stem end at x = 0
}

QPainterPath i_of(const RolledI& s, double x) { return moved(rolled_i(s.h, s.b, s.tw, s.tf, s.r), x, 0); }
QPainterPath i_of(const WeldedI& s, double x) {
    return moved(welded_i(s.h, s.bf, s.tf, s.tw, s.bf, s.tf), x, 0);
}

// Battens or lacing joining the flanges of branches spaced along x: the planes of the flange faces.
void bracing_along_x(Figure& f, double x1, double x2, double h) {
    f.bracing.push_back(QLineF(x1, h / 2, x2, h / 2));
    f.bracing.push_back(QLineF(x1, -h / 2, x2, -h / 2));
}

// Centroid height of an angle above the back of its horizontal leg.
double angle_e(const AngleLegs& l) {
    const double a1 = l.a * l.t, a2 = (l.b - l.t) * l.t;
    return (a1 * l.a / 2 + a2 * l.t / 2) / (a1 + a2);
}

// The line between two tube surfaces along the line of their centres.
QLineF between_surfaces(QPointF a, QPointF b, double radius) {
    const QLineF centres(a, b);
    const double len = centres.length();
    return QLineF(centres.pointAt(radius / len), centres.pointAt(1 - radius / len));
}

}  // namespace

Figure fig_dtss() { return symmetric({welded_i(kDtss.h, kDtss.bf, kDtss.tf, kDtss.tw, kDtss.bf, kDtss.tf)}); }

Figure fig_dtsn() {
    const auto& s = kDtsn;
    return symmetric({welded_i(s.h, s.bf, s.tf, s.tw, s.bf2, s.tf2)}, false, true);
}

Figure fig_rura() { return symmetric({round_tube(kRura.D, kRura.t)}); }

Figure fig_krz1() {
    const auto& s = kKrz1;
    return symmetric(
        {welded({plate(-s.t / 2, -s.h / 2, s.t / 2, s.h / 2), plate(-s.h / 2, -s.t / 2, s.h / 2, s.t / 2)})});
}

Figure fig_rurp() { return symmetric({rect_tube(kRurp.h, kRurp.bf, kRurp.t, kRurp.r)}); }

Figure fig_teos() { return symmetric({welded_tee(kTeos.h, kTeos.bf, kTeos.tf, kTeos.tw)}, false, true); }

Figure fig_skrz() {
    const auto& s = kSkrz;
    const double web_x = s.b / 2 - s.tw / 2;
    return symmetric({welded({plate(-s.bf / 2, s.h / 2 - s.tf, s.bf / 2, s.h / 2),
                              plate(-s.bf / 2, -s.h / 2, s.bf / 2, -s.h / 2 + s.tf),
                              plate(-web_x - s.tw / 2, -s.h / 2 + s.tf, -web_x + s.tw / 2, s.h / 2 - s.tf),
                              plate(web_x - s.tw / 2, -s.h / 2 + s.tf, web_x + s.tw / 2, s.h / 2 - s.tf)})});
}

Figure fig_krts() {
    const auto& s = kKrts;
    const QPainterPath upright = welded_i(s.h, s.bf, s.tf, s.tw, s.bf, s.tf);
    const QPainterPath across = turned_90(upright);
    return symmetric({welded({upright, across})});
}

Figure fig_krt2() {
    const auto& s = kKrt2;
    const QPainterPath upright = welded_i(s.h, s.bf, s.tf2, s.tw1, s.bf, s.tf2);
    const QPainterPath across = turned_90(welded_i(s.b, s.hf, s.tf1, s.tw2, s.hf, s.tf1));
    return symmetric({welded({upright, across})});
}

Figure fig_krz2() {
    const auto& s = kKrz2;
    return symmetric({welded(
        {plate(-s.tw / 2, -s.h / 2, s.tw / 2, s.h / 2), plate(-s.b / 2, -s.tf / 2, s.b / 2, s.tf / 2)})});
}

Figure fig_cspw() {
    const auto& s = kCspw;
    return symmetric({welded({plate(0, -s.h / 2, s.tw, s.h / 2), plate(0, s.h / 2 - s.tf, s.bf, s.h / 2),
                              plate(0, -s.h / 2, s.bf, -s.h / 2 + s.tf)})},
                     true, false);
}

Figure fig_sksc() {
    const auto& c = kChannel;
    return symmetric({moved(channel(c.h, c.b, c.tw, c.tf, c.r, true), -c.b, 0),
                      moved(channel(c.h, c.b, c.tw, c.tf, c.r, false), c.b, 0)});
}

Figure fig_krtw() {
    const auto& s = kRolledI;
    const QPainterPath left = moved(rolled_half_pointing_right(s), -s.tw / 2, 0);
    const QPainterPath right = QTransform::fromScale(-1, 1).map(left);
    return symmetric({rolled_i(s.h, s.b, s.tw, s.tf, s.r), left, right});
}

namespace {

Figure two_channels_with_plates(double bo, double b, double t, bool flanges_inward) {
    const auto& c = kChannel;
    return symmetric({moved(channel(c.h, c.b, c.tw, c.tf, c.r, flanges_inward), -bo / 2, 0),
                      moved(channel(c.h, c.b, c.tw, c.tf, c.r, !flanges_inward), bo / 2, 0),
                      plate(-b / 2, c.h / 2, b / 2, c.h / 2 + t),
                      plate(-b / 2, -c.h / 2 - t, b / 2, -c.h / 2)});
}

}  // namespace

Figure fig_skcw() { return two_channels_with_plates(kSkcw.bo, kSkcw.b, kSkcw.t, true); }
Figure fig_skcz() { return two_channels_with_plates(kSkcz.bo, kSkcz.b, kSkcz.t, false); }

Figure fig_skdw() {
    const auto& s = kSkdw;
    const double h = kRolledI.h;
    return symmetric({i_of(kRolledI, -s.bo / 2), i_of(kRolledI, s.bo / 2),
                      plate(-s.b / 2, h / 2, s.b / 2, h / 2 + s.t),
                      plate(-s.b / 2, -h / 2 - s.t, s.b / 2, -h / 2)});
}

Figure fig_w2ds() {
    const auto& s = kW2ds;
    Figure f = symmetric({i_of(s.i, -s.ax / 2), i_of(s.i, s.ax / 2)});
    bracing_along_x(f, -s.ax / 2, s.ax / 2, s.i.h);
    return f;
}

Figure fig_w3ds() {
    const auto& s = kW3ds;
    Figure f = symmetric({i_of(s.i, -s.ax), i_of(s.i, 0), i_of(s.i, s.ax)});
    bracing_along_x(f, -s.ax, s.ax, s.i.h);
    return f;
}

Figure fig_w2dt() {
    Figure f = symmetric({i_of(kRolledI, -kW2dtAx / 2), i_of(kRolledI, kW2dtAx / 2)});
    bracing_along_x(f, -kW2dtAx / 2, kW2dtAx / 2, kRolledI.h);
    return f;
}

Figure fig_w3dt() {
    Figure f = symmetric({i_of(kRolledI, -kW3dtAx), i_of(kRolledI, 0), i_of(kRolledI, kW3dtAx)});
    bracing_along_x(f, -kW3dtAx, kW3dtAx, kRolledI.h);
    return f;
}

namespace {

// Two channels with their webs along x, the backs of the webs at y = +-back; flanges pointing
// away from the x axis (`away`) or toward it.
Figure two_channels_across(double back, bool away) {
    const auto& c = kChannel;
    const QPainterPath up = turned_90(channel(c.h, c.b, c.tw, c.tf, c.r, true));  // flanges toward +y
    const QPainterPath down = QTransform::fromScale(1, -1).map(up);
    Figure f = symmetric({moved(away ? up : down, 0, back), moved(away ? down : up, 0, -back)});
    f.bracing.push_back(QLineF(-c.h / 2, back, -c.h / 2, -back));
    f.bracing.push_back(QLineF(c.h / 2, back, c.h / 2, -back));
    return f;
}

}  // namespace

Figure fig_w2c1() { return two_channels_across(kW2c1Ay / 2, true); }
Figure fig_w2c2() { return two_channels_across(kW2c2Ay / 2, false); }

TwoAngles two_angles(int n) {
    const AngleLegs legs = (n == 2 || n == 5)   ? kLongUpAngle
                           : (n == 3 || n == 6) ? kShortUpAngle
                                                : kEqualAngle;
    const bool inward = n <= 3;
    return {legs, inward, inward ? kAnglesInwardAx : kAnglesOutwardAx, angle_e(legs)};
}

Figure fig_w2k(int n) {
    if (n == 7) {
        // Two equal angles crossed: the backs face each other across a gap of one leg thickness.
        const auto& l = kEqualAngle;
        Figure f;
        f.parts = {moved(angle(l.a, l.b, l.t, l.r, Legs::left_up), -l.t / 2, l.t / 2),
                   moved(angle(l.a, l.b, l.t, l.r, Legs::right_down), l.t / 2, -l.t / 2)};
        return f;
    }
    const TwoAngles m = two_angles(n);
    const auto& l = m.legs;
    Figure f = symmetric(
        {moved(angle(l.a, l.b, l.t, l.r, m.inward ? Legs::left_up : Legs::right_up), m.ax / 2, -m.e),
         moved(angle(l.a, l.b, l.t, l.r, m.inward ? Legs::right_up : Legs::left_up), -m.ax / 2, -m.e)},
        false, true);
    if (m.inward) {
        // Battens across the tips of the vertical legs and under the horizontal legs.
        f.bracing.push_back(QLineF(-m.ax / 2, l.a - m.e, m.ax / 2, l.a - m.e));
        f.bracing.push_back(QLineF(-m.ax / 2, -m.e, m.ax / 2, -m.e));
    } else {
        // Filler battens in the gap between the backs of the vertical legs.
        const double y1 = -m.e + 0.2 * l.a, y2 = l.a - m.e - 0.2 * l.a;
        f.bracing.push_back(QLineF(-m.ax / 2, y1, m.ax / 2, y1));
        f.bracing.push_back(QLineF(-m.ax / 2, y2, m.ax / 2, y2));
    }
    return f;
}

Figure fig_w4k1() {
    const auto& s = kW4k1;
    const auto& l = s.l;
    const double x = s.ax / 2, y = s.ay / 2;
    Figure f = symmetric({moved(angle(l.a, l.b, l.t, l.r, Legs::right_up), -x, -y),
                          moved(angle(l.a, l.b, l.t, l.r, Legs::left_up), x, -y),
                          moved(angle(l.a, l.b, l.t, l.r, Legs::left_down), x, y),
                          moved(angle(l.a, l.b, l.t, l.r, Legs::right_down), -x, y)});
    f.bracing = {QLineF(-x, -y, x, -y), QLineF(x, -y, x, y), QLineF(x, y, -x, y), QLineF(-x, y, -x, -y)};
    return f;
}

namespace {

// Tubes of one kind at the given centres, with the bracing joining each to the next around the
// member (through the centres, from surface to surface).
void tubes_around(Figure& f, const std::vector<QPointF>& centres, const QPainterPath& tube, double radius) {
    for (std::size_t i = 0; i < centres.size(); ++i) {
        f.parts.push_back(moved(tube, centres[i].x(), centres[i].y()));
        f.bracing.push_back(between_surfaces(centres[i], centres[(i + 1) % centres.size()], radius));
    }
}

std::vector<QPointF> rectangle_corners(double ax, double ay) {
    return {{-ax / 2, -ay / 2}, {ax / 2, -ay / 2}, {ax / 2, ay / 2}, {-ax / 2, ay / 2}};
}

}  // namespace

Figure fig_wrur(const TubeTriangle& s) {
    const double c = s.a / std::sqrt(3.0);  // tube axes from the centre of the triangle
    Figure f;
    f.axis_y = true;
    tubes_around(f, {{0, c}, {s.a / 2, -c / 2}, {-s.a / 2, -c / 2}}, round_tube(s.D, s.t), s.D / 2);
    return f;
}

Figure fig_w4ru(const RoundTubes4& s) {
    Figure f = symmetric({});
    tubes_around(f, rectangle_corners(s.ax, s.ay), round_tube(s.D, s.t), s.D / 2);
    return f;
}

Figure fig_w4kw(const SquareTubes4& s) {
    Figure f = symmetric({});
    tubes_around(f, rectangle_corners(s.ax, s.ay), rect_tube(s.b, s.b, s.t, s.r), s.b / 2);
    return f;
}

}  // namespace pictures
