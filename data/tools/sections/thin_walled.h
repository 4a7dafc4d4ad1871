#pragma once
// Sectorial properties of an open thin-walled section described by its mid-line: a chain of
// straight walls, each of constant thickness, the end of one wall being the start of the next.
//
// Used for the shear centre and the warping constant of channels, whose closed-form producer
// formulas assume flanges of constant thickness; a sloped flange is described by many short
// walls of varying thickness along its own mid-line. Dimensions are in mm.
#include <vector>

#include "data/tools/sections/section_outline.h"

namespace data_tools {

struct ThinWall {
    Point from;
    Point to;
    double t = 0;
};

struct SectorialProperties {
    double A = 0;             // mid-line area [mm2]
    double xc = 0, yc = 0;    // centroid of the mid-line model
    double Ixx = 0, Iyy = 0;  // centroidal second moments of the mid-line model [mm4]
    double xs = 0, ys = 0;    // shear centre
    double Iw = 0;            // warping constant about the shear centre [mm6]
};

// The walls must form one chain (walls[i].to == walls[i + 1].from). An empty chain or one of
// no area gives all zeros.
SectorialProperties sectorial_properties(const std::vector<ThinWall>& walls);

}  // namespace data_tools
