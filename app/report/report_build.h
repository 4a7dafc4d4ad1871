#pragma once
// The report of a finished check, as the results window builds it when it loads: the shared
// state, the engines' result files (read through their exchange records) and the dialogs'
// pictures go onto a canvas in pixels, and at the same time into the report model that printing
// and the exports use.
//
// The build, in order: a fresh model; in run mode 1 the task name and its title; the section
// drawing, description, properties, steel and axial force with the total moment of an eccentric
// axial force; the forces with the type picture; the member-check part of the check kind
// (buckling, lateral-torsional buckling data and end moments of a member; holes or the eccentric
// connection of a weakened section); the start of the results part. A run that ended with the
// torsional moment as its only force shows the section, the steel, the forces and the type
// picture only: nothing that would read an earlier run's files or dialog data.
//
// It writes the pictures qvrys1.bmp (the drawing), qvrys2.bmp (a multi-branch or holes sketch),
// qvrys4.bmp and qvrys5.bmp (the buckling schemes) into the program folder and reads qvrys3.bmp,
// qvrys2.bmp of a connection and Gzsys.bmp from there. A result file or picture that is missing
// or does not read stops the build with a text naming it; what was drawn stays as it is.
#include <ctime>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"
#include "ui/canvas.h"

namespace report {

// `canvas` is the report canvas, cleared by the caller, in any scale mode (the build sets pixels).
// `teraz` is the time the report is built at.
core::StepResult build_report(core::QV11& qv, core::Context& ctx, ui::Canvas& canvas, ModelRaportu& model,
                              const std::tm& teraz);

// Whether the member-check and results blocks are left out: the run ended as a torsion-only run.
bool torsion_only(const core::QV11& qv);

}  // namespace report
