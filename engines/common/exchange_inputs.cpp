#include "engines/common/exchange_inputs.h"

namespace engines {

bool read_design_strength(EngineRun& run, double& fd_MPa) {
    auto sta = run.open("qvsys.STA");
    if (!sta) return false;
    fd_MPa = sta->real_ln();
    return run.ok();
}

bool read_rib_spacing(EngineRun& run, int line, double& a_mm) {
    auto zeb = run.open("qvsys.ZEB");
    if (!zeb) return false;
    zeb->skip_lines(line - 1);
    a_mm = zeb->real_ln();
    return run.ok();
}

bool read_round_tube(EngineRun& run, double& D_cm, double& t_cm) {
    auto web = run.open("qvsys.WEB");
    if (!web) return false;
    const int kind = web->byte();
    web->skip_lines(kind == 3 ? 3 : 2);
    D_cm = web->real_ln();
    t_cm = web->real_ln();
    return run.ok();
}

}  // namespace engines
