#include "app/program_windows.h"

#include <QCheckBox>
#include <QCoreApplication>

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
