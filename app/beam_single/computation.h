#pragma once
// One computation of the single-span beam, without its windows: the checks of the span and Jx,
// the support type, the refusal of the types not solved, the check of the loads against the span,
// the statics, and the failures the diagrams and labels would meet (a scale divided by zero, a
// value beyond single precision), returned as the messages the user sees. No result that is not
// finite ever leaves here.
//
// The data window's sequence: `sprawdz_dane` (steps that save no picture), then it saves the
// sketch picture (belka1.bmp), then `oblicz`; on success it draws the diagrams (beam_diagrams.h)
// and shows `etykiety_wynikow` in the results window.
#include <array>
#include <optional>
#include <string>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/message.h"
#include "support/locale.h"
#include "support/result.h"

namespace beam_single {

// Captions of the computation's own refusals.
inline constexpr const char* kBelka = "Belka";
inline constexpr const char* kStatykaBelki = "Statyka belki";

inline constexpr const char* kDzieleniePrzezZero = "Wystąpiło dzielenie przez zero - sprawdź dane";
// A value beyond the range of a single (and 0/0) was the run-time library's error 6.
inline constexpr const char* kPrzepelnienie = "Inny blad 6";

struct NiepowodzenieObliczen {
    Message komunikat;
    // After any failure of the arithmetic but a division by zero the main window's button
    // "Akceptacja przekroju" (QV1.cmdWlasciwosci) is enabled again and its pointer set back.
    bool odblokuj_akceptacje = false;
};

// 10 × Podpora_lewa + Podpora_prawa.
Integer Typ_podparcia(const BeamData& dane);

// A span and a second moment of area above 0: "Podaj długość belki!" or "Podaj moment
// bezwładności belki!" (error icon, caption "Belka").
std::optional<Message> sprawdz_dane(const BeamData& dane);

// The whole computation. Failures, in the order they are met: the checks of `sprawdz_dane`;
// type 1 "Jeszcze nie umiem 1/11", type 2 and any type that is no support pair "Nieprawidłowe
// poparcie" (caption "Statyka belki"); a load off the span or of no length (load_checks.h);
// a span that is 0 in metres, all design moments 0 or the deflection 0 everywhere (the diagram
// scales): the division-by-zero message; a value beyond single precision: "Inny blad 6". The last
// two carry the caption `tytul_programu` and the exclamation icon.
// On success `Ugiecie_max` [cm] is set from `Ugiecie_ekstr`, Jx and E.
support::Result<BeamResults, NiepowodzenieObliczen> oblicz(const BeamData& dane,
                                                           const std::string& tytul_programu);

// The texts of the results window's labels: the characteristic value first, then " / " and the
// design value, moments and reactions with "### ##0.0#"; the deflection with "##0.00".
// Label5 rows that the support type does not show are empty.
struct EtykietyWynikow {
    std::string Label2_0;                              // "Max. moment zginający = "
    std::string Label2_1;                              // "Min. moment zginający = "
    std::string Label3;                                // "Maksymalne ugięcie = "
    std::array<std::optional<std::string>, 4> Label5;  // RA, RB, MA, MB rows
};
EtykietyWynikow etykiety_wynikow(const BeamResults& w, const support::Locale& locale);

}  // namespace beam_single
