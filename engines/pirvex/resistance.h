#pragma once
// Design resistances of a cross-section (PN-90/B-03200 p. 4.1 to 4.5): NR, MRx and MRy with the
// reduction for shear, VRy and VRx with the reduction for the axial force, the utilisation of
// formula (55), the web checks of formula (24), the web under a point force and, for
// multi-branch members, the branch slenderness and the member's axial resistance. Pure
// computation; the run (pirvex.h) reads the files and writes qvsys.npr.
#include <optional>
#include <string>

#include "engines/common/carried_forces.h"
#include "engines/common/section_files.h"
#include "exchange/resistance_file.h"

namespace engines::pirvex {

// Forces in the section's own axes after the shift of the effective centroid (kN, kNm).
struct Forces {
    double N = 0, Mx = 0, My = 0, Vy = 0, Vx = 0, P = 0;
};

// The forces in the section's own axes (a channel's exchanged: Mx' = -My, My' = Mx, Vy' = -Vx,
// Vx' = Vy), then Mx' with the shift ex of the effective centroid (Mx' + ex N / 100, or the
// unshifted moment when that is larger), as the checks take them: every moment and shear force
// the member carries as given, whatever its size (it loads its axis); one it does not carry, of
// 0.01 or less, and a point force of 0.01 or less (or not positive), as exactly zero, so that
// no step computes with values of an axis that were not read.
Forces effective_forces(const Forces& applied, double ex_cm, bool channel, const CarriedForces& carried);

// The nine values of one axis left by the bent-wall check (1e25 or more: not computed; where the
// computation needs one as a number it names it as missing).
struct AxisStability {
    double psiG = 1, Ave = 0, Mw = 0, MRw = 0, Wte = 0, Jwe = 0, Je = 1, fipminw = 1;
};

struct PointLoad {
    bool moving = false;
    double Co_mm = 0;  // loaded length
    // The force acts on the tensioned side of the web (line 9 of qvsys.siw: 1); otherwise on the
    // compressed side (2), the safe one where the side was never asked (0).
    bool tension_side = false;
    bool ribs = false;  // transverse ribs (second spacing a2 > 0)
    double a2_mm = 0;
    // Short ribs closer than twice the loaded length carry the force into the web: its check (24)
    // then leaves P out. Ribs spaced 2 Co or more apart, which the main window refuses, carry
    // none of it: the web takes the force as without ribs (as c2 of a moving load takes them).
    bool ribs_carry_force() const { return ribs && a2_mm < 2.0 * Co_mm; }
};

struct ResistanceInput {
    SectionFlags flags;
    int section_kind = 1;  // 1 rolled, 2 welded, 3 multi-branch
    int welded_code = 0;   // kind 2
    int arrangement = 0;   // kind 3
    int bracing_code = 0;  // kind 3
    double l1_mm = 0;      // kind 3: spacing of battens or lacing nodes
    Forces forces;         // effective, see `effective_forces`
    double e_mm = 0;       // eccentricity of the shear force of a channel
    PointLoad point;
    double psi = 1;  // reduction of the compressed section
    AxisStability x, y;
    int class_web_compression = 1, class_bending_x = 1, class_bending_y = 1, class_shear_y = 1,
        class_shear_x = 1;
    SectionProperties section;  // not-computed values empty; those needed are named as missing
    std::optional<MultiBranchTotals> totals;
    double alfapx = 1, alfapy = 1;
    double fd_MPa = 215;
};

// The values of qvsys.npr; 1e25 where not computed.
struct Resistances {
    double utilisation = 0;  // formula (55)
    double NR = 0;
    double MRx = 0, MRVx = 0, VRy = 0, VRyN = 0;
    // The fibre MRx and MRVx are for: the one whose modulus Wselx took (Wxmax under Mx' > 0, Wx
    // under Mx' < 0), where the section's two moduli differ; none without a moment about x.
    std::optional<exchange::CompressedFibre> MRx_compressed = std::nullopt;
    double MRy = 0, MRVy = 0, VRx = 0, VRxN = 0;
    double web24x = 0, web24y = 0;
    double NRwielog = 0, psi1 = 0;
    // Point force on the web.
    bool eta_applied = false;  // classes below 4: the resistance includes ηc
    double Prc = 0;            // Prc or Prc·ηc [kN]
    std::optional<double> h1min_cm;
};

// A value the computation takes as a number that an earlier engine left not computed, by its name
// in its file: a property of qvsys.par or a plastic reserve factor of qvsys.WRP (the section
// properties engine's), or a value of qvsys.STM (the bent-wall engine's).
struct MissingValue {
    enum class File { properties, reserve, stability };
    std::string quantity;
    File file = File::properties;
    friend bool operator==(const MissingValue&, const MissingValue&) = default;
};

struct ResistanceResult {
    Resistances values;
    std::optional<std::string> failure;
    // Set instead of computing with a value not computed; the run refuses it before any failure.
    std::optional<MissingValue> missing;
};

// `Oblicz_nosnosci`.
ResistanceResult Oblicz_nosnosci(const ResistanceInput& input);

// True for the not-computed marker (any value from 1e8 up, as the report reads it).
inline bool not_computed(double v) { return v >= 1e8; }

}  // namespace engines::pirvex
