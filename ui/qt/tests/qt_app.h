#pragma once
// The one QApplication of a test program (offscreen under CTest), created on first use and kept
// to the end of the program.
#include <QApplication>

namespace ui::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "kastrel_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace ui::testing
