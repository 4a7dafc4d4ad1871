#include "app/drawing/multi_branch_sections.h"

#include <cmath>
#include <string_view>
#include <type_traits>

#include "app/core/section_types.h"
#include "app/drawing/angle_outlines.h"
#include "app/drawing/channel_outlines.h"
#include "app/drawing/family_profiles.h"
#include "app/drawing/i_outlines.h"

namespace drawing {

namespace {

using Galaz = Wynik<PrzekrojWielogaleziowy>;

// Slot k in mm: the dimension slots hold cm.
Single mm_of(const DaneRysunku& d, int k) { return static_cast<Single>(10 * d.Przekroj[k]); }
// The spacings of slots 9 and 10 are mm as typed.
Single spacing(const DaneRysunku& d, int k) { return static_cast<Single>(d.Przekroj[k]); }
int number_in(const DaneRysunku& d, int k) { return record_number(d.Przekroj[k]); }

PrzekrojWielogaleziowy with_extents(const WymiaryRysunku& w, KsztaltWielogaleziowy k, double Zasieg_x,
                                    double Zasieg_y) {
    PrzekrojWielogaleziowy p{w, std::move(k), std::nullopt};
    p.wymiary.Zasieg_x = static_cast<Single>(Zasieg_x);
    p.wymiary.Zasieg_y = static_cast<Single>(Zasieg_y);
    return p;
}

// ---- I branches ----

// Rolled: the family is the whole part of slot 4, the record slot 5.
Galaz rolled_i_branches(const DaneRysunku& d, int ile) {
    const int rodzina = whole_part(d.Przekroj[4]);
    const auto w = i_section_profile(d.program_dir, rodzina, number_in(d, 5), d.wymiary);
    if (!w) return w.failure();
    const double ax = spacing(d, 9), b = w.value().Wym_b;
    GalezieDwuteowe g{false, rodzina,
                      ile == 2 ? std::vector<double>{ax / 2, -ax / 2} : std::vector<double>{0, ax, -ax}};
    return with_extents(w.value(), g, (ile - 1) * ax + b, w.value().Wym_h);
}

// Welded: h, b, tf, tw in slots 5 to 8.
Galaz welded_i_branches(const DaneRysunku& d, int ile) {
    WymiaryRysunku w = d.wymiary;
    w.Wym_h = mm_of(d, 5);
    w.Wym_b = mm_of(d, 6);
    w.Wym_tf = mm_of(d, 7);
    w.Wym_tw = mm_of(d, 8);
    const double ax = spacing(d, 9);
    GalezieDwuteowe g{true, 0,
                      ile == 2 ? std::vector<double>{-ax / 2, ax / 2} : std::vector<double>{-ax, ax, 0}};
    return with_extents(w, g, (ile - 1) * ax + w.Wym_b, w.Wym_h);
}

// ---- Channels: family slot 3, record slot 4, webs ay apart ----

Galaz channel_branches(const DaneRysunku& d, bool polkami_do_siebie) {
    const int rodzina = number_in(d, 3);
    const auto w = channel_profile(d.program_dir, rodzina, number_in(d, 4), d.wymiary);
    if (!w) return w.failure();
    const double ay = spacing(d, 10);
    const double Zasieg_y = polkami_do_siebie ? ay : ay + 2 * w.value().Wym_b;
    return with_extents(w.value(), DwaCeownikiGalezie{rodzina == 4, polkami_do_siebie, ay}, w.value().Wym_h,
                        Zasieg_y);
}

// ---- Tubes ----

std::vector<ui::Point> corners(double ax, double ay, std::initializer_list<ui::Point> znaki) {
    std::vector<ui::Point> p;
    for (const ui::Point z : znaki) p.push_back({z.x * ax / 2, z.y * ay / 2});
    return p;
}

Galaz four_round_tubes(const DaneRysunku& d) {
    const Single D = mm_of(d, 4), t = mm_of(d, 5);
    WymiaryRysunku w = d.wymiary;
    w.Wym_tf = t;
    w.Wym_r = D / 2 - t;
    const double ax = spacing(d, 9), ay = spacing(d, 10);
    Rury r{false, D, t, w.Wym_r, corners(ax, ay, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})};
    return with_extents(w, r, D + ax, D + ay);
}

// Three tubes at the corners of an equilateral triangle of side a, one on the y axis above the
// other two; c = a / sqrt 3 is each axis's distance from the centroid. The height handed to the
// scale is 2 c + D/2.
Galaz three_round_tubes(const DaneRysunku& d) {
    const Single R = static_cast<Single>(5 * d.Przekroj[4]);
    const Single t = mm_of(d, 5);
    WymiaryRysunku w = d.wymiary;
    w.Wym_r = R - t;
    const double a = spacing(d, 9);
    const double c = 2 * std::sqrt(3.0) * (a / 2) / 3;
    Rury r{false, 2 * R, t, w.Wym_r, {{0, c}, {a / 2, -c / 2}, {-a / 2, -c / 2}}};
    return with_extents(w, r, 2 * (a / 2 + R), 2 * c + R);
}

// Square tubes: side b in slot 4 (slot 5 holds the same), wall t slot 6, inner corner radius slot 7.
Galaz square_tubes(const DaneRysunku& d) {
    const Single b = mm_of(d, 4), t = mm_of(d, 6), r = mm_of(d, 7);
    WymiaryRysunku w = d.wymiary;
    w.Wym_b = b;
    w.Wym_tf = t;
    w.Wym_r = r;
    const double ax = spacing(d, 9), ay = spacing(d, 10);
    Rury k{true, b, t, r, corners(ax, ay, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})};
    auto p = with_extents(w, k, b + ax, b + ay);
    p.Tmax_przekroju = t;
    return p;
}

