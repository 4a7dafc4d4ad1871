#include "engines/pirvex/pirvex.h"

#include <cmath>

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/status.h"
#include "engines/pirvex/npr_file.h"
#include "engines/pirvex/resistance.h"

namespace engines::pirvex {

namespace {

bool present(double v) { return std::fabs(v) > 0.01; }

// qvsys.siw: six forces; the point force's data when it acts; a channel's eccentricity of V.
bool read_forces(EngineRun& run, ResistanceInput& in, Forces& applied) {
    auto siw = run.open("qvsys.SIW");
    if (!siw) return false;
    applied.N = siw->real_ln();
    applied.Mx = siw->real_ln();
    applied.Vy = siw->real_ln();
    applied.My = siw->real_ln();
    applied.Vx = siw->real_ln();
    applied.P = siw->real_ln();
    if (applied.P > 0.01) {
        in.point.moving = siw->byte() == 1;
        siw->skip_lines();
        in.point.Co_mm = siw->real_ln();
        in.point.side = siw->byte();
        siw->skip_lines();
    } else {
        siw->skip_lines(3);
    }
    if (in.flags(17) == 2) in.e_mm = siw->real_ln();
    return run.ok();
}

bool read_web(EngineRun& run, ResistanceInput& in) {
    auto web = run.open("qvsys.WEB");
    if (!web) return false;
    in.section_kind = web->byte();
    web->skip_lines();
    if (in.section_kind == 2) {
        in.welded_code = web->byte();
    } else if (in.section_kind == 3) {
        in.arrangement = web->byte();
        web->skip_lines(9);
        in.bracing_code = web->byte();
        web->skip_lines();
        in.l1_mm = web->real_ln();
    }
    return run.ok();
}

// qvsys.STM: ψ and the nine values of each axis that carries a load (the others passed over).
bool read_stability(EngineRun& run, ResistanceInput& in) {
    auto stm = run.open("qvsys.STM");
    if (!stm) return false;
    const Forces& F = in.forces;
    stm->skip_lines();
    in.psi = stm->real_ln();
    stm->skip_lines(3);
    if (F.Mx != 0.0 || F.Vy != 0.0 || F.P != 0.0) {
        AxisStability& x = in.x;
        x.psiG = stm->real_ln(), x.Ave = stm->real_ln(), x.Mw = stm->real_ln(), x.MRw = stm->real_ln();
        stm->skip_lines();
        x.Wte = stm->real_ln(), x.Jwe = stm->real_ln(), x.Je = stm->real_ln(), x.fipminw = stm->real_ln();
    } else {
        stm->skip_lines(9);
    }
    if (F.My != 0.0 || F.Vx != 0.0) {
        AxisStability& y = in.y;
        y.psiG = stm->real_ln(), y.Ave = stm->real_ln(), y.Mw = stm->real_ln(), y.MRw = stm->real_ln();
        stm->skip_lines();
        y.Wte = stm->real_ln(), y.Jwe = stm->real_ln(), y.Je = stm->real_ln();
    }
    return run.ok();
}

bool read_classes(EngineRun& run, ResistanceInput& in) {
    auto kla = run.open("qvsys.KLA");
    if (!kla) return false;
    kla->skip_lines(2);
    for (int* c : {&in.class_web_compression, &in.class_bending_x, &in.class_bending_y, &in.class_shear_y,
                   &in.class_shear_x}) {
        *c = kla->byte();
        kla->skip_lines();
    }
    return run.ok();
}

bool read_section(EngineRun& run, ResistanceInput& in) {
    {
        auto par = run.open(kParFileName);
        if (!par) return false;
        ParRecord record = read_par(*par, in.section_kind == 3);
        in.section = record.properties;
        in.totals = record.totals;
    }
    if (!run.ok()) return false;
    {
        auto wrp = run.open(kWrpFileName);
        if (!wrp) return false;
        const PlasticReserve reserve = read_wrp(*wrp);
        in.alfapx = reserve.alfapx.value_or(kNotComputed);
        in.alfapy = reserve.alfapy.value_or(kNotComputed);
    }
    return run.ok() && read_design_strength(run, in.fd_MPa);
}

void work(EngineRun& run) {
    ResistanceInput in;
    {
        auto pop = run.open(kPopFileName);
        if (!pop) return;
        in.flags = read_pop(*pop);
    }
    Forces applied;
    if (!run.ok() || !read_forces(run, in, applied)) return;
    if (in.flags(4) != 0 && !read_rib_spacing(run, 3, in.point.a2_mm)) return;
    in.point.ribs = in.point.a2_mm > 0.0;
    double ex = 0.0;
    {
        auto stm = run.open("qvsys.STM");
        if (!stm) return;
        stm->skip_lines(3);
        ex = stm->real_ln();
        stm->real_ln();  // ey is read and not used
    }
    if (!run.ok() || !read_web(run, in)) return;
    const bool channel = in.flags(17) == 2 && (in.section_kind == 1 || in.section_kind == 2);
    in.forces = effective_forces(applied, ex, channel);
    const Forces& F = in.forces;
    if (!present(F.N) && F.Mx == 0.0 && F.My == 0.0 && F.Vx == 0.0 && F.Vy == 0.0 && F.P == 0.0) {
        run.fail("101 BRAK SIL WEWNETRZNYCH");
        return;
    }
    if (!read_stability(run, in) || !read_classes(run, in) || !read_section(run, in)) return;

    const ResistanceResult result = Oblicz_nosnosci(in);
    if (result.failure) {
        run.fail(*result.failure);
        return;
    }
    const NprContext context{F, in.section_kind == 3, in.point.moving && in.point.ribs};
    std::optional<std::string> non_finite;
    const ResultFile npr = npr_file(result.values, context, non_finite);
    if (non_finite) {
        run.fail(non_finite_text(Engine::Pirvex, *non_finite));
        return;
    }
    run.write_results({&npr});
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Pirvex, work); }

}  // namespace engines::pirvex
