#pragma once
// What a window shows, saved as a PNG for a person to look at when KASTREL_SCREENSHOT_DIR names
// a folder; nothing otherwise.
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

namespace ui::testing {

inline void screenshot(QWidget& window, const char* file) {
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        window.grab().toImage().save(QString::fromStdString((std::filesystem::path(dir) / file).string()));
}

}  // namespace ui::testing
