// Dimensioned pictures of the welded single-branch sections and tubes.
#include <cmath>

#include "data/tools/pictures/annotated.h"
#include "data/tools/pictures/members.h"

namespace pictures {
namespace {

// An I-like section whose flange tip stands at (tip_x, top): h on the left, bf on top, tf at
// the right flange tip.
void flange_dimensions(Sketch& s, double bf, double h, double tf, double bottom_left_x) {
    // The h line runs from the top flange's left tip down to bottom_left_x at the bottom edge, so
    // callers pass whatever stands leftmost below: -bf/2 for equal flanges, -bf2/2 for a different
    // bottom flange, -tw/2 for a tee with only a web below.
    s.dim_v({-bf / 2, h / 2}, {bottom_left_x, -h / 2}, -kOff, "h");
    s.dim_h({-bf / 2, h / 2}, {bf / 2, h / 2}, -kOff, "b_f");
    // Anchored at the flange tip, halfway through its thickness (h/2 - tf/2).
    s.leader(bf / 2, h / 2 - tf / 2, 5, 0, "t_f");
}

}  // namespace

void pic_dtss(Sketch& s) {
    const auto& d = kDtss;
    s.place(fig_dtss(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    flange_dimensions(s, d.bf, d.h, d.tf, -d.bf / 2);
    s.leader(d.tw / 2, -d.h / 5, 12, 0, "t_w");
}

void pic_dtsn(Sketch& s) {
    const auto& d = kDtsn;
    s.place(fig_dtsn(), {kRoomH, kRoomV, kRoomLeader, kRoomV});
    flange_dimensions(s, d.bf, d.h, d.tf, -d.bf2 / 2);
    // The bottom flange width goes below the figure, so its offset is +kOff where the top
    // dimensions use -kOff.
    s.dim_h({-d.bf2 / 2, -d.h / 2}, {d.bf2 / 2, -d.h / 2}, kOff, "b_f2");
    // The bottom flange's mid-thickness lies tf2/2 above the bottom edge, -h/2 + tf2/2.
    s.leader(d.bf2 / 2, -d.h / 2 + d.tf2 / 2, 8, 0, "t_f2");
    s.leader(d.tw / 2, d.h / 8, 12, 0, "t_w");
}

void pic_rura(Sketch& s) {
    const auto& d = kRura;
    s.place(fig_rura(), {kRoomNone, kRoomV, kRoomNone, kRoomLeader});
    // The diameter line crosses the centre, so it is pushed out by the radius as well: at scale
    // 0.5 px/mm and D = 100, clear_of gives 25 px plus kOff, clearing the tube's top.
    s.dim_h({-d.D / 2, 0}, {d.D / 2, 0}, -clear_of(s, d.D / 2), "D");
    // rm is the mid-wall radius; (rm·cos45°, -rm·cos45°) is the wall's middle at the lower-right
    // diagonal, e.g. D = 100, t = 10 gives rm = 45 and about (31.8, -31.8).
    const double rm = d.D / 2 - d.t / 2, c = std::cos(M_PI / 4);
    s.leader(rm * c, -rm * c, 10, 9, "t");
}

void pic_krz1(Sketch& s, const QString& width) {
    const auto& d = kKrz1;
    s.place(fig_krz1(), {kRoomH, kRoomV, kRoomNone, kRoomNone});
    // Measured at the vertical plate's left face, so the line must clear the horizontal plate's
    // arm, (h - t)/2 beyond it.
    s.dim_v({-d.t / 2, d.h / 2}, {-d.t / 2, -d.h / 2}, -clear_of(s, (d.h - d.t) / 2), "h");
    s.dim_h({-d.h / 2, d.t / 2}, {d.h / 2, d.t / 2}, -clear_of(s, (d.h - d.t) / 2), width);
    s.leader(d.t / 2, d.h / 3, 12, 0, "t");
}

void pic_rurp(Sketch& s) {
    const auto& d = kRurp;
    s.place(fig_rurp(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    const double corner = d.r + d.t;
    // Drawn a corner's length inside the edge and offset by the same length plus kOff, the line
    // ends kOff outside the outer face -bf/2.
    s.dim_v({-d.bf / 2 + corner, d.h / 2}, {-d.bf / 2 + corner, -d.h / 2}, -clear_of(s, corner), "h");
    s.dim_h({-d.bf / 2, d.h / 2 - corner}, {d.bf / 2, d.h / 2 - corner}, -clear_of(s, corner), "b_f");
    s.leader(d.bf / 2, -d.h / 5, 5, 0, "t_f");
    // (cx, cy) is the centre of the top-right corner arc; a point r from it at 45° lies on the
    // inner arc, whose radius r is smaller than the outer r + t.
    const double cx = d.bf / 2 - corner, cy = d.h / 2 - corner, c = std::cos(M_PI / 4);
    s.leader(cx + d.r * c, cy + d.r * c, -12, 12, "r");
}

void pic_teos(Sketch& s) {
    const auto& d = kTeos;
    s.place(fig_teos(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    flange_dimensions(s, d.bf, d.h, d.tf, -d.tw / 2);
    s.leader(d.tw / 2, -d.h / 4, 12, 0, "t_w");
}

void pic_skrz(Sketch& s) {
    const auto& d = kSkrz;
    s.place(fig_skrz(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    flange_dimensions(s, d.bf, d.h, d.tf, -d.bf / 2);
    s.dim_across(-0.3 * d.h, -d.b / 2, d.b / 2, "b");
    s.leader(d.b / 2 - d.tw, d.h / 6, -10, 0, "t_w");
}

void pic_krts(Sketch& s) {
    const auto& d = kKrts;
    s.place(fig_krts(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    s.dim_v({-d.bf / 2, d.h / 2}, {-d.bf / 2, -d.h / 2}, -clear_of(s, (d.h - d.bf) / 2), "h");
    s.dim_h({-d.bf / 2, d.h / 2}, {d.bf / 2, d.h / 2}, -kOff, "b_f");
    s.leader(d.bf / 2, d.h / 2 - d.tf / 2, 5, 0, "t_f");
    s.leader(d.tw / 2, d.h / 4, 14, 0, "t_w");
}

void pic_krt2(Sketch& s) {
    const auto& d = kKrt2;
    s.place(fig_krt2(), {kRoomH, kRoomV, kRoomH, kRoomV});
    // The flange-plate part reaches (b - bf)/2 beyond the top flange's left tip, so h clears it.
    s.dim_v({-d.bf / 2, d.h / 2}, {-d.bf / 2, -d.h / 2}, -clear_of(s, (d.b - d.bf) / 2), "h");
    s.dim_h({-d.bf / 2, d.h / 2}, {d.bf / 2, d.h / 2}, -kOff, "b_f");
    // Placed at the bottom of the flange-plate part, b is pushed down by (h - hf)/2 to clear the
    // rest of the section below it.
    s.dim_h({-d.b / 2, -d.hf / 2}, {d.b / 2, -d.hf / 2}, clear_of(s, (d.h - d.hf) / 2), "b");
    s.dim_v({d.b / 2, d.hf / 2}, {d.b / 2, -d.hf / 2}, kOff, "h_f");
    s.leader(d.bf / 2, d.h / 2 - d.tf2 / 2, 5, 0, "t_f2");
    s.leader(d.tw1 / 2, d.hf / 4, 7, 0, "t_w1");
    s.leader(-d.b / 2 + d.tf1 + 30, d.tw2 / 2, 0, -10, "t_w2");
    s.leader(-d.b / 2 + d.tf1, -d.hf / 4, 7, 0, "t_f1");
}

void pic_krz2(Sketch& s) {
    const auto& d = kKrz2;
    s.place(fig_krz2(), {kRoomH, kRoomNone, kRoomNone, kRoomV});
    s.dim_v({-d.tw / 2, d.h / 2}, {-d.tw / 2, -d.h / 2}, -clear_of(s, (d.b - d.tw) / 2), "h");
    s.dim_h({-d.b / 2, -d.tf / 2}, {d.b / 2, -d.tf / 2}, clear_of(s, (d.h - d.tf) / 2), "b");
    s.leader(d.tw / 2, d.h / 3, 12, 0, "t_w");
    s.leader(d.b / 2 - 16, -d.tf / 2, 0, 12, "t_f");
}

void pic_cspw(Sketch& s) {
    const auto& d = kCspw;
    s.place(fig_cspw(), {kRoomH, kRoomV, kRoomLeader, kRoomNone});
    // The channel's web back stands at x = 0, so h is measured there and b_f runs from 0 to bf,
    // not centred.
    s.dim_v({0, d.h / 2}, {0, -d.h / 2}, -kOff, "h");
    s.dim_h({0, d.h / 2}, {d.bf, d.h / 2}, -kOff, "b_f");
    s.leader(d.bf, d.h / 2 - d.tf / 2, 5, 0, "t_f");
    s.leader(d.tw, -d.h / 5, 14, 0, "t_w");
}

}  // namespace pictures
