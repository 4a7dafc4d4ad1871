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

// A spacing below the one at which the parts `czesci` (branches, profiles) just touch: they would
// overlap, their material counted twice. Touching is a real member and stays. The bound is taken to
// a hundredth of a millimetre (the step the section-properties engine allows a touching spacing),
// in the precision the box is read in, so that the touching spacing typed as it stands is that
// spacing.
RegulaPola no_overlap(int pole, double styk_mm, std::string_view czesci, const support::Locale& locale) {
    constexpr double krok = exchange::kTouchingSpacingStep_mm;
    const auto granica = static_cast<Single>(std::round(styk_mm / krok) * krok);
    return from_below(pole, granica, true,
                      "co najmniej " + core::range_text(granica, locale) + " (przy mniejszym rozstawie " +
                          std::string(czesci) + " nachodzą na siebie)");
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
    return r;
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
    switch (typ.kontrola) {
        case Kontrola::Skcw:
            // Channels with their flanges inward: the toes may not meet either.
            if (czesci.polka_mm)
                reguly.push_back(from_below(1, 2.0f * *czesci.polka_mm, false,
                                            "więcej niż dwie szerokości półek profilu"));
            break;
        case Kontrola::Skcz:
            // bo is the gap between the backs of the webs: back to back at 0.
            reguly.push_back(no_overlap(1, 0, "profile", locale));
            break;
        case Kontrola::Skdw:
            // bo runs between the webs' centre lines: the flange tips meet at bo = bf.
            if (czesci.polka_mm) reguly.push_back(no_overlap(1, *czesci.polka_mm, "profile", locale));
            break;
        case Kontrola::Rozstaw:
        case Kontrola::CzteryKatowniki:
            for (std::size_t i = 0; i < typ.pola.size(); ++i) {
                const int slot = typ.pola[i].slot_przekroju;
                const std::optional<double> styk = slot == 9    ? czesci.styk_ax_mm
                                                   : slot == 10 ? czesci.styk_ay_mm
                                                                : std::nullopt;
                if (styk) reguly.push_back(no_overlap(static_cast<int>(i) + 1, *styk, "gałęzie", locale));
            }
            break;
        case Kontrola::DwuteownikiSpawane:
            if (w[2]) reguly.push_back(from_below(5, 1.1f * *w[2], true, "co najmniej 1,1 wymiaru 2"));
            break;
        case Kontrola::Rury:
            if (!w[1]) break;
            if (typ.sloty.przewiazki == 0) {  // the three-tube member
                reguly.push_back(from_below(3, 1.1f * *w[1], true, "co najmniej 1,1 wymiaru 1"));
            } else {
                reguly.push_back(from_below(3, *w[1], false, "więcej niż wymiar 1"));
                reguly.push_back(from_below(4, *w[1], false, "więcej niż wymiar 1"));
            }
            break;
        case Kontrola::Rurp:  // boxes h, bf, t, r
            if (w[2] && w[3])
                reguly.push_back(corner_radius(4, qv.Wymiar_min[static_cast<std::size_t>(typ.pola[3].limit)],
                                               *w[2], *w[3], "wymiaru 2", "wymiar 3", locale));
            break;
        case Kontrola::RuryKwadratowe: {  // boxes b, t, r, ax, ay
            if (!w[1]) break;
            const Single b = *w[1];
            if (w[2])
                reguly.push_back(corner_radius(3, qv.Wymiar_min[static_cast<std::size_t>(typ.pola[2].limit)],
                                               b, *w[2], "wymiaru 1", "wymiar 2", locale));
            reguly.push_back(from_below(4, b, false, "więcej niż wymiar 1"));
            reguly.push_back(from_below(5, b, false, "więcej niż wymiar 1"));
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
        const auto k = static_cast<std::size_t>(r.pole);
        if (w[k] && r.accepts(*w[k])) continue;
        teksty[k] = support::format_mask(accepted_value(r, w[k]), "", locale);
        w[k] = accepted_value(r, w[k]);
    }
    return teksty;
}

}  // namespace section
