#include "app/application.h"

#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QLocale>

#include "app/core/qv11_state.h"
#include "app/core/start.h"
#include "app/program_windows.h"
#include "ui/qt/qt_services.h"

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

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    // Engines and the renderer open their files by bare name in the working directory.
    QDir::setCurrent(folder);
    const std::filesystem::path program_dir = folder.toStdString();

    ui::QtServices services(nullptr, (program_dir / "help").string());
    core::Context ctx{program_dir, services, locale_of(QLocale::system()), separators_of(QLocale::system())};
    core::QV11 qv;
    OknaProgramu windows;
    podlacz_okna(ctx, windows, [&services](QWidget* main_window) { services.set_parent(main_window); });

    if (!core::Start(qv, ctx)) return 1;
    return application.exec();
}

}  // namespace app
