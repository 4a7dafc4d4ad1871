// The outcome of a member or section check in the report: the stability state of the walls, the
// section classes, the resistances and the utilisation ratios, from the engines' qvsys.STM (the
// state they computed), qvsys.kla, qvsys.npr and qvsys.int. For the channels the engines' x axis is the
// section's y axis, so the resistance groups, the shear classes, the shear ratios and the ratios by (24) and
// (58) are taken crosswise; so are the equivalent moments (58) took, which the bending block reads.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "app/report/report_blocks.h"
#include "exchange/classes_file.h"
#include "exchange/file_names.h"
#include "exchange/interaction_file.h"
#include "exchange/physical_bounds.h"
#include "exchange/resistance_file.h"
#include "exchange/stability_file.h"

namespace report {

namespace {

using exchange::Real;

// A value of a result file as the report keeps it, in single precision. A computed one stays below
// 1e8: the nearest Single of the largest ratio the engines write (99999999, a member failing by
// far) is 1e8 itself, which would read as "not computed" and leave its line out.
Single single(const Real& r) {
    const auto s = static_cast<Single>(r.value);
    if (r.value < kMaxIlorazu && nie_obliczone(s)) return kNajwiekszyIloraz;
    return s;
}

// The failure for the number of a result file's line that did not read.
core::Failure unreadable_at(std::string_view name, const std::string& bytes, int linia,
                            exchange::NumberKind kind) {
    return core::blad_czytania(name, exchange::Text(bytes).unreadable(linia, 1, kind));
}

core::StepResult read_classes(const core::Context& ctx, ModelRaportu& m) {
    const std::string_view name = exchange::kClassesFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kClassesFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::ClassesFile k = exchange::read_classes_file(bytes);
    const exchange::Whole klasy[] = {k.section,   k.compression, k.web,    k.bending_x,
                                     k.bending_y, k.shear_y,     k.shear_x};
    for (int n = 1; n <= 7; ++n) {
        const exchange::Whole& w = klasy[n - 1];
        if (w.unreadable) return unreadable_at(name, bytes, n, exchange::NumberKind::whole);
        m.Klasy_kla[static_cast<std::size_t>(n)] = static_cast<Integer>(w.value);
    }
    return std::nullopt;
}

// The stability state of the walls the engines computed, line 1 of qvsys.STM.
core::StepResult read_stability_state(const core::Context& ctx, ModelRaportu& m) {
    const std::string_view name = exchange::kStabilityFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kStabilityFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::Whole state = exchange::read_stability_file(bytes).state;
    if (state.unreadable) return unreadable_at(name, bytes, 1, exchange::NumberKind::whole);
    m.Stan_scianek = static_cast<Integer>(state.value);
    return std::nullopt;
}

// Line k of qvsys.npr into slot k - 1; a slot past the end of the file keeps 0.
core::StepResult read_resistances(const core::Context& ctx, ModelRaportu& m) {
    const std::string_view name = exchange::kResistanceFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kResistanceFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::ResistanceFile r = exchange::read_resistance_file(bytes);
    const exchange::AxisResistance x = r.x_lines(), y = r.y_lines();
    const exchange::MultiBranchResistance w = r.multi_branch_lines();
    const Real marker(exchange::kNotComputed);
    const exchange::PointForceResistance p =
        r.point_force.value_or(exchange::PointForceResistance{false, marker, marker, std::nullopt});
    const Real linie[] = {r.utilisation,
                          r.NR_line(),
                          x.MR,
                          x.MRV,
                          x.VR,
                          x.VRN,
                          x.shear_ratio,
                          y.MR,
                          y.MRV,
                          y.VR,
                          y.VRN,
                          y.shear_ratio,
                          r.web24x.value_or(marker),
                          r.web24y.value_or(marker),
                          w.NRwielog,
                          w.psi1,
                          p.Prc_kN,
                          p.ratio,
                          p.h1min_mm.value_or(marker)};
    const int w_pliku = exchange::Text(bytes).line_count();
    for (int k = 0; k < static_cast<int>(std::size(linie)) && k < w_pliku; ++k) {
        const Real& v = linie[k];
        if (v.unreadable) return unreadable_at(name, bytes, k + 1, exchange::NumberKind::real);
        m.Wartosci_npr[static_cast<std::size_t>(k)] = single(v);
    }
    m.Sciskane_wlokna_x = r.x ? r.x->compressed : std::nullopt;
    return std::nullopt;
}

// Lines 7 to 11 of qvsys.int into slots 1 to 5. A result the engine did not write (a file that
// ends earlier) is not computed, so no ratio of an earlier report stands in for it.
core::StepResult read_interaction(const core::Context& ctx, ModelRaportu& m) {
    const std::string_view name = exchange::kInteractionFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kInteractionFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::InteractionResults r = exchange::read_interaction_file(bytes).results;
    const std::optional<Real> wyniki[] = {r.f52, r.f54, r.Tx, r.Ty, r.f39};
    const int w_pliku = exchange::Text(bytes).line_count();
    for (int k = 1; k <= 5; ++k) {
        const std::optional<Real>& v = wyniki[k - 1];
        const int linia = k + 6;
        const auto slot = static_cast<std::size_t>(k);
        m.Wartosci_int[slot] = static_cast<Single>(exchange::kNotComputed);
        if (linia > w_pliku || !v) continue;
        if (v->unreadable) return unreadable_at(name, bytes, linia, exchange::NumberKind::real);
        m.Wartosci_int[slot] = single(*v);
    }
    return std::nullopt;
}

}  // namespace

core::StepResult read_equivalent_moments(const core::QV11& qv, const core::Context& ctx, ModelRaportu& m) {
    m.Moment_zastepczy = {};
    const std::string_view name = exchange::kInteractionFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kInteractionFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::InteractionResults r = exchange::read_interaction_file(bytes).results;
    const std::optional<Real> w_pliku[] = {r.Mbx_kNm, r.Mby_kNm};
    std::array<std::optional<Single>, 2> momenty{};
    for (std::size_t k = 0; k < 2; ++k) {
        const std::optional<Real>& v = w_pliku[k];
        if (!v) continue;
        // A moment no member has (a damaged file) is refused as a number that does not read: it
        // would print as "Inf" or as 25 digits.
        if (v->unreadable || !exchange::kEquivalentMoment_kNm.contains(v->value))
            return unreadable_at(name, bytes, 12 + static_cast<int>(k), exchange::NumberKind::real);
        momenty[k] = single(*v);
    }
    // Zelmor's x is a channel's y, as for the ratios (section_axes).
    if (core::ceownik_osie_zamienione(qv.Typ_przekroju)) std::swap(momenty[0], momenty[1]);
    m.Moment_zastepczy = momenty;
    return std::nullopt;
}

namespace {

class Wyniki {
public:
    explicit Wyniki(Budowa& b)
        : b_(b),
          qv_(b.qv),
          m_(b.model),
          e_(b.ekran),
          c_(b.canvas()),
          typ_(core::find_section_type(qv_.Typ_przekroju)),
          ceownik_(core::ceownik_osie_zamienione(qv_.Typ_przekroju)) {}

