#include "app/dialogs/lateral_buckling_details.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/dialogs/lateral_buckling.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {

namespace {

using core::Single;

int bracing_case(const core::QV11& qv) { return static_cast<int>(qv.Dane_zwichrzenia[kWSKprzyp]); }

// The moment about the axis Wsk_zwich_x names.
Single axis_moment(const core::QV11& qv) { return qv.Wsk_zwich_x == 0 ? qv.Sily[1] : qv.Sily[2]; }

int GM3_offset(const core::QV11& qv) { return bracing_case(qv) == kWspornik ? 1 : 4; }

Message zwichrzenie_message(std::string_view text, int style = ui::vbOKOnly) {
    return Message{std::string(text), style, std::string(kZwichrzenie)};
}

// The number of a box within its range (a number beyond single precision refused by it).
support::Result<Single, Message> number_in_range(std::string_view Text1, const ZakresPola& zakres,
                                                 const core::QV11& qv, const support::Locale& locale) {
    const auto v = ranged_box_number(Text1, {}, zakres, locale, qv.Blad_liczby);
    if (!v) return v;
    if (Refusal r = outside_range(zakres, *v, locale)) return *r;
    return v;
}

// A position across the section (yc, ao) as the engines take it.
ZakresPola position_range(std::string nazwa) {
    return {std::move(nazwa), exchange::kPosition_mm.low, exchange::kPosition_mm.high, "mm",
            std::string(kZwichrzenie)};
}

}  // namespace

// ---- GM3 ----

WidokGM3 load_GM3(const core::QV11& qv, const support::Locale& locale) {
    WidokGM3 w;
    const Single M = axis_moment(qv);
    w.Label1 = std::string(qv.Wsk_zwich_x == 0 ? "Mx= " : "My= ") +
               support::format_mask(M, "### ###.0", locale) + " kNm";
    w.cmdObc0 = GM3_first_caption(bracing_case(qv));
    if (bracing_case(qv) == kWspornik)
        w.obrazy = M >= 0 ? std::array<std::string, 5>{"GZ21a.bmp", "GZ25.bmp", "GZ24.bmp", "", ""}
                          : std::array<std::string, 5>{"GZ21.bmp", "GZ22.bmp", "GZ23.bmp", "", ""};
    else
        w.obrazy =
            M > 0 ? std::array<std::string, 5>{"GZ36.bmp", "GZ27.bmp", "GZ31.bmp", "GZ35.bmp", "GZ32.bmp"}
                  : std::array<std::string, 5>{"GZ26.bmp", "GZ29.bmp", "GZ30.bmp", "GZ34.bmp", "GZ33.bmp"};
    if (qv.Rodzaj_obciazenia >= 0 && qv.Rodzaj_obciazenia <= 4) w.marked = qv.Rodzaj_obciazenia;
    return w;
}

void choose_GM3(core::QV11& qv, int i) {
    ltb_slot(qv, kWSKobc) = static_cast<Single>(i + GM3_offset(qv));
    qv.Rodzaj_obciazenia = i;
}

Refusal ok_GM3(core::QV11& qv, int marked) {
    if (marked < 0) return zwichrzenie_message("Musisz określić przypadek obciążenia!");
    qv.Rodzaj_obciazenia = marked;
    ltb_slot(qv, kWSKobc) = static_cast<Single>(marked + GM3_offset(qv));
    return std::nullopt;
}

// ---- GM2 ----

std::string load_GM2(const core::QV11& qv, const support::Locale& locale) {
    const Single yc = qv.Dane_zwichrzenia[kYc];
    const Single polowa = qv.Zasieg_x / 2;
    // A kept position as kept: an OK that keeps the proposal keeps 150.5 mm.
    return support::format_as_stored(yc != 0 && yc >= polowa ? yc : polowa + 10, "## ##0", locale);
}

Refusal ok_GM2(core::QV11& qv, std::string_view Text1, const support::Locale& locale) {
    const auto yc = number_in_range(Text1, position_range("Położenie tarczy yc"), qv, locale);
    if (!yc) return yc.failure();
    ltb_slot(qv, kYc) = *yc;
    return std::nullopt;
}

// ---- GM4 ----

WidokGM4 load_GM4(const core::QV11& qv, const support::Locale& locale) {
    WidokGM4 w;
    w.Text1 = support::format_mask(qv.Zasieg_y / 2, "####", locale);
    const bool dodatni = governing_moment(qv) > 0;
    int n = 0;
    if (bracing_case(qv) == kWspornik)
        n = dodatni ? 16 : 19;
    else if (std::lround(qv.Dane_zwichrzenia[kWSKobc]) == 7)
        n = dodatni ? 17 : 18;
    else
        n = dodatni ? 18 : 17;
    w.obraz = "Gz" + std::to_string(n) + ".bmp";
    return w;
}

