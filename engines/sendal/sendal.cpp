#include "engines/sendal/sendal.h"

#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/sendal/member_buckling.h"
#include "engines/sendal/slu_file.h"
#include "exchange/forces_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"
#include "exchange/steel_file.h"

namespace engines::sendal {

namespace {

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// The lacing value of a multi-branch member: an area, 0 for battened members.
constexpr exchange::Range kLacingArea_cm2{exchange::kArea_cm2.low, exchange::kArea_cm2.high, true};

// The section kind and, for a multi-branch member, its type and battens or lacing (slots 2 and 11
// to 13, and 14 of a member laced in two planes).
void read_web(EngineRun& run, Input<exchange::SectionFile>& web, MemberSection& s) {
    s.kind = take_section_kind(run, web);
    if (!run.ok()) return;
    if (s.kind == 2) {
        take_welded_code(run, web);  // the welded code: the flags already describe the shape
    } else if (s.kind == 3) {
        s.member_type = take_arrangement(run, web);
        if (!run.ok()) return;
        s.bracing_code = web.code(web->slot(11).whole, exchange::kBracingCodes, "rodzaj stezen", 11);
        s.l1_mm = web.within(web->slot(12).real, exchange::kLengthOrNone_mm, "l1", 12);
        s.Ad = web.within(web->slot(13).real, kLacingArea_cm2, "Ad", 13);
        if (laced_in_two_planes(s)) s.Ad_y = web.within(web->slot(14).real, kLacingArea_cm2, "Ad", 14);
        // A laced member without its bars (a kept section or a handed-over member that carries
        // none) is refused naming the missing lacing.
        if (run.ok())
            if (const auto missing = missing_lacing(s)) run.fail(*missing);
    }
}

void take_properties(const ParRecord& par, MemberSection& s) {
    const SectionProperties& p = par.properties;
    s.A_cm2 = value_of(p.A);
    s.Ix_cm4 = value_of(p.Ix);
    s.Iy_cm4 = value_of(p.Iy);
    s.IT_cm4 = value_of(p.IT);
    s.Iomega_cm6 = value_of(p.Iomega);
    s.h_cm = value_of(p.h);
    s.bf_cm = value_of(p.bf);
    s.ys_cm = value_of(p.ys);
    if (par.totals) {
        s.A_w_cm2 = value_of(par.totals->A_w);
        s.Ix_w_cm4 = value_of(par.totals->Ix_w);
        s.Iy_w_cm4 = value_of(par.totals->Iy_w);
        s.ax_w_cm = par.totals->ax_cm;
        s.ay_w_cm = par.totals->ay_cm;
    }
}

// The values of qvsys.par and NR of qvsys.npr that this member's computation takes: checked on
// their lines, and each must have been computed; a value the computation does not take may be
// not computed (two angles crosswise have no Iy wielog). NR enters the torsional buckling only;
// the resistance engine leaves it not computed for an axial force of 0.01 kN or less, which counts
// as absent, and the torsional factor then stays 1.
void require_needed(EngineRun& run, Input<ParRecord>& par_file, Input<exchange::ResistanceFile>& npr,
                    double N, BucklingInput& in) {
    using namespace exchange::par_line;
    MemberSection& s = in.section;
    const ParRecord& par = *par_file;
    const SectionProperties& p = par.properties;
    const bool rolled_i = s.flag1 == 1 && s.flag17 == 1;
    const bool torsion = torsional_buckling_applies(s);
    exchange::Used used;
    if (rolled_i) used.add({kH, kBf});
    if (torsion) used.add({kIT, kIomega, kYs});
    if (!par_file.check(used)) return;
    const bool NR_needed = torsion && force_present(N);
    if (NR_needed && !npr.check({2})) return;
    const auto needed = [&](const std::optional<double>& v, const char* quantity) {
        return run.result(v, quantity, exchange::kPropertiesFile, Engine::Ferrad);
    };
    if (s.kind != 3) {
        s.A_cm2 = needed(p.A, "A");
        s.Ix_cm4 = needed(p.Ix, "Ix");
        s.Iy_cm4 = needed(p.Iy, "Iy");
    } else if (par.totals) {
        // The member's buckling takes its totals; the branch between battens or lacing nodes its
        // area and its second moment about the axis it buckles about.
        s.A_w_cm2 = needed(par.totals->A_w, "A wielog");
        s.Ix_w_cm4 = needed(par.totals->Ix_w, "Ix wielog");
        if (!crosswise_angles(s)) {
            s.Iy_w_cm4 = needed(par.totals->Iy_w, "Iy wielog");
            s.A_cm2 = needed(p.A, "A");
            if (branch_buckles_about_y(s))
                s.Iy_cm4 = needed(p.Iy, "Iy");
            else
                s.Ix_cm4 = needed(p.Ix, "Ix");
        }
    }
    // The buckling curve of a rolled I section follows h / bf.
    if (rolled_i) {
        s.h_cm = needed(p.h, "h");
        s.bf_cm = needed(p.bf, "bf");
    }
    if (torsion) {
        s.IT_cm4 = needed(p.IT, "IT");
        s.Iomega_cm6 = needed(p.Iomega, "Iomega");
        s.ys_cm = needed(p.ys, "ys");
        if (NR_needed) in.NR_kN = run.resistance(in.NR_kN, "NR");
    }
}

void take_flags(const SectionFlags& flags, MemberSection& s) {
    s.flag1 = flags(1);
    s.flag3 = flags(3);
    s.flag4 = flags(4);
    s.flag5 = flags(5);
    s.flag6 = flags(6);
    s.flag17 = flags(17);
}

}  // namespace

void work(EngineRun& run) {
    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return;
    const double N = siw.real(siw->N_kN);
    // Only a member in compression buckles; qvsys.slu keeps the design application's lines.
    if (!run.ok() || N >= 0) return;

    BucklingInput in;
    auto stm = read_input(run, exchange::kStabilityFile, exchange::Used{2}, exchange::read_stability_file);
    if (!stm) return;
    in.psi = stm.real(stm->psi);
    if (!run.ok()) return;

    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    read_web(run, web, in.section);
    if (!run.ok()) return;

    using namespace exchange::par_line;
    exchange::Used par_used{kA, kIx, kIy};
    if (in.section.kind == 3) par_used.add({kAWielog, kIxWielog, kIyWielog, kAxWielog, kAyWielog});
    auto par = read_input(run, exchange::kPropertiesFile, par_used, exchange::read_par, in.section.kind == 3);
    if (!par) return;
    take_properties(*par, in.section);
    if (!run.ok()) return;

    auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{1, 3, 4, 5, 6, 17}, exchange::read_pop);
    if (!pop) return;
    take_flags(*pop, in.section);
    if (!run.ok()) return;

