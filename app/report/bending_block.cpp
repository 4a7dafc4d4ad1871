// The end moments of a compressed and bent member in the report: per bending axis the end-moment
// case of the interaction check, as the end-moment dialog and the check run left it, with its
// moment.
#include <cmath>
#include <string>

#include "app/report/report_blocks.h"

namespace report {

namespace {

const std::string kSzescSpacji(6, ' ');

}  // namespace

Single case_moment(const core::QV11& qv, std::size_t os) {
    const bool srodkowy = qv.Interakcja_rodzaj[os] == 3 && qv.Moment_srodkowy[os] == core::kTak;
    return qv.Interakcja_M2[os][srodkowy ? 1 : 0];
}

void bending_block(Budowa& b) {
    const core::QV11& qv = b.qv;
    ModelRaportu& m = b.model;
    GraniceBlokow& g = b.granice();
    m.Zginanie_jest = (std::fabs(qv.Sily[1]) > 0.01f || std::fabs(qv.Sily[2]) > 0.01f) && qv.Sily[0] < 0 &&
                      qv.Grupa_przekroju != 2;
    if (!m.Zginanie_jest) return;
    g.Zginanie_od = b.ekran.store_next(b.Tekst(36));
    for (std::size_t os = 0; os < 2; ++os) {
        const Integer przypadek = qv.Interakcja_rodzaj[os];
        m.Interakcja_jest[os] = przypadek != 0 && przypadek <= 6;
        if (!m.Interakcja_jest[os]) continue;
        b.ekran.store_next(b.Tekst(1) + (os == 0 ? "X" : "Y"));
        const int linia = ++g.Biezacy_wiersz;
        const int opis = przypadek == 1   ? 37
                         : przypadek == 2 ? 39
                         : przypadek == 3 ? 40
                         : przypadek == 4 ? 42
                                          : 0;
        // Cases 5 and 6 have no text of their own: their line stays blank.
        if (opis != 0) {
            m.ustaw(linia, kSzescSpacji + b.Tekst(opis));
            const bool srodkowy = przypadek == 3 && qv.Moment_srodkowy[os] == core::kTak;
            b.ekran.store_next(kSzescSpacji + b.Tekst(srodkowy ? 41 : 43) +
                               b.format(case_moment(qv, os), "## ##0.0") + " kNm");
        }
        b.canvas().print_line();
    }
    g.Zginanie_do = g.Biezacy_wiersz;
    for (int n = g.Zginanie_od; n <= g.Zginanie_do; ++n) b.ekran.print_line_at(kKolumnaL, m.wiersz(n));
}

}  // namespace report
