// The buckling of a compressed member in the report: the support scheme of each axis as a
// picture, the buckling lengths, the buckling-length factors μ (after the engine's file, read by
// `GZ4.Czytaj_slu`), the braces of a frame member and, for the sections that buckle in torsion,
// the torsional buckling length and factor (or, for a section whose torsional length is not asked,
// that it does not enter). Lengths, factors and braces show the decimals the engines took (3125.5
// mm, μ 0.875), as the user typed them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "app/report/report_blocks.h"
#include "app/report/report_pictures.h"
#include "exchange/buckling_file.h"
#include "exchange/file_names.h"

namespace report {

namespace {

constexpr double kKolumnaWsp = kKolumnaL + 25;  // factor and brace lines
// The scheme pictures and their captions at their places beside a block that starts at or above
// them; a block that starts lower takes them down to its start, a long line of the block beside
// them takes them right, and the blank between the text and them.
constexpr std::array<ui::Point, 2> kSchematy = {{{300, 345}, {385, 345}}};
constexpr ui::Point kPodpisy = {kKolumnaL + 260, 435};
constexpr double kOdstepSchematow = 10;
// A scheme box without a picture keeps the size of the schemes.
constexpr int kSzerokoscSchematu = 80;
constexpr int kWysokoscSchematu = 88;

// The picture and the caption of a member that is one segment of a two-segment column, by the
// dialog's case: the image of `imlSlupysmuk` and the report text after the buckling length.
struct SlupDwuodcinkowy {
    int obraz = 0;  // 0: none
    int tekst = 0;
};
SlupDwuodcinkowy two_segment_column(Integer odcinek) {
    switch (odcinek) {
        case 0:
            return {3, 129};
        case 1:
            return {1, 130};
        case 18:
            return {4, 129};
        case 19:
            return {2, 130};
        default:
            return {};
    }
}

class Wyboczenie {
public:
    explicit Wyboczenie(Budowa& b)
        : b_(b), qv_(b.qv), g_(b.granice()), typ_(core::find_section_type(qv_.Typ_przekroju)) {}

    core::StepResult run() {
        for (int os = 0; os < 2; ++os)
            if (auto f = scheme(os)) return f;
        const bool katownik = osie() == core::Osie::Katownika;
        const bool krzyz = osie() == core::Osie::KrzyzaKatownikow;

        // The heading takes the line after the blank one that opens the member-check part.
        b_.model.ustaw(g_.Biezacy_wiersz, b_.Tekst(7));
        b_.ekran.store_next(length_line(0, qv_.Dl_wybocz[0]));
        if (auto f = Czytaj_slu(qv_, b_.ctx, b_.model)) return f;
        if (krzyz) b_.ekran.store_next(b_.Tekst(86));
        g_.Wyboczenie_dane_do = g_.Biezacy_wiersz;
        for (int n = g_.Wyboczenie_od; n <= g_.Wyboczenie_dane_do; ++n)
            line_at(kKolumnaL, b_.model.wiersz(n));

        factor_lines(0, katownik ? "x'" : "x");
        line_at(kKolumnaL, b_.model.wiersz(b_.ekran.store_next(length_line(1, qv_.Dl_wybocz[1]))));
        if (krzyz) line_at(kKolumnaL, b_.model.wiersz(b_.ekran.store_next(b_.Tekst(86))));
        factor_lines(1, katownik ? "y'" : "y");
        if (typ_ && typ_->raport.wyboczenie_skretne) torsion_lines();
        g_.Wyboczenie_do = g_.Biezacy_wiersz;
        place_schemes(katownik);
        return std::nullopt;
    }

private:
    // A line of the block on the canvas: its top and bottom (subscripts included) and where its
    // ink ends [px].
    struct Linia {
        double gora, dol, prawa;
    };

    // Ends the line at the current point with `reszta`, noting where it lies.
    void line_end(std::string_view reszta) {
        ui::Canvas& c = b_.canvas();
        const double y = c.current_y();
        linie_.push_back({y, y + c.text_height() + 4, c.current_x() + c.text_width(reszta)});
        c.print_line(reszta);
    }
    // A line of blanks (the one that opens the block) has no ink to keep clear.
    void line_at(double x, std::string_view tekst) {
        b_.canvas().set_current_x(x);
        if (tekst.find_first_not_of(' ') == std::string_view::npos)
            b_.canvas().print_line(tekst);
        else
            line_end(tekst);
    }

