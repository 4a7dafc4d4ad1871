#pragma once
// The reference walls of the limited supercritical state without a point force on the web
// (PN-90/B-03200 p. 4.2.2.2): the walls that hold the others along their edges. Either the
// reference walls stay at their critical stress and set the limiting stress while the other walls
// may go supercritical, or the other walls stay critical and the reference walls may go
// supercritical, whichever admits the higher limiting stress. Shared by the local stability of
// compressed walls and of bent walls, which decide the state and the limiting stress by it.
#include <cstddef>
#include <vector>

#include "engines/common/section_files.h"

namespace engines {

// Whether a section of shape family `family` (flag 17 of qvsys.POP) with `wall_count` walls has
// reference walls, so that its limited supercritical state can be computed (without them the
// critical state, always admissible, is taken):
// - a rectangular tube or box (family 3), whatever outstands its flanges or cover plates add: its
//   webs, which hold its walls as those of a box of four walls;
// - three walls (a channel): the web, wall 2; four walls: walls 2 and 3; five walls (an I section):
//   the web, wall 3.
// A cross of I sections (twelve walls) has none and is computed in the critical state: taken at the
// halves of its webs, as an I at its web, its limited supercritical state in bending came out below
// its critical state, or stopped on a wall's slenderness past 3 once the axis shifted, where the
// critical state computed.
bool has_reference_walls(int family, std::size_t wall_count);

// The reference walls (indices from 0) of the wall table `walls` by the rule above: for a box the
// walls of role 1 (its webs, walls 2 and 3 of the table, wherever the table lays them). Empty for a
// section that has none (also a box whose table names no web).
std::vector<std::size_t> reference_walls(int family, const std::vector<Wall>& walls);

}  // namespace engines
