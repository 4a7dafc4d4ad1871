#include "app/dialogs/user_steel.h"

#include <array>
#include <utility>

#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {

core::PolaGM8 load_GM8(core::QV11& qv, const support::Locale& locale) {
    qv.Stal_wlasna = core::kTak;
    if (qv.GM8_pola != core::PolaGM8{}) return std::exchange(qv.GM8_pola, {});
    const auto general = [&](core::Single v) { return support::format_mask(v, "", locale); };
    return {qv.Nazwa_stali_uzytk, general(qv.Stal_fd), general(qv.Stal_Re), general(qv.Stal_Rm)};
}

Refusal ok_GM8(core::QV11& qv, const core::PolaGM8& pola, const support::Locale& locale) {
    const std::array<const std::string*, 3> boxes{&pola.fd, &pola.Re, &pola.Rm};
    const std::array<core::Single*, 3> values{&qv.Stal_fd, &qv.Stal_Re, &qv.Stal_Rm};
    constexpr std::array<const char*, 3> kNazwy{"fd", "Re", "Rm"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto v = box_number(*boxes[i], locale, qv.Blad_liczby);
        if (!v) return v.failure();
        *values[i] = *v;
    }
    if (!(qv.Stal_fd < qv.Stal_Re && qv.Stal_Re < qv.Stal_Rm))
        return Message{"Nie jest spełniony warunek fd<Re<Rm", ui::vbCritical};
    // The engines divide by fd: a steel without strength is no steel (the run would stop on it).
    if (!(qv.Stal_fd > 0)) return Message{std::string(kFdNieDodatnie), ui::vbCritical};
    // Strengths as the engines take them, 1 to 10 000 MPa.
    for (std::size_t i = 0; i < 3; ++i)
        if (Refusal r =
                outside_range(kNazwy[i], *values[i], exchange::kStrength_MPa.low,
                              exchange::kStrength_MPa.high, "MPa", locale, std::string(ui::kDefaultCaption)))
            return r;
    qv.Nazwa_stali_uzytk = pola.nazwa;
    qv.Anulowano = 0;
    return std::nullopt;
}

void cancel_GM8(core::QV11& qv) { qv.Anulowano = core::kTak; }

}  // namespace dialogs
