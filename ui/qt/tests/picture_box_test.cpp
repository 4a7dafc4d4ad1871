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
    EXPECT_EQ(shown.pixelColor(frame + 100, frame + 85), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(frame + 100, frame + 60), QColor(Qt::white));
}

TEST_F(PictureBoxTest, SizesItselfToItsPictureAndReportsClicks) {
    ui::PictureBox button(nullptr, QSize(10, 10), ui::qb_color(7), false);
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    button.set_picture(picture, true);
    EXPECT_EQ(button.size(), QSize(60, 60));
    QSignalSpy clicks(&button, &ui::PictureBox::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks.count(), 1);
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
