#include "app/core/exchange_files.h"

#include <cmath>
#include <sstream>
#include <string>

#include "app/core/print_form.h"
#include "app/core/program_files.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace core {

namespace {

using support::write_line;

bool is_one_of(std::string_view kod, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (kod == c) return true;
    return false;
}

double slot(const QV11& qv, int k) { return qv.Przekroj[static_cast<std::size_t>(k)].value(); }

// A value with a mask; a single-precision value (what the dialogs and the hand-over store) is
// rounded from its own digits, 2.675 giving 2.68 with "0.00".
std::string maska(double value, std::string_view mask, const support::Locale& locale) {
    const auto single = static_cast<float>(value);
    if (static_cast<double>(single) == value) return support::format_mask(single, mask, locale);
    return support::format_mask(value, mask, locale);
}

std::string slot_maska(const QV11& qv, int k, std::string_view mask, const support::Locale& locale) {
    return maska(slot(qv, k), mask, locale);
}

std::string calkowita(Integer value) { return liczba_drukowana(static_cast<double>(value)); }

// The side of the point force as the resistance engine takes it from line 9: 1 the compressed
// side of the web (where the bending stress lowers the bearing resistance by eta_c), 2 the
// tensioned side, 0 not asked. The side dialog keeps its answer the other way round (1 the
// tensioned side, 2 the compressed side), as the report shows it; written as it is, the engine
// would check a load on the compressed side as one on the tensioned side.
Single strona_sily_dla_silnika(Single strona) {
    if (strona == 2) return 1;
    if (strona == 1) return 2;
    return strona;
}

template <class Writer>
StepResult zapisz(Context& ctx, std::string_view name, Writer writer) {
    std::ostringstream out;
    writer(out);
    return zapisz_plik(ctx.program_dir, name, out.str());
}

}  // namespace

int wiersze_calkowite_web(const QV11& qv) {
    const auto kind = static_cast<float>(slot(qv, 1));
    if (kind == 1.0f) return 4;
    if (kind == 2.0f) {
        const double p2 = slot(qv, 2);
        for (int built : {8, 9, 13, 14, 15, 28, 29, 33, 34, 35})
            if (p2 == built) return 4;
        return 2;
    }
    // 3.4 (members of angles) compared in single precision, as the hand-over stores it.
    if (kind == 3.0f || kind == 3.4f) {
        if (is_one_of(qv.Typ_przekroju, {"wrur", "w4kw", "w4ru"})) return 3;
        if (is_one_of(qv.Typ_przekroju, {"w2ds", "w3ds"})) return 4;
        return 5;
    }
    return 0;
}

void zapisz_web(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    int n = wiersze_calkowite_web(qv);
    for (int k = 1; k <= n; ++k) {
        const std::string label = "WSKw" + std::to_string(k);
        if (slot(qv, k) == 0) {
            write_line(out, "     " + label);
        } else {
            write_line(out, support::format_mask(std::floor(slot(qv, k)), "#0", locale) + "    " + label);
        }
    }
    if (n == 2) {
        write_line(out, slot_maska(qv, 3, "####.00", locale) + "    WSKw(3)");
        write_line(out, slot_maska(qv, 4, "####.00", locale) + "    WSKw(4)");
        n = 4;
    }
    for (int k = n + 1; k <= 10; ++k) write_line(out, slot_maska(qv, k, "#####0.##", locale));
    write_line(out, slot_maska(qv, 11, "#0", locale));
    for (int k = 12; k <= 14; ++k) write_line(out, slot_maska(qv, k, "###0.0", locale));
    write_line(out, calkowita(qv.Sztywnosc_wielog));
    write_line(out, calkowita(qv.Sztywnosc_krzyz));
    if (qv.Typ_przekroju == "krt2") {
        write_line(out, slot_maska(qv, 15, "#####0.0#", locale));
        write_line(out, slot_maska(qv, 16, "#####0.0#", locale));
    }
}

void zapisz_siw(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    const auto& s = qv.Sily;
    const auto value = [&](Single v) { write_line(out, support::format_mask(v, "######0.0##", locale)); };
    const auto whole = [&](Single v) { write_line(out, support::format_mask(v, "######0", locale)); };
    value(s[0]);  // N
    value(s[1]);  // Mx
    value(s[4]);  // Vy
    value(s[2]);  // My
    value(s[3]);  // Vx
    value(qv.Sila_na_srodnik == kTak ? s[5] : 0.0f);  // P on the web, only with the box ticked
    whole(s[6]);  // moving point force
    value(s[7]);  // loaded length Co
    whole(strona_sily_dla_silnika(s[8]));  // side of the point force
    value(s[9]);  // eccentricity of Vy
}

void zapisz_pos(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    const auto& t = qv.Oslabienie;
    write_line(out, support::format_mask(t[1][0], "#0", locale));
    for (std::size_t i = 2; i <= 15; ++i) {
        const auto f = [&](Single v) { return support::format_mask(v, "###0", locale); };
        write_line(out, f(t[i][3]) + "   " + f(t[i][0]) + "   " + f(t[i][1]) + "   " + f(t[i][2]));
    }
}

std::string_view stan_scianek(Integer wybor_N, Integer wybor_M) {
    if (wybor_N == 1 || wybor_M == 1) return "1";
    if (wybor_N == 2 || wybor_M == 2) return "2";
    return "1";
}

void zapisz_stm(std::ostream& out, const QV11& qv) { write_line(out, stan_scianek(qv.Wybor_stat_N, qv.Wybor_stat_M)); }

