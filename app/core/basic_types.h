#pragma once
// The number types of the shared state and the one slot type that can hold nothing.
#include <cstdint>

namespace core {

using Integer = std::int16_t;  // 16-bit signed
using Long = std::int32_t;     // 32-bit signed
using Single = float;          // 32-bit floating

// Flags hold -1 for yes and 0 for no.
inline constexpr Integer kTak = -1;
inline constexpr Integer kNie = 0;

// One slot of the section parameters `Przekroj`: empty, an integer or a floating number.
// The kind matters where a slot is written out (an empty slot gives an empty line in the kept
// section); wherever a slot takes part in arithmetic an empty slot counts as 0.
class Slot {
public:
    enum class Kind { Empty, Integer, Real };

    constexpr Slot() = default;
    static constexpr Slot integer(long v) { return Slot(Kind::Integer, static_cast<double>(v)); }
    static constexpr Slot real(double v) { return Slot(Kind::Real, v); }

    constexpr Kind kind() const { return kind_; }
    constexpr bool empty() const { return kind_ == Kind::Empty; }
    // The number the slot holds; 0 for an empty slot.
    constexpr double value() const { return value_; }

    friend constexpr bool operator==(const Slot&, const Slot&) = default;

private:
    constexpr Slot(Kind k, double v) : kind_(k), value_(v) {}
    Kind kind_ = Kind::Empty;
    double value_ = 0.0;
};

}  // namespace core
