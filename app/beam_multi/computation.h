#pragma once
// The compute button of the continuous beam without its window: the solver's node list from the
// node table, the characteristic and the design run, and the extremes the results window, the
// diagrams and the page show. Drawing the sketch and the diagrams and saving the pictures are
// the window's (diagram_drawing.h draws).
#include <array>

#include "app/beam_multi/diagram_scales.h"
#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"
#include "app/beam_multi/solver.h"
#include "support/result.h"

namespace beam_multi {

// Solver nodes of the node table: every slot but the empty ones, left to right, with the code
// 2 for a pinned end or an intermediate support, 7 for a fixed end and 0 for a free end (which
// stays a node, so the first element starts at the left end and the last ends at the right).
WezlySolvera Lista_wezlow(const TablicaWezlow& wezly);

struct WynikiObliczen {
    WezlySolvera wezly;
    WynikiBelkaSt charakterystyczne;  // with the deflections
    WynikiBelkaSt obliczeniowe;       // moments and shear forces drawn and printed

    // The moments' and shear forces' extremes take every point of every element and both sides
    // of every point force and point moment (solver.h `Skok`).
    std::array<Single, 2> Ekstrema_k{};     // largest, smallest characteristic moment [kNm]
    std::array<Single, 2> Ekstrema_d{};     // largest, smallest design moment [kNm]
    std::array<Single, 2> Ugiecie_ekstr{};  // largest, smallest deflection [mm], downward positive
    std::array<Single, 2> Tnace_ekstr_k{};  // smallest (<= 0), largest (>= 0) characteristic shear [kN]
    std::array<Single, 2> Tnace_ekstr_d{};  // the same, design
    SkaleWykresow skale;                    // axis shift and vertical scales of the diagrams

    const std::vector<Single>& Reakcje_wezlow_k() const { return charakterystyczne.Reakcje_wezlow; }
    const std::vector<Single>& Momenty_wezlow_k() const { return charakterystyczne.Momenty_wezlow; }
    const UgieciaBelki& ugiecia() const { return *charakterystyczne.ugiecia; }
};

// Both runs and the extremes. Fails as the solver does, and with "Inny blad 6" when the design
// moments or the deflections are zero everywhere (no load, or loads standing only on supports):
// there is no diagram to scale. Design shear forces that are only rounding of zero are drawn
// as a line on the axis.
support::Result<WynikiObliczen, BladObliczen> Oblicz_belke(const WezlySolvera& wezly, Single Jx_belki,
                                                           Integer E_belki,
                                                           const ObciazeniaBelki& obciazenia);

// The computation of the beam as the data window holds it.
support::Result<WynikiObliczen, BladObliczen> Oblicz(const BelkaCiagla& belka);

}  // namespace beam_multi
