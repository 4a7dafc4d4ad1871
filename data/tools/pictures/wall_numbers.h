#pragma once
// The wall numberings of the holes check ("Gos" + suffix): a sample section of each family of
// section types with every wall's number beside the middle of that wall as the engines number it
// in their wall table (qvsys.TOS), so that holes typed for wall n weaken the wall the net-section
// engine takes as wall n. The walls come from the engines' own section code run on the sample:
// the rolled I, channel and tee routines, and Ferrad's computation of the welded tee, the cross
// of plates, the rectangular tube and the cross of an I and two tees. Angles are numbered by
// their legs in catalogue order (the engines lay both legs along x); the first, longer leg
// stands upright as the main window draws it.
#include <QLineF>
#include <string>
#include <vector>

#include "data/tools/pictures/geometry.h"
#include "data/tools/pictures/sketch.h"
#include "engines/common/section_files.h"

namespace pictures {

enum class WallFamily { i_section, channel, angle, tee, plate_cross, box, i_cross };

struct WallFamilyInfo {
    WallFamily family;
    const char* suffix;              // of the picture's name "Gos" + suffix + ".bmp"
    std::vector<std::string> codes;  // the section type codes that show it
};
const std::vector<WallFamilyInfo>& wall_families();

// An engine wall table as lines in the axes of the drawings (mm, x right, y up, the origin of
// the engines' table): a channel's table, whose x runs along the web and y toward its back,
// turned a quarter so that the web stands upright on the left.
std::vector<QLineF> walls_in_drawing_axes(const std::vector<engines::Wall>& walls, bool channel);

// The sample section of a family, drawn, and its engine walls in the figure's axes (mm).
struct NumberedSection {
    Figure figure;
    std::vector<QLineF> walls;
    std::vector<double> thickness_mm;  // of each wall
};
NumberedSection numbered_section(WallFamily family);

void wall_numbering(Sketch& s, WallFamily family);

}  // namespace pictures
