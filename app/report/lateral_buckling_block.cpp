// The lateral-torsional buckling data of a bent member in the report, as the user gave them in
// the lateral-torsional buckling dialogs: the axis, the buckling length l1, the bracing case, the
// load case, the end restraint, the end moment, the position of the load with its sketch, and the
// kind of welding of a welded section. The lengths, positions and the moment show the decimals
// they were typed with, as Zelmor took them.
#include <cmath>
#include <string>

#include "app/report/report_blocks.h"

namespace report {

namespace {

class Zwichrzenie {
public:
    explicit Zwichrzenie(Budowa& b) : b_(b), d_(b.qv.Dane_zwichrzenia), g_(b.granice()) {}

    core::StepResult run() {
        ui::Canvas& c = b_.canvas();
        g_.Zwichrzenie_od = g_.Biezacy_wiersz + 1;
        c.print_line();
        g_.Biezacy_wiersz = g_.Zwichrzenie_od;
        b_.model.ustaw(g_.Biezacy_wiersz, b_.Tekst(13) + (b_.qv.Zwichrzenie == 1 ? "X:" : "Y:"));
        b_.ekran.print_line_at(kKolumnaL, b_.model.wiersz(g_.Biezacy_wiersz));

        const std::string l1 = b_.as_stored(d_[6], "## ##0");
        c.set_current_x(kKolumnaL);
        c.print(b_.Tekst(15));
        b_.ekran.IndeksE("L", "1");
        c.print_line(" = " + l1 + " mm");
        b_.ekran.OdstepE();
        b_.ekran.store_next(WierszRaportu(b_.Tekst(15)).indeks("1").dalej(" = " + l1 + " mm"));

        shown(bracing(l1));
        shown(load_case());
        shown(end_restraint());
        if (std::fabs(M2()) > 0.01f && !M2_w_przypadku()) shown("M2= " + moment() + " kNm");
        if (b_.qv.Polozenie_obciazenia != core::kNie)
            if (auto f = load_position()) return f;
        // A welded section adds its kind of welding; another value leaves the line blank.
        if (b_.qv.Przekroj[1].value() == 2) {
            const Single spawanie = d_[9];
            shown(spawanie == 0 ? b_.Tekst(34) : spawanie == 1 ? b_.Tekst(35) : std::string(" "));
        }
        g_.Zwichrzenie_do = g_.Biezacy_wiersz;
        return std::nullopt;
    }

private:
    Single M2() const { return d_[5]; }
    // The linearly varying moment names its end moment M2 in its own line: no second M2 line.
    bool M2_w_przypadku() const { return d_[3] == kMomentLiniowy; }
    std::string moment() const { return b_.as_stored(M2(), "## ##0.0"); }
    // Stored as the next line and printed in the left column.
    void shown(std::string tekst) {
        b_.ekran.print_line_at(kKolumnaL, b_.model.wiersz(b_.ekran.store_next(std::move(tekst))));
    }

    std::string bracing(const std::string& l1) const {
        const Single przypadek = d_[2];
        if (przypadek == 1) return b_.Tekst(16);
        if (przypadek == 2) return b_.Tekst(17);
        if (przypadek == 3) return b_.Tekst(18) + b_.as_stored(d_[8], "# ##0") + b_.Tekst(19);
        if (przypadek == 4) return b_.Tekst(20) + l1 + " mm";
        return " ";
    }

    std::string load_case() const {
        const Single obciazenie = d_[3];
        if (obciazenie == 1) return b_.Tekst(21);
        if (obciazenie == 2) return b_.Tekst(22);
        if (obciazenie == 3) return b_.Tekst(23);
        if (obciazenie == kMomentLiniowy) return b_.Tekst(24) + "  M2= " + moment() + " kNm";
        if (obciazenie == 5) return b_.Tekst(22) + b_.Tekst(25);
        if (obciazenie == 6) return b_.Tekst(26) + b_.Tekst(25);
        if (obciazenie == 7) return b_.Tekst(22) + b_.Tekst(28);
        if (obciazenie == 8) return b_.Tekst(26) + b_.Tekst(28);
        return " ";
    }

    std::string end_restraint() const {
        const Single warunki = d_[4];
        if (warunki == 1) return b_.Tekst(29);
        if (warunki == 2) return b_.Tekst(30);
        if (warunki == 3) return b_.Tekst(31);
        return " ";
    }

    // The distance ao of the load from the axis, and the sketch the load-position dialog saved.
    core::StepResult load_position() {
        ui::Canvas& c = b_.canvas();
        const std::string ao = b_.as_stored(d_[7], "# ##0");
        c.set_current_x(kKolumnaL);
        c.print(b_.Tekst(32) + ao + b_.Tekst(33));
        b_.ekran.IndeksE("L", "o");
        c.print_line(")");
        b_.ekran.store_next(WierszRaportu(b_.Tekst(32) + ao + b_.Tekst(33)).indeks("o").dalej(")"));
        return b_.show_picture(Obrazek::Picture6, {365, c.current_y() - 15}, "Gzsys.bmp");
    }

    Budowa& b_;
    const std::array<Single, 13>& d_;
    GraniceBlokow& g_;
};

}  // namespace

core::StepResult lateral_buckling_block(Budowa& b) { return Zwichrzenie(b).run(); }

}  // namespace report
