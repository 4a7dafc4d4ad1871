#include "app/section/section_acceptance.h"

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/kept_section.h"
#include "app/core/section_types.h"

namespace section {

WynikWlasciwosci compute_properties(core::QV11& qv, core::Context& ctx) {
    qv.WT_uzytk = 0;
    if (!core::Uruchom_silnik("Ferrad", ctx)) return WynikWlasciwosci::BrakSilnika;
    if (core::Czytaj_kom(ctx) != 0) return WynikWlasciwosci::BladSilnika;
    // A section whose properties were computed is accepted: the exit keeps it for the next start.
    core::keep_current_section(qv);
    return WynikWlasciwosci::Obliczone;
}

std::string error_message(const WynikKontroli& wynik, const core::QV11& qv) {
    // The validation's own text names the box; without one, the system's text.
    if (wynik.numer_bledu == kBladKonwersji)
        return !wynik.komunikat.empty() ? wynik.komunikat
               : qv.Blad_liczby.empty() ? std::string(kNieLiczba)
                                        : qv.Blad_liczby;
    if (!wynik.komunikat.empty()) return wynik.komunikat;
    return unforeseen_error_message("błąd " + std::to_string(wynik.numer_bledu));
}

std::string unforeseen_error_message(std::string_view opis) { return "!!!! " + std::string(opis); }

}  // namespace section
