#pragma once
// The page header of a printed report and of a report saved as a Word document: built once per
// task name. The first printout or document of a report asks for the task name (showing the time
// of day on the report, so the user sees when the report was taken) and builds the header; later
// ones reuse the header of that build, with its date, time and page number. A member handed over
// by the analysis program (run mode 1) brings its own task name and always gets a fresh header.
#include <ctime>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "ui/canvas.h"

namespace report {

// Where the time of day is shown on the report canvas while the task name is asked for [pixels].
inline constexpr double kGodzinaX = 320;
inline constexpr double kGodzinaY = 20;

// The time of day "hh:mm" at (320, 20) on the report canvas, the task name asked for
// (core::Podaj_nazwe_zadania) and the header built at `now`.
void zapytaj_o_nazwe_zadania(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now);

// The header of a printout or a document: run mode 1 copies Nazwa_zadania into line 7 and builds
// it; otherwise an empty task name is asked for (as above); a task name already set keeps the
// header as it stands.
void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, ui::Canvas& raport, const std::tm& now);

}  // namespace report
