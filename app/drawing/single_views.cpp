// The view helpers and the member views of the single sections.
#include "app/drawing/frames.h"
#include "app/drawing/i_outlines.h"
#include "app/drawing/member_views.h"

namespace drawing {

void Widoki::pas(double q, double r) const { Pas_widoku(c, xa, q, r); }

void Widoki::ukryte(double q, double r) const { Linie_pomocnicze(c, xa, q, r); }

void Widoki::krawedz(double y) const {
    c.set_draw_style(ui::DrawStyle::solid);
    c.line(xa, y, 1.8 * xa, y);
}

void Widoki::krawedz_ukryta(double y) const {
    c.set_draw_style(ui::DrawStyle::dash);
    c.line(xa, y, 1.8 * xa, y);
    c.set_draw_style(ui::DrawStyle::solid);
}

void Widoki::bliski_koniec(double y, double L) const {
    c.set_draw_style(ui::DrawStyle::solid);
    c.line(xa, y, xa, y + L);
}

void Widoki::daleki_koniec(double y, double L) const {
    c.set_draw_style(ui::DrawStyle::dash);
    c.line(1.8 * xa, y, 1.8 * xa, y + L);
    c.set_draw_style(ui::DrawStyle::solid);
}

void Widoki::plan_dwuteownika(const WymiaryRysunku& w, double x, bool walcowany) const {
    if (walcowany && !Widok_z_gory_dwuteownika(przekroj_2)) return;
    Widok_dwuteownika_z_gory(c, w, xa, ya - x);
}

namespace {

struct WidokiPojedynczego {
    const Widoki& v;
    const WymiaryRysunku& w;

    void operator()(const Rura& s) const {
        v.pas(0, s.D);
        v.ukryte(0, s.D - 2 * s.t);  // the inner wall
        v.pas(v.ya, s.D);
        v.ukryte(v.ya, s.D - 2 * s.t);
    }
    // The inner faces of the flanges are seen from the side; the web is 1 mm clear of each.
    void operator()(const DwuteownikSpawany&) const {
        v.plan_dwuteownika(w, 0, false);
        v.pas(0, w.Wym_h);
        v.pas(0, w.Wym_h - 2 * w.Wym_tf - 2);
    }
    // The channel spans x from -e (back of the web) to bf - e (toes), so its plan strip lies
    // between ya + e and ya + e - bf; the web's inner face is hidden under the flange.
    void operator()(const CeownikSpawany& s) const {
        v.pas(0, s.h);
        v.pas(0, s.h - 2 * s.tf - 2);
        v.pas(v.ya + s.e - s.bf / 2, s.bf);
        v.krawedz_ukryta(v.ya + s.e - s.tw);
    }
    // The top face lies at h/2 - ys.
    void operator()(const DwuteownikNiesymetryczny& s) const {
        const double T = s.h / 2 - s.ys;
        v.pas(-s.ys, s.h);
        v.krawedz(T - s.tf);
        v.krawedz(T - s.h + s.tf2);
        v.pas(v.ya, s.bf);
        v.ukryte(v.ya, s.tw);
    }
    void operator()(const KrzyzBlach& s) const {
        v.pas(0, s.h);
        v.pas(0, s.t2);
        v.pas(v.ya, s.L);
        v.pas(v.ya, s.t);
    }
    // Plan: the flange plate over the webs, their outer and inner faces hidden under it.
    void operator()(const Skrzynka& s) const {
        const double hw = s.h - 2 * s.tf - 2;
        v.pas(0, s.h);
        v.pas(0, hw);
        v.pas(v.ya, s.b);
        v.ukryte(v.ya, s.s);
        v.ukryte(v.ya, s.s - 2 * s.tw);
    }
    void operator()(const RuraProstokatna& s) const {
        v.pas(0, s.h);
        v.ukryte(0, s.h - 2 * s.t);
        v.pas(v.ya, s.b);
        v.ukryte(v.ya, s.b - 2 * s.t);
    }
    // Side: the vertical member's height, the horizontal member's end plates, its web hidden.
    // Plan: the horizontal member's width, the vertical member's end plates, its web hidden.
    void operator()(const KrzyzTeownikow& s) const {
        v.pas(0, s.H);
        v.pas(0, s.bh);
        v.ukryte(0, s.th);
        v.pas(v.ya, s.B);
        v.pas(v.ya, s.bv);
        v.ukryte(v.ya, s.tv);
    }
    // The flange's top face at y = ys, the stem's end at ys - h.
    void operator()(const TeownikSpawany& s) const {
        tee_side(s.ys, s.h, s.tf);
        v.pas(v.ya, s.bf);
        v.ukryte(v.ya, s.tw);
    }
    void operator()(const DwuteownikWalcowany&) const {
        v.plan_dwuteownika(w, 0, true);
        v.pas(0, w.Wym_h);
        v.pas(0, w.Wym_h - 2 * w.Wym_tf);
    }
    // Heel at (-ex, -ey): the leg along x points towards the viewer of the side view and away
    // from the viewer of the plan view.
    void operator()(const KatownikWalcowany& s) const {
        const double a = w.Wym_h, b = w.Wym_b, t = w.Wym_tw;
        v.krawedz(a - s.ey);
        v.krawedz(t - s.ey);
        v.krawedz(-s.ey);
        v.bliski_koniec(-s.ey, a);
        v.daleki_koniec(-s.ey, a);
        v.daleki_koniec(v.ya + s.ex, -b);
        v.krawedz(v.ya + s.ex - t);
        v.krawedz(v.ya + s.ex);
        v.krawedz(v.ya - b + s.ex);
        v.bliski_koniec(v.ya + s.ex, -b);
    }
    // Back of the web at x = -e, toes at b - e; the web's inner face hidden under the flange.
    void operator()(const CeownikWalcowany& s) const {
        v.pas(0, w.Wym_h);
        v.pas(0, w.Wym_h - 2 * w.Wym_tf);
        v.krawedz(v.ya + s.e);
        v.krawedz(v.ya - w.Wym_b + s.e);
        v.bliski_koniec(v.ya + s.e, -w.Wym_b);
        v.daleki_koniec(v.ya + s.e, -w.Wym_b);
        v.krawedz_ukryta(v.ya + s.e - w.Wym_tw);
    }
    void operator()(const TeownikWalcowany& s) const {
        tee_side(s.e, w.Wym_h, w.Wym_tf);
        v.pas(v.ya, w.Wym_b);
        v.ukryte(v.ya, w.Wym_tw);
    }

    // A tee seen from the side: the flange's faces and the stem's end, flange face at y = e.
    void tee_side(double e, double h, double tf) const {
        v.krawedz(e);
        v.krawedz(e - tf);
        v.krawedz(e - h);
        v.bliski_koniec(e, -h);
        v.daleki_koniec(e, -h);
    }
};

}  // namespace

void widoki_pojedynczego(const Widoki& v, const PrzekrojPojedynczy& p) {
    std::visit(WidokiPojedynczego{v, p.wymiary}, p.ksztalt);
}

}  // namespace drawing
