#include "engines/sendal/sendal.h"

#include "engines/common/section_files.h"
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
// to 13).
void read_web(Input<exchange::SectionFile>& web, MemberSection& s) {
    s.kind = web.byte(web->slot(1).whole);
    if (s.kind == 2) {
        web.byte(web->slot(2).whole);  // the welded code: the flags already describe the shape
    } else if (s.kind == 3) {
        s.member_type = web.byte(web->slot(2).whole);
        s.bracing_code = web.byte(web->slot(11).whole);
        s.l1_mm = web.within(web->slot(12).real, exchange::kLengthOrNone_mm, "l1", 12);
        s.Ad = web.within(web->slot(13).real, kLacingArea_cm2, "Ad", 13);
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

// The values of qvsys.par and NR of qvsys.npr that this member's computation takes as numbers:
// each must have been computed.
void require_needed(EngineRun& run, const ParRecord& par, BucklingInput& in) {
    MemberSection& s = in.section;
    const SectionProperties& p = par.properties;
    const auto needed = [&](const std::optional<double>& v, const char* quantity) {
        return run.result(v, quantity, exchange::kPropertiesFile, Engine::Ferrad);
    };
    s.A_cm2 = needed(p.A, "A");
    s.Ix_cm4 = needed(p.Ix, "Ix");
    s.Iy_cm4 = needed(p.Iy, "Iy");
    if (s.kind == 3 && par.totals) {
        s.A_w_cm2 = needed(par.totals->A_w, "A wielog");
        s.Ix_w_cm4 = needed(par.totals->Ix_w, "Ix wielog");
        s.Iy_w_cm4 = needed(par.totals->Iy_w, "Iy wielog");
    }
    // The buckling curve of a rolled I section follows h / bf.
    if (s.flag1 == 1 && s.flag17 == 1) {
        s.h_cm = needed(p.h, "h");
        s.bf_cm = needed(p.bf, "bf");
    }
    if (torsional_buckling_applies(s)) {
        s.IT_cm4 = needed(p.IT, "IT");
        s.Iomega_cm6 = needed(p.Iomega, "Iomega");
        s.ys_cm = needed(p.ys, "ys");
        in.NR_kN = run.result(in.NR_kN, "NR", exchange::kResistanceFile, Engine::Pirvex);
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
    auto siw = read_input(run, exchange::kForcesFile, exchange::read_forces_file);
    if (!siw) return;
    const double N = siw.real(siw->N_kN);
    // Only a member in compression buckles; qvsys.slu keeps the design application's lines.
    if (!run.ok() || N >= 0) return;

    BucklingInput in;
    auto stm = read_input(run, exchange::kStabilityFile, exchange::read_stability_file);
    if (!stm) return;
    in.psi = stm.real(stm->psi);
    if (!run.ok()) return;

    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    read_web(web, in.section);
    if (!run.ok()) return;

    auto par = read_input(run, exchange::kPropertiesFile, exchange::read_par, in.section.kind == 3);
    if (!par) return;
    take_properties(*par, in.section);
    if (!run.ok()) return;

    auto pop = read_input(run, exchange::kFlagsFile, exchange::read_pop);
    if (!pop) return;
    take_flags(*pop, in.section);
    if (!run.ok()) return;

    auto sta = read_input(run, exchange::kSteelFile, exchange::read_steel_file);
    if (!sta) return;
    in.fd_MPa = sta.real(sta->fd_MPa);
    if (!run.ok()) return;

    auto npr = read_input(run, exchange::kResistanceFile, exchange::read_resistance_file);
    if (!npr) return;
    in.NR_kN = npr.real(npr->NR_line());
    if (!run.ok()) return;

    auto slu = read_input(run, exchange::kBucklingFile, exchange::read_buckling_file);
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
    require_needed(run, *par, in);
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
