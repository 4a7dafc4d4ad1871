#pragma once
// "Zapisz jako dokum. &Word'a 97": the finished report as a Word document (.docx) with its
// pictures, through platform::WordDocument.
//
// The document holds the page header (eight lines), the section description indented by 60 blanks,
// the properties, steel and forces, the member-check or net-section lines, and the results, with
// the lines the screen shows in Greek rebuilt with the letters (greek_lines.h). The pictures take
// the names "Picture 2" ... in the order inserted. Each is anchored in the paragraph after the
// lines of its block, with the text above and below it (platform::WordDocument), so no line lies
// under a picture and a picture stays with its block however long the text before it is; the
// pictures of one block stand side by side, each at its place right of the text area's left edge
// (or just right of the one before), the row moved left where it would pass the right margin:
//
//   name        picture                                      after           right [pt]
//   Picture 2   section drawing qvrys1.bmp                   the description  75
//   Picture 3   type picture qvrys3.bmp, or qvrys0.bmp        the properties  250
//   Picture 4   multi-branch, holes or connection sketch      the properties  400
//               qvrys2.bmp, or qvrys0.bmp (member and
//               section checks of other sections)
//   member checks only:
//   Picture 5   buckling scheme x qvrys4.bmp (N < 0), or qvrys0.bmp   the lateral-    260
//   Picture 6   buckling scheme y qvrys5.bmp (N < 0), or qvrys0.bmp   torsional       360
//   Picture 7   load position gzsys.bmp, when confirmed               buckling lines  450
//
// qvrys0.bmp is the picture the program folder ships for a picture the report has not got: it
// keeps the numbering of the names and is hidden.
#include <ctime>
#include <filesystem>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"
#include "platform/word_document.h"

namespace report {

// The caption and filter of the save dialog, and the extension a name without one gets.
inline constexpr const char* kTytulDokumentu = "Podaj nazwę dokumentu Word'a";
inline constexpr const char* kFiltrDokumentu = "plik wyników (*.docx)|*.docx|wszystkie pliki (*.docx)|*.*";
inline constexpr const char* kRozszerzenieDokumentu = "docx";

// The header (its line 6 dated `czas`, when the document is made, and numbering the document's
// first page 1), the report's lines (a failing utilisation in red) and its pictures (files of the
// program folder) into `doc`, as the table above places them. A picture that cannot be inserted
// stops the filling: the failure names it.
core::StepResult wypelnij_dokument(platform::WordDocument& doc, const core::QV11& qv,
                                   const ModelRaportu& model, const core::Context& ctx, const std::tm& czas);

// The menu item's whole work: the task name and header (report_header.h), the note GZ7 while the
// document is filled, the save dialog and the save, and the beep. Cancel writes nothing. A
// document that cannot be written is discarded with a message naming the file and the reason; a
// file of that name stays as it was.
void Zapisz_dokument(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now);

}  // namespace report
