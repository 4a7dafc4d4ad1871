#pragma once
// A QImage as a canvas picture and back. The Qt-free side of ui/ carries pictures as plain pixels;
// the Qt side converts at its edge.
#include <QImage>

#include "ui/picture.h"

namespace ui {

// The image's pixels (as 32-bit ARGB) and its resolution (96 dpi when it has none).
Picture picture_from_image(const QImage& image);
// An image that shares the picture's pixels: valid while `picture` lives and is not changed.
QImage image_view(const Picture& picture);

}  // namespace ui
