#include "app/beam_multi/diagram_scales.h"

#include <algorithm>
#include <cmath>

namespace beam_multi {

namespace {

// Nearest integer, a half going to the even neighbour.
int zaokraglij(Single v) { return static_cast<int>(std::nearbyint(v)); }

// Shift of the axis that splits the room between a diagram's two extremes in proportion to
// their magnitudes: `nad` the extreme drawn above the axis, `pod` the one drawn below.
int przesuniecie(Single nad, Single pod, Single H) {
    const Single a = std::fabs(nad), b = std::fabs(pod);
    return zaokraglij(a / (a + b) * H - H / 2);
}

}  // namespace

support::Result<SkaleWykresow, BladObliczen> skale_wykresow(const std::array<Single, 2>& Ekstrema_d,
                                                            const std::array<Single, 2>& Ugiecie_ekstr,
                                                            const std::array<Single, 2>& Tnace_ekstr_d,
                                                            int H_twips) {
    const Single H = static_cast<Single>(H_twips);
    const auto zero = [](const std::array<Single, 2>& e) { return std::fabs(e[0]) + std::fabs(e[1]) == 0; };
    if (zero(Ekstrema_d) || zero(Ugiecie_ekstr)) return blad_inny(kBladPrzepelnienia);

    const int u = przesuniecie(Ekstrema_d[1], Ekstrema_d[0], H);
    const int w = przesuniecie(Ugiecie_ekstr[1], Ugiecie_ekstr[0], H);
    SkaleWykresow s;
    const bool zgodne = (u < 0 && w < 0) || (u > 0 && w > 0) || (u == 0 && w == 0);
    if (zgodne)
        s.Skala_wykresu =
            static_cast<Integer>(zaokraglij(0.35f * static_cast<Single>(std::abs(u) < std::abs(w) ? u : w)));

    const Single nad = H / 2 + s.Skala_wykresu, pod = H / 2 - s.Skala_wykresu;
    const auto skala = [&](const std::array<Single, 2>& e, int i_nad, int i_pod) {
        return std::max(std::fabs(e[i_nad]) / nad, std::fabs(e[i_pod]) / pod);
    };
    s.kM = 1 / skala(Ekstrema_d, 1, 0);
    s.kW = -1000 / skala(Ugiecie_ekstr, 1, 0);
    const Single rV = skala(Tnace_ekstr_d, 0, 1);
    s.kV = rV > 0 ? 0.65f * (-1 / rV) : 0.0f;
    if (!std::isfinite(s.kM) || !std::isfinite(s.kW) || !std::isfinite(s.kV))
        return blad_inny(kBladPrzepelnienia);
    return s;
}

}  // namespace beam_multi
