#pragma once
// The start of Tolvard: the window over the program folder, shown until "&Koniec (Zapamiętaj)".
class QApplication;

namespace limits_editor {

// Runs the editor with the folder of the executable as the program folder; returns the exit code.
int run_program(QApplication& app);

}  // namespace limits_editor
