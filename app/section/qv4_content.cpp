#include "app/section/qv4_content.h"

#include "app/core/numbers.h"
#include "app/core/section_types.h"
#include "app/section/section_validation.h"
#include "support/number_format.h"

namespace section {

namespace {

double kind_slot(const core::QV11& qv) { return qv.Przekroj[1].value(); }

}  // namespace

bool torsion_modulus_editable(const core::QV11& qv) { return kind_slot(qv) > 2; }

std::vector<WierszQV4> property_lines(const core::QV11& qv, const support::Locale& locale) {
    const auto liczba = [&](core::Single v) { return core::Format_liczby(v, locale); };
    std::vector<WierszQV4> w;
    w.push_back({2700, qv.Nazwa_profilu});
    w.push_back({2700, "Max. grubość ścianki tmax = " +
                           support::format_mask(qv.Tmax_przekroju, "###.0", locale) + " mm"});
    w.push_back({2700, "Pole przekroju A = " + liczba(qv.A_przekroju) + " cm2"});

    const core::Osie osie = core::osie_przekroju(qv.Typ_przekroju);
    if (osie == core::Osie::KrzyzaKatownikow) {
        // Two angles in a cross: only the moment about the axis of the cross is of use.
        w.push_back({2700, "Moment bezwładności Jx' = " + liczba(qv.Jx_przekroju) + " cm4"});
    } else if (osie == core::Osie::Katownika) {
        w.push_back({2700, "Moment bezwładności Jx' = " + liczba(qv.Jx_przekroju) + " cm4"});
        w.push_back({4600, "Jy' = " + support::format_mask(qv.Jy_przekroju, "", locale) + " cm4"});
    } else {
        w.push_back({2700, "Moment bezwładności Jx = " + liczba(qv.Jx_przekroju) + " cm4"});
        w.push_back({4600, "Jy = " + liczba(qv.Jy_przekroju) + " cm4"});
        w.push_back({2700, "Wskaźnik wytrzymałości Wx = " + liczba(qv.Wx_przekroju) + " cm3"});
        w.push_back({4850, "Wy = " + liczba(qv.Wy_przekroju) + " cm3"});
    }

    w.push_back({2700, "Wskaźnik wytrzymałości na skręcanie:"});
    if (!torsion_modulus_editable(qv)) w.push_back({4850, "WT = " + liczba(qv.WT_przekroju) + " cm3"});
    return w;
}

std::string weight_caption(const core::QV11& qv, const support::Locale& locale) {
    // Single precision, as the area is held.
    const core::Single ciezar = qv.A_przekroju * 0.785f;
    std::string podpis = "Ciężar " + support::format_mask(ciezar, "####0.0", locale) + " kG/m";
    if (kind_slot(qv) == 2)
        podpis += " (bez uwzgl. spoin)";
    else if (kind_slot(qv) >= 3)
        podpis += " (bez uwzgl. spoin i przewiązek)";
    return podpis;
}

OdczytWT read_torsion_modulus(std::string_view tekst, const support::Locale& locale) {
    const core::OdczytLiczby odczyt = core::read_box_number(tekst, locale);
    if (odczyt.stan != core::Odczyt::Liczba) return {false, 0, std::string(kNieLiczba)};
    if (!(odczyt.wartosc > 0)) return {false, 0, std::string(kWTNieDodatni)};
    return {true, odczyt.wartosc, {}};
}

bool flanges_too_long(const core::QV11& qv) {
    // The welded channel: a welded section whose axes the engines exchange.
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    const bool ceownik_spawany = typ && typ->rodzaj == core::RodzajPrzekroju::Spawany && typ->osie_zamienione;
    return ceownik_spawany && qv.Jy_przekroju > qv.Jx_przekroju;
}

}  // namespace section
