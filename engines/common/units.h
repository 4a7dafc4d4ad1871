#pragma once
// Unit conversions at the engines' file boundaries: the design application hands lengths over
// in mm or cm as each file says, the properties are in cm.
namespace engines {

inline constexpr double cm_from_mm(double mm) { return mm / 10.0; }
inline constexpr double mm_from_cm(double cm) { return cm * 10.0; }

}  // namespace engines
