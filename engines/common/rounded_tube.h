#pragma once
// Second moment of area of a rectangular tube with rounded corners about one axis, in the
// mid-line model (shared by the girder engine and the section properties of rectangular tubes).
namespace engines {

// `Bezwl_czesci`: I = 2 t [a^3/12 + b (a/2 + R)^2 + 2 c (a/2 + 0.637 R)^2 + 0.149 R^3] with t the
// wall thickness, a the straight length of the two walls parallel to the bending plane, b that
// of the two walls across it, c the length of one quarter-circle corner arc and R the corner
// radius at mid-thickness (0.637 R: the centroid of a quarter arc from its centre). cm, cm4.
double rounded_tube_second_moment(double t, double a, double b, double c, double R);

}  // namespace engines
