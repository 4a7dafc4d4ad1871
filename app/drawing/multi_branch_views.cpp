// The member views of the multi-branch members.
#include <vector>

#include "app/drawing/member_views.h"

namespace drawing {

namespace {

// The values in order of first appearance (branches sharing a height share their strips).
std::vector<double> differ(const std::vector<double>& wartosci) {
    std::vector<double> out;
    for (const double v : wartosci) {
        bool jest = false;
        for (const double o : out) jest = jest || o == v;
        if (!jest) out.push_back(v);
    }
    return out;
}

struct WidokiWielogaleziowego {
    const Widoki& v;
    const WymiaryRysunku& w;

    // Side: the flanges' outer and inner faces. Plan: each branch's flange with its web hidden.
    void operator()(const GalezieDwuteowe& s) const {
        v.strip(0, w.Wym_h);
        v.strip(0, w.Wym_h - 2 * w.Wym_tf);
        for (const double x : s.x) v.i_section_plan_view(w, x, !s.spawane);
    }
    // Webs along x at +-ay/2. Side: each channel's flanges as a band (away from the axis for
    // w2c1, towards it for w2c2) and its web's inner face hidden. Plan: the webs seen flat, the
    // flanges' inner faces visible where the flanges point up at the viewer (w2c1).
    void operator()(const DwaCeownikiGalezie& s) const {
        const double b = w.Wym_b, tw = w.Wym_tw, h = w.Wym_h;
        const double kierunek = s.polkami_do_siebie ? -1 : 1;  // where the flanges point from the web
        v.strip((s.ay + kierunek * b) / 2, b);
        v.hidden_edge(s.ay / 2 + kierunek * tw);
        v.strip(v.ya, h);
        if (s.polkami_do_siebie)
            v.hidden(v.ya, h - 2 * w.Wym_tf);
        else
            v.strip(v.ya, h - 2 * w.Wym_tf);
        v.strip(-(s.ay + kierunek * b) / 2, b);
        v.hidden_edge(-(s.ay / 2 + kierunek * tw));
    }
    // Each row of tubes in the side view and each column in the plan view: the outer wall as a
    // strip, the inner one hidden.
    void operator()(const Rury& s) const {
        std::vector<double> ys, xs;
        for (const ui::Point p : s.srodki) {
            ys.push_back(p.y);
            xs.push_back(p.x);
        }
        for (const double y : differ(ys)) {
            v.strip(y, s.s);
            v.hidden(y, s.s - 2 * s.t);
        }
        for (const double x : differ(xs)) {
            v.strip(v.ya - x, s.s);
            v.hidden(v.ya - x, s.s - 2 * s.t);
        }
    }
    // Over the legs' backs, their inner faces hidden, the toes.
    void operator()(const CzteryKatowniki& s) const {
        const double a = w.Wym_h, t = w.Wym_tw;
        v.strip(0, s.ay);
        v.hidden(0, s.ay - 2 * t);
        v.strip(0, s.ay - 2 * a);
        v.strip(v.ya, s.ax);
        v.hidden(v.ya, s.ax - 2 * t);
        v.strip(v.ya, s.ax - 2 * a);
    }
    // Side: the vertical legs from -e to a - e; the horizontal legs' inner face is hidden where
    // the legs point inward (away from the viewer behind the nearer vertical leg). Plan: over the
    // outermost faces, the vertical legs' other faces, the heels or toes.
    void operator()(const DwaKatowniki& s) const {
        const double a = w.Wym_h, b = w.Wym_b, t = w.Wym_tw, Zx = w.Zasieg_x;
        v.edge(a - s.e);
        v.edge(-s.e);
        v.near_end(-s.e, a);
        if (s.na_zewnatrz)
            v.edge(t - s.e);
        else
            v.hidden_edge(t - s.e);
        v.far_end(-s.e, a);
        v.strip(v.ya, Zx);
        v.strip(v.ya, s.na_zewnatrz ? Zx - 2 * (b - t) : Zx - 2 * t);
        v.strip(v.ya, Zx - 2 * b);
    }
    // The first angle's legs run up from y = t/2 and left from x = -t/2, the second's down from
    // -t/2 and right from t/2. Side (seen from +x): the vertical legs, the second angle's
    // horizontal leg (towards the viewer) solid, the first's hidden. Plan (seen from +y): the
    // horizontal legs, the first angle's vertical leg solid, the second's hidden.
    void operator()(const KrzyzKatownikow&) const {
        const double a = w.Wym_h, b = w.Wym_b, t = w.Wym_tw;
        v.strip(t / 2 + a / 2, a);
        v.strip(-(t / 2 + a / 2), a);
        v.edge(-1.5 * t);
        v.hidden_edge(1.5 * t);
        v.strip(v.ya + t / 2 + b / 2, b);
        v.strip(v.ya - t / 2 - b / 2, b);
        v.edge(v.ya + 1.5 * t);
        v.hidden_edge(v.ya - 1.5 * t);
    }
};

}  // namespace

void multi_branch_views(const Widoki& v, const PrzekrojWielogaleziowy& p) {
    std::visit(WidokiWielogaleziowego{v, p.wymiary}, p.ksztalt);
}

}  // namespace drawing
