#pragma once
// Colours the windows give their boxes beyond the toolkit's own.
#include <QRgb>

namespace ui {

// The light yellow of the boxes of results and of the bracing cases (RGB 255, 255, 192).
inline constexpr QRgb kJasnozolty = 0xFFFFFFC0;

}  // namespace ui
