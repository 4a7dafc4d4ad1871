#pragma once
// Steps of the resistance computation that stand alone: the branches of a multi-branch member
// and the web under a point force. Used by `Oblicz_nosnosci` and tested on their own.
#include <optional>
#include <string>
#include <utility>

#include "engines/pirvex/resistance.h"
#include "exchange/text.h"

namespace engines::pirvex {

// The values a step takes as numbers: the first one that was not computed is kept in `missing`
// and 0 is taken for it, so that the run refuses it instead of writing a result made of it.
class Needed {
public:
    explicit Needed(std::optional<MissingValue>& missing) : missing_(missing) {}
    // A property of qvsys.par.
    double operator()(const std::optional<double>& value, const char* quantity) const {
        if (value) return *value;
        note({quantity, MissingValue::File::properties});
        return 0.0;
    }
    // A plastic reserve factor of qvsys.WRP (not computed from 1e8 up).
    double reserve(double value, const char* quantity) const {
        return number(value, not_computed(value), {quantity, MissingValue::File::reserve});
    }
    // A value of qvsys.STM (not computed from 1e8 up).
    double stability(double value, const char* quantity) const {
        return number(value, not_computed(value), {quantity, MissingValue::File::stability});
    }
    // A second moment of qvsys.STM [cm4]: not computed only at the marker itself, since a deep
    // plate girder within the dimension limits (h 5 m, flanges 1000 × 100 mm) has 1.6e8 cm4.
    double stability_second_moment(double value, const char* quantity) const {
        return number(value, exchange::is_not_computed(value), {quantity, MissingValue::File::stability});
    }

private:
    double number(double value, bool missing_value, MissingValue missing) const {
        if (!missing_value) return value;
        note(std::move(missing));
        return 0.0;
    }
    void note(MissingValue value) const {
        if (!missing_) missing_ = std::move(value);
    }
    std::optional<MissingValue>& missing_;
};

// `Smuklosc_galezi`: the branch slenderness between battens or lacing nodes and the branch
// factor ψ1 = min(φ1, ψ); a failure when a compressed branch is too slender.
struct BranchResult {
    double psi1 = 1;
    std::optional<std::string> failure;
    std::optional<MissingValue> missing;
};
BranchResult Smuklosc_galezi(const ResistanceInput& in);

// What the point-force step needs of the bending step: MRy and the α that gave it (the stress
// that My puts on the webs of a tube or box).
struct BendingResult {
    double MRy = 1e-6, alpha_y = 1;
};

// The classes in bending about x, of the web in compression and of the web in shear by Vy are
// all below 4: the point-force resistance then includes ηc.
inline bool point_force_classes_below_4(const ResistanceInput& in) {
    return in.class_bending_x < 4 && in.class_web_compression < 4 && in.class_shear_y < 4;
}

// `Sila_skupiona`: Prc (with ηc when the classes are below 4) and h1min of a moving load with
// ribs; a failure for a section that may not take the force.
struct PointForceResult {
    bool eta_applied = false;
    double Prc = 0;
    std::optional<double> h1min_cm;
    std::optional<std::string> failure;
    std::optional<MissingValue> missing;
};
PointForceResult Sila_skupiona(const ResistanceInput& in, const BendingResult& bending);

// The number text of the branch slenderness in its exponent form (" 1.50000000000000E+0002").
std::string exponent_text(double value);

}  // namespace engines::pirvex
