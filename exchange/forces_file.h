#pragma once
// The forces file qvsys.siw (`Sily_wewnetrzne`): the internal forces of one force set, ten
// lines, one value each, written by the design application with the mask "######0.0##" (lines 7
// and 9 "######0") in the locale's separator.
#include <cmath>
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "support/locale.h"

namespace exchange {

struct ForcesFile {
    Real N_kN;     // line 1, positive in tension
    Real Mx_kNm;   // line 2
    Real Vy_kN;    // line 3
    Real My_kNm;   // line 4
    Real Vx_kN;    // line 5
    Real P_kN;     // line 6, the point force on the web (0 without one)
    Whole moving;  // line 7, 1 a moving, 0 a stationary point force
    Real Co_mm;    // line 8, loaded length
    Whole side;    // line 9, side of the point force (dialog GN0): 1 tensioned, 2 compressed, 0 not asked
    Real e_mm;     // line 10, eccentricity of Vy
    friend bool operator==(const ForcesFile&, const ForcesFile&) = default;
};

ForcesFile read_forces_file(std::string_view text);
// The first value no force set can have on the lines `used`: a loaded length Co outside 0 or 0.1 mm
// to 1 km, a moving flag other than 0 or 1, a side other than 0, 1 or 2. The forces themselves may
// be anything finite.
std::optional<Refusal> refusal(const ForcesFile& forces, Used used = Used::all());
std::string write_forces_file(const ForcesFile& forces, const support::Locale& locale);

// When a force counts, one rule for the design application and every engine: a force of 0.01
// (kN or kNm) or less in magnitude, as the engines read it, is no force. The engines take it as
// none; the application asks for some force when no other is given, so that no member it sends
// on stops in the resistance engine with "101 BRAK SIL WEWNETRZNYCH".
inline constexpr double kNoForce = 0.01;
inline bool force_present(double force) { return std::fabs(force) > kNoForce; }

// A force of the application's shared state (single precision) as this file carries it to the
// engines: with the three decimals of its mask (0.0104 is read as 0.010, no force).
double force_as_written(float force);

// Whether a force of the application's shared state counts, judged as the engines judge it.
inline bool force_given(float force) { return force_present(force_as_written(force)); }

// A point force on the web (line 6) acts when it is above 0.01 kN, the least force that counts: one
// of 0.01 kN or less, a negative one included, is no force in every engine alike (the webs kept at
// their critical stress, the web's check under the force, its resistance and ratio), and the
// application marks none (no side asked, no rib spacing checked against its loaded length, no P on
// the sheet).
inline bool point_force_present(double P_kN) { return P_kN > kNoForce; }

// Whether a point force of the application's shared state acts, judged as the engines judge the
// line they read (0.0104 kN is written 0.010, no force).
inline bool point_force_given(float P_kN) { return point_force_present(force_as_written(P_kN)); }

}  // namespace exchange
