// The results part of the printed report: plastic reserve, buckling and lateral-torsional
// buckling factors, stability state, classes, resistances and ratios of a member or section
// check, or the net section's ratio; then the ratio of a point force on the web and the torsion
// line. A new page may start at the checkpoints between them. For the channels the engines' x
// axis is the section's y axis: their factors, shear classes, resistance groups, shear ratios and
// ratios by (24) and (58) are taken crosswise, as on the screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/engine_results.h"
#include "app/core/section_types.h"
#include "app/report/print_helpers.h"
#include "app/report/report_blocks.h"

namespace report {

namespace {

bool shown(Single v) { return v > 0 && !nie_obliczone(v); }

class DrukWynikow {
public:
    explicit DrukWynikow(Druk& d)
        : d_(d),
          qv_(d.qv()),
          m_(d.model()),
          k_(d.k()),
          typ_(core::find_section_type(qv_.Typ_przekroju)),
          ceownik_(core::ceownik_osie_zamienione(qv_.Typ_przekroju)) {}

    void run() {
        d_.Koniec_strony();
        plastic_reserve();
        if (element()) {
            if (N() < 0) buckling_factors();
            d_.Koniec_strony();
            lateral_buckling_factor();
        }
        d_.Koniec_strony();
        switch (qv_.Rodzaj_sprawdzenia) {
            case 0:
            case 1:
                member_or_section();
                break;
            case 2:
            case 3:
                for (int n = m_.granice.Wyniki_od; n >= 1 && n <= m_.Wynik_oslabienia; ++n)
                    d_.linia_wytezenia(k_.L, {m_.wiersz(n), m_.przekroczony(n)});
                break;
            default:
                break;
        }
        point_force_ratio();
        if (qv_.Ms > 0.01f) printed_torsion_line(d_);
    }

private:
    bool element() const { return qv_.Rodzaj_sprawdzenia == 0; }
    Single N() const { return qv_.Sily[0]; }
    Single npr(int slot) const { return m_.Wartosci_npr[static_cast<std::size_t>(slot)]; }
    core::Osie osie() const { return typ_ ? typ_->osie : core::Osie::Zwykle; }
    std::string v3(Single v) const { return d_.format(v, "0.000"); }

    void plastic_reserve() {
        if (!m_.Rezerwa_jest) return;
        d_.tekst_at(k_.L, d_.Tekst(45) + "    ");
        if (is_reserve(qv_.Alfa_px)) {
            d_.GreckiD("a");
            d_.IndeksD("L", "px");
            d_.tekst(" = " + v3(qv_.Alfa_px));
        }
        if (is_reserve(qv_.Alfa_py)) {
            d_.GreckiD("    a");
            d_.IndeksD("L", "py");
            d_.tekst(" = " + v3(qv_.Alfa_py));
        }
        d_.linia();
        d_.linia();
        d_.Odstep();
        d_.Koniec_strony();
    }

    // One further φ: three blanks, φ with its subscript, the value.
    void phi(const std::string& indeks, Single v, bool grecki) {
        d_.GreckiD("   f");
        d_.IndeksD(grecki ? "G" : "L", indeks);
        d_.tekst(" = " + v3(v));
    }

    void buckling_factors() {
        const bool katownik = osie() == core::Osie::Katownika, krzyz = osie() == core::Osie::KrzyzaKatownikow;
        const auto& F = m_.Fi_wyboczenia;
        const Single fx = ceownik_ ? F[1] : F[0], fy = ceownik_ ? F[0] : F[1];
        d_.tekst_at(k_.L, d_.Tekst(46) + "   ");
        d_.GreckiD("f");
        d_.IndeksD("L", katownik || krzyz ? "x' " : "x");
        d_.tekst(" = " + v3(fx));
        if (!krzyz) phi(katownik ? "y'" : "y", fy, false);
        if (typ_ && typ_->raport.wyboczenie_skretne) phi("f", F[2], true);
        d_.linia();
        if (krzyz) d_.linia();
        d_.Odstep();
    }

