/*
 * Derives, from the exchange files, the axis about which lateral-torsional buckling governs, and
 * prepares the end-moment data for the interaction of compression with bending on each bending
 * axis. Os_mocna gathers forces, the effective-centroid shift and second moments into a
 * DaneZwichrzenia for governing_ltb_axis. Dane_interakcji fills Interakcja_rodzaj, Interakcja_M
 * and Interakcja_M2 directly or through the GL4 dialog, and store_end_moments fills the same
 * fields for the axis Os_ramy from a typed moment. The last helpers read those fields back to give
 * the moments written for Zelmor.
 */
#include "app/core/interaction.h"

#include <cmath>

#include "app/core/dialog_step.h"
#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/program_files.h"
#include "app/core/section_types.h"
#include "exchange/equivalent_moment.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/stability_file.h"

namespace core {

namespace {

// The moment the effective section of a compressed class-4 section carries, as Zelmor takes it:
// M + N·e/100 [kNm], the applied M where that is the larger in magnitude.
double shifted_moment(double M_kNm, double N_kN, double e_cm) {
    // With M 10, N 200 and e 2 the shifted moment is 14 and is taken; with N -200 it is 6, and
    // |10| > |6| keeps 10.
    const double shifted = M_kNm + N_kN * e_cm / 100.0;
    return std::fabs(M_kNm) > std::fabs(shifted) ? M_kNm : shifted;
}

Failure unreadable(std::string_view name) { return {"Błąd czytania pliku " + std::string(name) + "."}; }

}  // namespace

Integer governing_ltb_axis(const DaneZwichrzenia& d) {
    const double Mx_turned = d.ceownik ? -d.My_kNm : d.Mx_kNm;
    const double My_turned = d.ceownik ? d.Mx_kNm : d.My_kNm;
    // Only Mx' takes the shift; My' is compared unshifted.
    const double Mx = shifted_moment(Mx_turned, d.N_kN, d.ex_cm);
    // The engine's axes: x' is the program's y for a channel.
    const Integer x_axis = d.ceownik ? 2 : 1;
    const Integer y_axis = d.ceownik ? 1 : 2;
    // With Ix 1000 and Iy 990, 990·1.005 = 994.95 < 1000, so x' governs if its moment is present.
    // The two ratio tests cannot both hold, and x' is tried first.
    if (exchange::force_present(Mx) && d.Iy_cm4 * exchange::kStrongAxisFactor < d.Ix_cm4) return x_axis;
    if (exchange::force_present(My_turned) && d.Iy_cm4 > d.Ix_cm4 * exchange::kStrongAxisFactor)
        return y_axis;
    return 0;
}

StepResult Os_mocna(QV11& qv, Context& ctx) {
    // Reset before any file is read, so every failing return leaves Zwichrzenie 0 and both flags
    // at 1.
    qv.Zwichrzenie = 0;
    qv.Wsk_zwich_x = 1;
    qv.Wsk_zwich_y = 1;
    DaneZwichrzenia d;
    d.ceownik = ceownik_osie_zamienione(qv.Typ_przekroju);

    const auto siw_bytes = read_exchange_file(ctx.program_dir, exchange::kForcesFile);
    if (!siw_bytes) return siw_bytes.failure();
    const exchange::ForcesFile siw = exchange::read_forces_file(*siw_bytes);
    if (siw.N_kN.unreadable || siw.Mx_kNm.unreadable || siw.My_kNm.unreadable)
        return unreadable(exchange::kForcesFile.application);
    d.N_kN = siw.N_kN.value;
    d.Mx_kNm = siw.Mx_kNm.value;
    d.My_kNm = siw.My_kNm.value;

    const auto stm_bytes = read_exchange_file(ctx.program_dir, exchange::kStabilityFile);
    if (!stm_bytes) return stm_bytes.failure();
    const exchange::StabilityFile stm = exchange::read_stability_file(*stm_bytes);
    if (stm.ex_cm.unreadable) return unreadable(exchange::kStabilityFile.application);
    d.ex_cm = stm.ex_cm.value;

    const auto par_bytes = read_exchange_file(ctx.program_dir, exchange::kPropertiesFile);
    if (!par_bytes) return par_bytes.failure();
    // The first section value chooses the multi-branch layout of qvsys.par, and with it the
    // positions the second moments are taken from.
    const bool wielogaleziowy = qv.Przekroj[1].value() >= 3;
    const auto par = czytaj_wartosci_par(*par_bytes, wielogaleziowy);
    if (!par) return par.failure();
    d.Ix_cm4 = par->wartosci[wielogaleziowy ? 31 : 5];
    d.Iy_cm4 = par->wartosci[wielogaleziowy ? 33 : 10];
    // Zelmor turns no multi-branch member's moments.
    d.ceownik = d.ceownik && !wielogaleziowy;

    qv.Zwichrzenie = governing_ltb_axis(d);
    // Only the governing axis has its flag cleared; 0 clears neither.
    if (qv.Zwichrzenie == 1) qv.Wsk_zwich_x = 0;
    if (qv.Zwichrzenie == 2) qv.Wsk_zwich_y = 0;
    return std::nullopt;
}

StepResult Dane_interakcji(QV11& qv, Context& ctx) {
    // Cleared first so that an axis left to the dialog starts from case 0.
    qv.Interakcja_rodzaj = {0, 0};
    if (qv.Grupa_przekroju == 2) {
        qv.Interakcja_M2 = {};
        return Zapisz_int(qv, ctx);
    }
    for (std::size_t axis = 0; axis < 2; ++axis) {
        // Sily 1 is Mx and Sily 2 is My, so axis 0 is x and axis 1 is y.
        const Single M = qv.Sily[1 + axis];
        auto& m2 = qv.Interakcja_M2[axis];
        const Integer button = qv.Nr_mi[axis];
        if (button == 2 || button == 6) {
            // m = 2 (cantilever) and m = 0.0: the scheme fixes the end moments.
            qv.Interakcja_rodzaj[axis] = button == 2 ? 4 : 6;
            m2 = {M, 0};
            qv.Interakcja_M[axis] = M;
        } else if (!exchange::force_given(M)) {
            // No dialog for so small a moment; Zelmor still takes it, as the moment given of case
            // 0 on line 3 (β = 1).
            m2 = {0, M};
            qv.Interakcja_M[axis] = M;
        } else {
            // Os_ramy tells the GL4 dialog which axis it is asking about.
            qv.Os_ramy = static_cast<Integer>(axis);
            show_dialog(qv, ctx, "GL4");
        }
    }
    return Zapisz_int(qv, ctx);
}

bool end_moment_buckling_case(Integer c) { return c == 3 || c == 5 || c == 7; }
bool middle_moment_buckling_case(Integer c) { return c == 0 || c == 1 || c == 4; }

void store_end_moments(QV11& qv, std::optional<Single> M2_kNm) {
    // Os_ramy 1 selects the y axis; any other value selects x.
    const std::size_t a = qv.Os_ramy == 1 ? 1 : 0;
    const Integer c = qv.Nr_mi[a];
    const Single M2 = M2_kNm.value_or(qv.Sily[1 + a]);
    qv.Interakcja_M[a] = qv.Sily[1 + a];
    auto& kind = qv.Interakcja_rodzaj[a];
    auto& m2 = qv.Interakcja_M2[a];
    // Cases in neither list leave the kind and M2 of the axis unchanged; only Interakcja_M is
    // updated.
    if (end_moment_buckling_case(c)) {
        kind = c == 7 ? 2 : 1;
        m2 = {M2, 0};
    } else if (middle_moment_buckling_case(c)) {
        kind = 3;
        m2 = qv.Moment_srodkowy[a] == kTak ? std::array<Single, 2>{0, M2} : std::array<Single, 2>{M2, 0};
    }
}

bool case3_by_end_moment(const QV11& qv, std::size_t axis) {
    return qv.Interakcja_rodzaj[axis] == 3 && qv.Moment_srodkowy[axis] != kTak;
}

Single end_moment_as_written_kNm(const QV11& qv, std::size_t axis) {
    const Single m2 = qv.Interakcja_M2[axis][0];
    // An applied moment of 0 counts as not positive, so M2 is negated: with Sily -20 and M2 15 it
    // is written as -15.
    return qv.Sily[1 + axis] > 0 ? m2 : -m2;
}

Single case3_moment_kNm(const QV11& qv, std::size_t axis) {
    const auto& m2 = qv.Interakcja_M2[axis];
    // Given by the middle moment, the stored second value is taken as it is; otherwise the
    // equivalent moment of the applied and written end moments is used.
    if (!case3_by_end_moment(qv, axis)) return m2[1];
    return static_cast<Single>(
        exchange::end_moment_equivalent_kNm(qv.Sily[1 + axis], end_moment_as_written_kNm(qv, axis)));
}

}  // namespace core
