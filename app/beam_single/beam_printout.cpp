/*
 * Assembles the single-span page from the results. grupy_obciazen turns the stored data's load
 * lists into three captioned groups, and lay_out_load_list splits them into pages of ready plot
 * lines. pisz_strone_belki then writes the first page's top, the first list page, the reactions,
 * the pictures and the lower block, followed by any continuation pages. Rysunek_belki asks for the
 * task name first, and Drukuj_belke hands it to drukuj_strone as the page writer, with the print
 * mode and Numer_strony. Every beam value comes from BeamResults, including its copy of the data.
 */
#include "app/beam_single/beam_printout.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/beam_page.h"
#include "app/beam_single/load_list_layout.h"
#include "app/core/numbers.h"
#include "app/core/page_header.h"
#include "support/number_format.h"

namespace beam_single {

namespace {

// Thousands are grouped with up to two decimals. The mask is used for loads, reactions and extreme
// moments.
constexpr const char* kMaskaWartosci = "### ##0.0#";
constexpr const char* kMaskaPolozenia = kMaskaPolozeniaMm;

// The single span's column, 3.5 mm from line to line; a load list runs down to the lower block
// on the first page.
constexpr StylListy kStylListy{"109.", "3.0", 3.5f, kDolListyStrona1_mm, kDolListyDalej_mm};

// Each load becomes one entry holding its lines, 3.5 mm apart, its load factor, its number r and
// the letter used in the γ caption's subscript.
std::vector<GrupaListy> grupy_obciazen(const BeamData& d, const support::Locale& loc) {
    // The loads as typed, with their decimals (12.125 kN/m at 1250.5 mm), as the beam was computed.
    const auto f = [&](Single v, const char* mask) { return support::format_as_stored(v, mask, loc); };
    constexpr Single kOdstep = 3.5f;
    // The order in the returned vector is the printed order: distributed loads, then forces, then
    // moments.
    GrupaListy q{"Obciążenia ciągłe:", "3.2", {}}, P{"Siły:", "3.2", {}}, M{"Momenty skupione:", "3.2", {}};
    // Only slots 1 to count are read, and the count is clamped to the list's bound first, so a
    // count of 12 for distributed loads reads seven entries.
    for (int r = 1; r <= w_uzyciu(d.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        // A distributed load takes two lines, qa with its start a and qb with its end b. Forces
        // and moments take one line each.
        q.pozycje.push_back({{{kOdstep, "qa = " + f(d.Obc_qa_k[i], kMaskaWartosci) +
                                            " kN/m, a = " + f(d.Obc_a[i], kMaskaPolozenia) + " mm"},
                              {kOdstep, "qb = " + f(d.Obc_qb_k[i], kMaskaWartosci) +
                                            " kN/m, b = " + f(d.Obc_b[i], kMaskaPolozenia) + " mm"}},
                             d.Obc_wsp[i],
                             static_cast<Integer>(r),
                             "q"});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaP, kMaxSil); ++r) {
        const auto i = static_cast<std::size_t>(r);
        P.pozycje.push_back({{{kOdstep, "P = " + f(d.Sila_k[i], kMaskaWartosci) +
                                            " kN, a = " + f(d.Sila_a[i], kMaskaPolozenia) + " mm"}},
                             d.Sila_wsp[i],
                             static_cast<Integer>(r),
                             "P"});
    }
    for (int r = 1; r <= w_uzyciu(d.LiczbaM, kMaxMomentow); ++r) {
        const auto i = static_cast<std::size_t>(r);
        M.pozycje.push_back({{{kOdstep, "M = " + f(d.Moment_k[i], kMaskaWartosci) +
                                            " kNm, a = " + f(d.Moment_a[i], kMaskaPolozenia) + " mm"}},
                             d.Moment_wsp[i],
                             static_cast<Integer>(r),
                             "M"});
    }
    return {q, P, M};
}

// The reactions printed follow Typ_podparcia as ReakcjePodpor defines them: RB for types 0, 10 and
// 11, MA for 10, 11 and 12, and MB only for 11.
void reakcje(PlotFile& p, const BeamResults& w, const support::Locale& loc) {
    // Characteristic / design, as the heading and the results window say.
    const auto para = [&](Single k, Single d) {
        // Each value is printed as characteristic, then design, both with the same mask.
        return support::format_mask(k, kMaskaWartosci, loc) + " / " +
               support::format_mask(d, kMaskaWartosci, loc);
    };
    const ReakcjePodpor &k = w.Reakcje_k, &d = w.Reakcje_d;
    p.text("3,5.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RA = " + para(k.RA, d.RA) + " kN");
    const int typ = w.Typ_podparcia;
    if (typ == 0 || typ == 10 || typ == 11)
        p.text("3,41.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RB = " + para(k.RB, d.RB) + " kN");
    if (typ == 10 || typ == 11)
        p.text("3,5.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MA = " + para(k.MA, d.MA) + " kNm");
    if (typ == 11) p.text("3,42.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MB = " + para(k.MB, d.MB) + " kNm");
    // With a free right end (type 12) there is no RB, so MA moves into the second column at X 42,
    // where MB stands for type 11. Types 10 and 11 put MA under RA at X 5.
    if (typ == 12) p.text("3,42.,200.,1,,3.5,1.,0.,0,0,0,400,5", "MA = " + para(k.MA, d.MA) + " kNm");
}

// Fixed rows: the diagram heading and legend at Y 120 and 125 sit above the picture at 130. The
// rows from 190 to 235 hold the reactions' heading, the design extremes, the largest deflection
// and the characteristic extremes.
void dolny_blok(PlotFile& p, const BeamResults& w, const support::Locale& loc) {
    const auto wartosc = [&](Single v) { return support::format_mask(v, kMaskaWartosci, loc); };
    const auto gdzie = [&](Integer probka) {
        // Sample i lies at (i − 1)·Krok_x metres, and ×1000 gives mm: sample 376 with a step of
        // 0.008 m lies at 3000 mm.
        const double x_mm = (probka - 1) * static_cast<double>(w.Krok_x) * 1000;
        // The position is only as fine as the sampling step, hence "about" (ok.).
        return " w odległości ok. " + support::format_mask(x_mm, "### ##0", loc) + " mm od lewej podpory.";
    };
    const auto ekstremum = [&](const char* jakie, Single v, Integer probka) {
        return jakie + wartosc(v) + " kNm" + gdzie(probka);
    };
    p.text("3,1.0,120.0,1,,4.0,1.,0.,0,0,0,400,5", "Wykresy momentów zginających i ugięć:");
    // The legend uses the same palette numbers the diagrams are drawn with, so its strokes match
    // the picture's curves.
    write_diagram_legend(p, {{ui::qb_color(kKolorMomentuK), "M charakt. [kNm]"},
                             {ui::qb_color(kKolorMomentuD), "M obl. [kNm]"},
                             {ui::qb_color(kKolorUgiecia), "ugięcie [cm]"}});
    // reakcje fills Y 195 and 200, between this heading and the next one at 205.
    p.text("3,1.0,190.0,1,,3.5,1.,0.,0,0,0,400,5", "REAKCJE (charakterystyczne/obliczeniowe):");
    p.text("3,1.0,205.0,1,,3.5,1.,0.,0,0,0,400,5", "Momenty zginające (obliczeniowe):");
    p.text("3,7.,210.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("max.: ", w.Ekstrema_d[0], w.Nr_ekstremow_d[0]));
    p.text("3,7.,215.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("min.: ", w.Ekstrema_d[1], w.Nr_ekstremow_d[1]));
    // Ugiecie_max is already in cm, placed at the sample of the largest |E·J·w|.
    p.text("3,1.0,220.0,1,,3.5,1.,0.,0,0,0,400,5",
           "Max. ugięcie: " + support::format_mask(w.Ugiecie_max, "##0.00", loc) + " cm" +
               gdzie(w.Nr_ugiecia_max));
    p.text("3,1.0,225.0,1,,3.5,1.,0.,0,0,0,400,5", "Momenty zginające (charakterystyczne):");
    p.text("3,7.,230.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("max.: ", w.Ekstrema_k[0], w.Nr_ekstremow_k[0]));
    p.text("3,7.,235.0,1,,3.5,1.,0.,0,0,0,400,5", ekstremum("min.: ", w.Ekstrema_k[1], w.Nr_ekstremow_k[1]));
}

}  // namespace

int pisz_strone_belki(std::ostream& out, const BeamResults& w, const std::string& nazwa_zadania,
                      const core::QV11& qv, const core::Context& ctx, const std::tm& now) {
    // The list is laid out first because its first page goes into the middle of page one, and the
    // rest follows the lower block.
    const std::vector<std::string> lista =
        lay_out_load_list(grupy_obciazen(w.dane, ctx.locale), kStylListy, ctx.locale);
    // This is the first page's number, and the continuation pages count on from it.
    const core::Integer pierwsza = core::first_page_number(qv.Numer_strony);
    PlotFile p(out);
    write_title_block(p, qv, ctx, now, pierwsza, nazwa_zadania);
    write_title(p);
    write_beam_data(p, w.dane.L_belki, w.dane.Jx_belki, w.dane.E_belki, ctx.locale);
    write_load_list_title(p);
    // This first list page stands between the load list title and the reactions. kStylListy keeps
    // its lines above kDolListyStrona1_mm.
    p.lines(lista.front());
    reakcje(p, w, ctx.locale);
    write_pictures(p, ctx.program_dir);
    dolny_blok(p, w, ctx.locale);
    write_continuation_pages(p, lista, qv, ctx, now, nazwa_zadania, pierwsza);
    // The count of list pages is the count of pages written, since each list page after the first
    // adds one page.
    return static_cast<int>(lista.size());
}

int Rysunek_belki(std::ostream& out, const BeamResults& w, std::string& nazwa_zadania, const core::QV11& qv,
                  core::Context& ctx, const std::tm& now) {
    // The name is asked for before anything is written, so a name given here appears in the title
    // block of every page.
    przygotuj_nazwe_zadania(qv, ctx, nazwa_zadania);
    return pisz_strone_belki(out, w, nazwa_zadania, qv, ctx, now);
}

std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, std::string& nazwa_zadania,
                                    core::QV11& qv, core::Context& ctx, const std::tm& now,
                                    const Renderer& renderer) {
    // drukuj_strone calls the page writer through this lambda. nazwa_zadania is captured by
    // reference, so a name asked for inside it reaches the caller's calculator.
    return drukuj_strone(
        tryb, nazwa_zadania, ctx,
        [&](std::ostream& out) { return Rysunek_belki(out, w, nazwa_zadania, qv, ctx, now); },
        qv.Numer_strony, renderer);
}

std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, std::string& nazwa_zadania,
                                    core::QV11& qv, core::Context& ctx, const Renderer& renderer) {
    // Takes the current local time for the title block. The other overload accepts `now`
    // explicitly.
    return Drukuj_belke(tryb, w, nazwa_zadania, qv, ctx, core::czas_lokalny(), renderer);
}

}  // namespace beam_single
