#include "app/core/about.h"

namespace core {

namespace {

// The names line and the place line are the program's own texts.
constexpr std::string_view kAutorzy = "Zespół programu Kastrel 2007";
constexpr std::string_view kMiejsceIRok = "Polska, 2007";
constexpr std::string_view kKoniecLinii = "\n\r";

}  // namespace

std::string about_text(std::string_view tytul) {
    std::string tekst(tytul);
    for (std::string_view linia : {std::string_view("Autorzy:"), kAutorzy, kMiejsceIRok}) {
        tekst += kKoniecLinii;
        tekst += linia;
    }
    return tekst;
}

const std::string& take_about_title(QV11& qv) {
    qv.Tytul_programu = std::string(kTytulZWersja);
    qv.O_programie = about_text(qv.Tytul_programu);
    return qv.O_programie;
}

}  // namespace core
