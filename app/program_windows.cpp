#include "app/program_windows.h"

#include <QCoreApplication>

#include "app/core/qv11_state.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/gl1a.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/gl4.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/dialogs/small_dialogs.h"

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

// A dialog of the member-stability subsystem, modal over the main window.
template <class D>
void register_dialog(const char* name, core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    ctx.services.register_window(name,
                                 [&qv, &ctx, &okna] { dialogs::open_modal<D>(qv, ctx, okna.QV1.get()); });
}

}  // namespace

void register_windows(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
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
