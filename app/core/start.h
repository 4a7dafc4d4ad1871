#pragma once
// The steps of the start procedure that belong to the core, and the clearing of the section.
//
// The start procedure itself (`app::start`, app/application.cpp) takes these steps in order with
// the configuration read (configuration.h) and the main window's load between them, and opens
// the first window.
#include <filesystem>
#include <istream>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

inline constexpr int kLiczbaTekstow = 137;

// Sets every slot of Przekroj to the integer 0 and clears Typ_spawanego, the three steel strengths
// and Wybor_rygla.
void Zeruj_przekroj(QV11& qv);

// The text table of a results language: 0 QVPL.txt, 1 QVGB.txt, 2 QVP2.txt; empty for any other.
std::string_view text_table_file(int jezyk);

// Reads the run mode (one integer) of Kastrel.MS0.
StepResult parse_run_mode(std::istream& in, Integer& tryb);

// Loads report texts 1 to 137 of the language in Jezyk_wynikow slot 1 from the program folder
// into Teksty and sets Jezyk_tekstow. Lines are taken whole; text in Windows-1250 becomes UTF-8.
StepResult load_report_texts(QV11& qv, const std::filesystem::path& program_dir);

// Steps 1 to 5: the values the program begins with (the number-error text, the names and title,
// the number of welded types, the cleared section, the buckling-length factors of the dialog's
// buttons, the forces cleared).
void prepare_start_state(QV11& qv);

// Reads the run mode Tryb_pracy from Kastrel.MS0 of the program folder.
StepResult read_run_mode(QV11& qv, const std::filesystem::path& program_dir);

// `QV11.Czytaj_katalog`: reads the catalogue index Katalog.WAL into Poczatki_rodzin.
StepResult Czytaj_katalog(QV11& qv, const std::filesystem::path& program_dir);

// The window the start opens last: the configuration window in run modes 0 and 1 unless the
// configuration says not to, the main window otherwise; none for a run mode outside 0 to 2,
// which ends the start after the text table with the main window loaded.
enum class OknoStartowe { Brak, GZ3, QV1 };
OknoStartowe first_window(const QV11& qv);

}  // namespace core
