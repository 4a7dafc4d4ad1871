/*
 * Starts the editor: it installs the toolkit's Polish texts, builds the window over the
 * executable's folder with the user's decimal separator, and runs the event loop only if the
 * window loads its file.
 */
#include "limits_editor/program.h"

#include <QApplication>
#include <QLocale>

#include "limits_editor/frm_edytor.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/qt_translations.h"

namespace limits_editor {

namespace {

// The decimal separator of the user's locale, as the windows show numbers.
support::Locale user_locale() {
    const QString point = QLocale::system().decimalPoint();
    // A separator longer than one character falls back to a point.
    const char separator = point.size() == 1 ? point.at(0).toLatin1() : '.';
    // Any separator other than a comma is shown as a point.
    return support::Locale(separator == ',' ? ',' : '.');
}

}  // namespace

QTranslator* prepare_application(QApplication& app) { return ui::install_polish_translations(app); }

int run_program(QApplication& app) {
    prepare_application(app);
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    ui::QtServices services;
    frmEdytor form(folder, services, user_locale());
    // Set only once the window exists, so the message boxes have the window as their parent.
    services.set_parent(&form);
    // A file that cannot be loaded ends the program with code 1, and the window is never shown.
    if (!form.Form_Load()) return 1;
    form.show();
    return app.exec();
}

}  // namespace limits_editor
