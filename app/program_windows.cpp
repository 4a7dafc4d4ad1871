#include "app/program_windows.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/beam_multi/windows/continuous_beam_windows.h"
#include "app/beam_single/windows/single_span_windows.h"
#include "app/core/qv11_state.h"

namespace app {

namespace {

// The configuration window, modeless above the main window, loaded afresh at each opening.
void show_GZ3(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    if (okna.GZ3) okna.GZ3->deleteLater();
    okna.GZ3 = new section::GZ3(qv, ctx, okna.QV1.get());
    okna.GZ3->Form_Load();
    okna.GZ3->show();
    okna.GZ3->raise();
    okna.GZ3->activateWindow();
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
    ctx.services.register_window("GZ3", [&qv, &ctx, &okna] { show_GZ3(qv, ctx, okna); });
    beam_single::register_single_span_windows(qv, ctx, okna.belka, [&okna] { unlock_acceptance(okna); });
    beam_multi::register_continuous_beam_windows(qv, ctx, okna.belkac, [&okna] { unlock_acceptance(okna); });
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
