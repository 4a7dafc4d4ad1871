#pragma once
// Local stability of compressed walls (PN-90/B-03200, p. 4.2.2): the reduction factor ψ of a
// class-4 section in compression, in the critical state (every wall at its critical stress) or
// the limited supercritical state (some walls carry less than their full width), with the
// effective area Ae, the shift of its centroid and the area each wall loses. Pure computation
// over the wall table; the run (quorat.h) reads and writes the files.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/section_files.h"

namespace engines::quorat {

// Slenderness coefficient K of a wall: type 1 internal wall, 2 outstand (both of an open or
// closed shape without welding stresses), 3 any wall of a closed shape with welding stresses.
// Types 1 and 3 take K = 2 / (α + 1/α) for a web panel with α < 1, else 1; type 2 K = 3.
double Wspolczynnik_K(double alpha, int type);

// Critical reduction factor φ of a wall of relative slenderness λp in uniform compression;
// `shape_class` is flag 3 (4 selects the curve of closed shapes with welding stresses).
double Fi_p_sciskanie(int shape_class, double lambda_p);

// Factor of a wall that may go supercritical (no cap: the caller caps the final value).
double Fi_p_nadkrytyczny(int shape_class, double lambda_p);

struct CompressedWallsInput {
    double A_cm2 = 0.0;
    double fd_MPa = 215.0;
    double rib_spacing_mm = 0.0;     // qvsys.zeb line 2 (0 = no ribs)
    int shape_class = 1;             // flag 3
    int supercritical_admitted = 1;  // flag 8 (0 = only the critical state)
    int family = 1;                  // flag 17 (3 rectangular tube or box, 6 cross)
    int section_kind = 1;            // qvsys.web line 1 (3 multi-branch)
    int chosen_state = 1;            // qvsys.STM line 1: 2 limited supercritical, else critical
    double P_kN = 0.0;               // point force on the web
    std::vector<Wall> walls;
};

struct CompressedWallsResult {
    int state = 1;  // 1 critical, 2 limited supercritical
    double psi = 1.0;
    double Ae_cm2 = 0.0;
    double ex_cm = 0.0;                  // shift of the effective centroid along the walls' second coordinate
    double ey_cm = 0.0;                  // ... along the first coordinate
    std::vector<double> lost_area_cm2;   // per wall, column 10 of the rewritten wall table
    std::optional<std::string> failure;  // no result file is written then
};

// The stability state used: the chosen one, lowered to the critical state for a multi-branch
// section, for a shape that admits no supercritical walls, and for a limited supercritical
// state without point force on a section whose wall table has no reference walls
// (engines/common/reference_walls.h: the critical state, always admissible, is taken for it).
int state_used(const CompressedWallsInput& input);

CompressedWallsResult compressed_walls(const CompressedWallsInput& input);

// The text of a wall whose relative slenderness exceeds 3.
std::string slenderness_failure_text(double lambda_p);

}  // namespace engines::quorat
