#pragma once
// The start procedure of the design application and the clearing of the section.
//
// `Start` prepares the shared state, reads the start-up files and opens the first window. Steps
// that belong to code elsewhere (catalogue index, configuration and hand-over files, the windows)
// are taken through the hooks of `Context`; see context.h for each.
#include <filesystem>
#include <istream>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

inline constexpr int kLiczbaTekstow = 130;

// Sets every slot of Przekroj to the integer 0 and clears Typ_spawanego, the three steel strengths
// and Wybor_rygla.
void Zeruj_przekroj(QV11& qv);

// The text table of a results language: 0 QVPL.txt, 1 QVGB.txt, 2 QVP2.txt; empty for any other.
std::string_view plik_tekstow(int jezyk);

// Reads the run mode (one integer) of Kastrel.MS0.
StepResult czytaj_tryb_pracy(std::istream& in, Integer& tryb);

// Loads report texts 1 to 130 of the language in Jezyk_wynikow slot 1 from the program folder
// into Teksty and sets Jezyk_tekstow. Lines are taken whole; text in Windows-1250 becomes UTF-8.
StepResult wczytaj_teksty(QV11& qv, const std::filesystem::path& program_dir);

// The start procedure. Returns false when start-up failed: the user has been shown why and the
// program ends without writing any file. True otherwise, also for a run mode outside 0 to 2,
// which ends the procedure after the text table with the main window loaded.
bool Start(QV11& qv, Context& ctx);

}  // namespace core
