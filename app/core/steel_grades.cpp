/*
 * Finds the design strengths fd, Re and Rm for the selected steel grade and the governing wall
 * thickness, and stores them in the shared QV11 state. Ustal_wytrzymalosc_stali drives the
 * process. It reads the thickness from qvsys.par and looks the grade up with strength_of_grade. It
 * then copies the table values, or asks the user through the GM8 dialog, either directly for the
 * user's own steel or through Pytaj_o_stal when the wall is beyond the grade's last band.
 * choose_steel_grade sets Gatunek_stali and Nazwa_stali before that, and Zapisz_sta writes the
 * result to qvsys.sta afterwards.
 */
#include "app/core/steel_grades.h"

#include <limits>
#include <sstream>
#include <string>

#include "app/core/dialog_step.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "exchange/file_names.h"
#include "exchange/steel_file.h"
#include "exchange/text.h"
#include "support/item_reader.h"
#include "support/number_format.h"

namespace core {

namespace {

// An infinite upper edge makes the single band match every finite thickness.
constexpr Single kKazda = std::numeric_limits<Single>::infinity();

// PN-90/B-03200, table 2: fd and Re by thickness band.
constexpr PasmoStali kSt0S[] = {{16, 175, 195}, {40, 165, 185}};
// For example, 16 mm takes the first band, 16.5 mm the second and 100 mm the third, and 100.5 mm
// falls past all bands.
constexpr PasmoStali kSt3S[] = {{16, 215, 235}, {40, 205, 225}, {100, 195, 215}};
constexpr PasmoStali kSt4V[] = {{16, 235, 255}, {40, 225, 245}};
constexpr PasmoStali k18G2[] = {{16, 305, 355}, {30, 295, 345}, {50, 285, 335}};
constexpr PasmoStali k18G2AV[] = {{16, 370, 440}, {30, 360, 430}, {50, 350, 420}};
constexpr PasmoStali k10HA_zimno[] = {{kKazda, 275, 315}};
constexpr PasmoStali k10H[] = {{kKazda, 290, 345}};
constexpr PasmoStali k12HIJA[] = {{kKazda, 290, 355}};
constexpr PasmoStali k10HNAP[] = {{kKazda, 290, 355}};
constexpr PasmoStali k10HAV[] = {{kKazda, 310, 390}};
// Pipe steels; R has no Re and Rm in the table.
constexpr PasmoStali kR[] = {{kKazda, 165, 0}};
constexpr PasmoStali kR35[] = {{kKazda, 210, 235}};
constexpr PasmoStali kR45[] = {{kKazda, 225, 255}};
constexpr PasmoStali k12X[] = {{kKazda, 180, 205}};

// The array index is the grade number, so entry 10 must stay at the index kStalUzytkownika. Its
// empty span of bands is what selects the user-steel path.
constexpr GatunekStali kGatunki[] = {
    {"St0S", kSt0S, 315},
    {"St3SX,St3SY,St3S,St3V,St3W", kSt3S, 375},
    {"St4VX,St4VY,St4V,St4W", kSt4V, 410},
    {"18G2,18G2A", k18G2, 490},
    {"18G2AV", k18G2AV, 560},
    {"10HA - walcowana na zimno", k10HA_zimno, 440},
    {"10H,10HA-walcow. na gorąco", k10H, 470},
    {"12HIJA,12PJA-walc. na zimno", k12HIJA, 490},
    {"10HNAP - walcow. na gorąco", k10HNAP, 490},
    {"10HAV - walcow. na gorąco", k10HAV, 510},
    {"inna stal", {}, 0},
    {"R", kR, 0},
    {"R35", kR35, 345},
    {"R45", kR45, 440},
    {"12X", k12X, 330},
};

bool steel_confirmed(const QV11& qv) {
    // The chain is strict, so the zeros left by a cleared or unset steel fail. For example, 215,
    // 235, 375 passes, while 215, 215, 375 does not.
    return 0 < qv.Stal_fd && qv.Stal_fd < qv.Stal_Re && qv.Stal_Re < qv.Stal_Rm;
}

}  // namespace

std::span<const GatunekStali> Gatunki_stali() { return kGatunki; }

WynikTablicy strength_of_grade(int gatunek, Single t_mm) {
    // Out of range gives the default WynikTablicy, whose source is Brak.
    if (gatunek < 0 || gatunek >= static_cast<int>(std::size(kGatunki))) return {};
    const GatunekStali& g = kGatunki[gatunek];
    if (g.pasma.empty()) return {ZrodloWytrzymalosci::StalUzytkownika, {}};
    // Bands are in ascending order, and the first one whose edge holds t wins. For St3S at t = 20
    // mm, the 16 mm band fails and the 40 mm band holds, giving 205, 225 and 375.
    for (const PasmoStali& p : g.pasma)
        if (t_mm <= p.t_max_mm) return {ZrodloWytrzymalosci::Tabela, {p.fd_MPa, p.Re_MPa, g.Rm_MPa}};
    return {ZrodloWytrzymalosci::PozaPasmami, {}};
}

Single thickness_from_par(std::string_view par) {
    const std::string_view tmax = exchange::first_item(exchange::Text(par).line(2));
    // For example, an item "1.200" becomes 1.2 cm, which gives 12 mm. An item "12.345" is cut to
    // "12.34" and gives 123.4 mm.
    return static_cast<Single>(support::leading_number(tmax.substr(0, 5)) * 10.0);
}

void choose_steel_grade(QV11& qv, int indeks_listy, std::span<const std::string> teksty_listy) {
    const auto tekst = [&](int i) {
        // Any index outside the list gives an empty name rather than an out-of-bounds read.
        return i >= 0 && i < static_cast<int>(teksty_listy.size()) ? teksty_listy[static_cast<std::size_t>(i)]
                                                                   : std::string();
    };
    if (indeks_listy >= 0) {
        qv.Gatunek_stali = static_cast<Integer>(indeks_listy);
        qv.Nazwa_stali = tekst(indeks_listy);
        return;
    }
    // Without a selection, grades up to 10 keep their number and only refresh the name. A pipe
    // steel stays unchanged only when the section type is found and its window takes pipe steels;
    // otherwise, including when the type is unknown, it becomes grade 1.
    if (qv.Gatunek_stali <= kStalUzytkownika) {
        qv.Nazwa_stali = tekst(qv.Gatunek_stali);
    } else if (const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
               !typ || !typ->okno.stale_rurowe) {
        qv.Gatunek_stali = 1;
        qv.Nazwa_stali = tekst(1);
    }
}

PolaGM8 GM8_texts(const std::string& nazwa, const QV11& qv, const support::Locale& locale) {
    const auto f = [&](Single v) { return support::format_mask(v, "###", locale); };
    return {nazwa, f(qv.Stal_fd), f(qv.Stal_Re), f(qv.Stal_Rm)};
}

PrzyciskiQV1 show_GM8(QV11& qv, Context& ctx, const std::string& nazwa, FokusGM8 fokus) {
    // The fields are stored before the dialog opens, because the dialog shows them from QV11.
    qv.GM8_pola = GM8_texts(nazwa, qv, ctx.locale);
    qv.GM8_pola.fokus = fokus;
    // Opening the dialog marks the strengths of this run as the user's own (read by the report).
    qv.Stal_wlasna = kTak;
    show_dialog(qv, ctx, "GM8");
    // No steel was confirmed: the run must not go on with strengths nobody gave.
    if (qv.Anulowano != kTak && !steel_confirmed(qv)) qv.Anulowano = kTak;
    // Odblokuj is returned only for a cancelled run.
    return qv.Anulowano == kTak ? PrzyciskiQV1::Odblokuj : PrzyciskiQV1::Bez_zmian;
}

PrzyciskiQV1 Pytaj_o_stal(QV11& qv, Context& ctx, Single tmax_mm) {
    const auto nr = static_cast<std::size_t>(qv.Gatunek_stali);
    // A grade outside the table, including a negative one turned into a huge unsigned index, falls
    // back to the stored name.
    const std::string nazwa = nr < std::size(kGatunki) ? std::string(kGatunki[nr].nazwa) : qv.Nazwa_stali;
    // Cleared strengths make the dialog open with empty boxes. They also make steel_confirmed fail
    // unless the user enters new values.
    qv.Stal_fd = 0;
    qv.Stal_Re = 0;
    qv.Stal_Rm = 0;
    ctx.services.msg_box("Grubość ścianki t = " + support::format_mask(tmax_mm, "##0.0", ctx.locale) +
                             " mm przekracza zakres tablicy wytrzymałości stali " + nazwa +
                             ".\r\nPodaj wytrzymałość stali dla tej grubości.",
                         ui::vbInformation, qv.Tytul_programu);
    return show_GM8(qv, ctx, nazwa);
}

StepResult Ustal_wytrzymalosc_stali(QV11& qv, Context& ctx) {
    const auto bytes = read_exchange_file(ctx.program_dir, exchange::kPropertiesFile);
    if (!bytes) return bytes.failure();
    qv.Grubosc_max = thickness_from_par(*bytes);
    // Cleared here; show_GM8 sets it again, so it stays 0 only when the table supplies the
    // strengths.
    qv.Stal_wlasna = 0;
    const WynikTablicy wynik = strength_of_grade(qv.Gatunek_stali, qv.Grubosc_max);
    switch (wynik.zrodlo) {
        case ZrodloWytrzymalosci::Tabela:
            qv.Stal_fd = wynik.w.fd_MPa;
            qv.Stal_Re = wynik.w.Re_MPa;
            qv.Stal_Rm = wynik.w.Rm_MPa;
            break;
        case ZrodloWytrzymalosci::PozaPasmami:
            // The returned button state is not used here; the caller learns the outcome from
            // Anulowano.
            Pytaj_o_stal(qv, ctx, qv.Grubosc_max);
            break;
        case ZrodloWytrzymalosci::StalUzytkownika:
            show_GM8(qv, ctx, qv.Nazwa_stali_uzytk);
            break;
        case ZrodloWytrzymalosci::Brak:
            // A grade the table does not hold (a damaged qvsys.cfg): the strengths left by an
            // earlier run belong to another steel, so no check may run on them.
            return Failure{"Nieznany gatunek stali (nr " + std::to_string(qv.Gatunek_stali) +
                           "). Wybierz stal z listy."};
    }
    // This also succeeds when the user cancelled the dialog.
    return std::nullopt;
}

void write_sta(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    // Writes the same text that Zapisz_sta writes, but to a stream instead of the program folder.
    out << exchange::write_steel_file({qv.Stal_fd, qv.Stal_Re, qv.Stal_Rm}, locale);
}

StepResult Zapisz_sta(const QV11& qv, Context& ctx) {
    return write_exchange_file(ctx.program_dir, exchange::kSteelFile,
                               exchange::write_steel_file({qv.Stal_fd, qv.Stal_Re, qv.Stal_Rm}, ctx.locale));
}

}  // namespace core
