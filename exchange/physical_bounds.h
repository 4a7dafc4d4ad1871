#pragma once
// The ranges the values of a real steel member lie in, and a value of an exchange file found
// outside them.
//
// Each exchange file's record has one check beside its reader (`refusal(const XFile&, Used)`),
// which looks only at the lines a reader uses (an engine never refuses a line it does not take),
// and the engines check the dimensions of the section and girder files, whose meaning the section
// kind decides, where they take them; all of them take their bounds from here, so that every
// program refuses the same physically impossible input (a sign flipped, a value scaled by a power
// of ten, a subnormal number, a dimension of kilometres).
//
// The bounds are generous on purpose: the largest profile of any catalogue and the widest
// dimension limits of the design application lie far inside them. Properties are bounded by what
// an outline within the dimension range can have (100 m by 100 m at the most, walls of 0.1 mm at
// the least), with room to spare for built-up and multi-branch members. Every value that the
// design application or an earlier engine writes for a real member lies inside them, the floors
// and "not computed" markers the engines write by their own rules included.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/text.h"

namespace exchange {

struct Range {
    double low = 0.0, high = 0.0;  // the value lies in [low, high]
    bool zero = false;             // 0 is admitted too: a dimension or length that may be absent
    constexpr bool contains(double v) const { return (zero && v == 0.0) || (v >= low && v <= high); }
};

// Section dimensions in cm: 0.1 mm to 100 m.
inline constexpr Range kDimension_cm{0.01, 1.0e4};
// A dimension that may be absent (a root or corner radius, a cover plate): 0 or a dimension.
inline constexpr Range kDimensionOrNone_cm{0.01, 1.0e4, true};
// A coordinate or an offset of the section (cm; either sign), and one that may also be 0.
inline constexpr Range kOffset_cm{-1.0e4, 1.0e4};
// Lengths of members, spans and spacings in mm: 0.1 mm to 1 km; 0 where a length may be absent.
inline constexpr Range kLength_mm{0.1, 1.0e6};
inline constexpr Range kLengthOrNone_mm{0.1, 1.0e6, true};
// A position along or across the member in mm (either sign).
inline constexpr Range kPosition_mm{-1.0e6, 1.0e6};
// Section properties (cm2, cm3, cm4, cm6). Warping may vanish (tees, angles, closed shapes).
inline constexpr Range kArea_cm2{1.0e-6, 1.0e10};
inline constexpr Range kModulus_cm3{1.0e-10, 1.0e16};
inline constexpr Range kSecondMoment_cm4{1.0e-12, 1.0e20};
inline constexpr Range kWarping_cm6{1.0e-12, 1.0e24, true};
// A monosymmetry or shear-centre term (cm; either sign).
inline constexpr Range kSectionTerm_cm{-1.0e6, 1.0e6};
// Plastic reserve factors (Wpl + W) / (2 W) and the fixed 1.0 and 1.25; the user may lower them.
// No upper bound: a flange-heavy welded tee or a narrow welded channel has one above 2.
inline constexpr Range kReserveFactor{1.0e-3, std::numeric_limits<double>::max()};
// Reduction and buckling factors psi, phi.
inline constexpr Range kReductionFactor{1.0e-9, 1.0};
// Relative slenderness.
inline constexpr Range kSlenderness{0.0, 1.0e3};
// Buckling-length factor mu: 0 (no buckling about the axis: lambda = 0, phi = 1) or above.
inline constexpr Range kLengthFactor{1.0e-3, 1.0e4, true};
// Steel strengths fd, Re, Rm in MPa. A pipe steel without Re and Rm in the grade table has them
// written as 0: only a reader that uses them refuses that (with its own text).
inline constexpr Range kStrength_MPa{1.0, 1.0e4};
// Resistances (kN, kNm) as the resistance engine writes them: at least its floor of 1e-6, which
// three decimals write as 0.000 (the reader takes it back as the floor, `kResistanceFloor`).
inline constexpr Range kResistance{0.0, 1.0e15};
inline constexpr double kResistanceFloor = 1.0e-6;
// Design forces as the user gives them (kN; moments kNm; either sign): a thousand times those of
// the largest real members, so that a force far past any resistance is still checked and shown
// failing, while a value no structure has (a key held down) is refused naming its box.
inline constexpr Range kForce_kN{-1.0e6, 1.0e6};
inline constexpr Range kMoment_kNm{-1.0e6, 1.0e6};
// An equivalent moment β·M that an interaction check took (kNm, a magnitude): never larger than the
// largest moment it stands for, an end moment or the middle moment, each within kMoment_kNm.
inline constexpr Range kEquivalentMoment_kNm{0.0, kMoment_kNm.high};
// A utilisation ratio, a stress ratio (never negative; the engines bound no force).
inline constexpr Range kRatio{0.0, 1.0e300};
// The resistance engine and the report read any value of the stability and resistance files from
// 1e8 up as not computed.
inline constexpr double kNotComputedFrom = 1.0e8;
// The largest ratio the engines write. A ratio over a resistance at its floor of 1e-6 can come out
// larger, and written as it is, every reader would take it for "not computed": a member failing by
// far would be shown as not checked.
inline constexpr double kLargestRatio = 99999999.0;
// A computed ratio as written: at most `kLargestRatio` (an infinite or undefined one is left as it
// is, for its writer to refuse).
inline double written_ratio(double ratio) {
    return std::isfinite(ratio) && ratio > kLargestRatio ? kLargestRatio : ratio;
}
// A class of a section or wall: 1 to 4.
inline constexpr Range kClass{1.0, 4.0};

// The lines of a file whose values a reader uses (1 = the first line); for qvsys.POP, whose twenty
// flags stand on one line, the flag numbers. A file's check looks at these only.
class Used {
public:
    constexpr Used() = default;
    constexpr Used(std::initializer_list<int> positions) {
        for (int p : positions) add(p);
    }
    // Lines `first` to `last`.
    static constexpr Used lines(int first, int last) {
        Used u;
        for (int p = first; p <= last; ++p) u.add(p);
        return u;
    }
    static constexpr Used all() {
        Used u;
        u.bits_ = ~std::uint64_t{0};
        return u;
    }
    constexpr Used& add(int position) {
        if (position >= 0 && position < 64) bits_ |= std::uint64_t{1} << position;
        return *this;
    }
    constexpr Used& add(const Used& other) {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr bool contains(int position) const {
        return position >= 0 && position < 64 && ((bits_ >> position) & 1U) != 0;
    }
    constexpr bool empty() const { return bits_ == 0; }

private:
    std::uint64_t bits_ = 0;
};

// A value of an exchange file that no real member can have: the quantity (as the file's label or
// the layout names it), the line (1 = first; 0 where the file has no lines of its own) and the
// value as read.
struct Refusal {
    std::string quantity;
    int line = 0;
    double value = 0.0;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// A refusal when `value` lies outside `range`, else nothing.
std::optional<Refusal> outside(double value, const Range& range, std::string_view quantity, int line);

// The first value of a record outside its range, its values looked at in file order, on the lines
// `used` only. A value that could not be read is left to whoever takes it (its reader failure says
// what is wrong).
class FirstRefusal {
public:
    explicit FirstRefusal(Used used = Used::all()) : used_(used) {}
    void check(double value, const Range& range, std::string_view quantity, int line);
    void check(const Real& value, const Range& range, std::string_view quantity, int line);
    void check(const Whole& value, const Range& range, std::string_view quantity, int line);
    // A code: one of `codes`.
    void check_code(double value, std::initializer_list<int> codes, std::string_view quantity, int line);
    void check_code(const Whole& value, std::initializer_list<int> codes, std::string_view quantity,
                    int line);
    // A result of an earlier engine as its line holds it: not computed (from 1e8 up, as the
    // resistance engine and the report read these files: a value worked out from the marker stays
    // not computed), or a value within the range.
    void check_result(const Real& value, const Range& range, std::string_view quantity, int line);
    void check_result(const std::optional<double>& value, const Range& range, std::string_view quantity,
                      int line);
    std::optional<Refusal> result() const { return refusal_; }
    // Whether line `line` is looked at.
    bool uses(int line) const { return used_.contains(line); }

private:
    Used used_;
    std::optional<Refusal> refusal_;
};

// The value as the failure texts show it: the shortest digits that give it back, a point for the
// decimal separator and a capital E ("-1362.8", "8E+99", "4.9E-324").
std::string refused_value_text(double value);

}  // namespace exchange
