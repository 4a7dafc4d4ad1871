#pragma once
// "Zapisz jako dokum. &Word'a 97": the finished report as a Word document (.docx) with its
// pictures, through platform::WordDocument.
//
// The document's page header, on every page, holds the eight lines of the printout's header: the
// rules as dashed lines, line 6 with the date and time the document is made and the page's number
// (a page-number field after report text 54, counting from the document's first number). The body holds the
// section description indented by 60 blanks, the properties, steel and forces, the member-check or
// net-section lines, and the results, as the printout shows them: the lines the screen shows in Greek rebuilt
// with the letters (greek_lines.h), subscripts as subscripts, the headings underlined, and the columns the
// stored lines lay out with blanks at tab stops where the printout's columns are.
//
// The pictures take the names of their places, "Picture 2" to "Picture 7". The visible pictures of
// a block stand inline in a paragraph of their own after its lines, each at its place right of the
// text area's left edge (or just right of the one before), the row moved left where it would pass
// the right margin; the block's lines are kept on one page with them, the buckling schemes with
// their captions under them too:
//
//   name        picture                                      after           right [pt]
//   Picture 2   section drawing qvrys1.bmp                   the description  75
//   Picture 3   type picture qvrys3.bmp                       the properties  250
//   Picture 4   multi-branch, holes or connection sketch      the properties  400
//               qvrys2.bmp (multi-branch members, holes and
//               connections)
//   member checks only:
//   Picture 5   buckling scheme x qvrys4.bmp (N < 0)          the lateral-    260
//               captioned report text 11 + "X" ("X'" for an   torsional
//               angle)                                         buckling lines
//   Picture 6   buckling scheme y qvrys5.bmp (N < 0)                          360
//               captioned report text 11 + "Y" ("Y'")
//   Picture 7   load position gzsys.bmp, when confirmed                       450
//
// A place whose picture the report has not got holds none (no hidden stand-in), and its name
// stays unused: "Picture 5" is the buckling scheme x whether or not there is a type picture.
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

// The page header (made at `now`), the report's lines (a failing utilisation in red) and its
// pictures (files of the program folder) into `doc`, as the table above places them. A picture
// that cannot be inserted stops the filling: the failure names it.
core::StepResult wypelnij_dokument(platform::WordDocument& doc, const core::QV11& qv,
                                   const ModelRaportu& model, const core::Context& ctx, const std::tm& now);

// The menu item's whole work at `now`, the one time the document carries: the task name
// (report_header.h) and the header, the note GZ7 while the document is filled, the save dialog and
// the save, and the beep. The document's pages are numbered as a printout's are, from
// core::first_page_number on; once it is saved Numer_strony is the number after its last page
// (the document breaks its own pages, platform::WordDocument::Pages). Cancel writes nothing and
// leaves the number as it was. A document that cannot be written is discarded with a message
// naming the file and the reason; a file of that name stays as it was.
void Zapisz_dokument(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now);

}  // namespace report