    core::Osie osie() const { return typ_ ? typ_->osie : core::Osie::Zwykle; }
    std::string length_line(int os, Single L) const {
        return b_.Tekst(1) + (os == 0 ? "X: L= " : "Y: L= ") + b_.as_stored(L, "## ##0") + " mm" +
               b_.model.Podpis_schematu[static_cast<std::size_t>(os)];
    }

    // The scheme picture of an axis and, for a frame member, its brace lines.
    core::StepResult scheme(int os) {
        const auto a = static_cast<std::size_t>(os);
        ModelRaportu& m = b_.model;
        const Integer przycisk = qv_.Nr_mi[a];
        std::string plik;
        m.Liczba_opisow_stezen[a] = 0;
        m.Podpis_schematu[a].clear();
        if ((przycisk >= 0 && przycisk <= 4) || przycisk == 6) {
            plik = "GB2" + b_.format(przycisk, "0") + ".bmp";
        } else if (przycisk == 5 || przycisk == 7) {
            const int kod = 2 * qv_.Stezenia_k2[a] + qv_.Stezenia_k1[a];
            qv_.Kod_stezen = static_cast<Integer>(kod);
            brace_lines(os);
            if (kod != 0) plik = "GL" + b_.format(static_cast<Single>(qv_.Schemat_ramy[a] + 3), "0") + ".bmp";
        }
        if (plik.empty()) {
            const SlupDwuodcinkowy slup = two_segment_column(qv_.Odcinek_slupa[a]);
            if (slup.obraz > 0) {
                plik = "imlSlupysmuk0" + std::to_string(slup.obraz) + ".bmp";
                m.Podpis_schematu[a] = b_.Tekst(slup.tekst);
            }
        }
        const std::string zapisz = "qvrys" + std::to_string(os + 4) + ".bmp";
        const Obrazek box = os == 0 ? Obrazek::Picture5x : Obrazek::Picture5y;
        if (!plik.empty()) return b_.show_picture(box, kSchematy[a], plik, zapisz);
        // No scheme for a case the dialogs never set: an empty box.
        const ui::Picture pusty = draw_picture(kSzerokoscSchematu, kWysokoscSchematu, [](ui::Canvas&) {});
        m.obrazek(box) = {true, kSchematy[a], pusty, {}, zapisz};
        return save_picture(b_.ctx.program_dir, zapisz, pusty);
    }

    // The lines of the braces at both ends of a frame member (brace code 2 × end 2 + end 1):
    // per end its count, then per brace its J and length and the support of its far end.
    void brace_lines(int os) {
        const auto a = static_cast<std::size_t>(os);
        ModelRaportu& m = b_.model;
        int k = 0;
        const auto add = [&](std::string linia) {
            m.Opis_stezen[a][static_cast<std::size_t>(++k)] = std::move(linia);
        };
        const std::array<Integer, 2> na_koncu = {qv_.Stezenia_k1[a], qv_.Stezenia_k2[a]};
        for (int koniec = 0; koniec < 2; ++koniec) {
            const Integer ile = na_koncu[static_cast<std::size_t>(koniec)];
            if (ile < 1 || ile > 2) continue;
            add(b_.Tekst(120) + std::to_string(koniec + 1) + ": " + std::to_string(ile));
            for (int s = 0; s < ile; ++s) {
                // Brace s of end e is slot 2·e + s of the axis; entry axis + 2·slot of the tables.
                const auto i = a + 2 * static_cast<std::size_t>(2 * koniec + s);
                add(b_.Tekst(121) + std::to_string(s + 1) +
                    ":   J=" + b_.as_stored(qv_.Stezenie_J[i], "### ### ###") + " cm4" +
                    "    L=" + b_.as_stored(qv_.Stezenie_dl[i], "## ###") + " mm");
                const Integer podparcie = qv_.Stezenie_podparcie[i];
                add(podparcie == 1 ? b_.Tekst(123) : podparcie == 2 ? b_.Tekst(122) : std::string(" "));
            }
        }
        m.Liczba_opisow_stezen[a] = k;
    }

    // The factor lines of an axis by its frame kind: the plain factor or the frame member's.
    void factor_lines(int os, const std::string& s) {
        const auto a = static_cast<std::size_t>(os);
        const Integer rama = qv_.Rodzaj_ramy[a];
        if (rama == 0) plain_factor(os, s);
        if (rama == 1 || rama == 2) frame_factor(os, s, rama);
    }

