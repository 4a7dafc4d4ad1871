// The results part of the report, after the member-check part: by the check kind the section's
// reserve and the member's stability factors, then its classes, resistances and ratios, or the
// utilisation of the net section; then the ratio of a point force on the web and the torsion line.
#include <string>

#include "app/core/engine_results.h"
#include "app/core/program_files.h"
#include "app/report/report_blocks.h"
#include "app/report/report_build.h"
#include "exchange/file_names.h"
#include "exchange/net_section_file.h"

namespace report {

namespace {

// Line 16 of qvsys.pos, the net section's utilisation, marked as any utilisation above 1 is. A
// ratio the engine did not compute leaves the line out.
core::StepResult net_section_result(Budowa& b) {
    const std::string_view name = exchange::kNetSectionFile.application;
    const auto read = core::read_exchange_file(b.ctx.program_dir, exchange::kNetSectionFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::Text text(bytes);
    if (text.line_count() < 16)
        return core::blad_czytania(name, text.unreadable(16, 1, exchange::NumberKind::real));
    const exchange::NetSectionFile pos = exchange::read_net_section_file(bytes);
    b.canvas().print_line();
    if (!pos.ratio) return std::nullopt;
    if (pos.ratio->unreadable)
        return core::blad_czytania(name, text.unreadable(16, 1, exchange::NumberKind::real));
    b.ekran.result_line(kKolumnaL, linia_oslabienia(pos.ratio->value, b.qv, b.ctx.locale));
    b.model.Wynik_oslabienia = b.granice().Wyniki_do;
    return std::nullopt;
}

// The web under a point force: the label, then the ratio in the second column of the same screen
// line, stored in the next slot; the word-processor export joins the two (marker 10).
void point_force_ratio(Budowa& b) {
    const Single r = b.model.Wartosci_npr[17];
    if (!(r > 0) || nie_obliczone(r)) return;
    ui::Canvas& c = b.canvas();
    c.set_current_x(kKolumnaL);
    c.print(b.Tekst(111) + "P/P");
    b.ekran.IndeksE("L", "RC");
    c.print(":");
    b.model.Linie_greckie[10] =
        b.ekran.store_result(WierszRaportu(b.Tekst(111) + "P/P").indeks("RC").dalej(":"));
    // A ratio too small to show still ends the screen line.
    if (!b.ekran.OstE(kKolumnaDruga, "", r)) c.print_line();
}

// Uniform torsion. Without a torsion modulus (or a strength) the ratio is not computed and its
// lines are left out, as any value not computed is; the section's properties above show the WT.
core::StepResult torsion_line(Budowa& b) {
    if (!(b.qv.Ms > 0.01f)) return std::nullopt;
    const std::optional<double> r = core::wskaznik_skrecania(b.qv);
    if (!r) return std::nullopt;
    b.ekran.result_line(kKolumnaL, linia_skrecania(*r, b.qv, b.ctx.locale));
    b.ekran.result_line(kKolumnaL, b.Tekst(125));
    return std::nullopt;
}

}  // namespace

core::StepResult results_part(Budowa& b) {
    const core::QV11& qv = b.qv;
    GraniceBlokow& g = b.granice();
    g.Wyniki_od = g.Wyniki_do = g.Biezacy_wiersz + 1;
    // A torsion-only run ran no engine after the properties: nothing but the torsion line.
    if (!torsion_only(qv)) {
        switch (qv.Rodzaj_sprawdzenia) {
            case 0:
            case 1:
                if (auto f = stability_results_block(b)) return f;
                if (auto f = resistance_block(b)) return f;
                break;
            case 2:
            case 3:
                if (auto f = net_section_result(b)) return f;
                break;
            default:
                break;
        }
        point_force_ratio(b);
    }
    return torsion_line(b);
}

}  // namespace report
