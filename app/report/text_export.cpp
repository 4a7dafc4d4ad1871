/*
 * Builds the results text file from the report model's line blocks and writes it to a file the
 * user picks. tekst_pliku_wynikow lays out the task name, the date and time, a fixed heading, then
 * the blocks in a fixed order, the check's own blocks chosen by Rodzaj_sprawdzenia. Zapisz_tekst
 * first asks for a task name when it is empty, then for the file, then writes that text.
 */
#include "app/report/text_export.h"

#include "app/core/page_header.h"
#include "app/report/export_file.h"
#include "support/file_io.h"

namespace report {

std::string tekst_pliku_wynikow(const core::QV11& qv, const core::Context& ctx, const ModelRaportu& m,
                                const std::tm& now) {
    std::string tekst;
    // Every line, the last included, ends with CR LF.
    const auto line = [&tekst](const std::string& t) { tekst += t + "\r\n"; };
    const auto lines = [&line, &m](int od, int do_) {
        for (const std::string& t : m.wiersze(od, do_)) line(t);
    };
    line(qv.Nazwa_zadania);
    line(core::data_dnia(ctx, now) + std::string(8, ' ') + core::godzina(ctx, now));
    line("Geometria...");
    const GraniceBlokow& g = m.granice;
    lines(g.Opis_od, g.Opis_do);
    lines(g.Charakterystyki_od, g.Charakterystyki_do);
    lines(g.Stal_od, g.Stal_do);
    lines(g.Sily_od, g.Sily_do);
    // Case 0 adds the member-check blocks and cases 2 and 3 the net-section block; any other kind
    // adds nothing here.
    switch (qv.Rodzaj_sprawdzenia) {
        case 0:
            // The buckling lines come only with a compressive first force.
            if (qv.Sily[0] < 0) lines(g.Wyboczenie_od, g.Wyboczenie_do);
            if (qv.Zwichrzenie == 1 || qv.Zwichrzenie == 2) lines(g.Zwichrzenie_od, g.Zwichrzenie_do);
            if (m.Zginanie_jest) lines(g.Zginanie_od, g.Zginanie_do);
            break;
        case 2:
        case 3:
            lines(g.Oslabienie_od, g.Oslabienie_do);
            break;
        default:
            break;
    }
    lines(g.Wyniki_od, g.Wyniki_do);
    return tekst;
}

void Zapisz_tekst(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now) {
    // The file prints no page: the page numbers stay for the next printout.
    if (qv.Nazwa_zadania.empty()) core::Podaj_nazwe_zadania(qv, ctx);
    const auto plik =
        zapytaj_o_plik(ctx, {kTytulPlikuTekstowego, kFiltrPlikuTekstowego, kRozszerzeniePlikuTekstowego});
    // Without a path (the dialog cancelled), nothing is written.
    if (!plik) return;
    // write_user_file gives a reason only on failure, and the message names the file and that
    // reason.
    if (const auto powod = support::write_user_file(*plik, tekst_pliku_wynikow(qv, ctx, model, now)))
        ctx.services.msg_box("Nie można zapisać pliku " + plik->string() + ": " + *powod + ".",
                             ui::vbExclamation);
}

}  // namespace report
