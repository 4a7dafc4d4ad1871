#include "app/core/force_input.h"

#include <array>

#include "app/core/automatic_mode.h"
#include "app/core/dialog_step.h"
#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/numbers.h"
#include "app/core/section_types.h"
#include "exchange/forces_file.h"
#include "exchange/physical_bounds.h"

namespace core {

namespace {

// The force kind of the axial force, and the end moments cleared where no compression asks for
// them.
void classify_axial_force(QV11& qv, KontrolkiQV1& okno) {
    const Single N = qv.Sily[0];
    okno.show_force_kind(N > 0    ? RodzajSil::Rozciaganie
                         : N == 0 ? RodzajSil::Zginanie
                                  : RodzajSil::Sciskanie);
    if (N >= 0) {
        qv.Interakcja_rodzaj = {0, 0};
        qv.Interakcja_M2 = {};
    }
}

// Kind 3: an eccentric end connection is checked under an axial force only (Mx, My, Vx and Vy
// exactly 0).
bool axial_only(const QV11& qv) {
    return qv.Sily[1] == 0 && qv.Sily[2] == 0 && qv.Sily[3] == 0 && qv.Sily[4] == 0;
}

// The point force on the web of a member's or a section's check (its local resistance is one of
// the section's): with "Środnik obciążony siłą  skupioną" ticked, P, its loaded length and its
// kind are asked anew (QV7), so that no check takes the force of an earlier one. False when the
// run ends here (QV7's Cancel, which unticks the box, or a Cancel earlier in the run).
bool point_force(QV11& qv, Context& ctx, KontrolkiQV1& okno) {
    if (qv.Tryb_pracy != 0 && !point_force_offered(qv)) {
        // A handed-over section the window offers no point force for takes the handed-over one as
        // the sets of the batch do (a force on the web as the engines read it), for the engines to
        // refuse.
        qv.Sila_na_srodnik = exchange::point_force_given(qv.Sily[5]) ? kTak : kNie;
        return qv.Anulowano != kTak;
    }
    qv.Sila_na_srodnik = okno.point_force_ticked() ? kTak : kNie;
    if (qv.Sila_na_srodnik == kTak) {
        const bool wczesniej = qv.Anulowano == kTak;
        if (!show_dialog(qv, ctx, "QV7") && !wczesniej) {
            qv.Sila_na_srodnik = kNie;
            okno.untick_point_force();
            okno.unlock_buttons();
        }
        // A P the engines take as none (0.01 kN or less as written for them, a negative one
        // included) is none here too: no side asked, no rib spacing held against its loaded length,
        // no P on the sheet beside checks that never took it.
        if (qv.Anulowano != kTak && !exchange::point_force_given(qv.Sily[5])) qv.Sila_na_srodnik = kNie;
    }
    return qv.Anulowano != kTak;
}

// A dialog of the force input without a Cancel of its own (GL5, GW3, GW2) left by its close box:
// the run ends as after any Cancel, nothing written, both buttons and the default pointer back.
WynikSil cancelled(KontrolkiQV1& okno) {
    okno.unlock_buttons();
    return WynikSil::Anulowane;
}

StepResult write_net_section_and_forces(QV11& qv, Context& ctx) {
    if (StepResult blad = Zapisz_pos(qv, ctx)) return blad;
    if (StepResult blad = Zapisz_siw(qv, ctx)) return blad;
    qv.Zwichrzenie = 0;
    return std::nullopt;
}

// The force boxes and the torsional moment on the main window: label, unit and range.
struct PoleSily {
    const char* etykieta;
    const char* jednostka;
    exchange::Range zakres;
};
constexpr std::array<PoleSily, 6> kPolaSil{{{"N [kN]", "kN", exchange::kForce_kN},
                                            {"Mx [kNm]", "kNm", exchange::kMoment_kNm},
                                            {"My [kNm]", "kNm", exchange::kMoment_kNm},
                                            {"Vx [kN]", "kN", exchange::kForce_kN},
                                            {"Vy [kN]", "kN", exchange::kForce_kN},
                                            {"Ms [kNm]", "kNm", exchange::kMoment_kNm}}};

std::string outside_range(const PoleSily& pole, const support::Locale& locale) {
    return "leży poza zakresem sił: dopuszczalne są wartości od " + range_text(pole.zakres.low, locale) +
           " do " + range_text(pole.zakres.high, locale) + " " + pole.jednostka;
}

}  // namespace

bool point_force_offered(const QV11& qv) {
    const std::optional<SilyGrupy> grupa = group_forces(qv.Grupa_przekroju);
    return grupa && grupa->sila_na_srodnik;
}

std::optional<NieczytelnaSila> unreadable_force(const KontrolkiQV1& okno, const support::Locale& locale) {
    for (int i = 0; i <= 5; ++i) {
        const std::optional<std::string> tekst = i < 5 ? okno.force_text(i) : okno.torsion_text();
        if (!tekst || tekst->empty() || *tekst == " ") continue;
        const OdczytLiczby odczyt = parse_number(*tekst, locale);
        const PoleSily& pole = kPolaSil[static_cast<std::size_t>(i)];
        if (odczyt.stan == Odczyt::Liczba && pole.zakres.contains(odczyt.wartosc)) continue;
        const std::string powod =
            odczyt.stan == Odczyt::NieLiczba ? "nie jest liczbą" : outside_range(pole, locale);
        return NieczytelnaSila{i, "Wartość „" + *tekst + "” w polu " + pole.etykieta + " " + powod + "."};
    }
    return std::nullopt;
}

std::optional<std::string> force_beyond_range(int pole, Single sila, const support::Locale& locale) {
    const PoleSily& p = kPolaSil[static_cast<std::size_t>(pole)];
    if (p.zakres.contains(sila)) return std::nullopt;
    return "Wartość " + range_text(sila, locale) + " w polu " + p.etykieta + " " + outside_range(p, locale) +
           ".";
}

std::optional<std::string> force_beyond_range(const QV11& qv, const support::Locale& locale) {
    for (int i = 0; i <= 5; ++i)
        if (auto poza = force_beyond_range(i, i < 5 ? qv.Sily[static_cast<std::size_t>(i)] : qv.Ms, locale))
            return poza;
    return std::nullopt;
}

bool any_force_given(const QV11& qv) {
    return exchange::force_given(qv.Sily[0]) || exchange::force_given(qv.Sily[1]) ||
           exchange::force_given(qv.Sily[2]) || exchange::force_given(qv.Sily[3]) ||
           exchange::force_given(qv.Sily[4]) || exchange::force_given(qv.Ms);
}

WynikSil Akceptacja_sil(QV11& qv, Context& ctx, KontrolkiQV1& okno) {
    // A hidden box is no force of the user's, but a member handed over by the frame program keeps
    // the force handed over there (run mode 1, and the first set of the automatic mode, which runs
    // from this window), so that it is checked or refused as every set of the batch is, never
    // left out without a word: the engines check a tee's My and Vx and refuse what a section does
    // not take (an angle's bending and shear, shear across the branches of a multi-branch member).
    for (int i = 0; i <= 4; ++i) {
        const std::optional<std::string> tekst = okno.force_text(i);
        Single& sila = qv.Sily[static_cast<std::size_t>(i)];
        if (tekst)
            sila = Liczba_z_tekstu(*tekst, ctx);
        else if (qv.Tryb_pracy == 0)
            sila = 0.0f;
    }
    // Some force the engines count (above 0.01 in magnitude as written for them): with none, the
    // run would stop in the resistance engine with "101 BRAK SIL WEWNETRZNYCH".
    if (!any_force_given(qv)) {
        ctx.services.msg_box(batch_set_label(qv) + kBrakSil, ui::vbExclamation, "UWAGA");
        okno.enable_dalej(true);
        okno.set_wait_pointer(false);
        return WynikSil::BrakSil;
    }
    // The eccentricity of Vy: asked for a channel, none for any other section.
    if (exchange::force_given(qv.Sily[4])) {
        if (ceownik_osie_zamienione(qv.Typ_przekroju)) {
            if (!show_dialog(qv, ctx, "GL5")) return cancelled(okno);
        } else {
            qv.Sily[9] = 0;
        }
    }
    classify_axial_force(qv, okno);
    if (const int rodzaj = okno.chosen_check_kind(); rodzaj >= 0)
        qv.Rodzaj_sprawdzenia = static_cast<Integer>(rodzaj);

    StepResult blad;
    switch (qv.Rodzaj_sprawdzenia) {
        case 0:
        case 1:
            if (!point_force(qv, ctx, okno)) {
                // The section is to be accepted again before the next run.
                okno.enable_dalej(false);
                return WynikSil::Anulowane;
            }
            blad = write_net_section_and_forces(qv, ctx);
            break;
        case 2:
            if (qv.Sila_na_srodnik == kTak) {
                qv.Sila_na_srodnik = kNie;
                okno.untick_point_force();
                ctx.services.msg_box(
                    "Przy sprawdzeniu nośności przekroju osłabionego otworami PN nie dopuszcza obciążenia "
                    "siłą "
                    "skupioną",
                    ui::vbOKOnly, "UWAGA");
            }
            qv.Oslabienie[1][0] = 0;
            if (!show_dialog(qv, ctx, "GW3")) return cancelled(okno);
            blad = write_net_section_and_forces(qv, ctx);
            break;
        case 3:
            // Its box disabled, a connection's check takes no point force, whatever one an earlier
            // check took.
            qv.Sila_na_srodnik = kNie;
            if (!axial_only(qv)) {
                qv.Oslabienie[1][0] = 0;
                ctx.services.msg_box(
                    "Wg PN można rozwiązać przypadek podparcia mimośrodowego tylko dla obc. osiowego.",
                    ui::vbOKOnly);
                okno.unlock_buttons();
                return WynikSil::TylkoOsiowe;
            }
            qv.Oslabienie[1][0] = 1;
            if (!show_dialog(qv, ctx, "GW2")) return cancelled(okno);
            blad = write_net_section_and_forces(qv, ctx);
            break;
        default:
            break;
    }
    if (blad) {
        // The trap of the force input: no run goes on with the files of an earlier one.
        ctx.services.msg_box("Siły: " + blad->text, ui::vbExclamation);
        okno.enable_wlasciwosci(true);
        okno.set_wait_pointer(false);
        return WynikSil::Blad;
    }
    okno.unlock_buttons();
    return WynikSil::Przyjete;
}

KoniecSprawdzenia show_results(QV11& qv, Context& ctx, KontrolkiQV1& okno) {
    okno.unlock_buttons();
    okno.hide_window();
    const bool shown = ctx.services.show_modeless(qv.Tryb_pracy == 2 ? "GZ42" : "GZ4");
    // Never a state without a visible window: without the results window the main one comes back.
    if (!shown) okno.show_window();
    ctx.services.beep();
    return shown ? KoniecSprawdzenia::Wyniki : KoniecSprawdzenia::BrakOknaWynikow;
}

WynikSkrecania Wynik_skrecania(QV11& qv, Context& ctx, KontrolkiQV1& okno) {
    qv.Tylko_skrecanie = kTak;
    okno.enable_dalej(true);
    okno.enable_wlasciwosci(true);
    okno.show_force_kind(RodzajSil::Skrecanie);
    if (StepResult blad = Czytaj_par(qv, ctx)) return {blad, KoniecSprawdzenia::Przerwany};
    return {std::nullopt, show_results(qv, ctx, okno)};
}

}  // namespace core
