/*
 * Turns what the engines wrote into the shared state, and back again. Czytaj_par reads qvsys.par
 * through czytaj_wartosci_par, then sets Tmax, the description, the axis properties and WT from
 * modul_skrecania; wskaznik_skrecania later works from that WT. Czytaj_kom reads qvsys.kom through
 * czytaj_status and shows a failure after its heading. Rezerwa_plastyczna reads qvsys.wrp through
 * czytaj_wrp, sets the factors and flags with ustal_rezerwe, lets GM0a lower them, and writes the
 * file back through zapisz_wrp. Channels named by ceownik_osie_zamienione swap their x and y
 * values on reading, and again when qvsys.wrp is written.
 */
#include "app/core/engine_results.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "app/core/dialog_step.h"
#include "app/core/program_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "exchange/physical_bounds.h"
#include "exchange/status_file.h"
#include "support/codepage.h"
#include "support/utf8_text.h"

namespace core {

namespace {

// Pi to seven decimals, for the rounded corners of the closed tubes' mid-line areas.
constexpr double kPi = 3.1415927;

// The first value a reader needs that did not read (`last_line` the last line it needs), in the
// words of the application's other file readers.
std::optional<Failure> blad_pliku(std::string_view name, const std::vector<exchange::Unreadable>& unreadable,
                                  int last_line) {
    // Looks at the first unreadable entry alone: it is reported when it lies on or before
    // last_line, else nothing is, so the entries must come in rising line order.
    for (const exchange::Unreadable& u : unreadable) {
        if (u.line > last_line) break;
        return blad_czytania(name, u);
    }
    return std::nullopt;
}

// Area enclosed by the mid-line of a closed rectangle of straight parts dh and db with rounded
// corners of mid-line radius s.
double pole_srodkowe(double s, double dh, double db) { return kPi * s * s + (2 * s + db) * dh + 2 * s * db; }

}  // namespace

// A multi-branch member needs its whole-member lines up to 34; a single section needs lines up to
// 21.
support::Result<WartosciPar, Failure> czytaj_wartosci_par(std::string_view text, bool wielogaleziowy) {
    return czytaj_wartosci_par(text, wielogaleziowy, wielogaleziowy ? 34 : 21);
}

support::Result<WartosciPar, Failure> czytaj_wartosci_par(std::string_view text, bool wielogaleziowy,
                                                          int ostatnia) {
    const auto read = exchange::read_par(text, wielogaleziowy);
    const int last = std::clamp(ostatnia, 1, wielogaleziowy ? 36 : kParE1);
    // Value line k stands on line k + 1, after the title.
    if (auto failure = blad_pliku(exchange::kPropertiesFile.application, read.unreadable, last + 1))
        return *failure;
    WartosciPar par;
    // Values after `last` keep 0; a line in range with no value takes the not-computed marker.
    for (int k = 1; k <= last; ++k)
        par.wartosci[static_cast<std::size_t>(k)] =
            exchange::par_value_line(read.record, k).value_or(exchange::kNotComputed);
    return par;
}

std::optional<double> modul_skrecania(std::string_view kod, const WartosciPar& par, const QV11& qv) {
    const auto v = [&](int k) { return par.wartosci[static_cast<std::size_t>(k)]; };
    const auto P = [&](int k) { return qv.Przekroj[static_cast<std::size_t>(k)].value(); };
    const double IT = v(14), tmax = v(1), tw = v(16), tf = v(17), h = v(18), bf = v(19);
    // The thinnest of tw, tf and the seventh parameter, the wall that the Skcw, Skcz and Skdw
    // formulas use.
    const double t = std::min({tw, tf, P(7)});
    const auto per = [](double numerator, double denominator) -> std::optional<double> {
        if (denominator == 0) return std::nullopt;
        return numerator / denominator;
    };
    // An unknown type code counts as one branch with n·IT/tmax.
    const TypPrzekroju* typ = find_section_type(kod);
    const double n = typ ? typ->galezie : 1;
    std::optional<double> wt;
    switch (typ ? typ->wzor_wt : WzorWT::ITPrzezTmax) {
        case WzorWT::RuraOkragla:
            // n tubes of outer diameter D in the first dimension slot.
            wt = per(n * 2 * IT, P(typ->sloty.wymiary_od));
            break;
        case WzorWT::Skrzynka:
            // The rectangle (P3 − P5) by (P6 − P7) times the thinner of P5 and P7, with no corner
            // rounding.
            wt = 2 * (P(3) - P(5)) * (P(6) - P(7)) * std::min(P(5), P(7));
            break;
        case WzorWT::RuraProstokatna: {
            // Bredt: 2·Am·t; s the mid-line radius of the corners (inner radius P6 + half the wall P5).
            const double s = P(6) + P(5) / 2;
            // Example: P3 10, P4 6, wall P5 0.5 and P6 1 give s 1.25 and straight parts 7 and 3,
            // so Am = π·1.5625 + 5.5·7 + 2.5·3 ≈ 50.91 and WT ≈ 101.8·tmax.
            wt = 2 * tmax * pole_srodkowe(s, P(3) - 2 * s - P(5), P(4) - 2 * s - P(5));
            break;
        }
        case WzorWT::Sksc:
            wt = 2 * (h - tf) * (2 * bf - tw) * tw;
            break;
        case WzorWT::Skcw:
            wt = 2 * h * (P(5) - tw) * t;
            break;
        case WzorWT::Skcz:
            wt = 2 * h * (P(5) + tw) * t;
            break;
        case WzorWT::Skdw:
            wt = 2 * h * P(5) * t;
            break;
        case WzorWT::RuryKwadratowe: {
            // n square tubes of outer size P4, wall P6, inner corner radius P7.
            const double s = P(7) + P(6) / 2;
            const double d = P(4) - 2 * s - P(6);
            wt = n * 2 * tmax * pole_srodkowe(s, d, d);
            break;
        }
        case WzorWT::ITPrzezTmax:
            wt = per(n * IT, tmax);
            break;
    }
    // Czytaj_par stores the result as a Single, so a value that is finite as a double but
    // overflows a float is refused as well.
    if (!wt || !std::isfinite(*wt) || !std::isfinite(static_cast<float>(*wt))) return std::nullopt;
    return wt;
}

StepResult Czytaj_par(QV11& qv, Context& ctx) {
    const auto bytes = read_exchange_file(ctx.program_dir, exchange::kPropertiesFile);
    if (!bytes) return bytes.failure();
    // A first parameter of 3 or more selects the multi-branch layout, which also sets how many
    // lines must read.
    const bool wielogaleziowy = qv.Przekroj[1].value() >= 3;
    const auto read = czytaj_wartosci_par(*bytes, wielogaleziowy);
    if (!read) return read.failure();
    const auto v = [&](int k) { return static_cast<Single>(read->wartosci[static_cast<std::size_t>(k)]); };

    // Value 1 is in cm, so 1.2 gives 12 mm.
    qv.Tmax_przekroju = static_cast<Single>(read->wartosci[1] * 10.0);
    Opis_przekroju(qv, ctx);
    if (wielogaleziowy) {
        qv.A_przekroju = v(30);
        qv.Jx_przekroju = v(31);
        qv.Wx_przekroju = v(32);
        qv.Jy_przekroju = v(33);
        qv.Wy_przekroju = v(34);
    } else {
        // For the channels, the engines' Jx (value 5) is the section's Jy, so 5 and 10, and 7 and
        // 12, change places.
        const bool swapped = ceownik_osie_zamienione(qv.Typ_przekroju);
        qv.A_przekroju = v(2);
        qv.Jx_przekroju = v(swapped ? 10 : 5);
        qv.Jy_przekroju = v(swapped ? 5 : 10);
        qv.Wx_przekroju = v(swapped ? 12 : 7);
        qv.Wy_przekroju = v(swapped ? 7 : 12);
    }
    const auto wt = modul_skrecania(qv.Typ_przekroju, *read, qv);
    // Returned after A, Jx, Jy, Wx, Wy and the description are set; WT_przekroju keeps what it
    // held.
    if (!wt)
        return Failure{"Nie można obliczyć wskaźnika skręcania przekroju " + qv.Typ_przekroju +
                       ": wymiar lub grubość ścianki równa zeru."};
    qv.WT_przekroju = static_cast<Single>(*wt);
    return std::nullopt;
}

std::optional<double> wskaznik_skrecania(const QV11& qv) {
    const double WT = qv.WT_przekroju;
    // The negated test also refuses NaN. Example: |Ms| 2 kNm over WT 50 cm3 is 40 MPa; with fd 215
    // the ratio is 40/124.7 ≈ 0.32.
    if (!(WT > 0) || WT >= exchange::kNotComputedFrom || !(qv.Stal_fd > 0)) return std::nullopt;
    return std::fabs(qv.Ms) * 1000.0 / WT / (0.58 * qv.Stal_fd);
}

StatusObliczen czytaj_status(std::string_view text) {
    const exchange::StatusFile file = exchange::read_status_file(text);
    const std::string status = support::external_text_to_utf8(exchange::first_item(file.status));
    if (!status.empty() && status.front() == '0') return {true, {}};
    // An engine's failure is its number, a blank and a short text; anything else (a status file
    // damaged, or written by no engine) is shown as what it is, named, and cut short.
    constexpr std::size_t kStatusCharacters = 500, kShownCharacters = 40;
    // "5 tekst" qualifies and shows "tekst"; a status of 2 characters or fewer, one not opening
    // with a digit, or one over 500 characters is quoted instead, cut to 40 characters.
    const bool engines = status.size() > 2 && std::isdigit(static_cast<unsigned char>(status.front())) &&
                         support::character_count(status) <= kStatusCharacters;
    if (engines) return {false, status.substr(2)};
    return {false, "Obliczenia przerwane (status \"" + support::shortened(status, kShownCharacters) +
                       "\" w pliku qvsys.kom)."};
}

Integer Czytaj_kom(Context& ctx, const std::string& naglowek) {
    StatusObliczen status;
    if (const auto bytes = read_exchange_file(ctx.program_dir, exchange::kStatusFile)) {
        status = czytaj_status(*bytes);
    } else {
        // A missing or unreadable qvsys.kom shows the reader's own failure text after the heading.
        status = {false, bytes.failure().text};
    }
    if (status.ok) return 0;
    ctx.services.msg_box(naglowek + status.komunikat, ui::vbOKOnly, "qvsys");
    return 1;
}

support::Result<exchange::PlasticReserve, Failure> czytaj_wrp(std::string_view text) {
    auto read = exchange::read_wrp(text);
    if (auto failure = blad_pliku(exchange::kPlasticReserveFile.application, read.unreadable, 2))
        return *failure;
    return std::move(read.record);
}

void ustal_rezerwe(QV11& qv, const exchange::PlasticReserve& wrp) {
    // The factors as read (the not-computed marker as such), in single precision.
    const auto pierwszy = static_cast<Single>(wrp.alfapx.value_or(exchange::kNotComputed));
    const auto drugi = static_cast<Single>(wrp.alfapy.value_or(exchange::kNotComputed));
    // Both flags start cleared, so a flag from an earlier member or set never carries over.
    qv.Rezerwa_osi[1] = 0;
    qv.Rezerwa_osi[2] = 0;
    // The moments the engines count (above 0.01 kNm as written for them).
    const bool mx = exchange::force_given(qv.Sily[1]);
    const bool my = exchange::force_given(qv.Sily[2]);
    // The tests read Alfa_px and Alfa_py as they stand, so each branch calls them after assigning
    // the factors. Rezerwa_plast 1 tests x alone, 2 tests y alone, and 3 or more tests both.
    const auto test_x = [&] {
        if (qv.Alfa_px > 1 && (qv.Rezerwa_plast == 1 || qv.Rezerwa_plast > 2) && mx) qv.Rezerwa_osi[1] = 1;
    };
    const auto test_y = [&] {
        if (qv.Alfa_py > 1 && qv.Rezerwa_plast >= 2 && my) qv.Rezerwa_osi[2] = 1;
    };
    const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
    const RezerwaPlastyczna rezerwa = typ ? typ->rezerwa : RezerwaPlastyczna::WgKlasy;
    // Channels cross: the engines' first factor is the section's y factor.
    if (ceownik_osie_zamienione(qv.Typ_przekroju)) {
        qv.Alfa_py = pierwszy;
        qv.Alfa_px = drugi;
        test_x();
        test_y();
    } else if (rezerwa == RezerwaPlastyczna::OsX) {
        qv.Alfa_px = pierwszy;
        qv.Alfa_py = drugi;
        if (qv.Alfa_px > 1 && mx) qv.Rezerwa_osi[1] = 1;
        qv.Alfa_py = 1;
    } else if (rezerwa == RezerwaPlastyczna::OsY) {
        // Only the y factor can apply here, again whatever Rezerwa_plast says; the x factor is 1.
        qv.Alfa_px = 1;
        qv.Alfa_py = drugi;
        if (qv.Alfa_py > 1 && my) qv.Rezerwa_osi[2] = 1;
    } else {
        qv.Alfa_px = pierwszy;
        qv.Alfa_py = drugi;
        test_x();
        test_y();
    }
    qv.Wsp_rezerwy[1] = qv.Alfa_px;
    qv.Wsp_rezerwy[2] = qv.Alfa_py;
}

std::string zapisz_wrp(const QV11& qv, const exchange::PlasticReserve& wrp, const support::Locale& locale) {
    const bool swapped = ceownik_osie_zamienione(qv.Typ_przekroju);
    exchange::PlasticReserve chosen = wrp;
    // Swapped back for the channels; the labels come unchanged from `wrp`.
    chosen.alfapx = swapped ? qv.Alfa_py : qv.Alfa_px;
    chosen.alfapy = swapped ? qv.Alfa_px : qv.Alfa_py;
    return exchange::write_chosen_wrp(chosen, locale);
}

StepResult Rezerwa_plastyczna(QV11& qv, Context& ctx) {
    const auto bytes = read_exchange_file(ctx.program_dir, exchange::kPlasticReserveFile);
    if (!bytes) return bytes.failure();
    const auto wrp = czytaj_wrp(*bytes);
    if (!wrp) return wrp.failure();
    ustal_rezerwe(qv, *wrp);
    if (qv.Rezerwa_osi[1] > 0 || qv.Rezerwa_osi[2] > 0) {
        // The result is not checked here; whatever GM0a leaves must pass the range test below.
        show_dialog(qv, ctx, "GM0a");
        // The dialog keeps each factor between 1 and the one offered; anything else it might leave
        // (a dialog closed without a choice) falls back to the factor offered.
        const auto chosen = [&](std::size_t axis) {
            const Single v = qv.Wsp_rezerwy_uzytk[axis];
            const Single offered = qv.Wsp_rezerwy[axis];
            // With 1.15 offered, 1.05 is kept, while 1.3 or 0.9 gives 1.15; NaN fails both
            // comparisons and also gives 1.15.
            return v >= 1 && v <= offered ? v : offered;
        };
        qv.Alfa_px = chosen(1);
        qv.Alfa_py = chosen(2);
    }
    // The file is written back even when no axis applied, with the factors that ustal_rezerwe set.
    return write_exchange_file(ctx.program_dir, exchange::kPlasticReserveFile,
                               zapisz_wrp(qv, *wrp, ctx.locale));
}

}  // namespace core
