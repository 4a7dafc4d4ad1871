// The view helpers and the member views of the single sections.
#include "app/drawing/frames.h"
#include "app/drawing/i_outlines.h"
#include "app/drawing/member_views.h"

namespace drawing {

void Widoki::strip(double q, double r) const { Pas_widoku(c, xa, q, r); }

void Widoki::hidden(double q, double r) const { Linie_pomocnicze(c, xa, q, r); }

void Widoki::edge(double y) const {
    c.set_draw_style(ui::DrawStyle::solid);
    c.line(xa, y, 1.8 * xa, y);
}

void Widoki::hidden_edge(double y) const {
    c.set_draw_style(ui::DrawStyle::dash);
    c.line(xa, y, 1.8 * xa, y);
    c.set_draw_style(ui::DrawStyle::solid);
}

void Widoki::near_end(double y, double L) const {
    c.set_draw_style(ui::DrawStyle::solid);
    c.line(xa, y, xa, y + L);
}

void Widoki::far_end(double y, double L) const {
    c.set_draw_style(ui::DrawStyle::dash);
    c.line(1.8 * xa, y, 1.8 * xa, y + L);
    c.set_draw_style(ui::DrawStyle::solid);
}

void Widoki::i_section_plan_view(const WymiaryRysunku& w, double x, bool walcowany) const {
    if (walcowany && !i_section_plan_shown(przekroj_2)) return;
    draw_i_section_plan(c, w, xa, ya - x);
}

namespace {

struct WidokiPojedynczego {
    const Widoki& v;
    const WymiaryRysunku& w;

    void operator()(const Rura& s) const {
        v.strip(0, s.D);
        v.hidden(0, s.D - 2 * s.t);  // the inner wall
        v.strip(v.ya, s.D);
        v.hidden(v.ya, s.D - 2 * s.t);
    }
    // The inner faces of the flanges are seen from the side; the web is 1 mm clear of each.
    void operator()(const DwuteownikSpawany&) const {
        v.i_section_plan_view(w, 0, false);
        v.strip(0, w.Wym_h);
        v.strip(0, w.Wym_h - 2 * w.Wym_tf - 2);
    }
    // The channel spans x from -e (back of the web) to bf - e (toes), so its plan strip lies
    // between ya + e and ya + e - bf; the web's inner face is hidden under the flange.
    void operator()(const CeownikSpawany& s) const {
        v.strip(0, s.h);
        v.strip(0, s.h - 2 * s.tf - 2);
        v.strip(v.ya + s.e - s.bf / 2, s.bf);
        v.hidden_edge(v.ya + s.e - s.tw);
    }
    // The top face lies at h/2 - ys.
    void operator()(const DwuteownikNiesymetryczny& s) const {
        const double T = s.h / 2 - s.ys;
        v.strip(-s.ys, s.h);
        v.edge(T - s.tf);
        v.edge(T - s.h + s.tf2);
        v.strip(v.ya, s.bf);
        v.hidden(v.ya, s.tw);
    }
    void operator()(const KrzyzBlach& s) const {
        v.strip(0, s.h);
        v.strip(0, s.t2);
        v.strip(v.ya, s.L);
        v.strip(v.ya, s.t);
    }
    // Plan: the flange plate over the webs, their outer and inner faces hidden under it.
    void operator()(const Skrzynka& s) const {
        const double hw = s.h - 2 * s.tf - 2;
        v.strip(0, s.h);
        v.strip(0, hw);
        v.strip(v.ya, s.b);
        v.hidden(v.ya, s.s);
        v.hidden(v.ya, s.s - 2 * s.tw);
    }
    void operator()(const RuraProstokatna& s) const {
        v.strip(0, s.h);
        v.hidden(0, s.h - 2 * s.t);
        v.strip(v.ya, s.b);
        v.hidden(v.ya, s.b - 2 * s.t);
    }
    // Side: the vertical member's height, the horizontal member's end plates, its web hidden.
    // Plan: the horizontal member's width, the vertical member's end plates, its web hidden.
    void operator()(const KrzyzTeownikow& s) const {
        v.strip(0, s.H);
        v.strip(0, s.bh);
        v.hidden(0, s.th);
        v.strip(v.ya, s.B);
        v.strip(v.ya, s.bv);
        v.hidden(v.ya, s.tv);
    }
    // The flange's top face at y = ys, the stem's end at ys - h.
    void operator()(const TeownikSpawany& s) const {
        tee_side(s.ys, s.h, s.tf);
        v.strip(v.ya, s.bf);
        v.hidden(v.ya, s.tw);
    }
    void operator()(const DwuteownikWalcowany&) const {
        v.i_section_plan_view(w, 0, true);
        v.strip(0, w.Wym_h);
        v.strip(0, w.Wym_h - 2 * w.Wym_tf);
    }
    // Heel at (-ex, -ey): the leg along x points towards the viewer of the side view and away
    // from the viewer of the plan view.
    void operator()(const KatownikWalcowany& s) const {
        const double a = w.Wym_h, b = w.Wym_b, t = w.Wym_tw;
        v.edge(a - s.ey);
        v.edge(t - s.ey);
        v.edge(-s.ey);
        v.near_end(-s.ey, a);
        v.far_end(-s.ey, a);
        v.far_end(v.ya + s.ex, -b);
        v.edge(v.ya + s.ex - t);
        v.edge(v.ya + s.ex);
        v.edge(v.ya - b + s.ex);
        v.near_end(v.ya + s.ex, -b);
    }
    // Back of the web at x = -e, toes at b - e; the web's inner face hidden under the flange.
    void operator()(const CeownikWalcowany& s) const {
        v.strip(0, w.Wym_h);
        v.strip(0, w.Wym_h - 2 * w.Wym_tf);
        v.edge(v.ya + s.e);
        v.edge(v.ya - w.Wym_b + s.e);
        v.near_end(v.ya + s.e, -w.Wym_b);
        v.far_end(v.ya + s.e, -w.Wym_b);
        v.hidden_edge(v.ya + s.e - w.Wym_tw);
    }
    void operator()(const TeownikWalcowany& s) const {
        tee_side(s.e, w.Wym_h, w.Wym_tf);
        v.strip(v.ya, w.Wym_b);
        v.hidden(v.ya, w.Wym_tw);
    }

    // A tee seen from the side: the flange's faces and the stem's end, flange face at y = e.
    void tee_side(double e, double h, double tf) const {
        v.edge(e);
        v.edge(e - tf);
        v.edge(e - h);
        v.near_end(e, -h);
        v.far_end(e, -h);
    }
};

}  // namespace

void single_views(const Widoki& v, const PrzekrojPojedynczy& p) {
    std::visit(WidokiPojedynczego{v, p.wymiary}, p.ksztalt);
}

}  // namespace drawing
