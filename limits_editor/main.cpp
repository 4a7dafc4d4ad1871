// Tolvard: the dimension-limits editor.
#include <QApplication>

#include "limits_editor/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return limits_editor::run_program(app);
}
