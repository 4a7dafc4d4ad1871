#include "engines/varnok/varnok.h"

#include <array>
#include <cmath>
#include <optional>

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/section_files.h"
#include "engines/common/shifted_moment.h"
#include "engines/varnok/bent_walls.h"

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

constexpr std::array<const char*, 9> kLabelsX = {"         psiGx", "         Avex", "         Mwx",
                                                 "         MRwx",  "         Wcx",  "         Wtex",
                                                 "         Jwex",  "         Jex",  "        fipminwx"};
constexpr std::array<const char*, 9> kLabelsY = {"       psiGy", "       Avey", "       Mwy",
                                                 "       MRwy",  "       Wcy",  "       Wtey",
                                                 "       Jwey",  "       Jey",  "      fipminwy"};

void axis_lines(ResultFile& file, const std::optional<AxisValues>& values, const std::array<const char*, 9>& labels) {
    if (!values) {
        for (int i = 0; i < 9; ++i) file.text_line("10000000000000000000000000.000");
        return;
    }
    const AxisValues& v = *values;
    const double numbers[9] = {v.psiG, v.Ave, v.Mw, v.MRw, v.Wc, v.Wte, v.Jwe, v.Je, v.fipminw};
    for (int i = 0; i < 9; ++i) file.value_line(numbers[i], labels[static_cast<size_t>(i)]);
}

ResultFile stability_file(const RunData& d, const std::optional<AxisValues>& x, const std::optional<AxisValues>& y) {
    ResultFile file("qvsys.STM");
    file.text_line(d.state == 2 ? "2    STAN NADKRYTYCZNY OGRANICZONY" : "1    STAN KRYTYCZNY");
    file.value_line(d.in.psi, "         psi");
    file.value_line(d.in.Ae_cm2, "           Ae[cm2]");
    file.value_line(d.ex, "           ex[cm]");
    file.value_line(d.ey, "           ey[cm]");
    axis_lines(file, x, kLabelsX);
    axis_lines(file, y, kLabelsY);
    return file;
}

// qvsys.POP, qvsys.kla, qvsys.siw and, for a class-4 section, the carried qvsys.STM lines.
bool read_forces_and_classes(EngineRun& run, RunData& d, int& wall_count) {
    {
        auto pop = run.open(kPopFileName);
        if (!pop) return false;
        const SectionFlags flags = read_pop(*pop);
        d.in.shape_class = flags(3);
        wall_count = flags(7);
        d.in.supercritical_admitted = flags(8);
        d.in.family = flags(17);
    }
    if (!run.ok()) return false;
    {
        auto kla = run.open("qvsys.KLA");
        if (!kla) return false;
        d.section_class = kla->byte();
        kla->skip_lines(2);
        kla->byte();  // the web class in compression is read and not used
        kla->skip_lines();
        for (int& value : d.classes) {
            value = kla->byte();
            kla->skip_lines();
        }
    }
    if (!run.ok()) return false;
    {
        auto siw = run.open("qvsys.SIW");
        if (!siw) return false;
        d.in.N_kN = siw->real_ln();
        d.Mx = siw->real_ln();
        d.Vy = siw->real_ln();
        d.My = siw->real_ln();
        d.Vx = siw->real_ln();
        d.in.P_kN = siw->real_ln();
    }
    if (!run.ok()) return false;
    if (d.section_class == 4) {
        auto stm = run.open("qvsys.STM");
        if (!stm) return false;
        d.state = stm->byte();
        stm->skip_lines();
        if (d.in.N_kN < 0.0) {
            d.in.psi = stm->real_ln();
            d.in.Ae_cm2 = stm->real_ln();
            d.ex = stm->real_ln();
            d.ey = stm->real_ln();
        }
    }
    return run.ok();
}

