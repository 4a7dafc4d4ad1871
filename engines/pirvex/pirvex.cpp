#include "engines/pirvex/pirvex.h"

#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/common/status.h"
#include "engines/pirvex/npr_file.h"
#include "engines/pirvex/resistance.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"

namespace engines::pirvex {

namespace {

// "29 BRAK WYNIKU ..." for a value the computation needed and an earlier engine did not compute.
std::string missing_text(const MissingValue& m) {
    using File = MissingValue::File;
    const bool stability = m.file == File::stability;
    const exchange::FileName& file = stability                 ? exchange::kStabilityFile
                                     : m.file == File::reserve ? exchange::kPlasticReserveFile
                                                               : exchange::kPropertiesFile;
    return missing_result_text(Engine::Pirvex, m.quantity, file.engines,
                               stability ? Engine::Varnok : Engine::Ferrad);
}

// qvsys.siw: six forces; the point force's data (lines 7 to 9, checked) when it acts; a channel's
// eccentricity of V.
bool read_forces(EngineRun& run, ResistanceInput& in, Forces& applied) {
    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return false;
    applied.N = siw.real(siw->N_kN);
    applied.Mx = siw.real(siw->Mx_kNm);
    applied.Vy = siw.real(siw->Vy_kN);
    applied.My = siw.real(siw->My_kNm);
    applied.Vx = siw.real(siw->Vx_kN);
    applied.P = siw.real(siw->P_kN);
    if (point_force_present(applied.P)) {
        if (!siw.check({7, 8, 9})) return false;
        in.point.moving = siw.code(siw->moving) == 1;
        in.point.Co_mm = siw.real(siw->Co_mm);
        in.point.tension_side = siw.code(siw->side) == 1;
    }
    if (in.flags(17) == 2) in.e_mm = siw.real(siw->e_mm);
    return run.ok();
}

// qvsys.web: the section kind, the welded code or arrangement (slot 2) and for a multi-branch
// member the bracing code and the spacing of its battens or lacing nodes (slots 11 and 12).
bool read_web(EngineRun& run, ResistanceInput& in) {
    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return false;
    in.section_kind = take_section_kind(run, web);
    if (!run.ok()) return false;
    if (in.section_kind == 2) {
        in.welded_code = take_welded_code(run, web);
    } else if (in.section_kind == 3) {
        in.arrangement = take_arrangement(run, web);
        if (!run.ok()) return false;
        in.bracing_code = web.code(web->slot(11).whole, exchange::kBracingCodes, "rodzaj stezen", 11);
        in.l1_mm = web.within(web->slot(12).real, exchange::kLengthOrNone_mm, "l1", 12);
    }
    return run.ok();
}

// ψ and the values of each axis that carries a load (the others passed over), as written: a
// value the computation needs that the bent-wall engine did not compute (the files of two
// different force sets) is named by the computation and refused.
bool read_stability(Input<exchange::StabilityFile>& stm, ResistanceInput& in) {
    const Forces& F = in.forces;
    const bool x = F.Mx != 0.0 || F.Vy != 0.0 || F.P != 0.0, y = F.My != 0.0 || F.Vx != 0.0;
    exchange::Used used{2};
    if (x) used.add({6, 7, 8, 9, 11, 12, 13, 14});
    if (y) used.add({15, 16, 17, 18, 20, 21, 22});
    if (!stm.check(used)) return false;
    in.psi = stm.real(stm->psi);
    if (x) {
        const exchange::AxisStability v = stm->axis_x();
        AxisStability& a = in.x;
        a.psiG = stm.real(v.psiG), a.Ave = stm.real(v.Ave), a.Mw = stm.real(v.Mw), a.MRw = stm.real(v.MRw);
        a.Wte = stm.real(v.Wte), a.Jwe = stm.real(v.Jwe), a.Je = stm.real(v.Je),
        a.fipminw = stm.real(v.fipminw);
    }
    if (y) {
        const exchange::AxisStability v = stm->axis_y();
        AxisStability& a = in.y;
        a.psiG = stm.real(v.psiG), a.Ave = stm.real(v.Ave), a.Mw = stm.real(v.Mw), a.MRw = stm.real(v.MRw);
        a.Wte = stm.real(v.Wte), a.Jwe = stm.real(v.Jwe), a.Je = stm.real(v.Je);
    }
    return stm.file().ok();
}

bool read_classes(EngineRun& run, ResistanceInput& in) {
    auto kla =
        read_input(run, exchange::kClassesFile, exchange::Used{3, 4, 5, 6, 7}, exchange::read_classes_file);
    if (!kla) return false;
    in.class_web_compression = kla.code(kla->web);
    in.class_bending_x = kla.code(kla->bending_x);
    in.class_bending_y = kla.code(kla->bending_y);
    in.class_shear_y = kla.code(kla->shear_y);
    in.class_shear_x = kla.code(kla->shear_x);
    return run.ok();
}

// The section properties this engine takes (with the areas that tell whether the section has a
// shear area), the plastic reserve factor of each loaded axis and fd.
bool read_section(EngineRun& run, ResistanceInput& in) {
    {
        using namespace exchange::par_line;
        exchange::Used used{kA,  kAvx, kAvy, kIx, kWx, kWxmax, kIy,  kWy,
                            kTw, kTf,  kH,   kBf, kTx, kHx,    kBox, kBoy};
        if (in.section_kind == 3) used.add({kAWielog, kWxWielog, kWyWielog});
        auto par = read_input(run, exchange::kPropertiesFile, used, exchange::read_par, in.section_kind == 3);
        if (!par) return false;
        in.section = par->properties;
        in.totals = par->totals;
    }
    if (!run.ok()) return false;
    {
        const Forces& F = in.forces;
        exchange::Used used;
        if (F.Mx != 0.0 || F.Vy != 0.0) used.add(1);
        if (F.My != 0.0 || F.Vx != 0.0) used.add(2);
        auto wrp = read_input(run, exchange::kPlasticReserveFile, used, exchange::read_wrp);
        if (!wrp) return false;
        in.alfapx = wrp->alfapx.value_or(kNotComputed);
        in.alfapy = wrp->alfapy.value_or(kNotComputed);
    }
    return run.ok() && read_design_strength(run, in.fd_MPa);
}

void work(EngineRun& run) {
    ResistanceInput in;
    {
        auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{1, 3, 4, 5, 6, 9, 12, 13, 17},
                              exchange::read_pop);
        if (!pop) return;
        in.flags = *pop;
    }
    Forces applied;
    if (!run.ok() || !read_forces(run, in, applied)) return;
    if (in.flags(4) != 0 && !read_rib_spacing(run, Ribs::short_ribs, in.point.a2_mm)) return;
    in.point.ribs = in.point.a2_mm > 0.0;
    // qvsys.STM, read once: the shift ex of the effective centroid now (ey is taken and not
    // used), the rest once the forces are known.
    auto stm = read_input(run, exchange::kStabilityFile, exchange::Used{4}, exchange::read_stability_file);
    if (!stm) return;
    const double ex = stm.real(stm->ex_cm);
    stm.real(stm->ey_cm);
    if (!run.ok() || !read_web(run, in)) return;
    const bool channel = in.flags(17) == 2 && (in.section_kind == 1 || in.section_kind == 2);
    in.forces =
        effective_forces(applied, ex, channel, carried_forces(in.flags(17), in.section_kind, in.arrangement));
    const Forces& F = in.forces;
    // No force above 0.01 in magnitude, as the design application counts forces absent.
    if (!force_present(F.N) && !force_present(F.Mx) && !force_present(F.My) && !force_present(F.Vx) &&
        !force_present(F.Vy) && F.P == 0.0) {
        run.fail("101 BRAK SIL WEWNETRZNYCH");
        return;
    }
    if (!read_stability(stm, in) || !read_classes(run, in) || !read_section(run, in)) return;

    const ResistanceResult result = Oblicz_nosnosci(in);
    if (result.missing) {
        run.fail(missing_text(*result.missing));
        return;
    }
    if (result.failure) {
        run.fail(*result.failure);
        return;
    }
    const NprContext context{F, in.section_kind == 3, in.point.moving && in.point.ribs};
    const ResultFile npr(exchange::kResistanceFile,
                         exchange::write_resistance_file(npr_record(result.values, context)));
    run.write_results({&npr});
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Pirvex, work); }

}  // namespace engines::pirvex
