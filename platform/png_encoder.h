#pragma once
// RGB pixels encoded as a PNG file (8 bits a channel, no alpha channel), the form in which pictures are
// embedded in a word-processor document. The file says 96 dpi, the resolution at which the
// document sizes the picture, so a reader that takes the size from the file agrees.
#include <optional>
#include <string>

#include "platform/bitmap_file.h"

namespace platform {

// The PNG file's bytes; nullopt only when the compressor runs out of memory.
std::optional<std::string> encode_png(const RgbImage& image);

// A PNG file of one pixel that is wholly transparent: what a hidden picture holds, so that a reader
// that shows hidden pictures shows nothing.
std::string transparent_pixel_png();

}  // namespace platform
