#pragma once
// The page header of a printed report and of a report saved as a Word document: built once per
// task name. The first printout or document of a report asks for the task name and builds the
// header; later ones reuse the header of that build. A member handed over by the analysis program
// (run mode 1) brings its own task name and always gets a fresh header. The report on the screen
// is left as it was built: nothing is drawn on it while the name is asked for (the time of day
// there would stand over the report's first line). Each printout and document takes its time once,
// when it is made, dates all its pages with it and numbers its own pages from 1
// (core::linia_strony), whenever the header was built.
//
// Wherever the task name is asked for ("&Tytuł", the text export, the printout, the document) the
// header is built with it: a header reused later never lacks its date, time, page number or rules.
#include <ctime>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace report {

// The task name asked for (core::Podaj_nazwe_zadania) and, when one was given, the header built
// at `now`. A handed-over member keeps its own name; its header is built at each printout.
void ask_task_name(core::QV11& qv, core::Context& ctx, const std::tm& now);

// The task name asked for and the header built, even for an empty answer.
void zapytaj_o_nazwe_zadania(core::QV11& qv, core::Context& ctx, const std::tm& now);

// The header of a printout or a document: run mode 1 copies Nazwa_zadania into line 7 and builds
// it; otherwise an empty task name is asked for (as above); a task name already set keeps the
// header as it stands, unless no header was ever built for it (its rules are missing or its
// line 7 is another name), which is built now.
void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now);

}  // namespace report
