#pragma once
// The detail dialogs of the lateral-torsional buckling wizard without their widgets: the load type
// GM3, the diaphragm GM2, the load position GM4, the end restraint GM6, the moment at the other end
// GM7, the critical moment GM9 and the welding kind GM5. Each writes its slot of Dane_zwichrzenia
// (a click at once) and, where it has one, its last choice; each closes only by an accepted OK.
#include <array>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"

namespace dialogs {

// ---- GM3 ----
struct WidokGM3 {
    std::string Label1;                 // "Mx= …  kNm" or "My= … kNm"
    std::string cmdObc0;                // the first button's caption
    std::array<std::string, 5> obrazy;  // picture files; the last two empty for a cantilever
    int marked = -1;                    // the last choice, Rodzaj_obciazenia
};
WidokGM3 load_GM3(const core::QV11& qv, const support::Locale& locale);
// A click on load type i: WSKobc and Rodzaj_obciazenia at once.
void choose_GM3(core::QV11& qv, int i);
// OK: `marked` the shown button underlined (-1 none: "Musisz określić przypadek obciążenia!").
Refusal ok_GM3(core::QV11& qv, int marked);

// ---- GM2 ----
std::string load_GM2(const core::QV11& qv, const support::Locale& locale);
Refusal ok_GM2(core::QV11& qv, std::string_view Text1, const support::Locale& locale);

// ---- GM4 ----
struct WidokGM4 {
    std::string Text1;  // half the section's height, "####"
    std::string obraz;  // "Gz16.bmp" .. "Gz19.bmp"
};
WidokGM4 load_GM4(const core::QV11& qv, const support::Locale& locale);
// OK: ao, and Polozenie_obciazenia -1 (the window then saves its picture as Gzsys.bmp).
Refusal ok_GM4(core::QV11& qv, std::string_view Text1, const support::Locale& locale);
inline constexpr std::string_view kGzsys = "Gzsys.bmp";

// ---- GM6 ----
struct WidokGM6 {
    std::array<bool, 3> shown{true, true, true};
    int marked = 0;
};
// Case 3 (diaphragm) has no "Utwierdzenie na skręcenie": that last choice falls back to the first.
WidokGM6 load_GM6(core::QV11& qv);
void choose_GM6(core::QV11& qv, int i);
// `marked` the shown button underlined (-1 none: "Musisz określić warunki brzegowe!").
Refusal ok_GM6(core::QV11& qv, int marked);

// ---- GM7, GM9 ----
// The governing moment M1 (Sily(Zwichrzenie)).
core::Single governing_moment(const core::QV11& qv);
struct WidokGM7 {
    std::string Label1, Label2, obraz;
    std::string Text1;  // M2 proposed: M1 itself, the uniform moment (the safe answer)
};
WidokGM7 load_GM7(const core::QV11& qv, const support::Locale& locale);
// OK: M2 larger in magnitude than M1, a number beyond single precision included, is refused
// (moment_range: "Za duży moment zginający!", the box and the bound, as GL4 refuses its moments)
// and not stored; otherwise M2 is stored.
Refusal ok_GM7(core::QV11& qv, std::string_view Text1, const support::Locale& locale);

struct WidokGM9 {
    std::string Label2, Text1;
};
WidokGM9 load_GM9(const core::QV11& qv, const support::Locale& locale);
// OK: Mcr, and M2 0.
Refusal ok_GM9(core::QV11& qv, std::string_view Text1, const support::Locale& locale);

// ---- GM5 ----
// OK with the option chosen (0 manual, 1 mechanised): WSKspaw and Rodzaj_spawania.
void ok_GM5(core::QV11& qv, int option);

}  // namespace dialogs
