/*
 * Turns a section code and its parameters into a `PrzekrojPojedynczy` and draws its outline.
 * `prepare_single` looks the code up in the section-type table and picks a builder by outline
 * kind. Each builder reads its sizes in mm from `slot_mm`, a catalogue or qvsys.par. It then
 * copies the input's drawing dimensions, rewrites the fields its type owns and sets the two
 * extents. A failed catalogue or qvsys.par read comes back as a `BladRysunku` inside the result.
 * `draw_single` later visits the stored shape with `ObrysPojedynczy`, which draws it around the
 * origin from the shape values and the rewritten dimensions.
 */
#include "app/drawing/single_sections.h"

#include <cmath>
#include <string>
#include <string_view>

#include "app/core/katalog.h"
#include "app/core/section_types.h"
#include "app/drawing/angle_outlines.h"
#include "app/drawing/channel_outlines.h"
#include "app/drawing/family_profiles.h"
#include "app/drawing/i_outlines.h"

namespace drawing {

namespace {

using GalazPojedyncza = Wynik<PrzekrojPojedynczy>;

// Starts from the input's drawing dimensions, so any field a type does not rewrite keeps its input
// value. Only the extents are replaced, narrowed to `Single`, and the wall thickness and Jy stay
// empty.
PrzekrojPojedynczy with_extents(const DaneRysunku& d, Ksztalt k, double Zasieg_x, double Zasieg_y) {
    PrzekrojPojedynczy p{d.wymiary, std::move(k), std::nullopt, std::nullopt};
    p.wymiary.Zasieg_x = static_cast<Single>(Zasieg_x);
    p.wymiary.Zasieg_y = static_cast<Single>(Zasieg_y);
    return p;
}

// The five profile values of a rolled I, channel or tee.
void set_profile(WymiaryRysunku& w, Single h, Single b, Single tw, Single tf, Single r) {
    w.Wym_h = h;
    w.Wym_b = b;
    w.Wym_tw = tw;
    w.Wym_tf = tf;
    w.Wym_r = r;
}

// ---- Tubes and welded plate sections ----

GalazPojedyncza round_tube(const DaneRysunku& d) {
    // The outline is a circle either way, so both extents are the outer diameter D.
    const Single D = slot_mm(d, 3), t = slot_mm(d, 4);
    return with_extents(d, Rura{D, t}, D, D);
}

GalazPojedyncza welded_i(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), bf = slot_mm(d, 4);
    // The width extent is the flange width bf and the height extent is the depth h.
    auto p = with_extents(d, DwuteownikSpawany{}, bf, h);
    p.wymiary.Wym_h = h;
    p.wymiary.Wym_b = bf;
    p.wymiary.Wym_tf = slot_mm(d, 5);
    p.wymiary.Wym_tw = slot_mm(d, 6);
    return p;
}

GalazPojedyncza welded_channel(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), bf = slot_mm(d, 4), tf = slot_mm(d, 5), tw = slot_mm(d, 6);
    // Reads the two numbers in the order the lines are asked for, so `value()[0]` is Ix and
    // `value()[1]` is Ixw.
    auto par = numbers_from_par(d.program_dir, {6, 7});  // Ix, Ixw
    if (!par) return par.failure();
    const double Ix = par.value()[0], Ixw = par.value()[1];
    // This guard keeps the division below from running with a zero divisor.
    if (Ixw == 0) {
        return BladRysunku{
            "Plik qvsys.par: wiersz 7 (Ixw) jest zerem, więc nie można wyznaczyć "
            "położenia środka ciężkości ceownika."};
    }
    // For example, Ix = 50 and Ixw = 20 give e = 10 · 50 / 20 = 25.
    const Single e = static_cast<Single>(10 * Ix / Ixw);
    auto p = with_extents(d, CeownikSpawany{h, bf, tf, tw, e}, bf, h);
    p.wymiary.Wym_h = h;
    p.wymiary.Wym_b = bf;
    p.wymiary.Wym_tf = tf;
    p.wymiary.Wym_tw = tw;
    // Jy is the unscaled line-6 value; `result_of` passes it on to the shared state.
    p.Jy_przekroju = static_cast<Single>(Ix);
    return p;
}

