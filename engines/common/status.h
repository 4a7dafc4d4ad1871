#pragma once
// The engines' identities, the status record of `qvsys.kom` and every failure text that the
// shared code sets. Each engine's own computation texts live with that engine.
#include <string>
#include <string_view>

#include "exchange/status_file.h"

namespace engines {

enum class Engine { Ferrad, Bolvan, Tessin, Quorat, Lumbra, Varnok, Zelmor, Pirvex, Sendal, Morgat };

// "Ferrad", "Lumbra" ...
std::string_view engine_name(Engine engine);
// "FERRAD.EXE", "LUMBRA.EXE" ... as the engines name themselves in their failure texts.
std::string_view engine_exe_name(Engine engine);

// The status record `Status_obliczen` (exchange/status_file.h): line 1 the status ("0" while
// every step succeeded), line 2 the message line that no engine interprets and every engine
// passes on.
using Status = exchange::StatusFile;

// Failure texts, each complete with its code and the closing "!".
// "12 NIE OTWIERA SIE PLIK DANYCH qvsys.SIW!"
std::string open_failure_text(std::string_view file_name);
// The real-number reader's text of the engine followed by the file name and "!".
std::string real_failure_text(Engine engine, std::string_view file_name);
// The byte reader's text of the engine followed by the file name and "!".
std::string byte_failure_text(Engine engine, std::string_view file_name);
// A result file that could not be written: "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.PAR!".
std::string write_failure_text(std::string_view file_name);
// A quantity that came out infinite or undefined (a division by zero on the given input):
// "20 NIEOKRESLONA WARTOSC Wx W FERRAD.EXE!".
std::string non_finite_text(Engine engine, std::string_view quantity);
// An unexpected failure inside an engine (out of memory and the like).
std::string internal_failure_text(Engine engine);

}  // namespace engines
