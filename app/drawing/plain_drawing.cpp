#include "app/drawing/plain_drawing.h"

#include <cmath>

#include "app/drawing/frames.h"
#include "app/drawing/single_sections.h"

namespace drawing {

namespace {

// Rounds down as a 16-bit picture coordinate takes it.
int w_dol(double v) { return static_cast<int>(std::floor(v)); }

void tekst(ui::Canvas& canvas, double x, double y, const char* t) {
    canvas.move_to(x, y);
    canvas.print_line(t);
}

// Axes and their letters in the picture's own coordinates (y down); the negative halves are a
// unit longer than the positive ones where the product is not whole.
void osie(ui::Canvas& canvas, int W, int H) {
    const int xc = w_dol(W / 2.0), yc = w_dol(H / 2.0);
    canvas.set_draw_width(1);
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    canvas.set_fore_color(ui::qb_color(3));
    canvas.line(xc, yc, xc + w_dol(0.45 * W), yc);
    canvas.line(xc, yc, xc + w_dol(-0.45 * W), yc);
    canvas.line(xc, yc, xc, yc + w_dol(0.45 * H));
    canvas.line(xc, yc, xc, yc + w_dol(-0.45 * H));
    canvas.set_draw_style(ui::DrawStyle::solid);
    tekst(canvas, xc - w_dol(0.46 * W), 0.85 * yc, "x");
    tekst(canvas, xc + w_dol(0.46 * W), 0.85 * yc, "x");
    tekst(canvas, 1.05 * xc, yc - w_dol(0.48 * H), "y");
    tekst(canvas, 1.05 * xc, yc + w_dol(0.42 * H), "y");
    canvas.set_fore_color(ui::qb_color(0));
}

BladRysunku bez_skali() {
    return {"Przekrój ma zerowy lub ujemny wymiar całkowity albo okno rysunku nie ma wymiarów, więc "
            "nie można ustalić skali rysunku."};
}

}  // namespace

void Osie_glowne_katownika(ui::Canvas& canvas, Single Zasieg_y, double m) {
    canvas.set_draw_width(1);
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    canvas.set_fore_color(ui::qb_color(3));
    const int yh = w_dol(0.5 * Zasieg_y);
    const int d = w_dol(yh * m);
    canvas.line(-d, yh, d, -yh);
    canvas.move_to(canvas.current_x() * 1.1, canvas.current_y() * 0.95);
    canvas.print_line("x'");
    canvas.line(-yh, -d, yh, d);
    canvas.move_to(canvas.current_x() * 0.95, canvas.current_y() * 1.15);
    canvas.print_line("y'");
    canvas.set_draw_style(ui::DrawStyle::solid);
    canvas.set_draw_width(2);
    canvas.set_fore_color(ui::qb_color(0));
}

WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane) {
    WynikRysunku wynik{dane.wymiary, std::nullopt, std::nullopt, std::nullopt};
    osie(canvas, W, H);

    auto galaz = przygotuj_pojedynczy(dane);
    if (!galaz) {
        // A code with no drawing here (the sections built of rolled profiles and the multi-branch
        // members have none yet): the text below the lower "y", no scale.
        canvas.print_line(kBrakRysunku);
    } else if (!*galaz) {
        wynik.blad = galaz->failure();
    } else {
        const PrzekrojPojedynczy& p = galaz->value();
        wynik.wymiary = p.wymiary;
        wynik.Tmax_przekroju = p.Tmax_przekroju;
        wynik.Jy_przekroju = p.Jy_przekroju;
        if (!Skala_rysunku(canvas, W, H, p.wymiary.Zasieg_x, p.wymiary.Zasieg_y)) {
            canvas.print_line(kBrakRysunku);
            wynik.blad = bez_skali();
        } else {
            rysuj_pojedynczy(canvas, p);
            if (const auto* k = std::get_if<KatownikWalcowany>(&p.ksztalt))
                Osie_glowne_katownika(canvas, p.wymiary.Zasieg_y, k->m);
        }
    }

    canvas.set_draw_width(1);
    if (wynik.blad) wynik.blad->text = "Nie można narysować przekroju. " + wynik.blad->text;
    return wynik;
}

WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane,
                            ui::Services& services, const std::string& caption) {
    WynikRysunku wynik = Rysuj_przekroj(canvas, W, H, dane);
    if (wynik.blad) services.msg_box(wynik.blad->text, ui::vbExclamation, caption);
    return wynik;
}

}  // namespace drawing