Refusal ok_GM4(core::QV11& qv, std::string_view Text1, const support::Locale& locale) {
    const auto ao =
        number_in_range(Text1, position_range("Odległość obciążenia od osi obojętnej ao"), qv, locale);
    if (!ao) return ao.failure();
    ltb_slot(qv, kAo) = *ao;
    qv.Polozenie_obciazenia = core::kTak;
    return std::nullopt;
}

// ---- GM6 ----

WidokGM6 load_GM6(core::QV11& qv) {
    WidokGM6 w;
    if (bracing_case(qv) == kStezenieTarcza) {
        w.shown[1] = false;
        if (qv.Warunki_brzegowe == 1) qv.Warunki_brzegowe = 0;
    }
    w.marked = qv.Warunki_brzegowe >= 0 && qv.Warunki_brzegowe <= 2 ? qv.Warunki_brzegowe : -1;
    return w;
}

void choose_GM6(core::QV11& qv, int i) {
    ltb_slot(qv, kWSKwar) = static_cast<Single>(i + 1);
    qv.Warunki_brzegowe = i;
}

Refusal ok_GM6(core::QV11& qv, int marked) {
    if (marked < 0) return zwichrzenie_message("Musisz określić warunki brzegowe!");
    qv.Warunki_brzegowe = marked;
    ltb_slot(qv, kWSKwar) = static_cast<Single>(marked + 1);
    return std::nullopt;
}

// ---- GM7, GM9 ----

Single governing_moment(const core::QV11& qv) {
    return qv.Zwichrzenie == 1 || qv.Zwichrzenie == 2 ? qv.Sily[static_cast<std::size_t>(qv.Zwichrzenie)] : 0;
}

WidokGM7 load_GM7(const core::QV11& qv, const support::Locale& locale) {
    WidokGM7 w;
    const Single M1 = governing_moment(qv);
    w.Label1 = GM7_question(bracing_case(qv));
    // The diagram of a moment varying linearly, as GM3 shows it for the sign of M1.
    w.obraz = M1 > 0 ? "GZ36.bmp" : "GZ26.bmp";
    w.Label2 = "M1= " + support::format_mask(M1, "### ###.0", locale) + " kNm";
    // M2 = M1 proposed: the uniform moment, the smallest critical moment (β = 1; M2 = 0 would give
    // β = 0.55 and a critical moment 1 / 0.55 times as large), the safe answer for one who accepts it.
    // With the decimals M1 has: a proposal M2 = 12.3 of M1 = 12.25 kNm was refused as too large.
    w.Text1 = support::format_as_stored(M1, "### ###.0", locale);
    return w;
}

Refusal ok_GM7(core::QV11& qv, std::string_view Text1, const support::Locale& locale) {
    // No more than |M1|, the bound of GL4's moments too, named by the box's question without its
    // unit. A refused M2 is not kept: the close box ends the run with nothing of the dialog stored,
    // and a later run whose case asks no M2 would send it to the engines.
    std::string pole = GM7_question(bracing_case(qv));
    if (const auto jednostka = pole.rfind(" ["); jednostka != std::string::npos) pole.erase(jednostka);
    const auto M2 = number_in_range(
        Text1, moment_range(pole, governing_moment(qv), std::string(kZwichrzenie)), qv, locale);
    if (!M2) return M2.failure();
    ltb_slot(qv, kM2) = *M2;
    return std::nullopt;
}

WidokGM9 load_GM9(const core::QV11& qv, const support::Locale& locale) {
    const Single M1 = axis_moment(qv);
    // The critical moment is a magnitude: a negative M1 is offered as its size.
    return {"M1= " + support::format_mask(M1, "## ###.0", locale) + " kNm",
            support::format_as_stored(std::fabs(M1), "## ###.0", locale)};
}

Refusal ok_GM9(core::QV11& qv, std::string_view Text1, const support::Locale& locale) {
    // A critical moment is a magnitude above 0 (Zelmor would take 0 as its floor, a slenderness
    // without end); from 1e8 kNm on its file reads "not computed".
    const ZakresPola zakres{"Krytyczny moment zginający Mcr", exchange::kResistanceFloor,
                            exchange::kNotComputedFrom, "kNm", std::string(kZwichrzenie)};
    const auto Mcr = number_in_range(Text1, zakres, qv, locale);
    if (!Mcr) return Mcr.failure();
    ltb_slot(qv, kMcr) = *Mcr;
    ltb_slot(qv, kM2) = 0;
    return std::nullopt;
}

// ---- GM5 ----

void ok_GM5(core::QV11& qv, int option) {
    ltb_slot(qv, kWSKspaw) = option == 0 ? 0.0f : 1.0f;
    qv.Rodzaj_spawania = option == 0 ? 0 : 1;
}

}  // namespace dialogs
