#include "app/program_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "app/beam_multi/windows/continuous_beam_windows.h"
#include "app/beam_single/windows/single_span_windows.h"
#include "app/core/engine_run.h"
#include "app/core/qv11_state.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/gl1a.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/gl4.h"
#include "app/dialogs/gm0a.h"
#include "app/dialogs/gw0.h"
#include "app/dialogs/gw1.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "app/dialogs/lateral_buckling_wizard.h"
#include "app/dialogs/net_section_windows.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/qv9.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/dialogs/small_dialogs.h"
#include "app/pickers/picker_windows.h"
#include "app/section/qv1_guard.h"

namespace app {

namespace {

// The configuration window, modeless above the main window, loaded afresh at each opening. While
// it is open, opening it again brings it to the front with what the user has chosen in it so far.
void show_GZ3(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    if (!okna.GZ3 || !okna.GZ3->isVisible()) {
        if (okna.GZ3) okna.GZ3->deleteLater();
        okna.GZ3 = new section::GZ3(qv, ctx, okna.QV1.get());
        okna.GZ3->Form_Load();
    }
    okna.GZ3->show();
    okna.GZ3->raise();
    okna.GZ3->activateWindow();
}

// The ribs dialog asks for the kinds of rib the main window's boxes tick.
void show_GW1(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    dialogs::ZebraZaznaczone zebra;
    if (okna.QV1)
        zebra = {okna.QV1->chkZebra->checkState() == Qt::Checked,
                 okna.QV1->ChkZebrak->checkState() == Qt::Checked};
    dialogs::GW1 dialog(qv, ctx, okna.QV1.get(), zebra);
    dialog.Form_Load();
    if (!dialog.unloaded()) dialog.show_modal();
}

// A dialog of the member-stability subsystem, modal over the main window.
template <class D>
void register_dialog(const char* name, core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    ctx.services.register_window(name,
                                 [&qv, &ctx, &okna] { dialogs::open_modal<D>(qv, ctx, okna.QV1.get()); });
}

// The results window of a finished check, opened by the check run with the main window hidden;
// each opening builds a new report. A report that cannot be built leaves no window: the message
// names the file, and the main window comes back with its two buttons.
void show_GZ4(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    okna.GZ4.reset();
    if (okna.QV1) okna.QV1->hide();
    okna.GZ4 = std::make_unique<report::GZ4>(qv, ctx, okna.model_raportu);
    const core::StepResult blad = okna.GZ4->Form_Load();
    if (okna.QV1) okna.QV1->unsetCursor();
    if (blad) {
        okna.GZ4.reset();
        ctx.services.msg_box(blad->text, ui::vbExclamation);
        show_main_window(okna);
        if (okna.QV1) okna.QV1->unlock_buttons();
        return;
    }
    // Back to the main window, whose profile list stays disabled until a section is chosen anew;
    // the hidden results window goes with the next report.
    const auto back_to_main_window = [&okna] {
        if (!okna.QV1) return;
        okna.QV1->cmbProfil->setEnabled(false);
        show_main_window(okna);
    };
    QObject::connect(okna.GZ4.get(), &report::GZ4::powrot, okna.GZ4.get(), back_to_main_window);
    // The same with the member's next force set in the boxes, checked by the next "&Dalej...".
    QObject::connect(okna.GZ4.get(), &report::GZ4::nastepny_zestaw, okna.GZ4.get(),
                     [&okna, back_to_main_window] {
                         if (okna.QV1) okna.QV1->show_force_set();
                         back_to_main_window();
                     });
    // The end as the main window's "Konie&c" does it; a user who stays sees the report again.
    QObject::connect(okna.GZ4.get(), &report::GZ4::koniec, okna.GZ4.get(), [&ctx, &okna] {
        bool koniec = false;
        if (okna.QV1) section::run_guarded(ctx.services, [&] { koniec = okna.QV1->mnuKoniec_Click(); });
        if (!koniec) okna.GZ4->show();
    });
    okna.GZ4->show();
    okna.GZ4->raise();
    okna.GZ4->activateWindow();
}

// The summary of the automatic mode, shown in place of the results window once the first set is
// checked. Its load runs the batch after the check run has returned; its "&Koniec" ends the
// program as the main window's "Konie&c" does.
void show_GZ42(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    if (okna.QV1) okna.QV1->hide();
    okna.GZ42 = std::make_unique<section::GZ42>(qv, ctx, core::Uruchom_silnik);
    QObject::connect(okna.GZ42.get(), &section::GZ42::koniec, okna.GZ42.get(), [&ctx, &okna] {
        if (okna.QV1) section::run_guarded(ctx.services, [&] { okna.QV1->mnuKoniec_Click(); });
    });
    section::GZ42* okno = okna.GZ42.get();
    QTimer::singleShot(0, okno,
                       [okno, &ctx] { section::run_guarded(ctx.services, [okno] { okno->Form_Load(); }); });
}

// After a failed run of the girder engine in GL3: both buttons and the default mouse pointer back
// in the main window, as after any failed engine run.
void unlock_main_buttons(OknaProgramu& okna) {
    if (okna.QV1) okna.QV1->unlock_buttons();
}

// After a beam computation that failed in its arithmetic: "Akceptacja przekroju" and the default
// mouse pointer back in the main window.
void unlock_acceptance(OknaProgramu& okna) {
    if (!okna.QV1) return;
    okna.QV1->cmdWlasciwosci->setEnabled(true);
    okna.QV1->unsetCursor();
}

}  // namespace

void register_windows(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    okna.pomoc = std::make_unique<ui::HelpKeyFilter>(ctx.services);
    okna.pomoc->install();
    ctx.services.register_window("GZ3", [&qv, &ctx, &okna] { show_GZ3(qv, ctx, okna); });
    register_dialog<dialogs::QV8A>("QV8A", qv, ctx, okna);
    register_dialog<dialogs::GL1A>("GL1A", qv, ctx, okna);
    register_dialog<dialogs::GL2A>("GL2A", qv, ctx, okna);
    register_dialog<dialogs::Slup2odc>("Slup2odc", qv, ctx, okna);
    register_dialog<dialogs::GL4>("GL4", qv, ctx, okna);
    register_dialog<dialogs::QV2>("QV2", qv, ctx, okna);
    register_dialog<dialogs::QV7>("QV7", qv, ctx, okna);
    register_dialog<dialogs::GN0>("GN0", qv, ctx, okna);
    register_dialog<dialogs::GL5>("GL5", qv, ctx, okna);
    register_dialog<dialogs::GM8>("GM8", qv, ctx, okna);
    ctx.services.register_window("GZ4", [&qv, &ctx, &okna] { show_GZ4(qv, ctx, okna); });
    ctx.services.register_window("GZ42", [&qv, &ctx, &okna] { show_GZ42(qv, ctx, okna); });
    ctx.services.register_window("GZ43", [&qv, &okna] {
        section::GZ43 okno(qv, okna.GZ42.get());
        okno.exec();
    });
    beam_single::register_single_span_windows(qv, ctx, okna.belka, [&okna] { unlock_acceptance(okna); });
    beam_multi::register_continuous_beam_windows(qv, ctx, okna.belkac, [&okna] { unlock_acceptance(okna); });
    // The catalogue profile pickers: GZ5A and GZ5B over the main window, GZ5C over the girder
    // picker GL3, which the brace dialog opens.
    ctx.services.register_window("GZ5A", [&qv, &ctx, &okna] {
        if (okna.QV1) pickers::show_member_picker(pickers::kGZ5A, qv, ctx, *okna.QV1);
    });
    ctx.services.register_window("GZ5B", [&qv, &ctx, &okna] {
        if (okna.QV1) pickers::show_member_picker(pickers::kGZ5B, qv, ctx, *okna.QV1);
    });
    ctx.services.register_window("GZ5C",
                                 [&qv, &ctx, &okna] { pickers::show_girder_picker(qv, ctx, okna.GL3); });
    ctx.services.register_window("GL3", [&qv, &ctx, &okna] {
        QWidget* parent = QApplication::activeModalWidget();
        pickers::show_GL3(
            qv, ctx, okna.GL3, [&okna] { unlock_main_buttons(okna); }, parent ? parent : okna.QV1.get());
    });
    ctx.services.register_window(std::string(dialogs::kWizardName),
                                 [&qv, &ctx] { dialogs::open_wizard(qv, ctx); });
    register_dialog<dialogs::QV9>("QV9", qv, ctx, okna);
    register_dialog<dialogs::GM3>("GM3", qv, ctx, okna);
    register_dialog<dialogs::GM2>("GM2", qv, ctx, okna);
    register_dialog<dialogs::GM4>("GM4", qv, ctx, okna);
    register_dialog<dialogs::GM6>("GM6", qv, ctx, okna);
    register_dialog<dialogs::GM7>("GM7", qv, ctx, okna);
    register_dialog<dialogs::GM9>("GM9", qv, ctx, okna);
    register_dialog<dialogs::GM5>("GM5", qv, ctx, okna);
    register_dialog<dialogs::GM0a>("GM0a", qv, ctx, okna);
    register_dialog<dialogs::GW0>("GW0", qv, ctx, okna);
    register_dialog<dialogs::GW3>("GW3", qv, ctx, okna);
    register_dialog<dialogs::GW2>("GW2", qv, ctx, okna);
    ctx.services.register_window("GW1", [&qv, &ctx, &okna] { show_GW1(qv, ctx, okna); });
}

std::optional<std::string> load_main_window(core::QV11& qv, core::Context& ctx, OknaProgramu& okna,
                                            const std::function<void(QWidget*)>& na_oknie_glownym) {
    okna.QV1 = std::make_unique<section::QV1>(qv, ctx);
    section::QV1* window = okna.QV1.get();
    if (na_oknie_glownym) na_oknie_glownym(window);
    QObject::connect(window, &section::QV1::koniec_programu, window, [] { QCoreApplication::exit(0); });
    return window->Form_Load();
}

void show_main_window(OknaProgramu& okna) {
    if (!okna.QV1) return;
    okna.QV1->show();
    okna.QV1->raise();
    okna.QV1->activateWindow();
}

}  // namespace app
