#include "engines/bolvan/bolvan.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engines/bolvan/girder.h"
#include "engines/common/rolled_sections.h"
#include "exchange/girder_files.h"

namespace engines::bolvan {

namespace {

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// The girder as the girder picker describes it in qvsys.reb.
struct GirderRequest {
    int kind = 0;    // 1 rolled, 2 welded, tube or built-up, 3 branch of a multi-branch section
    int group = 0;   // rolled profile group
    int family = 0;  // rolled family within the group
    std::int64_t record = 0;
    int code = 0;         // welded shape code
    int arrangement = 0;  // multi-branch arrangement
    int profile_kind = -1;
    std::vector<double> dims;
};

// Takes the slots of qvsys.reb one after another, as their meaning unfolds. A dimension outside
// 0.1 mm to 100 m (a corner radius may be 0) is refused as it is taken.
class GirderSlots {
public:
    explicit GirderSlots(Input<exchange::GirderFile>& reb) : reb_(reb) {}
    int code() { return reb_.code(next().whole); }
    std::int64_t record() { return reb_.integer(next().whole); }
    double dimension(std::string_view name) {
        const exchange::SlotNumber& slot = next();
        return reb_.dimension(slot.real, name, taken_ + 1, name == "r");
    }

private:
    const exchange::SlotNumber& next() { return reb_->slot(++taken_); }