// ---- Angles ----

// The angle's legs and offsets in the drawing dimensions: `pionowa` is the leg standing along y;
// Wym_r1 takes the offset measured along it (the depth of the member's x axis above the backs of
// the horizontal legs), Wym_e the other one.
WymiaryRysunku with_angle(const DaneRysunku& d, const Katownik& k, bool c1_pionowa) {
    WymiaryRysunku w = d.wymiary;
    w.Wym_h = static_cast<Single>(c1_pionowa ? k.c1 : k.c2);
    w.Wym_b = static_cast<Single>(c1_pionowa ? k.c2 : k.c1);
    w.Wym_tw = static_cast<Single>(k.t);
    w.Wym_r = static_cast<Single>(k.r);
    w.Wym_r1 = static_cast<Single>(c1_pionowa ? k.e1 : k.e2);
    w.Wym_e = static_cast<Single>(c1_pionowa ? k.e2 : k.e1);
    return w;
}

enum class Katalog { krow, knro };

Wynik<Katownik> read_angle(const DaneRysunku& d, Katalog katalog, int rekord) {
    return katalog == Katalog::krow ? equal_angle(d.program_dir, rekord)
                                    : unequal_angle(d.program_dir, rekord);
}

// w2k1 to w2k6: record slot 3, heels ax apart (over the vertical legs' backs with the legs
// inward, clear between them with the legs outward).
Galaz two_angles(const DaneRysunku& d, Katalog katalog, bool c1_pionowa, bool na_zewnatrz) {
    const auto k = read_angle(d, katalog, number_in(d, 3));
    if (!k) return k.failure();
    const WymiaryRysunku w = with_angle(d, k.value(), c1_pionowa);
    const double ax = spacing(d, 9), e = w.Wym_r1;
    const double Zasieg_x = na_zewnatrz ? ax + 2 * w.Wym_b : ax;
    return with_extents(w, DwaKatowniki{na_zewnatrz, ax, e}, Zasieg_x, 2 * (w.Wym_h - e));
}

Galaz four_angles(const DaneRysunku& d) {
    const auto k = equal_angle(d.program_dir, number_in(d, 3));
    if (!k) return k.failure();
    const double ax = spacing(d, 9), ay = spacing(d, 10);
    return with_extents(with_angle(d, k.value(), true), CzteryKatowniki{ax, ay}, ax, ay);
}

// w2k7: slot 3 the catalogue (1 equal, 2 unequal legs), slot 4 the record.
Galaz angle_cross(const DaneRysunku& d) {
    const int rodzaj = number_in(d, 3);
    if (rodzaj != 1 && rodzaj != 2) {
        return BladRysunku{"Przekrój z dwóch kątowników na krzyż wskazuje nieznany rodzaj kątowników nr " +
                           std::to_string(rodzaj) + " (1 – równoramienne, 2 – nierównoramienne)."};
    }
    const auto k = read_angle(d, rodzaj == 1 ? Katalog::krow : Katalog::knro, number_in(d, 4));
    if (!k) return k.failure();
    const WymiaryRysunku w = with_angle(d, k.value(), true);
    return with_extents(w, KrzyzKatownikow{k.value().m}, 2 * w.Wym_b + w.Wym_tw, 2 * w.Wym_h + w.Wym_tw);
}

struct Obrys {
    ui::Canvas& c;
    const WymiaryRysunku& w;

