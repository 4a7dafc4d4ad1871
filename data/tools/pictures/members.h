#pragma once
// The sections and members that the pictures show, each as one figure in millimetres, with the
// proportions that the dimensioned pictures annotate. One function per section type code; the
// buttons, the type pictures, the limits editor's sketches and its group icons all draw these.
#include "data/tools/pictures/geometry.h"

namespace pictures {

// Schematic proportions (mm). Thicknesses are exaggerated so that walls read at picture size.
struct WeldedI {
    double h, bf, tf, tw;
};
struct RolledI {
    double h, b, tw, tf, r;
};
struct Channel {
    double h, b, tw, tf, r;
};
struct AngleLegs {
    double a, b, t, r;
};  // a vertical leg, b horizontal leg

inline constexpr WeldedI kDtss{300, 200, 26, 16};
inline constexpr struct { double h, bf, tf, tw, bf2, tf2; } kDtsn{300, 220, 26, 16, 140, 20};
inline constexpr struct { double D, t; } kRura{200, 24};
inline constexpr struct { double h, t; } kKrz1{240, 34};
inline constexpr struct { double h, bf, t, r; } kRurp{240, 170, 22, 20};
inline constexpr WeldedI kTeos{220, 210, 28, 20};
inline constexpr struct { double h, bf, tf, b, tw; } kSkrz{280, 250, 24, 190, 18};
inline constexpr WeldedI kKrts{300, 130, 22, 16};
inline constexpr struct {
    double h, b, tw1, tw2, hf, tf1, bf, tf2;
} kKrt2{300, 270, 16, 14, 190, 20, 170, 24};
inline constexpr struct { double h, tw, b, tf; } kKrz2{280, 30, 200, 30};
inline constexpr WeldedI kCspw{300, 130, 26, 20};
inline constexpr RolledI kRolledI{200, 110, 12, 17, 12};
inline constexpr Channel kChannel{200, 80, 12, 16, 12};
inline constexpr struct { double bo, b, t; } kSkcw{260, 280, 16};
inline constexpr struct { double bo, b, t; } kSkcz{110, 270, 16};
inline constexpr struct { double bo, b, t; } kSkdw{170, 300, 16};

inline constexpr struct {
    WeldedI i;
    double ax;
} kW2ds{{240, 160, 22, 14}, 270};
inline constexpr struct {
    WeldedI i;
    double ax;
} kW3ds{{280, 130, 24, 14}, 180};
inline constexpr double kW2dtAx = 220, kW3dtAx = 170;
inline constexpr double kW2c1Ay = 110;  // clear distance between the backs of the webs
inline constexpr double kW2c2Ay = 300;  // distance over the backs of the webs
inline constexpr AngleLegs kEqualAngle{100, 100, 12, 12};
inline constexpr AngleLegs kLongUpAngle{130, 80, 12, 12};   // unequal, long leg vertical
inline constexpr AngleLegs kShortUpAngle{80, 130, 12, 12};  // unequal, long leg horizontal
inline constexpr double kAnglesInwardAx = 300;              // over the backs of the vertical legs
inline constexpr double kAnglesOutwardAx = 24;              // clear distance between the backs
inline constexpr struct {
    AngleLegs l;
    double ax, ay;
} kW4k1{{80, 80, 10, 10}, 260, 260};
struct TubeTriangle {
    double D, t, a;
};
struct RoundTubes4 {
    double D, t, ax, ay;
};
struct SquareTubes4 {
    double b, t, r, ax, ay;
};
inline constexpr TubeTriangle kWrur{100, 12, 230};
inline constexpr RoundTubes4 kW4ru{100, 12, 240, 240};
inline constexpr SquareTubes4 kW4kw{110, 12, 10, 240, 240};
// Closer tubes for the limits editor's group icons, where the branches are only a few pixels.
inline constexpr TubeTriangle kWrurIcon{140, 20, 190};
inline constexpr RoundTubes4 kW4ruIcon{130, 20, 170, 170};
inline constexpr SquareTubes4 kW4kwIcon{130, 18, 10, 170, 170};

// Welded single-branch sections and tubes.
Figure fig_dtss();
Figure fig_dtsn();
Figure fig_rura();
Figure fig_krz1();
Figure fig_rurp();
Figure fig_teos();
Figure fig_skrz();
Figure fig_krts();
Figure fig_krt2();
Figure fig_krz2();
Figure fig_cspw();
// Sections welded from rolled profiles.
Figure fig_sksc();
Figure fig_krtw();
Figure fig_skcw();
Figure fig_skcz();
Figure fig_skdw();
// Multi-branch members.
Figure fig_w2ds();
Figure fig_w3ds();
Figure fig_w2dt();
Figure fig_w3dt();
Figure fig_w2c1();
Figure fig_w2c2();
// Two angles w2k1 .. w2k6 (n = 1 .. 6) and w2k7 (n = 7); four angles w4k1.
Figure fig_w2k(int n);
Figure fig_w4k1();
Figure fig_wrur(const TubeTriangle& d = kWrur);
Figure fig_w4ru(const RoundTubes4& d = kW4ru);
Figure fig_w4kw(const SquareTubes4& d = kW4kw);

// Where the heels of the two angles of w2k<n> stand and which legs they carry (n = 1 .. 6).
struct TwoAngles {
    AngleLegs legs;
    bool inward;  // horizontal legs toward each other (w2k1 .. w2k3)
    double ax;
    double e;  // height of the member's axis above the backs of the horizontal legs
};
TwoAngles two_angles(int n);

}  // namespace pictures
