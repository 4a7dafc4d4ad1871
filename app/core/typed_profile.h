#pragma once
// A profile name typed into a profile list rather than chosen from it. The list names the profile
// a user means only by an entry's text, so a typed name counts only where it is an entry's text,
// blanks and letter case aside ("hea160" and "HEA 160" both name " HEA 160"); any other text names
// no profile, whatever entry was chosen before it was typed.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The position of the entry of `lista` that `tekst` names, -1 when it names none (an empty or
// blank text names none). Where several entries share the name, the one at `biezaca` (the entry
// the list shows as chosen) is taken first, else the first of them.
int entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca = -1);

}  // namespace core
