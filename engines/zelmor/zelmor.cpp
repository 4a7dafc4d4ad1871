#include "engines/zelmor/zelmor.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "engines/common/carried_forces.h"
#include "engines/common/engine_frame.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/common/shifted_moment.h"
#include "engines/zelmor/critical_moment.h"
#include "engines/zelmor/interaction.h"
#include "exchange/buckling_file.h"
#include "exchange/forces_file.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"
#include "exchange/steel_file.h"

namespace engines::zelmor {

namespace {

// The first `N` lines of a file as text, to be written back unchanged.
template <size_t N>
std::array<std::string, N> lines_as_text(InputFile& file) {
    std::array<std::string, N> lines;
    for (size_t i = 0; i < N; ++i) lines[i] = std::string(file.text().line(static_cast<int>(i) + 1));
    return lines;
}

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// Whether the interaction of a multi-branch member in compression takes the member's NRwielog
// (every arrangement but those of (58) with NR alone, 9 to 11 and 25 to 28).
bool multi_branch_uses_Nw(int arrangement) {
    return !((arrangement >= 9 && arrangement <= 11) || (arrangement >= 25 && arrangement <= 28));
}

// The moments in the section's axes: a channel's turned first (x parallel to the web: Mx' = -My,
// My' = Mx), then Mx' with the shift ex of the effective centroid, as for every other shape.
// Shifting a channel's member My before the turn would bend it the wrong way, with the flange
// tips that lost area in tension.
struct Moments {
    double Mx = 0.0, My = 0.0;
};
Moments section_moments(double N, double Mx, double My, double ex_cm, bool channel) {
    const Moments turned = channel ? Moments{-My, Mx} : Moments{Mx, My};
    return {shifted_moment(turned.Mx, N, ex_cm), turned.My};
}

LtbRecord read_record(Input<exchange::LateralBucklingFile>& bel) {
    LtbRecord r;
    r.lo_mm = bel.real(bel->lo_mm);
    r.bracing = bel.code(bel->bracing);
    // The codes as the wizard writes them (0 where the case asks none); which of them the case
    // takes is the critical moment's to say.
    r.load = bel.code(bel->load, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "WSKobc", 3);
    r.restraint = bel.code(bel->restraint, {0, 1, 2, 3}, "WSKwar", 4);
    r.M2_kNm = bel.real(bel->M2_kNm);
    r.l1_mm = bel.real(bel->l1_mm);
    r.ao_mm = bel.real(bel->ao_mm);
    r.yc_mm = bel.real(bel->yc_mm);
    r.welding = bel.code(bel->welding, {0, 1}, "WSKspaw", 9);
    r.Mcr_kNm = bel.real(bel->Mcr_kNm.value_or(exchange::Real(kNotComputed)));
    return r;
}

// One axis of qvsys.int: the case, M2 (cases 1 and 2 only) and the moment.
EndMoments read_end_moments(Input<exchange::InteractionFile>& file, int axis) {
    const exchange::EndMomentLines& lines = file->axes[static_cast<size_t>(axis)];
    EndMoments e;
    // 0 none, 1 to 3 from the end-moment dialog, 4 and 6 set by the check run.
    e.case_code = file.code(lines.case_code, {0, 1, 2, 3, 4, 6}, "przypadek M2", axis == 0 ? 1 : 4);
    if (e.case_code == 1 || e.case_code == 2) e.M2_kNm = file.real(lines.M2_kNm);
    e.M_kNm = file.real(lines.M_kNm);
    return e;
}

// The record as Zelmor writes it back: the values read, and Mcr.
exchange::LateralBucklingFile record_lines(const LtbRecord& r, const std::optional<double>& Mcr_kNm) {
    exchange::LateralBucklingFile f;
    f.lo_mm = r.lo_mm;
    f.bracing = r.bracing;
    f.load = r.load;
    f.restraint = r.restraint;
    f.M2_kNm = r.M2_kNm;
    f.l1_mm = r.l1_mm;
    f.ao_mm = r.ao_mm;
    f.yc_mm = r.yc_mm;
    f.welding = r.welding;
    if (Mcr_kNm) f.Mcr_kNm = exchange::Real(*Mcr_kNm);
    return f;
}

std::optional<exchange::Real> result(const std::optional<double>& v) {
    if (!v) return std::nullopt;
    return exchange::Real(*v);
}

LtbSection ltb_section(const SectionProperties& p) {
    LtbSection s;
    s.A_cm2 = value_of(p.A);
    s.Ix_cm4 = value_of(p.Ix);
    s.Iy_cm4 = value_of(p.Iy);
    s.IT_cm4 = value_of(p.IT);
    s.Iomega_cm6 = value_of(p.Iomega);
    s.tf_cm = value_of(p.tf);
    s.h_cm = value_of(p.h);
    s.bf_cm = value_of(p.bf);
    s.ys_cm = value_of(p.ys);
    s.rx_cm = value_of(p.rx);
    s.box_cm = value_of(p.box);
    s.boy_cm = value_of(p.boy);
    return s;
}

}  // namespace

void work(EngineRun& run) {
    auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{1, 3, 4, 17}, exchange::read_pop);
    if (!pop) return;
    const SectionFlags flags = *pop;
    if (!run.ok()) return;

