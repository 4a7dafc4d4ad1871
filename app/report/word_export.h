#pragma once
// "Zapisz jako dokum. &Word'a 97": the finished report as a Word document (.docx) with its
// pictures, through platform::WordDocument.
//
// The document holds the page header (eight lines), the section description indented by 60 blanks,
// the properties, steel and forces, the member-check or net-section lines, and the results, with
// the lines the screen shows in Greek rebuilt with the letters (greek_lines.h). The pictures float
// at fixed places of the first page and take the names "Picture 2" ... in the order inserted:
//
//   name        picture                                      moved right, down [pt]
//   Picture 2   section drawing qvrys1.bmp                   75, 180
//   Picture 3   type picture qvrys3.bmp, or qvrys0.bmp        250, 185
//   Picture 4   multi-branch sketch qvrys2.bmp               400, 175
//               holes or connection sketch qvrys2.bmp,
//               or qvrys0.bmp (member and section checks)    400, 180
//   member checks only:
//   Picture 5   buckling scheme x qvrys4.bmp (N < 0)         260, 440; qvrys0.bmp, not moved
//   Picture 6   buckling scheme y qvrys5.bmp (N < 0)         360, 440; qvrys0.bmp, not moved
//   Picture 7   load position gzsys.bmp, when confirmed      450, 440
//
// qvrys0.bmp is the empty box the program folder ships for a picture the report has not got.
#include <ctime>
#include <filesystem>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"
#include "platform/word_document.h"
#include "ui/canvas.h"

namespace report {

// The caption and filter of the save dialog, and the extension a name without one gets.
inline constexpr const char* kTytulDokumentu = "Podaj nazwę dokumentu Word'a";
inline constexpr const char* kFiltrDokumentu = "plik wyników (*.docx)|*.docx|wszystkie pliki (*.docx)|*.*";
inline constexpr const char* kRozszerzenieDokumentu = "docx";

// The header, the report's lines and its pictures (files of `folder`) into `doc`, as the table
// above places them. A picture that cannot be inserted stops the filling: the failure names it.
core::StepResult wypelnij_dokument(platform::WordDocument& doc, const core::QV11& qv,
                                   const ModelRaportu& model, const std::filesystem::path& folder);

// The menu item's whole work: the task name and header (report_header.h), the note GZ7 while the
// document is filled, the save dialog and the save, and the beep. Cancel writes nothing. A
// document that cannot be written is discarded with a message naming the file and the reason; a
// file of that name stays as it was.
void Zapisz_dokument(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, ui::Canvas& raport,
                     const std::tm& now);

}  // namespace report
