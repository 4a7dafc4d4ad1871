#pragma once
// The walls of qvsys.TOS as rows of holes see them, and the one rule of the system for such a row:
// holes that take the whole wall leave no material in it, which no real member has. The
// net-section engine refuses such a row in the files it reads, and the holes dialog as it is
// typed, by this rule.
//
// The clear width of a wall runs between the faces of the walls it meets, or to its free edge: a
// rolled I web h - 2 tf, a flange outstand (bf - tw) / 2, a channel's web h - 2 tf and flange
// bf - tw, an angle's leg b - t, a tube's wall between the inner faces of its neighbours. A wall row
// of the section engine runs along the wall's mid-line between the ends of the root fillets or
// corners (or, for an angle leg and a tube wall, over the whole outer length), so its length b
// differs from the clear width by the fillets and by the other walls' thickness.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "exchange/section_file.h"
#include "exchange/section_property_files.h"

namespace exchange {

// The clear width [cm] of each wall of the table. An outstand wall (kind 2) meets another wall at
// one end (the end nearer a crossing with another wall's mid-line) and is free at the other; an
// internal wall (kind 1) meets one at each end. At an end that meets a wall, the clear part starts
// at that wall's face, found where the two mid-lines cross (walls at less than 30 degrees to each
// other are taken as parallel: they never meet, except two that start at one point, as the legs of
// an angle of unequal legs are laid out along one line from their heel, which meet at a right
// angle there).
std::vector<double> clear_widths_cm(std::span<const Wall> walls);

// `Naddatek_pola` of the net-section engine: the part of the section's area A not covered by the
// wall rows (fillets, corners; negative where the rows overlap at corners), shared equally by the
// walls [cm2].
double area_allowance_cm2(std::span<const Wall> walls, double A_cm2);

// A wall (or the connected part of an eccentric connection) as its holes see it [mm]: its clear
// width, its length b in the wall table, and the width its share of the allowance adds (dA / t).
// The net-section engine's net area of the wall, t (b - S) + dA, is above 0 exactly when S is
// below b + dA / t.
struct WallForHoles {
    double clear_mm = 0;
    double b_mm = 0;
    double allowance_mm = 0;
};
std::vector<WallForHoles> walls_for_holes(std::span<const Wall> walls, double A_cm2);
// One wall (or part) of clear width, length and thickness [cm] with the allowance dA [cm2].
WallForHoles wall_for_holes(double clear_cm, double b_cm, double t_cm, double dA_cm2);

// The boxes of two rolled profiles closed by cover plates (welded codes 13 to 15 and 33 to 35,
// section kind 2). The section engine lays a plate wall (walls 1 and 4) as the panel that can
// buckle, between the webs that carry the plate and as thick as it (of no length where channels back
// to back touch), and a plate that runs past the pair's outer edge (the outer flange tips, or the
// webs' backs of channels flanges inwards) gets outstand walls of its own there, on the plate's
// mid-plane, laid after the others. Its holes are the plate's: each plate is b x t (slots 6 and 7
// of qvsys.web), from -b/2 to b/2 about the middle of the wall the engine lays (the box's axis of
// symmetry, at the plate's mid-plane), as wide as itself (the webs' lines cross it without bounding
// it), its outstands part of it and no walls of their own. A web (walls 2 and 3) runs between its
// profile's flanges, h - 2 tf, also where a plate covers the flanges and the table has no wall of
// them (the web would otherwise meet the plate).
bool has_cover_plates(int section_kind, int code);
inline constexpr int kCoverPlateWidthSlot = 6, kCoverPlateThicknessSlot = 7;
struct CoverPlates {
    double b_cm = 0, t_cm = 0;  // each plate
    double web_cm = 0;          // a web between its profile's flanges, h - 2 tf
};
// A part of a cover plate that the wall table lays as a wall of its own (an outstand past the
// pair's outer edge): its wall's place in the table (from 0), the plate's wall (0 the top plate,
// 3 the bottom one) and its width b [cm].
struct PlatePart {
    std::size_t wall = 0;
    std::size_t plate = 0;
    double b_cm = 0;
};
// Walls 1 and 4 become the plates (ends, t and b) with the clear width b, from -b/2 to b/2 across
// the webs about the middle of the wall laid for them, whatever its length (none where channels
// back to back touch); walls 2 and 3 take the clear width of the webs; the walls past the fourth
// that lie on a plate's mid-plane (its outstands) are dropped and returned as the plate's parts.
// `clear_cm` runs alongside `walls`. The outstands come last in the table, so every other wall
// keeps its number (and its row of holes).
std::vector<PlatePart> lay_cover_plates(std::vector<Wall>& walls, std::vector<double>& clear_cm,
                                        const CoverPlates& plates);
// The plates of a box with cover plates from its qvsys.web and the profiles' h and tf of
// qvsys.par; none where one of them is missing, unreadable or not above 0.
std::optional<CoverPlates> cover_plates_of(const SectionFile& web, const SectionProperties& p);
// walls_for_holes of a box with cover plates: its plates and webs as lay_cover_plates leaves them.
std::vector<WallForHoles> walls_for_holes(std::span<const Wall> walls, double A_cm2,
                                          const CoverPlates& plates);

// A row of holes that leaves no material: the sum along the straight line (S) at least the
// smaller of the clear width and b + dA / t; or, where there are holes (S > 0) and a zig-zag line
// 2-2 (L2 > 0), the sum on it (D2) at least its length, less what a negative allowance takes.
// `limit_mm` is what the sum must stay below.
struct HoleRowFault {
    bool zig_zag = false;
    double sum_mm = 0;
    double limit_mm = 0;
};
// The fault of a row of holes [mm], or none. A sum within 0.001 mm of its limit counts as reaching
// it (the wall table gives widths to a few micrometres), so that a sum typed as the width in whole
// millimetres is refused.
std::optional<HoleRowFault> hole_row_fault(double S_mm, double L2_mm, double D2_mm, const WallForHoles& wall);

}  // namespace exchange