    auto sta = read_input(run, exchange::kSteelFile, exchange::Used{1}, exchange::read_steel_file);
    if (!sta) return;
    const double fd = sta.real(sta->fd_MPa);
    if (!run.ok()) return;

    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return;
    const double N = siw.real(siw->N_kN);
    const double Mx = siw.real(siw->Mx_kNm);
    const double My = siw.real(siw->My_kNm);
    if (!run.ok()) return;

    auto stm = read_input(run, exchange::kStabilityFile, exchange::Used{4}, exchange::read_stability_file);
    if (!stm) return;
    stm.real(stm->psi);  // psi: the buckling factors already hold it
    const double ex = stm.real(stm->ex_cm);
    stm.real(stm->ey_cm);  // ey: not used for the moments
    if (!run.ok()) return;

    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    const int kind = take_section_kind(run, web);
    int arrangement = 0;
    if (run.ok() && kind == 3) arrangement = take_arrangement(run, web);
    if (!run.ok()) return;
    const bool multi_branch = kind == 3;

    // The second moments that choose the axis of lateral-torsional buckling, checked on their lines
    // and needed as numbers where a moment asks the buckling test (a member of two angles
    // crosswise, which carries none, has no Iy wielog); the other values of the step once it is
    // known to run.
    using namespace exchange::par_line;
    auto par_file = read_input(run, exchange::kPropertiesFile,
                               multi_branch ? exchange::Used{kIxWielog, kIyWielog} : exchange::Used{kIx, kIy},
                               exchange::read_par, multi_branch);
    if (!par_file) return;
    const ParRecord par = *par_file;
    if (!run.ok()) return;

    const Moments m = section_moments(N, Mx, My, ex, flags(17) == 2 && !multi_branch);
    // The moments the interaction takes: every one the member carries, whatever its size, with
    // the resistance computed for it (a smaller moment than 0.01 kNm is taken with fiL = 1).
    const CarriedForces carried = carried_forces(flags(17), kind, arrangement);
    const Moments taken{taken_force(m.Mx, carried.Mx), taken_force(m.My, carried.My)};

    // The end moments of both axes, for every shape (the check run writes the file before every run:
    // a tee's My, which its main window does not offer, is handed over and taken too).
    InteractionInput ii;
    std::array<std::string, 6> int_lines;
    {
        auto file = read_input(run, exchange::kInteractionFile, exchange::read_interaction_file);
        if (!file) return;
        ii.x = read_end_moments(file, 0);
        ii.y = read_end_moments(file, 1);
        if (!run.ok()) return;
        int_lines = lines_as_text<6>(file.file());
        const bool turned = flags(17) == 2 && !multi_branch;
        if (turned) std::swap(ii.x, ii.y);
        // An end moment about an axis whose moment is given as 0: the resistance engine computed
        // nothing about that axis, and the moment given is the end that names the member's.
        for (const auto& [end, given, file_axis] :
             {std::tuple{&ii.x, taken.Mx, turned ? 1 : 0}, std::tuple{&ii.y, taken.My, turned ? 0 : 1}}) {
            if (given == 0.0 && (end->case_code == 1 || end->case_code == 2) && end->M2_kNm != 0.0) {
                file.file().refuse({"M2", 3 * file_axis + 2, end->M2_kNm}, RefusalKind::value);
                return;
            }
        }
    }