    Input<exchange::GirderFile>& reb_;
    int taken_ = 0;
};

// The dimensions of a welded shape `code`, named as the section file names them.
void read_dims(GirderSlots& reb, GirderRequest& g, int code, int count) {
    for (int i = 0; i < count; ++i) g.dims.push_back(reb.dimension(welded_dimension_name(code, i)));
}

void read_rolled(GirderSlots& reb, GirderRequest& g, bool with_family) {
    if (with_family) g.family = reb.code();
    g.record = reb.record();
}

void read_welded(GirderSlots& reb, GirderRequest& g) {
    g.code = reb.code();
    if (const auto count = welded_dimension_count(g.code)) {
        read_dims(reb, g, g.code, *count);
    } else if (g.code == 8 || g.code == 28 || g.code == 9 || g.code == 29) {
        read_rolled(reb, g, true);
    }
}

void read_branch(GirderSlots& reb, GirderRequest& g) {
    const int a = g.arrangement;
    if (in_range(a, 1, 4)) {
        g.profile_kind = reb.code();
        if (g.profile_kind == 0) {
            g.code = reb.code();
            read_dims(reb, g, 1, 4);
        } else if (g.profile_kind == 1) {
            read_rolled(reb, g, true);
        }
    } else if (in_range(a, 5, 8) || a == 12) {
        read_rolled(reb, g, true);
    } else if (a == 11) {
        g.code = reb.code();
        read_dims(reb, g, 3, 2);
    } else if (in_range(a, 9, 10) || in_range(a, 13, 24)) {
        read_rolled(reb, g, false);
    }
}

// `Czytaj_reb`: the marker line, the kind and the kind's own slots.
GirderRequest read_girder(Input<exchange::GirderFile>& reb) {
    GirderRequest g;
    reb.real(reb->marker);  // the picker's marker line
    GirderSlots slots(reb);
    g.kind = slots.code();
    if (g.kind == 1) {
        g.group = slots.code();
        read_rolled(slots, g, true);
    } else if (g.kind == 2) {
        read_welded(slots, g);
    } else if (g.kind == 3) {
        g.arrangement = slots.code();
        read_branch(slots, g);
    }
    return g;
}

// The welded shape whose rules the girder's dimensions follow; nothing for a rolled girder.
std::optional<int> welded_shape(const GirderRequest& g) {
    if (g.kind == 2 && welded_dimension_count(g.code)) return g.code;
    if (g.kind == 3 && in_range(g.arrangement, 1, 4) && g.profile_kind == 0) return 1;
    if (g.kind == 3 && g.arrangement == 11) return 3;
    return std::nullopt;
}

std::string unhandled_text(const GirderRequest& g) {
    std::string what = "rodzaj " + std::to_string(g.kind);
    if (g.kind == 2) what += ", kod " + std::to_string(g.code);
    if (g.kind == 3) {
        what += ", uklad " + std::to_string(g.arrangement);
        if (g.profile_kind >= 0) what += ", profil " + std::to_string(g.profile_kind);
        if (g.profile_kind == 0) what += ", kod " + std::to_string(g.code);
    }
    return "24 NIEOBSLUGIWANY PRZEKROJ RYGLA (" + what + ") W BOLVAN.EXE!";
}

// A rolled profile's state, or nothing when its family or row could not be read (the run's
// status then says why).
std::optional<SectionState> rolled(EngineRun& run, int group, int family, std::int64_t record) {
    SectionState s;
    if (!rolled_section(run, group, family, record, s)) return std::nullopt;
    return s;
}

std::optional<GirderInertia> rolled_inertia(EngineRun& run, int group, int family, std::int64_t record) {
    const auto s = rolled(run, group, family, record);
    if (!s) return std::nullopt;
    return GirderInertia{s->properties.Ix.value_or(0.0), s->properties.Iy.value_or(0.0)};
}

// Ix and Iy of the girder; nothing when no rule handles it or a catalogue row failed (the
// status is then set).
std::optional<GirderInertia> girder_inertia(EngineRun& run, const GirderRequest& g) {
    if (g.kind == 1) return rolled_inertia(run, g.group, g.family, g.record);
    if (g.kind == 2) {
        if (g.code == 8 || g.code == 28) {
            const auto ch = rolled(run, 2, g.family, g.record);
            if (!ch) return std::nullopt;
            const SectionProperties& p = ch->properties;
            return channel_box(p.A.value_or(0.0), ch->channel_e, p.bf.value_or(0.0), p.Ix.value_or(0.0),
                               p.Iy.value_or(0.0));
        }
        if (g.code == 9 || g.code == 29) {
            auto i = rolled_inertia(run, 1, g.family, g.record);
            if (i) i->Iy_cm4 = i->Ix_cm4;
            return i;
        }
        if (auto welded = welded_girder(g.code, g.dims)) return welded;
    } else if (g.kind == 3) {
        const int a = g.arrangement;
        if (in_range(a, 1, 4) && g.profile_kind == 0 && (g.code == 1 || g.code == 21))
            return welded_girder(g.code, g.dims);
        if (in_range(a, 1, 4) && g.profile_kind == 1) return rolled_inertia(run, 1, g.family, g.record);
        if (in_range(a, 5, 8)) return rolled_inertia(run, 2, g.family, g.record);
        if (a == 9 || a == 10) return rolled_inertia(run, 4, 1, g.record);
        if (a == 11) return round_tube(g.dims.at(0), g.dims.at(1));
        if (a == 12) return rolled_inertia(run, 4, g.family, g.record);
    }
    run.fail(unhandled_text(g));
    return std::nullopt;
}

}  // namespace

ResultFile ryg_file(const GirderInertia& g) {
    return ResultFile(exchange::kGirderInertiaFile,
                      exchange::write_girder_inertia_file({g.Ix_cm4, g.Iy_cm4}));
}

void work(EngineRun& run) {
    auto reb = read_input(run, exchange::kGirderFile, exchange::read_girder_file);
    if (!reb) return;
    const GirderRequest request = read_girder(reb);
    if (!run.ok()) return;
    // Walls that overlap give no girder at all: refused like a dimension out of range.
    if (const auto shape = welded_shape(request)) {
        if (const auto overlap = welded_overlap(*shape, request.dims)) {
            run.fail(refusal_text(Engine::Bolvan, exchange::kGirderFile.engines, *overlap,
                                  RefusalKind::dimension));
            return;
        }
    }

    const auto inertia = girder_inertia(run, request);
    // Also after a failure the file is written, with zeros, so that the frame dialog never takes
    // an earlier girder's values for this one; the status says what failed.
    const Status computed = run.status();
    const ResultFile ryg = ryg_file(inertia.value_or(GirderInertia{}));
    run.write_results({&ryg});
    if (!computed.ok()) run.status() = computed;
}

void run(const std::filesystem::path& folder) noexcept {
    try {
        EngineRun engine_run(folder, Engine::Bolvan);
        // The girder picker does not reset the status file, so a status left by an earlier
        // check is no reason to stop: the girder engine starts every run clean, as Ferrad does.
        engine_run.status().message = std::string(1, '0');
        try {
            work(engine_run);
        } catch (...) {
            engine_run.fail(internal_failure_text(Engine::Bolvan));
        }
        engine_run.write_status_file();
    } catch (...) {
        // Nothing is left to report to: the engine ends all the same.
    }
}

}  // namespace engines::bolvan
