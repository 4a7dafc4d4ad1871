#include "data/tools/sections/saint_venant.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace data_tools {
namespace {

// Shortest arm kept, as a fraction of the grid spacing: a node closer to the boundary than
// this is nearly on it and its phi nearly zero either way.
constexpr double kMinArm = 1e-6;
// Residual at which the iteration stops, relative to the right-hand side. IT, an integral of
// phi, is then exact to about nine digits (the error of the grid is far larger).
constexpr double kTolerance = 1e-8;
// Coarse cells across the thinnest wall of a rolled section. With the extrapolation, six give
// IT within 0.1 % of twelve (and of the closed forms of the tests).
constexpr double kCellsAcrossWall = 6;
// Most grid nodes of the fine grid: beyond it (a wall thin against the section's size, a
// mistyped dimension) no result rather than a grid filling the memory. The catalogue's largest
// fine grid has about 56 000.
constexpr double kMaxNodes = 2.0e6;

struct Segment {
    Point p, q;
};

double distance_to_segment(Point a, const Segment& s) {
    const double dx = s.q.x - s.p.x, dy = s.q.y - s.p.y;
    const double len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((a.x - s.p.x) * dx + (a.y - s.p.y) * dy) / len2 : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(a.x - (s.p.x + u * dx), a.y - (s.p.y + u * dy));
}

// The lines of one grid direction from lo to hi: every breakpoint (a straight face parallel to
// the other axis, or the end of one) is a line unless it lies closer than a quarter cell to
// the previous one; between breakpoints equal cells of at most `cell`.
std::vector<double> grid_lines(std::vector<double> breaks, double lo, double hi, double cell) {
    breaks.push_back(lo);
    breaks.push_back(hi);
    std::sort(breaks.begin(), breaks.end());
    std::vector<double> kept;
    for (double v : breaks) {
        if (v < lo || v > hi) continue;
        if (kept.empty()) {
            kept.push_back(v);
        } else if (v - kept.back() >= 0.25 * cell) {
            kept.push_back(v);
        } else if (v == hi) {  // the outer face wins over a line just inside it
            if (kept.size() > 1)
                kept.back() = v;
            else
                kept.push_back(v);
        }
    }
    std::vector<double> lines;
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        const double a = kept[k], b = kept[k + 1];
        const int n = std::max(1, static_cast<int>(std::ceil((b - a) / cell - 1e-9)));
        for (int i = 0; i < n; ++i) lines.push_back(a + (b - a) * i / n);
    }
    lines.push_back(kept.back());
    return lines;
}

std::vector<double> halved(const std::vector<double>& lines) {
    std::vector<double> out;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        out.push_back(lines[k]);
        out.push_back((lines[k] + lines[k + 1]) / 2);
    }
    out.push_back(lines.back());
    return out;
}

// One grid over the outline (or its part x >= 0 / y >= 0), its unknowns and their equations:
//   diag phi_k - sum of couplings phi_neighbour = rhs_k   (finite-volume form, symmetric).
class TorsionGrid {
public:
    TorsionGrid(const std::vector<Segment>& edges, std::vector<double> xs, std::vector<double> ys, double eps)
        : edges_(edges), x_(std::move(xs)), y_(std::move(ys)), nx_(x_.size()), ny_(y_.size()), eps_(eps) {
        bucket_edges();
        classify_nodes();
        build_equations();
    }

    // IT = 2 * integral of phi, each unknown weighted by its cell cut at the boundary.
    double solve(double multiplicity, bool& converged) {
        std::vector<double> phi = conjugate_gradients(converged);
        double sum = 0;
        for (std::size_t k = 0; k < phi.size(); ++k) sum += weight_[k] * phi[k];
        return 2 * multiplicity * sum;
    }

private:
    static constexpr int kNone = -1;

    std::size_t node(std::size_t i, std::size_t j) const { return j * nx_ + i; }

