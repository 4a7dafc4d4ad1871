#pragma once
// The restore of the last section at start-up, as data: what the main window shows for the kept
// section (type code and Przekroj as the configuration read left them), worked out without any
// widget. The window's load handler applies the plan (qv1_startup.cpp).
//
// Rolled catalogue sections rebuild their family's list and select the kept profile; welded
// sections and tubes fill their dimension boxes (cm kept, mm shown); sections welded from rolled
// profiles and multi-branch members of rolled profiles name the kept profile, read from the
// rebuilt list of the profile pickers. The restore writes no slot of Przekroj and keeps the type
// code; a kept section that cannot be shown (a kind, a rolled family or a welded number that does
// not belong to the code, catalogue missing or short, record number or family outside the rebuilt
// list) gives an error value with the user's text, and the window then starts without a section.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"
#include "support/result.h"

namespace section {

// Where a picture of the restore comes from.
struct ObrazekOdtworzenia {
    enum class Zrodlo { Brak, Plik, imlWym, imlSzare };
    Zrodlo zrodlo = Zrodlo::Brak;
    std::string plik;  // Plik: picture file of the program folder
    int indeks = 0;    // imlWym, imlSzare: picture k of the image list, from 1
};

// One dimension box: its place (0..7 as in section_choices.h: Label2(place) and the Text1 box of
// that place), its caption and the text it gets.
struct PoleOdtworzone {
    int miejsce = 0;
    std::string podpis;
    std::string tekst;
};

// The bracing frame of a multi-branch member.
struct StezeniaOdtworzone {
    bool przewiazki_dostepne = true;   // "Przewiązki" enabled
    bool skratowanie_dostepne = true;  // "Skratowanie" enabled
    bool przewiazki = true;            // "Przewiązki" chosen, else "Skratowanie"
};

// What the main window shows for the kept section. A code that names no restore (the empty one
// included) gives the empty plan: nothing is shown and no help context is set.
struct PlanOdtworzenia {
    // Rolled sections: the family label (Label2(0)), the list, its width and the kept position.
    std::optional<std::string> etykieta_rodziny;
    std::vector<std::string> lista_profili;
    int szerokosc_listy_twips = 0;
    int pozycja_profilu = -1;
    bool zebra = false;  // the rib boxes, ticked from the kept rib spacings

    ObrazekOdtworzenia obrazek_typu;  // Picture2; Brak leaves it hidden
    int przycisk = -1;                // the picture button Picture1(przycisk) shown, -1 none
    ObrazekOdtworzenia obrazek_przycisku;
    std::vector<PoleOdtworzone> pola;
    bool fokus_pola = false;               // the first dimension box takes the focus
    std::optional<bool> napr_spawalnicze;  // "Naprężenia spawalnicze" shown, ticked or not
    std::optional<StezeniaOdtworzone> stezenia;
    std::optional<std::string> nazwa_profilu;  // the kept rolled profile of a built-up section
    bool stale_rurowe = false;                 // the pipe steels join the steel list
    std::optional<int> pomoc;                  // help context
};

// Why the kept section cannot be shown.
struct BladOdtworzenia {
    std::string text;
};

using WynikOdtworzenia = support::Result<PlanOdtworzenia, BladOdtworzenia>;

// The restore of the section in qv.Typ_przekroju and qv.Przekroj, with the catalogues of
// `program_dir`; numbers in boxes are written in the locale's separator.
WynikOdtworzenia restore_plan(const core::QV11& qv, const std::filesystem::path& program_dir,
                              const support::Locale& locale);

// A dimension as the plain text of the number, no mask: the shortest form of the single-precision
// value the section keeps ("16", "0.7"), whatever the digits of its widening to double.
std::string number_text(core::Single value, const support::Locale& locale);

// The list position of a record number: record - 1 - start, rounded halves to even as the
// toolkit's integer conversion does; nullopt when it lies outside a list of `ile` entries.
std::optional<int> list_position(double rekord, int start, int ile);

// The position the steel list shows for the kept grade: the grade itself when the list holds it,
// else grade 1 ("St3SX,St3SY,St3S,St3V,St3W"), as the grade selection does for a pipe steel kept
// with a section that lists none.
int steel_list_position(int gatunek, int ile_pozycji);

}  // namespace section
