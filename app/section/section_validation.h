#pragma once
// `Kontrola_przekroju`: the validation of the section chosen in the main window.
//
// It checks that a catalogue profile is chosen, or that the typed dimensions lie within the
// twenty dimension limits of the configuration and keep the proportions each section type
// needs, and turns the choice into the section parameters `Przekroj` that qvsys.web carries to
// the engines. It works on the shared state and on plain copies of what the window shows, so it
// runs without widgets; the window shows the message, beeps and takes the rib step it returns.
//
// Two steps, which the acceptance runs with other work between them: the entry check
// (`validate_entry`) and the per-code step (`validate_section`). The check run takes only
// the second, with its own rib step (`Przebieg::Sprawdzenie`).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"

namespace section {

// What the validation reads of the main window.
struct PolaPrzekroju {
    // Dimension boxes 1 to 8 as numbered on screen (Text1 0..5, 11, 12); element 0 unused.
    std::array<std::string, 9> wymiar{};
    bool napr_spawalnicze = false;   // "Naprężenia spawalnicze" ticked
    bool przewiazki = true;          // "Przewiązki" chosen; otherwise "Skratowanie"
    std::string tekst_listy;         // text of the profile list cmbProfil
    int wybrana = -1;                // the item the list shows as chosen, -1 when none
    std::vector<std::string> lista;  // the items of the list
};

// Who runs the per-code step.
enum class Przebieg {
    Akceptacja,   // "Akceptacja przekroju"
    Sprawdzenie,  // the check run behind "&Dalej..."
};

// The rib operation of the main window that an accepted section calls for.
enum class KrokZeber {
    Brak,
    Odslon,  // Odslon_zebra with 0: show and enable the rib boxes
    Pokaz,   // Pokaz_zebra: clear unticked spacings, open the rib dialog for ticked ones
};

struct WynikKontroli {
    enum class Stan {
        Przyjety,   // accepted; the section parameters are written
        Odrzucony,  // refused; `komunikat` is shown (warning icon, caption the program title)
        Blad,       // a box text is no number, or a catalogue row cannot be read
    };
    Stan stan = Stan::Przyjety;
    std::string komunikat;  // the message of a refusal, or the text of the error
    int sygnaly = 0;        // beeps that go with the refusal
    int pole = 0;           // the dimension box a refusal names (1..8), 0 none
    int numer_bledu = 0;    // Blad: 13 for a text that is no number, 53 for a catalogue
    KrokZeber zebra = KrokZeber::Brak;
    // The list entry of an accepted catalogue profile, which the list shows from then on (a typed
    // name is replaced by the entry it names); -1 for other sections.
    int pozycja_listy = -1;
    // The boxes as read, in mm (element k is box k); the check run keeps them in `Wymiary`.
    std::array<core::Single, 9> wymiary_mm{};

    bool accepted() const { return stan == Stan::Przyjety; }
};

inline constexpr std::string_view kMusiszWybracProfil = "Musisz wybrać profil!";
// No section type chosen: the main window's acceptance and the girder picker's OK.
inline constexpr std::string_view kMusiszWskazacTyp = "Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)";
inline constexpr std::string_view kNieLiczba = "Podany ciąg znaków nie tworzy liczby";
inline constexpr int kBladKonwersji = 13;
inline constexpr int kBladPliku = 53;

// "Wymiar " & n & " przekracza dopuszczalny zakres".
std::string dimension_message(int pole);

// Entry check: with no section type chosen (a start with no section to restore) the acceptance
// is refused with kMusiszWskazacTyp before any file is written, where the engines would stop on
// the empty section file; a rolled section (Przekroj slot 1 = 1) whose list text is empty is
// refused with "Musisz wybrać profil!" and two beeps.
WynikKontroli validate_entry(const core::QV11& qv, std::string_view tekst_listy);

// Per-code step, by Typ_przekroju. A catalogue profile is the list entry the list's text names
// (core::entry_named, the chosen entry first): a text that names none is refused with "Musisz
// wybrać profil!". Box texts are read by the rules of `locale`; the catalogue
// rows of skcw, skcz and skdw come from `program_dir`. A code that no branch names passes
// without a check and without a change.
WynikKontroli validate_section(core::QV11& qv, const PolaPrzekroju& pola, const support::Locale& locale,
                               const std::filesystem::path& program_dir,
                               Przebieg przebieg = Przebieg::Akceptacja);

}  // namespace section
