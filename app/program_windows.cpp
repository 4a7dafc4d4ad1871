#include "app/program_windows.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/core/qv11_state.h"
#include "app/pickers/picker_windows.h"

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

}  // namespace

void register_windows(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    ctx.services.register_window("GZ3", [&qv, &ctx, &okna] { show_GZ3(qv, ctx, okna); });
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
        pickers::show_GL3(qv, ctx, okna.GL3, parent ? parent : okna.QV1.get());
    });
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
