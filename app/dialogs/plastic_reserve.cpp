#include "app/dialogs/plastic_reserve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "support/number_format.h"

namespace dialogs {

using core::Single;

WidokGM0a load_GM0a(const core::QV11& qv, const support::Locale& locale) {
    WidokGM0a w;
    // The dialog shows both factors, whichever reserve applies: its texts speak of two.
    w.caption = std::string(kTytulGM0a);
    w.Label1 = "Program określił następujące współczynniki rezerwy plastycznej:";
    w.Label2 = "Możesz je zmniejszyć, ale nie bardziej niż do wartości 1.00";
    for (std::size_t i = 0; i < 2; ++i) {
        const Single alfa = qv.Wsp_rezerwy[i + 1];
        CzynnikGM0a& c = w.czynniki[i];
        // A scroll bar holds a 16-bit position: a factor not computed (1e25) stops at its end.
        c.maksimum = static_cast<int>(std::lround(std::min(alfa, 32.767f) * 1000));
        c.minimum = std::min(1000, c.maksimum);
        c.Text1 = support::format_mask(alfa, "#0.##0", locale);
    }
    return w;
}

std::string scroll_text(int position, const support::Locale& locale) {
    return support::format_mask(static_cast<Single>(position) / 1000.0f, "#.##0", locale);
}

support::Result<OdpowiedzGM0a, Message> ok_GM0a(core::QV11& qv, const std::array<std::string, 2>& Text1,
                                                const support::Locale& locale) {
    constexpr std::array<std::string_view, 2> kNazwy{"αpx", "αpy"};
    OdpowiedzGM0a o;
    std::string dlaczego;
    std::array<Single, 2> wpisane{};
    for (std::size_t i = 0; i < 2; ++i) {
        // A number beyond single precision lies beyond the factor's range, on the side of its sign,
        // and is corrected as any other there, said as typed.
        Single v = 0;
        std::string pokazany;
        if (const auto poza = beyond_single(Text1[i], locale)) {
            const Single nieskonczonosc = std::numeric_limits<Single>::infinity();
            v = poza->ujemna ? -nieskonczonosc : nieskonczonosc;
            pokazany = poza->tekst;
        } else {
            const auto liczba =
                named_box_number(Text1[i], "współczynnika " + std::string(kNazwy[i]), locale, qv.Blad_liczby);
            if (!liczba) return liczba.failure();
            v = *liczba;
            pokazany = range_number(v, locale);
        }
        wpisane[i] = v;
        const Single alfa = qv.Wsp_rezerwy[i + 1];
        const Single dolna = std::min(1.0f, alfa);
        const std::string wpisany = std::string(kNazwy[i]) + " = " + pokazany + ": ";
        if (v < dolna) {
            o.poprawione[i] = support::format_mask(dolna, "0.000", locale);
            ++o.beeps;
            // Below 1.00 the section would be given less than its elastic resistance.
            const std::string granica = alfa < 1.0f ? "obliczonego przez program " + *o.poprawione[i]
                                                    : support::format_mask(1.0f, "0.00", locale);
            dlaczego += wpisany + "współczynnik nie może być mniejszy od " + granica + "; przyjęto " +
                        *o.poprawione[i] + ".\r\n";
        } else if (v > alfa) {
            o.poprawione[i] = support::format_mask(alfa, "##.##0", locale);
            ++o.beeps;
            dlaczego += wpisany + "współczynnik nie może być większy od obliczonego przez program " +
                        *o.poprawione[i] + "; przyjęto tę wartość.\r\n";
        }
    }
    if (!dlaczego.empty()) {
        dlaczego.resize(dlaczego.size() - 2);  // the last line's CR LF
        o.komunikat = Message{dlaczego, ui::vbExclamation, std::string(kTytulGM0a)};
    }
    // Kept only once both are within their ranges: a corrected box is answered again.
    if (o.accepted())
        for (std::size_t i = 0; i < 2; ++i) qv.Wsp_rezerwy_uzytk[i + 1] = wpisane[i];
    return o;
}

}  // namespace dialogs
