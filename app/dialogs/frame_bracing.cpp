/*
 * Turns the frame-member dialogs' answers into the shared QV11 state. GL1A's load clears
 * Rama_konce and recalls the remembered scheme and end options, a scheme click updates which end
 * frames show, and its OK either hands over to the two-segment column or turns the options into
 * brace counts per end. GL2A then takes one brace per OK: it checks the boxes, stores the brace at
 * index axis + 2·slot and, while Ile_stezen is above zero, decrements it and names the next slot
 * through next_brace. girder_moments fills the second-moment box from the girder engine's files.
 */
#include "app/dialogs/frame_bracing.h"

#include "app/core/engine_results.h"
#include "app/core/section_types.h"
#include "exchange/girder_files.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {
// Any Os_ramy other than 1, including 0 and unset values, gives axis 0.
int frame_axis(const core::QV11& qv) { return qv.Os_ramy == 1 ? 1 : 0; }

namespace {

Message frame_refusal(std::string_view text) {
    return {std::string(text), ui::vbOKOnly, std::string(kElementRamy)};
}
Message brace_refusal(std::string_view text) {
    return {std::string(text), ui::vbOKOnly, std::string(kElementyRamy)};
}

// The option remembered at an end (0 "Jedno", 1 "Dwa"); anything else chooses none.
int remembered_option(core::Integer v) { return v == 0 || v == 1 ? v : -1; }

}  // namespace

// ---- GL1A ----

bool frame_scheme(int schemat) { return (schemat >= 0 && schemat <= 2) || two_segment_scheme(schemat); }

bool two_segment_scheme(int schemat) { return schemat >= 6 && schemat <= 9; }

std::string scheme_picture(int schemat) { return "GL1A_Picture2_" + std::to_string(schemat) + ".bmp"; }

StanGL1A load_GL1A(core::QV11& qv) {
    // Every opening starts from cleared end records; ok_GL1A later writes the end codes of the
    // chosen axis only.
    qv.Rama_konce = {};
    StanGL1A s;
    const core::SchematWybrany& w = qv.Schemat_wybrany;
    s.schemat = frame_scheme(w.schemat) ? w.schemat : -1;
    // The upper frame shows with no scheme (-1) or a scheme within the standard, and hides for a
    // two-segment scheme.
    s.fraGorar = s.schemat <= 2;
    s.koniec1 = remembered_option(w.stezenia_k1);
    // Only scheme 0 asks about end 2.
    s.fraDolr = s.schemat == 0;
    s.koniec2 = remembered_option(w.stezenia_k2);
    return s;
}

void choose_scheme(core::QV11& qv, StanGL1A& stan, int schemat) {
    stan.schemat = schemat;
    qv.Schemat_wybrany.schemat = static_cast<core::Integer>(schemat);
    stan.fraGorar = !two_segment_scheme(schemat);
    stan.fraDolr = schemat == 0;
}

support::Result<KrokGL1A, Message> ok_GL1A(core::QV11& qv, const StanGL1A& stan) {
    // Checked first: a two-segment scheme needs no end options, so unanswered ends must not refuse
    // it.
    if (two_segment_scheme(stan.schemat)) return KrokGL1A::Slup2odc;
    if (stan.schemat < 0) return frame_refusal("Wybierz warunki podparcia na końcu 2");
    if (stan.koniec1 < 0) return frame_refusal("Określ liczbę stężeń na 1 końcu elementu");
    // The option becomes a count: 1 "Dwa" gives 2 braces, 0 "Jedno" gives 1. Example: koniec1 1
    // and koniec2 0 give k1 2, k2 1, Ile_stezen 3, Kod_stezen 2·1 + 2 = 4.
    const int k1 = stan.koniec1 == 1 ? 2 : 1;
    qv.Schemat_wybrany.stezenia_k1 = static_cast<core::Integer>(stan.koniec1);
    // Schemes 1 and 2 leave end 2 without braces, so k2 stays 0 and Kod_stezen equals k1.
    int k2 = 0;
    if (stan.schemat == 0) {
        if (stan.koniec2 < 0) return frame_refusal("Określ liczbę stężeń na 2 końcu elementu");
        k2 = stan.koniec2 == 1 ? 2 : 1;
        qv.Schemat_wybrany.stezenia_k2 = static_cast<core::Integer>(stan.koniec2);
    }
    const auto a = static_cast<std::size_t>(frame_axis(qv));
    qv.Ile_stezen = static_cast<core::Integer>(k1 + k2);
    qv.Kod_stezen = static_cast<core::Integer>(2 * k2 + k1);
    // For the schemes 0 to 2 that reach this line, % 3 keeps the value unchanged.
    qv.Schemat_ramy[a] = static_cast<core::Integer>(stan.schemat % 3);
    qv.Stezenia_k1[a] = static_cast<core::Integer>(k1);
    qv.Stezenia_k2[a] = static_cast<core::Integer>(k2);
    qv.Rama_konce[a][0].kod = 0;
    qv.Rama_konce[a][1].kod = 0;
    return KrokGL1A::Stezenia;
}

std::string frame_heading(const core::QV11& qv) {
    return frame_axis(qv) == 0 ? "Względem osi X" : "Względem osi Y";
}

// ---- GL2A ----

std::string Stezenie::Label1() const { return slot < 2 ? "Koniec 1" : "Koniec 2"; }

std::string Stezenie::Label2() const { return slot % 2 == 0 ? "Pierwsze stężenie" : "Drugie stężenie"; }

