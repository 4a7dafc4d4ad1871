// The member views of the sections built of rolled profiles.
#include "app/drawing/member_views.h"

namespace drawing {

namespace {

struct WidokiZlozonego {
    const Widoki& v;
    const WymiaryRysunku& w;

    // A width seen from above: a strip where it is the outermost one (the plates are no wider),
    // else edges hidden under the plates. Compared as the single-precision value the extent was
    // stored from, so a width equal to the extent is not taken for a narrower one by rounding.
    void z_gory(double szerokosc) const {
        if (static_cast<Single>(szerokosc) >= w.Zasieg_x)
            v.pas(v.ya, szerokosc);
        else
            v.ukryte(v.ya, szerokosc);
    }
    // The side of a section with plates: plates, their inner faces, the flanges' inner faces.
    void bok_z_blachami(double tp, bool polki_widoczne) const {
        v.pas(0, w.Wym_h + 2 * tp);
        v.pas(0, w.Wym_h);
        if (polki_widoczne)
            v.pas(0, w.Wym_h - 2 * w.Wym_tf);
        else
            v.ukryte(0, w.Wym_h - 2 * w.Wym_tf);
    }

    void operator()(const DwaCeownikiZlozone& s) const {
        const double b = w.Wym_b, tw = w.Wym_tw;
        switch (s.uklad) {
            case UkladCeownikow::palcami:  // a closed box: the flanges' inner faces hidden
                v.pas(0, w.Wym_h);
                v.ukryte(0, w.Wym_h - 2 * w.Wym_tf);
                v.pas(v.ya, 2 * b);
                v.ukryte(v.ya, 2 * b - 2 * tw);
                v.krawedz(v.ya);  // the seam where the toes meet
                break;
            case UkladCeownikow::polkami_do_srodka:
                bok_z_blachami(s.tp, false);
                v.pas(v.ya, s.bp);
                z_gory(s.s);                    // the webs' backs
                v.ukryte(v.ya, s.s - 2 * tw);   // their inner faces
                v.ukryte(v.ya, s.s - 2 * b);    // the toes
                break;
            case UkladCeownikow::polkami_na_zewnatrz:
                bok_z_blachami(s.tp, true);
                v.pas(v.ya, s.bp);
                z_gory(s.s + 2 * b);            // the toes
                v.ukryte(v.ya, s.s + 2 * tw);   // the webs' inner faces
                v.ukryte(v.ya, s.s);            // their backs
                break;
        }
    }
    void operator()(const DwaDwuteownikiZlozone& s) const {
        const double b = w.Wym_b;
        bok_z_blachami(s.tp, true);
        v.pas(v.ya, s.bp);
        z_gory(s.s + b);              // the outer flange edges
        v.ukryte(v.ya, s.s - b);      // the inner ones
        v.ukryte(v.ya - s.s / 2, w.Wym_tw);  // the two webs
        v.ukryte(v.ya + s.s / 2, w.Wym_tw);
    }
    // The upright I's own plan view, then the halves: their flanges' outer and inner faces
    // across the whole width tw + h + 2, and their webs hidden between the flanges.
    void operator()(const KrzyzDwuteownika&) const {
        const double Zx = w.Zasieg_x;
        v.plan_dwuteownika(w, 0, true);
        v.pas(0, Zx);
        v.pas(0, w.Wym_b);
        v.pas(0, Zx - 2 * w.Wym_tf);
        v.ukryte(0, w.Wym_tw);
        v.pas(v.ya, Zx);
        v.pas(v.ya, Zx - 2 * w.Wym_tf);
    }
};

}  // namespace

void widoki_zlozonego(const Widoki& v, const PrzekrojZlozony& p) {
    std::visit(WidokiZlozonego{v, p.wymiary}, p.ksztalt);
}

}  // namespace drawing
