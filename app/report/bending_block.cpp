// The end moments of a compressed and bent member in the report: per bending axis the end-moment
// case of the interaction check, as the end-moment dialog and the check run left it, with its
// moment, and the equivalent moment that (58) took about the axis, as Zelmor wrote it.
#include <cmath>
#include <string>
#include <vector>

#include "app/core/interaction.h"
#include "app/report/report_blocks.h"
#include "support/number_format.h"

namespace report {

namespace {

const std::string kSzescSpacji(6, ' ');

}  // namespace

std::vector<std::string> moment_lines(const core::QV11& qv, const ModelRaportu& model, std::size_t os,
                                      const support::Locale& locale) {
    // The moments given in the end-moment dialog (or the applied one) with the decimals qvsys.int
    // carried to Zelmor (12.25 kNm, not 12.3); the equivalent moment Zelmor computed with one.
    const auto linia = [&](int tekst, Single M, bool podany) {
        const std::string wartosc = podany ? support::format_as_stored(M, "## ##0.0", locale)
                                           : support::format_mask(M, "## ##0.0", locale);
        return tekst_raportu(qv, tekst) + wartosc + " kNm";
    };
    const Single M = qv.Sily[1 + os];
    const auto ze_znakiem_M = [M](Single v) { return M < 0 ? -std::fabs(v) : std::fabs(v); };
    const Integer przypadek = qv.Interakcja_rodzaj[os];
    const auto& M2 = qv.Interakcja_M2[os];
    std::vector<std::string> linie;
    if (przypadek == 3 && !core::case3_by_end_moment(qv, os))
        linie.push_back(linia(41, ze_znakiem_M(M2[1]), true));
    else if (przypadek >= 1 && przypadek <= 4)
        linie.push_back(linia(43, M2[0], true));
    if (const auto& Mb = model.Moment_zastepczy[os]) linie.push_back(linia(131, ze_znakiem_M(*Mb), false));
    return linie;
}

core::StepResult bending_block(Budowa& b) {
    const core::QV11& qv = b.qv;
    ModelRaportu& m = b.model;
    GraniceBlokow& g = b.granice();
    m.Zginanie_jest = (std::fabs(qv.Sily[1]) > 0.01f || std::fabs(qv.Sily[2]) > 0.01f) && qv.Sily[0] < 0 &&
                      qv.Grupa_przekroju != 2;
    if (!m.Zginanie_jest) return std::nullopt;
    if (auto f = read_equivalent_moments(qv, b.ctx, m)) return f;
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
        // Cases 5 and 6 have no text of their own: their line stays blank, and case 6 (μ = 0)
        // shows the moment (58) took.
        if (opis != 0)
            m.ustaw(linia, WierszRaportu().kolumna(Kolumna::Wciecie, kSzescSpacji).dalej(b.Tekst(opis)));
        for (const std::string& l : moment_lines(qv, m, os, b.ctx.locale))
            b.ekran.store_next(WierszRaportu().kolumna(Kolumna::Wciecie, kSzescSpacji).dalej(l));
        b.canvas().print_line();
    }
    g.Zginanie_do = g.Biezacy_wiersz;
    for (int n = g.Zginanie_od; n <= g.Zginanie_do; ++n) b.ekran.print_line_at(kKolumnaL, m.wiersz(n));
    return std::nullopt;
}

}  // namespace report
