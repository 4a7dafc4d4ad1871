/*
 * Turns a drawing's section code into a built-up section and draws it. prepare_built_up looks up
 * the outline kind for the code. It reads the single catalogue profile (channel or I) from the
 * family and record slots, and for the kinds with plates it also reads spacing, plate width and
 * plate thickness from slots 5 to 7. It then stores the overall width and height in the dimensions
 * as single-precision extents. draw_built_up dispatches on the shape variant and draws both copies
 * of the profile, plus any plates, about the origin.
 */
#include "app/drawing/built_up_sections.h"

#include <string_view>

#include "app/core/section_types.h"
#include "app/drawing/channel_outlines.h"
#include "app/drawing/family_profiles.h"
#include "app/drawing/i_outlines.h"
#include "app/drawing/tee_outlines.h"

namespace drawing {

namespace {

using GalazZlozona = Wynik<PrzekrojZlozony>;

// The family (slot 3) as a 16-bit number takes it; the record is slot 4 (profile_record).
int family_of(const DaneRysunku& d) { return record_number(d.Przekroj[3]); }

// The extents are stored as Single, and the member views compare widths against them at that same
// precision.
PrzekrojZlozony with_extents(const WymiaryRysunku& w, KsztaltZlozony k, double Zasieg_x, double Zasieg_y) {
    PrzekrojZlozony p{w, k};
    p.wymiary.Zasieg_x = static_cast<Single>(Zasieg_x);
    p.wymiary.Zasieg_y = static_cast<Single>(Zasieg_y);
    return p;
}

// The plates are as wide as the section only where they stand out beyond the profiles.
double with_plates(double szerokosc, double bp) { return bp > szerokosc ? bp : szerokosc; }

// The toe-to-toe box reads no plate slots and spans 2b by h. Every other layout adds both plates
// to the height, and its width is the profiles' width unless the plates stand out further. For
// example, with s = 200, b = 80 and bp = 250, flanges outward give 360, while flanges inward give
// max(200, 250) = 250.
GalazZlozona two_channels(const DaneRysunku& d, UkladCeownikow uklad) {
    const auto w = channel_profile(d.program_dir, family_of(d), profile_record(d), d.wymiary);
    if (!w) return w.failure();
    const double h = w.value().Wym_h, b = w.value().Wym_b;
    // Parallel flanges only for family 4; s, bp and tp stay 0 in the box layout.
    DwaCeownikiZlozone k{uklad, family_of(d) == 4, 0, 0, 0};
    if (uklad == UkladCeownikow::palcami) return with_extents(w.value(), k, 2 * b, h);
    k.s = slot_mm(d, 5);
    k.bp = slot_mm(d, 6);
    k.tp = slot_mm(d, 7);
    const double profile = uklad == UkladCeownikow::polkami_do_srodka ? k.s : k.s + 2 * b;
    return with_extents(w.value(), k, with_plates(profile, k.bp), h + 2 * k.tp);
}

// The width is the axis spacing plus one flange width (half a flange beyond each axis), unless the
// plates are wider.
GalazZlozona two_i_sections(const DaneRysunku& d) {
    const auto w = i_section_profile(d.program_dir, family_of(d), profile_record(d), d.wymiary);
    if (!w) return w.failure();
    const DwaDwuteownikiZlozone k{family_of(d), slot_mm(d, 5), slot_mm(d, 6), slot_mm(d, 7)};
    return with_extents(w.value(), k, with_plates(k.s + w.value().Wym_b, k.bp), w.value().Wym_h + 2 * k.tp);
}

GalazZlozona i_section_cross(const DaneRysunku& d) {
    const auto w = i_section_profile(d.program_dir, family_of(d), profile_record(d), d.wymiary);
    if (!w) return w.failure();
    const double h = w.value().Wym_h;
    // The halves reach h/2 beyond the upright web's faces, 1 mm clear of each.
    return with_extents(w.value(), KrzyzDwuteownika{family_of(d)}, w.value().Wym_tw + h + 2, h);
}

// Each plate is a box bp wide, centred on x = 0, lying against a flange's outer face at ±h/2 and
// reaching tp beyond it.
void plates(ui::Canvas& c, double h, double bp, double tp) {
    c.line(-bp / 2, h / 2, bp / 2, h / 2 + tp, ui::LineShape::box);
    c.line(-bp / 2, -h / 2, bp / 2, -h / 2 - tp, ui::LineShape::box);
}

// Visitor holding the canvas and the shared profile dimensions, with one overload per shape.
struct ObrysZlozony {
    ui::Canvas& c;
    const WymiaryRysunku& w;

