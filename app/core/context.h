#pragma once
// What the core procedures need beside the shared state: the program folder, the services that
// talk to the user (message boxes, and the windows opened by name), and the number and date
// conventions of the system.
//
// The core never calls a window. A procedure returns what the window that called it applies (a
// caption, `PrzyciskiQV1`), leaves what a dialog shows in the shared state for the dialog's load
// (`QV11::GL2A_etykiety`, `QV11::GM8_pola`), and opens a window by its name through
// `ui::Services::show_modal` or `show_modeless`; the program's composition (app/program_windows.cpp)
// registers the windows by name, and a window not registered answers that it is not yet part of
// the program.
#include <filesystem>
#include <optional>
#include <string>

#include "support/locale.h"
#include "ui/services.h"

namespace core {

// A step that failed, with the text the user is shown.
struct Failure {
    std::string text;
};
// nullopt when the step succeeded.
using StepResult = std::optional<Failure>;

// Date and time separators of the system, used where a mask's "/" and ":" stand for them.
struct DateTimeSeparators {
    std::string date = "/";
    std::string time = ":";
};

// What the main window QV1 does once a core step has returned: leave its controls as they are,
// or give back its two buttons ("Akceptacja przekroju", "&Dalej...") and its default mouse pointer
// (QV1::unlock_buttons), as after a failed engine or a dialog that ended the run.
enum class PrzyciskiQV1 { Bez_zmian, Odblokuj };

struct Context {
    std::filesystem::path program_dir;
    ui::Services& services;
    support::Locale locale{};
    DateTimeSeparators separators{};
};

}  // namespace core
