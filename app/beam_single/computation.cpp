/*
 * Runs one single-span beam computation behind the data window and turns its outcome into the
 * results window's texts. oblicz checks the data, refuses support types it does not solve, checks
 * the stored loads against the span, runs statyka, then tests every result and both diagram scales
 * before setting the deflection. Each failure leaves as a NiepowodzenieObliczen with its message
 * and whether the acceptance button comes back. etykiety_wynikow formats a successful BeamResults,
 * choosing the reaction rows by the support type it carries.
 */
#include "app/beam_single/computation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/beam_single/load_checks.h"
#include "app/beam_single/statics.h"
#include "support/number_format.h"
#include "ui/services.h"

namespace beam_single {

namespace {

// Refusals of the data: error icon, and the acceptance button is never re-enabled.
NiepowodzenieObliczen odmowa(std::string text, const char* caption) {
    return {{std::move(text), ui::vbCritical, caption}, false};
}

// Arithmetic failures: exclamation icon, captioned with the program title passed in.
NiepowodzenieObliczen blad_arytmetyki(const char* text, const std::string& tytul, bool odblokuj) {
    return {{text, ui::vbExclamation, tytul}, odblokuj};
}

bool skonczone(const ReakcjePodpor& r) {
    return std::isfinite(r.RA) && std::isfinite(r.RB) && std::isfinite(r.MA) && std::isfinite(r.MB);
}

// Besides the samples, which the statics tells about.
bool wszystko_skonczone(const BeamResults& w) {
    return skonczone(w.Reakcje_k) && skonczone(w.Reakcje_d) && std::isfinite(w.Suma_obc_k) &&
           std::isfinite(w.Suma_obc_d) && std::isfinite(w.Ugiecie_ekstr) && std::isfinite(w.Ekstrema_k[0]) &&
           std::isfinite(w.Ekstrema_k[1]) && std::isfinite(w.Ekstrema_d[0]) && std::isfinite(w.Ekstrema_d[1]);
}

constexpr const char* kMaska = "### ##0.0#";

}  // namespace

Integer Typ_podparcia(const BeamData& dane) {
    // Left 1 and right 2 give 12; with left 0..1 and right 0..2 the possible types are 0, 1, 2,
    // 10, 11 and 12.
    return static_cast<Integer>(10 * dane.Podpora_lewa + dane.Podpora_prawa);
}

std::optional<Message> sprawdz_dane(const BeamData& dane) {
    if (!(dane.L_belki > 0)) return Message{"Podaj długość belki!", ui::vbCritical, kBelka};
    if (!(dane.Jx_belki > 0)) return Message{"Podaj moment bezwładności belki!", ui::vbCritical, kBelka};
    return std::nullopt;
}

support::Result<BeamResults, NiepowodzenieObliczen> oblicz(const BeamData& dane,
                                                           const std::string& tytul_programu) {
    if (auto m = sprawdz_dane(dane)) return NiepowodzenieObliczen{*m, false};
    // The type alone cannot be trusted: left 2 and right −19 also give 1, so such data fail the
    // pair test and get "Nieprawidłowe poparcie" instead of "Jeszcze nie umiem 1/11".
    const bool para_podpor = (dane.Podpora_lewa == 0 || dane.Podpora_lewa == 1) && dane.Podpora_prawa >= 0 &&
                             dane.Podpora_prawa <= 2;
    const Integer typ = Typ_podparcia(dane);
    if (para_podpor && typ == 1) return odmowa("Jeszcze nie umiem 1/11", kStatykaBelki);
    if (!para_podpor || typ == 2) return odmowa("Nieprawidłowe poparcie", kStatykaBelki);
    if (auto m = sprawdz_obciazenia_na_belce(dane)) return NiepowodzenieObliczen{*m, false};

    // A span too short to be told from 0 in metres divides the reactions by 0.
    if (static_cast<Single>(dane.L_belki / 1000.0) == 0)
        return blad_arytmetyki(kDzieleniePrzezZero, tytul_programu, false);
    bool probki_skonczone = true;
    // statyka clears probki_skonczone when a diagram sample is not finite; the remaining results
    // are tested by wszystko_skonczone.
    BeamResults w = statyka(dane, probki_skonczone);
    if (!probki_skonczone || !wszystko_skonczone(w))
        return blad_arytmetyki(kPrzepelnienie, tytul_programu, true);

    // The diagrams are scaled by the largest design moment and by the largest deflection.
    const Single m = std::max(std::fabs(w.Ekstrema_d[0]), std::fabs(w.Ekstrema_d[1]));
    if (m == 0 || w.Ugiecie_ekstr == 0) return blad_arytmetyki(kDzieleniePrzezZero, tytul_programu, false);

    // Computed in double, so a quotient beyond Single's range stays a finite double the next test
    // catches; an infinite or NaN quotient (E = 0, say) fails the negated test as well.
    const double u =
        static_cast<double>(w.Ugiecie_ekstr) * 1e6 / (static_cast<double>(dane.Jx_belki) * dane.E_belki);
    if (!(std::fabs(u) <= std::numeric_limits<Single>::max()))
        return blad_arytmetyki(kPrzepelnienie, tytul_programu, true);
    w.Ugiecie_max = static_cast<Single>(u);
    return w;
}

EtykietyWynikow etykiety_wynikow(const BeamResults& w, const support::Locale& locale) {
    const auto para = [&](Single k, Single d) {
        return support::format_mask(k, kMaska, locale) + " / " + support::format_mask(d, kMaska, locale);
    };
    EtykietyWynikow e;
    e.Label2_0 = "Max. moment zginający = " + para(w.Ekstrema_k[0], w.Ekstrema_d[0]) + " kNm";
    e.Label2_1 = "Min. moment zginający = " + para(w.Ekstrema_k[1], w.Ekstrema_d[1]) + " kNm";
    e.Label3 = "Maksymalne ugięcie = " + support::format_mask(w.Ugiecie_max, "##0.00", locale) + " cm";

    const ReakcjePodpor &k = w.Reakcje_k, &d = w.Reakcje_d;
    const std::string RA = "Reakcja RA = " + para(k.RA, d.RA) + " kN";
    const std::string RB = "Reakcja RB = " + para(k.RB, d.RB) + " kN";
    const std::string MA = "Moment MA = " + para(k.MA, d.MA) + " kNm";
    const std::string MB = "Moment MB = " + para(k.MB, d.MB) + " kNm";
    // Type 0 shows RA and RB, 10 adds MA, 11 shows all four, 12 (clamp with free end) RA and MA;
    // any other type shows only RA.
    switch (w.Typ_podparcia) {
        case 0:
            e.Label5 = {RA, RB, std::nullopt, std::nullopt};
            break;
        case 10:
            e.Label5 = {RA, RB, MA, std::nullopt};
            break;
        case 11:
            e.Label5 = {RA, RB, MA, MB};
            break;
        case 12:
            e.Label5 = {RA, std::nullopt, MA, std::nullopt};
            break;
        default:
            e.Label5 = {RA, std::nullopt, std::nullopt, std::nullopt};
            break;
    }
    return e;
}

}  // namespace beam_single
