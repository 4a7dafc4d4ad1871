// The first lines of the results part: the plastic reserve factors of the section, the buckling
// factors φ of a compressed member and the lateral-torsional buckling factor Φ from qvsys.bel.
// Their lines carry Greek letters: each also keeps the pieces around the letters and its marker,
// from which the word-processor export rebuilds it.
#include <algorithm>
#include <string>

#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "app/report/report_blocks.h"
#include "exchange/file_names.h"
#include "exchange/lateral_buckling_file.h"

namespace report {

namespace {

class Statecznosc {
public:
    explicit Statecznosc(Budowa& b) : b_(b), qv_(b.qv), m_(b.model), e_(b.ekran), c_(b.canvas()) {}

    core::StepResult run() {
        plastic_reserve();
        if (qv_.Rodzaj_sprawdzenia != 0) return std::nullopt;
        if (qv_.Sily[0] < 0) buckling_factors();
        if (qv_.Zwichrzenie > 0) return lateral_buckling_factor();
        return std::nullopt;
    }

private:
    std::string v3(Single v) const { return b_.format(v, "0.000"); }

    void plastic_reserve() {
        const Single ax = qv_.Alfa_px, ay = qv_.Alfa_py;
        m_.Rezerwa_jest = is_reserve(ax) || is_reserve(ay);
        if (!m_.Rezerwa_jest) return;
        auto& K = m_.Kawalki_greckie;
        e_.print_line_at(kKolumnaL, b_.Tekst(45));
        std::string tekst = b_.Tekst(45);
        K[1] = b_.Tekst(45) + "    ";
        c_.set_current_x(kKolumnaL);
        if (is_reserve(ax)) {
            e_.GreckiE("a");
            e_.IndeksE("L", "px");
            c_.print(" = " + v3(ax));
            tekst += "  alfa px = " + v3(ax);
            K[2] = "px = " + v3(ax) + "    ";
        }
        if (is_reserve(ay)) {
            e_.GreckiE("             a");
            e_.IndeksE("L", "py");
            c_.print_line(" = " + v3(ay));
            tekst += "  alfa py = " + v3(ay);
            K[3] = "py = " + v3(ay);
        }
        c_.print_line();
        e_.OdstepE();
        m_.Linie_greckie[1] = e_.store_result(std::move(tekst));
    }

    // One φ of the line: three blanks, φ with its subscript, the value.
    void phi(const std::string& indeks, const std::string& rownosc, Single v, bool grecki) {
        c_.print("   ");
        e_.GreckiE("f");
        e_.IndeksE(grecki ? "G" : "L", indeks);
        c_.print(rownosc + v3(v));
    }

    void buckling_factors() {
        const core::TypPrzekroju* typ = core::find_section_type(qv_.Typ_przekroju);
        const core::Osie osie = typ ? typ->osie : core::Osie::Zwykle;
        const bool katownik = osie == core::Osie::Katownika, krzyz = osie == core::Osie::KrzyzaKatownikow;
        // Sendal's factors are in its own axes: a channel's x is the section's y.
        const bool ceownik = core::ceownik_osie_zamienione(qv_.Typ_przekroju);
        const auto& F = m_.Fi_wyboczenia;
        const Single fx = ceownik ? F[1] : F[0], fy = ceownik ? F[0] : F[1], ft = F[2];
        auto& K = m_.Kawalki_greckie;

        c_.print_line();
        c_.set_current_x(kKolumnaL);
        const std::string poczatek = b_.Tekst(46) + "  ";
        c_.print(poczatek);
        K[4] = poczatek;
        const bool primowane = katownik || krzyz;
        e_.GreckiE("f");
        e_.IndeksE("L", primowane ? "x' " : "x");
        c_.print("= " + v3(fx));
        std::string tekst = poczatek + (primowane ? "fi x' " : "fi x ") + "= " + v3(fx);
        K[5] = std::string(primowane ? "x' = " : "x = ") + v3(fx);
        if (!krzyz) {
            const std::string y = katownik ? "y'" : "y";
            const std::string rownosc = katownik ? " = " : "= ";
            phi(y, rownosc, fy, false);
            tekst += "   fi " + y + rownosc + v3(fy);
            K[6] = y + " = " + v3(fy);
        }
        if (typ && typ->raport.wyboczenie_skretne) {
            phi("f", "= ", ft, true);
            tekst += "   fi fi= " + v3(ft);
            K[7] = " = " + v3(ft);
        }
        c_.print_line();
        e_.OdstepE();
        m_.Linie_greckie[2] = e_.store_result(std::move(tekst));
    }

    // Zelmor's rewrite of qvsys.bel: fiLx and fiLy on line 11, the largest spacing of lateral
    // restraints l1 [mm] on line 12. The design application's own file (11 lines: the engine did
    // not rewrite it) holds no factor.
    core::StepResult lateral_buckling_factor() {
        const auto read = core::read_exchange_file(b_.ctx.program_dir, exchange::kLateralBucklingFile);
        if (!read) return read.failure();
        const std::string& bytes = *read;
        const exchange::LateralBucklingFile bel = exchange::read_lateral_buckling_file(bytes);
        const bool przeczytany = exchange::Text(bytes).line_count() >= 12 && !bel.line11_first.unreadable &&
                                 !bel.line11_second.unreadable;
        if (przeczytany) {
            m_.FiL_x = static_cast<Single>(bel.line11_first.value);
            m_.FiL_y = static_cast<Single>(bel.line11_second.value);
            m_.L1_maksimum = bel.l1_max_mm && !bel.l1_max_mm->unreadable
                                 ? static_cast<Single>(bel.l1_max_mm->value)
                                 : 0.0f;
            const std::string fi = " = " + b_.format(std::min(m_.FiL_x, m_.FiL_y), "0.##0");
            c_.set_current_x(kKolumnaL);
            c_.print(b_.Tekst(47));
            e_.GreckiE("F");
            c_.print_line(fi);
            m_.Kawalki_greckie[8] = b_.Tekst(47);
            m_.Kawalki_greckie[9] = fi;
            m_.Linie_greckie[3] = e_.store_result(b_.Tekst(47) + "fi" + fi);
            const Single l1 = m_.L1_maksimum;
            if (l1 != 0 && !nie_obliczone(l1)) {
                const std::string v = " = " + b_.format(l1, "## ##0") + " mm";
                c_.set_current_x(kKolumnaL);
                c_.print(b_.Tekst(117));
                e_.IndeksE("L", "1maximum");
                c_.print_line(v);
                e_.store_result(WierszRaportu(b_.Tekst(117)).indeks("1maximum").dalej(v));
            }
        }
        c_.print_line();
        return std::nullopt;
    }

    Budowa& b_;
    const core::QV11& qv_;
    ModelRaportu& m_;
    EkranRaportu& e_;
    ui::Canvas& c_;
};

}  // namespace

core::StepResult stability_results_block(Budowa& b) { return Statecznosc(b).run(); }

}  // namespace report
