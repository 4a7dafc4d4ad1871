#pragma once
// The task name in line 7 of the page header of a printed report and of a report saved as a Word
// document. The first printout, document or text file of a report asks for it; "&Tytuł" asks
// anew; a member handed over by the analysis program (run mode 1) brings its own and never asks.
//
// The rest of the header is built by each printout and document as it is made (core::
// Naglowek_strony): dated with its time, its first page numbered as the configuration's "Zacznij
// numerację drukowanych stron od" says and its pages after it counting on (core/page_header.h).
// Nothing is drawn on the report on the screen while the name is asked for (the time of day there
// would stand over the report's first line).
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace report {

// Run mode 1 copies Nazwa_zadania into header line 7; otherwise an empty task name is asked for
// (core::Podaj_nazwe_zadania, which sets line 7 too). A name already given stays.
void prepare_task_name(core::QV11& qv, core::Context& ctx);

}  // namespace report
