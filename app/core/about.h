#pragma once
// The about text of the program and the title the about box sets for the rest of the run.
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"

namespace core {

// The program title once the about box was shown: every caption and message title that uses
// Tytul_programu shows it from then on.
inline constexpr std::string_view kTytulZWersja = "Program Kastrel 2007, wer. 5.00";

// `O_programie`: the title, "Autorzy:", the line of the authors and the line of place and year,
// joined by a line feed followed by a carriage return.
std::string about_text(std::string_view tytul);

// "&O programie...": sets the title with the version for the rest of the run and builds the about
// text from it; returns the text the about box shows.
const std::string& take_about_title(QV11& qv);

}  // namespace core