// ys [mm] of a monosymmetric welded section: line 25 of qvsys.par.
Wynik<Single> ys_from_par(const DaneRysunku& d) {
    auto par = numbers_from_par(d.program_dir, {25});
    if (!par) return par.failure();
    return static_cast<Single>(10 * par.value()[0]);
}

GalazPojedyncza unequal_welded_i(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), bf = slot_mm(d, 4), tf = slot_mm(d, 5), tw = slot_mm(d, 6),
                 bf2 = slot_mm(d, 7), tf2 = slot_mm(d, 8);
    auto ys = ys_from_par(d);
    if (!ys) return ys.failure();
    // The outline runs from y = -h/2 - ys to h/2 - ys, so the height extent adds |ys| to h; for
    // example, h = 300 and ys = -20 give 320.
    auto p = with_extents(d, DwuteownikNiesymetryczny{h, bf, tf, tw, bf2, tf2, ys.value()}, bf,
                          std::fabs(ys.value()) + h);
    p.wymiary.Wym_tf = tf;
    p.wymiary.Wym_tw = tw;
    return p;
}

GalazPojedyncza plate_cross(const DaneRysunku& d, bool rowne) {
    const Single h = slot_mm(d, 3), t = slot_mm(d, 4);
    // The equal cross reuses h and t for the second plate; otherwise slots 5 and 6 give its length
    // and thickness.
    const Single L = rowne ? h : slot_mm(d, 5), t2 = rowne ? t : slot_mm(d, 6);
    auto p = with_extents(d, KrzyzBlach{h, t, L, t2}, L, h);
    // `Wym_tw` carries the thickness of the vertical plate and `Wym_tf` that of the horizontal
    // one.
    p.wymiary.Wym_tw = t;
    p.wymiary.Wym_tf = t2;
    return p;
}

GalazPojedyncza box_girder(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), b = slot_mm(d, 4), tf = slot_mm(d, 5), s = slot_mm(d, 6),
                 tw = slot_mm(d, 7);
    auto p = with_extents(d, Skrzynka{h, b, tf, s, tw}, b, h);
    p.wymiary.Wym_tf = tf;
    p.wymiary.Wym_tw = tw;
    return p;
}

GalazPojedyncza rectangular_tube(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), b = slot_mm(d, 4), t = slot_mm(d, 5), r = slot_mm(d, 6);
    auto p = with_extents(d, RuraProstokatna{b, h, t, r}, b, h);
    p.wymiary.Wym_r = r;
    // The wall thickness is the only type-set value a rectangular tube gives; `result_of` copies
    // it into the drawing result.
    p.Tmax_przekroju = t;
    return p;
}

GalazPojedyncza tee_cross(const DaneRysunku& d, bool rowne) {
    const Single H = slot_mm(d, 3), bv = slot_mm(d, 4), tfh = slot_mm(d, 5), tv = slot_mm(d, 6);
    // The equal cross mirrors the vertical member: the horizontal member takes H and bv, and swaps
    // tv and tfh into th and tfv. The unequal cross reads slots 7, 8, 15 and 16.
    const KrzyzTeownikow k =
        rowne ? KrzyzTeownikow{H, bv, tfh, tv, H, bv, tv, tfh}
              : KrzyzTeownikow{H, bv, tfh, tv, slot_mm(d, 7), slot_mm(d, 8), slot_mm(d, 15), slot_mm(d, 16)};
    // The width extent is B, the length of the horizontal member.
    auto p = with_extents(d, k, k.B, H);
    p.wymiary.Wym_b = bv;
    p.wymiary.Wym_tf = tfh;
    p.wymiary.Wym_tw = tv;
    return p;
}

