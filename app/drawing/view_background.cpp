#include "app/drawing/view_background.h"

#include <cmath>

#include "app/drawing/frames.h"

namespace drawing {

namespace {

// The designed box [px]: the lengths below are measured in it and scaled with the actual box.
constexpr double kSzerokoscWzoru = 265;
constexpr double kWysokoscWzoru = 185;

constexpr double kGrot = 5;         // arrow tip: length along the axis
constexpr double kGrotBok = 3;      // and half its width
constexpr double kPierscien = 2.5;  // radius of the red ring at each origin

struct RysikTla {
    ui::Canvas& c;
    double sx, sy;  // actual pixels per designed pixel

    // An axis from `od` to its tip `do_`, both given from origin o in designed pixels; the letter
    // printed at the tip moved by `litera_przy`.
    void os(ui::Point o, ui::Point od, ui::Point grot, const char* litera, ui::Point litera_przy) const {
        const ui::Point a{o.x + od.x * sx, o.y + od.y * sy};
        const ui::Point t{o.x + grot.x * sx, o.y + grot.y * sy};
        c.set_draw_style(ui::DrawStyle::dash_dot);
        c.line(a.x, a.y, t.x, t.y);
        // The open tip: two short solid barbs back along the axis.
        const double dx = t.x - a.x, dy = t.y - a.y, d = std::hypot(dx, dy);
        if (d > 0) {
            const double ux = dx / d, uy = dy / d;
            c.set_draw_style(ui::DrawStyle::solid);
            for (const double s : {-1.0, 1.0})
                c.line(t.x, t.y, t.x - kGrot * ux - s * kGrotBok * uy, t.y - kGrot * uy + s * kGrotBok * ux);
        }
        c.move_to(t.x + litera_przy.x, t.y + litera_przy.y);
        c.print(litera);
    }
    void ring(ui::Point o) const {
        c.set_draw_style(ui::DrawStyle::solid);
        c.circle(o.x, o.y, kPierscien, ui::qb_color(12));
    }
};

}  // namespace

OsieWidokow view_axes(int szerokosc_px, int wysokosc_px) {
    // The frame spans -rx .. 3 rx across and ry .. -3 ry down the whole area.
    const double w = szerokosc_px, h = wysokosc_px;
    const double x_widokow = (1 + kPoczatekWidokow) / 4 * w;
    const double y_z_gory = (1 - kLiniaWidokuZGory) / 4 * h;
    return {{w / 4, h / 4}, {x_widokow, h / 4}, {x_widokow, y_z_gory}};
}

void draw_view_axes(ui::Canvas& canvas, int szerokosc_px, int wysokosc_px) {
    canvas.scale(0, 0, szerokosc_px, wysokosc_px);
    canvas.set_draw_width(1);
    canvas.set_fill_style(ui::FillStyle::transparent);
    canvas.set_fore_color(ui::qb_color(3));
    canvas.set_font_size(8);
    const RysikTla r{canvas, szerokosc_px / kSzerokoscWzoru, wysokosc_px / kWysokoscWzoru};
    const OsieWidokow o = view_axes(szerokosc_px, wysokosc_px);

    // The section: x to the right, y up.
    r.os(o.przekroj, {-55, 0}, {55, 0}, "x", {-6, 2});
    r.os(o.przekroj, {0, 38}, {0, -39}, "y", {4, -2});
    // The side view: z to the left, y up.
    r.os(o.bok, {81, 0}, {-27, 0}, "z", {0, 2});
    r.os(o.bok, {0, 38}, {0, -39}, "y", {4, -2});
    // The plan view: z to the left, x down.
    r.os(o.z_gory, {81, 0}, {-27, 0}, "z", {0, 2});
    r.os(o.z_gory, {0, -30}, {0, 37}, "x", {4, -12});

    for (const ui::Point p : {o.przekroj, o.bok, o.z_gory}) r.ring(p);
    canvas.set_draw_style(ui::DrawStyle::solid);
    canvas.set_fore_color(ui::kBlack);
}

QImage views_background(int szerokosc_px, int wysokosc_px) {
    if (szerokosc_px <= 0 || wysokosc_px <= 0) return {};
    ui::PainterCanvas canvas(szerokosc_px, wysokosc_px, ui::kWhite);
    draw_view_axes(canvas, szerokosc_px, wysokosc_px);
    return canvas.image();
}

void set_views_background(ui::PainterCanvas& canvas) {
    canvas.set_picture(views_background(canvas.image().width(), canvas.image().height()));
}

}  // namespace drawing