    // The channel with the middle of its web's back at (x, 0), flanges right (2) or left (4).
    void channel(bool rownolegle, double x, int ipoloz) {
        if (rownolegle)
            Rysuj_ceownik_rown(c, w, x, 0, ipoloz);
        else
            Rysuj_ceownik(c, w, x, 0, ipoloz);
    }

    void operator()(const DwaCeownikiZlozone& s) {
        switch (s.uklad) {
            case UkladCeownikow::palcami:
                // The toes meet at x = 0, so each web's back lies b from the axis. The return
                // skips the plates, which this layout does not have.
                channel(s.rownolegle, -w.Wym_b, 2);
                channel(s.rownolegle, w.Wym_b, 4);
                return;
            case UkladCeownikow::polkami_do_srodka:
                channel(s.rownolegle, -s.s / 2, 2);
                channel(s.rownolegle, s.s / 2, 4);
                break;
            case UkladCeownikow::polkami_na_zewnatrz:
                channel(s.rownolegle, -s.s / 2, 4);
                channel(s.rownolegle, s.s / 2, 2);
                break;
        }
        plates(c, w.Wym_h, s.bp, s.tp);
    }
    void operator()(const DwaDwuteownikiZlozone& s) {
        Rysuj_dwuteownik(c, w, -s.s / 2, 0, s.forma);
        Rysuj_dwuteownik(c, w, s.s / 2, 0, s.forma);
        plates(c, w.Wym_h, s.bp, s.tp);
    }
    // The upright I, then the two halves of an identical I lying on their sides, flanges outward
    // at x = +-Zasieg_x / 2 and stems towards the upright web.
    void operator()(const KrzyzDwuteownika& s) {
        Rysuj_dwuteownik(c, w, 0, 0, s.forma);
        // A copy with half the depth makes each half a tee with the same flange and web.
        WymiaryRysunku polowa = w;
        polowa.Wym_h = w.Wym_h / 2;
        // Families 1 and 2 get sloped-flange tee halves; all others get parallel ones.
        const FormaTeownika forma =
            s.forma == 1 || s.forma == 2 ? FormaTeownika::pochyle14 : FormaTeownika::rownolegle;
        draw_tee(c, polowa, w.Zasieg_x / 2, 0, forma, ObrotTeownika::w_prawo);
        draw_tee(c, polowa, -w.Zasieg_x / 2, 0, forma, ObrotTeownika::w_lewo);
    }
};

}  // namespace

// Returns nullopt for an unknown code or one whose outline is not built up. A profile that cannot
// be read comes back as the failure inside the result.
std::optional<Wynik<PrzekrojZlozony>> prepare_built_up(const DaneRysunku& dane) {
    const core::TypPrzekroju* typ = core::find_section_type(dane.Typ_przekroju);
    if (!typ) return std::nullopt;
    switch (typ->obrys) {
        case core::Obrys::DwaCeownikiPalcami:
            return two_channels(dane, UkladCeownikow::palcami);
        case core::Obrys::DwaCeownikiPolkamiDoSrodka:
            return two_channels(dane, UkladCeownikow::polkami_do_srodka);
        case core::Obrys::DwaCeownikiPolkamiNaZewnatrz:
            return two_channels(dane, UkladCeownikow::polkami_na_zewnatrz);
        case core::Obrys::DwaDwuteownikiZBlachami:
            return two_i_sections(dane);
        case core::Obrys::KrzyzDwuteownikow:
            return i_section_cross(dane);
        default:
            return std::nullopt;
    }
}

void draw_built_up(ui::Canvas& canvas, const PrzekrojZlozony& przekroj) {
    std::visit(ObrysZlozony{canvas, przekroj.wymiary}, przekroj.ksztalt);
}

}  // namespace drawing
