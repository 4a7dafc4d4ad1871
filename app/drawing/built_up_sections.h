#pragma once
// The sections built of rolled catalogue profiles as both drawings draw them: two channels toe
// to toe into a closed box (sksc), two channels with plates across the top and bottom, flanges
// turned inward (skcw) or outward (skcz), two rolled I sections side by side with such plates
// (skdw), and a rolled I crossed by the two halves of an identical I welded to its web (krtw).
//
// `prepare_built_up` reads the profile of the family and record the section names (the family
// number chooses the catalogue file), leaves it in the drawing dimensions and gives the overall
// extents; `draw_built_up` draws the profiles and plates around the origin of a frame already
// set, with the caller's pen. Both profiles of a section are the same catalogue profile.
#include <optional>
#include <variant>

#include "app/drawing/drawing_files.h"
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

// All lengths in mm.
enum class UkladCeownikow {
    palcami,              // sksc: toes meeting on the y axis, no plates
    polkami_do_srodka,    // skcw: backs of the webs s apart, flanges inward
    polkami_na_zewnatrz,  // skcz: backs of the webs s apart, flanges outward
};
struct DwaCeownikiZlozone {  // sksc, skcw, skcz
    UkladCeownikow uklad;
    bool rownolegle;   // crow: parallel flanges
    double s, bp, tp;  // spacing of the webs' backs, plate width and thickness
};
struct DwaDwuteownikiZlozone {  // skdw: axes s apart
    int forma;                  // the I family, which chooses the flange form
    double s, bp, tp;
};
struct KrzyzDwuteownika {  // krtw
    int forma;
};

using KsztaltZlozony = std::variant<DwaCeownikiZlozone, DwaDwuteownikiZlozone, KrzyzDwuteownika>;

struct PrzekrojZlozony {
    WymiaryRysunku wymiary;  // the profile of the family's catalogue and the extents
    KsztaltZlozony ksztalt;
};

// nullopt when the code is no section of this kind; otherwise the section or why it cannot be read.
std::optional<Wynik<PrzekrojZlozony>> prepare_built_up(const DaneRysunku& dane);

void draw_built_up(ui::Canvas& canvas, const PrzekrojZlozony& przekroj);

}  // namespace drawing
