#include "engines/quorat/quorat.h"

#include <cmath>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/quorat/compressed_walls.h"

namespace engines::quorat {

namespace {

// The wall table as this engine rewrites it: the header without the round-tube remark, ten
// values a row in fields of eight characters with two decimals, column 10 the lost area.
ResultFile rewritten_wall_table(std::vector<Wall> walls, const std::vector<double>& lost) {
    ResultFile file(kTosFileName);
    file.text_line("                           TOS");
    for (size_t row = 0; row < walls.size(); ++row) {
        walls[row].column10 = lost[row];
        const Wall& w = walls[row];
        const double columns[10] = {w.x1, w.y1, w.x2, w.y2, w.t, w.kind, w.b, w.role, w.column9, w.column10};
        for (int c = 0; c < 10; ++c) {
            // A value that fills its field would run into the one before it and be read as one
            // number with it: keep one blank between them.
            const std::string text = format_field(columns[c], 8, 2);
            if (c > 0 && !text.empty() && text.front() != ' ') file.text(" ");
            file.field(columns[c], 8, 2, "SCIANKA " + std::to_string(row + 1) + " KOLUMNA " + std::to_string(c + 1));
        }
        file.end_line();
    }
    return file;
}

ResultFile stability_file(int state, double psi, double Ae, double ex, double ey) {
    ResultFile file("qvsys.STM");
    file.integer_line(state, state == 2 ? "  STAN NADKRYTYCZNY OGRANICZONY" : "  STAN KRYTYCZNY");
    file.value_line(psi, "         psi");
    file.value_line(Ae, "           Ae[cm2]");
    file.value_line(ex, "           ex[cm]");
    file.value_line(ey, "           ey[cm]");
    return file;
}

struct Forces {
    double N = 0.0, Mx = 0.0, Vy = 0.0, P = 0.0;
};

// qvsys.siw: N; Mx and Vy for a multi-branch section, the point force for the others.
bool read_forces(EngineRun& run, int section_kind, Forces& f) {
    auto siw = run.open("qvsys.SIW");
    if (!siw) return false;
    f.N = siw->real_ln();
    if (section_kind == 3) {
        f.Mx = siw->real_ln();
        f.Vy = siw->real_ln();
    } else {
        siw->skip_lines(4);
        f.P = siw->real_ln();
    }
    return run.ok();
}

// Reads one small integer from the start of a file after skipping `skip` lines.
bool read_integer(EngineRun& run, const char* name, int skip, int& value) {
    auto file = run.open(name);
    if (!file) return false;
    file->skip_lines(skip);
    value = file->byte();
    return run.ok();
}

// The shape flags, walls, fd and the rib spacing of the wall computation.
bool read_wall_inputs(EngineRun& run, CompressedWallsInput& in) {
    {
        auto pop = run.open(kPopFileName);
        if (!pop) return false;
        const SectionFlags flags = read_pop(*pop);
        in.shape_class = flags(3);
        in.supercritical_admitted = flags(8);
        if (!run.ok()) return false;
        auto tos = run.open(kTosFileName);
        if (!tos) return false;
        in.walls = read_tos(*tos, flags(7)).walls;
    }
    return run.ok() && read_design_strength(run, in.fd_MPa) && read_rib_spacing(run, 2, in.rib_spacing_mm);
}

void work(EngineRun& run) {
    CompressedWallsInput in;
    {
        auto par = run.open(kParFileName);
        if (!par) return;
        in.A_cm2 = read_par(*par, false).properties.A.value_or(kNotComputed);
    }
    if (!run.ok() || !read_integer(run, "qvsys.WEB", 0, in.section_kind)) return;
    Forces f;
    if (!read_forces(run, in.section_kind, f)) return;
    in.P_kN = f.P;
    int section_class = 1;
    if (f.N < 0.0 && !read_integer(run, "qvsys.KLA", 1, section_class)) return;

    // Sections of class 1 to 3, and sections not in compression, lose nothing.
    if (section_class != 4) {
        const ResultFile stm = stability_file(1, 1.0, in.A_cm2, 0.0, 0.0);
        run.write_results({&stm});
        return;
    }
    if (!read_integer(run, "qvsys.STM", 0, in.chosen_state)) return;
    const bool multi_branch_bending = in.section_kind == 3 && (std::fabs(f.Mx) > 0.01 || std::fabs(f.Vy) > 0.01);
    if (!(f.N < -0.01 || multi_branch_bending)) {
        // A class-4 section whose compression is below the force threshold (|N| ≤ 0.01 kN)
        // loses no area worth counting: the gross section with the state used, and the wall
        // table as the section properties engine wrote it (every lost area 0).
        size_t wall_count = 0;
        {
            auto pop = run.open(kPopFileName);
            if (!pop) return;
            const SectionFlags flags = read_pop(*pop);
            in.supercritical_admitted = flags(8);
            wall_count = static_cast<size_t>(flags(7));
        }
        if (!run.ok()) return;
        const ResultFile stm = stability_file(state_used(in, wall_count), 1.0, in.A_cm2, 0.0, 0.0);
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
