#include "engines/morgat/morgat.h"

#include <cmath>

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/morgat/bending_class.h"

namespace engines::morgat {

namespace {

ResultFile kla_file(const Classes& c) {
    ResultFile file("qvsys.KLA");
    file.integer_line(c.section, "          klasa przekroju");
    file.integer_line(c.compression, "          klasa przekr. na sciskanie");
    file.integer_line(c.web, "          klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie");
    file.integer_line(c.bending_x, "          klasa przekr. na zginanie os x");
    file.integer_line(c.bending_y, "          klasa przekr. na zginanie os y");
    file.integer_line(c.shear_y, "          klasa srodnika na scinanie sila Vy");
    file.integer_line(c.shear_x, "          klasa srodnika na scinanie sila Vx");
    return file;
}

// The section kind and, for a multi-branch member, its arrangement (qvsys.web lines 1 and 2).
bool read_kind(EngineRun& run, int& kind, int* arrangement) {
    auto web = run.open("qvsys.WEB");
    if (!web) return false;
    kind = web->byte();
    if (arrangement && kind == 3) {
        web->skip_lines();
        *arrangement = web->byte();
    }
    return run.ok();
}

// Flags, classes in compression, forces and the shift of the effective section.
bool read_first_inputs(EngineRun& run, BendingClassInput& in, SectionFlags& flags, Loads& applied, double& ex,
                       double& ey) {
    {
        auto pop = run.open(kPopFileName);
        if (!pop) return false;
        flags = read_pop(*pop);
    }
    if (!run.ok()) return false;
    {
        auto kla = run.open("qvsys.KLA");
        if (!kla) return false;
        for (int* value : {&in.classes.section, &in.classes.compression, &in.classes.web}) {
            *value = kla->byte();
            kla->skip_lines();
        }
    }
    if (!run.ok()) return false;
    {
        auto siw = run.open("qvsys.SIW");
        if (!siw) return false;
        in.N_kN = siw->real_ln();
        applied.Mx = siw->real_ln();
        applied.Vy = siw->real_ln();
        applied.My = siw->real_ln();
        applied.Vx = siw->real_ln();
        in.P_kN = siw->real_ln();
    }
    if (!run.ok()) return false;
    if (in.N_kN < -0.01) {
        auto stm = run.open("qvsys.STM");
        if (!stm) return false;
        stm->skip_lines(3);
        ex = stm->real_ln();
        ey = stm->real_ln();
    }
    return run.ok();
}

// The section data of the class work: wall dimensions, walls or tube, fd and the rib spacing.
bool read_section(EngineRun& run, BendingClassInput& in, int wall_count) {
    {
        auto par = run.open(kParFileName);
        if (!par) return false;
        const SectionProperties p = read_par(*par, false).properties;
        in.tx = p.tx.value_or(kNotComputed);
        in.hx = p.hx.value_or(kNotComputed);
        in.ty = p.ty.value_or(kNotComputed);
        in.hy = p.hy.value_or(kNotComputed);
    }
    if (!run.ok()) return false;
    if (in.symmetry != 0) {
        auto tos = run.open(kTosFileName);
        if (!tos) return false;
        in.walls = read_tos(*tos, wall_count).walls;
    } else if (!read_round_tube(run, in.D_cm, in.t_cm)) {
        return false;
    }
    return run.ok() && read_design_strength(run, in.fd_MPa) && read_rib_spacing(run, 2, in.rib_spacing_mm);
}

void work(EngineRun& run) {
    BendingClassInput in;
    SectionFlags flags;
    Loads applied;
    double ex = 0.0, ey = 0.0;
    if (!read_first_inputs(run, in, flags, applied, ex, ey)) return;
    if (!read_kind(run, in.section_kind, nullptr)) return;
    // A channel's loads in its section axes first, so that the shift acts in those axes.
    const bool channel = flags(17) == 2 && in.section_kind < 3;
    Loads loads = shifted_moments(in.N_kN, channel ? turned_to_channel_axes(applied) : applied, ex, ey);

    const auto absent = [](double f) { return std::fabs(f) <= 0.01; };
    if (!(absent(loads.Mx) && absent(loads.Vy) && absent(loads.My) && absent(loads.Vx))) {
        if (!read_kind(run, in.section_kind, &in.arrangement)) return;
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
