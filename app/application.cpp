#include "app/application.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>

#include "app/core/configuration.h"
#include "app/core/katalog.h"
#include "app/core/qv11_state.h"
#include "app/core/start.h"
#include "app/section/qv1.h"
#include "ui/centre_window.h"
#include "ui/qt_services.h"

namespace app {

namespace {

// The first character of a date or time format that is no field letter and no quote.
std::string separator_in(const QString& format, const char* fallback) {
    for (const QChar c : format)
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace()) return QString(c).toStdString();
    return fallback;
}

// Fills the hooks through which the start procedure reaches the catalogue index and the windows.
void connect_start(core::Context& ctx, ui::QtServices& services, std::unique_ptr<section::QV1>& main_window) {
    ctx.hooks.czytaj_katalog = [](core::QV11& qv, core::Context& c) -> core::StepResult {
        auto starts = core::czytaj_katalog(c.program_dir);
        if (!starts) return core::Failure{starts.failure().text};
        qv.Poczatki_rodzin = *starts;
        return std::nullopt;
    };
    core::podlacz_pliki_startu(ctx.hooks);
    ctx.hooks.zaladuj_QV1 = [&services, &main_window](core::QV11& qv, core::Context& c) {
        if (!main_window) {
            main_window = std::make_unique<section::QV1>(qv, c);
            services.set_parent(main_window.get());
            section::QV1* window = main_window.get();
            c.hooks.QV1_Label4 = [window](const std::string& caption) {
                window->Label4->setText(QString::fromStdString(caption));
                window->Label4->adjustSize();
            };
        }
        ui::Centruj_forme(*main_window);
        main_window->show();
    };
    ctx.hooks.pokaz_QV1 = [&main_window](core::QV11&, core::Context&) {
        if (!main_window) return;
        main_window->show();
        main_window->raise();
        main_window->activateWindow();
    };
}

}  // namespace

support::Locale locale_of(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return support::Locale(point == QStringLiteral(",") ? ',' : '.');
}

core::DateTimeSeparators separators_of(const QLocale& locale) {
    return {separator_in(locale.dateFormat(QLocale::ShortFormat), "/"),
            separator_in(locale.timeFormat(QLocale::ShortFormat), ":")};
}

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    // Engines and the renderer open their files by bare name in the working directory.
    QDir::setCurrent(folder);
    const std::filesystem::path program_dir = folder.toStdString();

    ui::QtServices services(nullptr, (program_dir / "help").string());
    core::Context ctx{program_dir, services, locale_of(QLocale::system()), separators_of(QLocale::system())};
    core::QV11 qv;
    std::unique_ptr<section::QV1> main_window;
    connect_start(ctx, services, main_window);

    if (!core::Start(qv, ctx)) return 1;
    return application.exec();
}

}  // namespace app