GalazPojedyncza welded_tee(const DaneRysunku& d) {
    const Single h = slot_mm(d, 3), bf = slot_mm(d, 4), tf = slot_mm(d, 5), tw = slot_mm(d, 6);
    auto ys = ys_from_par(d);
    if (!ys) return ys.failure();
    // The flange face lies at y = ys and the stem end at ys - h, so the height extent is 2(h -
    // ys); for example, h = 200 and ys = 60 give 280.
    auto p = with_extents(d, TeownikSpawany{h, bf, tf, tw, ys.value()}, bf, 2 * (h - ys.value()));
    p.wymiary.Wym_tf = tf;
    p.wymiary.Wym_tw = tw;
    return p;
}

// ---- Rolled sections of the catalogues ----

GalazPojedyncza rolled_i(const DaneRysunku& d, bool z_dhin) {
    // z_dhin picks the dhin catalogue; otherwise the wal catalogue is searched by the section
    // code. Both use the same profile record.
    const auto n = z_dhin ? core::Wymiary_dhin(d.program_dir, profile_record(d))
                          : core::Wymiary_wal(d.program_dir, d.Typ_przekroju, profile_record(d));
    if (!n) return catalogue_error(n.failure());
    const auto& v = n.value();
    // `v[0]` is h and `v[1]` is b, the same order `set_profile` takes. The flange form is the
    // whole part of parameter 3.
    auto p = with_extents(d, DwuteownikWalcowany{whole_part(d.Przekroj[3])}, v[1], v[0]);
    set_profile(p.wymiary, v[0], v[1], v[2], v[3], v[4]);
    return p;
}

// An angle with leg c1 along y and leg c2 along x, its heel placed so that the centroid (e2 from
// the back of the leg along y, e1 from the back of the leg along x) lies at the origin.
GalazPojedyncza rolled_angle(const DaneRysunku& d, const Wynik<Katownik>& odczyt) {
    if (!odczyt) return odczyt.failure();
    const Katownik& k = odczyt.value();
    const Single a = static_cast<Single>(k.c1), b = static_cast<Single>(k.c2);
    // `e2` becomes the x offset and `e1` the y offset of the heel. The extents are twice the toe's
    // distance from the centroid; for example, b = 100 and ex = 28 give a width of 144.
    const Single ex = static_cast<Single>(k.e2), ey = static_cast<Single>(k.e1);
    auto p = with_extents(d, KatownikWalcowany{ex, ey, k.m}, 2 * (b - ex), 2 * (a - ey));
    p.wymiary.Wym_h = a;
    p.wymiary.Wym_b = b;
    p.wymiary.Wym_tw = static_cast<Single>(k.t);
    p.wymiary.Wym_r = static_cast<Single>(k.r);
    // Both offsets are also kept in `Wym_r1` and `Wym_e`, so the drawing result carries them.
    p.wymiary.Wym_r1 = ey;
    p.wymiary.Wym_e = ex;
    return p;
}

// Channels: 13 numbers a row; 1 to 5 the profile, 13 the centroid's distance from the back of
// the web. A family of a combined file (cAST after the cnor rows) reads the file of its first
// family, by the first family's code.
GalazPojedyncza rolled_channel(const DaneRysunku& d, const core::TypPrzekroju& typ, bool rownolegle) {
    const core::TypPrzekroju* pierwsza = core::rolled_family(typ.katalog.ksztalt, typ.katalog.rodzina);
    // When no first family is found, the channel's own code names the file.
    const std::string plik = core::family_file(pierwsza ? pierwsza->kod : typ.kod);
    const auto w = channel_profile(d.program_dir, plik, profile_record(d), d.wymiary);
    if (!w) return w.failure();
    // The centroid offset e is read from `Wym_r1` of the profile just read.
    const Single b = w.value().Wym_b, e = w.value().Wym_r1;
    // Unlike the other builders, this one starts from the catalogue profile rather than the
    // input's dimensions, so the extents are set here by hand.
    PrzekrojPojedynczy p{w.value(), CeownikWalcowany{rownolegle, e}, std::nullopt, std::nullopt};
    // The back of the web lies at x = -e and the toes at b - e, so the width extent is 2(b - e).
    p.wymiary.Zasieg_x = 2 * (b - e);
    p.wymiary.Zasieg_y = p.wymiary.Wym_h;
    return p;
}

