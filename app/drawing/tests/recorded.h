#pragma once
// Helpers of the drawing tests: finding recorded lines and arcs (either direction of a line,
// arcs by centre, radius and angles) to 1e-3 mm, and the open ends of an outline.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/drawing/drawing_input.h"
#include "ui/recording_canvas.h"

namespace drawing::testing {

inline constexpr double kTol = 1e-3;

// Drawing dimensions of a rolled profile [mm].
inline WymiaryRysunku profile(float h, float b, float tw, float tf, float r) {
    WymiaryRysunku w;
    w.Wym_h = h;
    w.Wym_b = b;
    w.Wym_tw = tw;
    w.Wym_tf = tf;
    w.Wym_r = r;
    return w;
}

inline bool same(double a, double b, double tol = kTol) { return std::fabs(a - b) <= tol; }

inline bool has_line(const ui::RecordingCanvas& c, ui::Point a, ui::Point b, double tol = kTol) {
    for (const auto& l : c.all<ui::RecordedLine>()) {
        if ((ui::near(l.from, a, tol) && ui::near(l.to, b, tol)) ||
            (ui::near(l.from, b, tol) && ui::near(l.to, a, tol)))
            return true;
    }
    return false;
}

inline bool has_arc(const ui::RecordingCanvas& c, ui::Point centre, double r, double a1, double a2,
                    double tol = kTol) {
    for (const auto& k : c.all<ui::RecordedCircle>()) {
        if (!k.arc.start || !k.arc.end) continue;
        if (ui::near(k.centre, centre, tol) && same(k.radius, r, tol) && same(*k.arc.start, a1, 1e-6) &&
            same(*k.arc.end, a2, 1e-6))
            return true;
    }
    return false;
}

inline bool has_box(const ui::RecordingCanvas& c, ui::Point a, ui::Point b, double tol = kTol) {
    for (const auto& x : c.all<ui::RecordedBox>()) {
        if (ui::near(x.corner1, a, tol) && ui::near(x.corner2, b, tol)) return true;
    }
    return false;
}

inline ui::Point on_circle(ui::Point c, double r, double angle) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// End points of every line and arc (an arc's end angle 0 is the full turn).
struct End {
    ui::Point p;
    size_t owner;
};
inline std::vector<End> ends(const ui::RecordingCanvas& c) {
    std::vector<End> e;
    size_t n = 0;
    for (const auto& item : c.items()) {
        if (const auto* l = std::get_if<ui::RecordedLine>(&item)) {
            e.push_back({l->from, n});
            e.push_back({l->to, n});
        } else if (const auto* k = std::get_if<ui::RecordedCircle>(&item)) {
            if (k->arc.start && k->arc.end) {
                e.push_back({on_circle(k->centre, k->radius, *k->arc.start), n});
                e.push_back({on_circle(k->centre, k->radius, *k->arc.end), n});
            }
        }
        ++n;
    }
    return e;
}

// End points that meet no end point of another line or arc, as text (empty: the outline is closed).
inline std::string open_ends(const ui::RecordingCanvas& c, double tol = kTol) {
    const auto e = ends(c);
    std::string out;
    for (const End& a : e) {
        bool met = false;
        for (const End& b : e)
            if (b.owner != a.owner && ui::near(a.p, b.p, tol)) met = true;
        if (!met) out += "(" + std::to_string(a.p.x) + ", " + std::to_string(a.p.y) + ") ";
    }
    return out;
}

inline std::vector<std::string> texts(const ui::RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const auto& x : c.all<ui::RecordedText>()) t.push_back(x.text);
    return t;
}

}  // namespace drawing::testing
