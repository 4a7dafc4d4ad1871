#pragma once
// The page header of a printed report and of a report saved as a Word document: built once per
// task name. The first printout or document of a report asks for the task name (showing the time
// of day on the report, so the user sees when the report was taken) and builds the header; later
// ones reuse the header of that build, with its date, time and page number. A member handed over
// by the analysis program (run mode 1) brings its own task name and always gets a fresh header.
//
// Wherever the task name is asked for ("&Tytuł", the text export, the printout, the document) the
// header is built with it: a header reused later never lacks its date, time, page number or rules.
#include <ctime>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "ui/canvas.h"

namespace report {

// Where the time of day is shown on the report canvas while the task name is asked for [pixels].
inline constexpr double kGodzinaX = 320;
inline constexpr double kGodzinaY = 20;

// The task name asked for (core::Podaj_nazwe_zadania) and, when one was given, the header built
// at `now`. A handed-over member keeps its own name; its header is built at each printout.
void ask_task_name(core::QV11& qv, core::Context& ctx, const std::tm& now);

// The time of day "hh:mm" at (320, 20) on the report canvas, then ask_task_name, the header
// built even for an empty answer.
void zapytaj_o_nazwe_zadania(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now);

// The header of a printout or a document: run mode 1 copies Nazwa_zadania into line 7 and builds
// it; otherwise an empty task name is asked for (as above); a task name already set keeps the
// header as it stands, unless no header was ever built for it (its rules are missing or its
// line 7 is another name), which is built now.
void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now);

}  // namespace report
