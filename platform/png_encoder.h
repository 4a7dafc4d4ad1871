#pragma once
// RGB pixels encoded as a PNG file (8 bits a channel, no alpha), the form in which pictures are
// embedded in a word-processor document. The file says 96 dpi, the resolution at which the
// document sizes the picture, so a reader that takes the size from the file agrees.
#include <optional>
#include <string>

#include "platform/bitmap_file.h"

namespace platform {

// The PNG file's bytes; nullopt only when the compressor runs out of memory.
std::optional<std::string> encode_png(const RgbImage& image);

}  // namespace platform