    core::StepResult run() {
        if (auto f = stability_state()) return f;
        if (auto f = read_classes(b_.ctx, m_)) return f;
        if (auto f = read_resistances(b_.ctx, m_)) return f;
        // The interaction ratios belong to the member check alone.
        if (qv_.Rodzaj_sprawdzenia == 0)
            if (auto f = read_interaction(b_.ctx, m_)) return f;
        short_ribs();
        classes();
        e_.NaglowekE(52, kKolumnaL);
        axial_resistance();
        resistance_group('X', ceownik_ ? 7 : 2, m_.Nosnosc_x_jest, !ceownik_);
        resistance_group('Y', ceownik_ ? 2 : 7, m_.Nosnosc_y_jest, false);
        point_force_resistance();
        ratios();
        return std::nullopt;
    }

private:
    Single npr(int slot) const { return m_.Wartosci_npr[static_cast<std::size_t>(slot)]; }
    Single N() const { return qv_.Sily[0]; }
    core::Osie osie() const { return typ_ ? typ_->osie : core::Osie::Zwykle; }

    // Where a state was chosen, the state the engines computed.
    core::StepResult stability_state() {
        m_.Stan_scianek = 0;
        const int s = qv_.Wybor_stat_N + qv_.Wybor_stat_M;
        if (s != 1 && s != 2) return std::nullopt;
        if (auto f = read_stability_state(b_.ctx, m_)) return f;
        if (m_.Stan_scianek == 1) e_.result_line(kKolumnaL, b_.Tekst(113));
        if (m_.Stan_scianek == 2) e_.result_line(kKolumnaL, b_.Tekst(81));
        return std::nullopt;
    }

