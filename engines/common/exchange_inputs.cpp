/*
 * The shared small-file readers open their file through `read_input` and check only the line they
 * take. They take the value through the input's checked accessor, so a bad number sets the failure
 * text. Each returns `run.ok()`, which lets a caller stop at the first failure.
 */
#include "engines/common/exchange_inputs.h"

#include "engines/common/section_kind.h"
#include "exchange/section_file.h"
#include "exchange/steel_file.h"

namespace engines {

bool read_design_strength(EngineRun& run, double& fd_MPa) {
    auto sta = read_input(run, exchange::kSteelFile, exchange::Used{1}, exchange::read_steel_file);
    if (!sta) return false;
    fd_MPa = sta.real(sta->fd_MPa);
    return run.ok();
}

bool read_rib_spacing(EngineRun& run, Ribs ribs, double& a_mm) {
    const int line = ribs == Ribs::long_ribs ? 2 : 3;
    auto zeb = read_input(run, exchange::kRibsFile, exchange::Used{line}, exchange::read_ribs_file);
    if (!zeb) return false;
    a_mm = zeb.real(ribs == Ribs::long_ribs ? zeb->long_ribs_mm : zeb->short_ribs_mm);
    return run.ok();
}

bool read_round_tube(EngineRun& run, double& D_cm, double& t_cm) {
    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return false;
    return take_round_tube(run, web, D_cm, t_cm);
}

bool take_round_tube(EngineRun& run, Input<exchange::SectionFile>& web, double& D_cm, double& t_cm) {
    // For section kind 3 the diameter and wall sit one slot later: D in slot 4 and t in slot 5.
    const int first = take_section_kind(run, web) == 3 ? 4 : 3;
    if (!run.ok()) return false;
    const int D_line = exchange::section_slot_line(first), t_line = exchange::section_slot_line(first + 1);
    D_cm = web.dimension(web->slot(first).real, "D", D_line);
    t_cm = web.dimension(web->slot(first + 1).real, "t", t_line);
    // A wall thicker than half the diameter leaves no tube.
    if (run.ok() && 2 * t_cm > D_cm) web.file().refuse({"t", t_line, t_cm}, RefusalKind::dimension);
    return run.ok();
}

}  // namespace engines
