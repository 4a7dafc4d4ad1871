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
    // Strengths as the engines take them, 1 to 10 000 MPa; a number beyond single precision lies
    // beyond them as well.
    const auto zakres = [](const char* nazwa) {
        return ZakresPola{nazwa, exchange::kStrength_MPa.low, exchange::kStrength_MPa.high, "MPa"};
    };
    const std::array<ZakresPola, 3> zakresy{zakres("fd"), zakres("Re"), zakres("Rm")};
    // Nothing is kept until every box passes: a refused strength would be proposed again by the
    // next GM8 (after Anuluj) and sent to the engines by a later run.
    std::array<core::Single, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto liczba = ranged_box_number(*boxes[i], {}, zakresy[i], locale, qv.Blad_liczby);
        if (!liczba) return liczba.failure();
        v[i] = *liczba;
    }
    const auto [fd, Re, Rm] = v;
    if (!(fd < Re && Re < Rm)) return Message{"Nie jest spełniony warunek fd<Re<Rm", ui::vbCritical};
    // The engines divide by fd: a steel without strength is no steel (the run would stop on it).
    if (!(fd > 0)) return Message{std::string(kFdNieDodatnie), ui::vbCritical};
    for (std::size_t i = 0; i < 3; ++i)
        if (Refusal r = outside_range(zakresy[i], v[i], locale)) return r;
    qv.Stal_fd = fd;
    qv.Stal_Re = Re;
    qv.Stal_Rm = Rm;
    qv.Nazwa_stali_uzytk = pola.nazwa;
    qv.Anulowano = 0;
    return std::nullopt;
}

void cancel_GM8(core::QV11& qv) { qv.Anulowano = core::kTak; }

}  // namespace dialogs