    void short_ribs() {
        const Single h1 = npr(18);
        if (qv_.Sily[11] > 0 && h1 != 0 && !nie_obliczone(h1))
            e_.result_line(kKolumnaL, b_.Tekst(87) + b_.format(h1, "## ###") + " mm");
    }

    void classes() {
        const auto& S = qv_.Sily;
        m_.Tylko_N = N() != 0 && S[1] == 0 && S[2] == 0 && S[3] == 0 && S[4] == 0;
        if (m_.Tylko_N) return;
        const auto& K = m_.Klasy_kla;
        const double y = std::round(c_.current_y());
        e_.NaglowekE(74, kKolumnaL);
        const int naglowek = m_.granice.Wyniki_do;
        c_.set_current_y(y);
        const std::string klasa = b_.format(K[1], "##");
        e_.print_line_at(kKolumnaDruga - 20, klasa);
        // The class stands beside the heading, in the middle column.
        m_.ustaw(naglowek, WierszRaportu().naglowek(b_.Tekst(74)).kolumna(Kolumna::Srodek, "").dalej(klasa));
        if (takes_shear(qv_, 'x')) shear_class(ceownik_ ? K[6] : K[7], "x");
        if (takes_shear(qv_, 'y')) shear_class(ceownik_ ? K[7] : K[6], "y");
    }

    void shear_class(Integer klasa, const std::string& litera) {
        const std::string tekst = b_.Tekst(klasa < 4 ? 75 : 76) + "V";
        c_.set_current_x(kKolumnaL);
        c_.print(tekst);
        e_.IndeksE("L", litera);
        c_.print_line();
        e_.OdstepE();
        e_.store_result(WierszRaportu(tekst).indeks(litera));
    }

    void axial_resistance() {
        if (nie_obliczone(npr(1))) return;
        const std::string indeks = N() >= 0 ? "Rt" : "Rc";
        // Indented, as the printout has the resistances.
        WierszRaportu w = WierszRaportu().kolumna(Kolumna::Wciecie, "").dalej("N").indeks(indeks);
        w.dalej(" = " + b_.format(npr(1), "## ##0.0") + " kN");
        const std::string os = second_axial_axis(typ_);
        if (!os.empty() && !nie_obliczone(npr(14)))
            w.dalej("     N" + indeks + os + " = " + b_.format(npr(14), "## ##0.0") + " kN");
        e_.result_line(kKolumnaL, w);
        e_.OdstepE();
    }

