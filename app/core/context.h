#pragma once
// What the core procedures need beside the shared state: the program folder, the services that
// talk to the user, the number and date conventions of the system, and the hooks through which
// the start procedure and the core procedures reach code that lives elsewhere (the configuration
// and hand-over readers, the catalogue index, the windows).
//
// A hook left empty is a step that is not taken; the program's composition (app/application.cpp)
// fills the hooks, tests fill only those they look at.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/locale.h"
#include "ui/services.h"

namespace core {

struct QV11;
struct Context;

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

struct Hooks {
    // Start-up steps, in the order the start procedure takes them.
    // Reads the catalogue index Katalog.WAL into Poczatki_rodzin.
    std::function<StepResult(QV11&, Context&)> czytaj_katalog;
    // Reads qvsys.cfg, qvsys.we2 and, in run modes 1 and 2, the handed-over member; loads the main
    // window where the configuration read does so, by calling `zaladuj_QV1`. While this hook is
    // empty the start procedure loads the main window itself.
    std::function<StepResult(QV11&, Context&)> czytaj_cfg;
    // Loads the main window: its load handler runs and shows it.
    std::function<void(QV11&, Context&)> zaladuj_QV1;
    // Run mode 1: writes the handed-over section to Kastrel.MS3.
    std::function<StepResult(QV11&, Context&)> zapisz_MS3;
    // Shows the configuration window modeless above the main window.
    std::function<void(QV11&, Context&)> pokaz_GZ3;
    // Shows the main window.
    std::function<void(QV11&, Context&)> pokaz_QV1;

    // Window parts the core procedures write.
    // Caption of the main window's label Label4 (section caption).
    std::function<void(const std::string&)> QV1_Label4;
    // Captions of Label1 and Label2 of the brace dialog GL2A, set after it loads.
    std::function<void(const std::string& label1, const std::string& label2)> GL2A_etykiety;
    // After the configuration read at start: the main window shows the forces, the check kind and
    // the torsional moment of the shared state in its boxes and hides the force boxes that the
    // shape group Grupa_przekroju takes no part in (the point-force box only for group 7).
    std::function<void(QV11&, Context&)> QV1_pokaz_konfiguracje;
    // After a failed engine status: the main window enables "&Dalej..." and "Akceptacja przekroju"
    // and takes its default mouse pointer back.
    std::function<void()> QV1_odblokuj;
    // The texts the user-steel dialog GM8 shows in its name box and its fd, Re and Rm boxes when it
    // is next shown, in place of the unformatted values its load puts there.
    std::function<void(const std::string& nazwa, const std::string& fd, const std::string& Re,
                       const std::string& Rm)>
        GM8_pola;
};

struct Context {
    std::filesystem::path program_dir;
    ui::Services& services;
    support::Locale locale{};
    DateTimeSeparators separators{};
    Hooks hooks{};
};

}  // namespace core
