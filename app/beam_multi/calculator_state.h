#pragma once
// The continuous-beam calculator's state for the program's run: the beam (its node table comes
// back from Belkac.cfg whenever the data window opens, its loads stay in memory), the last
// completed computation, the sketch's axis and the diagrams' shift, the task name of its pages,
// and what the support dialog Belkappc was asked and answered.
#include <optional>
#include <string>

#include "app/beam_multi/computation.h"
#include "app/beam_multi/model.h"
#include "app/beam_multi/sketch.h"

namespace beam_multi {

// The support dialog's mode (`Stan_podpory`).
inline constexpr Integer kDodawaniePodpory = 1;
inline constexpr Integer kUsuwaniePodpory = 2;
inline constexpr Integer kZrezygnowano = 3;

struct StanBelkiCiaglej {
    BelkaCiagla belka;
    std::optional<WynikiObliczen> wyniki;
    OsBelki Os_belki = kOsSzkicu;
    Integer Skala_wykresu = 0;
    // The task name of this calculator's pages, its own (app/beam_single/beam_page.h).
    std::string Nazwa_zadania;

    Integer Stan_podpory = 0;
    Single Wartosc_podpory = 0;  // the dialog's value: a distance [mm] or a support's number
    Integer Nr_podpory = 0;
};

}  // namespace beam_multi
