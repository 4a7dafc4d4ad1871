#pragma once
// The engines' identities, the status record of `qvsys.kom` and every failure text that the
// shared code sets. Each engine's own computation texts live with that engine.
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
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

// An input file larger than any the system writes, refused before it is read:
// "27 ZA DUZY PLIK DANYCH qvsys.POP: 31457280 BAJTOW (NAJWIECEJ 4194304)!".
std::string too_large_text(std::string_view file_name, std::uintmax_t size, std::uintmax_t limit);

// What a value outside its physical range is, and so the text that refuses it.
enum class RefusalKind {
    dimension,      // a section or girder dimension: "26 NIEPOPRAWNY WYMIAR PRZEKROJU ..."
    buckling_data,  // a value of the buckling file: "23 NIEPOPRAWNE DANE WYBOCZENIA ..."
    value,          // any other: "28 NIEDOPUSZCZALNA WARTOSC ..."
};
// The text naming the quantity, its value, the file and the line, e.g.
// "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=-0.5 W PLIKU qvsys.WEB (WIERSZ 6) W FERRAD.EXE!",
// "23 NIEPOPRAWNE DANE WYBOCZENIA I=-1943 W PLIKU qvsys.SLU (WIERSZ 4)!",
// "28 NIEDOPUSZCZALNA WARTOSC Iy=-1362.8 W PLIKU DHEB.WAL (WIERSZ 12) W FERRAD.EXE!".
std::string refusal_text(Engine engine, std::string_view file_name, const exchange::Refusal& refusal,
                         RefusalKind kind);
// The kind of refusal of a file's own check (exchange/*.h `refusal`).
RefusalKind refusal_kind_of(std::string_view file_name);

// A result of an earlier engine that is needed as a number and was not computed:
// "29 BRAK WYNIKU MRy W PLIKU qvsys.STM W PIRVEX.EXE - NAJPIERW URUCHOM VARNOK.EXE!".
std::string missing_result_text(Engine engine, std::string_view quantity, std::string_view file_name,
                                Engine producer);

// A result that cannot be negative came out negative (input values that no real member has
// together): "30 UJEMNA WARTOSC WYNIKU Ix=-3.25 W FERRAD.EXE!".
std::string negative_result_text(Engine engine, std::string_view quantity, double value);

}  // namespace engines