    // One pair of a resistance group: the left value in the left column, the right one in the
    // second column, stored as one line with twenty blanks between them. A pair with one value
    // alone shows and stores that one.
    void pair(const std::string& znak, const std::string& indeks_l, const std::string& indeks_p,
              const std::string& jednostka, Single a, Single d, const std::string& maska_p,
              const std::string& maska_zapisu) {
        WierszRaportu w = WierszRaportu().kolumna(Kolumna::Wciecie, "");  // indented, as printed
        const bool lewa = !nie_obliczone(a), prawa = !nie_obliczone(d);
        if (!lewa && !prawa) return;
        if (lewa) {
            const std::string v = b_.format(a, "## ##0.0") + jednostka;
            c_.set_current_x(kKolumnaL);
            c_.print(znak);
            e_.IndeksE("L", indeks_l);
            c_.print(" = " + v);
            w.dalej(znak).indeks(indeks_l).dalej(" = " + v);
        }
        if (prawa) {
            c_.set_current_x(kKolumnaDruga);
            c_.print(znak);
            e_.IndeksE("L", indeks_p);
            c_.print(" = " + b_.format(d, maska_p) + jednostka);
            // The second of a pair in the second column, wherever the first ended.
            w.kolumna(Kolumna::Druga, kSpacje20);
            w.dalej(znak).indeks(indeks_p).dalej(" = " + b_.format(d, maska_zapisu) + jednostka);
        }
        c_.print_line();
        e_.OdstepE();
        e_.store_result(w);
    }

    void resistance_group(char os, int a, bool& jest, bool odstep_vrn) {
        jest = false;
        for (int k = a; k < a + 4; ++k) jest = jest || !nie_obliczone(npr(k));
        if (!jest) return;
        e_.result_line(kKolumnaL, resistance_title(qv_, m_, os));
        pair("M", "R", "R,V", " kNm", npr(a), npr(a + 1), "## ##0.0", "## ##0.0");
        pair("V", "R", "R,N", " kN", npr(a + 2), npr(a + 3), " ## ##0.0",
             odstep_vrn ? " ## ##0.0" : "## ##0.0");
    }

    void point_force_resistance() {
        const Single prc = npr(16);
        if (!ceownik_ && prc > 0 && !nie_obliczone(prc))
            e_.result_line(kKolumnaL, b_.Tekst(115) + b_.format(prc, "## ##0.0") + " kN");
    }

    void ratios() {
        const bool element = qv_.Rodzaj_sprawdzenia == 0;
        e_.NaglowekE(element ? 48 : 105, kKolumnaL);
        ++m_.granice.Wyniki_do;  // a blank line under the heading in the exports
        e_.OstE(kKolumnaL, etykieta_55(qv_), npr(0));
        if (qv_.Grupa_przekroju != 2) {
            if (qv_.Sily[4] != 0) e_.OstE(kKolumnaL, b_.Tekst(51) + "Y: ", npr(ceownik_ ? 11 : 6));
            if (qv_.Sily[3] != 0) e_.OstE(kKolumnaL, b_.Tekst(51) + "X: ", npr(ceownik_ ? 6 : 11));
        }
        // The web by (24) wherever the engines computed it, a section check's too: a failing web
        // under a point force is a failing section.
        const IlorazyOsi w24 = section_axes(qv_, npr(12), npr(13));
        if (web_ratio_shown(w24.x)) e_.OstE(kKolumnaL, etykieta_24(qv_, 'X'), w24.x);
        if (web_ratio_shown(w24.y)) e_.OstE(kKolumnaL, etykieta_24(qv_, 'Y'), w24.y);
        if (element) member_ratios();
    }

    void member_ratios() {
        const Single Mx = qv_.Sily[1], My = qv_.Sily[2];
        const auto& I = m_.Wartosci_int;
        m_.Iloraz52_jest = false;
        m_.Iloraz54_jest = 0;
        // The engines take a moment of any size into (52) and (54).
        if (Mx == 0 && My == 0) {
            if (N() > 0 && qv_.Grupa_przekroju != 2) m_.Iloraz54_jest = core::kTak;
        } else {
            m_.Iloraz52_jest = true;
            m_.Iloraz54_jest = core::kTak;
        }
        if (m_.Iloraz52_jest) e_.OstE(kKolumnaL, b_.Tekst(65), I[1]);
        if (m_.Iloraz54_jest == core::kTak) e_.OstE(kKolumnaL, b_.Tekst(66), I[2]);
        if (N() >= 0) return;
        const EtykietyOsi e58 = etykiety_58(qv_, typ_);
        const IlorazyOsi w58 = section_axes(qv_, I[3], I[4]);
        e_.OstE(kKolumnaL, e58.x, w58.x);
        if (!e58.y.empty()) e_.OstE(kKolumnaL, e58.y, w58.y);
        e_.OstE(kKolumnaL, b_.Tekst(70), I[5]);
    }

