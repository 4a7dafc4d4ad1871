// The first page of the printed report (section picture, description, properties, steel, forces,
// then the sketch and the type picture) and the member-check part (buckling, lateral-torsional
// buckling data, end moments, or the holes and connection lines of a weakened section). The texts
// the screen built are printed from the report model; the lines with subscripts and Greek letters
// are drawn again from the shared state. Pictures keep their fixed places where no text is; the
// printer helpers move a picture below text it would cover, and text below a picture it would
// run into (print_helpers.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/core/section_types.h"
#include "app/report/print_helpers.h"
#include "app/report/report_blocks.h"
#include "app/report/report_pictures.h"
#include "support/file_names.h"

namespace report {

namespace {

constexpr int kBladObrazka = 481;  // a file that is no picture

void lines_at(Druk& d, double x, int od, int do_) {
    for (const std::string& w : d.model().wiersze(od, do_)) d.linia_at(x, w);
}

void picture_if_shown(Druk& d, Obrazek k, double x, double y) {
    const ObrazRaportu& o = d.model().obrazek(k);
    if (o.widoczny) d.obraz(o.obraz, x, y);
}

// The section drawing as the report saved it.
void section_picture(Druk& d, const core::Context& ctx) {
    const std::string_view plik = "qvrys1.bmp";
    std::error_code ec;
    if (!std::filesystem::exists(support::resolve(ctx.program_dir, plik), ec)) {
        d.blad({kBladBrakPliku, "qvrys1.bmp"});
        return;
    }
    auto obraz = load_picture(ctx.program_dir, plik);
    if (!obraz) {
        d.blad({kBladObrazka, obraz.failure().text});
        return;
    }
    d.obraz(obraz.value(), d.k().L, 44);
}

// The sketch of a multi-branch member (the welded I-section pairs a little lower than the
// others), or of the holes or the connection, in the far right column, moved left where a wide
// left offset would push it off the sheet. A multi-branch member checked for holes has one
// sketch: printed twice, the second copy would only lie over the first.
void sketch(Druk& d) {
    const core::QV11& qv = d.qv();
    const std::string& kod = qv.Typ_przekroju;
    const ObrazRaportu& o = d.model().obrazek(Obrazek::Picture7);
    const double FR = std::min<double>(d.k().FR, kPrawyBrzegObrazow - Druk::szerokosc(o.obraz));
    if (core::multi_branch_member(kod))
        picture_if_shown(d, Obrazek::Picture7, FR, kod == "w2ds" || kod == "w3ds" ? 80 : 75);
    else if (qv.Rodzaj_sprawdzenia == 2 || qv.Rodzaj_sprawdzenia == 3)
        picture_if_shown(d, Obrazek::Picture7, FR, 80);
}

class DrukSil {
public:
    explicit DrukSil(Druk& d) : d_(d), qv_(d.qv()), L_(d.k().L) {}

    // As the screen lists them (listed_forces), each label before its first line.
    void lines() {
        if (core::group_forces(qv_.Grupa_przekroju)) {
            const SilyBloku s = listed_forces(qv_);
            bool pierwszy = true;
            const auto line = [&](int etykieta, const char* nazwa, Single v, const char* jednostka) {
                if (pierwszy) d_.tekst_at(L_, d_.Tekst(etykieta));
                value(nazwa, v, jednostka);
                pierwszy = false;
            };
            if (s.Mx) line(63, "Mx=", qv_.Sily[1], " kNm");
            if (s.My) line(63, "My=", qv_.Sily[2], " kNm");
            d_.MxtotalD(L_);
            Ms();
            pierwszy = true;
            if (s.Vx) line(64, "Vx=", qv_.Sily[3], " kN");
            if (s.Vy) line(64, "Vy=", qv_.Sily[4], " kN");
        }
        eccentricity();
        point_force();
    }

private:
    void value(const char* nazwa, Single v, const char* jednostka) {
        d_.linia_at(L_ + kKolumnaSil, nazwa + d_.as_stored(v, "### ##0.0") + jednostka);
    }
    // Shown as the screen shows it, 0.0 included.
    void Ms() { value("Ms=", qv_.Ms, " kNm"); }

