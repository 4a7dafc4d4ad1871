// The first blocks of the report: the section drawing, the section's description with its
// dimensions, its properties, the steel with the axial force, and the total moment of an
// eccentric axial force.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/numbers.h"
#include "app/core/program_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/drawing/plain_drawing.h"
#include "app/drawing/state_adapter.h"
#include "app/report/report_blocks.h"
#include "app/report/report_build.h"
#include "app/report/report_pictures.h"
#include "exchange/file_names.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"
#include "support/number_format.h"

namespace report {

namespace {

constexpr int kRysunek = 160;  // Picture3, square [px]
// The drawing's file is made 4 times finer (384 dpi), so that it prints and goes into a document
// in the size of Picture3 without coarse pixels.
constexpr int kDrukRysunku = 4;
constexpr double kMmNaCm = 10;

// The first line of each fixed region; a block that outgrew its region pushes the next one down.
constexpr int kCharakterystykiOd = 10;
constexpr int kStalOd = 16;
constexpr int kSilyOd = 20;

double slot(const core::QV11& qv, int k) { return qv.Przekroj[static_cast<std::size_t>(k)].value(); }
Single slot_mm(const core::QV11& qv, int k) { return static_cast<Single>(slot(qv, k) * kMmNaCm); }

core::StepResult section_picture(Budowa& b) {
    drawing::WynikRysunku wynik;
    const auto dane = drawing::drawing_input(b.qv, b.ctx.program_dir);
    const ui::Picture obraz = draw_picture(kRysunek, kRysunek, [&](ui::Canvas& c) {
        wynik = drawing::Rysuj_przekroj(c, kRysunek, kRysunek, dane, b.ctx.services);
    });
    // The same drawing once more for the file, its reason to stop (if any) said once above.
    const ui::Picture druk =
        draw_fine_picture(kRysunek, kRysunek, kDrukRysunku,
                          [&](ui::Canvas& c, int w, int h) { drawing::Rysuj_przekroj(c, w, h, dane); });
    drawing::take_drawing_result(b.qv, wynik);
    b.model.obrazek(Obrazek::Picture3) = {true, {kKolumnaL, 30}, obraz, {}, "qvrys1.bmp"};
    return save_picture(b.ctx.program_dir, "qvrys1.bmp", druk);
}

// The description's head lines and dimension lines, by what the type table says the report prints.
// Every value is printed as the engines took it: the dimensions and spacings with the decimals
// qvsys.web carries them with, the values the engines never see (the battens' clear and axial
// spacing, the user's steel) as typed.
class Opis {
public:
    Opis(Budowa& b, const core::TypPrzekroju* typ) : b_(b), typ_(typ), stezenia_(slot(b.qv, 11)) {}

    std::vector<std::string> lines() {
        head();
        dimensions();
        const core::QV11& qv = b_.qv;
        if (typ_ && typ_->raport.rozstaw_przewiazek && stezenia_ == 4)
            add("l1\"/l1' = " + b_.as_stored(qv.Rozstaw_l1bis, "#######") + "/" +
                b_.as_stored(qv.Rozstaw_l1prim, "#######") + " mm");
        // The rib spacings as the engines took them (1250.5 mm, not 1 251).
        if (qv.Sily[10] > 0) add(b_.Tekst(88) + b_.as_stored(qv.Sily[10], "## ###") + " mm");
        if (qv.Sily[11] > 0) add(b_.Tekst(89) + b_.as_stored(qv.Sily[11], "# ###") + " mm");
        return std::move(lines_);
    }

private:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void blank() { add(" "); }
    // Slot k as qvsys.web carries it to the engines, in the unit it is kept in or, kept in cm, in
    // mm (one decimal fewer).
    std::string used(int k, bool w_cm = false) const {
        const int miejsca = exchange::section_slot_decimals(k) - (w_cm ? 1 : 0);
        const Single v = w_cm ? slot_mm(b_.qv, k) : static_cast<Single>(slot(b_.qv, k));
        return b_.format(v, "###0." + std::string(static_cast<std::size_t>(miejsca), '#'));
    }
    // The residual-stress line: the slot of the type's welded number, which the engines read the
    // welding stresses from (n with them, n + 20 without).
    std::string residual() const {
        return b_.Tekst(slot(b_.qv, core::welded_number_slot(*typ_)) < 20 ? 79 : 80);
    }
    std::string area(int k) const { return used(k) + " cm2"; }
    // The lacing bars' area; of the planes X and Y where the dialog took two.
    std::string lacing() const {
        if (core::lacing_in_two_planes(*typ_)) return "Axskr= " + area(13) + "  Ayskr= " + area(14);
        return "Askr= " + area(13);
    }
    bool laced() const { return stezenia_ == 1 || stezenia_ == 2 || stezenia_ == 3; }
    // Lacing of the members that may have it axially symmetric: the lacing line, and for the
    // codes 2 and 5 whether it is asymmetric or symmetric.
    void symmetric_lacing() {
        if (laced() || stezenia_ == 5) add(lacing());
        if (stezenia_ == 2) add(b_.Tekst(119));
        if (stezenia_ == 5) add(b_.Tekst(118));
    }

