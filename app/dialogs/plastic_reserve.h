#pragma once
// The plastic reserve dialog GM0a without its widgets: the computed factors αpx and αpy offered
// (Wsp_rezerwy), the user's choice between 1.00 and each of them (Wsp_rezerwy_uzytk). A computed
// factor below 1 leaves no such choice: it is accepted at its own value, so the dialog can close.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"

namespace dialogs {

struct CzynnikGM0a {
    std::string Text1;    // the computed factor, "#0.##0"
    int maksimum = 1000;  // scroll bar: the factor × 1000, rounded
    int minimum = 1000;   // 1000, or the maximum when the factor is below 1
};

// The dialog's caption, one for one factor or two: it shows both boxes either way, and its texts
// speak of the two factors shown.
inline constexpr std::string_view kTytulGM0a = "Współczynniki rezerwy plastycznej";

struct WidokGM0a {
    std::string caption, Label1, Label2;
    std::array<CzynnikGM0a, 2> czynniki;  // αpx, αpy
};
WidokGM0a load_GM0a(const core::QV11& qv, const support::Locale& locale);

// The box of a factor as its scroll bar at `position` shows it ("#.##0").
std::string scroll_text(int position, const support::Locale& locale);

// OK over both boxes: a factor outside its range, a number beyond single precision included (said
// as typed), gets its box corrected (the lower end or the computed factor), a beep and a line of the
// message that says why; a box that is no number stops
// with Blad_liczby naming the box. Both factors are stored in Wsp_rezerwy_uzytk only when neither
// was corrected.
struct OdpowiedzGM0a {
    std::array<std::optional<std::string>, 2> poprawione;  // corrected box texts
    int beeps = 0;
    std::optional<Message> komunikat;  // why a box was corrected (caption the dialog's)
    bool accepted() const { return beeps == 0; }
};
support::Result<OdpowiedzGM0a, Message> ok_GM0a(core::QV11& qv, const std::array<std::string, 2>& Text1,
                                                const support::Locale& locale);

}  // namespace dialogs
