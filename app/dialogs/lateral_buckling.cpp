/*
 * Holds the lateral-torsional buckling wizard's logic, kept apart from any widget and working on
 * the shared core::QV11 state. load_QV9 builds the bracing-case view, choose_QV9 records a click,
 * and ok_QV9 or cancel_QV9 ends that step. short_member decides whether the details can be
 * skipped. ask_details then opens the detail dialogs in the order the bracing case and the load
 * type need, numbering each in Krok_zwichrzenia. All steps share the Dane_zwichrzenia slots
 * through ltb_slot, and read the choice fields such as Przypadek_stezenia.
 */
#include "app/dialogs/lateral_buckling.h"

#include <cmath>

#include "app/core/section_types.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/physical_bounds.h"
#include "exchange/unreduced_spacing.h"
#include "support/number_format.h"

namespace dialogs {

namespace {

using core::Single;

// An unknown section code gets a default-constructed record, so callers never need a null check.
const core::ZwichrzenieTypu& facts(const core::QV11& qv) {
    static const core::ZwichrzenieTypu kNone{};
    const core::TypPrzekroju* t = core::find_section_type(qv.Typ_przekroju);
    return t ? t->zwichrzenie : kNone;
}

// Wsk_zwich_x 0 means bending about X, as the axis label in load_QV9 shows.
bool bent_about_x(const core::QV11& qv) { return qv.Wsk_zwich_x == 0; }

bool channel(const core::QV11& qv) { return core::ceownik_osie_zamienione(qv.Typ_przekroju); }

// Button 3, the girder-braced case, reads subscript "1"; every other button reads "0".
std::string subscript(int button) { return button == 3 ? "1" : "0"; }

// Both ends are inclusive.
bool usable_length(Single L_mm) {
    return L_mm >= exchange::kLength_mm.low && L_mm <= exchange::kLength_mm.high;
}

// The length QV9 proposes when it keeps none: the buckling length about the other axis, given in
// this run's buckling-length dialog; for a member the dialog did not ask about (no compression)
// the member's length as last typed there or handed over, about that axis, else the other. 0 when
// no length is known.
Single proposed_length(const core::QV11& qv, bool x) {
    const core::WyboczenieOstatnie& o = qv.Wyboczenie_ost;
    // For bending about X the order is Dl_wybocz[1], then Ly_mm, then Lx_mm, and the first within
    // range wins: Dl_wybocz[1] = 0 with Ly_mm = 4500 proposes 4500.
    const Single kandydaci[] = {x ? qv.Dl_wybocz[1] : qv.Dl_wybocz[0], x ? o.Ly_mm : o.Lx_mm,
                                x ? o.Lx_mm : o.Ly_mm};
    for (Single L : kandydaci)
        if (usable_length(L)) return L;
    return 0;
}

}  // namespace

std::array<bool, 5> shown_bracing_buttons(const core::QV11& qv) {
    const core::ZwichrzenieTypu& z = facts(qv);
    // Each code gives a mask over buttons 0 to 4; code 2 shows buttons 1, 2 and 4, which are cases
    // 2, 3 and 0. Any code outside 1 to 4 shows "Inny" alone.
    switch (bent_about_x(qv) ? z.przypadki_x : z.przypadki_y) {
        case 1:
            return {true, true, true, true, true};
        case 2:
            return {false, true, true, false, true};
        case 3:
            return {true, true, false, false, true};
        case 4:
            return {false, true, false, false, true};
        default:
            return {false, false, false, false, true};
    }
}

WidokQV9 load_QV9(core::QV11& qv, const support::Locale& locale) {
    WidokQV9 w;
    const bool x = bent_about_x(qv);
    w.Label2 = x ? "Oś zginania X" : "Oś zginania Y";
    // A kept choice outside 0 to 4 leaves no button marked (-1).
    if (qv.Przypadek_stezenia >= 0 && qv.Przypadek_stezenia <= 4) w.marked = qv.Przypadek_stezenia;
    w.Label4 = subscript(w.marked);
    if (qv.Sily[0] >= 0) ltb_slot(qv, kLo) = 0;
    w.shown = shown_bracing_buttons(qv);
    // With "Inny" the only button, the case is written at once, so an OK without any click still
    // stores a case.
    if (w.shown == std::array<bool, 5>{false, false, false, false, true}) {
        w.marked = kPrzyciskInny;
        w.Label4 = "0";
        ltb_slot(qv, kWSKprzyp) = kInny;
    }
    const Single l1 = ltb_slot(qv, kL1);
    // A kept l1 within range wins over any proposal.
    const Single L = usable_length(l1) ? l1 : proposed_length(qv, x);
    // No length known: the box stays empty for the user to fill.
    w.Text1 = L > 0 ? support::format_as_stored(L, "## ##0", locale) : std::string();
    return w;
}

std::string choose_QV9(core::QV11& qv, int i) {
    // The case is written on the click itself, before any OK.
    ltb_slot(qv, kWSKprzyp) = static_cast<Single>(case_of_button(i));
    qv.Przypadek_stezenia = i;
    return subscript(i);
}

Refusal ok_QV9(core::QV11& qv, std::string_view Text1, int marked, const support::Locale& locale) {
    const ZakresPola zakres{"Długość zwichrzenia L" + subscript(marked), exchange::kLength_mm.low,
                            exchange::kLength_mm.high, "mm", std::string(kZwichrzenie)};
    // A box of spaces counts as empty, and an empty box gets the must-be-above-zero message rather
    // than a parse failure.
    const bool pusty = Text1.find_first_not_of(' ') == std::string_view::npos;
    const auto l1 = ranged_box_number(Text1, {}, zakres, locale, qv.Blad_liczby);
    if (!pusty && !l1) return l1.failure();
    // Without a length the engine would take no lateral-torsional buckling at all (φL = 1).
    if (pusty || !(*l1 > 0))
        return Message{
            zakres.nazwa + " musi być większa od zera: podaj długość elementu między jego podparciami [mm].",
            ui::vbExclamation, std::string(kZwichrzenie)};
    // The range check comes after the positivity test, so 0 or a negative length always gets the
    // zero message.
    if (Refusal r = outside_range(zakres, *l1, locale)) return r;
    // The length and Anulowano are stored before the button check, so they stay stored even when
    // the missing-choice message follows.
    ltb_slot(qv, kL1) = *l1;
    qv.Anulowano = 0;
    if (marked < 0) return Message{std::string(kMusiszWybrac), ui::vbOKOnly, std::string(kZwichrzenie)};
    qv.Przypadek_stezenia = marked;
    // Button 4 maps to case (4 + 1) mod 5 = 0.
    ltb_slot(qv, kWSKprzyp) = static_cast<Single>(case_of_button(marked));
    return std::nullopt;
}

void cancel_QV9(core::QV11& qv) { qv.Anulowano = core::kTak; }

bool multi_branch_member(const core::QV11& qv) {
    const core::TypPrzekroju* t = core::find_section_type(qv.Typ_przekroju);
    // Angle-built sections count as multi-branch members here.
    return t && (t->rodzaj == core::RodzajPrzekroju::Wielogaleziowy ||
                 t->rodzaj == core::RodzajPrzekroju::ZKatownikow);
}

bool shortcut_applies(const core::QV11& qv) { return facts(qv).krotki_bez_zwichrzenia; }

bool short_member(double b0_cm, bool wielogaleziowy, int WSKprzyp, Single Stal_fd, Single l1_mm) {
    const auto ksztalt = wielogaleziowy ? exchange::LateralSupportShape::multi_branch
                                        : exchange::LateralSupportShape::closed_section;
    // A case with no unreduced spacing for this shape is never short.
    if (!exchange::has_unreduced_spacing(ksztalt, WSKprzyp)) return false;
    return exchange::within_unreduced_spacing(l1_mm, exchange::unreduced_spacing_cm(ksztalt, b0_cm, Stal_fd));
}

// krok 3 with "warunki brzegowe" gives "Zwichrzenie (3 - warunki brzegowe)".
std::string step_caption(core::Integer krok, std::string_view what) {
    return "Zwichrzenie (" + std::to_string(krok) + " - " + std::string(what) + ")";
}

std::string GM3_first_caption(int WSKprzyp) {
    return WSKprzyp == kWspornik ? "Stały moment" : "Moment zm. liniowo";
}

std::string GM7_question(int WSKprzyp) {
    switch (WSKprzyp) {
        case kStezenieTarcza:
            return "Moment zginający na drugim końcu elementu [kNm]";
        case kStezenieRyglami:
            return "Moment zginający na drugim końcu odcinka między stężeniami [kNm]";
        default:
            return "Moment zginający na drugim końcu belki [kNm]";
    }
}

void ask_details(core::QV11& qv, const OpenDialog& open) {
    // The dialogs titled "Zwichrzenie (n - ...)" are numbered in the order they come, after QV9 (1).
    core::Integer krok = 1;
    // The counter is raised before each open, so the first detail dialog reads 2.
    const auto step = [&](std::string_view name) {
        qv.Krok_zwichrzenia = ++krok;
        open(name);
    };
    const int c = static_cast<int>(ltb_slot(qv, kWSKprzyp));
    // The slot is read again on each call because the dialogs opened in between may change it;
    // lround turns the stored float into an integer.
    const auto wskobc = [&] { return static_cast<int>(std::lround(ltb_slot(qv, kWSKobc))); };
    if (c == kWspornik) {
        step("GM3");
        ltb_slot(qv, kWSKwar) = 0;
        // Only load types 2 and 3 ask for a load position; any other type clears it.
        if (wskobc() == 2 || wskobc() == 3)
            step("GM4");
        else
            qv.Polozenie_obciazenia = 0;
    } else if (c == kBelkaBezStezen && channel(qv)) {
        // A channel without bracing is asked only M2, its load type fixed to a linearly varying
        // moment.
        step("GM7");
        ltb_slot(qv, kWSKobc) = exchange::kMomentLiniowy;
        ltb_slot(qv, kWSKwar) = 1;
        qv.Polozenie_obciazenia = 0;
    } else if (c == kBelkaBezStezen || c == kStezenieTarcza) {
        // GM2 opens through open directly, so it takes no step number of its own.
        if (c == kStezenieTarcza) open("GM2");
        step("GM3");
        const int obc = wskobc();
        // End-moment types ask M2 and then the end restraint. Types 5 and 6 ask the restraint and
        // then the position. Types 7 and 8 fix restraint 3 and ask the position. Any other type
        // asks nothing more.
        if (exchange::gives_end_moment(c, obc)) {
            step("GM7");
            step("GM6");
            qv.Polozenie_obciazenia = 0;
        } else if (obc == 5 || obc == 6) {
            step("GM6");
            step("GM4");
        } else if (obc == 7 || obc == 8) {
            ltb_slot(qv, kWSKwar) = 3;
            step("GM4");
        }
    } else if (c == kStezenieRyglami) {
        ltb_slot(qv, kWSKobc) = exchange::kMomentLiniowy;
        ltb_slot(qv, kWSKwar) = 1;
        qv.Polozenie_obciazenia = 0;
        step("GM7");
    } else {
        // Any other case clears load type, restraint, M2 and yc. A multi-branch member gets Mcr 0
        // and is not asked; other members are asked Mcr through GM9.
        ltb_slot(qv, kWSKobc) = ltb_slot(qv, kWSKwar) = ltb_slot(qv, kM2) = ltb_slot(qv, kYc) = 0;
        qv.Polozenie_obciazenia = 0;
        if (multi_branch_member(qv))
            ltb_slot(qv, kMcr) = 0;
        else
            step("GM9");
    }
    // GM7 asked M2 exactly where the record gives an end moment; elsewhere the record carries none,
    // never an earlier run's.
    if (!exchange::gives_end_moment(c, wskobc())) ltb_slot(qv, kM2) = 0;
    // Welding kind: asked on a welded section's first force set; its later sets carry that answer.
    if (qv.Przekroj[1].value() == 2) {
        // Only the first force set asks; later sets copy the stored Rodzaj_spawania.
        if (qv.Pierwszy_zestaw == 1)
            open("GM5");
        else
            ltb_slot(qv, kWSKspaw) = static_cast<Single>(qv.Rodzaj_spawania);
    } else {
        ltb_slot(qv, kWSKspaw) = 0;
    }
    // ao is cleared unless GM4's OK set Polozenie_obciazenia in this run.
    if (qv.Polozenie_obciazenia == 0) ltb_slot(qv, kAo) = 0;
}

}  // namespace dialogs