    Budowa& b_;
    const core::QV11& qv_;
    ModelRaportu& m_;
    EkranRaportu& e_;
    ui::Canvas& c_;
    const core::TypPrzekroju* typ_;
    bool ceownik_;
};

}  // namespace

IlorazyOsi section_axes(const core::QV11& qv, Single engines_x, Single engines_y) {
    if (core::ceownik_osie_zamienione(qv.Typ_przekroju)) return {engines_y, engines_x};
    return {engines_x, engines_y};
}

bool takes_shear(const core::QV11& qv, char os) {
    if (!core::group_forces(qv.Grupa_przekroju)) return true;
    // As the forces block lists the shear forces: the group's boxes, and a force handed over in a
    // box the window hides (a tee's Vx, which its flange carries and the class engine classes).
    const SilyBloku sily = listed_forces(qv);
    return os == 'x' ? sily.Vx : sily.Vy;
}

std::string second_axial_axis(const core::TypPrzekroju* typ) {
    if (!typ) return {};
    if (typ->stezenia == core::DomyslneStezenia::Galezie) return "x";
    if (typ->stezenia == core::DomyslneStezenia::DwaCeowniki) return "y";
    return {};
}

std::string resistance_title(const core::QV11& qv, const ModelRaportu& m, char os) {
    std::string tytul = tekst_raportu(qv, 55) + os;
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    // The engines' x axis is a channel's y axis.
    const char os_silnikow = core::ceownik_osie_zamienione(qv.Typ_przekroju) ? 'Y' : 'X';
    if (typ && m.Sciskane_wlokna_x && os == os_silnikow) {
        const bool przy_Wxmax = *m.Sciskane_wlokna_x == exchange::CompressedFibre::Wxmax;
        int tekst = 0;
        switch (typ->raport.strony_zginania) {
            case core::StronyZginania::Ceownik:  // the web at Wxmax, the flange tips at Wx
                tekst = przy_Wxmax ? 132 : 133;
                break;
            case core::StronyZginania::Teownik:  // the flange at Wxmax, the web's tip at Wx
                tekst = przy_Wxmax ? 134 : 132;
                break;
            case core::StronyZginania::DwuteownikNiesymetryczny:  // the upper (first) flange at Wxmax
                tekst = przy_Wxmax ? 135 : 136;
                break;
            case core::StronyZginania::Brak:
                break;
        }
        if (tekst > 0) tytul += tekst_raportu(qv, tekst);
    }
    return tytul + ":";
}

std::string etykieta_55(const core::QV11& qv) { return etykieta(tekst_raportu(qv, 27)); }

std::string etykieta_24(const core::QV11& qv, char os) { return tekst_raportu(qv, 112) + os + ": "; }

EtykietyOsi etykiety_58(const core::QV11& qv, const core::TypPrzekroju* typ) {
    const core::Osie osie = typ ? typ->osie : core::Osie::Zwykle;
    const bool krzyz = osie == core::Osie::KrzyzaKatownikow, katownik = osie == core::Osie::Katownika;
    EtykietyOsi e{tekst_raportu(qv, 67) + "X: ", tekst_raportu(qv, 67) + "Y: "};
    if (qv.Sily[1] == 0 && qv.Sily[2] == 0) {  // any moment, however small, enters (58)
        e.x = tekst_raportu(qv, 116) + (katownik || krzyz ? "X': " : "X: ");
        e.y = tekst_raportu(qv, 116) + (katownik ? "Y': " : "Y: ");
    }
    if (krzyz) e.y.clear();
    return e;
}

core::StepResult resistance_block(Budowa& b) { return Wyniki(b).run(); }

}  // namespace report
