#pragma once
// The texts of the main window's force boxes: N, Mx, My, Vx, Vy and the torsional moment Ms.
//
// A force is shown with one decimal at least and up to three, so that what the configuration
// keeps (hundredths) and what the outside program hands over comes back unrounded: a moment of
// 0.04 kNm shows "0.04", not "0.0" (which a check run would then read as no force at all).
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "support/locale.h"
#include "support/number_format.h"

namespace section {

inline constexpr std::string_view kMaskaSily = "#####0.0##";
inline constexpr std::string_view kMaskaMs = "####0.0##";

inline std::string force_text(core::Single value, const support::Locale& locale) {
    return support::format_mask(value, kMaskaSily, locale);
}

inline std::string moment_text(core::Single value, const support::Locale& locale) {
    return support::format_mask(value, kMaskaMs, locale);
}

}  // namespace section
