/*
 * Runs one section through the engine. work reads the section file, turns its slots into
 * parameters, builds a record and computes it, and stops at the first step that leaves the run
 * failed. Only a computed record reaches write_section_files, which packs the properties, flags,
 * plastic reserve factors and walls into four result files and hands them to the run in one call.
 * run wraps work in the shared engine frame for the given folder.
 */
#include "engines/ferrad/ferrad.h"

#include <algorithm>

#include "engines/common/section_files.h"
#include "engines/ferrad/shapes.h"

namespace engines::ferrad {

namespace {

bool is_round_tube(int welded_code) { return welded_code == 3 || welded_code == 23; }

}  // namespace

void write_section_files(EngineRun& run, const SectionRecord& record) {
    const SectionState& s = record.state;
    ParRecord par;
    par.title = s.title;
    par.properties = s.properties;
    // Line 30 of a channel: the distance from the shear centre to the outer face of the web.
    if (s.flags(17) == 2) par.e1 = s.properties.ys.value_or(kNotComputed) - s.channel_e;
    par.totals = record.totals;

    WallTable walls;
    walls.walls = s.walls;
    // Flag 7 gives the wall count, clamped to 0 through kMaxWalls, so a negative count writes no
    // walls. The resize also cuts or pads the copied walls to that count.
    walls.walls.resize(static_cast<size_t>(std::clamp(s.flags(7), 0, kMaxWalls)));
    // Only welded codes 3 and 23 mark the wall table as a round tube.
    walls.round_tube = is_round_tube(record.params.welded_code);

    PlasticReserve reserve;
    reserve.alfapx = s.properties.alfapx;
    reserve.alfapy = s.properties.alfapy;
    const ResultFile par_bytes(exchange::kPropertiesFile, exchange::write_par(par));
    const ResultFile pop_bytes(exchange::kFlagsFile, exchange::write_pop(s.flags));
    const ResultFile wrp_bytes(exchange::kPlasticReserveFile, exchange::write_wrp(reserve));
    const ResultFile tos_bytes(exchange::kWallsFile, exchange::write_tos(walls));
    // All four files are built before the single write call.
    run.write_results({&par_bytes, &pop_bytes, &wrp_bytes, &tos_bytes});
}

void work(EngineRun& run) {
    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    const SectionParameters params = read_section_parameters(web);
    // Parameter checks record their refusals in the run instead of returning them, so the run is
    // checked here.
    if (!run.ok()) return;
    SectionRecord record = make_record(params);
    if (!compute_section(run, record)) return;
    write_section_files(run, record);
}

void run(const std::filesystem::path& folder) { run_engine(folder, Engine::Ferrad, work); }

}  // namespace engines::ferrad
