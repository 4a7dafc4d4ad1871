#pragma once
// The completion of every editable list of the application (the steel list, the profile lists of
// the main window and of the pickers): a text that spells a whole name the list knows, by the
// list's rule of typed names (core::spells_a_name), stays as typed; only a partial one is
// completed, blanks and letter case aside as that rule compares names (core::bare_name): "HEB 2"
// completes the entry " HEB 200".
#include "app/core/typed_profile.h"

class QComboBox;

namespace section {

void complete_partial_names_only(QComboBox& lista, core::NazwyListy nazwy);

}  // namespace section
