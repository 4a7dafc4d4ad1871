#pragma once
// The rules a dimension box keeps with the other boxes and parts of its section, beyond its own
// limit (which the acceptance checks by the configuration's table), and what a box proposes by them.
//
// Every rule between boxes lives here: the proportions of the welded sections (a flange no wider
// than the height, a wall no thicker than half of what it closes, a lower flange narrower than the
// upper), the plates of the sections built of a rolled profile against the profile's flange width,
// and the boxes bounded by the section itself, which have no limit of their own: the spacing of the
// two profiles of a box with cover plates, the spacing of a member's branches and the corner radius
// of its square tubes. Profiles and rolled branches may not overlap (at least the spacing at which
// they just touch, from the profile's catalogue row), two channels with their flanges inward stand
// more than two flange widths apart, welded I branches and three tubes at least kRozstawGalezi times
// the branch's width (bf, D) apart, four tubes more than D (square tubes more than b), and the inner
// corner radius of a rectangular or square tube lies between its limit and half the tube's width
// less its wall (beyond it the corners of the wall would overlap; the section-properties engine
// refuses such a tube).
// The acceptance's per-code step checks the boxes by these rules (section_validation.h), each at
// its place among the boxes' own limits, and the main window proposes for each box bounded by the
// section alone, once the type and its profile are chosen, a value its rule accepts, so that a
// proposal taken as it stands is accepted. The boxes with limits of their own propose nothing.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/section/section_validation.h"
#include "support/locale.h"
#include "support/result.h"

namespace section {

// The least spacing of welded I branches and of three tubes, in widths of the branch (bf, D).
inline constexpr core::Single kRozstawGalezi = 1.1f;

// The values a box accepts, and what a refusal says it must be.
struct RegulaPola {
    int pole = 0;                     // box 1..8, the one a refusal names
    std::optional<core::Single> od;   // lower bound [mm]
    bool od_wlacznie = true;          // the lower bound itself accepted
    std::optional<core::Single> do_;  // upper bound [mm]
    bool do_wlacznie = true;          // the upper bound itself accepted
    std::string opis;
    // The box whose value the bounds are for, where the refusal names another (0: `pole`): the
    // tee's flange against its height names the web box.
    int pole_wartosci = 0;
    // The box is bounded by the section alone: the main window proposes a value by the rule.
    bool proponowana = false;
    // The bound takes the rolled profile's flange width, which the acceptance reads from the
    // catalogue after the boxes' own checks.
    bool z_profilu = false;
    bool accepts(core::Single v) const;
    int value_box() const { return pole_wartosci != 0 ? pole_wartosci : pole; }
};

// What the rules take from the rolled parts of the section: the flange width of a box's profile,
// and the spacings at which rolled branches just touch [mm].
struct CzesciPrzekroju {
    std::optional<core::Single> polka_mm;
    std::optional<double> styk_ax_mm, styk_ay_mm;
};

// The catalogue row of the profile chosen in the picker for a box with cover plates: h, b, tw, tf,
// r (and further up to the 13th value of a channel's row), as the file holds them (cm); a failure
// text naming the file when it cannot be read.
support::Result<std::vector<core::Single>, std::string> built_up_profile_row(
    const core::QV11& qv, const std::filesystem::path& program_dir, core::Wybierak rodziny);

// The parts of the type's section its rules take, from the catalogue rows of its chosen profile; a
// failure text when a catalogue cannot be read. Nothing for a type whose rules take none.
support::Result<CzesciPrzekroju, std::string> section_parts(const core::QV11& qv,
                                                            const core::TypPrzekroju& typ,
                                                            const std::filesystem::path& program_dir);

// The rules of the type's boxes, given the boxes' values [mm] (element k for box k, nullopt where a
// box holds no number) and its parts; a rule whose bound depends on a box or a part not known is left
// out. The rules of one box come in the order the acceptance checks them. Numbers in the texts in
// the locale's form.
std::vector<RegulaPola> box_rules(const core::QV11& qv, const core::TypPrzekroju& typ,
                                  const std::array<std::optional<core::Single>, 9>& wymiary,
                                  const CzesciPrzekroju& czesci, const support::Locale& locale);

// A value the rule accepts for a box that holds `wartosc` (nullopt: no number): the value itself when
// accepted, else the whole millimetre nearest to it that the rule accepts, or the bound itself where
// the range holds no whole millimetre.
core::Single accepted_value(const RegulaPola& regula, std::optional<core::Single> wartosc);

// The texts the boxes of the chosen type propose in place of those they show (element k for box k;
// nullopt: the box keeps its text): a box whose rule refuses what it shows gets accepted_value. Boxes
// are read by the rules of `locale`; a profile not chosen yet, or a catalogue that cannot be read,
// proposes nothing.
std::array<std::optional<std::string>, 9> proposed_boxes(const core::QV11& qv, const PolaPrzekroju& pola,
                                                         const support::Locale& locale,
                                                         const std::filesystem::path& program_dir);

}  // namespace section
