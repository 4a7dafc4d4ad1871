/*
 * Maps each Engine to its display and executable names and assembles every shared failure text.
 * Each text starts with its numeric code and ends with "!". Most texts name the engine's
 * executable; Ferrad and Bolvan use a shorter reader wording, and buckling data refusals omit the
 * executable.
 */
#include "engines/common/status.h"

#include <array>

#include "exchange/file_names.h"

namespace engines {

namespace {

struct EngineNames {
    std::string_view name;
    std::string_view exe;
};

// Indexed by the enumerator's underlying value, so the entries must follow the order in which
// Engine declares its members; a new engine needs an entry at the matching position and a larger
// array size.
constexpr std::array<EngineNames, 10> kNames{{
    {"Ferrad", "FERRAD.EXE"},
    {"Bolvan", "BOLVAN.EXE"},
    {"Tessin", "TESSIN.EXE"},
    {"Quorat", "QUORAT.EXE"},
    {"Lumbra", "LUMBRA.EXE"},
    {"Varnok", "VARNOK.EXE"},
    {"Zelmor", "ZELMOR.EXE"},
    {"Pirvex", "PIRVEX.EXE"},
    {"Sendal", "SENDAL.EXE"},
    {"Morgat", "MORGAT.EXE"},
}};

const EngineNames& names(Engine engine) { return kNames[static_cast<size_t>(engine)]; }

// Ferrad and Bolvan share one older wording of the reader texts, double blanks included.
bool uses_short_reader_texts(Engine engine) { return engine == Engine::Ferrad || engine == Engine::Bolvan; }

// Shared tail of the file-naming texts: the file name and then "!", e.g. "12 NIE OTWIERA SIE PLIK
// DANYCH qvsys.SIW!".
std::string with_file(std::string text, std::string_view file_name) {
    text += file_name;
    text += '!';
    return text;
}

}  // namespace

std::string_view engine_name(Engine engine) { return names(engine).name; }
std::string_view engine_exe_name(Engine engine) { return names(engine).exe; }

std::string open_failure_text(std::string_view file_name) {
    return with_file("12 NIE OTWIERA SIE PLIK DANYCH ", file_name);
}

// Ferrad and Bolvan get the older wording without the executable's name; every other engine gets
// "BLAD CZYTANIA" with its executable inserted before the file.
std::string real_failure_text(Engine engine, std::string_view file_name) {
    if (uses_short_reader_texts(engine))
        return with_file("13 BLAD ODCZYTU LICZBY  typu real w pliku ", file_name);
    return with_file(
        "13 BLAD CZYTANIA LICZBY typu real W " + std::string(engine_exe_name(engine)) + " w pliku ",
        file_name);
}

std::string byte_failure_text(Engine engine, std::string_view file_name) {
    if (uses_short_reader_texts(engine))
        return with_file("11 BLAD ODCZYTU LICZBY typu byte  w pliku ", file_name);
    return with_file(
        "11 BLAD CZYTANIA LICZBY typu byte W " + std::string(engine_exe_name(engine)) + " w pliku ",
        file_name);
}

std::string write_failure_text(std::string_view file_name) {
    return with_file("18 NIE ZAPISUJE SIE PLIK WYNIKOW ", file_name);
}

std::string non_finite_text(Engine engine, std::string_view quantity) {
    return "20 NIEOKRESLONA WARTOSC " + std::string(quantity) + " W " + std::string(engine_exe_name(engine)) +
           "!";
}

std::string internal_failure_text(Engine engine) {
    return "99 BLAD WEWNETRZNY W " + std::string(engine_exe_name(engine)) + "!";
}

std::string too_large_text(std::string_view file_name, std::uintmax_t size, std::uintmax_t limit) {
    return "27 ZA DUZY PLIK DANYCH " + std::string(file_name) + ": " + std::to_string(size) +
           " BAJTOW (NAJWIECEJ " + std::to_string(limit) + ")!";
}

std::string refusal_text(Engine engine, std::string_view file_name, const exchange::Refusal& refusal,
                         RefusalKind kind) {
    std::string text;
    switch (kind) {
        case RefusalKind::dimension:
            text = "26 NIEPOPRAWNY WYMIAR PRZEKROJU ";
            break;
        case RefusalKind::buckling_data:
            text = "23 NIEPOPRAWNE DANE WYBOCZENIA ";
            break;
        case RefusalKind::value:
            text = "28 NIEDOPUSZCZALNA WARTOSC ";
            break;
    }
    text += refusal.quantity + "=" + exchange::refused_value_text(refusal.value) + " W PLIKU " +
            std::string(file_name);
    if (refusal.line > 0) text += " (WIERSZ " + std::to_string(refusal.line) + ")";
    // The buckling data texts have always named only the file.
    if (kind != RefusalKind::buckling_data) text += " W " + std::string(engine_exe_name(engine));
    return text + "!";
}

// Only the buckling file's engine-side name gives buckling_data; every other file gives value.
// This function never chooses dimension, so dimension refusals have to pass that kind explicitly.
RefusalKind refusal_kind_of(std::string_view file_name) {
    return file_name == exchange::kBucklingFile.engines ? RefusalKind::buckling_data : RefusalKind::value;
}

// Names both the engine that needed the result and the producer to run first, e.g. a missing MRy
// in PIRVEX.EXE that VARNOK.EXE produces.
std::string missing_result_text(Engine engine, std::string_view quantity, std::string_view file_name,
                                Engine producer) {
    return "29 BRAK WYNIKU " + std::string(quantity) + " W PLIKU " + std::string(file_name) + " W " +
           std::string(engine_exe_name(engine)) + " - NAJPIERW URUCHOM " +
           std::string(engine_exe_name(producer)) + "!";
}

// The value is formatted with the same routine as refused input values, so negative results and
// refusals print numbers alike.
std::string negative_result_text(Engine engine, std::string_view quantity, double value) {
    return "30 UJEMNA WARTOSC WYNIKU " + std::string(quantity) + "=" + exchange::refused_value_text(value) +
           " W " + std::string(engine_exe_name(engine)) + "!";
}

}  // namespace engines
