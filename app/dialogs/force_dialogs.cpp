#include "app/dialogs/force_dialogs.h"

#include "app/core/engine_results.h"
#include "app/core/section_types.h"
#include "exchange/file_names.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {

// ---- QV2 ----

int QV2_option(const core::QV11& qv) {
    return qv.Wybor_stat_N == 2 || qv.Wybor_stat_M == 2 ? kNadkrytycznaOgraniczona : kKrytyczna;
}

void store_QV2(core::QV11& qv, int option) {
    const core::Integer stan = option == kNadkrytycznaOgraniczona ? 2 : 1;
    if (qv.Wybor_stat_dla == 0) qv.Wybor_stat_N = stan;
    if (qv.Wybor_stat_dla == 1) qv.Wybor_stat_M = stan;
}

// ---- QV7 ----

WidokQV7 load_QV7(const core::QV11& qv, const support::Locale& locale) {
    WidokQV7 w;
    // Proposed as stored: an OK that keeps the proposal must not round the force (80.4 to 80).
    w.P = support::format_as_stored(qv.Sily[5], "## ##0", locale);
    w.Co = support::format_as_stored(qv.Sily[7], "## ##0", locale);
    // A force never given (P 0) is offered as moving, the safe answer: the web then carries it over
    // at most 20·ε of its thickness (PN-90/B-03200, 4.2.4), never more than a stationary one.
    w.ruchoma = qv.Sily[6] == 1 || qv.Sily[5] == 0;
    // Boxes of two webs: the force is asked for the whole section.
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    if (typ && typ->sila_na_dwa_srodniki) w.komunikat = "Podaj siłę P dla całego przekroju (na dwa środniki)";
    return w;
}

Refusal ok_QV7(core::QV11& qv, std::string_view P, std::string_view Co, bool ruchoma,
               const support::Locale& locale) {
    // A box that holds no number is named as its range refusal names it; a number beyond single
    // precision lies outside the range as well. A force no structure has is refused; one far past
    // the web's resistance is checked.
    const ZakresPola sila{"Wielkość siły P", exchange::kForce_kN.low, exchange::kForce_kN.high, "kN"};
    const auto p = ranged_box_number(P, "wielkości siły P", sila, locale, qv.Blad_liczby);
    if (!p) return p.failure();
    if (Refusal r = outside_range(sila, *p, locale)) return r;
    // The loaded length as the engines take it, 0.1 mm to 1 km: over a length of 0 the web carries
    // no force (Prc = 0), and the check would stop without results.
    const ZakresPola odcinek{"Długość obciążonego odcinka Co", exchange::kLength_mm.low,
                             exchange::kLength_mm.high, "mm"};
    const auto co = ranged_box_number(Co, "długości obciążonego odcinka Co", odcinek, locale, qv.Blad_liczby);
    if (!co) return co.failure();
    if (Refusal r = outside_range(odcinek, *co, locale)) return r;
    // Kept only once both boxes passed: a P typed beside a refused Co, then Cancel, was proposed by
    // the next opening in place of the force the last check used.
    qv.Sily[5] = *p;
    qv.Sily[6] = ruchoma ? 1.0f : 0.0f;
    qv.Sily[7] = *co;
    return std::nullopt;
}

void cancel_QV7(core::QV11& qv) {
    qv.Anulowano = core::kTak;
    qv.Sila_na_srodnik = 0;
}

// ---- GN0 ----

int GN0_option(const core::QV11& qv) {
    const core::Single s = qv.Sily[8];
    if (s == 1) return kRozciagana;
    // A side never given (0) is the compression side, as the engines read it: the safe one.
    if (s == 0 || s == 2) return kSciskana;
    return -1;
}

void store_GN0(core::QV11& qv, int option) {
    if (option == kRozciagana) qv.Sily[8] = 1;
    if (option == kSciskana) qv.Sily[8] = 2;
}

// ---- GL5 ----

support::Result<GraniceGL5, Message> GL5_limits(std::optional<std::string_view> par,
                                                const support::Locale& locale) {
    const std::string file(exchange::kPropertiesFile.application);
    if (!par)
        return Message{"Nie można otworzyć pliku " + file + ".", ui::vbCritical, std::string(kMimosrodVy)};
    const auto read = core::czytaj_wartosci_par(*par, false, core::kParE1);
    if (!read) return Message{read.failure().text, ui::vbCritical, std::string(kMimosrodVy)};
    const double bf_cm = read->wartosci[core::kParBf];
    const double e1_cm = read->wartosci[core::kParE1];
    if (exchange::is_not_computed(bf_cm) || exchange::is_not_computed(e1_cm))
        return Message{"Plik " + file + " nie podaje szerokości półki bf i odległości e1 ceownika.",
                       ui::vbCritical, std::string(kMimosrodVy)};
    GraniceGL5 g;
    const auto bf_mm = static_cast<core::Single>(bf_cm * 10);
    g.e1_mm = static_cast<core::Single>(e1_cm * 10);
    g.e_min = -g.e1_mm;
    g.e_max = bf_mm - g.e1_mm;
    g.Label3_min = "e min = " + support::format_mask(g.e_min, "###0.0", locale) + " mm";
    g.Label3_max = "e max = " + support::format_mask(g.e_max, "##0.0", locale) + " mm";
    return g;
}

std::string load_GL5(core::QV11& qv, const GraniceGL5& g, const support::Locale& locale) {
    if (qv.Mimosrod_Vy < g.e_min) qv.Mimosrod_Vy = g.e_min;
    if (qv.Mimosrod_Vy > g.e_max) qv.Mimosrod_Vy = g.e_max;
    // As kept: an OK that keeps the proposal keeps 12.25 mm (not 12.3).
    return support::format_as_stored(qv.Mimosrod_Vy, "##0.0", locale);
}

Refusal ok_GL5(core::QV11& qv, const GraniceGL5& g, std::string_view e, const support::Locale& locale) {
    // Outside the limits the dialog's own words, then the box, the value as typed and the limits; a
    // number beyond single precision lies outside them as well.
    const ZakresPola zakres{.nazwa = "Mimośród e siły Vy",
                            .low = g.e_min,
                            .high = g.e_max,
                            .unit = "mm",
                            .caption = std::string(kMimosrodVy),
                            .style = ui::vbOKOnly,
                            .ponizej = "Mimośród przekracza wartość minimalną",
                            .powyzej = "Mimośród przekracza wartość maksymalną"};
    const auto value = ranged_box_number(e, {}, zakres, locale, qv.Blad_liczby);
    if (!value) return value.failure();
    if (Refusal r = outside_range(zakres, *value, locale)) return r;
    // Kept once within the limits: a refused one is not proposed again.
    qv.Mimosrod_Vy = *value;
    qv.Sily[9] = *value + g.e1_mm;
    return std::nullopt;
}

}  // namespace dialogs
