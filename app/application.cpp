#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <filesystem>

#include "app/core/configuration.h"
#include "app/core/handover_files.h"
#include "app/core/start.h"
#include "app/program_windows.h"
#include "app/section/window_font.h"
#include "ui/qt/first_paint.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/qt_translations.h"

namespace app {

namespace {

// The first character of a date or time format that is no field letter and no quote.
std::string separator_in(const QString& format, const char* fallback) {
    for (const QChar c : format)
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace()) return QString(c).toStdString();
    return fallback;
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

bool start(core::QV11& qv, core::Context& ctx, OknaProgramu& okna,
           const std::function<void(QWidget*)>& na_oknie_glownym) {
    const auto stop = [&](const core::Failure& failure) {
        ctx.services.msg_box(failure.text, ui::vbCritical, qv.Tytul_programu);
        return false;
    };
    core::prepare_start_state(qv);
    if (auto f = core::read_run_mode(qv, ctx.program_dir)) return stop(*f);
    if (auto f = core::Czytaj_katalog(qv, ctx.program_dir)) return stop(*f);
    core::Czytaj_cfg(qv, ctx);
    const std::optional<std::string> ostrzezenie = load_main_window(qv, ctx, okna, na_oknie_glownym);
    okna.QV1->show_configuration();
    // A kept section that could not be restored is said once the form shows what it will work with.
    if (ostrzezenie) ctx.services.msg_box(*ostrzezenie, ui::vbExclamation, "UWAGA");
    if (qv.Tryb_pracy == 1)
        if (auto f = core::Zapisz_MS3(qv, ctx)) return stop(*f);
    if (auto f = core::load_report_texts(qv, ctx.program_dir)) return stop(*f);
    switch (core::first_window(qv)) {
        case core::OknoStartowe::GZ3:
            ctx.services.show_modeless("GZ3");
            break;
        case core::OknoStartowe::QV1:
            show_main_window(okna);
            break;
        case core::OknoStartowe::Brak:
            break;
    }
    return true;
}

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::install_polish_translations(application);
    // Every window's own font unless it names another, the menus and message boxes included: a
    // second family for the menus alone would cost the start a tenth of its time.
    QApplication::setFont(section::window_font(8.25, false));
    const QString folder = QCoreApplication::applicationDirPath();
    // Engines and the renderer open their files by bare name in the working directory.
    QDir::setCurrent(folder);
    const std::filesystem::path program_dir = folder.toStdString();

    ui::QtServices services(nullptr, (program_dir / "help").string());
    core::Context ctx{program_dir, services, locale_of(QLocale::system()), separators_of(QLocale::system())};
    core::QV11 qv;
    OknaProgramu windows;
    register_windows(qv, ctx, windows);
    const auto on_main_window = [&services](QWidget* main_window) {
        services.set_parent(main_window);
        ui::exit_after_first_paint(*main_window);  // the start-up bench's hook
    };
    if (!start(qv, ctx, windows, on_main_window)) return 1;
    return application.exec();
}

}  // namespace app
