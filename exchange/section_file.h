#pragma once
// The section file qvsys.web (`Parametry_przekroju`): the section parameters `Przekroj` of the
// design application for every engine but the girder engine.
//
// Line k holds slot k for k = 1 to 14: the first lines as labelled whole numbers ("1    WSKw1", a
// slot of 0 as five blanks and the label), then the dimensions with their masks
// (section_slot_decimals); line 15 the
// multi-branch stiffness option, line 16 the cross stiffness option (printed whole numbers);
// lines 17 and 18 slots 15 and 16 for the cross of two tees. What a slot means depends on the
// section kind (slot 1) and the code of slot 2; its readers take each slot as a whole number or
// as a real accordingly (`SlotNumber`).
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "exchange/text.h"
#include "support/locale.h"

namespace exchange {

struct SectionFile {
    // Leading lines written as labelled whole numbers: 4 for a rolled section and the sections
    // built of rolled profiles, 2 for the other welded sections and tubes (whose slots 3 and 4
    // then carry the labels "WSKw(3)" and "WSKw(4)"), 5 for multi-branch members (3 or 4 for some).
    int whole_lines = 0;
    // Slots 1 to 16 (index 0 unused); slots 15 and 16 only with `second_tee`.
    std::array<SlotNumber, 17> parameters{};
    Whole multi_branch_stiffness;  // line 15: 1 or 2 (0 from a state never configured)
    Whole cross_stiffness;         // line 16: 1 or 2 (0 likewise)
    bool second_tee = false;       // lines 17 and 18 hold slots 15 and 16
    friend bool operator==(const SectionFile&, const SectionFile&) = default;

    // Slot k, k = 1 to 16.
    const SlotNumber& slot(int k) const { return parameters.at(static_cast<size_t>(k)); }
};

// The line that holds slot k (1 to 16).
int section_slot_line(int k);

// The decimals the file keeps of slot k past the leading whole lines, which the engines compute
// with: four of the dimensions (cm) of lines 3 to 8 and of slots 15 and 16, so that a dimension
// typed in mm with up to three decimals reaches them as typed (bf 150.25 mm as 15.025 cm, not
// 15.03); three of the branch spacings (mm) of slots 9 and 10, of the bracing spacing (mm) and of
// the lacing bars' areas (cm2) of slots 12 to 14 (an area of 3.08 cm2 as typed); none of the
// bracing code (slot 11).
int section_slot_decimals(int k);

// The step to which a touching spacing is taken (mm): the spacing at which two parts of a section
// just touch (two I sections' flange tips, two branches) is taken to it, and a spacing below that
// lets them overlap, their material counted twice. The main window refuses such a spacing naming the
// least one, and the section-properties engine refuses it alike (least_spacing_mm,
// overlapping_spacing_mm): one bound, so that a spacing one of them takes the other takes too.
inline constexpr double kTouchingSpacingStep_mm = 0.01;

// The least spacing of two parts that touch at `touching_mm`: the touching spacing taken to the
// nearest step (IPE 200 side by side, bf 100 mm: 100).
inline double least_spacing_mm(double touching_mm) {
    return std::round(touching_mm / kTouchingSpacingStep_mm) * kTouchingSpacingStep_mm;
}

// Whether a spacing lies below the least spacing (99.995 or 99.99 mm for the IPE 200 pair, not
// 100). The margin absorbs only the representation of a value written with the file's decimals
// (a tenth of a micrometre, far below the step): 82 mm typed, written as 8.2000 cm and read back as
// 81.99999999999999 mm, is 82.
inline bool overlapping_spacing_mm(double spacing_mm, double touching_mm) {
    constexpr double kRepresentation_mm = 1e-7;
    return spacing_mm < least_spacing_mm(touching_mm) - kRepresentation_mm;
}

// The lines of the two stiffness options.
inline constexpr int kMultiBranchStiffnessLine = 15, kCrossStiffnessLine = 16;

// The codes a line holds where its meaning is a code of its own:
// the stiffness options of lines 15 and 16 (1, 2; 0 where the configuration gave none),
inline constexpr std::array<int, 3> kStiffnessOptions{0, 1, 2};
// the bracing of a multi-branch member's branches, slot 11 (0 none given, 1 to 3 lacing of the
// branch-bracing dialog, 4 battens, 5 symmetric lacing),
inline constexpr std::array<int, 6> kBracingCodes{0, 1, 2, 3, 4, 5};
// the welded code of a multi-branch member's tube branches, slot 3 (round tubes with or without
// welding stresses, 3 or 23; square tubes 5 or 25).
inline constexpr std::array<int, 2> kRoundTubeBranchCodes{3, 23};
inline constexpr std::array<int, 2> kSquareTubeBranchCodes{5, 25};

SectionFile read_section_file(std::string_view text);
std::string write_section_file(const SectionFile& section, const support::Locale& locale);

}  // namespace exchange
