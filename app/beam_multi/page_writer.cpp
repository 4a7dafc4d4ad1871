#include "app/beam_multi/page_writer.h"

#include <sstream>

#include "app/beam_multi/diagram_drawing.h"
#include "app/beam_single/beam_page.h"
#include "app/beam_single/load_list_layout.h"
#include "app/core/page_header.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_multi {

namespace {

using beam_single::GrupaListy;
using beam_single::PlotFile;

// The continuous beam's column: a little smaller type, closer lines, the same bottom on every page.
constexpr beam_single::StylListy kStylListy{"114.", "2.9", 3.3f, kDolListy_mm, kDolListy_mm};

// Positions of loads and of supports, in mm as on the single span's page and in the data window.
constexpr const char* kMaskaPolozenia = beam_single::kMaskaPolozeniaMm;
// Bending moments: the extremes and the supports' moments alike, so that a support's moment
// that is also the smallest reads the same in both places.
constexpr const char* kMaskaMomentu = "### ##0.00";

}  // namespace

std::vector<std::string> lista_obciazen(const ObciazeniaBelki& o, const support::Locale& locale) {
    // The loads as typed, with their decimals (12.125 kN/m at 1250.5 mm), as the beam was computed.
    const auto wartosc = [&](Single v) { return support::format_as_stored(v, "### ##0.0#", locale); };
    const auto polozenie = [&](Single m) {
        return support::format_as_stored(na_mm(m), kMaskaPolozenia, locale);
    };
    GrupaListy q{"Obciążenia ciągłe:", "3.0", {}}, P{"Siły:", "2.9", {}}, M{"Momenty skupione:", "2.9", {}};
    for (std::size_t i = 0; i < o.Obcc.size(); ++i) {
        const ObciazenieCiagle& c = o.Obcc[i];
        q.pozycje.push_back({{{3.1f, "qa = " + wartosc(c.qa_k) + " kN/m, a = " + polozenie(c.a) + " mm"},
                              {3.0f, "qb = " + wartosc(c.qb_k) + " kN/m, b = " + polozenie(c.b) + " mm"}},
                             c.wsp,
                             static_cast<Integer>(i + 1),
                             "q"});
    }
    for (std::size_t i = 0; i < o.Silac.size(); ++i)
        P.pozycje.push_back(
            {{{3.0f, "P = " + wartosc(o.Silac[i].k) + " kN, a = " + polozenie(o.Silac[i].a) + " mm"}},
             o.Silac[i].wsp,
             static_cast<Integer>(i + 1),
             "P"});
    for (std::size_t i = 0; i < o.Momentc.size(); ++i)
        M.pozycje.push_back(
            {{{3.0f, "M = " + wartosc(o.Momentc[i].k) + " kNm, a = " + polozenie(o.Momentc[i].a) + " mm"}},
             o.Momentc[i].wsp,
             static_cast<Integer>(i + 1),
             "M"});
    return beam_single::lay_out_load_list({q, P, M}, kStylListy, locale);
}