    // Edges touching each grid cell (expanded by eps), as one flat list per cell.
    void bucket_edges() {
        const std::size_t cells = (nx_ - 1) * (ny_ - 1);
        std::vector<std::size_t> count(cells + 1, 0);
        auto range = [&](const std::vector<double>& lines, double a, double b, std::size_t& first,
                         std::size_t& last) {
            if (b + eps_ < lines.front() || a - eps_ > lines.back()) return false;
            // Cell c spans lines c and c + 1: from the cell holding a - eps to the one holding b + eps.
            const long lo = std::upper_bound(lines.begin(), lines.end(), a - eps_) - lines.begin();
            const long hi = std::lower_bound(lines.begin(), lines.end(), b + eps_) - lines.begin();
            const long last_cell = static_cast<long>(lines.size()) - 2;
            first = static_cast<std::size_t>(std::clamp(lo - 1, 0L, last_cell));
            last = static_cast<std::size_t>(std::clamp(hi - 1, 0L, last_cell));
            return first <= last;
        };
        auto each_cell = [&](const Segment& s, auto&& f) {
            std::size_t i0, i1, j0, j1;
            if (!range(x_, std::min(s.p.x, s.q.x), std::max(s.p.x, s.q.x), i0, i1)) return;
            if (!range(y_, std::min(s.p.y, s.q.y), std::max(s.p.y, s.q.y), j0, j1)) return;
            for (std::size_t j = j0; j <= j1; ++j)
                for (std::size_t i = i0; i <= i1; ++i) f(j * (nx_ - 1) + i);
        };
        for (const Segment& s : edges_) each_cell(s, [&](std::size_t c) { ++count[c + 1]; });
        for (std::size_t c = 0; c < cells; ++c) count[c + 1] += count[c];
        bucket_start_ = count;
        bucket_.assign(count.back(), 0);
        std::vector<std::size_t> fill(count.begin(), count.end() - 1);
        for (std::size_t e = 0; e < edges_.size(); ++e)
            each_cell(edges_[e], [&](std::size_t c) { bucket_[fill[c]++] = e; });
    }

    template <class F>
    void edges_of_cell(std::size_t i, std::size_t j, F&& f) const {
        if (i >= nx_ - 1 || j >= ny_ - 1) return;
        const std::size_t c = j * (nx_ - 1) + i;
        for (std::size_t k = bucket_start_[c]; k < bucket_start_[c + 1]; ++k) f(edges_[bucket_[k]]);
    }

    bool on_boundary(std::size_t i, std::size_t j) const {
        const Point a{x_[i], y_[j]};
        bool hit = false;
        for (std::size_t dj = 0; dj < 2; ++dj)
            for (std::size_t di = 0; di < 2; ++di) {
                if (i < di || j < dj) continue;
                edges_of_cell(i - di, j - dj,
                              [&](const Segment& s) { hit = hit || distance_to_segment(a, s) <= eps_; });
            }
        return hit;
    }

    // A node is an unknown when it lies inside the outline (crossings of its grid row to the
    // left of it, counted half-open, are odd) and not on the outline.
    void classify_nodes() {
        unknown_.assign(nx_ * ny_, kNone);
        int n = 0;
        std::vector<double> crossings;
        for (std::size_t j = 0; j < ny_; ++j) {
            const double y = y_[j];
            crossings.clear();
            for (const Segment& s : edges_) {
                if ((s.p.y > y) != (s.q.y > y))
                    crossings.push_back(s.p.x + (y - s.p.y) * (s.q.x - s.p.x) / (s.q.y - s.p.y));
            }
            std::sort(crossings.begin(), crossings.end());
            std::size_t left = 0;
            for (std::size_t i = 0; i < nx_; ++i) {
                while (left < crossings.size() && crossings[left] < x_[i]) ++left;
                if (left % 2 == 1 && !on_boundary(i, j)) unknown_[node(i, j)] = n++;
            }
        }
        count_ = n;
    }

    // Distance from the node along its grid line (towards +1 or -1 of `along`) to the first
    // point of the outline, at most `length`; `length` when the arm meets no edge.
    double arm(std::size_t i, std::size_t j, bool vertical, int sign, double length) const {
        const Point a{x_[i], y_[j]};
        double best = length;
        auto test = [&](const Segment& s) {
            // Coordinates along the arm (u) and across it (v).
            const double pu = vertical ? s.p.y : s.p.x, qu = vertical ? s.q.y : s.q.x;
            const double pv = vertical ? s.p.x : s.p.y, qv = vertical ? s.q.x : s.q.y;
            const double au = vertical ? a.y : a.x, av = vertical ? a.x : a.y;
            double t;
            if (std::fabs(qv - pv) <= eps_) {  // edge along the arm's line
                if (std::fabs(pv - av) > eps_ && std::fabs(qv - av) > eps_) return;
                t = sign > 0 ? std::min(pu, qu) - au : au - std::max(pu, qu);
            } else {
                const double w = (av - pv) / (qv - pv);
                const double tol = eps_ / std::fabs(qv - pv);
                if (w < -tol || w > 1 + tol) return;
                t = sign * (pu + w * (qu - pu) - au);
            }
            if (t >= -eps_ && t < best) best = std::max(t, 0.0);
        };
        // The arm runs along the common side of two cells.
        const std::size_t ci = vertical ? i : (sign > 0 ? i : i - 1);
        const std::size_t cj = vertical ? (sign > 0 ? j : j - 1) : j;
        if (vertical) {
            edges_of_cell(ci, cj, test);
            if (ci > 0) edges_of_cell(ci - 1, cj, test);
        } else {
            edges_of_cell(ci, cj, test);
            if (cj > 0) edges_of_cell(ci, cj - 1, test);
        }
        return best;
    }

