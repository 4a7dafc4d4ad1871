#include "app/pickers/girder_record.h"

#include <vector>

#include "app/core/numbers.h"
#include "app/section/section_validation.h"
#include "ui/services.h"

namespace pickers {

namespace {

// The record keeps dimensions in cm; the boxes take mm.
constexpr core::Single cm_of_mm(core::Single mm) { return mm / 10.0f; }

OdmowaRygla warning(const core::QV11& qv, std::string tekst) {
    return {std::move(tekst), ui::vbExclamation, qv.Tytul_programu};
}

bool in_range(core::Single v, const core::ZakresWymiaru& z) { return v >= z.od_mm && v <= z.do_mm; }

// The rule of the type among its dimensions, in box order (see core::ProporcjeRygla), compared
// in single precision.
bool proportions_kept(core::ProporcjeRygla p, std::span<const core::Single> v) {
    using P = core::ProporcjeRygla;
    switch (p) {
        case P::Rura:  // D, t
            return 2 * v[1] <= v[0];
        case P::Dwuteownik:  // h, bf, tf, tw
            return 2 * v[2] <= v[0];
        case P::Dtsn:  // h, bf, tf, tw, bf2, tf2
            return v[2] + v[5] <= v[0];
        case P::Rurp: {  // h, bf, t, r
            const core::Single naroza = 2 * (v[2] + v[3]);
            return naroza <= v[0] && naroza <= v[1];
        }
        case P::Teos:  // h, bf, tf, tw
            return v[2] <= v[0];
        case P::Skrzynka:  // h, bf, tf, b, tw
            return 2 * v[2] <= v[0] && v[3] + 2 * v[4] < v[1];
        case P::Krts:  // h, bf, tf, tw
            return v[1] <= v[0];
        case P::Brak:
            break;
    }
    return true;
}

}  // namespace

bool girder_dimensions_fit(const core::RygielTypu& rygiel, std::span<const core::Single> wymiary_mm) {
    for (std::size_t k = 0; k < wymiary_mm.size() && k < rygiel.zakresy.size(); ++k)
        if (!in_range(wymiary_mm[k], rygiel.zakresy[k])) return false;
    return proportions_kept(rygiel.proporcje, wymiary_mm);
}

support::Result<DaneRygla, OdmowaRygla> girder_record(const core::QV11& qv, const PolaRygla& pola,
                                                      const support::Locale& locale) {
    DaneRygla d = qv.Dane_rygla;
    if (d[1] == 0) return warning(qv, std::string(section::kMusiszWskazacTyp));
    if (d[1] == 3) {
        return warning(qv, std::string(kRygielWielogaleziowy) + "\r\nWybierz inny przekrój (menu Przekrój).");
    }
    const core::TypPrzekroju* typ = core::find_section_type(qv.Kod_rygla);
    if (!typ) return d;
    if (typ->rodzaj == core::RodzajPrzekroju::Walcowany) {
        if (pola.pozycja_listy < 0) return warning(qv, std::string(section::kMusiszWybracProfil));
        d[4] = static_cast<core::Single>(pola.pozycja_listy + 1);
        return d;
    }
    if (!typ->rygiel.oferowany) return d;
    if (typ->pola.empty()) {  // two rolled profiles: GZ5C has chosen the profile, or not
        if (d[4] == 0) return warning(qv, std::string(section::kMusiszWybracProfil));
        d[2] = core::girder_type_number(*typ);
        return d;
    }
    std::vector<core::Single> wymiary;
    for (std::size_t k = 0; k < typ->pola.size(); ++k) {
        const core::OdczytLiczby odczyt = core::parse_number(pola.teksty[k], locale);
        if (odczyt.stan == core::Odczyt::NieLiczba)
            return OdmowaRygla{qv.Blad_liczby, ui::vbExclamation, ui::kDefaultCaption};
        if (odczyt.stan == core::Odczyt::PozaZakresem)
            return OdmowaRygla{"Inny błąd", ui::vbExclamation, ui::kDefaultCaption};
        wymiary.push_back(odczyt.wartosc);
    }
    if (!girder_dimensions_fit(typ->rygiel, wymiary))
        return warning(qv, "Wymiary przekraczają dopuszczalny zakres");
    d[2] = core::girder_type_number(*typ);
    for (std::size_t k = 0; k < wymiary.size(); ++k) d[3 + k] = cm_of_mm(wymiary[k]);
    return d;
}

}  // namespace pickers
