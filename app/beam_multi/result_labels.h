#pragma once
// The texts of the continuous beam's results window: extremes and one label per support node.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/beam_multi/computation.h"
#include "support/locale.h"

namespace beam_multi {

struct EtykietyWynikow {
    std::array<std::string, 2> Label2;  // largest, smallest moment: characteristic / design
    std::array<std::string, 2> Label3;  // largest, smallest deflection [cm]
    std::string Label6;                 // largest shear force magnitude: characteristic / design
    // Per solver node, left to right: the support's line, or nothing (hidden) at a free node.
    std::vector<std::optional<std::string>> Label5;
};

// The labels' whole captions after a computation.
EtykietyWynikow etykiety_wynikow(const WynikiObliczen& wyniki, const support::Locale& locale);

}  // namespace beam_multi
