#pragma once
// "Zapisz jako &txt": the report's line list as a text file (.wyn), lines ending with CR LF, in
// UTF-8, the Greek letters spelled out as the list keeps them:
//
//   the task name
//   "dd/mm/yy", eight blanks, "hh:mm"
//   "Geometria..."
//   the description, properties, steel and forces
//   a member check: the buckling lines (N < 0), the lateral-torsional buckling lines (Zwichrzenie
//   1 or 2), the bending lines (when the block is there); holes or a connection: the net-section
//   lines; a section check: nothing
//   the results
#include <ctime>
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/report/report_model.h"

namespace report {

inline constexpr const char* kTytulPlikuTekstowego = "Podaj nazwę pliku tekstowego";
inline constexpr const char* kFiltrPlikuTekstowego = "plik wyników (*.wyn)|*.wyn|wszystkie pliki (*.wyn)|*.*";
inline constexpr const char* kRozszerzeniePlikuTekstowego = "wyn";

// The file's text as the table above lays it out, dated `now`.
std::string tekst_pliku_wynikow(const core::QV11& qv, const core::Context& ctx, const ModelRaportu& model,
                                const std::tm& now);

// The menu item's whole work: an empty task name asked for (core::Podaj_nazwe_zadania), the save
// dialog, the file written (a temporary file of the target's folder renamed over it, so a file
// that cannot be written leaves an earlier one whole, and the user is told which file and why).
// Cancel writes nothing. The file prints no page: the page numbers stay as they are.
void Zapisz_tekst(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, const std::tm& now);

}  // namespace report
