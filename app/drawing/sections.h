#pragma once
// Every section the drawings know, whatever its kind: the single sections, the sections built
// of rolled profiles and the multi-branch members. Both drawings prepare the section here, set
// their frame from its extents and draw its outline with the caller's pen; what each drawing adds
// around the outline (the plain drawing's principal axes, the main window's member views) is
// its own.
#include <optional>
#include <variant>

#include "app/drawing/built_up_sections.h"
#include "app/drawing/multi_branch_sections.h"
#include "app/drawing/single_sections.h"
#include "ui/services.h"

namespace drawing {

using Przekroj = std::variant<PrzekrojPojedynczy, PrzekrojZlozony, PrzekrojWielogaleziowy>;

// nullopt for a code no drawing knows; otherwise the section or why it cannot be read.
std::optional<Wynik<Przekroj>> prepare_section(const DaneRysunku& dane);

const WymiaryRysunku& dimensions_of(const Przekroj& przekroj);

// The drawing's result for a prepared section: its drawing dimensions and the shared values its
// type sets (the wall thickness of a rectangular tube or a four-square-tube member, Jy of the
// welded channel).
WynikRysunku result_of(const Przekroj& przekroj);

// The outline around the origin of a frame already set.
void draw_outline(ui::Canvas& canvas, const Przekroj& przekroj);

// Why no frame can be set: an extent or the picture is not positive.
BladRysunku scale_error();

// The reason as the user reads it, after the drawing stopped.
BladRysunku with_reason(const BladRysunku& przyczyna);

// Shows the reason a drawing stopped, if it did, once in a message box; returns the result.
WynikRysunku with_message(WynikRysunku wynik, ui::Services& services, const std::string& caption);

}  // namespace drawing
