#pragma once
// The multi-branch members as both drawings draw them: two or three rolled or welded I branches
// (w2dt, w3dt, w2ds, w3ds), two channels (w2c1 backs facing, w2c2 flanges facing), two angles in
// six arrangements (w2k1 to w2k6) and in a cross (w2k7), four angles (w4k1), three or four round
// tubes (wrur, w4ru) and four square tubes (w4kw). Battens and lacing are not drawn.
//
// `prepare_multi_branch` takes the branch profile from the section parameters or from a
// catalogue (the family number chooses the file; spacings in slots 9 and 10 are mm as typed),
// leaves it in the drawing dimensions and gives the member's overall extents;
// `draw_multi_branch` draws every branch about the origin of a frame already set.
//
// Two angles side by side stand with their heels at the depth of the member's x axis below the
// backs of the horizontal legs: the centroid's distance from those backs measured along the
// vertical leg (for equal angles the catalogue's value on the axis of symmetry / 1.414213), so
// the x axis of the picture passes through the centroid of the pair whatever leg stands up.
#include <optional>
#include <variant>
#include <vector>

#include "app/drawing/drawing_files.h"
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

// All lengths in mm.
struct GalezieDwuteowe {  // w2dt, w3dt (rolled), w2ds, w3ds (welded)
    bool spawane;
    int forma;              // the I family of a rolled branch, which chooses the flange form
    std::vector<double> x;  // branch axes at (x, 0), in drawing order
};
struct DwaCeownikiGalezie {  // w2c1, w2c2: webs along x at y = +-ay/2
    bool rownolegle;         // crow: parallel flanges
    bool polkami_do_siebie;  // w2c2
    double ay;
};
struct Rury {  // wrur, w4ru (round), w4kw (square)
    bool kwadratowe;
    double s, t, r;  // D or the side b, wall thickness, inner radius (round: D/2 - t)
    std::vector<ui::Point> srodki;
};
struct CzteryKatowniki {  // w4k1: heels at the corners of ax x ay
    double ax, ay;
};
struct DwaKatowniki {  // w2k1 to w2k6: heels at (+-ax/2, -e)
    bool na_zewnatrz;  // horizontal legs pointing outward (w2k4 to w2k6)
    double ax, e;
};
struct KrzyzKatownikow {  // w2k7: backs facing across a gap of t both ways
    double m;             // slope of the principal axis x'
};

using KsztaltWielogaleziowy =
    std::variant<GalezieDwuteowe, DwaCeownikiGalezie, Rury, CzteryKatowniki, DwaKatowniki, KrzyzKatownikow>;

struct PrzekrojWielogaleziowy {
    // Wym_h, Wym_b: the branch's height and width (the angle's legs along y and x); Wym_tf: flange
    // thickness or the wall of four tubes; Wym_tw: web or leg thickness; Wym_r: root radius or inner radius
    // of a tube; Wym_r1 (channels: the centroid's distance from the web's back; angles: the offset along the
    // vertical leg) and Wym_e (angles: the other offset).
    WymiaryRysunku wymiary;
    KsztaltWielogaleziowy ksztalt;
    std::optional<Single> Tmax_przekroju;  // w4kw: the tube's wall thickness [mm]
};

// The smallest branch spacings [mm] at which the outlines of rolled branches, laid out as the
// drawing lays them, do not overlap: there they just touch. I branches (w2dt, w3dt, axis to axis)
// flange tip to flange tip, ax = bf; channels backs facing (w2c1, ay the gap between the backs) back
// to back, ay = 0, flanges facing (w2c2, ay over the backs) toe to toe, ay = 2 bf; two angles legs
// inward (w2k1 to w2k3, ax over the backs of the upright legs) toe to toe, ax = twice the leg along
// x, legs outward (w2k4 to w2k6, ax the gap between the backs) back to back, ax = 0; four angles
// (w4k1, heels at the corners) toe to toe both ways, ax = 2 b, ay = 2 h. A direction without such a
// spacing, and the welded branches and tubes, whose spacings their own rules bound, give nullopt.
struct RozstawStyku {
    std::optional<double> ax_mm, ay_mm;
};
RozstawStyku touching_spacings(const PrzekrojWielogaleziowy& przekroj);

// nullopt when the code is no multi-branch member; otherwise the member or why it cannot be read
// (a catalogue, a family number outside its list, a record below 1, an angle kind of w2k7 other
// than 1 or 2).
std::optional<Wynik<PrzekrojWielogaleziowy>> prepare_multi_branch(const DaneRysunku& dane);

void draw_multi_branch(ui::Canvas& canvas, const PrzekrojWielogaleziowy& przekroj);

}  // namespace drawing
