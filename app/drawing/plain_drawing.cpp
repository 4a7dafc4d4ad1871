#include "app/drawing/plain_drawing.h"

#include <cmath>

#include "app/drawing/frames.h"
#include "app/drawing/sections.h"

namespace drawing {

namespace {

// Rounds down as a 16-bit picture coordinate takes it.
int downward(double v) { return static_cast<int>(std::floor(v)); }

// Axes and their letters in the picture's own coordinates (y down); the negative halves are a
// unit longer than the positive ones where the product is not whole.
void axes(ui::Canvas& canvas, int W, int H) {
    const int xc = downward(W / 2.0), yc = downward(H / 2.0);
    canvas.set_draw_width(1);
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    canvas.set_fore_color(ui::qb_color(3));
    canvas.line(xc, yc, xc + downward(0.45 * W), yc);
    canvas.line(xc, yc, xc + downward(-0.45 * W), yc);
    canvas.line(xc, yc, xc, yc + downward(0.45 * H));
    canvas.line(xc, yc, xc, yc + downward(-0.45 * H));
    canvas.set_draw_style(ui::DrawStyle::solid);
    canvas.print_line_at(xc - downward(0.46 * W), 0.85 * yc, "x");
    canvas.print_line_at(xc + downward(0.46 * W), 0.85 * yc, "x");
    canvas.print_line_at(1.05 * xc, yc - downward(0.48 * H), "y");
    canvas.print_line_at(1.05 * xc, yc + downward(0.42 * H), "y");
    canvas.set_fore_color(ui::qb_color(0));
}

// Principal axes through the origin, dash-dot in dark cyan: x' from (-d, yh) to (d, -yh) with its
// letter near the lower end, then (unless only x' is wanted) y' from (-yh, -d) to (yh, d).
// yh = Int(Zasieg_y / 2), d = Int(yh m). Leaves solid, width 2, black.
void principal_axes(ui::Canvas& canvas, Single Zasieg_y, double m, bool z_osia_y) {
    canvas.set_draw_width(1);
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    canvas.set_fore_color(ui::qb_color(3));
    const int yh = downward(0.5 * Zasieg_y);
    const int d = downward(yh * m);
    canvas.line(-d, yh, d, -yh);
    canvas.move_to(canvas.current_x() * 1.1, canvas.current_y() * 0.95);
    canvas.print_line("x'");
    if (z_osia_y) {
        canvas.line(-yh, -d, yh, d);
        canvas.move_to(canvas.current_x() * 0.95, canvas.current_y() * 1.15);
        canvas.print_line("y'");
    }
    canvas.set_draw_style(ui::DrawStyle::solid);
    canvas.set_draw_width(2);
    canvas.set_fore_color(ui::qb_color(0));
}

// What the plain drawing adds to an outline: the principal axes of a single angle, the axis x'
// of two angles in a cross.
void angle_axes(ui::Canvas& canvas, const Przekroj& przekroj) {
    const Single Zasieg_y = dimensions_of(przekroj).Zasieg_y;
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) {
        if (const auto* k = std::get_if<KatownikWalcowany>(&p->ksztalt))
            principal_axes(canvas, Zasieg_y, k->m, true);
    } else if (const auto* w = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) {
        if (const auto* k = std::get_if<KrzyzKatownikow>(&w->ksztalt))
            principal_axes(canvas, Zasieg_y, k->m, false);
    }
}

}  // namespace

void draw_angle_principal_axes(ui::Canvas& canvas, Single Zasieg_y, double m) {
    principal_axes(canvas, Zasieg_y, m, true);
}

WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane) {
    WynikRysunku wynik{dane.wymiary, std::nullopt, std::nullopt, std::nullopt};
    axes(canvas, W, H);

    const auto przekroj = prepare_section(dane);
    if (!przekroj) {
        // A code with no drawing: the text below the lower "y", no scale.
        canvas.print_line(kBrakRysunku);
    } else if (!*przekroj) {
        wynik.blad = przekroj->failure();
    } else {
        const Przekroj& p = przekroj->value();
        wynik = result_of(p);
        const WymiaryRysunku& w = dimensions_of(p);
        if (!Skala_rysunku(canvas, W, H, w.Zasieg_x, w.Zasieg_y)) {
            canvas.print_line(kBrakRysunku);
            wynik.blad = scale_error();
        } else {
            draw_outline(canvas, p);
            angle_axes(canvas, p);
        }
    }

    canvas.set_draw_width(1);
    if (wynik.blad) wynik.blad = with_reason(*wynik.blad);
    return wynik;
}

WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane, ui::Services& services,
                            const std::string& caption) {
    return with_message(Rysuj_przekroj(canvas, W, H, dane), services, caption);
}

}  // namespace drawing