GalazPojedyncza rolled_tee(const DaneRysunku& d, FormaTeownika forma) {
    const auto n = core::Wymiary_wal(d.program_dir, d.Typ_przekroju, profile_record(d));
    if (!n) return catalogue_error(n.failure());
    const auto& v = n.value();
    // `v[5]` places the flange face at y = e, and the height extent below is 2(h - e).
    const Single h = v[0], b = v[1], e = v[5];
    auto p = with_extents(d, TeownikWalcowany{forma, e}, b, 2 * (h - e));
    set_profile(p.wymiary, h, b, v[2], v[3], v[4]);
    p.wymiary.Wym_r1 = e;
    return p;
}

void box(ui::Canvas& c, double x, double y, double dx, double dy) {
    // dx and dy are signed, so a negative size draws the box towards the negative axis from (x,
    // y).
    c.line(x, y, x + dx, y + dy, ui::LineShape::box);
}

// Outlines of the plate sections: boxes, 1 mm clear where two plates meet.
struct ObrysPojedynczy {
    ui::Canvas& c;
    const WymiaryRysunku& w;

    void operator()(const Rura& s) {
        c.circle(0, 0, s.D / 2);
        c.circle(0, 0, s.D / 2 - s.t);
    }
    void operator()(const DwuteownikSpawany&) { Rysuj_dwuteownik_spawany(c, w, 0, 0); }
    void operator()(const CeownikSpawany& s) {
        // The web stands between the flanges with 1 mm clear at each end, all measured from the
        // back of the web at x = -e.
        box(c, -s.e, -s.h / 2 + s.tf + 1, s.tw, s.h - 2 * (s.tf + 1));
        box(c, -s.e, -s.h / 2, s.bf, s.tf);
        box(c, -s.e, s.h / 2, s.bf, -s.tf);
    }
    void operator()(const DwuteownikNiesymetryczny& s) {
        const double top = s.h / 2 - s.ys;
        // The web starts 1 mm below the top flange and is shorter than h by both flange
        // thicknesses plus 2 mm.
        box(c, -s.tw / 2, top - s.tf - 1, s.tw, -(s.h - s.tf - s.tf2 - 2));
        box(c, -s.bf / 2, top, s.bf, -s.tf);
        box(c, -s.bf2 / 2, top - s.h, s.bf2, s.tf2);
    }
    void operator()(const KrzyzBlach& s) {
        box(c, -s.t / 2, -s.h / 2, s.t, s.h);
        // Each half of the horizontal plate stops 1 mm clear of the vertical plate: its length is
        // (L - t - 2) / 2, drawn inwards from one end.
        box(c, -s.L / 2, s.t2 / 2, (s.L - s.t - 2) / 2, -s.t2);
        box(c, s.L / 2, s.t2 / 2, -(s.L - s.t - 2) / 2, -s.t2);
    }
    void operator()(const Skrzynka& s) {
        // The web height leaves 1 mm clear under each flange.
        const double hw = s.h - 2 * s.tf - 2;
        box(c, -s.b / 2, -s.h / 2, s.b, s.tf);
        box(c, -s.b / 2, s.h / 2, s.b, -s.tf);
        // The webs sit at the outer faces ±s/2 and are drawn inwards by tw.
        box(c, -s.s / 2, -hw / 2, s.tw, hw);
        box(c, s.s / 2, -hw / 2, -s.tw, hw);
    }
    void operator()(const RuraProstokatna& s) { draw_rectangular_tube(c, 0, 0, s.b, s.h, s.t, s.r); }
    void operator()(const KrzyzTeownikow& s) {
        // The horizontal web lies between the end plates with 1 mm clear at each. lv makes each
        // vertical half start 1 mm past ±tv/2 and end at the flange plate's inner face, H/2 - tfv.
        const double lh = s.B - 2 * s.tfh - 2;
        const double lv = (s.H - 2 * s.tfv - 2) / 2 - s.tv / 2;
        box(c, -lh / 2, -s.th / 2, lh, s.th);
        box(c, -s.B / 2, -s.bh / 2, s.tfh, s.bh);
        box(c, s.B / 2, -s.bh / 2, -s.tfh, s.bh);
        box(c, -s.tv / 2, s.tv / 2 + 1, s.tv, lv);
        box(c, -s.tv / 2, -s.tv / 2 - 1, s.tv, -lv);
        box(c, -s.bv / 2, -s.H / 2, s.bv, s.tfv);
        box(c, -s.bv / 2, s.H / 2, s.bv, -s.tfv);
    }
    void operator()(const TeownikSpawany& s) {
        // The stem runs from 1 mm below the flange down to y = ys - h.
        box(c, -s.tw / 2, s.ys - s.tf - 1, s.tw, -(s.h - s.tf - 1));
        box(c, -s.bf / 2, s.ys, s.bf, -s.tf);
    }
    void operator()(const DwuteownikWalcowany& s) { Rysuj_dwuteownik(c, w, 0, 0, s.forma); }
    // The anchor is the heel at (-ex, -ey), so the centroid falls on the origin.
    void operator()(const KatownikWalcowany& s) { Rysuj_katownik(c, w, -s.ex, -s.ey, 1); }
    void operator()(const CeownikWalcowany& s) {
        if (s.rownolegle)
            Rysuj_ceownik_rown(c, w, -s.e, 0, 2);
        else
            Rysuj_ceownik(c, w, -s.e, 0, 2);
    }
    void operator()(const TeownikWalcowany& s) { draw_tee(c, w, 0, s.e, s.forma); }
};

}  // namespace

