#include "app/beam_multi/page_writer.h"

#include <functional>
#include <sstream>

#include "app/beam_multi/page_shared.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_multi {

namespace {

constexpr Single kStartListy_mm = 58.0f;
constexpr const char* kKolumnaListy = "3,114.,";
constexpr const char* kPismoNaglowkaCiaglych = ",1,,3.0,1.,0.,0,0,0,400,5";
constexpr const char* kPismoListy = ",1,,2.9,1.,0.,0,0,0,400,5";

std::string rekord_listy(Single y, const char* pismo) { return kKolumnaListy + pole_y(y) + pismo; }

// The line of a force or a moment, 3.0 mm below the line before it.
void linia_punktowa(std::ostream& out, Single& y, const std::string& tekst) {
    y += 3.0f;
    pisz_tekst(out, rekord_listy(y, kPismoListy), tekst);
}

// One group of the list: its heading, how far each load reaches below the line before it
// (its factor subscript included), and the writing of load i.
struct Grupa {
    std::string naglowek;
    const char* pismo_naglowka;
    std::size_t liczba;
    Single wysokosc;
    std::function<void(std::ostream&, Single&, std::size_t)> pisz;
};

}  // namespace

std::vector<std::string> lista_obciazen(const ObciazeniaBelki& o, const support::Locale& locale) {
    const auto wartosc = [&](Single v) { return support::format_mask(v, "### ##0.0#", locale); };
    const auto polozenie = [&](Single v) { return support::format_mask(v, "## ##0.0##", locale); };
    const std::vector<Grupa> grupy{
        {"Obciążenia ciągłe:", kPismoNaglowkaCiaglych, o.Obcc.size(), 7.1f,
         [&](std::ostream& out, Single& y, std::size_t i) {
             const ObciazenieCiagle& q = o.Obcc[i];
             y += 3.1f;
             pisz_tekst(out, rekord_listy(y, kPismoListy),
                        "qa = " + wartosc(q.qa_k) + " kN/m, a = " + polozenie(q.a) + " m");
             y += 3.0f;
             pisz_tekst(out, rekord_listy(y, kPismoListy),
                        "qb = " + wartosc(q.qb_k) + " kN/m, b = " + polozenie(q.b) + " m");
             Pisz_wspolczynnik(out, y, q.wsp, static_cast<int>(i + 1), 'q', locale);
         }},
        {"Sily:", kPismoListy, o.Silac.size(), 4.0f,
         [&](std::ostream& out, Single& y, std::size_t i) {
             const SilaSkupiona& p = o.Silac[i];
             linia_punktowa(out, y, "P = " + wartosc(p.k) + " kN, a = " + polozenie(p.a) + " m");
             Pisz_wspolczynnik(out, y, p.wsp, static_cast<int>(i + 1), 'P', locale);
         }},
        {"Momenty skupione:", kPismoListy, o.Momentc.size(), 4.0f,
         [&](std::ostream& out, Single& y, std::size_t i) {
             const MomentSkupiony& m = o.Momentc[i];
             linia_punktowa(out, y, "M = " + wartosc(m.k) + " kNm, a = " + polozenie(m.a) + " m");
             Pisz_wspolczynnik(out, y, m.wsp, static_cast<int>(i + 1), 'M', locale);
         }},
    };

    std::vector<std::ostringstream> strony(1);
    Single y = kStartListy_mm;
    for (const Grupa& g : grupy) {
        if (g.liczba == 0) continue;
        const auto naglowek = [&] {
            y += 3.3f;
            pisz_tekst(strony.back(), rekord_listy(y, g.pismo_naglowka), g.naglowek);
        };
        // A heading never stands alone at the foot of a page.
        if (y + 3.3f + g.wysokosc > kDolListy_mm) {
            strony.emplace_back();
            y = kStartListy_mm;
        }
        naglowek();
        for (std::size_t i = 0; i < g.liczba; ++i) {
            if (y + g.wysokosc > kDolListy_mm) {
                strony.emplace_back();
                y = kStartListy_mm;
                naglowek();
            }
            g.pisz(strony.back(), y, i);
        }
    }
    std::vector<std::string> teksty;
    for (const auto& s : strony) teksty.push_back(s.str());
    return teksty;
}

