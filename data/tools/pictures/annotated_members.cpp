// Dimensioned pictures of the sections welded from rolled profiles and of the multi-branch
// members: the branch spacings and, for branches of plates or tubes, their dimensions.
#include <cmath>

#include "data/tools/pictures/annotated.h"
#include "data/tools/pictures/members.h"

namespace pictures {
namespace {

// The welded I branches of w2ds and w3ds: the leftmost branch (at x_left) carries h and bf,
// the spacing ax runs from the branch at x1 to the one at x2, which carries tf and tw.
void welded_branches(Sketch& s, const WeldedI& i, double x_left, double x1, double x2) {
    s.dim_v({x_left - i.bf / 2, i.h / 2}, {x_left - i.bf / 2, -i.h / 2}, -kOff, "h");
    s.dim_h({x_left - i.bf / 2, i.h / 2}, {x_left + i.bf / 2, i.h / 2}, -kOff, "b_f");
    s.dim_h({x1, -i.h / 2}, {x2, -i.h / 2}, kOff, "a_x");
    s.leader(x2 + i.bf / 2, i.h / 2 - i.tf / 2, 4, 0, "t_f");
    s.leader(x2 + i.tw / 2, i.h / 6, 10, 0, "t_w");
}

// Two rolled profiles and two plates: the plate width above, the profile spacing straight
// across the middle, the plate thickness at the top plate's end.
void profiles_and_plates(Sketch& s, const Figure& f, double b, double t, double bo, double h,
                         const QString& plate) {
    s.place(f, {kRoomNone, kRoomV, kRoomLeader, kRoomNone});
    s.dim_h({-b / 2, h / 2 + t}, {b / 2, h / 2 + t}, -kOff, plate);
    s.dim_across(-0.3 * h, -bo / 2, bo / 2, "b_o");
    s.leader(b / 2, h / 2 + t / 2, 4, 7, "t");
}

// ax along the bottom and ay up the right side of a member whose branch axes (or heels) stand
// at (+-x, +-y), measured from the branches' faces `half` beyond them.
void spacings(Sketch& s, double x, double y, double half) {
    s.dim_h({-x, -y - half}, {x, -y - half}, kOff, "a_x");
    s.dim_v({x + half, -y}, {x + half, y}, kOff, "a_y");
}

void channels_across(Sketch& s, const Figure& f, double back) {
    s.place(f, {kRoomNone, kRoomNone, kRoomH, kRoomNone});
    s.dim_v({kChannel.h / 2, back}, {kChannel.h / 2, -back}, kOff, "a_y");
}

}  // namespace

void pic_skcw(Sketch& s) { profiles_and_plates(s, fig_skcw(), kSkcw.b, kSkcw.t, kSkcw.bo, kChannel.h, "b"); }
void pic_skcz(Sketch& s) { profiles_and_plates(s, fig_skcz(), kSkcz.b, kSkcz.t, kSkcz.bo, kChannel.h, "b"); }
void pic_skdw(Sketch& s, const QString& plate) {
    profiles_and_plates(s, fig_skdw(), kSkdw.b, kSkdw.t, kSkdw.bo, kRolledI.h, plate);
}

void pic_w2ds(Sketch& s) {
    const auto& d = kW2ds;
    s.place(fig_w2ds(), {kRoomH, kRoomV, kRoomLeader, kRoomV});
    welded_branches(s, d.i, -d.ax / 2, -d.ax / 2, d.ax / 2);
}

void pic_w3ds(Sketch& s) {
    const auto& d = kW3ds;
    s.place(fig_w3ds(), {kRoomH, kRoomV, kRoomLeader, kRoomV});
    welded_branches(s, d.i, -d.ax, 0, d.ax);
}

void pic_w2dt(Sketch& s) {
    s.place(fig_w2dt(), {kRoomNone, kRoomNone, kRoomNone, kRoomV});
    s.dim_h({-kW2dtAx / 2, -kRolledI.h / 2}, {kW2dtAx / 2, -kRolledI.h / 2}, kOff, "a_x");
}

void pic_w3dt(Sketch& s) {
    s.place(fig_w3dt(), {kRoomNone, kRoomNone, kRoomNone, kRoomV});
    s.dim_h({0, -kRolledI.h / 2}, {kW3dtAx, -kRolledI.h / 2}, kOff, "a_x");
}

void pic_w2c1(Sketch& s) { channels_across(s, fig_w2c1(), kW2c1Ay / 2); }
void pic_w2c2(Sketch& s) { channels_across(s, fig_w2c2(), kW2c2Ay / 2); }

void pic_w2k(Sketch& s, int n) {
    const TwoAngles m = two_angles(n);
    s.place(fig_w2k(n), {kRoomNone, kRoomNone, kRoomNone, kRoomV});
    s.dim_h({-m.ax / 2, -m.e}, {m.ax / 2, -m.e}, kOff, "a_x");
}

void pic_w4k1(Sketch& s) {
    const auto& d = kW4k1;
    s.place(fig_w4k1(), {kRoomNone, kRoomNone, kRoomH, kRoomV});
    spacings(s, d.ax / 2, d.ay / 2, 0);
}

void pic_wrur(Sketch& s) {
    const auto& d = kWrur;
    const double c = d.a / std::sqrt(3.0), R = d.D / 2;
    s.place(fig_wrur(), {kRoomNone, kRoomV, kRoomNone, kRoomV});
    s.dim_h({-d.a / 2, -c / 2 - R}, {d.a / 2, -c / 2 - R}, kOff, "a");
    s.dim_h({-R, c}, {R, c}, -clear_of(s, R), "D");
    s.leader(R - d.t / 2, c, 12, 0, "t");
}

void pic_w4ru(Sketch& s) {
    const auto& d = kW4ru;
    const double x = d.ax / 2, y = d.ay / 2, R = d.D / 2;
    s.place(fig_w4ru(), {kRoomNone, kRoomV, kRoomH, kRoomV});
    spacings(s, x, y, R);
    s.dim_h({-x - R, y}, {-x + R, y}, -clear_of(s, R), "D");
    const double c = std::cos(M_PI / 4), rm = R - d.t / 2;
    s.leader(x + rm * c, y + rm * c, 6, -8, "t");
}

void pic_w4kw(Sketch& s) {
    const auto& d = kW4kw;
    const double x = d.ax / 2, y = d.ay / 2, half = d.b / 2;
    s.place(fig_w4kw(), {kRoomLeader, kRoomV, kRoomH, kRoomV});
    spacings(s, x, y, half);
    s.dim_h({-x - half, y + half}, {-x + half, y + half}, -kOff, "b");
    s.leader(-x - half + d.t / 2, -y, -6, 0, "t");
    const double cx = x + half - d.t - d.r, cy = y + half - d.t - d.r, c = std::cos(M_PI / 4);
    s.leader(cx + d.r * c, cy + d.r * c, 4, -12, "r");
}

}  // namespace pictures
