// The weakened section in the report: the holes wall by wall, or the eccentric end connection
// with its holes, as the net-section dialogs left them in the net-section table, and the sketch
// of the section's walls or of the connection.
#include <algorithm>
#include <string>

#include "app/core/section_types.h"
#include "app/report/report_blocks.h"

namespace report {

namespace {

// Rows of the net-section table a wall may have (row w + 1 for wall w).
constexpr int kNajwiecejScianek = 14;

// The holes of one row of the net-section table.
struct Otwory {
    Single D, L2, D2, wypelnione;
    bool przestawione() const { return L2 != 0; }
};
Otwory row(const core::QV11& qv, int r) {
    const auto& w = qv.Oslabienie[static_cast<std::size_t>(r)];
    return {w[0], w[1], w[2], w[3]};
}

class Oslabienie {
public:
    explicit Oslabienie(Budowa& b) : b_(b), qv_(b.qv), g_(b.granice()) {}

    // Pure tension: the filled holes do not matter.
    bool pure_tension() const { return qv_.Sily[0] > 0 && qv_.Sily[1] == 0 && qv_.Sily[2] == 0; }
    std::string filled(const Otwory& o) const { return b_.Tekst(o.wypelnione != 0 ? 109 : 110); }
    std::string with_fill(std::string tekst, const Otwory& o) const {
        return pure_tension() ? tekst : tekst + filled(o);
    }
    // A sum of diameters or a path as typed, as qvsys.pos carried it to Tessin (17.5 mm, not 18).
    std::string mm(Single v) const { return b_.as_stored(v, "# ##0"); }
    std::string staggered(const Otwory& o, const char* D1, const char* przed_D2) const {
        return b_.Tekst(98) + D1 + mm(o.D) + " mm" + "   " + b_.Tekst(99) + " L22 = " + mm(o.L2) + " mm" +
               przed_D2 + b_.Tekst(98) + " D2 = " + mm(o.D2) + " mm";
    }

    void holes() {
        g_.Oslabienie_od = g_.Biezacy_wiersz;
        b_.model.ustaw(g_.Biezacy_wiersz, b_.Tekst(103));
        const int scianki = std::min<int>(qv_.Liczba_scianek, kNajwiecejScianek);
        for (int w = 1; w <= scianki; ++w) {
            const Otwory o = row(qv_, w + 1);
            const std::string prefiks = b_.Tekst(108) + b_.format(static_cast<Single>(w), "##") + " - ";
            if (!o.przestawione()) {
                b_.ekran.store_next(with_fill(
                    prefiks + b_.Tekst(96) + "  " + b_.Tekst(98) + "D = " + mm(o.D) + " mm" + "  ", o));
            } else {
                b_.ekran.store_next(prefiks + b_.Tekst(97));
                b_.ekran.store_next(WierszRaportu()
                                        .kolumna(Kolumna::Wciecie, kSpacje10)
                                        .dalej(staggered(o, " D1 = ", "   ")));
                b_.ekran.store_next(
                    WierszRaportu().kolumna(Kolumna::Wciecie, kSpacje10).dalej(with_fill({}, o)));
            }
        }
    }

    // Which part of the section is connected (net-section table cell 2, 3: the part the
    // net-section engine takes, as the connection dialog stored it) gives the opening words: a
    // flange (part 0) or the web (part 1). An unequal angle's parts go the other way round: part 0
    // is its wider leg, the engine's first wall and the catalogue's first leg.
    std::string opening_words() const {
        const Single czesc = qv_.Oslabienie[2][3];
        if (czesc != 0 && czesc != 1) return {};
        const core::TypPrzekroju* typ = core::find_section_type(qv_.Typ_przekroju);
        const bool odwrotnie = typ && typ->polaczenie.czesci_odwrotnie;
        return b_.Tekst((czesc == 0) != odwrotnie ? 107 : 106) + ", ";
    }

    void connection() {
        g_.Oslabienie_od = g_.Biezacy_wiersz;
        b_.model.ustaw(g_.Biezacy_wiersz, b_.Tekst(104));
        const std::string P = opening_words();
        const Otwory o = row(qv_, 4);
        const Single rodzaj = qv_.Oslabienie[3][3];
        if (rodzaj == 1) {
            b_.ekran.store_next(P + b_.Tekst(100));
        } else if (rodzaj == 2) {
            // Several bolts: the holes, and the filled holes on the closing line.
            if (!o.przestawione()) {
                b_.ekran.store_next(P + b_.Tekst(101) + ", " + b_.Tekst(96));
                b_.ekran.store_next(with_fill(b_.Tekst(98) + " D = " + mm(o.D) + " mm" + "  ", o));
            } else {
                b_.ekran.store_next(P + b_.Tekst(101) + ", " + b_.Tekst(97));
                b_.ekran.store_next(staggered(o, " D1 = ", "   "));
                b_.ekran.store_next(with_fill(std::string(), o));
            }
        } else if (rodzaj == 3) {
            // One bolt: the filled holes on a line of their own in compression.
            if (!o.przestawione()) {
                b_.ekran.store_next(P + b_.Tekst(102) + ", " + b_.Tekst(96) + "  " + b_.Tekst(98) +
                                    "D = " + mm(o.D) + " mm");
            } else {
                b_.ekran.store_next(P + b_.Tekst(102) + ", " + b_.Tekst(97));
                b_.ekran.store_next(staggered(o, "D1 = ", "  "));
                ++g_.Biezacy_wiersz;
            }
            if (qv_.Sily[0] <= 0) b_.ekran.store_next(filled(o));
        }
    }

private:
    Budowa& b_;
    const core::QV11& qv_;
    GraniceBlokow& g_;
};

}  // namespace

core::StepResult net_section_block(Budowa& b) {
    Oslabienie oslabienie(b);
    GraniceBlokow& g = b.granice();
    const bool otwory = b.qv.Rodzaj_sprawdzenia == 2;
    if (otwory)
        oslabienie.holes();
    else
        oslabienie.connection();
    g.Oslabienie_do = g.Biezacy_wiersz;
    for (int n = g.Oslabienie_od; n <= g.Oslabienie_do; ++n)
        b.ekran.print_line_at(kKolumnaL, b.model.wiersz(n));
    if (!otwory) return b.show_picture(Obrazek::Picture7, {350, 180}, "qvrys2.bmp");
    // The section's walls numbered as the holes dialog numbers them.
    const core::TypPrzekroju* typ = core::find_section_type(b.qv.Typ_przekroju);
    if (!typ || typ->raport.szkic_otworow.empty()) return std::nullopt;
    return b.show_picture(Obrazek::Picture7, {350, 180},
                          "Gos" + std::string(typ->raport.szkic_otworow) + ".bmp", "qvrys2.bmp");
}

}  // namespace report
