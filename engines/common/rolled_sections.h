#pragma once
// Properties of rolled sections from a catalogue row: I sections, channels, tees, equal and
// unequal angles. Fills the section state in place (properties under the property file's
// names, the shape flags, the plastic reserve factors and the walls as mid-line strips);
// quantities a shape does not define keep what the caller preset. Shared by the section
// properties engine and the girder engine, whose few differences the `Engine` selects.
//
// Axes (origin at the centroid): I section x perpendicular to the web; channel x parallel to
// the web, y towards the outer face of the web; tee x parallel to the flange, y towards the
// flange; equal angle y the axis of symmetry towards the corner; unequal angle legs laid along
// x from the origin (only their lengths and thickness count).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/catalogue.h"
#include "engines/common/engine_frame.h"
#include "engines/common/section_files.h"

namespace engines {

// Values of an angle kept for members built of angles (cm, cm4).
struct AngleLegs {
    double t = 0;
    double I1 = 0, I2 = 0;  // about the centroidal axes parallel to the legs
    double e1 = 0, e2 = 0;  // centroid from the backs of the legs
};

// The section being computed: what the property files will hold, plus values kept for
// later steps (built-up and multi-branch sections).
struct SectionState {
    std::string title;
    SectionProperties properties;
    SectionFlags flags;
    std::vector<Wall> walls;
    double r = 0;          // root fillet radius of the rolled profile
    double channel_e = 0;  // channel: outer face of the web to the centroid
    AngleLegs angle;
};

// Plastic section modulus about x of a flanged section: a flange bf x tf, a stem tw and, at the
// stem's end, a plate a x b (a = b = 0 for a plain tee; the second flange of an unequal I), h
// overall and A the area of the three. The plastic neutral axis halves the area wherever it
// falls: in the flange, the stem or the plate at the stem's end.
double tee_plastic_modulus(double h, double tf, double tw, double bf, double A, double a, double b);

// Plastic reserve factor about x of that section, (Wpl + W) / (2 W), where W is the elastic
// section modulus of the fibre farther from the centroid (the smaller of the two): the
// resistance multiplies the factor by that modulus, and Wpl >= W makes the factor at least 1.
double tee_plastic_reserve(double h, double tf, double tw, double bf, double A, double W, double a, double b);

// Property routines over a catalogue row (columns as the catalogue layouts number them).
void rolled_i_section(const CatalogueRow& row, SectionState& s);
void rolled_channel(const CatalogueRow& row, SectionState& s);
void rolled_tee(const CatalogueRow& row, SectionState& s);
void rolled_equal_angle(const CatalogueRow& row, Engine engine, SectionState& s);
void rolled_unequal_angle(const CatalogueRow& row, Engine engine, SectionState& s);

// The flag template of a family (flag 2 set to the family code) and the plastic reserve
// factors that the family fixes: alfapx of I sections (by record number for the combined HIN
// file, 1.05 throughout in the girder engine) and alfapy.
void apply_family(const CatalogueFamily& family, std::int64_t record, Engine engine, SectionState& s);

// A rolled section of `group` and `family`, record `record`: reads the catalogue row, applies
// the family and runs the group's routine. False (with the run's status set) when the family
// does not exist (then the status names it) or the row cannot be read.
bool rolled_section(EngineRun& run, int group, int family, std::int64_t record, SectionState& s);

// "22 NIEZNANA RODZINA PROFILI <family> W GRUPIE <group> W FERRAD.EXE!"
std::string unknown_family_text(Engine engine, int group, int family);

}  // namespace engines
