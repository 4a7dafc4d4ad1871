#pragma once
// The single sections as both drawings draw them: round and rectangular tubes, the welded
// plate sections and the rolled I, angle, channel and tee sections of the catalogues.
//
// `prepare_single` gathers a section's dimensions in mm (from the section parameters, the
// catalogues and qvsys.par), rewrites the drawing dimensions the way the section type owns them
// and gives the overall extents; `draw_single` then draws the outline with the section's
// reference point (its centroid where the type knows it, else the middle of its extents) at the
// origin of a frame already set. The shape values are kept so that a drawing can add what it
// needs around the outline (the main window's member views, the angle's principal axes).
#include <optional>
#include <variant>

#include "app/drawing/drawing_files.h"
#include "app/drawing/drawing_input.h"
#include "app/drawing/tee_outlines.h"
#include "ui/canvas.h"

namespace drawing {

// All lengths in mm.
struct Rura {
    double D, t;
};                            // rura
struct DwuteownikSpawany {};  // dtss: Wym_h, Wym_b, Wym_tf, Wym_tw
struct CeownikSpawany {
    double h, bf, tf, tw, e;
};  // cspw, e: back of the web to the centroid
struct DwuteownikNiesymetryczny {
    double h, bf, tf, tw, bf2, tf2, ys;
};  // dtsn, ys from qvsys.par
struct KrzyzBlach {
    double h, t, L, t2;
};  // krz1, krz2
struct Skrzynka {
    double h, b, tf, s, tw;
};  // skrz, s over the outer faces of the webs
struct RuraProstokatna {
    double b, h, t, r;
};  // rurp, r the inner corner radius
struct KrzyzTeownikow {
    double H, bv, tfh, tv, B, bh, th, tfv;
};  // krts, krt2
struct TeownikSpawany {
    double h, bf, tf, tw, ys;
};  // teos, flange face at y = ys
struct DwuteownikWalcowany {
    int forma;
};  // rolled I, flange form = family
struct KatownikWalcowany {
    double ex, ey, m;
};  // heel at (-ex, -ey); m slope of the principal axes
struct CeownikWalcowany {
    bool rownolegle;
    double e;
};  // back of the web at x = -e
struct TeownikWalcowany {
    FormaTeownika forma;
    double e;
};  // flange face at y = e

using Ksztalt = std::variant<Rura, DwuteownikSpawany, CeownikSpawany, DwuteownikNiesymetryczny, KrzyzBlach,
                             Skrzynka, RuraProstokatna, KrzyzTeownikow, TeownikSpawany, DwuteownikWalcowany,
                             KatownikWalcowany, CeownikWalcowany, TeownikWalcowany>;

struct PrzekrojPojedynczy {
    WymiaryRysunku wymiary;  // the input's, rewritten in the type's own fields
    Ksztalt ksztalt;
    std::optional<Single> Tmax_przekroju;  // rurp: the wall thickness [mm]
    std::optional<Single> Jy_przekroju;    // cspw: line 6 of qvsys.par [cm4]
};

// nullopt when the code is no single section; otherwise the section or why it cannot be read.
std::optional<Wynik<PrzekrojPojedynczy>> prepare_single(const DaneRysunku& dane);

// The outline of the section around the origin, with the caller's pen.
void draw_single(ui::Canvas& canvas, const PrzekrojPojedynczy& przekroj);

}  // namespace drawing
