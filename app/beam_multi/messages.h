#pragma once
// What the multi-span calculator tells the user: the computation's failures and the data
// window's messages, as values the windows show through ui::Services.
#include <string>
#include <string_view>

#include "ui/services.h"

namespace beam_multi {

// A message box: text, buttons and icon, caption.
struct Komunikat {
    std::string tekst;
    int styl = ui::vbCritical;
    std::string tytul;

    friend bool operator==(const Komunikat&, const Komunikat&) = default;
};

// Why the computation stopped. The window shows `tekst` with the exclamation icon and the program
// title; after an error of the "other" kind (`inny_blad`) it also enables the main window's
// "Akceptacja przekroju" and gives it the default mouse pointer back.
struct BladObliczen {
    std::string tekst;
    bool inny_blad = false;

    friend bool operator==(const BladObliczen&, const BladObliczen&) = default;
};

inline constexpr std::string_view kDzieleniePrzezZero = "Wystąpiło dzielenie przez zero - sprawdź dane";
// The run-time error number of an overflow or an invalid operation (0 / 0).
inline constexpr int kBladPrzepelnienia = 6;
inline constexpr std::string_view kZlePodparcie =
    "Belka jest podparta niestatecznie: potrzebne jest utwierdzenie albo co najmniej dwie podpory - "
    "sprawdź dane";

inline constexpr std::string_view kPodporyZaBlisko =
    "Podpory stoją bliżej niż 1 mm od siebie lub od końca belki - sprawdź dane";

inline BladObliczen blad_dzielenia() { return {std::string(kDzieleniePrzezZero), false}; }
inline BladObliczen blad_odstepu() { return {std::string(kPodporyZaBlisko), false}; }
inline BladObliczen blad_inny(int numer) { return {"Inny blad " + std::to_string(numer), true}; }
inline BladObliczen blad_podparcia() { return {std::string(kZlePodparcie), false}; }

// Data window.
inline constexpr std::string_view kTytulUwaga = "UWAGA";
inline constexpr std::string_view kPodporaPozaBelka = "Podpora poza końcem belki!";
inline constexpr std::string_view kPodporaZaBlisko =
    "Ta podpora byłaby za blisko innej podpory lub końca wspornika!";
inline constexpr std::string_view kNieMaPodpory = "Nie ma takiej podpory";
inline constexpr std::string_view kPodporaNaLewymKoncu =
    "Dla podpory na końcu pręta użyj przycisku <Zmień lewy koniec>";
inline constexpr std::string_view kPodporaNaPrawymKoncu =
    "Dla podpory na końcu pręta użyj przycisku <Zmień prawy koniec>";
inline constexpr std::string_view kPodajDlugosc = "Podaj długość belki!";
// At the data window's load: a support of the settings file too close to an end or to another.
inline constexpr std::string_view kPominietoPodpore =
    "W pliku Belkac.cfg podpora stała bliżej niż 1 mm od końca belki lub od innej podpory; "
    "pominięto ją.";
inline constexpr std::string_view kTytulBelka = "Belka";

// Load windows: a position outside the beam.
inline constexpr std::string_view kSilaPozaBelka = "Podane położenie siły jest poza belką!";
inline constexpr std::string_view kMomentPozaBelka = "Podane położenie momentu jest poza belką!";
inline constexpr std::string_view kPoczatekPozaBelka = "Podany początek obciążenia jest poza belką!";
inline constexpr std::string_view kKoniecPozaBelka = "Podany koniec obciążenia jest poza belką!";
inline constexpr std::string_view kTytulUwagaDwukropek = "UWAGA:";

}  // namespace beam_multi
