/*
 * Checks the picture box widget. A box sized in twips shows what its canvas draws inside its
 * frame, and a box sizes itself to its picture and emits clicked. A box placed by its outer
 * geometry keeps its frame inside that size, and a canvas can draw on a pixmap.
 */
#include "ui/qt/picture_box.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include "ui/qt/tests/qt_app.h"
#include "ui/qt/twips.h"

namespace {

class PictureBoxTest : public ::testing::Test {
protected:
    QApplication& app = ui::testing::application();
};

TEST_F(PictureBoxTest, ShowsWhatItsCanvasDrew) {
    // The main window's drawing box: 3975 x 2775 twips.
    ui::PictureBox box(nullptr, ui::twips_size(3975, 2775));
    box.canvas().scale(0, 185, 265, 0);
    box.canvas().line(10, 100, 200, 100, ui::LineShape::line, ui::qb_color(12));
    const QImage shown = box.grab().toImage();
    const int frame = box.frameWidth();
    EXPECT_EQ(box.size(), QSize(265 + 2 * frame, 185 + 2 * frame));
    // User y 100 in a 185-high y-up scale is device row 85, shifted by the frame.
    EXPECT_EQ(shown.pixelColor(frame + 100, frame + 85), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(frame + 100, frame + 60), QColor(Qt::white));
}

TEST_F(PictureBoxTest, SizesItselfToItsPictureAndReportsClicks) {
    ui::PictureBox button(nullptr, QSize(10, 10), ui::qb_color(7), false);
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    // The box is expected to take the picture's 60 x 60 size in place of the 10 x 10 it was made
    // with.
    button.set_picture(picture, true);
    EXPECT_EQ(button.size(), QSize(60, 60));
    QSignalSpy clicks(&button, &ui::PictureBox::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks.count(), 1);
}

// A box laid out by its outer size: the frame inside it, the drawing area all back colour.
TEST_F(PictureBoxTest, PlacedByItsOuterSize) {
    QWidget parent;
    ui::PictureBox* box = ui::PictureBox::placed(&parent, QRect(12, 30, 60, 61), ui::qb_color(7));
    const int frame = box->frameWidth();
    EXPECT_EQ(box->geometry(), QRect(12, 30, 60, 61));
    const QImage& image = box->image();
    ASSERT_EQ(image.size(), QSize(60 - 2 * frame, 61 - 2 * frame));
    for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixelColor(p), QColor(192, 192, 192)) << p.x() << "," << p.y();
}

TEST_F(PictureBoxTest, CanvasOverAnyPaintDevice) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::white);
    {
        ui::PainterCanvas canvas(pixmap);
        canvas.set_scale_mode(ui::ScaleMode::pixels);
        canvas.line(0, 20, 40, 20);
    }
    EXPECT_EQ(pixmap.toImage().pixelColor(20, 20), QColor(Qt::black));
}

}  // namespace
