#pragma once
// The start of Tolvard: the window over the program folder, shown until "&Koniec (Zapamiętaj)".
class QApplication;
class QTranslator;

namespace limits_editor {

// What the application needs before the window: the toolkit's own texts in Polish (the buttons
// of the questions, "Tak" and "Nie"), as every other program of the system has them. The
// translator installed (the application's), null where the translations are not installed.
QTranslator* prepare_application(QApplication& app);

// Runs the editor with the folder of the executable as the program folder; returns the exit code.
int run_program(QApplication& app);

}  // namespace limits_editor
