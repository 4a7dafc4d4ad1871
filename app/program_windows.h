#pragma once
// The windows of the program and how they are reached: the main window QV1, which the start
// procedure loads and shows, and the windows opened by name through ui::Services (the
// configuration window GZ3, modeless above the main window; the member-stability dialogs of
// app/dialogs, modal over it; the results window GZ4, which the check run opens with the main
// window hidden; the beam calculators). The main window's "Konie&c" ends the event loop.
//
// A window is added by registering its name in `register_windows`; until then a core procedure
// or a window that opens it by name gets "Okno … nie jest jeszcze dostępne w tej wersji
// programu." from the services.
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/beam_multi/calculator_state.h"
#include "app/beam_single/beam_model.h"
#include "app/core/context.h"
#include "app/pickers/gl3.h"
#include "app/report/gz4.h"
#include "app/report/report_model.h"
#include "app/section/gz3.h"
#include "app/section/gz42.h"
#include "app/section/qv1.h"
#include "ui/qt/help_key_filter.h"

class QWidget;

namespace app {

struct OknaProgramu {
    std::unique_ptr<section::QV1> QV1;
    QPointer<section::GZ3> GZ3;           // owned by the main window; null once its OK has unloaded it
    std::unique_ptr<report::GZ4> GZ4;     // the results window of the last check
    std::unique_ptr<section::GZ42> GZ42;  // the summary of the automatic mode (run mode 2)
    // The report model of the last report: it outlives the results window, for printing and the
    // exports.
    report::ModelRaportu model_raportu;
    // The beam calculators' state, kept for the program's run (their loads survive their windows).
    beam_single::SingleSpanBeam belka;
    beam_multi::StanBelkiCiaglej belkac;
    QPointer<pickers::GL3> GL3;  // the girder picker while it is open (GZ5C picks for it)
    // F1 in every window, on the application while the windows are there.
    std::unique_ptr<ui::HelpKeyFilter> pomoc;
};

// Registers the windows opened by name with the services of `ctx`, and F1 for all windows.
void register_windows(core::QV11& qv, core::Context& ctx, OknaProgramu& okna);

// Creates the main window and runs its load handler, which shows it and restores the last
// section; returns the restore's warning, which the start shows once the form is complete.
// `na_oknie_glownym` runs once the main window exists (the program makes it the parent of its
// dialogs).
std::optional<std::string> load_main_window(core::QV11& qv, core::Context& ctx, OknaProgramu& okna,
                                            const std::function<void(QWidget*)>& na_oknie_glownym = {});

// Brings the main window to the front.
void show_main_window(OknaProgramu& okna);

}  // namespace app
