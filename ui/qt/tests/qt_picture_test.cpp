#include "ui/qt/qt_picture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(QtPicture, ImageBecomesPictureAndBackWithPixelsAndResolution) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(2, 1, QColor(10, 20, 30));
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(3780);   // 96 dpi

    const ui::Picture picture = ui::picture_from_image(image);
    ASSERT_EQ(picture.width_px, 3);
    ASSERT_EQ(picture.height_px, 2);
    EXPECT_NEAR(picture.dpi_x, 300, 0.01);
    EXPECT_NEAR(picture.dpi_y, 96, 0.02);
    EXPECT_EQ(picture.argb[5], 0xFF0A141Eu);  // row 1, column 2: opaque (10, 20, 30)
    EXPECT_EQ(picture.argb[0], 0xFFFFFFFFu);

    const QImage back = ui::image_view(picture);
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(back.dotsPerMeterX(), 11811);
}

TEST(QtPicture, PictureWithoutPixelsGivesNoImage) {
    EXPECT_TRUE(ui::image_view(ui::Picture{}).isNull());
    EXPECT_TRUE(ui::image_view(ui::Picture{4, 4, 96, 96, {}}).isNull());  // pixels missing
}

}  // namespace