    auto sta = read_input(run, exchange::kSteelFile, exchange::Used{1}, exchange::read_steel_file);
    if (!sta) return;
    in.fd_MPa = sta.real(sta->fd_MPa);
    if (!run.ok()) return;

    // NR (line 2) is checked once it is known to be needed.
    auto npr = read_input(run, exchange::kResistanceFile, exchange::Used{}, exchange::read_resistance_file);
    if (!npr) return;
    in.NR_kN = npr.real(npr->NR_line());
    if (!run.ok()) return;

    // The two axis blocks, and line 19 for a section that buckles in torsion.
    exchange::Used slu_used = exchange::Used::lines(1, 18);
    if (torsional_buckling_applies(in.section)) slu_used.add(19);
    auto slu = read_input(run, exchange::kBucklingFile, slu_used, exchange::read_buckling_file);
    if (!slu) return;
    std::optional<std::string> shape_failure;
    const SluInput data = read_slu(slu, shape_failure);
    if (!run.ok()) return;
    if (shape_failure) {
        run.fail(*shape_failure);
        return;
    }
    in.blocks = data.blocks;
    in.mu_phi = data.mu_phi;
    in.l_phi_mm = data.l_phi_mm;
    require_needed(run, par, npr, N, in);
    if (!run.ok()) return;

    const BucklingResult result = member_buckling(in);
    if (result.failure) {
        run.fail(*result.failure);
        return;
    }
    // The design application's lines that the file keeps, from the one reading of it.
    const ResultFile out = slu_file(slu.file().text(), result, data);
    run.write_results({&out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Sendal, work); }

}  // namespace engines::sendal
