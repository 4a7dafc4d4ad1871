#include "data/tools/sections/thin_walled.h"

#include <cmath>

namespace data_tools {
namespace {

double length(const ThinWall& w) { return std::hypot(w.to.x - w.from.x, w.to.y - w.from.y); }

// Integral over one wall of the product of two quantities that vary linearly along it, given
// by their values at the wall's ends (exact for linear quantities).
double product(const ThinWall& w, double f1, double f2, double g1, double g2) {
    return w.t * length(w) * ((f1 * g1 + f2 * g2) / 3 + (f1 * g2 + f2 * g1) / 6);
}

// Sectorial coordinate at every node of the chain, swept from the first node about `pole`.
std::vector<double> sectorial_coordinates(const std::vector<ThinWall>& walls, Point pole) {
    std::vector<double> omega{0.0};
    for (const ThinWall& w : walls) {
        const double swept =
            (w.from.x - pole.x) * (w.to.y - pole.y) - (w.to.x - pole.x) * (w.from.y - pole.y);
        omega.push_back(omega.back() + swept);
    }
    return omega;
}

}  // namespace

SectorialProperties sectorial_properties(const std::vector<ThinWall>& walls) {
    SectorialProperties p;
    double Sx = 0, Sy = 0;
    for (const ThinWall& w : walls) {
        const double dA = w.t * length(w);
        p.A += dA;
        Sy += dA * (w.from.x + w.to.x) / 2;
        Sx += dA * (w.from.y + w.to.y) / 2;
    }
    if (walls.empty() || p.A <= 0) return {};
    p.xc = Sy / p.A;
    p.yc = Sx / p.A;

    double Ixy = 0;
    for (const ThinWall& w : walls) {
        const double x1 = w.from.x - p.xc, x2 = w.to.x - p.xc;
        const double y1 = w.from.y - p.yc, y2 = w.to.y - p.yc;
        p.Ixx += product(w, y1, y2, y1, y2);
        p.Iyy += product(w, x1, x2, x1, x2);
        Ixy += product(w, x1, x2, y1, y2);
    }

    // Shear centre: the pole about which the sectorial coordinate has no product with x or y.
    const Point centroid{p.xc, p.yc};
    const std::vector<double> w0 = sectorial_coordinates(walls, centroid);
    double Iwx = 0, Iwy = 0;  // products of omega with y and with x
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const ThinWall& w = walls[i];
        Iwx += product(w, w0[i], w0[i + 1], w.from.y - p.yc, w.to.y - p.yc);
        Iwy += product(w, w0[i], w0[i + 1], w.from.x - p.xc, w.to.x - p.xc);
    }
    const double det = p.Ixx * p.Iyy - Ixy * Ixy;
    if (det <= 0) return p;
    p.xs = p.xc + (Iwx * p.Iyy - Iwy * Ixy) / det;
    p.ys = p.yc - (Iwy * p.Ixx - Iwx * Ixy) / det;

    // Warping constant: the normalised sectorial coordinate about the shear centre, squared.
    const std::vector<double> ws = sectorial_coordinates(walls, {p.xs, p.ys});
    double mean = 0;
    for (std::size_t i = 0; i < walls.size(); ++i)
        mean += walls[i].t * length(walls[i]) * (ws[i] + ws[i + 1]) / 2;
    mean /= p.A;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const double a = ws[i] - mean, b = ws[i + 1] - mean;
        p.Iw += product(walls[i], a, b, a, b);
    }
    return p;
}

}  // namespace data_tools
