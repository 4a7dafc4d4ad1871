// The floors of the start-up bench: an empty Qt window of the size given in pixels (the first two
// arguments), shown as a program shows its main window, that reports its first paint and ends as
// the design application does under KASTREL_FIRST_PAINT (ui/qt/first_paint.h). A third argument
// is a line of text the window shows in a label (the cost of any text: the font database and one
// font).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

#include "ui/qt/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    if (argc > 2) window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc > 3) (new QLabel(QString::fromUtf8(argv[3]), &window))->move(8, 8);
    ui::exit_after_first_paint(window);
    window.show();
    return application.exec();
}
