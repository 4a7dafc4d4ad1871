// The forces of the report: the moments, the torsional moment and the shear forces that the
// section's shape group takes (every one of them, also when it is 0) or the engines were given
// (listed_forces), the eccentricity of Vy of a channel, the point force on the web, and the
// section's type picture. Each force shows the decimals it was given; the total moment, which the
// report computes, one.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/core/section_types.h"
#include "app/report/report_blocks.h"
#include "exchange/forces_file.h"

namespace report {

namespace {

constexpr double kKolumnaWartosci = kKolumnaL + 100;
// The section's type picture: its place right of the forces, at least this far right, and the
// blank between the text and the picture.
constexpr ui::Point kObrazekTypu = {225, 190};
constexpr double kOdstepObrazka = 10;

class Sily {
public:
    explicit Sily(Budowa& b) : b_(b), qv_(b.qv), g_(b.granice()) {}

    // The moments with "Momenty:" before the first, the total moment and the torsional moment,
    // then the shear forces with "Siły poprzeczne:" before the first (a blank line before two).
    void group_lines() {
        if (!core::group_forces(qv_.Grupa_przekroju)) return;
        const SilyBloku s = listed_forces(qv_);
        bool pierwszy = true;
        const auto line = [&](int etykieta, const std::string& nazwa_i_wartosc) {
            if (pierwszy)
                labelled(etykieta, nazwa_i_wartosc);
            else
                unlabelled(nazwa_i_wartosc);
            pierwszy = false;
        };
        if (s.Mx) line(63, "Mx=" + value(qv_.Sily[1], " kNm"));
        if (s.My) line(63, "My=" + value(qv_.Sily[2], " kNm"));
        total();
        Ms();
        if (s.Vx && s.Vy) ++g_.Sily_do;  // a blank line in the list before the shear forces
        pierwszy = true;
        if (s.Vx) line(64, "Vx=" + value(qv_.Sily[3], " kN"));
        if (s.Vy) line(64, "Vy=" + value(qv_.Sily[4], " kN"));
        // Sily_do names the last line written.
        if (zapisane_) --g_.Sily_do;
    }

    // The eccentricity e of Vy of a channel, given in the eccentricity dialog.
    void eccentricity() {
        if (!core::ceownik_osie_zamienione(qv_.Typ_przekroju) || std::fabs(qv_.Sily[4]) <= 0.001f) return;
        // As the check took it (12.5 mm, not 13).
        const std::string tekst = "ey=" + b_.as_stored(qv_.Mimosrod_Vy, " ##0") + " mm";
        print_line_at(kKolumnaWartosci, tekst);
        b_.model.ustaw(++g_.Sily_do, WierszRaportu().kolumna(Kolumna::Wartosci, kSpacje20).dalej(tekst));
    }

    // The point force P on the web: its value, then its loaded length, whether it moves, and the
    // side of the web it acts on as the point-force side dialog codes it (1 tension, 2 compression).
    // P and its length with the decimals they were given, as the engines took them; a length of 0
    // shows its 0 (a blank place read as a missing value).
    void point_force() {
        if (qv_.Sila_na_srodnik == core::kNie) return;
        const std::string sila = b_.Tekst(90) + b_.as_stored(qv_.Sily[5], "## ##0") + " kN";
        b_.model.ustaw(++g_.Sily_do, sila);
        print_line_at(kKolumnaL, sila);
        std::string tekst = b_.Tekst(91) + b_.as_stored(qv_.Sily[7], "# ##0") + " mm";
        tekst += b_.Tekst(qv_.Sily[6] == 1 ? 92 : 93);
        if (qv_.Sily[8] == 1) tekst += b_.Tekst(95);
        if (qv_.Sily[8] == 2) tekst += b_.Tekst(94);
        print_line_at(kKolumnaL + 8, tekst);
        b_.model.ustaw(++g_.Sily_do, WierszRaportu().kolumna(Kolumna::Wciecie, kSpacje10).dalej(tekst));
    }