    // μ with the axis subscript; the list spells it "mix= " ("mix'= ") or "mi" + s + " = ".
    void plain_factor(int os, const std::string& s) {
        const auto a = static_cast<std::size_t>(os);
        const std::string mi = b_.as_stored(qv_.Mi[a], "0.0#");
        const bool zmieniony = qv_.Mi_zmienione[a] != core::kNie;
        const std::string uwaga = zmieniony ? b_.Tekst(78) : std::string();
        ui::Canvas& c = b_.canvas();
        c.set_current_x(kKolumnaWsp);
        b_.ekran.GreckiE("m");
        b_.ekran.IndeksE("L", s);
        c.print(" = " + mi);
        line_end(uwaga);
        b_.ekran.OdstepE();
        const std::string nazwa = os == 0 ? "mi" + s + "= " : "mi" + s + " = ";
        const int linia = b_.ekran.store_next(std::string(kSpacje10) + nazwa + mi + uwaga);
        b_.model.Linie_greckie[os == 0 ? 4 : 6] = linia;
        b_.model.Kawalki_greckie[os == 0 ? 10 : 12] =
            zmieniony ? std::string(kSpacje10) + s + " = " + mi + uwaga : s + " = " + mi;
    }

    void frame_factor(int os, const std::string& s, Integer rama) {
        const auto a = static_cast<std::size_t>(os);
        ModelRaportu& m = b_.model;
        for (int k = 1; k <= m.Liczba_opisow_stezen[a]; ++k) {
            const std::string& linia = m.Opis_stezen[a][static_cast<std::size_t>(k)];
            line_at(kKolumnaWsp, linia);
            b_.ekran.store_next(WierszRaportu().kolumna(Kolumna::Wciecie, kSpacje10).dalej(linia));
        }
        const std::string rodzaj = b_.Tekst(7 + rama) + " ";
        const std::string mi = b_.format(qv_.Mi[a], "0.00");  // the buckling engine's own
        ui::Canvas& c = b_.canvas();
        c.set_current_x(kKolumnaWsp);
        c.print(rodzaj);
        b_.ekran.GreckiE("m");
        b_.ekran.IndeksE("L", s);
        line_end(" = " + mi);
        b_.ekran.OdstepE();
        const std::string nazwa = "mi" + s + "= ";
        const int linia = b_.ekran.store_next(std::string(kSpacje10) + rodzaj + nazwa + mi);
        m.Kawalki_greckie[os == 0 ? 10 : 12] = std::string(kSpacje10) + rodzaj;
        m.Kawalki_greckie[os == 0 ? 11 : 13] = s + " = " + mi;
        m.Linie_greckie[os == 0 ? 5 : 7] = linia;
    }

    // Torsional buckling length Lφ and factor μφ. A section without warping (the welded tee) is
    // not asked them: its Nz = G IT / i0² holds at any torsional length, so the sheet says that
    // rather than a length and a factor of 0, which read as data missing.
    void torsion_lines() {
        if (!typ_->dlugosc_skretna) {
            line_at(kKolumnaL, b_.model.wiersz(b_.ekran.store_next(b_.Tekst(137))));
            return;
        }
        ui::Canvas& c = b_.canvas();
        const std::string L = b_.as_stored(qv_.Dl_wybocz[2], "## ##0");
        const std::string mi = b_.as_stored(qv_.Mi[2], "0.##0");
        c.set_current_x(kKolumnaL);
        c.print(b_.Tekst(10));
        b_.ekran.IndeksE("G", "f");
        line_end(" = " + L + " mm");
        b_.ekran.OdstepE();
        c.set_current_x(kKolumnaWsp);
        b_.ekran.GreckiE("m");
        b_.ekran.IndeksE("G", "f");
        line_end(" = " + mi);
        b_.ekran.OdstepE();
        ModelRaportu& m = b_.model;
        m.Linie_greckie[8] = b_.ekran.store_next(b_.Tekst(10) + "fi= " + L + " mm");
        m.Kawalki_greckie[14] = b_.Tekst(10);
        m.Kawalki_greckie[15] = "= " + L + " mm";
        m.Linie_greckie[9] = b_.ekran.store_next("mifi= " + mi);
        m.Kawalki_greckie[16] = "= " + mi;
    }

