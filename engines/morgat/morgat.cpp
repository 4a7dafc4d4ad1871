#include "engines/morgat/morgat.h"

#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/morgat/bending_class.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"

namespace engines::morgat {

namespace {

ResultFile kla_file(const Classes& c) {
    exchange::ClassesFile classes;
    classes.form = exchange::ClassesFile::Form::bending;
    classes.section = c.section;
    classes.compression = c.compression;
    classes.web = c.web;
    classes.bending_x = c.bending_x;
    classes.bending_y = c.bending_y;
    classes.shear_y = c.shear_y;
    classes.shear_x = c.shear_x;
    return ResultFile(exchange::kClassesFile, exchange::write_classes_file(classes));
}

// Flags, classes in compression, forces and the shift of the effective section.
bool read_first_inputs(EngineRun& run, BendingClassInput& in, SectionFlags& flags, Loads& applied, double& ex,
                       double& ey) {
    {
        auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{3, 4, 7, 12, 14, 15, 17},
                              exchange::read_pop);
        if (!pop) return false;
        flags = *pop;
    }
    if (!run.ok()) return false;
    {
        auto kla =
            read_input(run, exchange::kClassesFile, exchange::Used{1, 2, 3}, exchange::read_classes_file);
        if (!kla) return false;
        in.classes.section = kla.code(kla->section);
        in.classes.compression = kla.code(kla->compression);
        in.classes.web = kla.code(kla->web);
    }
    if (!run.ok()) return false;
    {
        auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
        if (!siw) return false;
        in.N_kN = siw.real(siw->N_kN);
        applied.Mx = siw.real(siw->Mx_kNm);
        applied.Vy = siw.real(siw->Vy_kN);
        applied.My = siw.real(siw->My_kNm);
        applied.Vx = siw.real(siw->Vx_kN);
        in.P_kN = siw.real(siw->P_kN);
    }
    if (!run.ok()) return false;
    if (in.N_kN < -kNoForce) {
        auto stm =
            read_input(run, exchange::kStabilityFile, exchange::Used{4, 5}, exchange::read_stability_file);
        if (!stm) return false;
        ex = stm.real(stm->ex_cm);
        ey = stm.real(stm->ey_cm);
    }
    return run.ok();
}

// The section data of the class work: the walls that carry each shear force present, walls or
// tube, fd and the rib spacing.
bool read_section(EngineRun& run, BendingClassInput& in, int wall_count) {
    {
        using namespace exchange::par_line;
        exchange::Used used;
        if (std::fabs(in.loads.Vy) > 0.001) used.add({kTx, kHx});
        if (std::fabs(in.loads.Vx) > 0.001) used.add({kTy, kHy});
        auto par = read_input(run, exchange::kPropertiesFile, used, exchange::read_par, false);
        if (!par) return false;
        const SectionProperties& p = par->properties;
        in.tx = p.tx.value_or(kNotComputed);
        in.hx = p.hx.value_or(kNotComputed);
        in.ty = p.ty.value_or(kNotComputed);
        in.hy = p.hy.value_or(kNotComputed);
    }
    if (!run.ok()) return false;
    if (in.symmetry != 0) {
        auto tos =
            read_input(run, exchange::kWallsFile, exchange::Used::all(), exchange::read_tos, wall_count);
        if (!tos) return false;
        in.walls = tos->walls;
    } else if (!read_round_tube(run, in.D_cm, in.t_cm)) {
        return false;
    }
    return run.ok() && read_design_strength(run, in.fd_MPa) &&
           read_rib_spacing(run, Ribs::long_ribs, in.rib_spacing_mm);
}

void work(EngineRun& run) {
    BendingClassInput in;
    SectionFlags flags;
    Loads applied;
    double ex = 0.0, ey = 0.0;
    if (!read_first_inputs(run, in, flags, applied, ex, ey)) return;
    // The section kind (qvsys.web slot 1) and, once loads are found, a multi-branch member's
    // arrangement (slot 2), which says which of them the member carries.
    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    in.section_kind = take_section_kind(run, web);
    if (!run.ok()) return;
    // A channel's loads in its section axes first, so that the shift acts in those axes.
    const bool channel = flags(17) == 2 && in.section_kind < 3;
    Loads loads = shifted_moments(in.N_kN, channel ? turned_to_channel_axes(applied) : applied, ex, ey);

    const auto loaded = [](const Loads& l) {
        return l.Mx != 0.0 || l.Vy != 0.0 || l.My != 0.0 || l.Vx != 0.0;
    };
    if (loaded(loads)) {
        if (in.section_kind == 3) in.arrangement = take_arrangement(run, web);
        if (!run.ok()) return;
        loads = taken_loads(loads, carried_forces(flags(17), in.section_kind, in.arrangement));
    }
    if (loaded(loads)) {
        if (const auto text = refusal(flags(17), in.section_kind, in.arrangement, loads, in.P_kN)) {
            run.fail(*text);
            return;
        }
        in.loads = loads;
        in.shape_class = flags(3);
        in.symmetry = flags(4);
        in.flag12 = flags(12);
        in.flag14 = flags(14);
        in.flag15 = flags(15);
        if (!read_section(run, in, flags(7))) return;
        const BendingClassResult r = classify_bending(in);
        if (r.failure && !r.keep_file) {
            run.fail(*r.failure);
            return;
        }
        in.classes = r.classes;
        const ResultFile kla = kla_file(in.classes);
        if (run.write_results({&kla}) && r.failure) run.fail(*r.failure);
        return;
    }
    const ResultFile kla = kla_file(in.classes);
    run.write_results({&kla});
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Morgat, work); }

}  // namespace engines::morgat