namespace {

// The extremes under the diagrams: characteristic / design moments and shear forces, the
// characteristic deflections in cm.
void pisz_ekstrema(std::ostream& out, const WynikiObliczen& wyniki, const support::Locale& locale) {
    const auto f = [&](double v, const char* maska) { return support::format_mask(v, maska, locale); };
    const auto para = [&](const std::array<Single, 2>& k, const std::array<Single, 2>& d, int i,
                          const char* maska) {
        return support::format_mask(k[i], maska, locale) + " / " + support::format_mask(d[i], maska, locale);
    };
    pisz_tekst(out, "3,1.0,120.0,1,,4.0,1.,0.,0,0,0,400,5",
               "Wykresy momentów zginających, sił poprzecznych i ugięć:");
    pisz_tekst(out, "3,1.0,187.0,1,,3.5,1.,0.,0,0,0,400,5",
               "Momenty zginające (charakterystyczne/obliczeniowe):");
    pisz_tekst(out, "3,5.,191.5,1,,3.5,1.,0.,0,0,0,400,5",
               "max.: " + para(wyniki.Ekstrema_k, wyniki.Ekstrema_d, 0, "### ##0.00") +
                   "     min.: " + para(wyniki.Ekstrema_k, wyniki.Ekstrema_d, 1, "### ##0.00") + " kNm");
    pisz_tekst(out, "3,1.0,196.0,1,,3.5,1.,0.,0,0,0,400,5", "Extremalne siły poprzeczne:");
    pisz_tekst(out, "3,5.,200.5,1,,3.5,1.,0.,0,0,0,400,5",
               "max.: " + para(wyniki.Tnace_ekstr_k, wyniki.Tnace_ekstr_d, 1, "## ##0.00") +
                   "     min.: " + para(wyniki.Tnace_ekstr_k, wyniki.Tnace_ekstr_d, 0, "## ##0.00") + " kN");
    pisz_tekst(out, "3,1.0,205.0,1,,3.5,1.,0.,0,0,0,400,5", "Ugięcia:");
    pisz_tekst(out, "3,7.0,209.5,1,,3.5,1.,0.,0,0,0,400,5",
               "max.: " + f(cm_z_mm(wyniki.Ugiecie_ekstr[0]), "### ##0.00") + " cm" +
                   "     min.: " + f(cm_z_mm(wyniki.Ugiecie_ekstr[1]), "### ##0.00") + " cm");
    pisz_tekst(out, "3,1.,214.0,1,,3.5,1.,0.,0,0,0,400,5", "Reakcje i momenty na podporach:");
}

// One line per support, numbered from the left (free ends get none): characteristic / design
// reaction and node moment.
void pisz_podpory(std::ostream& out, const WynikiObliczen& wyniki, const support::Locale& locale) {
    const auto f = [&](double v, const char* maska) { return support::format_mask(v, maska, locale); };
    int k = 0;
    for (int n = 0; n < wyniki.wezly.liczba_wezlow(); ++n) {
        if (wyniki.wezly.Kod_wezla[n] <= kKodWolny) continue;
        ++k;
        const std::string nr = std::to_string(k);
        pisz_tekst(
            out, "3,7.," + pole_y(214.0f + 4.5f * static_cast<Single>(k)) + ",1,,3.5,1.,0.,0,0,0,400,5",
            "R" + nr + " = " + support::format_mask(wyniki.Reakcje_wezlow_k()[n], "## ##0.00", locale) +
                " / " + support::format_mask(wyniki.obliczeniowe.Reakcje_wezlow[n], "## ##0.00", locale) +
                " kN     M" + nr + " = " + f(wyniki.Momenty_wezlow_k()[n], "### ##0.0") + " / " +
                support::format_mask(wyniki.obliczeniowe.Momenty_wezlow[n], "### ##0.0", locale) + " kNm");
    }
}

}  // namespace

void Rysunek_belkic(std::ostream& out, const BelkaCiagla& belka, const WynikiObliczen& wyniki, core::QV11& qv,
                    core::Context& ctx, const std::tm& now) {
    const support::Locale& locale = ctx.locale;
    przygotuj_naglowek(qv, ctx, now);
    pisz_tabliczke(out, qv, ctx, now);
    pisz_dane_belki(out, na_mm(belka.wezly.L()), belka.Jx_belki, belka.E_belki, locale);
    const std::vector<std::string> lista = lista_obciazen(belka.obciazenia, locale);
    out << lista.front();
    pisz_rysunki(out, ctx.program_dir);

    pisz_ekstrema(out, wyniki, locale);
    pisz_podpory(out, wyniki, locale);

    for (std::size_t s = 1; s < lista.size(); ++s) {
        support::write_line(out, "10");
        pisz_tytul_obciazen(out);
        out << lista[s];
    }
}

}  // namespace beam_multi
