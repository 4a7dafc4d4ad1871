// The one place that chooses Ferrad's computations by section kind.
#include <algorithm>
#include <span>

#include "engines/common/section_kind.h"
#include "engines/ferrad/multi_branch.h"
#include "engines/ferrad/shapes.h"

namespace engines::ferrad {

namespace {

// Rolled part of a section: catalogue row, family flags and reserve factors, properties.
ShapeFailure rolled_part(EngineRun& run, SectionRecord& r, int group, int family) {
    // Cleared before the catalogue step fills r.state. compute_totals takes channel_e as the
    // channel distance e, and write_section_files subtracts it from ys for the e1 value.
    r.state.channel_e = 0;
    // On a catalogue failure the run already holds the status, and its text is handed back as this
    // shape's failure. Success gives nullopt.
    if (!rolled_section(run, group, family, r.params.record, r.state)) return run.status().status;
    return std::nullopt;
}

// A catalogue section followed by the walls step.
ShapeFailure rolled_with_walls(EngineRun& run, SectionRecord& r, int group, int family) {
    // The walls step runs only after the catalogue step succeeds.
    if (auto failure = rolled_part(run, r, group, family)) return failure;
    finish_walls(r);
    return std::nullopt;
}

// A rolled part followed by the built-up shape made of it.
ShapeFailure rolled_then(EngineRun& run, SectionRecord& r, int group,
                         ShapeFailure (*built_up)(EngineRun&, SectionRecord&)) {
    if (auto failure = rolled_part(run, r, group, r.params.catalogue_family)) return failure;
    return built_up(run, r);
}

// Most shapes answer to two codes, n and n + 20, and codes 22 and 26 also name the welded I.
// read_built_up read the code into params along with that shape's dimensions.
ShapeFailure built_up_shape(EngineRun& run, SectionRecord& r) {
    switch (r.params.welded_code) {
        case 1:
        case 21:
        case 22:
        case 26:
            return welded_i_section(run, r);
        case 3:
        case 23:
            return round_tube(run, r);
        case 4:
        case 24:
            return cross_of_two_plates(run, r);
        case 5:
        case 25:
            return rectangular_tube(run, r);
        case 7:
        case 27:
            return welded_box(run, r);
        case 8:
        case 28:
            return rolled_then(run, r, 2, box_of_two_channels);
        case 9:
        case 29:
            return rolled_then(run, r, 1, cross_of_rolled_i_and_tees);
        case 10:
        case 30:
            if (auto failure = welded_i_section(run, r)) return failure;
            return cross_of_welded_i_and_tees(run, r);
        case 11:
        case 31:
            return cross_of_two_welded_i(run, r);
        case 12:
        case 32:
            return cross_of_two_plate_sizes(run, r);
        case 13:
        case 33:
        case 14:
        case 34:
            return rolled_then(run, r, 2, box_of_channels_and_plates);
        case 15:
        case 35:
            return rolled_then(run, r, 1, box_of_i_and_plates);
        case 16:
        case 36:
            return welded_channel(run, r);
        // Codes 2 and 6 carry no dimensions; 0, 17 to 20 and above 36 name no shape.
        default:
            return unknown_welded_code_text(Engine::Ferrad, r.params.welded_code);
    }
}

// Chooses by arrangement. The ranges follow read_multi_branch, which sets rolled_family,
// catalogue_family and welded_code for each arrangement.
ShapeFailure branch_shape(EngineRun& run, SectionRecord& r) {
    const SectionParameters& p = r.params;
    const int a = p.arrangement;
    if (a >= 1 && a <= 4) {
        if (p.rolled_family == 1) return rolled_with_walls(run, r, 1, p.catalogue_family);
        if (p.rolled_family == 0) {
            if (p.welded_code == 1 || p.welded_code == 21) return welded_i_section(run, r);
            return unknown_welded_code_text(Engine::Ferrad, p.welded_code);
        }
        return unknown_family_text(Engine::Ferrad, p.rolled_family, p.catalogue_family);
    }
    // Channel branches use catalogue group 2 with the family read from the web file.
    if (a >= 5 && a <= 8) return rolled_with_walls(run, r, 2, p.catalogue_family);
    // Equal-leg angle arrangements. Family 1 is fixed here, the same value read_multi_branch
    // stores for them.
    if (a == 9 || a == 10 || a == 13 || a == 14 || a == 19 || a == 20) return rolled_with_walls(run, r, 4, 1);
    // Crosswise angles keep the family read from the web file.
    if (a == 12) return rolled_with_walls(run, r, 4, p.catalogue_family);
    // Unequal-leg angle arrangements, family 2.
    if ((a >= 15 && a <= 18) || (a >= 21 && a <= 24)) return rolled_with_walls(run, r, 4, 2);
    // A tube branch's own code names the tube (and its welding stresses); any other would leave a
    // tube without its wall table.
    const auto tube_code = [&](std::span<const int> codes) {
        return std::find(codes.begin(), codes.end(), p.welded_code) != codes.end();
    };
    // Three round tubes (11) or four (25, 26).
    if (a == 11 || a == 25 || a == 26) {
        if (!tube_code(exchange::kRoundTubeBranchCodes))
            return unknown_branch_code_text(Engine::Ferrad, p.welded_code);
        return round_tube(run, r);
    }
    if (a == 27 || a == 28) {
        if (!tube_code(exchange::kSquareTubeBranchCodes))
            return unknown_branch_code_text(Engine::Ferrad, p.welded_code);
        return rectangular_tube(run, r);
    }
    return unknown_arrangement_text(Engine::Ferrad, a);
}

}  // namespace

bool compute_section(EngineRun& run, SectionRecord& r) {
    ShapeFailure failure;
    switch (r.params.kind) {
        case kRolled:
            // The rolled family read from slot 2 serves as the catalogue group.
            failure = rolled_with_walls(run, r, r.params.rolled_family, r.params.catalogue_family);
            break;
        case kBuiltUp:
            failure = built_up_shape(run, r);
            // Cleared after the shape is computed, so the record reads as family 0 even where a
            // rolled channel or I (family 2 or 1) was one of its parts.
            r.params.rolled_family = 0;
            break;
        case kMultiBranch:
            failure = branch_shape(run, r);
            // The totals are built from the one branch's properties, so they are computed only
            // when the branch succeeded.
            if (!failure) compute_totals(r);
            break;
        default:
            failure = unknown_kind_text(Engine::Ferrad, r.params.kind);
            break;
    }
    // Any failure is recorded in the run. The result is the run's own state, so a failure recorded
    // earlier also gives false.
    if (failure) run.fail(*failure);
    return run.ok();
}

}  // namespace engines::ferrad
