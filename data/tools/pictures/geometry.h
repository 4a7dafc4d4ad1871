#pragma once
// Section outlines for the schematic pictures: plates, I-sections, channels, tees, angles and
// tubes as painter paths in millimetres with y pointing up, and a figure that collects the
// parts of one section with its symmetry axes and the bracing planes of a multi-branch member.
// Proportions are schematic (walls thicker than rolled tables give) so that they read at the
// small size of a button; nothing here computes section properties.
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace pictures {

// Where the legs of an angle point, seen from its heel (the outer corner of the legs).
enum class Legs { right_up, left_up, left_down, right_down };

QPainterPath plate(double x1, double y1, double x2, double y2);
// Welded I-section centred on (0, 0): top flange bf x tf, bottom flange bf2 x tf2, web tw, depth h.
QPainterPath welded_i(double h, double bf, double tf, double tw, double bf2, double tf2);
// Rolled I-section with root fillets r, centred on (0, 0), web vertical.
QPainterPath rolled_i(double h, double b, double tw, double tf, double r);
// Rolled channel anchored at the middle of the back of its web (x = 0), web vertical, flanges
// toward +x (`flanges_right`) or -x.
QPainterPath channel(double h, double b, double tw, double tf, double r, bool flanges_right);
// Welded tee with its flange on top, centred on the stem; y = 0 at mid-depth.
QPainterPath welded_tee(double h, double bf, double tf, double tw);
// Rolled angle with its heel at (0, 0): leg `horizontal` along x, leg `vertical` along y.
QPainterPath angle(double vertical, double horizontal, double t, double r, Legs legs);
// Round tube centred on (0, 0).
QPainterPath round_tube(double D, double t);
// Rectangular tube centred on (0, 0), inner corner radius r, outer corner radius r + t.
QPainterPath rect_tube(double h, double b, double t, double r);

QPainterPath moved(const QPainterPath& p, double dx, double dy);
QPainterPath turned_90(const QPainterPath& p);  // quarter turn counter-clockwise about (0, 0)
// One outline of parts welded into one piece (inner joints not drawn).
QPainterPath welded(const std::vector<QPainterPath>& parts);

// The extent of a figure: left, bottom, right, top in mm.
struct Extent {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
};

// One section as it is drawn: its pieces (each outlined), its symmetry axes and the lines of
// its bracing planes (battens or lacing of a multi-branch member).
struct Figure {
    std::vector<QPainterPath> parts;
    bool axis_x = false;  // horizontal symmetry axis y = axis_y_at
    bool axis_y = false;  // vertical symmetry axis x = 0
    double axis_x_at = 0;
    std::vector<QLineF> bracing;
    Extent extent() const;
};

}  // namespace pictures
