#include "engines/tessin/tessin.h"

#include <algorithm>
#include <cmath>

#include "engines/common/catalogue.h"
#include "engines/common/exchange_inputs.h"
#include "engines/common/rolled_sections.h"
#include "engines/common/section_files.h"
#include "engines/common/section_kind.h"
#include "engines/tessin/net_section.h"
#include "exchange/forces_file.h"
#include "exchange/net_section_file.h"
#include "exchange/section_file.h"
#include "exchange/steel_file.h"
#include "exchange/wall_widths.h"

namespace engines::tessin {

namespace {

double value_of(const std::optional<double>& v) { return v.value_or(kNotComputed); }

// One row of the hole table: the fill mark, S, Z and, with a zig-zag path, D2.
HoleRow read_hole_row(Input<exchange::NetSectionFile>& pos, const exchange::HoleTableRow& line) {
    HoleRow row;
    row.filled = pos.code(line.code);  // 0 or 1, checked with the row
    row.S_mm = pos.real(line.S_mm);
    row.Z_mm = pos.real(line.Z_mm);
    if (row.Z_mm > 0.001) row.D2_mm = pos.real(line.D2_mm);
    return row;
}

// The section kind and what slot 2 names with it: the welded code (kind 2), a rolled section's
// profile group with its catalogue family (kind 1), a multi-branch member's arrangement (kind 3).
// A value no section has ends the run.
bool read_section_kind(EngineRun& run, Input<exchange::SectionFile>& web, NetSection& section) {
    section.kind = take_section_kind(run, web);
    if (!run.ok()) return false;
    if (section.kind == 2) {
        section.code = take_welded_code(run, web);
    } else if (section.kind == 3) {
        section.code = take_arrangement(run, web);
        section.family = web.code(web->slot(3).whole);
    } else {
        section.code = web.code(web->slot(2).whole);
        section.family = web.code(web->slot(3).whole);
        if (run.ok() && !find_catalogue_family(section.code, section.family))
            run.fail(unknown_family_text(Engine::Tessin, section.code, section.family));
    }
    return run.ok();
}

ResultFile pos_file(const exchange::Text& input, const std::optional<double>& ratio) {
    return ResultFile(exchange::kNetSectionFile, exchange::write_net_section_result(input, ratio));
}

// The design application's 15 lines with the not-computed line 16, so that no later reader
// takes a ratio of an earlier run for this one. The status is left as it is (a file that
// cannot be read is then simply not rewritten).
void write_not_computed(EngineRun& run) {
    const auto bytes = run.read_bytes(exchange::kNetSectionFile.disk);
    if (!bytes) return;
    const ResultFile pos = pos_file(exchange::Text(*bytes), std::nullopt);
    run.write_results({&pos});
}

}  // namespace

void work(EngineRun& run) {
    auto pop = read_input(run, exchange::kFlagsFile, exchange::Used{7, 17}, exchange::read_pop);
    if (!pop) return;
    const SectionFlags flags = *pop;
    if (!run.ok()) return;
    const int walls = flags(7);

    auto tos = read_input(run, exchange::kWallsFile, exchange::Used::all(), exchange::read_tos, walls);
    if (!tos) return;
    const WallTable table = *tos;
    if (!run.ok()) return;

    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return;
    SectionForces member;
    member.N_kN = siw.real(siw->N_kN);
    member.Mx_kNm = siw.real(siw->Mx_kNm);
    member.Vy_kN = siw.real(siw->Vy_kN);
    member.My_kNm = siw.real(siw->My_kNm);
    member.Vx_kN = siw.real(siw->Vx_kN);
    if (!run.ok()) return;

    const SectionForces forces = to_section_axes(member, flags(17));
    if (no_forces(forces)) {
        run.fail("101 BRAK SIL WEWNETRZNYCH");
        write_not_computed(run);
        return;
    }

    NetSection section;
    section.flag17 = flags(17);
    const std::vector<double> clear = exchange::clear_widths_cm(table.walls);
    for (size_t k = 0; k < table.walls.size(); ++k) {
        const Wall& w = table.walls[k];
        section.walls.push_back({w.x1, w.y1, w.x2, w.y2, w.t, w.b, clear[k]});
    }

    auto web = read_input(run, exchange::kSectionFile, exchange::read_section_file);
    if (!web) return;
    if (!read_section_kind(run, web, section)) return;
    if (section.flag17 == 0) {
        double t_cm = 0.0;
        if (!take_round_tube(run, web, section.D_cm, t_cm)) return;
        section.walls = {round_tube_wall(section.D_cm, t_cm)};
    }
    const bool cover_plates = has_cover_plates(section);
    const auto plate_dimension = [&](int slot, const char* quantity) {
        return web.dimension(web->slot(slot).real, quantity, exchange::section_slot_line(slot));
    };
    exchange::CoverPlates plates;
    if (cover_plates) {
        plates.b_cm = plate_dimension(exchange::kCoverPlateWidthSlot, "b");
        plates.t_cm = plate_dimension(exchange::kCoverPlateThicknessSlot, "t");
    }
    if (!run.ok()) return;

    using namespace exchange::par_line;
    auto par = read_input(run, exchange::kPropertiesFile, exchange::Used{kA, kAvx, kAvy, kIx, kIy},
                          exchange::read_par, false);
    if (!par || !run.ok()) return;
    const SectionProperties& p = par->properties;
    // The area, the second moment of an axis that carries a moment and the shear area of a shear
    // force are needed as numbers (a shear area not computed, taken as the number 1e25, left the
    // shear stress out).
    const auto needed = [&](const std::optional<double>& v, const char* quantity) {
        return run.result(v, quantity, exchange::kPropertiesFile, Engine::Ferrad);
    };
    section.A_cm2 = needed(p.A, "A");
    section.Avx_cm2 = exchange::force_present(forces.Vy_kN) ? needed(p.Avx, "Avx") : value_of(p.Avx);
    section.Avy_cm2 = exchange::force_present(forces.Vx_kN) ? needed(p.Avy, "Avy") : value_of(p.Avy);
    section.Ix_cm4 = forces.Mx_kNm != 0 ? needed(p.Ix, "Ix") : value_of(p.Ix);
    section.Iy_cm4 = forces.My_kNm != 0 ? needed(p.Iy, "Iy") : value_of(p.Iy);
    if (!run.ok()) return;
    if (cover_plates) {
        // The profiles' h and tf, which the box keeps.
        if (!par.check({kH, kTf})) return;
        const double h = needed(p.h, "h"), tf = needed(p.tf, "tf");
        if (!run.ok()) return;
        plates.web_cm = h - 2 * tf;
        set_box_with_plates_walls(section, plates);
    }

    // fd; Re and Rm only where the check works out an effective area (below).
    auto sta = read_input(run, exchange::kSteelFile, exchange::Used{1}, exchange::read_steel_file);
    if (!sta) return;
    Steel steel;
    steel.fd_MPa = sta.real(sta->fd_MPa);
    steel.Re_MPa = sta.real(sta->Re_MPa);
    steel.Rm_MPa = sta.real(sta->Rm_MPa);
    if (!run.ok()) return;

    // The rows of the table this check takes: one a wall, or the connection's rows.
    auto pos = read_input(run, exchange::kNetSectionFile, exchange::Used{}, exchange::read_net_section_file);
    if (!pos) return;
    const int mode = pos.code(pos->mode);
    std::vector<HoleRow> rows;
    Connection connection;
    if (mode == 0) {
        const int taken = std::min(walls, exchange::kHoleTableRows);
        if (!pos.check(exchange::Used::lines(2, taken + 1))) return;
        for (int k = 0; k < taken; ++k) rows.push_back(read_hole_row(pos, pos->rows[static_cast<size_t>(k)]));
    } else if (mode == 1) {
        // Rows 1 and 2 carry the connection's picture and kind, row 3 its holes.
        connection.part = pos.code(pos->rows[0].code);
        connection.type = pos.code(pos->rows[1].code);
        if (connection.type != 1) {
            if (!pos.check({4})) return;
            connection.holes = read_hole_row(pos, pos->rows[2]);
        }
    }
    if (!run.ok()) return;

    NetResult result;
    const ForceCase fc = force_case(forces);
    if (mode == 0 && walls > exchange::kHoleTableRows) {
        result.status = bad_data_text("scianek " + std::to_string(walls) + " > " +
                                      std::to_string(exchange::kHoleTableRows));
    } else if (mode == 0) {
        result = holes_check(section, forces, steel, rows, fc);
    } else if (mode == 1) {
        result = connection_check(section, forces, steel, connection);
    } else {
        result.status = bad_data_text("tryb " + std::to_string(mode));
    }
    if (result.uses_Re_Rm) {
        // A steel that has no Re and Rm (written 0) is named as such; other values out of range
        // are refused as any value of the file.
        if (steel.Re_MPa == 0.0 || steel.Rm_MPa == 0.0) return run.fail(steel_strengths_text(steel));
        if (!sta.check({2, 3})) return;
    }
    if (result.status) run.fail(*result.status);
    const ResultFile out = pos_file(pos.file().text(), result.ratio);
    run.write_results({&out});
}

void run(const std::filesystem::path& folder) noexcept { run_engine(folder, Engine::Tessin, work); }

}  // namespace engines::tessin