std::optional<Wynik<PrzekrojPojedynczy>> prepare_single(const DaneRysunku& d) {
    using core::Obrys;
    // An unknown code gives nullopt, so `prepare_section` tries the other kinds.
    const core::TypPrzekroju* typ = core::find_section_type(d.Typ_przekroju);
    if (!typ) return std::nullopt;
    switch (typ->obrys) {
        case Obrys::Rura:
            return round_tube(d);
        case Obrys::DwuteownikSpawany:
            return welded_i(d);
        case Obrys::CeownikSpawany:
            return welded_channel(d);
        case Obrys::DwuteownikNiesymetryczny:
            return unequal_welded_i(d);
        case Obrys::KrzyzBlachRowny:
            return plate_cross(d, true);
        case Obrys::KrzyzBlach:
            return plate_cross(d, false);
        case Obrys::Skrzynka:
            return box_girder(d);
        case Obrys::RuraProstokatna:
            return rectangular_tube(d);
        case Obrys::KrzyzTeownikowRowny:
            return tee_cross(d, true);
        case Obrys::KrzyzTeownikow:
            return tee_cross(d, false);
        case Obrys::TeownikSpawany:
            return welded_tee(d);
        case Obrys::Dwuteownik:
            return rolled_i(d, false);
        case Obrys::DwuteownikDhin:
            return rolled_i(d, true);
        // Every equal angle family lies in Krow.WAL (krow.WAL names the same file).
        case Obrys::KatownikRownoramienny:
            return rolled_angle(d, equal_angle(d.program_dir, profile_record(d)));
        case Obrys::KatownikNierownoramienny:
            return rolled_angle(d, unequal_angle(d.program_dir, profile_record(d)));
        case Obrys::Ceownik:
            return rolled_channel(d, *typ, false);
        case Obrys::CeownikRownolegly:
            return rolled_channel(d, *typ, true);
        case Obrys::TeownikPochyly14:
            return rolled_tee(d, FormaTeownika::pochyle14);
        case Obrys::TeownikRownolegly:
            return rolled_tee(d, FormaTeownika::rownolegle);
        case Obrys::TeownikPochyly2:
            return rolled_tee(d, FormaTeownika::pochyle2);
        // A known code whose outline is not a single section also gives nullopt.
        default:
            return std::nullopt;
    }
}

void draw_single(ui::Canvas& canvas, const PrzekrojPojedynczy& przekroj) {
    // The visitor holds references to the canvas and the dimensions for this call only.
    std::visit(ObrysPojedynczy{canvas, przekroj.wymiary}, przekroj.ksztalt);
}

}  // namespace drawing
