#pragma once
// Exact outlines of rolled sections (with root fillets, toe radii and flange slopes) and the
// area properties of a closed outline.
//
// Dimensions are in mm. Arcs are followed by many short chords, so the properties agree with
// the exact shape far closer than the rounding of a catalogue value.
#include <vector>

namespace data_tools {

struct Point {
    double x = 0;
    double y = 0;
};
using Outline = std::vector<Point>;

// Properties of a closed outline: area and second moments about axes through the centroid,
// parallel to the drawing axes (Ixx about the horizontal axis: integral of y squared).
struct AreaProperties {
    double A = 0;
    double xc = 0;
    double yc = 0;
    double Ixx = 0;
    double Iyy = 0;
    double Ixy = 0;
};

AreaProperties area_properties(const Outline& outline);

// I-section or channel dimensions [mm]; `slope` is the tangent of the inner flange faces.
// For sloped flanges tf is the thickness at a quarter of the flange width from the web axis
// (I-sections) or at half the flange width from the back of the web (channels).
struct FlangedDims {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, r2 = 0, slope = 0;
};

// Tee bar dimensions [mm]: r root, r2 flange toe, r3 stem toe; both parts sloped by `slope`.
struct TeeDims {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, r2 = 0, r3 = 0, slope = 0;
};

// Angle dimensions [mm]: leg 1 of width b1 stands on x = 0..t, leg 2 of width b2 on y = 0..t.
struct AngleDims {
    double b1 = 0, b2 = 0, t = 0, r1 = 0, r2 = 0;
};

// Doubly symmetric I-section, web axis on x = 0, mid-height on y = 0.
Outline i_section(const FlangedDims& d);
// Channel with the back of the web on x = 0 and the flanges towards +x, mid-height on y = 0.
Outline channel(const FlangedDims& d);
// Upper half of an I-section cut at mid-height (flange on top, stem tip on y = 0).
Outline half_i_section(const FlangedDims& d);
// Rolled tee bar, flange on top (outer face at y = h), stem tip on y = 0.
Outline tee_bar(const TeeDims& d);
// Angle with the heel at the origin.
Outline angle(const AngleDims& d);

}  // namespace data_tools
