#pragma once
// The resistance file qvsys.npr (`Nosnosc_przekroju`), written by Pirvex and read by Sendal,
// Zelmor and the results report: 16 lines, 19 with a point force on the web. A quantity that was
// not computed is written as the not-computed marker followed by a remark; its readers take the
// value of a line as written (the marker for such a line). The label of MRx names the fibre the
// resistance is for where the section's two differ.
#include <optional>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"

namespace exchange {

// The extreme fibre a bending resistance is for, where a section's two differ (a monosymmetric
// section bent about its axis of asymmetry: a tee, a channel about the axis parallel to its web, a
// welded I of unequal flanges): the one of the modulus Wxmax of qvsys.par in compression (a tee's
// flange, a channel's web, the first flange of the welded I) or the one of Wx (the tip of a tee's
// stem, a channel's flange tips, the second flange). The two resistances may differ tenfold.
enum class CompressedFibre { Wxmax, Wx };

// The resistances about one axis (lines 3 to 7 about x, 8 to 12 about y).
struct AxisResistance {
    Real MR, MRV, VR, VRN;
    // V/VRN of formula (56), the not-computed marker where VRN was not computed; about x a ratio
    // above 10 is written as 10 ("10    Vy/VRyN  (56)"), which `above_10` marks as read (and has
    // written so).
    Real shear_ratio;
    bool above_10 = false;
    // The fibre MR and MRV are for, written after the label of MR ("     MRx  sciskane wlokna
    // Wxmax"); none where the section's two fibres do not differ or no moment bends it.
    std::optional<CompressedFibre> compressed = std::nullopt;
    friend bool operator==(const AxisResistance&, const AxisResistance&) = default;
};

// Whether a ratio as read stands for any larger one: the largest ratio the engines write
// (kLargestRatio), written for a ratio past it. Its check fails by more than the value says.
inline bool at_largest_ratio(const Real& ratio) { return !ratio.unreadable && ratio.value == kLargestRatio; }

// Lines 15 and 16 of a multi-branch member.
struct MultiBranchResistance {
    Real NRwielog, psi1;
    friend bool operator==(const MultiBranchResistance&, const MultiBranchResistance&) = default;
};

// Lines 17 to 19: the web under a point force.
struct PointForceResistance {
    bool eta_applied = false;      // the resistance includes etac (written with two decimals)
    Real Prc_kN;                   // Prc or Prc*etac
    Real ratio;                    // P/Prc or P/(Prc*etac)
    std::optional<Real> h1min_mm;  // two thirds of h1min of a moving force over ribs
    friend bool operator==(const PointForceResistance&, const PointForceResistance&) = default;
};

struct ResistanceFile {
    Real utilisation;                                   // line 1, formula (55)
    std::optional<Real> NR_kN;                          // line 2
    std::optional<AxisResistance> x, y;                 // lines 3 to 7, 8 to 12
    std::optional<Real> web24x, web24y;                 // lines 13, 14, formula (24)
    std::optional<MultiBranchResistance> multi_branch;  // lines 15, 16
    std::optional<PointForceResistance> point_force;    // lines 17 to 19
    friend bool operator==(const ResistanceFile&, const ResistanceFile&) = default;

    // The values of the lines as written (the marker for a quantity not computed).
    Real NR_line() const;
    AxisResistance x_lines() const;
    AxisResistance y_lines() const;
    MultiBranchResistance multi_branch_lines() const;
};

ResistanceFile read_resistance_file(std::string_view text);
// The first value on the lines `used` that no real section has: a negative utilisation, ratio or
// resistance (a resistance at the engine's floor of 1e-6 reads 0.000 and passes, as does a value
// not computed).
std::optional<Refusal> refusal(const ResistanceFile& resistance, Used used = Used::all());
// A value that is infinite or undefined is named by the writer; a resistance with etac or an
// h1min that is so is named before any other.
TextWriter write_resistance_file(const ResistanceFile& resistance);

}  // namespace exchange
