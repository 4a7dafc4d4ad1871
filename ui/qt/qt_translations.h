#pragma once
// The toolkit's own texts in Polish, as every other text of the program: the buttons of the
// message and input boxes ("Anuluj", "Tak", "Nie"), the file and printer dialogs. The translations
// are the toolkit's own (Debian's qt6-translations-l10n, which scripts/install-deps installs).
class QCoreApplication;
class QTranslator;

namespace ui {

// Installs the toolkit's Polish translations on the application; the translator belongs to the
// application. Null, with the English texts kept, when they are not installed.
QTranslator* install_polish_translations(QCoreApplication& app);

}  // namespace ui