    // The right edge of the text the block printed beside the type picture: the steel and the axial
    // force above the forces, and the forces [px].
    double right_edge() const {
        double prawa = prawa_;
        for (const std::string& w : b_.model.wiersze(g_.Stal_od, g_.Stal_do))
            prawa = std::max(prawa, kKolumnaL + b_.canvas().text_width(w));
        return prawa;
    }

private:
    void print_line_at(double x, const std::string& tekst) {
        b_.ekran.print_line_at(x, tekst);
        prawa_ = std::max(prawa_, x + b_.canvas().text_width(tekst));
    }
    // As typed, with the decimals qvsys.siw carried to the engines (500.25 kN, not 500.3).
    std::string value(Single v, const char* jednostka) const {
        return b_.as_stored(v, "### ##0.0") + jednostka;
    }
    void store(const WierszRaportu& w) {
        b_.model.ustaw(g_.Sily_do++, w);
        zapisane_ = true;
    }
    // A line whose label stands in the left column and whose value in the value column.
    void labelled(int etykieta, const std::string& nazwa_i_wartosc) {
        b_.canvas().set_current_x(kKolumnaL);
        b_.canvas().print(b_.Tekst(etykieta));
        print_line_at(kKolumnaWartosci, nazwa_i_wartosc);
        store(WierszRaportu(b_.Tekst(etykieta)).kolumna(Kolumna::Wartosci, kSpacje10).dalej(nazwa_i_wartosc));
    }
    // A value alone in the value column.
    void unlabelled(const std::string& nazwa_i_wartosc) {
        print_line_at(kKolumnaWartosci, nazwa_i_wartosc);
        store(WierszRaportu().kolumna(Kolumna::Wartosci, kSpacje20).dalej(nazwa_i_wartosc));
    }

    void Ms() { unlabelled("Ms=" + value(qv_.Ms, " kNm")); }
    void total() {
        const int przed = g_.Sily_do;
        b_.ekran.MxtotalE(kKolumnaL);
        zapisane_ = zapisane_ || g_.Sily_do != przed;
        // Drawn from 15 pixels in; its stored text (its indent included) is no narrower.
        if (g_.Sily_do != przed)
            prawa_ = std::max(prawa_, kKolumnaL + 15 + b_.canvas().text_width(b_.model.wiersz(przed)));
    }

    Budowa& b_;
    const core::QV11& qv_;
    GraniceBlokow& g_;
    bool zapisane_ = false;
    double prawa_ = 0;
};

}  // namespace

SilyBloku listed_forces(const core::QV11& qv) {
    const std::optional<core::SilyGrupy> grupa = core::group_forces(qv.Grupa_przekroju);
    if (!grupa) return {};
    const auto dane = [&](std::size_t k) { return exchange::force_as_written(qv.Sily[k]) != 0; };
    return {grupa->Mx || dane(1), grupa->My || dane(2), grupa->Vx || dane(3), grupa->Vy || dane(4)};
}

core::StepResult forces_block(Budowa& b) {
    Sily sily(b);
    sily.group_lines();
    sily.eccentricity();
    sily.point_force();
    GraniceBlokow& g = b.granice();
    g.Wyboczenie_od = g.Sily_do + 1;
    g.Biezacy_wiersz = g.Sily_do + 2;
    if (b.qv.Rysunek_typu.empty()) return std::nullopt;
    // The check run saved the section's type picture under this name. It stands right of the
    // lines beside it (a long axial force or loaded length ran under it), a multi-branch member's
    // sketch at its right moves along, and the next block starts below both.
    if (auto f = b.show_picture(Obrazek::Picture4, kObrazekTypu, "qvrys3.bmp")) return f;
    ObrazRaportu& typu = b.model.obrazek(Obrazek::Picture4);
    ui::Canvas& c = b.canvas();
    // Never past the canvas's right edge (a steel name of a whole line would push it there).
    const double najdalej = c.scale_width() - typu.obraz.width_px - 2;
    const ui::Point at{
        std::clamp(sily.right_edge() + kOdstepObrazka, kObrazekTypu.x, std::max(kObrazekTypu.x, najdalej)),
        kObrazekTypu.y};
    typu.polozenie = at;
    ObrazRaportu& szkic = b.model.obrazek(Obrazek::Picture7);
    if (szkic.widoczny && szkic.polozenie.x >= kObrazekTypu.x)
        szkic.polozenie.x = std::max(szkic.polozenie.x, at.x + typu.obraz.width_px + kOdstepObrazka);
    double dol = at.y + typu.obraz.height_px;
    if (szkic.widoczny) dol = std::max(dol, szkic.polozenie.y + szkic.obraz.height_px);
    c.set_current_y(std::max(c.current_y(), dol + kOdstepObrazka));
    return std::nullopt;
}

}  // namespace report
