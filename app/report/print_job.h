#pragma once
// The printed report ("&Drukuj"): one print job of A4 pages drawn again from the report model,
// the values the blocks kept and the shared state, never copied from the screen canvas.
//
// The job draws on a canvas behind a small page interface (new page, end, drop), so the window
// prints on the system printer or into a PDF and the tests on pages they record. An error ends
// the job at once and drops it: no half report reaches the printer.
#include <ctime>
#include <optional>
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"
#include "ui/canvas.h"

namespace report {

// The printer's own failure (the toolkit's error 482) and the number of a missing file.
inline constexpr int kBladDrukarki = 482;
inline constexpr int kBladBrakPliku = 53;

struct BladDruku {
    int numer = kBladDrukarki;
    std::string opis;  // what went wrong, for the log of a test; the user sees the number's message
};

// The pages of one job.
class StronyWydruku {
public:
    virtual ~StronyWydruku() = default;
    virtual ui::Canvas& canvas() = 0;
    // Ends the page drawn and starts the next one.
    virtual std::optional<BladDruku> new_page() = 0;
    // Ends the job and sends it.
    virtual std::optional<BladDruku> end_doc() = 0;
    // Drops the job.
    virtual void kill_doc() = 0;
};

// The message of a failed job (titled "Drukuj", as the menu item that printed): "Problem z
// drukarką" for the printer's failure, "Blad nr " and the number otherwise.
std::string komunikat_bledu_druku(const BladDruku& blad, const support::Locale& locale);
inline constexpr const char* kTytulDruku = "Drukuj";

// The pages of the job and the end of the document. Each page's header is built as the page is
// begun (core::Naglowek_strony): dated `teraz`, when the printout is made, and numbered from
// core::first_page_number on; a job that ends leaves Numer_strony the number after its last page
// (core::next_page_number). On an error the job is dropped, Numer_strony stays as it was and the
// error is returned; the caller shows it.
std::optional<BladDruku> drukuj_raport(core::QV11& qv, const core::Context& ctx, const ModelRaportu& model,
                                       StronyWydruku& strony, const std::tm& teraz);

}  // namespace report
