#pragma once
// Where the result diagrams of the continuous beam sit: the vertical shift of the axis and the
// three vertical scales, common to the results window's picture and its print twin.
#include <array>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/model.h"
#include "support/result.h"

namespace beam_multi {

// Height of the diagram pictures of both windows [twips].
inline constexpr int kWysokoscWykresu_twips = 3015;
// The room the diagrams fill: Int(0.9 * the picture's height).
inline constexpr int kWysokoscRysunku_twips = 2713;

struct SkaleWykresow {
    Integer Skala_wykresu = 0;  // shift of the axis [twips], negative moves it up
    Single kM = 0;              // twips per kNm, sagging moments below the axis
    Single kW = 0;              // twips per m of deflection, downward deflections below the axis
    Single kV = 0;              // twips per kN, positive shear above the axis

    friend bool operator==(const SkaleWykresow&, const SkaleWykresow&) = default;
};

// Each diagram's larger part fills the room on its side of the axis; the axis moves towards the
// side that moments and deflections both leave empty. Design moments or deflections that are
// zero everywhere leave nothing to scale ("Inny blad 6"). Shear forces that are zero everywhere
// (a cantilever under an end moment) are drawn as a line on the axis.
support::Result<SkaleWykresow, BladObliczen> skale_wykresow(const std::array<Single, 2>& Ekstrema_d,
                                                            const std::array<Single, 2>& Ugiecie_ekstr,
                                                            const std::array<Single, 2>& Tnace_ekstr_d,
                                                            int H_twips = kWysokoscRysunku_twips);

}  // namespace beam_multi
