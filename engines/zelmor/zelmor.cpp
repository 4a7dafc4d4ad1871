#include "engines/zelmor/zelmor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engines/common/exchange_file_names.h"
#include "engines/common/line_positions.h"
#include "engines/common/section_files.h"
#include "engines/common/shifted_moment.h"
#include "engines/zelmor/critical_moment.h"
#include "engines/zelmor/interaction.h"
#include "engines/zelmor/zelmor_files.h"

namespace engines::zelmor {

namespace {

// The first `N` lines of a file as text, to be written back unchanged.
template <size_t N>
std::array<std::string, N> lines_as_text(EngineRun& run, const char* name) {
    const auto read = first_lines(run, name, static_cast<int>(N));
    std::array<std::string, N> lines;
    std::copy(read.begin(), read.end(), lines.begin());
    return lines;
}

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// The moments in the section's axes: a channel's turned first (x parallel to the web: Mx' = -My,
// My' = Mx), then Mx' with the shift ex of the effective centroid, as for every other shape.
// Shifting a channel's member My before the turn would bend it the wrong way, with the flange
// tips that lost area in tension.
struct Moments {
    double Mx = 0.0, My = 0.0;
};
Moments section_moments(double N, double Mx, double My, double ex_cm, bool channel) {
    const Moments turned = channel ? Moments{-My, Mx} : Moments{Mx, My};
    return {shifted_moment(turned.Mx, N, ex_cm), turned.My};
}

LtbRecord read_record(InputFile& bel) {
    LtbRecord r;
    r.lo_mm = bel.real_ln();
    r.bracing = bel.byte();
    bel.skip_lines();
    r.load = bel.byte();
    bel.skip_lines();
    r.restraint = bel.byte();
    bel.skip_lines();
    r.M2_kNm = bel.real_ln();
    r.l1_mm = bel.real_ln();
    r.ao_mm = bel.real_ln();
    r.yc_mm = bel.real_ln();
    r.welding = bel.byte();
    bel.skip_lines();
    r.Mcr_kNm = bel.real_ln();
    return r;
}

// One axis of qvsys.int: the case, M2 (cases 1 and 2 only) and the moment.
EndMoments read_end_moments(InputFile& file) {
    EndMoments e;
    e.case_code = file.byte();
    file.skip_lines();
    if (e.case_code == 1 || e.case_code == 2) {
        e.M2_kNm = file.real_ln();
    } else {
        file.skip_lines();
    }
    e.M_kNm = file.real_ln();
    return e;
}

LtbSection ltb_section(const SectionProperties& p) {
    LtbSection s;
    s.A_cm2 = value_of(p.A);
    s.Ix_cm4 = value_of(p.Ix);
    s.Iy_cm4 = value_of(p.Iy);
    s.IT_cm4 = value_of(p.IT);
    s.Iomega_cm6 = value_of(p.Iomega);
    s.tf_cm = value_of(p.tf);
    s.h_cm = value_of(p.h);
    s.bf_cm = value_of(p.bf);
    s.ys_cm = value_of(p.ys);
    s.rx_cm = value_of(p.rx);
    s.box_cm = value_of(p.box);
    s.boy_cm = value_of(p.boy);
    return s;
}

}  // namespace

void work(EngineRun& run) {
    auto pop = run.open(kPopFileName);
    if (!pop) return;
    const SectionFlags flags = read_pop(*pop);
    if (!run.ok()) return;

    auto sta = run.open(kStaFileName);
    if (!sta) return;
    const double fd = sta->real_ln();
    if (!run.ok()) return;

    auto siw = run.open(kSiwFileName);
    if (!siw) return;
    const double N = siw->real_ln();
    const double Mx = siw->real_ln();
    siw->skip_lines();
    const double My = siw->real_ln();
    if (!run.ok()) return;

    auto stm = run.open(kStmFileName);
    if (!stm) return;
    stm->skip_lines();
    stm->real_ln();  // psi: the buckling factors already hold it
    stm->skip_lines();
    const double ex = stm->real_ln();
    stm->real_ln();  // ey: not used for the moments
    if (!run.ok()) return;

    auto web = run.open(kWebFileName);
    if (!web) return;
    const int kind = web->byte();
    int arrangement = 0;
    if (kind == 3) {
        web->skip_lines();
        arrangement = web->byte();
    }
    if (!run.ok()) return;
    const bool multi_branch = kind == 3;

    auto par_file = run.open(kParFileName);
    if (!par_file) return;
    const ParRecord par = read_par(*par_file, multi_branch);
    if (!run.ok()) return;

    const Moments m = section_moments(N, Mx, My, ex, flags(17) == 2 && !multi_branch);
    const double Ix = multi_branch ? value_of(par.totals->Ix_w) : value_of(par.properties.Ix);
    const double Iy = multi_branch ? value_of(par.totals->Iy_w) : value_of(par.properties.Iy);
    const bool about_x = Iy * 1.005 < Ix;
    const bool about_y = Iy > Ix * 1.005;
    const bool ltb_applies = (std::fabs(m.Mx) > 0.01 && about_x) || (std::fabs(m.My) > 0.01 && about_y);

    BelContent bel;
    LtbRecord record;
    if (ltb_applies) {
        auto file = run.open(kBelFileName);
        if (!file) return;
        if (multi_branch) {
            go_to_line(*file, 6);
            record.l1_mm = file->real_ln();
            if (!run.ok()) return;
            bel.head = BelHead::AsRead;
            bel.lines = lines_as_text<10>(run, kBelFileName);
        } else {
            record = read_record(*file);
            bel.head = BelHead::Record;
        }
        if (!run.ok()) return;
    }

    InteractionInput ii;
    auto npr = run.open(kNprFileName);
    if (!npr) return;
    go_to_line(*npr, 2);
    ii.NR_kN = npr->real_ln();
    if (std::fabs(m.Mx) > 0.01) ii.MRx_kNm = npr->real_ln();
    go_to_line(*npr, 8);
    if (std::fabs(m.My) > 0.01) ii.MRy_kNm = npr->real_ln();
    if (multi_branch) {
        go_to_line(*npr, 15);
        ii.Nw_kN = npr->real_ln();
        npr->real_ln();  // psi1: already in NR
    }
    if (!run.ok()) return;

    if (N < -0.001) {
        auto slu = run.open(kSluFileName);
        if (!slu) return;
        go_to_line(*slu, 20);
        ii.phi_x = slu->real();
        ii.phi_y = slu->real();
        ii.phi_f = slu->real();
        slu->skip_lines();
        ii.lambda_x = slu->real();
        ii.lambda_y = slu->real();
        if (!run.ok()) return;
    }

    IntContent int_content;
    if (std::fabs(m.Mx) > 0.01 || std::fabs(m.My) > 0.01) {
        auto file = run.open(kIntFileName);
        if (!file) return;
        ii.x = read_end_moments(*file);
        if (flags(17) != 4) ii.y = read_end_moments(*file);
        if (!run.ok()) return;
        int_content.lines = lines_as_text<6>(run, kIntFileName);
        if (!run.ok()) return;
        if (flags(17) == 2 && !multi_branch) std::swap(ii.x, ii.y);
    }

    // Lateral-torsional buckling of the one axis that governs it.
    if (ltb_applies && record.l1_mm > 1.0001) {
        LtbInput in;
        in.axis = 0;
        if (m.Mx != 0 && about_x) {
            in.axis = 1;
            in.sign = m.Mx >= 0 ? 1 : -1;
        } else if (m.My != 0 && about_y) {
            in.axis = 2;
            in.sign = 1;
        }
        if (in.axis != 0) {
            in.record = record;
            in.section = ltb_section(par.properties);
            in.shape = {flags(1), flags(3), flags(4), flags(17), kind};
            in.fd_MPa = fd;
            in.MRx_kNm = ii.MRx_kNm;
            in.MRy_kNm = ii.MRy_kNm;
            in.Mx_kNm = m.Mx;
            in.My_kNm = m.My;
            const LtbResult r = ltb_for_axis(in);
            if (r.failure) {
                run.fail(*r.failure);
                return;
            }
            (in.axis == 1 ? bel.fiLx : bel.fiLy) = r.fiL;
            record.M2_kNm = r.M2_kNm;
            bel.Mcr_kNm = r.Mcr_kNm;
            bel.lambda_L = r.lambda_L;
            bel.l1_max_cm = r.l1_max_cm;
        }
    }
    bel.record = record;

    ii.N_kN = N;
    ii.Mx_kNm = m.Mx;
    ii.My_kNm = m.My;
    ii.fiLx = bel.fiLx;
    ii.fiLy = bel.fiLy;
    ii.flag1 = flags(1);
    ii.flag3 = flags(3);
    ii.flag4 = flags(4);
    ii.flag17 = flags(17);
    ii.kind = kind;
    ii.arrangement = arrangement;
    int_content.result = interaction(ii);
    int_content.compression = N < -0.01;

    const ResultFile bel_out = bel_file(bel);
    const ResultFile int_out = int_file(int_content);
    run.write_results({&bel_out, &int_out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Zelmor, work); }

}  // namespace engines::zelmor
