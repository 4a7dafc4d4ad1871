/*
 * Draws one print job onto a canvas scaled to A4 millimetres: the header and first page, then
 * either the torsion line alone or the member-check part and results. Druk collects the first
 * error; after that, end_doc is skipped and the job is dropped. Only a job that ends without error
 * passes its page count to the page numbering. komunikat_bledu_druku turns an error into the
 * user's message.
 */
#include "app/report/print_job.h"

#include "app/core/page_header.h"
#include "app/report/print_helpers.h"
#include "app/report/report_build.h"
#include "support/number_format.h"

namespace report {

namespace {

// Line 1 of the first page: the program and the standard, and for a multi-branch member whose
// branches' own moments of inertia count, a note saying so.
std::string first_line(const core::QV11& qv) {
    std::string linia = qv.Teksty[68] + qv.Teksty[69];
    if (qv.Przekroj[1].value() >= 3 && qv.Sztywnosc_wielog == 2) linia += qv.Teksty[71];
    return linia;
}

}  // namespace

std::string komunikat_bledu_druku(const BladDruku& blad, const support::Locale& locale) {
    if (blad.numer == kBladDrukarki) return "Problem z drukarką";
    return "Blad nr " + support::format_mask(blad.numer, "#####", locale);
}

std::optional<BladDruku> drukuj_raport(core::QV11& qv, const core::Context& ctx, const ModelRaportu& model,
                                       StronyWydruku& strony, const std::tm& teraz) {
    ui::Canvas& c = strony.canvas();
    // The helpers' page constants are in millimetres, so the canvas must be scaled to the A4 sheet
    // before anything is drawn.
    c.scale(0, 0, kSzerokoscA4, kWysokoscA4);
    c.set_font({kCzcionkaWydruku, kTekstDrukuPt});
    c.set_fore_color(ui::kBlack);
    core::NumeracjaStron numeracja(qv.Numer_strony);
    Druk d(qv, ctx, model, strony, teraz);
    core::Naglowek_strony(qv, ctx, teraz);
    qv.Naglowek[1] = first_line(qv);
    d.naglowek();
    printed_first_page(d);
    if (torsion_only(qv)) {
        // A torsion-only section gets a 10 mm gap, then the torsion line in place of the member
        // part and results.
        c.set_current_y(c.current_y() + 10);
        printed_torsion_line(d);
    } else {
        printed_member_part(d);
        printed_results(d);
    }
    d.zakoncz();
    // end_doc runs only when drawing succeeded; its own failure then becomes the job's error.
    if (!d.blad())
        if (auto b = strony.end_doc()) d.blad(std::move(*b));
    if (d.blad())
        strony.kill_doc();
    else
        numeracja.printed(d.strona());
    return d.blad();
}

}  // namespace report
