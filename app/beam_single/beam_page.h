#pragma once
// What the beam printouts share (the single-span page here, the multi-span one likewise): the
// plot-command lines they write, the page header rebuilt before a page, and the load-factor
// caption that ends a load line.
//
// Records are lines of the renderer's plot-command file in the comma form; a text record is
// followed by the line of its text. Numbers inside a record always carry a point; numbers inside
// a text line follow the locale's separator, as every number the application shows. Lines end in
// CR LF; texts are UTF-8.
#include <ctime>
#include <ostream>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_single {

class PlotFile {
public:
    explicit PlotFile(std::ostream& out) : out_(out) {}
    void record(std::string_view record);
    // A text record and its text line.
    void text(std::string_view record, std::string_view text);

private:
    std::ostream& out_;
};

// Rebuilds header lines 1, 4, 5, 6 and 8 for a page printed at `now` and advances Numer_strony
// (line 6 shows the number before the step); lines 2, 3 and 7 keep what they hold. At the page
// counter's limit the rebuild stops before the step, as the core header does.
void Buduj_naglowek(core::QV11& qv, const core::Context& ctx, const std::tm& now);

// Continues the load line just written with ", γ" and the subscript "f,<kind><number>", then
// " = " and the factor ("#0.000", the locale's separator); y [mm] grows by 1.0 so that the next
// line clears the subscript.
void Pisz_wspolczynnik(PlotFile& plik, core::Single& y, core::Single wsp, core::Integer nr,
                       std::string_view rodzaj, const support::Locale& locale);

}  // namespace beam_single
