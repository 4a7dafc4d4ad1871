#include "app/section/box_rules.h"

#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/core/katalog.h"
#include "app/core/numbers.h"
#include "app/drawing/multi_branch_sections.h"
#include "app/drawing/state_adapter.h"
#include "exchange/section_file.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/number_format.h"

namespace section {

namespace {

using core::Single;

RegulaPola from_below(int pole, Single od, bool wlacznie, std::string opis) {
    RegulaPola r;
    r.pole = pole;
    r.od = od;
    r.od_wlacznie = wlacznie;
    r.opis = std::move(opis);
    return r;
}

// At most `do_` (the bound itself accepted).
RegulaPola from_above(int pole, Single do_, std::string opis) {
    RegulaPola r;
    r.pole = pole;
    r.do_ = do_;
    r.opis = std::move(opis);
    return r;
}

// A rule named on its box whose bounds are for the value of box `pole_wartosci`.
RegulaPola for_value_of(int pole_wartosci, RegulaPola r) {
    r.pole_wartosci = pole_wartosci;
    return r;
}

// A rule of a box the section alone bounds: the main window proposes by it.
RegulaPola proposed(RegulaPola r) {
    r.proponowana = true;
    return r;
}

// A rule that takes the rolled profile's flange width.
RegulaPola of_profile(RegulaPola r) {
    r.z_profilu = true;
    return r;
}

// From the lower bound of the box's own limit up to another box (`gorna` says which):
// "dopuszczalne są wartości od 10 do wymiaru 1".
RegulaPola from_limit_to(const core::QV11& qv, const core::TypPrzekroju& typ, int pole, Single do_,
                         bool do_wlacznie, std::string_view gorna, const support::Locale& locale) {
    const Single min =
        qv.Wymiar_min[static_cast<std::size_t>(typ.pola[static_cast<std::size_t>(pole - 1)].limit)];
    RegulaPola r =
        from_below(pole, min, true,
                   "dopuszczalne są wartości od " + core::range_text(min, locale) + " " + std::string(gorna));
    r.do_ = do_;
    r.do_wlacznie = do_wlacznie;
    return r;
}

// How far a box's cover plate may reach past the profiles it joins, both sides together: ten of its
// thicknesses.
Single plate_overhang_mm(Single t_mm) { return 10.0f * t_mm; }

// At least kRozstawGalezi times box `galaz`, the branch's width: "co najmniej 1,1 wymiaru 2".
RegulaPola branch_spacing(int pole, Single szerokosc, int galaz, const support::Locale& locale) {
    return proposed(from_below(
        pole, kRozstawGalezi * szerokosc, true,
        "co najmniej " + core::range_text(kRozstawGalezi, locale) + " wymiaru " + std::to_string(galaz)));
}

// A spacing below the one at which the parts `czesci` (branches, profiles) just touch: they would
// overlap, their material counted twice. Touching is a real member and stays. The bound is the
// least spacing the section-properties engine takes too (exchange::least_spacing_mm, the touching
// spacing to a hundredth of a millimetre), in the precision the box is read in, so that the
// touching spacing typed as it stands is that spacing.
RegulaPola no_overlap(int pole, double styk_mm, std::string_view czesci, const support::Locale& locale) {
    const auto granica = static_cast<Single>(exchange::least_spacing_mm(styk_mm));
    return proposed(from_below(pole, granica, true,
                               "co najmniej " + core::range_text(granica, locale) +
                                   " (przy mniejszym rozstawie " + std::string(czesci) +
                                   " nachodzą na siebie)"));
}

// The inner corner radius of a tube of width b [mm] and wall t: from its limit to less than b/2 - t,
// where the outer corners meet (a straight part of the wall stays, so that the centre line the
// section-properties engine takes keeps a length of 0 or more whatever the decimals).
RegulaPola corner_radius(int pole, Single r_min, Single b, Single t, std::string_view szerokosc,
                         std::string_view scianka, const support::Locale& locale) {
    RegulaPola r = from_below(pole, r_min, true,
                              "dopuszczalne są wartości od " + core::range_text(r_min, locale) +
                                  " do wartości mniejszej od połowy " + std::string(szerokosc) +
                                  " pomniejszonej o " + std::string(scianka));
    r.do_ = b / 2.0f - t;
    r.do_wlacznie = false;
    return proposed(r);
}

}  // namespace

bool RegulaPola::accepts(Single v) const {
    if (od && !(od_wlacznie ? v >= *od : v > *od)) return false;
    return !do_ || (do_wlacznie ? v <= *do_ : v < *do_);
}

support::Result<std::vector<Single>, std::string> built_up_profile_row(
    const core::QV11& qv, const std::filesystem::path& program_dir, core::Wybierak rodziny) {
    const bool ceownik = rodziny == core::Wybierak::Ceowniki;
    const double slot3 = qv.Przekroj[3].value();
    const long rodzina = std::fabs(slot3) < 1e6 ? std::lround(slot3) : 0;
    const core::TypPrzekroju* typ =
        rodzina >= 1 && rodzina <= 99
            ? core::rolled_family(ceownik ? 2 : 1, static_cast<core::Integer>(rodzina))
            : nullptr;
    if (!typ) return std::string("Nie wybrano profilu z katalogu: nieznana rodzina profili.");
    const std::string nazwa = core::family_file(typ->kod);
    const std::filesystem::path plik = support::resolve(program_dir, nazwa);
    auto bytes =
        support::bytes_or_failure(support::read_input_file(plik), nazwa, core::catalogue_missing_text(nazwa));
    if (!bytes) return bytes.failure().text;
    std::istringstream in(std::move(bytes.value()));
    const int rekord = static_cast<int>(std::lround(qv.Przekroj[4].value()));
    auto wiersz = core::read_catalogue_row(in, plik.filename().string(), rekord, ceownik ? 13 : 5);
    if (!wiersz) return wiersz.failure().text;
    return wiersz.value();
}

support::Result<CzesciPrzekroju, std::string> section_parts(const core::QV11& qv,
                                                            const core::TypPrzekroju& typ,
                                                            const std::filesystem::path& program_dir) {
    using core::Kontrola;
    CzesciPrzekroju czesci;
    switch (typ.kontrola) {
        case Kontrola::Skcw:
        case Kontrola::Skcz:
        case Kontrola::Skdw: {
            const auto wiersz = built_up_profile_row(qv, program_dir, typ.profil.wybierak);
            if (!wiersz) return wiersz.failure();
            czesci.polka_mm = wiersz.value()[1] * 10.0f;  // the row's flange width is in cm
            break;
        }
        case Kontrola::Rozstaw:
        case Kontrola::CzteryKatowniki: {
            const auto przekroj = drawing::prepare_multi_branch(drawing::drawing_input(qv, program_dir));
            if (!przekroj) break;
            if (!*przekroj) return przekroj->failure().text;
            const drawing::RozstawStyku styk = drawing::touching_spacings(przekroj->value());
            czesci.styk_ax_mm = styk.ax_mm;
            czesci.styk_ay_mm = styk.ay_mm;
            break;
        }
        default:
            break;
    }
    return czesci;
}

std::vector<RegulaPola> box_rules(const core::QV11& qv, const core::TypPrzekroju& typ,
                                  const std::array<std::optional<Single>, 9>& w,
                                  const CzesciPrzekroju& czesci, const support::Locale& locale) {
    using core::Kontrola;
    std::vector<RegulaPola> reguly;
    const auto add = [&reguly](RegulaPola r) { reguly.push_back(std::move(r)); };
    // The flange width of the section's rolled profile [mm], where it is known.
    const std::optional<Single>& bfp = czesci.polka_mm;
    switch (typ.kontrola) {
        case Kontrola::Dtsn:  // h, bf, tf, tw, bf2, tf2: the lower flange narrower than the upper
            if (w[2])
                add(from_limit_to(qv, typ, 5, *w[2], false, "do mniej niż wymiar 2 (półka węższa od górnej)",
                                  locale));
            break;
        case Kontrola::Krz1:  // h, t: the plates' thickness at most half the height
            if (w[1])
                add(for_value_of(
                    2, from_above(1, *w[1] / 2.0f, "wymiar 2 nie może przekraczać połowy tego wymiaru")));
            break;
        case Kontrola::Krz2:  // h, tw, b, tf
            if (w[1])
                add(for_value_of(
                    4, from_above(3, *w[1] / 2.0f, "wymiar 4 nie może przekraczać połowy wymiaru 1")));
            if (w[1]) add(from_limit_to(qv, typ, 3, *w[1], true, "do wymiaru 1", locale));
            if (w[3])
                add(for_value_of(
                    2, from_above(1, *w[3] / 2.0f, "wymiar 2 nie może przekraczać połowy wymiaru 3")));
            break;
        case Kontrola::Rurp:  // h, bf, t, r
            if (w[1]) add(from_limit_to(qv, typ, 2, *w[1], true, "do wymiaru 1", locale));
            if (w[2]) add(from_above(3, *w[2] / 2.0f, "nie więcej niż połowa wymiaru 2"));
            if (w[2] && w[3])
                add(corner_radius(4, qv.Wymiar_min[static_cast<std::size_t>(typ.pola[3].limit)], *w[2], *w[3],
                                  "wymiaru 2", "wymiar 3", locale));
            break;
        case Kontrola::Teos:  // h, bf, tw, tf
            if (w[1])
                add(for_value_of(
                    3, from_above(2, *w[1] / 2.0f, "wymiar 3 nie może przekraczać połowy wymiaru 1")));
            if (w[2]) add(from_above(4, *w[2] / 2.0f, "nie więcej niż połowa wymiaru 2"));
            break;
        case Kontrola::Skrz:  // h, b, t, bf, tf
            if (w[4])
                add(for_value_of(2,
                                 from_below(3, *w[4], true, "wymiar 2 nie może być mniejszy od wymiaru 4")));
            if (w[2] && w[4])
                add(for_value_of(3,
                                 from_above(4, (*w[2] - *w[4]) / 2.0f,
                                            "wymiar 3 nie może przekraczać połowy różnicy wymiarów 2 i 4")));
            break;
        case Kontrola::Krts:  // h, b, ...
            if (w[1]) add(from_above(2, *w[1] / 2.0f, "nie więcej niż połowa wymiaru 1"));
            break;
        case Kontrola::Krt2:  // h, b, tw1, tw2, hf, tf1, bf, tf2
            if (w[2]) add(from_above(7, *w[2], "nie więcej niż wymiar 2"));
            if (w[1]) add(from_above(5, *w[1], "nie więcej niż wymiar 1"));
            break;
        case Kontrola::Skcw: {  // bo, b, t: channels with their flanges inward
            if (w[1] && w[3])
                add(from_above(2, *w[1] + plate_overhang_mm(*w[3]),
                               "nie więcej niż wymiar 1 i dziesięć grubości blachy (wymiar 3)"));
            if (!bfp) break;
            if (w[1])
                add(of_profile(from_below(2, *w[1] - 2.0f * *bfp, true,
                                          "nie mniej niż wymiar 1 bez dwóch szerokości półek profilu")));
            // The toes may not meet either.
            add(of_profile(
                proposed(from_below(1, 2.0f * *bfp, false, "więcej niż dwie szerokości półek profilu"))));
            break;
        }
        case Kontrola::Skcz:  // bo, b, t: channels back to back
            if (w[1]) add(from_below(2, *w[1], true, "nie mniej niż wymiar 1"));
            if (bfp && w[1] && w[3])
                add(of_profile(from_above(
                    2, *w[1] + 2.0f * *bfp + plate_overhang_mm(*w[3]),
                    "nie więcej niż wymiar 1, dwie szerokości półek profilu i dziesięć grubości blachy")));
            // bo is the gap between the backs of the webs: back to back at 0.
            add(no_overlap(1, 0, "profile", locale));
            break;
        case Kontrola::Skdw:  // bo, b, t: two I-sections
            if (!bfp) break;
            if (w[1] && w[3])
                add(of_profile(for_value_of(
                    2, from_above(
                           3, *w[1] + *bfp + plate_overhang_mm(*w[3]),
                           "wymiar 2 nie może przekraczać wymiaru 1, szerokości półki profilu i dziesięciu "
                           "grubości blachy"))));
            if (w[1])
                add(of_profile(from_below(2, *w[1] - *bfp, true,
                                          "nie mniej niż wymiar 1 bez szerokości półki profilu")));
            // bo runs between the webs' centre lines: the flange tips meet at bo = bf.
            add(of_profile(no_overlap(1, *bfp, "profile", locale)));
            break;
        case Kontrola::Rozstaw:
        case Kontrola::CzteryKatowniki:
            for (std::size_t i = 0; i < typ.pola.size(); ++i) {
                const int slot = typ.pola[i].slot_przekroju;
                const std::optional<double> styk = slot == 9    ? czesci.styk_ax_mm
                                                   : slot == 10 ? czesci.styk_ay_mm
                                                                : std::nullopt;
                if (styk) add(no_overlap(static_cast<int>(i) + 1, *styk, "gałęzie", locale));
            }
            break;
        case Kontrola::DwuteownikiSpawane:  // h, bf, tf, tw, ax
            if (w[2]) add(branch_spacing(5, *w[2], 2, locale));
            break;
        case Kontrola::Rury:  // D, t, ax (ay)
            if (!w[1]) break;
            if (typ.sloty.przewiazki == 0) {  // the three-tube member
                add(branch_spacing(3, *w[1], 1, locale));
            } else {
                add(proposed(from_below(3, *w[1], false, "więcej niż wymiar 1")));
                add(proposed(from_below(4, *w[1], false, "więcej niż wymiar 1")));
            }
            break;
        case Kontrola::RuryKwadratowe: {  // boxes b, t, r, ax, ay
            if (!w[1]) break;
            const Single b = *w[1];
            if (w[2])
                add(corner_radius(3, qv.Wymiar_min[static_cast<std::size_t>(typ.pola[2].limit)], b, *w[2],
                                  "wymiaru 1", "wymiar 2", locale));
            add(from_above(2, b / 2.0f, "nie więcej niż połowa wymiaru 1"));
            add(proposed(from_below(4, b, false, "więcej niż wymiar 1")));
            add(proposed(from_below(5, b, false, "więcej niż wymiar 1")));
            break;
        }
        default:
            break;
    }
    return reguly;
}

Single accepted_value(const RegulaPola& r, std::optional<Single> wartosc) {
    if (wartosc && r.accepts(*wartosc)) return *wartosc;
    // Below the range (or no number): its lowest whole millimetre; above it: its highest.
    const bool ponizej = !wartosc || (r.od && !(r.od_wlacznie ? *wartosc >= *r.od : *wartosc > *r.od));
    if (ponizej && r.od) {
        Single najmniejsza = std::ceil(*r.od);
        if (!r.od_wlacznie && najmniejsza <= *r.od) najmniejsza += 1;
        return r.accepts(najmniejsza) ? najmniejsza : *r.od;
    }
    if (r.do_) {
        Single najwieksza = std::floor(*r.do_);
        if (!r.do_wlacznie && najwieksza >= *r.do_) najwieksza -= 1;
        if (r.accepts(najwieksza)) return najwieksza;
        if (r.do_wlacznie) return *r.do_;
    }
    // No whole millimetre in the range: its lower bound where that is taken.
    if (r.od && r.accepts(*r.od)) return *r.od;
    return wartosc.value_or(r.od.value_or(0));
}

std::array<std::optional<std::string>, 9> proposed_boxes(const core::QV11& qv, const PolaPrzekroju& pola,
                                                         const support::Locale& locale,
                                                         const std::filesystem::path& program_dir) {
    std::array<std::optional<std::string>, 9> teksty{};
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    if (!typ || !core::profile_chosen(*typ, qv.Przekroj)) return teksty;
    const auto czesci = section_parts(qv, *typ, program_dir);
    if (!czesci) return teksty;
    std::array<std::optional<Single>, 9> w{};
    for (std::size_t k = 1; k <= typ->pola.size() && k < w.size(); ++k) {
        const core::OdczytLiczby odczyt = core::parse_number(pola.wymiar[k], locale);
        if (odczyt.stan == core::Odczyt::Liczba) w[k] = odczyt.wartosc;
    }
    for (const RegulaPola& r : box_rules(qv, *typ, w, *czesci, locale)) {
        if (!r.proponowana) continue;
        const auto k = static_cast<std::size_t>(r.pole);
        if (w[k] && r.accepts(*w[k])) continue;
        teksty[k] = support::format_mask(accepted_value(r, w[k]), "", locale);
        w[k] = accepted_value(r, w[k]);
    }
    return teksty;
}

}  // namespace section
