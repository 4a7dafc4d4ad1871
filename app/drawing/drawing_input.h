#pragma once
// What the section drawings read and what they leave behind.
//
// `DaneRysunku` is the part of the shared state a drawing reads: the section type code, the
// section parameters, the shape group (for the force symbols), the program folder (catalogues
// and qvsys.par) and the drawing dimensions left by the last drawing, which a branch rewrites
// only in the fields it owns. `WynikRysunku` carries back the rewritten drawing dimensions,
// the two shared section values some branches set, and the reason a drawing stopped, if it did.
// Forces are not read: the force symbols depend on the shape group alone.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "app/core/basic_types.h"

namespace drawing {

using core::Integer;
using core::Single;

// The drawing dimensions (record `Wymiary_rysunku`) [mm].
struct WymiaryRysunku {
    Single Zasieg_x = 0;  // overall width of what is drawn
    Single Zasieg_y = 0;  // overall height
    Single Wym_h = 0;     // depth; the leg of an angle drawn along y
    Single Wym_b = 0;     // flange width; the leg of an angle drawn along x
    Single Wym_tf = 0;    // flange thickness
    Single Wym_tw = 0;    // web thickness; leg thickness of an angle
    Single Wym_r = 0;     // root radius; inner corner radius of a rectangular tube
    Single Wym_r1 = 0;    // a centroid distance of angles, channels and tees
    Single Wym_e = 0;     // the second centroid distance of an angle
};

struct DaneRysunku {
    std::string Typ_przekroju;          // compared exactly, letter case included
    std::array<double, 17> Przekroj{};  // slots 1..16 as held (cm; an empty slot is 0)
    Integer Grupa_przekroju = 0;        // shape group 1..7
    std::filesystem::path program_dir;  // catalogues and qvsys.par
    WymiaryRysunku wymiary;             // as the last drawing left them
};

// Why a drawing stopped, in the words the user is shown.
struct BladRysunku {
    std::string text;
};

struct WynikRysunku {
    WymiaryRysunku wymiary;                // the input's, with the fields the branch rewrote
    std::optional<Single> Tmax_przekroju;  // [mm], set by the rectangular tube and four square tubes
    std::optional<Single> Jy_przekroju;    // [cm4], set by the welded channel
    std::optional<BladRysunku> blad;       // the one reason the drawing stopped, if it did
};

// The text drawn in place of a section the drawing cannot show.
inline constexpr const char* kBrakRysunku = "Rysunku jeszcze nie ma";

}  // namespace drawing