    void head() {
        // The section named as the main window names it: its type's prefix and the profile.
        const std::string nazwa = core::section_caption(b_.qv);
        switch (typ_ ? typ_->raport.opis : core::OpisRaportu::Brak) {
            case core::OpisRaportu::Brak:
                break;
            case core::OpisRaportu::Nazwa:
                add(nazwa);
                break;
            case core::OpisRaportu::Resztkowe:
                add(residual());
                break;
            case core::OpisRaportu::NazwaResztkowe:
                add(nazwa);
                add(residual());
                break;
            case core::OpisRaportu::DwuteownikiSpawane:
                add(nazwa);
                add(residual());
                if (laced()) add(lacing());
                break;
            case core::OpisRaportu::RuryZeSkratowaniem:
                add(nazwa);
                add(residual());
                symmetric_lacing();
                break;
            case core::OpisRaportu::CzteryKatowniki:
                add(nazwa);
                symmetric_lacing();
                break;
            case core::OpisRaportu::Galezie:
                add(nazwa);
                if (laced())
                    add(lacing());
                else
                    blank();
                break;
            case core::OpisRaportu::KrzyzKatownikow:
                add(nazwa);
                blank();
                break;
        }
    }

    // Label i of the type and slot k as the engines took it: a branch spacing or l1 in mm as kept,
    // or (x10) a dimension kept in cm.
    void dimension(int i, int k, bool x10 = false) {
        add(b_.qv.Etykiety_wymiarow[static_cast<std::size_t>(i)] + used(k, x10) + " mm");
    }
    void dimension_x10(int i, int k) { dimension(i, k, true); }

    void dimensions() {
        const int n = b_.qv.Ile_wymiarow;
        switch (typ_ ? typ_->raport.wymiary : core::WymiaryRaportu::Brak) {
            case core::WymiaryRaportu::Brak:
                break;
            case core::WymiaryRaportu::Blachy: {
                // Each label over the value of its own slot: the cross of two tees keeps its last
                // two in slots 15 and 16, and the tubes with plates the spacing before the plate.
                const std::vector<core::Integer> sloty = core::dimension_slots(*typ_);
                for (int i = 1; i <= n && i <= static_cast<int>(sloty.size()); ++i)
                    dimension_x10(i, sloty[static_cast<std::size_t>(i - 1)]);
                break;
            }
            case core::WymiaryRaportu::DwuteownikiSpawane:
                for (int i = 1; i <= n - 2; ++i) dimension_x10(i, i + 4);
                dimension(5, 9);
                dimension(6, 12);
                break;
            case core::WymiaryRaportu::RozstawAx:
                dimension(1, 9);
                dimension(2, 12);
                break;
            case core::WymiaryRaportu::RozstawAy:
                dimension(1, 10);
                dimension(2, 12);
                break;
            case core::WymiaryRaportu::KrzyzKatownikow:
                dimension(1, 12);
                break;
            case core::WymiaryRaportu::CzteryKatowniki:
                dimension(1, 9);
                dimension(2, 10);
                dimension(3, 12);
                break;
            case core::WymiaryRaportu::TrzyRury:
                dimension_x10(1, 4);
                dimension_x10(2, 5);
                dimension(3, 9);
                dimension(4, 12);
                break;
            case core::WymiaryRaportu::RuryKwadratowe:
                dimension_x10(1, 4);
                dimension_x10(2, 6);
                dimension_x10(3, 7);
                dimension(4, 9);
                dimension(5, 10);
                dimension(6, 12);
                break;
            case core::WymiaryRaportu::CzteryRury:
                dimension_x10(1, 4);
                dimension_x10(2, 5);
                dimension(3, 9);
                dimension(4, 10);
                dimension(5, 12);
                break;
        }
    }

