#include "engines/tessin/tessin.h"

#include <algorithm>
#include <cmath>

#include "engines/common/exchange_file_names.h"
#include "engines/common/fixed_decimals.h"
#include "engines/common/line_positions.h"
#include "engines/common/section_files.h"
#include "engines/tessin/net_section.h"

namespace engines::tessin {

namespace {

// Rows of walls that the hole table of qvsys.pos holds (lines 2 to 15).
constexpr int kHoleRows = 14;

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// One row of the hole table on the current line: the fill mark, S, Z and, with a zig-zag
// path, D2.
HoleRow read_hole_row(InputFile& pos) {
    HoleRow row;
    row.filled = pos.byte();
    row.S_mm = pos.real();
    row.Z_mm = pos.real();
    if (row.Z_mm > 0.001) row.D2_mm = pos.real();
    pos.skip_lines();
    return row;
}

// The design application's 15 lines with the not-computed line 16, so that no later reader
// takes a ratio of an earlier run for this one. The status is left as it is (a file that
// cannot be read is then simply not rewritten).
void write_not_computed(EngineRun& run) {
    const Status status = run.status();
    run.status().status = std::string(1, '0');
    const auto kept = first_lines(run, kPosFileName, kPosKeptLines);
    const bool readable = run.ok();
    run.status() = status;
    if (!readable) return;
    const ResultFile pos = pos_file(kept, std::nullopt);
    run.write_results({&pos});
}

}  // namespace

ResultFile pos_file(const std::vector<std::string>& kept, const std::optional<double>& ratio) {
    ResultFile file(kPosFileName);
    for (size_t i = 0; i < static_cast<size_t>(kPosKeptLines); ++i)
        file.text_line(i < kept.size() ? kept[i] : "");
    // The ratio comes finite from the checks; anything else is written as not computed.
    const double value = ratio && std::isfinite(*ratio) ? *ratio : kNotComputed;
    file.text(format_decimals(value, 2));
    file.text("  wspolczynnik wyk. nosnosci przekr. oslab.");
    file.end_line();
    return file;
}

void work(EngineRun& run) {
    auto pop = run.open(kPopFileName);
    if (!pop) return;
    const SectionFlags flags = read_pop(*pop);
    if (!run.ok()) return;
    const int walls = flags(7);

    auto tos = run.open(kTosFileName);
    if (!tos) return;
    const WallTable table = read_tos(*tos, walls);
    if (!run.ok()) return;

    auto siw = run.open(kSiwFileName);
    if (!siw) return;
    SectionForces member;
    member.N_kN = siw->real_ln();
    member.Mx_kNm = siw->real_ln();
    member.Vy_kN = siw->real_ln();
    member.My_kNm = siw->real_ln();
    member.Vx_kN = siw->real_ln();
    if (!run.ok()) return;

    const SectionForces forces = to_section_axes(member, flags(17));
    if (no_forces(forces)) {
        run.fail("101 BRAK SIL WEWNETRZNYCH");
        write_not_computed(run);
        return;
    }

    NetSection section;
    section.flag17 = flags(17);
    for (const Wall& w : table.walls) section.walls.push_back({w.x1, w.y1, w.x2, w.y2, w.t, w.b});

    auto web = run.open(kWebFileName);
    if (!web) return;
    section.kind = web->byte();
    web->skip_lines();
    section.code = web->byte();
    if (section.kind != 2) {
        web->skip_lines();
        section.family = web->byte();
    }
    if (!run.ok()) return;

    auto par = run.open(kParFileName);
    if (!par) return;
    const ParRecord record = read_par(*par, false);
    if (!run.ok()) return;
    section.A_cm2 = value_of(record.properties.A);
    section.Avx_cm2 = value_of(record.properties.Avx);
    section.Avy_cm2 = value_of(record.properties.Avy);
    section.Ix_cm4 = value_of(record.properties.Ix);
    section.Iy_cm4 = value_of(record.properties.Iy);

    auto sta = run.open(kStaFileName);
    if (!sta) return;
    Steel steel;
    steel.fd_MPa = sta->real_ln();
    steel.Re_MPa = sta->real_ln();
    steel.Rm_MPa = sta->real_ln();
    if (!run.ok()) return;

    auto pos = run.open(kPosFileName);
    if (!pos) return;
    const int mode = pos->byte();
    pos->skip_lines();
    std::vector<HoleRow> rows;
    Connection connection;
    if (mode == 0) {
        for (int k = 0; k < std::min(walls, kHoleRows); ++k) rows.push_back(read_hole_row(*pos));
    } else if (mode == 1) {
        connection.part = pos->byte();
        pos->skip_lines();
        connection.type = pos->byte();
        pos->skip_lines();
        if (connection.type != 1) connection.holes = read_hole_row(*pos);
    }
    if (!run.ok()) return;
    const auto kept = first_lines(run, kPosFileName, kPosKeptLines);
    if (!run.ok()) return;

    NetResult result;
    const ForceCase fc = force_case(forces);
    if (fc == ForceCase::None) {
        // N at the threshold: a success with a remark, and no ratio.
        run.fail("0 BRAK SIL WEWNETRZNYCH");
    } else if (mode == 0 && walls > kHoleRows) {
        result.status = bad_data_text("scianek " + std::to_string(walls) + " > " + std::to_string(kHoleRows));
    } else if (mode == 0) {
        result = holes_check(section, forces, steel, rows, fc);
    } else if (mode == 1) {
        result = connection_check(section, forces, steel, connection);
    } else {
        result.status = bad_data_text("tryb " + std::to_string(mode));
    }
    if (result.status) run.fail(*result.status);
    const ResultFile out = pos_file(kept, result.ratio);
    run.write_results({&out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Tessin, work); }

}  // namespace engines::tessin