bool read_section(EngineRun& run, RunData& d, int wall_count) {
    {
        auto web = run.open("qvsys.WEB");
        if (!web) return false;
        d.in.section_kind = web->byte();
        if (d.in.section_kind == 3) {
            web->skip_lines();
            d.arrangement = web->byte();
        }
    }
    if (!run.ok()) return false;
    {
        auto par = run.open(kParFileName);
        if (!par) return false;
        const SectionProperties p = read_par(*par, false).properties;
        const auto value = [](const std::optional<double>& x) { return x.value_or(kNotComputed); };
        BentWallsInput& in = d.in;
        in.A = value(p.A), in.Avx = value(p.Avx), in.Avy = value(p.Avy);
        in.Ix = value(p.Ix), in.Ixw = value(p.Ixw), in.Wx = value(p.Wx), in.Wxmax = value(p.Wxmax);
        in.Iy = value(p.Iy), in.Iyw = value(p.Iyw), in.Wy = value(p.Wy);
        in.tx = value(p.tx), in.deltayscw = value(p.deltayscw), in.box = value(p.box);
    }
    if (!run.ok()) return false;
    if (!(d.in.N_kN < 0.0 && d.section_class == 4)) d.in.Ae_cm2 = d.in.A;
    {
        auto tos = run.open(kTosFileName);
        if (!tos) return false;
        d.in.walls = read_tos(*tos, wall_count).walls;
    }
    return run.ok() && read_design_strength(run, d.in.fd_MPa) && read_rib_spacing(run, 2, d.in.rib_spacing_mm);
}

// The values of an axis a multi-branch member carries without computation.
AxisValues branch_values(const RunData& d) {
    AxisValues v;
    v.psiG = d.in.psi;
    v.Wc = v.Wte = d.in.psi * d.in.Wy;
    v.Je = d.in.psi * d.in.Iy;
    v.Ave = v.Mw = v.MRw = v.Jwe = v.fipminw = kNotComputed;
    return v;
}

void work(EngineRun& run) {
    RunData d;
    int wall_count = 0;
    if (!read_forces_and_classes(run, d, wall_count)) return;
    if (d.section_class != 4) d.state = 1;
    if (!read_section(run, d, wall_count)) return;

    // A channel's forces in its section axes (x parallel to the web): Mx' = -My, My' = Mx,
    // Vy' = -Vx, Vx' = Vy.
    const bool channel = d.in.family == 2 && d.in.section_kind != 3;
    double Mx = d.Mx, My = d.My, Vy = d.Vy, Vx = d.Vx;
    if (channel) {
        Mx = -d.My, My = d.Mx;
        Vy = -d.Vx, Vx = d.Vy;
    }
    // Moments with the shift of the effective centroid under N, in the section's axes for every
    // shape: ex lies across the x axis, ey across the y axis. (Shifting a channel's member moment
    // before the turn would bend it the wrong way.)
    const double Mxt = shifted_moment(Mx, d.in.N_kN, d.ex);
    const double Myt = shifted_moment(My, d.in.N_kN, d.ey);

    const bool multi = d.in.section_kind == 3;
    std::optional<AxisValues> x, y;
    if (std::fabs(Mxt) > 0.01 || std::fabs(Vy) > 0.01 || std::fabs(d.in.P_kN) > 0.01) {
        if (multi && d.arrangement >= 5 && d.arrangement <= 8) {
            x = branch_values(d);
        } else {
            d.in.Myt_kNm = Myt;
            const AxisLoad load{1, Mxt < 0.0 ? -1.0 : 1.0, std::fabs(Mxt), Vy, d.classes[0], d.classes[2]};
            const AxisResult r = Stat_miejscowa_zginanie(d.in, load, d.state);
            if (r.failure) return run.fail(*r.failure);
            x = r.values;
            d.state = r.state;
        }
    }
    if (std::fabs(Myt) > 0.01 || std::fabs(Vx) > 0.01) {
        if (multi && d.arrangement >= 1 && d.arrangement <= 4) {
            y = branch_values(d);
        } else {
            const AxisLoad load{2, Myt < -0.01 ? -1.0 : 1.0, std::fabs(Myt), Vx, d.classes[1], d.classes[3]};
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
