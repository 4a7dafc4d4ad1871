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
    void from_above(double szerokosc) const {
        if (static_cast<Single>(szerokosc) >= w.Zasieg_x)
            v.strip(v.ya, szerokosc);
        else
            v.hidden(v.ya, szerokosc);
    }
    // The side of a section with plates: plates, their inner faces, the flanges' inner faces.
    void side_with_plates(double tp, bool polki_widoczne) const {
        v.strip(0, w.Wym_h + 2 * tp);
        v.strip(0, w.Wym_h);
        if (polki_widoczne)
            v.strip(0, w.Wym_h - 2 * w.Wym_tf);
        else
            v.hidden(0, w.Wym_h - 2 * w.Wym_tf);
    }

    void operator()(const DwaCeownikiZlozone& s) const {
        const double b = w.Wym_b, tw = w.Wym_tw;
        switch (s.uklad) {
            case UkladCeownikow::palcami:  // a closed box: the flanges' inner faces hidden
                v.strip(0, w.Wym_h);
                v.hidden(0, w.Wym_h - 2 * w.Wym_tf);
                v.strip(v.ya, 2 * b);
                v.hidden(v.ya, 2 * b - 2 * tw);
                v.edge(v.ya);  // the seam where the toes meet
                break;
            case UkladCeownikow::polkami_do_srodka:
                side_with_plates(s.tp, false);
                v.strip(v.ya, s.bp);
                from_above(s.s);               // the webs' backs
                v.hidden(v.ya, s.s - 2 * tw);  // their inner faces
                v.hidden(v.ya, s.s - 2 * b);   // the toes
                break;
            case UkladCeownikow::polkami_na_zewnatrz:
                side_with_plates(s.tp, true);
                v.strip(v.ya, s.bp);
                from_above(s.s + 2 * b);       // the toes
                v.hidden(v.ya, s.s + 2 * tw);  // the webs' inner faces
                v.hidden(v.ya, s.s);           // their backs
                break;
        }
    }
    void operator()(const DwaDwuteownikiZlozone& s) const {
        const double b = w.Wym_b;
        side_with_plates(s.tp, true);
        v.strip(v.ya, s.bp);
        from_above(s.s + b);                 // the outer flange edges
        v.hidden(v.ya, s.s - b);             // the inner ones
        v.hidden(v.ya - s.s / 2, w.Wym_tw);  // the two webs
        v.hidden(v.ya + s.s / 2, w.Wym_tw);
    }
    // The upright I's own plan view, then the halves: their flanges' outer and inner faces
    // across the whole width tw + h + 2, and their webs hidden between the flanges.
    void operator()(const KrzyzDwuteownika&) const {
        const double Zx = w.Zasieg_x;
        v.i_section_plan_view(w, 0, true);
        v.strip(0, Zx);
        v.strip(0, w.Wym_b);
        v.strip(0, Zx - 2 * w.Wym_tf);
        v.hidden(0, w.Wym_tw);
        v.strip(v.ya, Zx);
        v.strip(v.ya, Zx - 2 * w.Wym_tf);
    }
};

}  // namespace

void built_up_views(const Widoki& v, const PrzekrojZlozony& p) {
    std::visit(WidokiZlozonego{v, p.wymiary}, p.ksztalt);
}

}  // namespace drawing
