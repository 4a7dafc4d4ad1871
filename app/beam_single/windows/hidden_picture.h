#pragma once
// The pictures a beam computation leaves in the program folder for its printed page: belka1.bmp,
// the data window's sketch, and belka2.bmp, the diagrams drawn on the hidden window Belka_ukr,
// which here is an offscreen picture, never a window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ui/canvas.h"

namespace beam_single {

inline constexpr const char* kRysunekSzkicu = "belka1.bmp";
inline constexpr const char* kRysunekWykresow = "belka2.bmp";

// Belka_ukr's picture box: 6495 × 3015 twips, white, drawn in twips.
inline constexpr int kSzerokoscBelka_ukr = 6495;
inline constexpr int kWysokoscBelka_ukr = 3015;

// Draws on a fresh Belka_ukr picture and saves it as `plik`; false when it cannot be written.
bool save_Belka_ukr(const std::function<void(ui::Canvas&)>& rysuj, const std::filesystem::path& plik);

// The message when a picture of the page cannot be written (caption the program title).
std::string not_saved_message(const std::filesystem::path& plik);

}  // namespace beam_single
