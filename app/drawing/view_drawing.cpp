/*
 * Draws the three-view picture in a fixed order: the pen is reset, the section is prepared from
 * the drawing data, the frame is scaled from the section's extents, then the outline and the views
 * of the section's kind are drawn. draw_frame_and_section returns the result built so far at each
 * stop, so nothing is drawn unless both the section and the frame succeed. The public entry turns
 * any std::exception into the result's error and passes every error through with_reason once; the
 * second overload hands the result to with_message.
 */
#include "app/drawing/view_drawing.h"

#include <exception>

#include "app/drawing/frames.h"
#include "app/drawing/member_views.h"
#include "app/drawing/sections.h"

namespace drawing {

namespace {

void initial_pen(ui::Canvas& canvas) {
    canvas.set_draw_style(ui::DrawStyle::solid);
    canvas.set_draw_width(1);
    canvas.set_fore_color(ui::qb_color(0));
    canvas.set_fill_style(ui::FillStyle::transparent);
}

// Each branch matches one alternative of the variant, so at most one set of views is drawn.
void views(const Widoki& v, const Przekroj& przekroj) {
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) single_views(v, *p);
    if (const auto* z = std::get_if<PrzekrojZlozony>(&przekroj)) built_up_views(v, *z);
    if (const auto* m = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) multi_branch_views(v, *m);
}

WynikRysunku draw_frame_and_section(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane) {
    // Starts with the input dimensions and no values, so every early return still carries
    // dane.wymiary.
    WynikRysunku wynik{dane.wymiary, std::nullopt, std::nullopt, std::nullopt};
    const auto przekroj = prepare_section(dane);
    // No prepared section at all returns that empty result: nothing is drawn and no error is
    // reported.
    if (!przekroj) return wynik;
    // A prepared section that failed carries its reason out before anything is drawn.
    if (!*przekroj) {
        wynik.blad = przekroj->failure();
        return wynik;
    }
    const Przekroj& p = przekroj->value();
    // result_of replaces the whole result, dimensions included, with what the section gives.
    wynik = result_of(p);
    // The main window keeps the wall of four square tubes in Wym_tf alone; Tmax_przekroju keeps
    // what the section-properties engine put there.
    if (std::holds_alternative<PrzekrojWielogaleziowy>(p)) wynik.Tmax_przekroju = std::nullopt;
    const WymiaryRysunku& w = dimensions_of(p);
    // The frame is fitted to the section's extents; an empty frame stops here, still before any
    // line is drawn.
    const auto ramka = Skala_rysunku_z_silami(canvas, W, H, w.Zasieg_x, w.Zasieg_y, dane.Grupa_przekroju);
    if (!ramka) {
        wynik.blad = scale_error();
        return wynik;
    }
    draw_outline(canvas, p);
    views(Widoki{canvas, ramka->xa, ramka->ya, dane.Przekroj[2]}, p);
    return wynik;
}

}  // namespace

WynikRysunku Rysuj_przekroj_z_widokami(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane) {
    initial_pen(canvas);
    // Prefilled so that a throw inside still returns the input dimensions with the exception's
    // text.
    WynikRysunku wynik{dane.wymiary, std::nullopt, std::nullopt, std::nullopt};
    try {
        wynik = draw_frame_and_section(canvas, W, H, dane);
    } catch (const std::exception& e) {
        // Nothing a drawing meets may end the main window; the reason goes back like any other.
        wynik.blad = BladRysunku{e.what()};
    }
    // The pen is left solid on every path, including after a throw.
    canvas.set_draw_style(ui::DrawStyle::solid);
    if (wynik.blad) wynik.blad = with_reason(*wynik.blad);
    return wynik;
}

WynikRysunku Rysuj_przekroj_z_widokami(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane,
                                       ui::Services& services, const std::string& caption) {
    return with_message(Rysuj_przekroj_z_widokami(canvas, W, H, dane), services, caption);
}

}  // namespace drawing