    void eccentricity() {
        if (!core::ceownik_osie_zamienione(qv_.Typ_przekroju) || std::fabs(qv_.Sily[4]) <= 0.001f) return;
        d_.linia_at(d_.k().I, "ey=" + d_.as_stored(qv_.Mimosrod_Vy, " ##0") + " mm");
    }

    // P and its length as the screen shows them, with the decimals they were given.
    void point_force() {
        if (qv_.Sila_na_srodnik == core::kNie) return;
        d_.linia_at(L_, d_.Tekst(90) + d_.as_stored(qv_.Sily[5], "## ##0") + " kN");
        std::string tekst = d_.Tekst(91) + d_.as_stored(qv_.Sily[7], "# ##0") + " mm";
        tekst += d_.Tekst(qv_.Sily[6] == 1 ? 92 : 93);
        if (qv_.Sily[8] == 1) tekst += d_.Tekst(95);
        if (qv_.Sily[8] == 2) tekst += d_.Tekst(94);
        d_.linia_at(L_ + 3, tekst);
    }

    Druk& d_;
    const core::QV11& qv_;
    double L_;
};

class DrukWyboczenia {
public:
    explicit DrukWyboczenia(Druk& d)
        : d_(d),
          qv_(d.qv()),
          m_(d.model()),
          k_(d.k()),
          katownik_(core::osie_przekroju(qv_.Typ_przekroju) == core::Osie::Katownika),
          krzyz_(core::osie_przekroju(qv_.Typ_przekroju) == core::Osie::KrzyzaKatownikow) {}

    void run() {
        const GraniceBlokow& g = m_.granice;
        lines_at(d_, k_.L, g.Wyboczenie_od, g.Wyboczenie_dane_do);
        factor_lines(0, katownik_ ? "x'" : "x");
        d_.linia_at(k_.L, d_.Tekst(1) + "Y: L= " + d_.as_stored(qv_.Dl_wybocz[1], "## ##0") + " mm" +
                              m_.Podpis_schematu[1]);
        if (krzyz_) d_.linia_at(k_.L, d_.Tekst(86));
        factor_lines(1, katownik_ ? "y'" : "y");
        const core::TypPrzekroju* typ = core::find_section_type(qv_.Typ_przekroju);
        if (typ && typ->raport.wyboczenie_skretne) torsion_lines(*typ);
        schemes();
    }

private:
    void factor_lines(int os, const std::string& s) {
        const auto a = static_cast<std::size_t>(os);
        const Integer rama = qv_.Rodzaj_ramy[a];
        if (rama == 0) {
            d_.c().set_current_x(k_.I);
            // The factor the user chose or typed, with the decimals it was given.
            mu(s, d_.as_stored(qv_.Mi[a], "0.00"));
            d_.linia(qv_.Mi_zmienione[a] != core::kNie ? d_.Tekst(78) : std::string());
        } else if (rama == 1 || rama == 2) {
            for (int n = 1; n <= m_.Liczba_opisow_stezen[a]; ++n)
                d_.linia_at(k_.I, m_.Opis_stezen[a][static_cast<std::size_t>(n)]);
            d_.tekst_at(k_.I, d_.Tekst(rama + 7) + " ");
            mu(s, d_.format(qv_.Mi[a], "0.00"));  // the buckling engine's own
            d_.linia();
        }
        d_.Odstep();
    }
    void mu(const std::string& s, const std::string& wartosc) {
        d_.GreckiD("m");
        d_.IndeksD("L", s);
        d_.tekst(" = " + wartosc);
    }

    // As on the screen: the note of a section whose torsional length is not asked.
    void torsion_lines(const core::TypPrzekroju& typ) {
        if (!typ.dlugosc_skretna) {
            d_.linia_at(k_.L, d_.Tekst(137));
            return;
        }
        d_.tekst_at(k_.L, d_.Tekst(10));
        d_.IndeksD("G", "f");
        d_.linia(" = " + d_.as_stored(qv_.Dl_wybocz[2], "## ##0") + " mm");
        d_.c().set_current_x(k_.I);
        d_.GreckiD("m");
        d_.IndeksD("G", "f");
        d_.linia(" = " + d_.as_stored(qv_.Mi[2], "0.##0"));
        d_.Odstep();
    }