    // The two scheme pictures with "Schemat X" and "Schemat Y" under them, beside the block: at
    // their places where the block's heading stands at or above them, else level with it; right of
    // the block's lines beside them where one runs further (never past the canvas). The next block
    // starts below the captions (the lines of the end moments ran under the pictures of a block
    // a long forces block had lowered).
    void place_schemes(bool katownik) {
        ui::Canvas& c = b_.canvas();
        const double koniec = c.current_y();
        const double poczatek = linie_.empty() ? koniec : linie_.front().gora;
        ObrazRaportu& x = b_.model.obrazek(Obrazek::Picture5x);
        ObrazRaportu& y = b_.model.obrazek(Obrazek::Picture5y);
        const std::string& schemat = b_.Tekst(11);
        const std::string podpis = katownik ? schemat + "X'" + std::string(10, ' ') + schemat + "Y'"
                                            : schemat + "X" + std::string(11, ' ') + schemat + "Y";
        const double gora = std::max(kSchematy[0].y, std::ceil(poczatek));
        // A caption never lies under a taller picture.
        const double pod_obrazami =
            std::max({kPodpisy.y - kSchematy[0].y, x.obraz.height_px + 2.0, y.obraz.height_px + 2.0});
        const double dol = gora + pod_obrazami + c.text_height();
        double prawa = 0;
        for (const Linia& l : linie_)
            if (l.dol > gora && l.gora < dol) prawa = std::max(prawa, l.prawa);
        // The captions start left of the pictures: they keep the blank from the text.
        const double lewa = std::min(kPodpisy.x, kSchematy[0].x);
        const double prawa_schematow =
            std::max(kSchematy[1].x + y.obraz.width_px + 2, kPodpisy.x + c.text_width(podpis));
        const double dx = std::clamp(prawa + kOdstepSchematow - lewa, 0.0,
                                     std::max(0.0, c.scale_width() - prawa_schematow));
        x.polozenie = {kSchematy[0].x + dx, gora};
        y.polozenie = {kSchematy[1].x + dx, gora};
        c.move_to(kPodpisy.x + dx, gora + pod_obrazami);
        c.print_line(podpis);
        c.set_current_y(std::max(std::round(koniec), c.current_y()));
    }

    Budowa& b_;
    core::QV11& qv_;
    GraniceBlokow& g_;
    const core::TypPrzekroju* typ_;
    std::vector<Linia> linie_;
};

}  // namespace

core::StepResult Czytaj_slu(core::QV11& qv, const core::Context& ctx, ModelRaportu& model) {
    const std::string_view name = exchange::kBucklingFile.application;
    const auto read = core::read_exchange_file(ctx.program_dir, exchange::kBucklingFile);
    if (!read) return read.failure();
    const std::string& bytes = *read;
    const exchange::BucklingFile slu = exchange::read_buckling_file(bytes);
    // The lines the engine rewrote: the factor and the length of each axis (lines 9 and 18), the
    // torsional pair (line 19) and the buckling factors (line 20).
    struct Wartosc {
        const exchange::Real& v;
        int linia, pozycja;
    };
    const Wartosc wartosci[] = {{slu.axes[0].mu, 9, 1},  {slu.axes[0].length_mm, 9, 2},
                                {slu.axes[1].mu, 18, 1}, {slu.axes[1].length_mm, 18, 2},
                                {slu.mu_torsion, 19, 1}, {slu.length_torsion_mm, 19, 2},
                                {slu.phi_x, 20, 1},      {slu.phi_y, 20, 2},
                                {slu.phi_torsion, 20, 3}};
    for (const Wartosc& w : wartosci)
        if (w.v.unreadable)
            return core::blad_czytania(
                name, exchange::Text(bytes).unreadable(w.linia, w.pozycja, exchange::NumberKind::real));
    const auto single = [](const exchange::Real& r) { return static_cast<Single>(r.value); };
    for (std::size_t a = 0; a < 2; ++a) {
        qv.Mi[a] = single(slu.axes[a].mu);
        qv.Dl_wybocz[a] = single(slu.axes[a].length_mm);
    }
    qv.Mi[2] = single(slu.mu_torsion);
    qv.Dl_wybocz[2] = single(slu.length_torsion_mm);
    model.Fi_wyboczenia = {single(slu.phi_x), single(slu.phi_y), single(slu.phi_torsion)};
    return std::nullopt;
}

core::StepResult buckling_block(Budowa& b) { return Wyboczenie(b).run(); }

}  // namespace report
