/*
 * Turns the shared state QV11 into the exchange records and renders them as text for the
 * calculation engines. Each rekord_* builds one record from the state, and an exchange::write_*
 * function renders that record with a locale. The lowercase zapisz_* functions stream the text.
 * The Zapisz_* functions hand the same text to write_exchange_file in ctx.program_dir and return
 * its StepResult unchanged. Zapisz_bel and Zapisz_slu change the state first, so both the file and
 * the state keep the completed lengths.
 */
#include "app/core/exchange_files.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/core/interaction.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "exchange/file_names.h"
#include "exchange/girder_files.h"
#include "exchange/steel_file.h"

namespace core {

namespace {

// The index k is used as it stands, so slot 1 is Przekroj[1]; this file never reads element 0.
double slot(const QV11& qv, int k) { return qv.Przekroj[static_cast<std::size_t>(k)].value(); }

// A code the state keeps in single precision, as its file line writes it: rounded to the
// nearest whole number, halves away from zero.
exchange::Whole kod(Single value) {
    // A magnitude of 1e15 or more gives 0, and so does NaN, because !(NaN < kLimit) is true. This
    // keeps the int64 cast in range.
    constexpr Single kLimit = 1e15f;
    if (!(std::fabs(value) < kLimit)) return exchange::Whole(0);
    // std::round rounds halves away from zero: 2.5f gives 3 and -2.5f gives -3.
    return exchange::Whole(static_cast<std::int64_t>(std::round(value)));
}

// Brace slot s: length, J and the support code as a whole number. rekord_slu takes slots a and a+2
// for end 1 and a+4 and a+6 for end 2, so axis 0 uses 0, 2, 4, 6 and axis 1 uses 1, 3, 5, 7.
exchange::Brace stezenie(const QV11& qv, std::size_t s) {
    return {qv.Stezenie_dl[s], qv.Stezenie_J[s], exchange::Whole(qv.Stezenie_podparcie[s])};
}

// The bytes are already rendered with the locale. An empty StepResult means the file was written,
// which is what callers test with if (StepResult blad = ...).
StepResult zapisz(Context& ctx, const exchange::FileName& file, const std::string& bytes) {
    return write_exchange_file(ctx.program_dir, file, bytes);
}

}  // namespace

int wiersze_calkowite_web(const QV11& qv) {
    // The double is narrowed to float before comparing, so a kind stored as 3.4f still equals the
    // 3.4f literal below. A double 3.4 would not.
    const auto kind = static_cast<float>(slot(qv, 1));
    if (kind == 1.0f) return 4;
    if (kind == 2.0f) {
        // For example, p2 = 13 is in the list and gives 4, while p2 = 10 gives 2.
        const double p2 = slot(qv, 2);
        for (int built : {8, 9, 13, 14, 15, 28, 29, 33, 34, 35})
            if (p2 == built) return 4;
        return 2;
    }
    // 3.4 (members of angles) compared in single precision, as the hand-over stores it.
    // Members of welded branches or tubes end their whole numbers with the branch's welded type
    // number; members of rolled profiles with the profile's record number on line 5.
    if (kind == 3.0f || kind == 3.4f) {
        const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
        // An unknown type code, or a type whose branch slot is 0 or below, gives 5.
        return typ && typ->sloty.galaz.slot > 0 ? typ->sloty.galaz.slot : 5;
    }
    // Kind 0 and every other kind get no leading whole-number lines.
    return 0;
}

exchange::SectionFile rekord_web(const QV11& qv) {
    exchange::SectionFile web;
    web.whole_lines = wiersze_calkowite_web(qv);
    // Slots 1 to 16 keep their indices in parameters.
    for (int k = 1; k <= 16; ++k)
        web.parameters[static_cast<std::size_t>(k)] = exchange::SlotNumber(slot(qv, k));
    web.multi_branch_stiffness = qv.Sztywnosc_wielog;
    web.cross_stiffness = qv.Sztywnosc_krzyz;
    // Only the exact code "krt2" sets this flag.
    web.second_tee = qv.Typ_przekroju == "krt2";
    return web;
}

exchange::ForcesFile rekord_siw(const QV11& qv) {
    const auto& s = qv.Sily;
    exchange::ForcesFile f;
    // Sily is ordered N, Mx, My, Vx, Vy, while the record takes Vy (Sily[4]) before My and Vx.
    f.N_kN = s[0];
    f.Mx_kNm = s[1];
    f.Vy_kN = s[4];
    f.My_kNm = s[2];
    f.Vx_kN = s[3];
    f.P_kN = qv.Sila_na_srodnik == kTak ? s[5] : 0.0f;  // P on the web, only with the box ticked
    f.moving = kod(s[6]);
    f.Co_mm = s[7];
    f.side = kod(s[8]);  // the side dialog's code: 1 tensioned, 2 compressed, 0 not asked
    f.e_mm = s[9];
    return f;
}

exchange::NetSectionFile rekord_pos(const QV11& qv) {
    const auto& t = qv.Oslabienie;
    exchange::NetSectionFile pos;
    // Row 1 holds the mode in column 0. The force input sets it to 0 for holes and to 1 for an
    // eccentric connection.
    pos.mode = kod(t[1][0]);
    // Table rows 2 to 15 become record rows 0 to 13. Each row is the rounded code from column 3,
    // then columns 0 to 2.
    for (std::size_t i = 2; i <= 15; ++i) pos.rows[i - 2] = {kod(t[i][3]), t[i][0], t[i][1], t[i][2]};
    return pos;
}

exchange::LateralBucklingFile rekord_bel(const QV11& qv) {
    const auto& d = qv.Dane_zwichrzenia;
    exchange::LateralBucklingFile bel;
    bel.lo_mm = d[1];
    bel.bracing = kod(d[2]);
    bel.load = kod(d[3]);
    bel.restraint = kod(d[4]);
    bel.M2_kNm = d[5];
    bel.l1_mm = d[6];
    bel.ao_mm = d[7];
    bel.yc_mm = d[8];
    bel.welding = kod(d[9]);
    // Slot 10 goes out as a real and is not rounded like the codes in slots 2, 3, 4 and 9.
    bel.Mcr_kNm = exchange::Real(d[10]);
    bel.line11_first = d[11];
    return bel;
}

exchange::InteractionFile rekord_int(const QV11& qv) {
    exchange::InteractionFile f;
    for (std::size_t a = 0; a < 2; ++a) {
        // Zelmor takes line 3 of a case-3 axis as its equivalent moment, also where the end moment
        // M2 was given: the line then carries the equivalent moment of M2.
        f.axes[a] = {qv.Interakcja_rodzaj[a], end_moment_as_written_kNm(qv, a), case3_moment_kNm(qv, a)};
    }
    return f;
}

exchange::BucklingFile rekord_slu(const QV11& qv) {
    exchange::BucklingFile b;
    for (std::size_t a = 0; a < 2; ++a) {
        exchange::AxisBuckling& axis = b.axes[a];
        axis.frame_kind = qv.Rodzaj_ramy[a];
        // Only the remainder is written, so a scheme of 4 goes out as 1 and 3 as 0.
        axis.scheme = qv.Schemat_ramy[a] % 3;
        axis.end1_count = qv.Stezenia_k1[a];
        axis.end1 = {stezenie(qv, a), stezenie(qv, a + 2)};
        axis.end2_count = qv.Stezenia_k2[a];
        axis.end2 = {stezenie(qv, a + 4), stezenie(qv, a + 6)};
        axis.mu = qv.Mi[a];
        axis.length_mm = qv.Dl_wybocz[a];
        axis.length_slu_mm = qv.Dl_wybocz_slu[a];
        for (std::size_t e = 0; e < 2; ++e) {
            const KoniecRamy& end = qv.Rama_konce[a][e];
            b.frame_ends[a][e] = {exchange::Whole(end.kod), end.wartosci[0], end.wartosci[1]};
        }
    }
    // Index 2 of Mi and Dl_wybocz is the third, torsional entry next to the two axes.
    b.mu_torsion = qv.Mi[2];  // torsional buckling
    b.length_torsion_mm = qv.Dl_wybocz[2];
    return b;
}

void zapisz_web(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_section_file(rekord_web(qv), locale);
}

void zapisz_siw(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_forces_file(rekord_siw(qv), locale);
}

void zapisz_pos(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_net_section_file(rekord_pos(qv), locale);
}

std::string_view stan_scianek(Integer wybor_N, Integer wybor_M) {
    // The 1 choice wins over 2: N = 2 with M = 1 gives "1", N = 2 with M = 0 gives "2", and both 0
    // give "1".
    if (wybor_N == 1 || wybor_M == 1) return "1";
    if (wybor_N == 2 || wybor_M == 2) return "2";
    return "1";
}

exchange::StabilityFile rekord_stm(const QV11& qv) {
    exchange::StabilityFile stm;
    // Any text other than "2" becomes state 1.
    stm.state = stan_scianek(qv.Wybor_stat_N, qv.Wybor_stat_M) == "2" ? 2 : 1;
    return stm;
}

void zapisz_stm(std::ostream& out, const QV11& qv) {
    out << exchange::write_chosen_stability(rekord_stm(qv));
}

void zapisz_bel(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_lateral_buckling_file(rekord_bel(qv), locale);
}

void zapisz_int(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_interaction_file(rekord_int(qv), locale);
}

void zapisz_slu(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_buckling_file(rekord_slu(qv), locale);
}

void zapisz_zeb(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_ribs_file({qv.Sily[10], qv.Sily[11]}, locale);  // long and short ribs
}

exchange::GirderFile rekord_reb(const QV11& qv) {
    exchange::GirderFile g;
    // The marker is always 1; only Dane_rygla slots 1 to 8 vary.
    g.marker = exchange::Real(1);
    for (std::size_t k = 1; k <= 8; ++k) g.parameters[k] = exchange::SlotNumber(qv.Dane_rygla[k]);
    return g;
}

void zapisz_reb(std::ostream& out, const QV11& qv, const support::Locale& locale) {
    out << exchange::write_girder_file(rekord_reb(qv), locale);
}

void uzupelnij_dlugosci_zwichrzenia(QV11& qv) {
    auto& d = qv.Dane_zwichrzenia;
    // The order matters. With lo = 0 and l1 = 500, lo becomes 500 and the second test does
    // nothing. With both 0, both stay 0.
    if (d[1] == 0) d[1] = d[6];
    if (d[6] == 0) d[6] = d[1];
}

void kopiuj_dlugosci_slu(QV11& qv) {
    // Only the two axes are copied; the torsional length at index 2 has no copy.
    for (std::size_t a = 0; a < 2; ++a) qv.Dl_wybocz_slu[a] = qv.Dl_wybocz[a];
}

StepResult Zapisz_web(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kSectionFile, exchange::write_section_file(rekord_web(qv), ctx.locale));
}
StepResult Zapisz_siw(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kForcesFile, exchange::write_forces_file(rekord_siw(qv), ctx.locale));
}
StepResult Zapisz_pos(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kNetSectionFile,
                  exchange::write_net_section_file(rekord_pos(qv), ctx.locale));
}
StepResult Zapisz_stm(const QV11& qv, Context& ctx) {
    // The stability line takes no locale because it carries only a whole state.
    return zapisz(ctx, exchange::kStabilityFile, exchange::write_chosen_stability(rekord_stm(qv)));
}
StepResult Zapisz_bel(QV11& qv, Context& ctx) {
    // The lengths are completed before the record is built, so the file sees them. The state keeps
    // them even when the write fails.
    uzupelnij_dlugosci_zwichrzenia(qv);
    return zapisz(ctx, exchange::kLateralBucklingFile,
                  exchange::write_lateral_buckling_file(rekord_bel(qv), ctx.locale));
}
StepResult Zapisz_int(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kInteractionFile,
                  exchange::write_interaction_file(rekord_int(qv), ctx.locale));
}
StepResult Zapisz_slu(QV11& qv, Context& ctx) {
    // The copy is made before rekord_slu reads Dl_wybocz_slu, so the file carries the current
    // buckling lengths.
    kopiuj_dlugosci_slu(qv);
    return zapisz(ctx, exchange::kBucklingFile, exchange::write_buckling_file(rekord_slu(qv), ctx.locale));
}
StepResult Zapisz_zeb(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kRibsFile,
                  exchange::write_ribs_file({qv.Sily[10], qv.Sily[11]}, ctx.locale));
}
StepResult Zapisz_reb(const QV11& qv, Context& ctx) {
    return zapisz(ctx, exchange::kGirderFile, exchange::write_girder_file(rekord_reb(qv), ctx.locale));
}

}  // namespace core
