// Draws every picture that the program folder ships (main window, limits editor, dialogs, report):
//   kastrel_picgen <output folder>
#include <QGuiApplication>
#include <iostream>

#include "data/tools/pictures/picture_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kastrel_picgen <output folder>\n";
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string error = pictures::write_pictures(argv[1]);
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