    // Shown when the screen showed it (Zelmor rewrote qvsys.bel).
    void lateral_buckling_factor() {
        if (qv_.Zwichrzenie <= 0 || m_.Linie_greckie[3] == 0) return;
        d_.tekst_at(k_.L, d_.Tekst(47));
        d_.GreckiD("F =");
        d_.linia(" " + d_.format(std::min(m_.FiL_x, m_.FiL_y), "0.##0"));
        const Single l1 = m_.L1_maksimum;
        if (l1 == 0 || nie_obliczone(l1)) return;
        d_.tekst_at(k_.L, d_.Tekst(117));
        d_.IndeksD("L", "1maximum");
        d_.linia(" = " + d_.format(l1, "## ##0") + " mm");
    }

    void member_or_section() {
        // The state the engines computed, as the screen shows it.
        if (m_.Stan_scianek == 1) d_.linia_at(k_.L, d_.Tekst(113));
        if (m_.Stan_scianek == 2) d_.linia_at(k_.L, d_.Tekst(81));
        d_.Koniec_strony();
        if (qv_.Sily[11] > 0 && npr(18) != 0 && !nie_obliczone(npr(18))) {
            d_.linia_at(k_.L, d_.Tekst(87) + d_.format(npr(18), "## ###") + " mm");
            d_.Koniec_strony();
        }
        if (!m_.Tylko_N) classes();
        d_.Koniec_strony();
        d_.NaglowekD(52, k_.L);
        axial_resistance();
        d_.Koniec_strony();
        bool pierwsza = true;
        resistance_group('X', ceownik_ ? 7 : 2, m_.Nosnosc_x_jest, pierwsza);
        resistance_group('Y', ceownik_ ? 2 : 7, m_.Nosnosc_y_jest, pierwsza);
        d_.Koniec_strony();
        if (!ceownik_ && shown(npr(16))) {
            d_.linia_at(k_.L, d_.Tekst(115) + d_.format(npr(16), "## ##0.0") + " kN");
            d_.Koniec_strony();
        }
        ratios();
    }

    void classes() {
        const auto& K = m_.Klasy_kla;
        d_.NaglowekD(74, k_.L);
        // The class on the heading's line.
        d_.c().set_current_y(d_.y_naglowka());
        d_.linia_at(k_.M, d_.format(K[1], "##"));
        if (takes_shear(qv_, 'x')) shear_class(ceownik_ ? K[6] : K[7], "x");
        if (takes_shear(qv_, 'y')) shear_class(ceownik_ ? K[7] : K[6], "y");
    }

    void shear_class(Integer klasa, const char* litera) {
        d_.tekst_at(k_.L, d_.Tekst(klasa < 4 ? 75 : 76) + "V");
        d_.IndeksD("L", litera);
        d_.linia();
        d_.Odstep();
    }

    void axial_resistance() {
        if (nie_obliczone(npr(1))) return;
        const std::string indeks = N() >= 0 ? "Rt" : "Rc";
        d_.tekst_at(k_.I, "N");
        d_.IndeksD("L", indeks);
        std::string tekst = " = " + d_.format(npr(1), "## ##0.0") + " kN";
        const std::string os = second_axial_axis(typ_);
        if (!os.empty() && !nie_obliczone(npr(14)))
            tekst += "     N" + indeks + os + " = " + d_.format(npr(14), "## ##0.0") + " kN";
        d_.linia(tekst);
        d_.Odstep();
    }