    // The two support schemes at (125, 129) and (165, 129) and their captions 27 mm lower at
    // x 123, as one block: at its place when no printed line lies there, else below those lines
    // (on the next page when it does not fit). The lines go on from where they were, below the
    // block's top when it went to a new page; a later line that would run into it goes below it.
    void schemes() {
        const ObrazRaportu& x = m_.obrazek(Obrazek::Picture5x);
        const ObrazRaportu& y = m_.obrazek(Obrazek::Picture5y);
        const std::string& schemat = d_.Tekst(11);
        const std::string podpis = katownik_ ? schemat + "X'" + std::string(17, ' ') + schemat + "Y'"
                                             : schemat + "X" + std::string(18, ' ') + schemat + "Y";
        ui::Canvas& c = d_.c();
        std::vector<Obszar> blok;
        double pod_obrazami = 27;  // a caption never lies under a taller picture
        for (const auto& [o, lewa] : {std::pair{&x, 125.0}, std::pair{&y, 165.0}}) {
            if (!o->widoczny) continue;
            blok.push_back({lewa, 0, lewa + Druk::szerokosc(o->obraz), Druk::wysokosc(o->obraz)});
            pod_obrazami = std::max(pod_obrazami, blok.back().y1 + kOdstepObrazu);
        }
        const Obszar napis{123, pod_obrazami, 123 + c.text_width(podpis), pod_obrazami + c.text_height()};
        blok.push_back(napis);
        const double y_linii = c.current_y();
        const int strona = d_.strona();
        const double gora = d_.umiesc(blok, 129);
        if (x.widoczny) d_.obraz_w(x.obraz, 125, gora);
        if (y.widoczny) d_.obraz_w(y.obraz, 165, gora);
        c.move_to(napis.x0, gora + napis.y0);
        d_.linia(podpis);
        d_.zajmij({napis.x0, gora + napis.y0, napis.x1, gora + napis.y1});
        c.set_current_y(d_.strona() == strona ? y_linii : gora);
    }

