// For a person to look at: when KASTREL_SCREENSHOT_DIR names a folder, the schemes of the dialogs
// and the report as drawn, side by side at twice their size with their names, in
// picture_schemes.png.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "data/tools/pictures/picture_set.h"

namespace {

// Every scheme picture is drawn (none comes out blank); with KASTREL_SCREENSHOT_DIR set they are
// also laid side by side into one sheet for a person to look at.
TEST(ContactSheet, SchemesSideBySideForAPersonToLookAt) {
    const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR");
    std::string error;
    const auto fonts = pictures::load_fonts(error);
    ASSERT_TRUE(fonts) << error;
    std::vector<std::pair<QString, QImage>> drawn;
    for (const auto& recipe : pictures::all_pictures()) {
        if (recipe.kind != pictures::Kind::scheme) continue;
        QImage image = pictures::render(recipe, *fonts);
        EXPECT_FALSE(image.isNull()) << recipe.file_name;
        // A drawn scheme has ink: more than one colour in it.
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixel(x, y) != image.pixel(0, 0);
        EXPECT_TRUE(inked) << recipe.file_name << " is blank";
        drawn.emplace_back(QString::fromStdString(recipe.file_name), std::move(image));
    }
    if (!dir) return;
    const int scale = 2, cell_w = 620, cell_h = 490, columns = 6;
    const int rows = (static_cast<int>(drawn.size()) + columns - 1) / columns;
    QImage sheet(columns * cell_w, rows * cell_h, QImage::Format_RGB32);
    sheet.fill(QColor(224, 224, 224));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cell_w + 8,
                  y = static_cast<int>(i / columns) * cell_h + 8;
        const QImage& image = drawn[i].second;
        p.drawImage(QRect(x, y, image.width() * scale, image.height() * scale), image);
        p.setPen(Qt::black);
        p.drawText(x, y + image.height() * scale + 16, drawn[i].first);
    }
    p.end();
    EXPECT_TRUE(
        sheet.save(QString::fromStdString((std::filesystem::path(dir) / "picture_schemes.png").string())));
}

}  // namespace
