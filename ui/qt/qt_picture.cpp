/*
 * Converts between QImage and the toolkit's Picture of 32-bit ARGB words: picture_from_image
 * copies the pixels out, and image_view wraps them without copying. Resolution travels as dots per
 * metre on the Qt side and as dpi in the Picture.
 */
#include "ui/qt/qt_picture.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kMetresPerInch = 0.0254;

// Example: 3780 dots per metre gives 96.012 dpi; an image without a resolution (0) gets 96.
double dpi_of(int dots_per_metre) { return dots_per_metre > 0 ? dots_per_metre * kMetresPerInch : 96.0; }

}  // namespace

Picture picture_from_image(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Picture picture;
    picture.width_px = argb.width();
    picture.height_px = argb.height();
    picture.dpi_x = dpi_of(argb.dotsPerMeterX());
    picture.dpi_y = dpi_of(argb.dotsPerMeterY());
    picture.argb.resize(static_cast<size_t>(picture.width_px) * static_cast<size_t>(picture.height_px));
    for (int y = 0; y < picture.height_px; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        std::copy(row, row + picture.width_px,
                  picture.argb.begin() + static_cast<ptrdiff_t>(y) * picture.width_px);
    }
    return picture;
}

QImage image_view(const Picture& picture) {
    const auto pixels = static_cast<size_t>(std::max(picture.width_px, 0)) *
                        static_cast<size_t>(std::max(picture.height_px, 0));
    // Negative sizes count as zero; an empty or too short pixel vector gives a null image.
    if (pixels == 0 || picture.argb.size() < pixels) return {};
    QImage image(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width_px, picture.height_px,
                 picture.width_px * 4, QImage::Format_ARGB32);
    // Adding 0.5 rounds: 96 dpi is 3779.5 dots per metre, stored as 3780.
    image.setDotsPerMeterX(static_cast<int>(picture.dpi_x / kMetresPerInch + 0.5));
    image.setDotsPerMeterY(static_cast<int>(picture.dpi_y / kMetresPerInch + 0.5));
    return image;
}

}  // namespace ui