    // Whether a moment acts about an axis and whether lateral-torsional buckling is asked are the
    // member's moment's to say (the larger of the moment given and the end moments), not the given
    // end's: no ratio jumps where the end given passes 0 or 0.01 kNm.
    const double member_x = member_moment(ii.x, taken.Mx), member_y = member_moment(ii.y, taken.My);
    const bool bent_x = force_present(member_x), bent_y = force_present(member_y);
    bool about_x = false, about_y = false;
    if (bent_x || bent_y) {
        const auto section_value = [&](const std::optional<double>& v, const char* quantity) {
            return run.result(v, quantity, exchange::kPropertiesFile, Engine::Ferrad);
        };
        const double Ix = multi_branch ? section_value(par.totals->Ix_w, "Ix wielog")
                                       : section_value(par.properties.Ix, "Ix");
        const double Iy = multi_branch ? section_value(par.totals->Iy_w, "Iy wielog")
                                       : section_value(par.properties.Iy, "Iy");
        if (!run.ok()) return;
        about_x = Iy * exchange::kStrongAxisFactor < Ix;
        about_y = Iy > Ix * exchange::kStrongAxisFactor;
    }
    const bool ltb_applies = (bent_x && about_x) || (bent_y && about_y);
    // The axis the record of lateral-torsional buckling is for: 1 x, 2 y.
    const int ltb_axis = bent_x && about_x ? 1 : bent_y && about_y ? 2 : 0;

    exchange::LateralBucklingResults bel;
    LtbRecord record;
    std::optional<double> Mcr_kNm;
    if (ltb_applies) {
        if (!par_file.check({kA, kIT, kIomega, kTf, kH, kBf, kYs, kRx, kBox, kBoy})) return;
        // The record's lines, Mcr only where it is given (bracing case 0); a multi-branch
        // member's l1 alone.
        auto file = read_input(run, exchange::kLateralBucklingFile,
                               multi_branch ? exchange::Used{6} : exchange::Used::lines(1, 9),
                               exchange::read_lateral_buckling_file);
        if (!file) return;
        if (multi_branch) {
            record.l1_mm = file.real(file->l1_mm);
            if (!run.ok()) return;
            bel.head = exchange::LateralBucklingResults::Head::as_read;
            bel.lines = lines_as_text<10>(file.file());
        } else {
            record = read_record(file);
            bel.head = exchange::LateralBucklingResults::Head::record;
            if (run.ok() && record.bracing == 0 && !file.check({10})) return;
            // "Mcr given" (bracing case 0) without an Mcr would leave the member unreduced.
            if (run.ok() && record.bracing == 0 && exchange::is_not_computed(record.Mcr_kNm))
                file.file().refuse({"Mcr", 10, record.Mcr_kNm}, RefusalKind::value);
        }
        if (!run.ok()) return;
    }

    // The record's other end moment, where it gives one, is an end moment of the member about the
    // axis of lateral-torsional buckling.
    if (ltb_applies && !multi_branch && ltb_axis != 0)
        (ltb_axis == 1 ? ii.x : ii.y).record_M2_kNm = record_end_moment_kNm(record);
    const bool moment_x = member_moment(ii.x, taken.Mx) != 0.0,
               moment_y = member_moment(ii.y, taken.My) != 0.0;

    const bool Nw_needed = multi_branch && N < -0.001 && multi_branch_uses_Nw(arrangement);
    exchange::Used npr_used;
    if (force_present(N)) npr_used.add(2);
    if (moment_x) npr_used.add(3);
    if (moment_y) npr_used.add(8);
    if (Nw_needed) npr_used.add(15);
    auto npr = read_input(run, exchange::kResistanceFile, npr_used, exchange::read_resistance_file);
    if (!npr) return;
    ii.NR_kN = npr.real(npr->NR_line());
    if (moment_x) ii.MRx_kNm = npr.real(npr->x_lines().MR);
    if (moment_y) ii.MRy_kNm = npr.real(npr->y_lines().MR);
    if (multi_branch) {
        ii.Nw_kN = npr.real(npr->multi_branch_lines().NRwielog);
        npr.real(npr->multi_branch_lines().psi1);  // psi1: already in NR
    }
    if (!run.ok()) return;
    // The resistances the checks divide by, where the resistance engine computes them; one at its
    // floor gives a large ratio.
    if (force_present(N)) ii.NR_kN = run.resistance(ii.NR_kN, "NR");
    if (moment_x) ii.MRx_kNm = run.resistance(ii.MRx_kNm, "MRx");
    if (moment_y) ii.MRy_kNm = run.resistance(ii.MRy_kNm, "MRy");
    if (Nw_needed) ii.Nw_kN = run.resistance(ii.Nw_kN, "NRwielog");
    if (!run.ok()) return;