void zapisz_bel(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    const auto& d = qv.Dane_zwichrzenia;
    const auto f = [&](int slot, std::string_view mask) {
        return support::format_mask(d[static_cast<std::size_t>(slot)], mask, locale);
    };
    constexpr std::string_view kLength = "#######.0##";
    constexpr std::string_view kCode = "##0";
    constexpr std::string_view kFine = "#######.0#####";
    write_line(out, f(1, kLength));  // lo [mm]
    write_line(out, f(2, kCode));    // bracing case
    write_line(out, f(3, kCode));    // load
    write_line(out, f(4, kCode));    // end restraint
    write_line(out, f(5, kFine));    // M2 [kNm]
    write_line(out, f(6, kFine));    // l1 [mm]
    write_line(out, f(7, kFine));    // ao [mm]
    write_line(out, f(8, kFine));    // yc [mm]
    write_line(out, f(9, kCode));    // welding
    write_line(out, f(10, kLength)); // Mcr [kNm]
    write_line(out, f(11, kLength) + "   " + f(11, kLength));
}

void zapisz_int(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    for (std::size_t a = 0; a < 2; ++a) {
        // M2 keeps its sign when the applied moment of the axis is positive, else it is negated.
        const Single applied = qv.Sily[1 + a];
        const Single m2 = qv.Interakcja_M2[a][0];
        write_line(out, support::format_mask(static_cast<double>(qv.Interakcja_rodzaj[a]), "#0", locale));
        write_line(out, support::format_mask(applied > 0 ? m2 : -m2, "########0.0#", locale));
        write_line(out, support::format_mask(qv.Interakcja_M2[a][1], "########0.0#", locale));
    }
}

void zapisz_slu(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    const auto f = [&](auto v, std::string_view mask) { return support::format_mask(v, mask, locale); };
    const auto code = [&](Integer v) { return f(static_cast<double>(v), "#0"); };
    const auto brace = [&](std::size_t s, std::string_view j_mask) {
        return f(qv.Stezenie_dl[s], "####0.") + f(qv.Stezenie_J[s], j_mask) +
               f(static_cast<double>(qv.Stezenie_podparcie[s]), "  #0");
    };
    for (std::size_t a = 0; a < 2; ++a) {
        write_line(out, code(qv.Rodzaj_ramy[a]));
        write_line(out, code(static_cast<Integer>(qv.Schemat_ramy[a] % 3)));
        write_line(out, code(qv.Stezenia_k1[a]));
        write_line(out, brace(a, "  #######0."));      // end 1, first brace
        write_line(out, brace(a + 2, "  #######0."));  // end 1, second brace
        write_line(out, code(qv.Stezenia_k2[a]));
        write_line(out, brace(a + 4, "  ######0."));   // end 2, first brace
        write_line(out, brace(a + 6, "  ######0."));   // end 2, second brace
        write_line(out, f(qv.Mi[a], "0.00") + f(qv.Dl_wybocz[a], "  ######0.") + f(qv.Dl_wybocz_slu[a], " ######0."));
    }
    write_line(out, f(qv.Mi[2], "0.00") + f(qv.Dl_wybocz[2], "  ######0."));  // torsional buckling
    write_line(out, "123456789");
    write_line(out, "123456789");
    for (std::size_t a = 0; a < 2; ++a) {
        for (const KoniecRamy& end : qv.Rama_konce[a]) {
            write_line(out, code(end.kod));
            write_line(out, f(end.wartosci[0], "  ######0.") + f(end.wartosci[1], "  ####0."));
        }
    }
}

void zapisz_zeb(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    write_line(out, "ROZSTAW ZEBER POPRZECZNYCH W mm");
    write_line(out, support::format_mask(qv.Sily[10], "#######0.", locale));  // long ribs
    write_line(out, support::format_mask(qv.Sily[11], "#######0.", locale));  // short ribs
}

void uzupelnij_dlugosci_zwichrzenia(QV11& qv) {
    auto& d = qv.Dane_zwichrzenia;
    if (d[1] == 0) d[1] = d[6];
    if (d[6] == 0) d[6] = d[1];
}

void kopiuj_dlugosci_slu(QV11& qv) {
    for (std::size_t a = 0; a < 2; ++a) qv.Dl_wybocz_slu[a] = qv.Dl_wybocz[a];
}

StepResult Zapisz_web(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.web", [&](std::ostream& out) { zapisz_web(out, qv, ctx.locale); });
}
StepResult Zapisz_siw(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.siw", [&](std::ostream& out) { zapisz_siw(out, qv, ctx.locale); });
}
StepResult Zapisz_pos(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.pos", [&](std::ostream& out) { zapisz_pos(out, qv, ctx.locale); });
}
StepResult Zapisz_stm(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.STM", [&](std::ostream& out) { zapisz_stm(out, qv); });
}
StepResult Zapisz_bel(QV11& qv, Context& ctx) {
    uzupelnij_dlugosci_zwichrzenia(qv);
    return zapisz(ctx, "qvsys.bel", [&](std::ostream& out) { zapisz_bel(out, qv, ctx.locale); });
}
StepResult Zapisz_int(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.int", [&](std::ostream& out) { zapisz_int(out, qv, ctx.locale); });
}
StepResult Zapisz_slu(QV11& qv, Context& ctx) {
    kopiuj_dlugosci_slu(qv);
    return zapisz(ctx, "qvsys.slu", [&](std::ostream& out) { zapisz_slu(out, qv, ctx.locale); });
}
StepResult Zapisz_zeb(const QV11& qv, Context& ctx) {
    return zapisz(ctx, "qvsys.zeb", [&](std::ostream& out) { zapisz_zeb(out, qv, ctx.locale); });
}

}  // namespace core
