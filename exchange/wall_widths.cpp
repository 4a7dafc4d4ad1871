#include "exchange/wall_widths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace exchange {

namespace {

struct Vec {
    double x = 0, y = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double length(Vec a) { return std::hypot(a.x, a.y); }

// Walls at less than 30 degrees to each other never meet (but where they start at one point).
constexpr double kLeastSine = 0.5;
constexpr double kSamePoint_cm = 1e-6;

// Where a wall meets another at one of its ends: the distance from that end, inwards along the
// wall, to the crossing of the two mid-lines (negative beyond the end), and from the end to the
// face of the other wall on this wall's side, where the clear part starts.
struct Meeting {
    double crossing = 0;
    double face = 0;
};

}  // namespace

std::vector<double> clear_widths_cm(std::span<const Wall> walls) {
    std::vector<double> widths;
    widths.reserve(walls.size());
    for (const Wall& k : walls) {
        const Vec p1{k.x1, k.y1};
        const Vec along = Vec{k.x2, k.y2} - p1;
        const double L = length(along);
        if (!(L > 0)) {
            widths.push_back(0.0);
            continue;
        }
        const Vec u{along.x / L, along.y / L};
        // The nearest meeting at each end (0 the first end, 1 the second).
        std::array<std::optional<Meeting>, 2> ends;
        for (const Wall& j : walls) {
            if (&j == &k) continue;
            const Vec q1{j.x1, j.y1};
            const Vec j_along = Vec{j.x2, j.y2} - q1;
            const double Lj = length(j_along);
            if (!(Lj > 0)) continue;
            const Vec v{j_along.x / Lj, j_along.y / Lj};
            const double sine = cross(u, v);
            const auto meet = [&](bool first, const Meeting& m) {
                auto& end = ends[first ? 0 : 1];
                if (!end || std::fabs(m.crossing) < std::fabs(end->crossing)) end = m;
            };
            if (std::fabs(sine) < kLeastSine) {
                // The legs of an angle of unequal legs lie along one line from their common heel:
                // they meet there at a right angle, the clear leg starting past the other's thickness.
                const Vec p2{k.x2, k.y2}, q2{j.x2, j.y2};
                for (const Vec q : {q1, q2}) {
                    if (length(q - p1) < kSamePoint_cm) meet(true, {0.0, j.t});
                    if (length(q - p2) < kSamePoint_cm) meet(false, {0.0, j.t});
                }
                continue;
            }
            // The crossing, measured from the first end along u.
            const double s = cross(q1 - p1, v) / sine;
            const bool first = s <= L / 2;
            const double inwards = first ? s : L - s;
            meet(first, {inwards, inwards + j.t / 2 / std::fabs(sine)});
        }
        // An outstand meets a wall at the end nearer a crossing; its other end is free.
        if (k.kind == 2 && ends[0] && ends[1]) {
            const bool first = std::fabs(ends[0]->crossing) <= std::fabs(ends[1]->crossing);
            ends[first ? 1 : 0].reset();
        }
        double clear = L;
        for (const auto& end : ends)
            if (end) clear -= end->face;
        widths.push_back(std::max(clear, 0.0));
    }
    return widths;
}

double area_allowance_cm2(std::span<const Wall> walls, double A_cm2) {
    if (walls.empty()) return 0.0;
    double covered = 0.0;
    for (const Wall& w : walls) covered += w.t * w.b;
    return (A_cm2 - covered) / static_cast<double>(walls.size());
}

namespace {

std::vector<WallForHoles> with_clear_widths(std::span<const Wall> walls, std::span<const double> clear_cm,
                                            double A_cm2) {
    const double dA = area_allowance_cm2(walls, A_cm2);
    std::vector<WallForHoles> result;
    result.reserve(walls.size());
    for (std::size_t k = 0; k < walls.size(); ++k)
        result.push_back(wall_for_holes(clear_cm[k], walls[k].b, walls[k].t, dA));
    return result;
}

}  // namespace

std::vector<WallForHoles> walls_for_holes(std::span<const Wall> walls, double A_cm2) {
    return with_clear_widths(walls, clear_widths_cm(walls), A_cm2);
}

bool has_cover_plates(int section_kind, int code) {
    constexpr std::array kCodes{13, 14, 15, 33, 34, 35};
    return section_kind == 2 && std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

namespace {

// Both ends of `w` on the mid-plane of the plate whose wall (1 or 4) is `plate`: the plates lie
// across the webs, along x, at the y of their wall, whatever its length (a plate over channels back
// to back whose backs touch has no panel between the webs, a wall of no length).
bool on_plate(const Wall& w, const Wall& plate) {
    const double y = (plate.y1 + plate.y2) / 2;
    return std::fabs(w.y1 - y) < kSamePoint_cm && std::fabs(w.y2 - y) < kSamePoint_cm;
}

}  // namespace

std::vector<PlatePart> lay_cover_plates(std::vector<Wall>& walls, std::vector<double>& clear_cm,
                                        const CoverPlates& plates) {
    std::vector<PlatePart> parts;
    if (walls.size() < 4 || clear_cm.size() != walls.size()) return parts;
    // A plate's outstands past the pair's outer edges lie on the plate, which is here whole.
    const Wall top = walls[0], bottom = walls[3];
    std::vector<Wall> kept(walls.begin(), walls.begin() + 4);
    std::vector<double> kept_clear(clear_cm.begin(), clear_cm.begin() + 4);
    for (std::size_t k = 4; k < walls.size(); ++k) {
        const Wall& w = walls[k];
        if (on_plate(w, top) || on_plate(w, bottom)) {
            parts.push_back({k, on_plate(w, top) ? std::size_t{0} : std::size_t{3}, w.b});
            continue;
        }
        kept.push_back(w);
        kept_clear.push_back(clear_cm[k]);
    }
    walls = std::move(kept);
    clear_cm = std::move(kept_clear);
    for (std::size_t k = 0; k < 4; ++k) {
        Wall& w = walls[k];
        if (k == 1 || k == 2) {
            clear_cm[k] = plates.web_cm;
            continue;
        }
        // From edge to edge across the webs, about the middle of the wall the section engine lays
        // (the box's axis of symmetry), at the plate's mid-plane.
        const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
        w.x1 = mx - plates.b_cm / 2, w.x2 = mx + plates.b_cm / 2;
        w.y1 = w.y2 = my;
        w.b = clear_cm[k] = plates.b_cm;
        w.t = plates.t_cm;
    }
    return parts;
}

std::optional<CoverPlates> cover_plates_of(const SectionFile& web, const SectionProperties& p) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    const Real& b = web.slot(kCoverPlateWidthSlot).real;
    const Real& t = web.slot(kCoverPlateThicknessSlot).real;
    if (b.unreadable || t.unreadable || !positive(b.value) || !positive(t.value) || !p.h || !p.tf)
        return std::nullopt;
    const double web_cm = *p.h - 2 * *p.tf;
    if (!positive(web_cm)) return std::nullopt;
    return CoverPlates{b.value, t.value, web_cm};
}

std::vector<WallForHoles> walls_for_holes(std::span<const Wall> walls, double A_cm2,
                                          const CoverPlates& plates) {
    std::vector<Wall> laid(walls.begin(), walls.end());
    std::vector<double> clear = clear_widths_cm(laid);
    lay_cover_plates(laid, clear, plates);
    return with_clear_widths(laid, clear, A_cm2);
}

WallForHoles wall_for_holes(double clear_cm, double b_cm, double t_cm, double dA_cm2) {
    return {10.0 * clear_cm, 10.0 * b_cm, t_cm > 0 ? 10.0 * dA_cm2 / t_cm : 0.0};
}

std::optional<HoleRowFault> hole_row_fault(double S_mm, double L2_mm, double D2_mm,
                                           const WallForHoles& wall) {
    constexpr double kTolerance_mm = 1e-3;
    const double straight = std::min(wall.clear_mm, wall.b_mm + wall.allowance_mm);
    if (S_mm > 0 && S_mm >= straight - kTolerance_mm) return HoleRowFault{false, S_mm, straight};
    const double zig_zag = L2_mm + std::min(wall.allowance_mm, 0.0);
    if (S_mm > 0 && L2_mm > 0 && D2_mm >= zig_zag - kTolerance_mm) return HoleRowFault{true, D2_mm, zig_zag};
    return std::nullopt;
}

}  // namespace exchange