    if (N < -0.001) {
        auto slu =
            read_input(run, exchange::kBucklingFile, exchange::Used{20, 21}, exchange::read_buckling_file);
        if (!slu) return;
        // The design application's buckling data without the factors the buckling engine adds.
        if (run.ok() && !exchange::holds_buckling_results(slu.file().text())) {
            run.fail(
                missing_result_text(Engine::Zelmor, "fix", exchange::kBucklingFile.engines, Engine::Sendal));
            return;
        }
        const auto factor = [&](const exchange::Real& value, const exchange::Range& range,
                                const char* quantity, int line) {
            return slu.within(value, range, quantity, line, RefusalKind::buckling_data);
        };
        ii.phi_x = factor(slu->phi_x, exchange::kReductionFactor, "fix", 20);
        ii.phi_y = factor(slu->phi_y, exchange::kReductionFactor, "fiy", 20);
        ii.phi_f = factor(slu->phi_torsion, exchange::kReductionFactor, "fif", 20);
        ii.lambda_x = factor(slu->lambda_bar_x, exchange::kSlenderness, "lambda_x_kreska", 21);
        ii.lambda_y = factor(slu->lambda_bar_y, exchange::kSlenderness, "lambda_y_kreska", 21);
        if (!run.ok()) return;
    }

    // Lateral-torsional buckling of the one axis that governs it.
    if (ltb_applies && record.l1_mm > 1.0001) {
        LtbInput in;
        in.axis = ltb_axis;
        in.sign = ltb_axis == 1 && m.Mx < 0 ? -1 : 1;
        if (in.axis != 0) {
            in.record = record;
            in.section = ltb_section(par.properties);
            in.shape = {flags(1), flags(3), flags(4), flags(17), kind};
            in.fd_MPa = fd;
            in.MRx_kNm = ii.MRx_kNm;
            in.MRy_kNm = ii.MRy_kNm;
            in.Mx_kNm = m.Mx;
            in.My_kNm = m.My;
            const LtbResult r = ltb_for_axis(in);
            if (r.missing) {
                run.fail(missing_result_text(Engine::Zelmor, *r.missing, exchange::kPropertiesFile.engines,
                                             Engine::Ferrad));
                return;
            }
            if (r.failure) {
                run.fail(*r.failure);
                return;
            }
            (in.axis == 1 ? bel.fiLx : bel.fiLy) = r.fiL;
            // Mcr is written only together with lambda_L.
            if (r.lambda_L) Mcr_kNm = r.Mcr_kNm;
            bel.l1_max_cm = r.l1_max_cm;
        }
    }
    bel.record = record_lines(record, Mcr_kNm);

    ii.N_kN = N;
    ii.Mx_kNm = taken.Mx;
    ii.My_kNm = taken.My;
    ii.fiLx = bel.fiLx;
    ii.fiLy = bel.fiLy;
    ii.flag1 = flags(1);
    ii.flag3 = flags(3);
    ii.flag4 = flags(4);
    ii.flag17 = flags(17);
    ii.kind = kind;
    ii.arrangement = arrangement;
    const InteractionResult interaction_result = interaction(ii);
    exchange::InteractionResults results;
    results.compression = N < -kNoForce;
    results.f52 = result(interaction_result.f52);
    results.f54 = result(interaction_result.f54);
    results.Tx = result(interaction_result.Tx);
    results.Ty = result(interaction_result.Ty);
    results.f39 = result(interaction_result.f39);
    results.Mbx_kNm = result(interaction_result.Mbx);
    results.Mby_kNm = result(interaction_result.Mby);

    const ResultFile bel_out(exchange::kLateralBucklingFile, exchange::write_lateral_buckling_results(bel));
    const ResultFile int_out(exchange::kInteractionFile,
                             exchange::write_interaction_results(int_lines, results));
    run.write_results({&bel_out, &int_out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Zelmor, work); }

}  // namespace engines::zelmor