    void build_equations() {
        diag_.assign(count_, 0);
        rhs_.assign(count_, 0);
        weight_.assign(count_, 0);
        east_.assign(count_, kNone);
        north_.assign(count_, kNone);
        c_east_.assign(count_, 0);
        c_north_.assign(count_, 0);
        for (std::size_t j = 0; j < ny_; ++j) {
            for (std::size_t i = 0; i < nx_; ++i) {
                const int k = unknown_[node(i, j)];
                if (k == kNone) continue;
                // Spacing to the neighbours; none beyond the first line (a symmetry line, where
                // phi has no slope across it) or the last (the outline's extreme, never an unknown).
                const double hxm = i > 0 ? x_[i] - x_[i - 1] : 0, hxp = i + 1 < nx_ ? x_[i + 1] - x_[i] : 0;
                const double hym = j > 0 ? y_[j] - y_[j - 1] : 0, hyp = j + 1 < ny_ ? y_[j + 1] - y_[j] : 0;
                const double dx = (hxm + hxp) / 2, dy = (hym + hyp) / 2;  // the node's cell
                double cut_dx = 0, cut_dy = 0;                            // the same cut at the boundary
                auto add_arm = [&](double h, double face, std::size_t ni, std::size_t nj, bool vertical,
                                   int sign, int* neighbour, double* coupling, double& cut) {
                    if (h <= 0) return;
                    const int nk = unknown_[node(ni, nj)];
                    if (nk != kNone) {
                        diag_[k] += face / h;
                        if (neighbour) {
                            *neighbour = nk;
                            *coupling = face / h;
                        }
                        cut += h / 2;
                        return;
                    }
                    // phi falls linearly to zero at the boundary, theta h away.
                    const double theta = std::max(arm(i, j, vertical, sign, h) / h, kMinArm);
                    diag_[k] += face / (theta * h);
                    cut += theta * h / 2;
                };
                add_arm(hxp, dy, i + 1, j, false, +1, &east_[k], &c_east_[k], cut_dx);
                add_arm(hxm, dy, i - 1, j, false, -1, nullptr, nullptr, cut_dx);
                add_arm(hyp, dx, i, j + 1, true, +1, &north_[k], &c_north_[k], cut_dy);
                add_arm(hym, dx, i, j - 1, true, -1, nullptr, nullptr, cut_dy);
                rhs_[k] = 2 * dx * dy;
                weight_[k] = cut_dx * cut_dy;
            }
        }
    }

    void multiply(const std::vector<double>& v, std::vector<double>& out) const {
        for (int k = 0; k < count_; ++k) out[k] = diag_[k] * v[k];
        for (int k = 0; k < count_; ++k) {
            if (east_[k] != kNone) {
                out[k] -= c_east_[k] * v[east_[k]];
                out[east_[k]] -= c_east_[k] * v[k];
            }
            if (north_[k] != kNone) {
                out[k] -= c_north_[k] * v[north_[k]];
                out[north_[k]] -= c_north_[k] * v[k];
            }
        }
    }

    static double dot(const std::vector<double>& a, const std::vector<double>& b) {
        double s = 0;
        for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
        return s;
    }

    std::vector<double> conjugate_gradients(bool& converged) const {
        const std::size_t n = count_;
        converged = false;
        if (n == 0) return {};  // a grid that holds no unknown gives no result
        std::vector<double> x(n, 0.0), r = rhs_, z(n), p(n), q(n);
        const double limit = kTolerance * kTolerance * dot(rhs_, rhs_);
        for (std::size_t k = 0; k < n; ++k) z[k] = r[k] / diag_[k];
        p = z;
        double rz = dot(r, z);
        const std::size_t max_iterations = 20 * n + 100;
        for (std::size_t it = 0; it < max_iterations && !converged; ++it) {
            multiply(p, q);
            const double alpha = rz / dot(p, q);
            for (std::size_t k = 0; k < n; ++k) {
                x[k] += alpha * p[k];
                r[k] -= alpha * q[k];
            }
            if (dot(r, r) <= limit) {
                converged = true;
                break;
            }
            for (std::size_t k = 0; k < n; ++k) z[k] = r[k] / diag_[k];
            const double rz_next = dot(r, z);
            const double beta = rz_next / rz;
            rz = rz_next;
            for (std::size_t k = 0; k < n; ++k) p[k] = z[k] + beta * p[k];
        }
        return x;
    }

