#include "engines/common/status.h"

#include <array>

namespace engines {

namespace {

struct EngineNames {
    std::string_view name;
    std::string_view exe;
};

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

}  // namespace engines