    void operator()(const GalezieDwuteowe& s) {
        for (const double x : s.x) {
            if (s.spawane)
                Rysuj_dwuteownik_spawany(c, w, x, 0);
            else
                Rysuj_dwuteownik(c, w, x, 0, s.forma);
        }
    }
    // Flanges away from the x axis (w2c1: up, then down) or towards it (w2c2).
    void operator()(const DwaCeownikiGalezie& s) {
        const int gorny = s.polkami_do_siebie ? 3 : 1, dolny = s.polkami_do_siebie ? 1 : 3;
        auto rysuj = s.rownolegle ? Rysuj_ceownik_rown : Rysuj_ceownik;
        rysuj(c, w, 0, s.ay / 2, gorny);
        rysuj(c, w, 0, -s.ay / 2, dolny);
    }
    void operator()(const Rury& s) {
        for (const ui::Point p : s.srodki) {
            if (s.kwadratowe) {
                Rysuj_rure_kwadratowa(c, p.x, p.y, s.r, s.r + s.t, s.s - 2 * (s.r + s.t));
            } else {
                c.circle(p.x, p.y, s.r);
                c.circle(p.x, p.y, s.s / 2);
            }
        }
    }
    // Heels at the corners, legs along the sides.
    void operator()(const CzteryKatowniki& s) {
        Rysuj_katownik(c, w, -s.ax / 2, -s.ay / 2, 1);
        Rysuj_katownik(c, w, s.ax / 2, -s.ay / 2, 2);
        Rysuj_katownik(c, w, s.ax / 2, s.ay / 2, 3);
        Rysuj_katownik(c, w, -s.ax / 2, s.ay / 2, 4);
    }
    void operator()(const DwaKatowniki& s) {
        Rysuj_katownik(c, w, s.ax / 2, -s.e, s.na_zewnatrz ? 1 : 2);
        Rysuj_katownik(c, w, -s.ax / 2, -s.e, s.na_zewnatrz ? 2 : 1);
    }
    void operator()(const KrzyzKatownikow&) {
        const double t = w.Wym_tw;
        Rysuj_katownik(c, w, -t / 2, t / 2, 2);
        Rysuj_katownik(c, w, t / 2, -t / 2, 4);
    }
};

}  // namespace

std::optional<Wynik<PrzekrojWielogaleziowy>> prepare_multi_branch(const DaneRysunku& d) {
    const core::TypPrzekroju* typ = core::find_section_type(d.Typ_przekroju);
    if (!typ) return std::nullopt;
    switch (typ->obrys) {
        case core::Obrys::DwuteownikiWalcowane:
            return rolled_i_branches(d, typ->galezie);
        case core::Obrys::DwuteownikiSpawane:
            return welded_i_branches(d, typ->galezie);
        case core::Obrys::DwaCeowniki:
            return channel_branches(d, false);
        case core::Obrys::DwaCeownikiPolkamiDoSiebie:
            return channel_branches(d, true);
        case core::Obrys::DwaKatowniki:
            // Two angles: the catalogue of their legs, whether leg c1 (the first of the row) stands
            // along y, legs outward.
            return two_angles(d, typ->profil.rownoramienne ? Katalog::krow : Katalog::knro,
                              typ->katowniki.c1_pionowo, typ->katowniki.na_zewnatrz);
        case core::Obrys::KrzyzKatownikow:
            return angle_cross(d);
        case core::Obrys::CzteryKatowniki:
            return four_angles(d);
        case core::Obrys::RuryOkragle:
            return typ->galezie == 3 ? three_round_tubes(d) : four_round_tubes(d);
        case core::Obrys::RuryKwadratowe:
            return square_tubes(d);
        default:
            return std::nullopt;
    }
}

RozstawStyku touching_spacings(const PrzekrojWielogaleziowy& przekroj) {
    const WymiaryRysunku& w = przekroj.wymiary;
    const double b = w.Wym_b, h = w.Wym_h;
    return std::visit(
        [&](const auto& s) -> RozstawStyku {
            using K = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<K, GalezieDwuteowe>) {
                if (s.spawane) return {};
                return {b, std::nullopt};
            } else if constexpr (std::is_same_v<K, DwaCeownikiGalezie>) {
                return {std::nullopt, s.polkami_do_siebie ? 2 * b : 0.0};
            } else if constexpr (std::is_same_v<K, DwaKatowniki>) {
                return {s.na_zewnatrz ? 0.0 : 2 * b, std::nullopt};
            } else if constexpr (std::is_same_v<K, CzteryKatowniki>) {
                return {2 * b, 2 * h};
            } else {
                return {};
            }
        },
        przekroj.ksztalt);
}

void draw_multi_branch(ui::Canvas& canvas, const PrzekrojWielogaleziowy& przekroj) {
    std::visit(Obrys{canvas, przekroj.wymiary}, przekroj.ksztalt);
}

}  // namespace drawing
