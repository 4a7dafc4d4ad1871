#pragma once
// Net section of a member weakened by fastener holes, wall by wall, or attached at its end by
// an eccentric connection, per PN-90/B-03200: net and effective areas (the 0.8 An Rm / Re rule
// for tension), the reduced stress of each weakened wall and the utilisation ratio. Pure
// computation over the section's walls and the hole table; units: walls in cm, holes in mm,
// forces kN and kNm, strengths MPa.
#include <optional>
#include <string>
#include <vector>

#include "exchange/wall_widths.h"

namespace engines::tessin {

// One row of the hole table: the fill mark (1 = holes filled by the fasteners), the sum S of
// the hole diameters on the straight line, the zig-zag path length Z and its hole sum D2 [mm].
struct HoleRow {
    int filled = 0;
    double S_mm = 0.0, Z_mm = 0.0, D2_mm = 0.0;
};

struct SectionForces {
    double N_kN = 0.0;  // positive in tension
    double Mx_kNm = 0.0, Vy_kN = 0.0, My_kNm = 0.0, Vx_kN = 0.0;
};

// The forces in the section's own axes: a channel (flag 17 = 2) has x parallel to its web.
SectionForces to_section_axes(const SectionForces& member, int flag17);

// True when no force counts (exchange::force_present: every one 0.01 or less in magnitude), the
// one threshold of this engine as of every other.
bool no_forces(const SectionForces& f);

enum class ForceCase {
    PureTension,  // N alone, a tension that counts (N > 0.01)
    General,
};
// The case of forces that are not `no_forces`.
ForceCase force_case(const SectionForces& f);

// A wall of the wall table: its ends, thickness and length (cm), and its clear width between the
// faces of the walls it meets (exchange/wall_widths.h), which no row of its holes may reach.
struct NetWall {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double t_cm = 0.0;
    double L_cm = 0.0;
    double clear_cm = 0.0;
    // Its row of the hole table and number in the wall table (from 0), where that is not its place
    // among the walls (a wall after one that set_box_with_plates_walls took into a plate); -1: its
    // place.
    int row = -1;
};

struct NetSection {
    double A_cm2 = 0, Avx_cm2 = 0, Avy_cm2 = 0, Ix_cm4 = 0, Iy_cm4 = 0;
    int flag17 = 0;   // 0 a round tube: its one wall is round_tube_wall's
    double D_cm = 0;  // a round tube's outer diameter
    int kind = 1;     // 1 rolled, 2 welded or tube, 3 multi-branch
    int code = 0;     // kind 2: the welded shape code; otherwise the profile group or arrangement
    int family = 0;   // kind 1: the catalogue family
    std::vector<NetWall> walls;
    // A box with cover plates: the walls of the table that are parts of a plate (its outstands),
    // whose rows of holes are the plate's (set_box_with_plates_walls).
    std::vector<exchange::PlatePart> plate_parts;
};

struct Steel {
    double fd_MPa = 0, Re_MPa = 0, Rm_MPa = 0;
};

// What bounds a row of holes in each wall of a section:
// - the clear width of exchange/wall_widths, between the faces of the walls it meets or to its
//   free edge: the walls of rolled I sections, channels, tees and angles, of welded I sections,
//   tees and channels, of the crosses, of rectangular tubes, of boxes of plates or of two
//   channels, the webs and flange outstands of boxes with cover plates, and the walls of a
//   multi-branch member's branch (an I, a channel, an angle, a rectangular tube);
// - a round tube (one row of zeros in the wall table; also a round tube branch): the holes go
//   round the tube, one wall of D and t from qvsys.web, as long and as wide as its mid-line
//   circumference pi (D - t): its net length the smaller of pi (D - t) - S and a zig-zag path's
//   Z - D2, as for every other wall; its A (a branch's, of a multi-branch member) is
//   pi (D - t) t, so the allowance holds nothing (round_tube_wall);
// - the boxes of two rolled profiles with cover plates (welded codes 13 to 15, 33 to 35): the
//   wall table lays a plate wall (walls 1 and 4) as the panel between the webs that carry it (of
//   no length where channels back to back touch), and a plate's part past the pair's outer edge
//   as outstand walls of their own (the last walls); the plate walls are the plates, their
//   outstands taken into them: b x t of slots 6 and 7 of qvsys.web, from -b/2 to b/2 about the
//   box's axis of symmetry, so that a plate's row is refused at its own width, its net area is
//   t (b - S) + dA with the profiles' remaining area alone in the allowance, and a moment My'
//   bends it to its own edges; the row of an outstand of the plate counts in the plate, taking
//   from it what it takes from the outstand's width (plate_parts); a web (walls 2 and 3) runs
//   between its profile's flanges, h - 2 tf, also where a plate covers the flanges and the table
//   has no wall of them (set_box_with_plates_walls, exchange::lay_cover_plates, which the holes
//   dialog takes too).
// Each row stays also below what leaves its wall's net area above 0 (exchange::hole_row_fault).
NetWall round_tube_wall(double D_cm, double t_cm);
bool has_cover_plates(const NetSection& s);
void set_box_with_plates_walls(NetSection& s, const exchange::CoverPlates& plates);

// `Naddatek_pola`: the part of A not covered by the wall rectangles, shared equally by the walls.
double area_allowance(const NetSection& s);

// `Pole_netto_scianki`: net area of a strip of length L and thickness t with the allowance dA,
// gross area Ag and mean stress sigma_m (negative in compression). Filled holes of a
// compressed strip do not weaken it.
double net_area(double L_cm, double t_cm, double dA_cm2, double Ag_cm2, double sigma_m, const HoleRow& holes);

// Effective area of a tension strip: 0.8 An Rm / Re, not more than Ag and not less than An.
double effective_area(double An_cm2, double Ag_cm2, const Steel& steel);

// The check's outcome: the ratio (empty: not computed) and a status the check set.
struct NetResult {
    std::optional<double> ratio;
    std::optional<std::string> status;
    // The effective area of a strip in tension or shear was worked out: the ratio rests on Re
    // and Rm of the steel.
    bool uses_Re_Rm = false;
};

// Mode 0: every wall with its row of the hole table (rows beyond the table count as no holes).
NetResult holes_check(const NetSection& s, const SectionForces& f, const Steel& steel,
                      const std::vector<HoleRow>& rows, ForceCase force_case);

// Mode 1: the connected part (0 the first, 1 the second leg or wall), the connection type
// (1 welded, 2 several bolts, 3 one bolt) and the holes of the connected part.
struct Connection {
    int part = 0;
    int type = 1;
    HoleRow holes;
};
NetResult connection_check(const NetSection& s, const SectionForces& f, const Steel& steel,
                           const Connection& c);

// A steel whose Re or Rm is missing (the pipe steel R has none in the grade table: written 0),
// where the check needs them:
// "28 BRAK Re I Rm STALI (Re=0, Rm=0 W PLIKU qvsys.STA) - PRZEKROJ OSLABIONY WYMAGA Re I Rm W TESSIN.EXE!"
std::string steel_strengths_text(const Steel& steel);

// "21 BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!"
std::string no_holes_text();
// A row of holes that leaves no material in its wall (exchange::hole_row_fault), the wall named by
// its number and, where the section's kind tells it, what it is, with the sum and what it must
// stay below: "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 2 (SRODNIK): SUMA SREDNIC S=60 MM NIE
// MNIEJSZA OD 29.0 MM W TESSIN.EXE!"; the zig-zag line's sum as "D2="; the part of an eccentric
// connection "... W CZESCI PRZYLACZONEJ (POLKA): ...".
std::string no_material_text(const std::string& wall, const exchange::HoleRowFault& fault);
// What wall k (from 1) of the section is: "SRODNIK", "POLKA", "RAMIE", or empty.
std::string wall_name(const NetSection& s, int k);
// "25 NIEPOPRAWNE DANE OSLABIENIA PRZEKROJU: <what>!"
std::string bad_data_text(const std::string& what);

}  // namespace engines::tessin
