#include "app/dialogs/lateral_buckling_wizard.h"

#include <string>

#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/program_files.h"
#include "app/dialogs/lateral_buckling.h"
#include "exchange/file_names.h"
#include "exchange/text.h"

namespace dialogs {

namespace {

// Value lines of qvsys.par holding the section's width b0 across the bending plane, in cm as every
// length of that file: line 28 ("box") for bending about x, line 29 ("boy") about y, as the
// bent-member engine takes them.
constexpr int kParBox = 27, kParBoy = 28;

// Whether the shortcut ends the wizard; a width the engine did not compute never does.
support::Result<bool, core::Failure> member_is_short(const core::QV11& qv, core::Context& ctx) {
    const std::string_view name = exchange::kPropertiesFile.application;
    const auto text = core::czytaj_plik(ctx.program_dir, name);
    if (!text) return text.failure();
    const auto par = core::czytaj_wartosci_par(*text, multi_branch_member(qv), kParBoy);
    if (!par) return par.failure();
    // Wsk_zwich_x is 0 when bending about x governs.
    const double b0_cm = par->wartosci[qv.Wsk_zwich_x == 0 ? kParBox : kParBoy];
    if (exchange::is_not_computed(b0_cm)) return false;
    return short_member(b0_cm, multi_branch_member(qv), static_cast<int>(qv.Dane_zwichrzenia[kWSKprzyp]),
                        qv.Stal_fd, qv.Dane_zwichrzenia[kL1]);
}

}  // namespace

core::StepResult Pytaj_o_zwichrzenie(core::QV11& qv, core::Context& ctx) {
    ctx.services.show_modal("QV9");
    if (qv.Anulowano == core::kTak) return std::nullopt;
    if (shortcut_applies(qv)) {
        const auto krotki = member_is_short(qv, ctx);
        if (!krotki) return krotki.failure();
        if (*krotki) {
            qv.Zwichrzenie = 0;
            // No moment at the other end was asked: the record carries none, never an earlier run's,
            // which the bent-member engine would take as the member's moment where it is the larger.
            ltb_slot(qv, kM2) = 0;
            if (auto failure = core::Zapisz_bel(qv, ctx)) return failure;
            ctx.services.msg_box(std::string(kNieZachodzi), ui::vbInformation, std::string(kZwichrzenie));
            return std::nullopt;
        }
    }
    // A detail dialog closed by its close box ends the run: no further dialog, no qvsys.bel.
    ask_details(qv, [&qv, &ctx](std::string_view name) {
        if (qv.Anulowano != core::kTak) ctx.services.show_modal(std::string(name));
    });
    if (qv.Anulowano == core::kTak) return std::nullopt;
    return core::Zapisz_bel(qv, ctx);
}

void open_wizard(core::QV11& qv, core::Context& ctx) {
    if (const auto failure = Pytaj_o_zwichrzenie(qv, ctx)) {
        ctx.services.msg_box(failure->text, ui::vbExclamation);
        qv.Anulowano = core::kTak;
    }
}

}  // namespace dialogs