    const std::vector<Segment>& edges_;
    std::vector<double> x_, y_;
    std::size_t nx_, ny_;
    double eps_;
    std::vector<std::size_t> bucket_start_, bucket_;
    std::vector<int> unknown_;
    int count_ = 0;
    std::vector<double> diag_, rhs_, weight_, c_east_, c_north_;
    std::vector<int> east_, north_;
};

}  // namespace

SaintVenantTorsion saint_venant_torsion(const Outline& outline, double cell_mm, TorsionSymmetry symmetry) {
    SaintVenantTorsion result;
    if (outline.size() < 3 || !(cell_mm > 0)) return result;
    if (!(area_properties(outline).A > 0)) return result;  // also a coordinate that is no number

    double x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (const Point& p : outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const double xlo = symmetry.about_y_axis ? 0.0 : x0;
    const double ylo = symmetry.about_x_axis ? 0.0 : y0;
    if (!std::isfinite(x1 - xlo) || !std::isfinite(y1 - ylo) || x1 <= xlo || y1 <= ylo) return result;
    const double across_x = std::max((x1 - xlo) / cell_mm, 1.0),
                 across_y = std::max((y1 - ylo) / cell_mm, 1.0);
    if (4 * across_x * across_y > kMaxNodes) return result;
    const double eps = 1e-9 * std::max(x1 - x0, y1 - y0);

    // Edges, and the straight faces parallel to the axes as grid breakpoints.
    std::vector<Segment> edges;
    std::vector<double> xbreaks, ybreaks;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Segment s{outline[k], outline[(k + 1) % outline.size()]};
        const double len = std::hypot(s.q.x - s.p.x, s.q.y - s.p.y);
        if (len <= eps) continue;
        edges.push_back(s);
        if (std::fabs(s.q.x - s.p.x) <= 1e-9 * len) {
            xbreaks.push_back((s.p.x + s.q.x) / 2);
            ybreaks.push_back(s.p.y);
            ybreaks.push_back(s.q.y);
        } else if (std::fabs(s.q.y - s.p.y) <= 1e-9 * len) {
            ybreaks.push_back((s.p.y + s.q.y) / 2);
            xbreaks.push_back(s.p.x);
            xbreaks.push_back(s.q.x);
        }
    }
    const double multiplicity = (symmetry.about_y_axis ? 2 : 1) * (symmetry.about_x_axis ? 2 : 1);
    const std::vector<double> xs = grid_lines(xbreaks, xlo, x1, cell_mm);
    const std::vector<double> ys = grid_lines(ybreaks, ylo, y1, cell_mm);
    if ((2.0 * xs.size() - 1) * (2.0 * ys.size() - 1) > kMaxNodes) return result;

    bool coarse_ok = false, fine_ok = false;
    result.coarse_mm4 = TorsionGrid(edges, xs, ys, eps).solve(multiplicity, coarse_ok);
    result.fine_mm4 = TorsionGrid(edges, halved(xs), halved(ys), eps).solve(multiplicity, fine_ok);
    // Error ~ c h^2: the fine grid's error is a quarter of the coarse one's.
    result.IT_mm4 = result.fine_mm4 + (result.fine_mm4 - result.coarse_mm4) / 3;
    result.converged = coarse_ok && fine_ok;
    return result;
}

namespace {

std::optional<double> converged_value(const SaintVenantTorsion& t) {
    if (!t.converged) return std::nullopt;
    return t.IT_mm4;
}

}  // namespace

std::optional<double> i_section_exact_torsion_mm4(const FlangedDims& d) {
    const double flange_tip = d.tf - d.slope * d.b / 4;  // tf is the thickness at b / 4
    const double thinnest = std::min(d.tw, flange_tip);
    return converged_value(saint_venant_torsion(i_section(d), thinnest / kCellsAcrossWall, {true, true}));
}

std::optional<double> channel_exact_torsion_mm4(const FlangedDims& d) {
    const double flange_tip = d.tf - d.slope * d.b / 2;  // tf is the thickness at b / 2
    const double thinnest = std::min(d.tw, flange_tip);
    return converged_value(saint_venant_torsion(channel(d), thinnest / kCellsAcrossWall, {false, true}));
}

std::optional<double> tee_bar_exact_torsion_mm4(const TeeDims& d) {
    // tf at a quarter of the flange width, tw at half the stem; both thin out towards their tips.
    const double flange_tip = d.tf - d.slope * d.b / 4;
    const double stem_tip = d.tw - d.slope * (d.h - d.tf);
    const double thinnest = std::min(flange_tip, stem_tip);
    return converged_value(saint_venant_torsion(tee_bar(d), thinnest / kCellsAcrossWall, {true, false}));
}

}  // namespace data_tools
