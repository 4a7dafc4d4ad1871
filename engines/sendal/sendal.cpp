#include "engines/sendal/sendal.h"

#include "engines/common/exchange_file_names.h"
#include "engines/common/line_positions.h"
#include "engines/common/section_files.h"
#include "engines/sendal/member_buckling.h"
#include "engines/sendal/slu_file.h"

namespace engines::sendal {

namespace {

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// The section kind and, for a multi-branch member, its type and battens or lacing.
void read_web(InputFile& web, MemberSection& s) {
    s.kind = web.byte();
    web.skip_lines();
    if (s.kind == 2) {
        web.byte();  // the welded code: the flags already describe the shape
    } else if (s.kind == 3) {
        s.member_type = web.byte();
        go_to_line(web, 11);
        s.bracing_code = web.byte();
        web.skip_lines();
        s.l1_mm = web.real_ln();
        s.Ad = web.real_ln();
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
    auto siw = run.open(kSiwFileName);
    if (!siw) return;
    const double N = siw->real_ln();
    // Only a member in compression buckles; qvsys.slu keeps the design application's lines.
    if (!run.ok() || N >= 0) return;

    BucklingInput in;
    auto stm = run.open(kStmFileName);
    if (!stm) return;
    stm->skip_lines();
    in.psi = stm->real_ln();
    if (!run.ok()) return;

    auto web = run.open(kWebFileName);
    if (!web) return;
    read_web(*web, in.section);
    if (!run.ok()) return;

    auto par = run.open(kParFileName);
    if (!par) return;
    take_properties(read_par(*par, in.section.kind == 3), in.section);
    if (!run.ok()) return;

    auto pop = run.open(kPopFileName);
    if (!pop) return;
    take_flags(read_pop(*pop), in.section);
    if (!run.ok()) return;

    auto sta = run.open(kStaFileName);
    if (!sta) return;
    in.fd_MPa = sta->real_ln();
    if (!run.ok()) return;

    auto npr = run.open(kNprFileName);
    if (!npr) return;
    go_to_line(*npr, 2);
    in.NR_kN = npr->real_ln();
    if (!run.ok()) return;

    auto slu = run.open(kSluFileName);
    if (!slu) return;
    std::optional<std::string> shape_failure;
    const SluInput data = read_slu(*slu, shape_failure);
    if (!run.ok()) return;
    if (shape_failure) {
        run.fail(*shape_failure);
        return;
    }
    in.blocks = data.blocks;
    in.mu_phi = data.mu_phi;
    in.l_phi_mm = data.l_phi_mm;

    const BucklingResult result = member_buckling(in);
    if (result.failure) {
        run.fail(*result.failure);
        return;
    }
    const auto kept = first_lines(run, kSluFileName, kKeptLines);
    if (!run.ok()) return;
    const ResultFile out = slu_file(kept, result, data);
    run.write_results({&out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Sendal, work); }

}  // namespace engines::sendal
