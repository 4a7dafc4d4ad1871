#include "engines/lumbra/lumbra.h"

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/lumbra/compression_class.h"

namespace engines::lumbra {

namespace {

ResultFile kla_file(const CompressionClasses& c) {
    ResultFile file("qvsys.KLA");
    file.integer_line(c.section, "        klasa przekroju");
    file.integer_line(c.compression, "        klasa przekr. na sciskanie");
    file.integer_line(c.web, "        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie");
    return file;
}

// Reads the inputs in their fixed order; false when a read failed (the status says which).
// Tension or no force needs nothing but qvsys.siw.
bool read_inputs(EngineRun& run, CompressionClassInput& in) {
    {
        auto siw = run.open("qvsys.SIW");
        if (!siw) return false;
        in.N_kN = siw->real_ln();
    }
    if (!run.ok() || in.N_kN >= 0.0) return run.ok();
    int wall_count = 0;
    {
        auto pop = run.open(kPopFileName);
        if (!pop) return false;
        const SectionFlags flags = read_pop(*pop);
        in.shape_class = flags(3);
        in.symmetry = flags(4);
        wall_count = flags(7);
    }
    if (!run.ok()) return false;
    if (in.symmetry != 0) {
        auto tos = run.open(kTosFileName);
        if (!tos) return false;
        in.walls = read_tos(*tos, wall_count).walls;
    } else if (!read_round_tube(run, in.D_cm, in.t_cm)) {
        return false;
    }
    return run.ok() && read_design_strength(run, in.fd_MPa);
}

void work(EngineRun& run) {
    CompressionClassInput input;
    if (!read_inputs(run, input)) return;
    const CompressionClassResult result = classify_compression(input);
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