namespace {

// The extremes under the diagrams: characteristic / design moments and shear forces, the
// characteristic deflections in cm.
void pisz_ekstrema(PlotFile& out, const WynikiObliczen& wyniki, const support::Locale& locale) {
    const auto f = [&](double v, const char* maska) { return support::format_mask(v, maska, locale); };
    const auto para = [&](const std::array<Single, 2>& k, const std::array<Single, 2>& d, int i,
                          const char* maska) {
        return support::format_mask(k[i], maska, locale) + " / " + support::format_mask(d[i], maska, locale);
    };
    out.text("3,1.0,120.0,1,,4.0,1.,0.,0,0,0,400,5",
             "Wykresy momentów zginających, sił poprzecznych i ugięć:");
    beam_single::write_diagram_legend(out, {{ui::qb_color(kKolorMomentu), "M obl. [kNm]"},
                                            {ui::qb_color(kKolorScinania), "V obl. [kN]"},
                                            {ui::qb_color(kKolorUgiecia), "ugięcie [cm]"}});
    out.text("3,1.0,187.0,1,,3.5,1.,0.,0,0,0,400,5", "Momenty zginające (charakterystyczne/obliczeniowe):");
    out.text("3,5.,191.5,1,,3.5,1.,0.,0,0,0,400,5",
             "max.: " + para(wyniki.Ekstrema_k, wyniki.Ekstrema_d, 0, kMaskaMomentu) +
                 "     min.: " + para(wyniki.Ekstrema_k, wyniki.Ekstrema_d, 1, kMaskaMomentu) + " kNm");
    out.text("3,1.0,196.0,1,,3.5,1.,0.,0,0,0,400,5", "Ekstremalne siły poprzeczne:");
    out.text("3,5.,200.5,1,,3.5,1.,0.,0,0,0,400,5",
             "max.: " + para(wyniki.Tnace_ekstr_k, wyniki.Tnace_ekstr_d, 1, "## ##0.00") +
                 "     min.: " + para(wyniki.Tnace_ekstr_k, wyniki.Tnace_ekstr_d, 0, "## ##0.00") + " kN");
    out.text("3,1.0,205.0,1,,3.5,1.,0.,0,0,0,400,5", "Ugięcia:");
    out.text("3,7.0,209.5,1,,3.5,1.,0.,0,0,0,400,5",
             "max.: " + f(cm_z_mm(wyniki.Ugiecie_ekstr[0]), "### ##0.00") + " cm" +
                 "     min.: " + f(cm_z_mm(wyniki.Ugiecie_ekstr[1]), "### ##0.00") + " cm");
    out.text("3,1.,214.0,1,,3.5,1.,0.,0,0,0,400,5", "Reakcje i momenty na podporach:");
}

// One line per support, numbered from the left (free ends get none): characteristic / design
// reaction and node moment, and where the support stands [mm], so that the page names the
// supports its reactions belong to. Each value is rounded from its single-precision value as
// kept, characteristic and design alike.
void pisz_podpory(PlotFile& out, const WynikiObliczen& wyniki, const support::Locale& locale) {
    const auto f = [&](Single v, const char* maska) { return support::format_mask(v, maska, locale); };
    int k = 0;
    for (int n = 0; n < wyniki.wezly.liczba_wezlow(); ++n) {
        if (wyniki.wezly.Kod_wezla[n] <= kKodWolny) continue;
        ++k;
        const std::string nr = std::to_string(k);
        out.text(
            "3,7.," + beam_single::y_field(214.0f + 4.5f * static_cast<Single>(k)) +
                ",1,,3.5,1.,0.,0,0,0,400,5",
            "R" + nr + " = " + f(wyniki.Reakcje_wezlow_k()[n], "## ##0.00") + " / " +
                f(wyniki.obliczeniowe.Reakcje_wezlow[n], "## ##0.00") + " kN     M" + nr + " = " +
                f(wyniki.Momenty_wezlow_k()[n], kMaskaMomentu) + " / " +
                f(wyniki.obliczeniowe.Momenty_wezlow[n], kMaskaMomentu) + " kNm     x" + nr + " = " +
                support::format_as_stored(na_mm(wyniki.wezly.Wspolrzedna_wezla[n]), kMaskaPolozenia, locale) +
                " mm");
    }
}

}  // namespace

int Rysunek_belkic(std::ostream& out, const BelkaCiagla& belka, const WynikiObliczen& wyniki,
                   std::string& nazwa_zadania, const core::QV11& qv, core::Context& ctx, const std::tm& now) {
    const support::Locale& locale = ctx.locale;
    beam_single::przygotuj_nazwe_zadania(qv, ctx, nazwa_zadania);
    const std::vector<std::string> lista = lista_obciazen(belka.obciazenia, locale);
    const core::Integer pierwsza = core::first_page_number(qv.Numer_strony);
    PlotFile p(out);
    beam_single::write_title_block(p, qv, ctx, now, pierwsza, nazwa_zadania);
    beam_single::write_title(p);
    beam_single::write_beam_data(p, na_mm(belka.wezly.L()), belka.Jx_belki, belka.E_belki, locale);
    beam_single::write_load_list_title(p);
    p.lines(lista.front());
    beam_single::write_pictures(p, ctx.program_dir);
    pisz_ekstrema(p, wyniki, locale);
    pisz_podpory(p, wyniki, locale);
    beam_single::write_continuation_pages(p, lista, qv, ctx, now, nazwa_zadania, pierwsza);
    return static_cast<int>(lista.size());
}

}  // namespace beam_multi
