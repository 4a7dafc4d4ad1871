#pragma once
// What the configuration window GZ3 shows of the shared state and what its OK takes back, as
// plain values without widgets: the language, printing, page number, title, welding and the two
// stiffness options. The window reads and writes its controls; these functions decide.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/config_file.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"

namespace section {

// The left margin the slider offers [mm]: from 0 up to the margin that still keeps the far-right
// column of the printout on an A4 sheet.
inline constexpr int kMarginesMin_mm = core::kMarginesMin_mm;
inline constexpr int kMarginesMax_mm = core::kMarginesMax_mm;

// The title an empty title box gives, and the longest title the page header takes.
inline constexpr std::string_view kTytulTestowy = "Obliczenia testowe";
inline constexpr std::size_t kTytulMaxZnakow = 80;

// The window's choices.
struct WyborKonfiguracji {
    // Results language of the selected option: 0 "Polski", 1 "Angielski", 2 "Polski bez
    // ogonków"; none selected: nullopt (the language stays).
    std::optional<core::Integer> jezyk;
    bool kolorowy = false;  // "Kolorowa" rather than "Czarno-biała"
    int margines_mm = 0;    // the slider's position
    bool bez_konfiguracji = false;
    std::string numer_strony;            // the page-number box as typed
    std::string tytul;                   // the title box
    core::Integer spawanie = 0;          // 0 "Ręczne", 1 "Mechaniczne"
    core::Integer sztywnosc_wielog = 2;  // 1 the branches' own inertia left out, 2 included
    core::Integer sztywnosc_krzyz = 2;   // 1 the horizontal tee's stiffness left out, 2 included
};

// What the window shows when it loads.
WyborKonfiguracji configuration_choices(const core::QV11& qv);

// The page-number box's text for a page number (mask "###"). A stored 0, which the mask shows as
// nothing, shows "0": an empty box would make the OK refuse a number the user never typed.
std::string page_number_text(core::Integer numer);

// The page number a typed text gives, rounded to a whole number; a number outside 1 to 998 starts
// the numbering at 1 again. nullopt for a text that is no number.
std::optional<core::Integer> page_number(std::string_view text, const support::Locale& locale);

// The project title of a typed text: an empty text gives "Obliczenia testowe", a longer one than
// 80 characters keeps its last 80; line ends and other control characters become blanks, since
// the title is one line of the configuration file.
std::string project_title(std::string_view typed);

// What the window does after its OK.
enum class PoOK {
    ZostajeOtwarte,             // a value to correct: the window stays open, nothing was taken
    Zamknij,                    // the choices are taken; the window closes
    ZamknijIWymagajAkceptacji,  // and the main window's "&Dalej..." waits for a new acceptance
};

// The OK: takes the choices into the shared state, writes the configuration (qvsys.cfg alone: the
// kept section is the exit's, core::write_settings_cfg) and loads the report texts of the chosen
// language. A page number that is no number gives Blad_liczby and a text table that cannot be read
// its failure; both leave the shared state and the files as they were and the window open. A
// configuration that cannot be written is said, and the choices hold for this run (the exit writes
// them again). In a batch (run mode 2) the handed-over member needs no acceptance and "&Dalej..."
// starts the batch, so it stays.
PoOK confirm_configuration(const WyborKonfiguracji& wybor, core::QV11& qv, core::Context& ctx);

}  // namespace section
