#pragma once
// The wall stability file qvsys.STM (`Stan_scianek`), which grows along the chain:
// - the design application writes line 1, the stability state chosen ("1" critical, "2" limited
//   post-critical);
// - Quorat replaces it with five lines: the state used, then psi, Ae [cm2], ex and ey [cm] of
//   the effective section in compression;
// - Varnok rewrites those five lines and adds nine values for each bending axis (lines 6 to 14
//   about x, 15 to 23 about y), nine unlabelled not-computed lines for an axis without a load.
// Its readers take single values where they need them (the values as written: the marker of a
// value not computed stays 1e25).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"

namespace exchange {

// Nine values of one bending axis.
struct AxisStability {
    Real psiG, Ave, Mw, MRw, Wc, Wte, Jwe, Je, fipminw;
    friend bool operator==(const AxisStability&, const AxisStability&) = default;
    // Every value at the not-computed marker.
    static AxisStability not_computed();
};

struct StabilityFile {
    enum class Form {
        chosen,     // the design application's one line
        effective,  // Quorat's five lines
        walls,      // Varnok's twenty-three lines
    };
    Form form = Form::chosen;
    Whole state;                     // line 1
    Real psi, Ae_cm2, ex_cm, ey_cm;  // lines 2 to 5
    // Lines 6 to 14 and 15 to 23; empty for an axis written as not computed.
    std::optional<AxisStability> x, y;
    friend bool operator==(const StabilityFile&, const StabilityFile&) = default;

    // The values of an axis as its lines hold them (the marker for an axis not computed).
    AxisStability axis_x() const { return x.value_or(AxisStability::not_computed()); }
    AxisStability axis_y() const { return y.value_or(AxisStability::not_computed()); }
};

StabilityFile read_stability_file(std::string_view text);
// The first value on the lines `used` that no real section has: a state other than 1 or 2, psi
// outside 0 to 1, no effective area, an axis value out of its range (a value not computed passes:
// whoever needs it as a number refuses it).
std::optional<Refusal> refusal(const StabilityFile& stability, Used used = Used::all());
// The design application's line 1.
std::string write_chosen_stability(const StabilityFile& stability);
// Quorat's and Varnok's forms.
TextWriter write_stability_file(const StabilityFile& stability);

}  // namespace exchange