    Druk& d_;
    const core::QV11& qv_;
    const ModelRaportu& m_;
    const Kolumny& k_;
    bool katownik_, krzyz_;
};

void lateral_buckling_data(Druk& d) {
    const core::QV11& qv = d.qv();
    const auto& z = qv.Dane_zwichrzenia;
    const double L = d.k().L;
    // The lengths, the position and the moment as the screen shows them, with their decimals.
    const std::string M2 = "M2= " + d.as_stored(z[5], "## ##0.0") + " kNm";
    const auto jesli = [&](const std::string& tekst) {
        if (!tekst.empty()) d.linia_at(L, tekst);
    };
    d.linia();
    d.linia_at(L, d.model().wiersz(d.model().granice.Zwichrzenie_od));
    d.tekst_at(L, d.Tekst(15));
    d.IndeksD("L", "1");
    d.linia(" = " + d.as_stored(z[6], "## ##0") + " mm");
    d.Odstep();
    const Single stezenia = z[2];
    jesli(stezenia == 1   ? d.Tekst(16)
          : stezenia == 2 ? d.Tekst(17)
          : stezenia == 3 ? d.Tekst(18) + d.as_stored(z[8], "# ##0") + d.Tekst(19)
          : stezenia == 4 ? d.Tekst(20) + d.as_stored(z[6], "## ##0") + " mm"
                          : std::string());
    const Single obciazenie = z[3];
    const std::array<std::string, 9> przypadki = {std::string(),
                                                  d.Tekst(21),
                                                  d.Tekst(22),
                                                  d.Tekst(23),
                                                  d.Tekst(24) + "  " + M2,
                                                  d.Tekst(22) + d.Tekst(25),
                                                  d.Tekst(26) + d.Tekst(25),
                                                  d.Tekst(22) + d.Tekst(28),
                                                  d.Tekst(26) + d.Tekst(28)};
    if (obciazenie >= 1 && obciazenie <= 8) jesli(przypadki[static_cast<std::size_t>(obciazenie)]);
    const Single poziom = z[4];
    if (poziom >= 1 && poziom <= 3) jesli(d.Tekst(28 + static_cast<int>(poziom)));
    // The linearly varying moment's line names M2 already.
    if (std::fabs(z[5]) > 0.01f && obciazenie != kMomentLiniowy) jesli(M2);
    if (qv.Polozenie_obciazenia != core::kNie) {
        d.tekst_at(L, d.Tekst(32) + d.as_stored(z[7], "# ##0") + d.Tekst(33));
        d.IndeksD("L", "o");
        d.linia(")");
        picture_if_shown(d, Obrazek::Picture6, 145, d.c().current_y() - 20);
    }
    if (qv.Przekroj[1].value() == 2) jesli(z[9] == 0 ? d.Tekst(34) : z[9] == 1 ? d.Tekst(35) : std::string());
}

void bending(Druk& d) {
    const core::QV11& qv = d.qv();
    const Kolumny& k = d.k();
    d.linia();
    d.linia_at(k.L, d.Tekst(36));
    for (std::size_t os = 0; os < 2; ++os) {
        if (!d.model().Interakcja_jest[os]) continue;
        d.linia_at(k.L, d.Tekst(1) + (os == 0 ? "X: " : "Y: "));
        const Integer przypadek = qv.Interakcja_rodzaj[os];
        const int opis = przypadek == 0   ? 44
                         : przypadek == 1 ? 37
                         : przypadek == 2 ? 39
                         : przypadek == 3 ? 40
                         : przypadek == 4 ? 42
                                          : 0;
        if (opis != 0) d.linia_at(k.I, d.Tekst(opis));
        for (const std::string& l : moment_lines(qv, d.model(), os, d.context().locale)) d.linia_at(k.I, l);
        d.linia();
    }
}

}  // namespace

void printed_first_page(Druk& d) {
    const core::QV11& qv = d.qv();
    const Kolumny& k = d.k();
    const GraniceBlokow& g = d.model().granice;
    section_picture(d, d.context());
    ui::Canvas& c = d.c();
    c.set_current_y(54);
    lines_at(d, k.M, g.Opis_od > 0 ? g.Opis_od : 1, g.Opis_do);
    c.set_current_y(48);
    // The properties end where the header's rules end: a wide left offset moves the column left.
    const std::vector<std::string> wlasnosci = d.model().wiersze(g.Charakterystyki_od, g.Charakterystyki_do);
    double szerokosc = 0;
    for (const std::string& w : wlasnosci) szerokosc = std::max(szerokosc, c.text_width(w));
    const double R = std::min<double>(k.R, kPrawaKrawedz - szerokosc);
    for (const std::string& w : wlasnosci) d.linia_at(R, w);
    c.set_current_y(96);
    lines_at(d, k.L, g.Stal_od, g.Stal_do);
    DrukSil(d).lines();
    // The pictures beside the columns come after them, so that they find the lines they must
    // leave whole.
    sketch(d);
    if (!qv.Rysunek_typu.empty()) picture_if_shown(d, Obrazek::Picture4, 125, 70);
}

void printed_member_part(Druk& d) {
    const core::QV11& qv = d.qv();
    const GraniceBlokow& g = d.model().granice;
    switch (qv.Rodzaj_sprawdzenia) {
        case 0:
            if (qv.Sily[0] < 0) DrukWyboczenia(d).run();
            d.c().set_current_y(d.c().current_y() + 1);
            if (qv.Zwichrzenie == 1 || qv.Zwichrzenie == 2) lateral_buckling_data(d);
            d.Koniec_strony();
            if (d.model().Zginanie_jest) {
                bending(d);
                d.Koniec_strony();
            }
            break;
        case 2:
        case 3:
            lines_at(d, d.k().L, g.Oslabienie_od, g.Oslabienie_do);
            break;
        default:
            break;
    }
}

}  // namespace report
