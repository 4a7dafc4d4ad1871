#include "app/report/report_build.h"

#include <string>

#include "app/core/handover_files.h"
#include "app/core/page_header.h"
#include "app/report/report_blocks.h"
#include "app/report/report_pictures.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace report {

namespace {

// A task name longer than this is cut on the canvas and in the model.
constexpr std::size_t kNazwaZadaniaZnaki = 28;

// Run mode 1 (one member handed over): the task name of the member and its force set, the time
// and the name as the canvas's title; the section as the user changed it goes back to the
// outside program.
void run_mode_title(Budowa& b, const std::tm& teraz) {
    core::QV11& qv = b.qv;
    ui::Canvas& c = b.canvas();
    b.model.mnuNastepny_widoczny = qv.Nr_zestawu < qv.Liczba_zestawow;
    qv.Nazwa_zadania = "Element " + qv.Nazwa_elementu + "-zestaw sił nr " +
                       support::format_mask(qv.Nr_zestawu, "###", b.ctx.locale);
    c.move_to(320, 20);
    c.print_line(core::godzina(b.ctx, teraz));
    c.set_font_size(kTytulPt);
    qv.Nazwa_zadania = std::string(support::first_characters(qv.Nazwa_zadania, kNazwaZadaniaZnaki));
    c.move_to(200, 28);
    c.print_line(qv.Nazwa_zadania);
    c.set_font_size(kTekstPt);
    // The report stands without the hand-over of the changed section: a failure is only said.
    if (const core::StepResult f = core::Zapisz_MS4(qv, b.ctx))
        b.ctx.services.msg_box(f->text, ui::vbExclamation);
}

// The member-check part by the check kind.
core::StepResult member_check_part(Budowa& b) {
    const core::QV11& qv = b.qv;
    switch (qv.Rodzaj_sprawdzenia) {
        case 0:
            if (qv.Sily[0] < 0)
                if (auto f = buckling_block(b)) return f;
            b.canvas().print_line();
            if (qv.Zwichrzenie == 1 || qv.Zwichrzenie == 2)
                if (auto f = lateral_buckling_block(b)) return f;
            return bending_block(b);
        case 2:
        case 3:
            return net_section_block(b);
        default:
            return std::nullopt;
    }
}

}  // namespace

core::StepResult Budowa::show_picture(Obrazek box, ui::Point polozenie, std::string_view plik,
                                      std::string_view zapisz) {
    auto obraz = load_picture(ctx.program_dir, plik);
    if (!obraz) return obraz.failure();
    ObrazRaportu& o = model.obrazek(box);
    o = {true, polozenie, std::move(obraz.value()), std::string(plik),
         std::string(zapisz.empty() ? plik : zapisz)};
    if (zapisz.empty()) return std::nullopt;
    return save_picture(ctx.program_dir, zapisz, o.obraz);
}

bool torsion_only(const core::QV11& qv) { return qv.Tylko_skrecanie != core::kNie; }

core::StepResult build_report(core::QV11& qv, core::Context& ctx, ui::Canvas& canvas, ModelRaportu& model,
                              const std::tm& teraz) {
    Zeruj_tablice(model);
    qv.Nazwa_zadania.clear();
    canvas.set_scale_mode(ui::ScaleMode::pixels);
    canvas.set_font(czcionka_raportu());
    canvas.set_fore_color(ui::kBlack);
    Budowa b{qv, ctx, model, EkranRaportu(canvas, model, qv, ctx.locale)};
    if (qv.Tryb_pracy == 1) run_mode_title(b, teraz);
    if (auto f = section_blocks(b)) return f;
    if (auto f = forces_block(b)) return f;
    if (!torsion_only(qv))
        if (auto f = member_check_part(b)) return f;
    return results_part(b);
}

}  // namespace report
