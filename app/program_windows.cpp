#include "app/program_windows.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/core/configuration.h"
#include "app/core/katalog.h"
#include "app/core/qv11_state.h"

namespace app {

namespace {

// Loads the main window on first use: its load handler shows it and restores the last section.
void zaladuj_QV1(core::QV11& qv, core::Context& ctx, OknaProgramu& okna,
                 const std::function<void(QWidget*)>& na_oknie_glownym) {
    if (okna.QV1) return;
    okna.QV1 = std::make_unique<section::QV1>(qv, ctx);
    section::QV1* window = okna.QV1.get();
    if (na_oknie_glownym) na_oknie_glownym(window);
    ctx.hooks.QV1_Label4 = [window](const std::string& caption) {
        window->Label4->setText(QString::fromStdString(caption));
        window->Label4->adjustSize();
    };
    ctx.hooks.QV1_pokaz_konfiguracje = [window](core::QV11&, core::Context&) { window->pokaz_konfiguracje(); };
    ctx.hooks.QV1_odblokuj = [window] { window->odblokuj(); };
    QObject::connect(window, &section::QV1::koniec_programu, window, [] { QCoreApplication::exit(0); });
    window->Form_Load();
}

// The configuration window, modeless above the main window, loaded afresh at each opening.
void pokaz_GZ3(core::QV11& qv, core::Context& ctx, OknaProgramu& okna) {
    if (okna.GZ3) okna.GZ3->deleteLater();
    okna.GZ3 = new section::GZ3(qv, ctx, okna.QV1.get());
    okna.GZ3->Form_Load();
    okna.GZ3->show();
    okna.GZ3->raise();
    okna.GZ3->activateWindow();
}

}  // namespace

void podlacz_okna(core::Context& ctx, OknaProgramu& okna, std::function<void(QWidget*)> na_oknie_glownym) {
    ctx.hooks.czytaj_katalog = [](core::QV11& qv, core::Context& c) -> core::StepResult {
        auto starts = core::czytaj_katalog(c.program_dir);
        if (!starts) return core::Failure{starts.failure().text};
        qv.Poczatki_rodzin = *starts;
        return std::nullopt;
    };
    core::podlacz_pliki_startu(ctx.hooks);
    ctx.hooks.zaladuj_QV1 = [&okna, na_oknie_glownym = std::move(na_oknie_glownym)](core::QV11& qv,
                                                                                    core::Context& c) {
        zaladuj_QV1(qv, c, okna, na_oknie_glownym);
    };
    ctx.hooks.pokaz_GZ3 = [&okna](core::QV11& qv, core::Context& c) { pokaz_GZ3(qv, c, okna); };
    ctx.hooks.pokaz_QV1 = [&okna](core::QV11&, core::Context&) {
        if (!okna.QV1) return;
        okna.QV1->show();
        okna.QV1->raise();
        okna.QV1->activateWindow();
    };
}

}  // namespace app
