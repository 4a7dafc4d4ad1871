#pragma once
// The file an export (or a printout into a PDF) writes: asked for in the save dialog, where a name
// without a folder lies in the program folder and a name without an extension gets the export's own
// (the application's one save step, app/core/save_file.h).
#include "app/core/save_file.h"

namespace report {

using PlikEksportu = core::PlikDoZapisu;
using core::zapytaj_o_plik;

}  // namespace report
