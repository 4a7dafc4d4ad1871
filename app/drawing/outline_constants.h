#pragma once
// Angle and shape constants of the outlines, as literal values: the drawings pass these exact
// numbers (not values computed from pi), so both drawings and every outline agree to the digit.
namespace drawing::stale {

// Quarter angles [rad] of the I-sections and tees.
inline constexpr double kPiPol = 1.570796326795;
inline constexpr double kPi = 3.14159265359;
inline constexpr double k3PiPol = 4.712388980385;

// Flanges sloping 14 % (normal and thin I, their tees): the faces meet the arcs at 8 degrees
// from the axes; toe radius 0.59 r.
inline constexpr double kSpadekI = 0.14;
inline constexpr double kWspRpI = 0.59;
inline constexpr double kCos8 = 0.9902680687416;
inline constexpr double kJedenMinusSin8 = 0.8608268990399;  // 1 - sin 8°
// 82°, 98°, 262°, 278° as the I-section outline passes them.
inline constexpr double k82 = 1.43117;
inline constexpr double k98 = 1.7104226;
inline constexpr double k262 = 4.5727625;
inline constexpr double k278 = 4.8520155;

// Single-precision quarter angles of the channel and angle outlines.
inline constexpr double kPiPolS = 1.5707964;
inline constexpr double kPiS = 3.1415927;
inline constexpr double k3PiPolS = 4.712389;
inline constexpr double k2PiS = 6.2831855;

}  // namespace drawing::stale
