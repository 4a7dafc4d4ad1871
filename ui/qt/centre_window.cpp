#include "ui/qt/centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ui {

QPoint centred_position(QSize window, QSize screen) {
    // Single-precision halves, as the toolkit's twips arithmetic; rounded to whole pixels only here.
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(window.width())) / 2.0f;
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(window.height())) / 2.0f;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

void Centruj_forme(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.topLeft() + centred_position(window.frameGeometry().size(), area.size()));
}

}  // namespace ui
