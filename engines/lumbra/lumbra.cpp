/*
 * Runs the compression class engine. work calls read_inputs, passes the filled input to
 * classify_compression and writes the three classes to the class file before reporting any
 * failure. read_inputs reads the forces first and stops there unless N is negative. It then reads
 * flags 3, 4 and 7, then either the wall table sized by flag 7 or the round tube's D and t, and
 * last the design strength. Each read stops the chain as soon as it fails.
 */
#include "engines/lumbra/lumbra.h"

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/lumbra/compression_class.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"

namespace engines::lumbra {

namespace {

ResultFile kla_file(const CompressionClasses& c) {
    exchange::ClassesFile classes;
    classes.section = c.section;
    classes.compression = c.compression;
    classes.web = c.web;
    return ResultFile(exchange::kClassesFile, exchange::write_classes_file(classes));
}

// Reads the inputs in their fixed order; false when a read failed (the status says which).
// Tension or no force needs nothing but qvsys.siw.
bool read_inputs(EngineRun& run, CompressionClassInput& in) {
    {
        auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
        if (!siw) return false;
        in.N_kN = siw.real(siw->N_kN);
    }
    // Any N below zero reads everything else, even -0.0005, which classify_compression then ranks
    // as class 1. Zero or tension returns run.ok() and keeps the default classes.
    if (!run.ok() || in.N_kN >= 0.0) return run.ok();
    int wall_count = 0;
    {
        auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{3, 4, 7}, exchange::read_pop);
        if (!pop) return false;
        in.shape_class = (*pop)(3);
        in.symmetry = (*pop)(4);
        wall_count = (*pop)(7);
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
    return run.ok() && read_design_strength(run, in.fd_MPa);
}

void work(EngineRun& run) {
    CompressionClassInput input;
    if (!read_inputs(run, input)) return;
    const CompressionClassResult result = classify_compression(input);
    // A failure that forbids the class file ends the run unwritten. A class 4 round tube writes
    // its classes first and sets its status only if that write succeeded.
    if (result.failure && !result.keep_file) {
        run.fail(*result.failure);
        return;
    }
    const ResultFile kla = kla_file(result.classes);
    if (!run.write_results({&kla})) return;
    if (result.failure) run.fail(*result.failure);
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Lumbra, work); }

}  // namespace engines::lumbra
