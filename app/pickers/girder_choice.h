#pragma once
// What the girder picker GL3's menus and pictures record, without their widgets: the girder
// record `Dane_rygla` (slots 1 to 3; OK and GZ5C fill the rest), the girder's code `Kod_rygla`,
// the welded picture `Typ_spawanego` and girder mode `Wybor_rygla`.
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"

namespace pickers {

// The window opens: slots 1 to 4 cleared (slots 5 to 8, the code, the picture and the mode keep
// their values).
void girder_window_opened(core::QV11& qv);

// The "&Przekrój" menu opens: nothing chosen (slots 1 to 8 cleared), no picture, girder mode on.
void girder_menu_opened(core::QV11& qv);

// A rolled family: kind 1, its profile kind and family number; its code.
void choose_rolled_girder(core::QV11& qv, const core::TypPrzekroju& rodzina);

// The round tube, and the welded menu (kind 2; the picture follows).
void choose_tube_girder(core::QV11& qv, const core::TypPrzekroju& rura);
void choose_welded_girder(core::QV11& qv);

// A welded picture `index` (0 to 8): its welded number (index + 1, from index 2 on index + 2) and
// its type, whose code becomes the girder's; girder mode on for a section picked in GZ5C.
// nullptr for an index without a girder.
const core::TypPrzekroju* choose_girder_picture(core::QV11& qv, int index);

// "Wielogałęziowy": kind 3, slots 2 to 4 cleared; the code stays.
void choose_multi_branch_girder(core::QV11& qv);

}  // namespace pickers
