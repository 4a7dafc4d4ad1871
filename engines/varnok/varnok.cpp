#include "engines/varnok/varnok.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engines/common/carried_forces.h"
#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/common/shifted_moment.h"
#include "engines/varnok/bent_walls.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"

namespace engines::varnok {

namespace {

// What the run carries besides the axis computation's input.
struct RunData {
    BentWallsInput in;
    int section_class = 1;
    std::array<int, 4> classes{1, 1, 1, 1};  // bending x, bending y, shear Vy, shear Vx
    double Mx = 0, Vy = 0, My = 0, Vx = 0;
    double ex = 0, ey = 0;
    int state = 1;
    int arrangement = 0;
};

exchange::AxisStability axis_lines(const AxisValues& v) {
    const auto line = [](const std::optional<double>& value) { return value.value_or(kNotComputed); };
    return {v.psiG, line(v.Ave), line(v.Mw), line(v.MRw), v.Wc, v.Wte, line(v.Jwe), v.Je, line(v.fipminw)};
}

ResultFile stability_file(const RunData& d, const std::optional<AxisValues>& x,
                          const std::optional<AxisValues>& y) {
    exchange::StabilityFile s;
    s.form = exchange::StabilityFile::Form::walls;
    s.state = d.state;
    s.psi = d.in.psi;
    s.Ae_cm2 = d.in.Ae_cm2;
    s.ex_cm = d.ex;
    s.ey_cm = d.ey;
    if (x) s.x = axis_lines(*x);
    if (y) s.y = axis_lines(*y);
    return ResultFile(exchange::kStabilityFile, exchange::write_stability_file(s));
}

// qvsys.POP, qvsys.kla, qvsys.siw and, for a class-4 section, the carried qvsys.STM lines.
bool read_forces_and_classes(EngineRun& run, RunData& d, int& wall_count) {
    {
        auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{3, 7, 8, 17}, exchange::read_pop);
        if (!pop) return false;
        const SectionFlags& flags = *pop;
        d.in.shape_class = flags(3);
        wall_count = flags(7);
        d.in.supercritical_admitted = flags(8);
        d.in.family = flags(17);
    }
    if (!run.ok()) return false;
    {
        auto kla = read_input(run, exchange::kClassesFile, exchange::Used{1, 3, 4, 5, 6, 7},
                              exchange::read_classes_file);
        if (!kla) return false;
        d.section_class = kla.code(kla->section);
        kla.code(kla->web);  // the web class in compression is read and not used
        for (auto [value, read] : {std::pair{&d.classes[0], &kla->bending_x},
                                   {&d.classes[1], &kla->bending_y},
                                   {&d.classes[2], &kla->shear_y},
                                   {&d.classes[3], &kla->shear_x}})
            *value = kla.code(*read);
    }
    if (!run.ok()) return false;
    {
        auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
        if (!siw) return false;
        d.in.N_kN = siw.real(siw->N_kN);
        d.Mx = siw.real(siw->Mx_kNm);
        d.Vy = siw.real(siw->Vy_kN);
        d.My = siw.real(siw->My_kNm);
        d.Vx = siw.real(siw->Vx_kN);
        d.in.P_kN = siw.real(siw->P_kN);
    }
    if (!run.ok()) return false;
    if (d.section_class == 4) {
        const bool compressed = d.in.N_kN < 0.0;
        auto stm = read_input(run, exchange::kStabilityFile,
                              compressed ? exchange::Used::lines(1, 5) : exchange::Used{1},
                              exchange::read_stability_file);
        if (!stm) return false;
        d.state = stm.code(stm->state);
        if (compressed) {
            d.in.psi = stm.real(stm->psi);
            d.in.Ae_cm2 = stm.real(stm->Ae_cm2);
            d.ex = stm.real(stm->ex_cm);
            d.ey = stm.real(stm->ey_cm);
        }
    }
    return run.ok();
}

// The section kind and, for a multi-branch member, its arrangement (qvsys.web).
bool read_web(EngineRun& run, RunData& d) {
    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return false;
    d.in.section_kind = take_section_kind(run, web);
    if (run.ok() && d.in.section_kind == 3) d.arrangement = take_arrangement(run, web);
    return run.ok();
}

// The forces in the section's axes and the axes they load, decided before the section's values
// are read, so that only the values of a loaded axis are taken.
struct Axes {
    double Mxt = 0, Myt = 0, Vy = 0, Vx = 0;
    bool x = false, y = false;                // loaded
    bool x_branch = false, y_branch = false;  // carried by a multi-branch member uncomputed
};

Axes loaded_axes(const RunData& d) {
    // A channel's forces in its section axes (x parallel to the web): Mx' = -My, My' = Mx,
    // Vy' = -Vx, Vx' = Vy.
    const bool channel = d.in.family == 2 && d.in.section_kind != 3;
    double Mx = d.Mx, My = d.My;
    Axes a;
    a.Vy = d.Vy, a.Vx = d.Vx;
    if (channel) {
        Mx = -d.My, My = d.Mx;
        a.Vy = -d.Vx, a.Vx = d.Vy;
    }
    // Moments with the shift of the effective centroid under N, in the section's axes for every
    // shape: ex lies across the x axis, ey across the y axis. (Shifting a channel's member moment
    // before the turn would bend it the wrong way.)
    a.Mxt = shifted_moment(Mx, d.in.N_kN, d.ex);
    a.Myt = shifted_moment(My, d.in.N_kN, d.ey);
    // Every force the member carries loads its axis, whatever its size.
    const CarriedForces c = carried_forces(d.in.family, d.in.section_kind, d.arrangement);
    a.Mxt = taken_force(a.Mxt, c.Mx), a.Myt = taken_force(a.Myt, c.My);
    a.Vy = taken_force(a.Vy, c.Vy), a.Vx = taken_force(a.Vx, c.Vx);
    a.x = a.Mxt != 0.0 || a.Vy != 0.0 || point_force_present(d.in.P_kN);
    a.y = a.Myt != 0.0 || a.Vx != 0.0;
    const bool multi = d.in.section_kind == 3;
    a.x_branch = multi && d.arrangement >= 5 && d.arrangement <= 8;
    a.y_branch = multi && d.arrangement >= 1 && d.arrangement <= 4;
    return a;
}

// The values of qvsys.par that the loaded axes take: the area always (the effective area of a
// section not in compression), the second moments and moduli of each axis computed, which must
// have been computed; the shear areas and the webs' second moments may be not computed (a section
// without a web for the axis, see `web_values_given`), deltayscw likewise (no shift).
bool read_properties(EngineRun& run, RunData& d, const Axes& a) {
    using namespace exchange::par_line;
    const bool x = a.x && !a.x_branch, y = a.y && !a.y_branch;
    const bool branch = (a.x && a.x_branch) || (a.y && a.y_branch);
    const bool box_web = x && d.in.family == 3;  // the axial force in the webs of a box
    exchange::Used used{kA};
    if (x) used.add({kAvx, kIx, kIxw, kWx, kWxmax, kDeltayscw});
    if (y) used.add({kAvy, kIy, kIyw, kWy});
    if (branch) used.add({kIy, kWy});
    if (box_web) used.add({kTx, kWy, kBox});
    auto par = read_input(run, exchange::kPropertiesFile, used, exchange::read_par, false);
    if (!par) return false;
    if (!run.ok()) return false;
    const SectionProperties& p = par->properties;
    const auto value = [](const std::optional<double>& v) { return v.value_or(kNotComputed); };
    const auto needed = [&](const std::optional<double>& v, const char* quantity) {
        return run.result(v, quantity, exchange::kPropertiesFile, Engine::Ferrad);
    };
    BentWallsInput& in = d.in;
    in.A = needed(p.A, "A");
    in.Avx = p.Avx, in.Avy = p.Avy, in.Ixw = p.Ixw, in.Iyw = p.Iyw;
    in.deltayscw = value(p.deltayscw);
    in.Ix = value(p.Ix), in.Wx = value(p.Wx), in.Wxmax = value(p.Wxmax);
    in.Iy = value(p.Iy), in.Wy = value(p.Wy), in.tx = value(p.tx), in.box = value(p.box);
    if (x) in.Ix = needed(p.Ix, "Ix"), in.Wx = needed(p.Wx, "Wx"), in.Wxmax = needed(p.Wxmax, "Wxmax");
    if (y || branch) in.Iy = needed(p.Iy, "Iy"), in.Wy = needed(p.Wy, "Wy");
    if (box_web) in.tx = needed(p.tx, "tx"), in.box = needed(p.box, "box"), in.Wy = needed(p.Wy, "Wy");
    return run.ok();
}

// The web's shear area and second moment of a computed axis (qvsys.par lines 4 and 7 about x, 5
// and 12 about y) come together: a section with a web for the axis has both, one without (an
// angle) neither, and its web values are then not computed. One without the other,
// or neither on a section whose walls include a web of the axis (role 1 about x, 2 about y), is
// the file of no real section: refused as a result the section properties engine did not compute,
// never computed with the marker.
bool web_values_given(EngineRun& run, const RunData& d, const Axes& a) {
    const BentWallsInput& in = d.in;
    struct Axis {
        bool computed;
        double role;
        const std::optional<double>& Av;
        const char* Av_name;
        const std::optional<double>& Iw;
        const char* Iw_name;
    };
    for (const Axis& axis : {Axis{a.x && !a.x_branch, 1.0, in.Avx, "Avx", in.Ixw, "Ixw"},
                             Axis{a.y && !a.y_branch, 2.0, in.Avy, "Avy", in.Iyw, "Iyw"}}) {
        if (!axis.computed || (axis.Av && axis.Iw)) continue;
        const bool web =
            std::any_of(in.walls.begin(), in.walls.end(), [&](const Wall& w) { return w.role == axis.role; });
        if (!axis.Av && !axis.Iw && !web) continue;
        run.fail(missing_result_text(Engine::Varnok, axis.Av ? axis.Iw_name : axis.Av_name,
                                     exchange::kPropertiesFile.engines, Engine::Ferrad));
        return false;
    }
    return true;
}

bool read_section(EngineRun& run, RunData& d, const Axes& axes, int wall_count) {
    if (!read_properties(run, d, axes)) return false;
    if (!(d.in.N_kN < 0.0 && d.section_class == 4)) d.in.Ae_cm2 = d.in.A;
    {
        auto tos =
            read_input(run, exchange::kWallsFile, exchange::Used::all(), exchange::read_tos, wall_count);
        if (!tos) return false;
        d.in.walls = tos->walls;
    }
    return run.ok() && read_design_strength(run, d.in.fd_MPa) &&
           read_rib_spacing(run, Ribs::long_ribs, d.in.rib_spacing_mm);
}

// The values of an axis a multi-branch member carries without computation.
AxisValues branch_values(const RunData& d) {
    AxisValues v;
    v.psiG = d.in.psi;
    v.Wc = v.Wte = d.in.psi * d.in.Wy;
    v.Je = d.in.psi * d.in.Iy;
    v.fipminw.reset();  // nor the web values
    return v;
}

void work(EngineRun& run) {
    RunData d;
    int wall_count = 0;
    if (!read_forces_and_classes(run, d, wall_count)) return;
    if (d.section_class != 4) d.state = 1;
    if (!read_web(run, d)) return;
    const Axes a = loaded_axes(d);
    if (!read_section(run, d, a, wall_count) || !web_values_given(run, d, a)) return;

    std::optional<AxisValues> x, y;
    if (a.x) {
        if (a.x_branch) {
            x = branch_values(d);
        } else {
            d.in.Myt_kNm = a.Myt;
            const AxisLoad load{1,           a.Mxt < 0.0 ? -1.0 : 1.0, std::fabs(a.Mxt), a.Vy, d.classes[0],
                                d.classes[2]};
            const AxisResult r = Stat_miejscowa_zginanie(d.in, load, d.state);
            if (r.failure) return run.fail(*r.failure);
            x = r.values;
            d.state = r.state;
        }
    }
    if (a.y) {
        if (a.y_branch) {
            y = branch_values(d);
        } else {
            const AxisLoad load{2,           a.Myt < 0.0 ? -1.0 : 1.0, std::fabs(a.Myt), a.Vx, d.classes[1],
                                d.classes[3]};
            const AxisResult r = Stat_miejscowa_zginanie(d.in, load, d.state);
            if (r.failure) return run.fail(*r.failure);
            y = r.values;
            d.state = r.state;
        }
    }
    const ResultFile stm = stability_file(d, x, y);
    run.write_results({&stm});
}

}  // namespace

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Varnok, work); }

}  // namespace engines::varnok
