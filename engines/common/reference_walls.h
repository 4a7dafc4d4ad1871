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

// The reference walls (indices from 0) of the wall table `walls` of a section of shape family
// `family` (flag 17 of qvsys.POP); without them its limited supercritical state has no reference
// and the critical state, always admissible, is taken. The one rule both stability engines ask:
// - a rectangular tube or box (family 3), whatever outstands its flanges or cover plates add: its
//   webs, the walls of role 1 wherever the table lays them (walls 2 and 3 of a box of four), which
//   hold its walls as those of a box of four walls; none for a box whose table names no web;
// - three walls (a channel): the web, wall 2; four walls: walls 2 and 3; five walls (an I section):
//   the web, wall 3.
// A cross of I sections (twelve walls) has none and is computed in the critical state: taken at the
// halves of its webs, as an I at its web, its limited supercritical state in bending came out below
// its critical state, or stopped on a wall's slenderness past 3 once the axis shifted, where the
// critical state computed.
std::vector<std::size_t> reference_walls(int family, const std::vector<Wall>& walls);

}  // namespace engines
