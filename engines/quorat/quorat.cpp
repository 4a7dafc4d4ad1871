#include "engines/quorat/quorat.h"

#include <cmath>
#include <string>

#include "engines/common/carried_forces.h"
#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/quorat/compressed_walls.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"

namespace engines::quorat {

namespace {

// The wall table as this engine rewrites it: column 10 the lost area (exchange's effective form).
ResultFile rewritten_wall_table(std::vector<Wall> walls, const std::vector<double>& lost) {
    WallTable table;
    table.form = WallTable::Form::effective;
    for (size_t row = 0; row < walls.size(); ++row) walls[row].column10 = lost[row];
    table.walls = std::move(walls);
    return ResultFile(exchange::kWallsFile, exchange::write_tos(table));
}

ResultFile stability_file(int state, double psi, double Ae, double ex, double ey) {
    exchange::StabilityFile s;
    s.form = exchange::StabilityFile::Form::effective;
    s.state = state;
    s.psi = psi;
    s.Ae_cm2 = Ae;
    s.ex_cm = ex;
    s.ey_cm = ey;
    return ResultFile(exchange::kStabilityFile, exchange::write_stability_file(s));
}

struct Forces {
    double N = 0.0, Mx = 0.0, Vy = 0.0, P = 0.0;
};

// qvsys.siw: N; Mx and Vy for a multi-branch section, the point force for the others.
bool read_forces(EngineRun& run, int section_kind, Forces& f) {
    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return false;
    f.N = siw.real(siw->N_kN);
    if (section_kind == 3) {
        f.Mx = siw.real(siw->Mx_kNm);
        f.Vy = siw.real(siw->Vy_kN);
    } else {
        f.P = siw.real(siw->P_kN);
    }
    return run.ok();
}

// The flags that this engine takes from qvsys.POP (the shape class, the number of walls, the web
// between flanges and the shape family) and the wall table: which walls are the reference walls.
bool read_walls(EngineRun& run, CompressedWallsInput& in) {
    auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{3, 7, 8, 17}, exchange::read_pop);
    if (!pop) return false;
    const SectionFlags& flags = *pop;
    in.shape_class = flags(3);
    in.supercritical_admitted = flags(8);
    in.family = flags(17);
    if (!run.ok()) return false;
    auto tos = read_input(run, exchange::kWallsFile, exchange::Used::all(), exchange::read_tos, flags(7));
    if (!tos) return false;
    in.walls = tos->walls;
    return run.ok();
}

// The shape flags, walls, fd and the rib spacing of the wall computation.
bool read_wall_inputs(EngineRun& run, CompressedWallsInput& in) {
    return read_walls(run, in) && read_design_strength(run, in.fd_MPa) &&
           read_rib_spacing(run, Ribs::long_ribs, in.rib_spacing_mm);
}

void work(EngineRun& run) {
    CompressedWallsInput in;
    {
        auto par = read_input(run, exchange::kPropertiesFile, exchange::Used{exchange::par_line::kA},
                              exchange::read_par, false);
        if (!par) return;
        in.A_cm2 = run.result(par->properties.A, "A", exchange::kPropertiesFile, Engine::Ferrad);
    }
    if (!run.ok()) return;
    {
        auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
        if (!web) return;
        in.section_kind = take_section_kind(run, web);
        if (!run.ok()) return;
    }
    Forces f;
    if (!read_forces(run, in.section_kind, f)) return;
    in.P_kN = f.P;
    int section_class = 1;
    if (f.N < 0.0) {
        auto kla = read_input(run, exchange::kClassesFile, exchange::Used{2}, exchange::read_classes_file);
        if (!kla) return;
        section_class = kla.code(kla->compression);
        if (!run.ok()) return;
    }

    // Sections of class 1 to 3, and sections not in compression, lose nothing.
    if (section_class != 4) {
        const ResultFile stm = stability_file(1, 1.0, in.A_cm2, 0.0, 0.0);
        run.write_results({&stm});
        return;
    }
    {
        auto stm =
            read_input(run, exchange::kStabilityFile, exchange::Used{1}, exchange::read_stability_file);
        if (!stm) return;
        in.chosen_state = stm.code(stm->state);
        if (!run.ok()) return;
    }
    const bool multi_branch_bending = in.section_kind == 3 && (force_present(f.Mx) || force_present(f.Vy));
    if (!(f.N < -kNoForce || multi_branch_bending)) {
        // A class-4 section whose compression is below the force threshold (|N| ≤ 0.01 kN)
        // loses no area worth counting: the gross section with the state used (its wall table
        // read for the reference walls), and the wall table as the section properties engine
        // wrote it (every lost area 0).
        if (!read_walls(run, in)) return;
        const ResultFile stm = stability_file(state_used(in), 1.0, in.A_cm2, 0.0, 0.0);
        run.write_results({&stm});
        return;
    }
    if (in.section_kind == 3) in.chosen_state = 1;
    if (!read_wall_inputs(run, in)) return;

    const CompressedWallsResult r = compressed_walls(in);
    if (r.failure) {
        run.fail(*r.failure);
        return;
    }
    const ResultFile tos = rewritten_wall_table(in.walls, r.lost_area_cm2);
    const ResultFile stm = stability_file(r.state, r.psi, r.Ae_cm2, r.ex_cm, r.ey_cm);
    run.write_results({&tos, &stm});
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Quorat, work); }

}  // namespace engines::quorat