Stezenie brace_from_labels(const std::array<std::string, 2>& etykiety) {
    // Labels it does not recognise fall to 0 + 0, the first brace at end 1; {"Koniec 2", "Drugie
    // stężenie"} gives slot 3.
    const int end = etykiety[0] == "Koniec 2" ? 2 : 0;
    const int second = etykiety[1] == "Drugie stężenie" ? 1 : 0;
    return {end + second};
}

Stezenie next_brace(const core::QV11& qv, Stezenie s) {
    const auto a = static_cast<std::size_t>(frame_axis(qv));
    const bool end_1 = s.slot < 2;
    const bool two_at_end = (end_1 ? qv.Stezenia_k1[a] : qv.Stezenia_k2[a]) == 2;
    // Slot 0 with Stezenia_k1 2 gives 1; slots 1 and 3, and an end with one brace, give 2.
    if (s.slot % 2 == 0 && two_at_end) return {s.slot + 1};
    return {2};
}

WidokGL2A load_GL2A(const core::QV11& qv, const support::Locale& locale) {
    const core::StezenieOstatnie& o = qv.Stezenie_ost;
    // Stored codes 0 and 1 choose an option; anything else leaves the support unchosen.
    const int podparcie = o.podparcie == 0 ? kPrzegub : o.podparcie == 1 ? kZamocowanie : -1;
    // As kept: an OK that keeps the proposal keeps the brace (1250.5 mm, 1943.25 cm4).
    return {support::format_as_stored(o.dlugosc_mm, "## ###", locale),
            support::format_as_stored(o.J_cm4, "# ### ###", locale), podparcie};
}

support::Result<MomentyRygla, Message> girder_moments(const core::QV11& qv,
                                                      std::optional<std::string_view> kom,
                                                      std::optional<std::string_view> ryg) {
    const Message not_computed{std::string(kRygielNieobliczony), ui::vbExclamation,
                               std::string(kElementyRamy)};
    // A failed girder engine leaves qvsys.ryg of an earlier girder, or none.
    if (!kom || !core::czytaj_status(*kom).ok || !ryg) return not_computed;
    const exchange::GirderInertiaFile f = exchange::read_girder_inertia_file(*ryg);
    if (f.Ix_cm4.unreadable || f.Iy_cm4.unreadable) return not_computed;
    const auto Ix = static_cast<core::Single>(f.Ix_cm4.value);
    const auto Iy = static_cast<core::Single>(f.Iy_cm4.value);
    // With the channel's axes exchanged, J1 takes Iy.
    if (core::ceownik_osie_zamienione(qv.Kod_rygla)) return MomentyRygla{Iy, Ix};
    return MomentyRygla{Ix, Iy};
}

std::string girder_text(core::Single J, const support::Locale& locale) {
    // The girder engine's moment as it gave it (qvsys.ryg carries three decimals), so that an OK
    // that takes it takes the girder computed.
    return support::format_as_stored(J, "########0", locale);
}

support::Result<WynikGL2A, Message> ok_GL2A(core::QV11& qv, const Stezenie& s, const PolaGL2A& pola,
                                            const support::Locale& locale) {
    if (pola.podparcie != kPrzegub && pola.podparcie != kZamocowanie)
        return brace_refusal("Wskaż sposób podparcia drugiego końca stężenia");
    const ZakresPola dlugosc{"Długość stężenia", kDlugoscStezeniaMin_mm, exchange::kLength_mm.high, "mm",
                             std::string(kElementyRamy)};
    const auto dl = ranged_box_number(pola.Text1_dl, {}, dlugosc, locale, qv.Blad_liczby);
    if (!dl) return dl.failure();
    // A length below the minimum gets this short message rather than the generic range refusal
    // that follows.
    if (*dl < kDlugoscStezeniaMin_mm) return brace_refusal("Zła długość stężenia");
    if (Refusal r = outside_range(dlugosc, *dl, locale)) return *r;
    const ZakresPola moment{"Moment bezwładności stężenia", kMomentStezeniaMin_cm4, kMomentStezeniaMax_cm4,
                            "cm4", std::string(kElementyRamy)};
    const auto J = ranged_box_number(pola.Text1_J, {}, moment, locale, qv.Blad_liczby);
    if (!J) return J.failure();
    if (*J < kMomentStezeniaMin_cm4) return brace_refusal("Zły moment bezwładności stężenia");
    if (Refusal r = outside_range(moment, *J, locale)) return *r;

    // The axes interleave within one array: axis 1, slot 2 gives index 1 + 4 = 5.
    const auto i = static_cast<std::size_t>(frame_axis(qv) + 2 * s.slot);
    // Stored as 1 for a pinned far end and 2 for a fixed one, unlike the dialog's 0/1 options.
    qv.Stezenie_podparcie[i] = pola.podparcie == kZamocowanie ? 2 : 1;
    qv.Stezenie_dl[i] = *dl;
    qv.Stezenie_J[i] = *J;
    if (qv.Ile_stezen > 0) {
        qv.Ile_stezen = static_cast<core::Integer>(qv.Ile_stezen - 1);
        return WynikGL2A{next_brace(qv, s)};
    }
    // Remembered only after the last brace, so the next opening proposes it.
    qv.Stezenie_ost = {*dl, *J, static_cast<core::Integer>(pola.podparcie)};
    return WynikGL2A{};
}

}  // namespace dialogs