    Budowa& b_;
    const core::TypPrzekroju* typ_;
    double stezenia_;  // bracing code of a multi-branch member, slot 11
    std::vector<std::string> lines_;
};

// The Gsk picture of a multi-branch member's bracing: lacing N, W, X are 0, 1, 2; battens 4; the
// cross of two angles 5.
int sketch_number(const core::TypPrzekroju& typ, double stezenia) {
    if (typ.raport.szkic == core::SzkicRaportu::KrzyzKatownikow) return 5;
    if (stezenia == 5) return 1;
    if (stezenia == 4 || stezenia == 0) return 4;
    return static_cast<int>(stezenia) - 1;
}

core::StepResult description(Budowa& b) {
    const core::TypPrzekroju* typ = core::find_section_type(b.qv.Typ_przekroju);
    const std::vector<std::string> lines = Opis(b, typ).lines();
    GraniceBlokow& g = b.granice();
    g.Opis_od = 1;
    g.Opis_do = static_cast<int>(lines.size());
    b.canvas().set_current_y(60);
    for (int i = 0; i < g.Opis_do; ++i) {
        b.model.ustaw(g.Opis_od + i, lines[static_cast<std::size_t>(i)]);
        b.ekran.print_line_at(kKolumnaDruga, lines[static_cast<std::size_t>(i)]);
    }
    if (!typ || typ->raport.szkic == core::SzkicRaportu::Brak) return std::nullopt;
    const std::string plik =
        "Gsk" + b.format(static_cast<Single>(sketch_number(*typ, slot(b.qv, 11))), "0") + ".bmp";
    return b.show_picture(Obrazek::Picture7, {350, 180}, plik, "qvrys2.bmp");
}

void properties(Budowa& b) {
    core::QV11& qv = b.qv;
    const core::Osie osie = core::osie_przekroju(qv.Typ_przekroju);
    const auto liczba = [&](Single v) { return core::Format_liczby(v, b.ctx.locale); };
    std::vector<std::string> lines = {"A   = " + liczba(qv.A_przekroju) + " cm2"};
    if (osie == core::Osie::Zwykle) {
        lines.push_back("Jx  = " + liczba(qv.Jx_przekroju) + " cm4");
        lines.push_back("Jy  = " + liczba(qv.Jy_przekroju) + " cm4");
        lines.push_back("Wx = " + liczba(qv.Wx_przekroju) + " cm3");
        lines.push_back("Wy = " + liczba(qv.Wy_przekroju) + " cm3");
    } else {
        lines.push_back("Jx'  = " + liczba(qv.Jx_przekroju) + " cm4");
        if (osie == core::Osie::Katownika) lines.push_back("Jy'  = " + liczba(qv.Jy_przekroju) + " cm4");
    }
    // A torsion modulus typed for this multi-branch section (the acceptance forgets an earlier
    // one) replaces the computed one when it differs by more than 1 %.
    bool wpisany = false;
    if (slot(qv, 1) > 2 && qv.WT_uzytk > 0 &&
        std::fabs(qv.WT_uzytk - qv.WT_przekroju) > 0.01f * std::fabs(qv.WT_przekroju)) {
        qv.WT_przekroju = qv.WT_uzytk;
        wpisany = true;
    }
    lines.push_back("WT = " + liczba(qv.WT_przekroju) + " cm3" + (wpisany ? b.Tekst(78) : std::string()));

    GraniceBlokow& g = b.granice();
    g.Charakterystyki_od = std::max(kCharakterystykiOd, g.Opis_do + 1);
    g.Charakterystyki_do = g.Charakterystyki_od + static_cast<int>(lines.size()) - 1;
    b.canvas().move_to(325, 100);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        b.model.ustaw(g.Charakterystyki_od + static_cast<int>(i), lines[i]);
        b.ekran.print_line_at(325, lines[i]);
    }
}

void steel(Budowa& b) {
    const core::QV11& qv = b.qv;
    GraniceBlokow& g = b.granice();
    g.Stal_od = std::max(kStalOd, g.Charakterystyki_do + 1);
    b.model.ustaw(g.Stal_od, qv.Gatunek_stali == 10 ? b.Tekst(6) + ": " + qv.Nazwa_stali_uzytk
                                                    : b.Tekst(5) + qv.Nazwa_stali);
    g.Stal_do = g.Stal_od + 1;
    if (qv.Stal_wlasna == core::kTak) {
        // The strengths are in MPa (N/mm2).
        // As typed: the steel file carries them to the engines so.
        const auto mpa = [&](Single v) { return b.as_stored(v, "###0"); };
        b.model.ustaw(g.Stal_do, "fd= " + mpa(qv.Stal_fd) + "  Re= " + mpa(qv.Stal_Re) +
                                     "  Rm=" + mpa(qv.Stal_Rm) + " MPa");
        ++g.Stal_do;
    }
    // One blank line, then the heading of the forces and the axial force.
    b.model.ustaw(++g.Stal_do, b.Tekst(61));
    const Single N = qv.Sily[0];
    // As typed: qvsys.siw carries N to the engines with its decimals (500.25 kN, not 500.3).
    std::string osiowa = b.Tekst(62) + b.as_stored(N, "### ##0.0") + " kN";
    if (!torsion_only(qv)) osiowa += b.Tekst(N < 0 ? 3 : N == 0 ? 2 : 4);
    b.model.ustaw(++g.Stal_do, osiowa);
    b.canvas().set_current_y(200);
    for (int n = g.Stal_od; n <= g.Stal_do; ++n) b.ekran.print_line_at(kKolumnaL, b.model.wiersz(n));
    b.canvas().set_current_x(kKolumnaL);
}

// e of the axial force from line 4 of qvsys.STM, which the local-stability engine of compressed
// walls writes: only its check kinds (member and section) read it.
core::StepResult total_moment(Budowa& b) {
    core::QV11& qv = b.qv;
    ModelRaportu& m = b.model;
    m.M_calkowity_jest = false;
    m.M_calkowity = 0;
    if (qv.Rodzaj_sprawdzenia <= 1 && !torsion_only(qv)) {
        const std::string_view name = exchange::kStabilityFile.application;
        const auto read = core::read_exchange_file(b.ctx.program_dir, exchange::kStabilityFile);
        if (!read) return read.failure();
        const std::string& bytes = *read;
        const exchange::Real e = exchange::read_stability_file(bytes).ex_cm;
        if (e.unreadable)
            return core::blad_czytania(name,
                                       exchange::Text(bytes).unreadable(4, 1, exchange::NumberKind::real));
        m.Mimosrod_e = static_cast<Single>(e.value);
        if (m.Mimosrod_e != 0 && !nie_obliczone(std::fabs(m.Mimosrod_e))) {
            // The channels bend about the section's y axis.
            const Single M = core::ceownik_osie_zamienione(qv.Typ_przekroju) ? qv.Sily[2] : qv.Sily[1];
            m.M_calkowity_jest = true;
            m.M_calkowity = qv.Sily[0] * m.Mimosrod_e / 100 + M;
        }
    }
    GraniceBlokow& g = b.granice();
    g.Sily_od = std::max(kSilyOd, g.Stal_do + 1);
    g.Sily_do = g.Sily_od;
    return std::nullopt;
}

}  // namespace

core::StepResult section_blocks(Budowa& b) {
    if (auto f = section_picture(b)) return f;
    if (auto f = description(b)) return f;
    properties(b);
    steel(b);
    return total_moment(b);
}

}  // namespace report
