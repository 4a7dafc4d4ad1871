#pragma once
// The print sequence of a beam page: the job file W_TJ.txt, the plot-command file SCRATCH, the
// renderer Drovix started from the program folder (which is its working folder, where it finds
// the job by its bare name) and waited for, and its result W_X.TXT read back, so a failed print
// never looks like a success.
//
// To print without a printer set up, the page goes into a PDF file that the user names first, as
// the results report's printing asks for it (the save dialog, the program folder for a bare name,
// ".pdf" added); the job's third line names it for the renderer. Cancel prints nothing.
//
// The renderer's result: above 0 the pages or files drawn and 0 a cancelled dialog (nothing to
// say); -7 no printer, the page went to the PDF file (the user is told where); any other
// negative value "Blad nr ", the number and what it means ("Blad nr -5: Nie można rozpocząć
// wydruku."), and no result at all "Blad nr 53", in a box titled "Drukuj".
// Numbers of the sequence's own failures, as the run-time library numbered them: 53 a file not
// found (no renderer in the program folder, no result after it ran), 75 a file that cannot be
// written or a program that cannot be started, 76 a program folder that cannot be entered.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/beam_single/message.h"
#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/engine_run.h"
#include "app/core/qv11_state.h"
#include "platform/process.h"

namespace beam_single {

// The renderer's output modes the beam windows use.
enum class TrybDruku : int {
    drukarka_z_oknem = 1,    // the print dialog first
    drukarka_domyslna = -1,  // the default printer without a dialog
    plik_emf = 2,            // an enhanced metafile; the renderer asks for its name
};

inline constexpr const char* kDrukuj = "Drukuj";
inline constexpr int kBladBrakPliku = 53;
inline constexpr int kBladDostepuDoPliku = 75;
inline constexpr int kBladBrakFolderu = 76;

// How the renderer is started and waited for: by default the platform's start by absolute path
// and the core's wait; tests give their own.
struct Renderer {
    std::function<std::variant<long, platform::StartFailure>(const std::filesystem::path&,
                                                             const std::vector<std::string>&)>
        uruchom = [](const std::filesystem::path& program, const std::vector<std::string>& args) {
            return platform::start_program(program, args);
        };
    std::function<core::Integer(core::Long pid, core::Long time_ms)> czekaj = core::Czekaj_na_proces;
    // Whether a printer is set up, as the renderer will find (the windows ask the desktop). Empty:
    // not known here, the renderer alone decides and prints into "$a1.pdf" beside the job.
    std::function<bool()> jest_drukarka;
};

// W_TJ.txt: "<mode>, 0.85, 0.5, 1.0" (left, right, top and bottom margins in inches), then the
// full path of SCRATCH with forward slashes, then the PDF file to print into without a printer,
// when there is one.
void pisz_W_TJ(std::ostream& out, TrybDruku tryb, const std::filesystem::path& folder,
               const std::optional<std::filesystem::path>& pdf = std::nullopt);

// The integer of W_X.TXT; nullopt when the text holds none.
std::optional<int> czytaj_W_X(std::string_view text);

// What the user is told about a renderer's result (nullopt: no result), if anything; `pdf` the
// file a print without a printer went into.
std::optional<Message> komunikat_wyniku(std::optional<int> wynik, const std::filesystem::path& pdf,
                                        const support::Locale& locale);

// The sequence: the page made by `pisz_scratch` (which may ask the user for the task name first,
// into `nazwa_zadania`, and gives the pages it wrote, numbered from core::first_page_number(
// `Numer_strony`)); for a print without a printer the PDF file asked for, the task name proposed
// (Cancel: nothing more); W_X.TXT deleted, W_TJ.txt and SCRATCH written, the renderer started in
// the program folder without arguments and waited for without limit, W_X.TXT read. Files are
// written whole or not at all. Once the renderer has drawn the pages (on the printer, into the
// PDF file or the metafiles) `Numer_strony` is the number after their last; a cancelled or failed
// print leaves it.
std::optional<Message> drukuj_strone(TrybDruku tryb, const std::string& nazwa_zadania, core::Context& ctx,
                                     const std::function<int(std::ostream&)>& pisz_scratch,
                                     core::Integer& Numer_strony, const Renderer& renderer = {});

}  // namespace beam_single