    // A pair on one line: the first value at the indent, the second at the right-middle column;
    // a value not computed is left out.
    void pair(const char* znak, const char* indeks_l, const char* indeks_p, const char* jednostka, Single a,
              Single b, const char* maska_p) {
        const bool lewa = !nie_obliczone(a), prawa = !nie_obliczone(b);
        if (!lewa && !prawa) return;
        if (lewa) {
            d_.tekst_at(k_.I, znak);
            d_.IndeksD("L", indeks_l);
            d_.tekst(" = " + d_.format(a, "## ##0.0") + jednostka);
        }
        if (prawa) {
            d_.tekst_at(k_.RM, znak);
            d_.IndeksD("L", indeks_p);
            d_.tekst(" = " + d_.format(b, maska_p) + jednostka);
        }
        d_.linia();
        d_.Odstep();
    }

    void resistance_group(char os, int a, bool jest, bool& pierwsza) {
        if (!jest) return;
        d_.linia();
        d_.linia_at(k_.L, resistance_title(qv_, m_, os));
        pair("M", "R", "R,V", " kNm", npr(a), npr(a + 1), "## ##0.0");
        if (pierwsza) d_.Koniec_strony();
        pierwsza = false;
        pair("V", "R", "R,N", " kN", npr(a + 2), npr(a + 3), " ## ##0.0");
    }

    void ratios() {
        d_.NaglowekD(element() ? 48 : 105, k_.L);
        const double L = k_.L;
        d_.OstD(L, etykieta_55(qv_), npr(0));
        if (qv_.Grupa_przekroju != 2) {
            if (qv_.Sily[4] != 0) d_.OstD(L, d_.Tekst(51) + "Y: ", npr(ceownik_ ? 11 : 6));
            if (qv_.Sily[3] != 0) d_.OstD(L, d_.Tekst(51) + "X: ", npr(ceownik_ ? 6 : 11));
        }
        d_.Koniec_strony();
        // The web by (24), of a section check too, as on the screen.
        const IlorazyOsi w24 = section_axes(qv_, npr(12), npr(13));
        if (web_ratio_shown(w24.x)) d_.OstD(L, etykieta_24(qv_, 'X'), w24.x);
        if (web_ratio_shown(w24.y)) d_.OstD(L, etykieta_24(qv_, 'Y'), w24.y);
        d_.Koniec_strony();
        if (!element()) return;
        const auto& I = m_.Wartosci_int;
        if (m_.Iloraz52_jest) d_.OstD(L, d_.Tekst(65), I[1]);
        if (m_.Iloraz54_jest == core::kTak) d_.OstD(L, d_.Tekst(66), I[2]);
        if (N() < 0) {
            const EtykietyOsi e58 = etykiety_58(qv_, typ_);
            const IlorazyOsi w58 = section_axes(qv_, I[3], I[4]);
            d_.OstD(L, e58.x, w58.x);
            if (!e58.y.empty()) d_.OstD(L, e58.y, w58.y);
            d_.Koniec_strony();
            d_.OstD(L, d_.Tekst(70), I[5]);
        }
        d_.Koniec_strony();
    }

    // The label, then the ratio in the middle column of the same line.
    void point_force_ratio() {
        const Single r = npr(17);
        if (!shown(r)) return;
        d_.tekst_at(k_.L, d_.Tekst(111) + "P/P");
        d_.IndeksD("L", "RC");
        d_.tekst(":");
        if (!d_.OstD(k_.M, "", r)) d_.linia();
    }

    Druk& d_;
    const core::QV11& qv_;
    const ModelRaportu& m_;
    const Kolumny& k_;
    const core::TypPrzekroju* typ_;
    bool ceownik_;
};

}  // namespace

void printed_torsion_line(Druk& d) {
    // Without the section's torsional modulus (or the steel's strength) there is no ratio.
    const std::optional<double> r = core::wskaznik_skrecania(d.qv());
    if (!r) return;
    d.linia_wytezenia(d.k().L, linia_skrecania(*r, d.qv(), d.context().locale));
    d.linia_at(d.k().L, d.Tekst(125));
}

void printed_results(Druk& d) { DrukWynikow(d).run(); }

}  // namespace report
