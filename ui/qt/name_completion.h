#pragma once
// Inline completion of an editable list whose typed text names an entry by a rule of the list's
// own (a profile's name, a steel grade). It completes as the list's own completion does (the
// first entry that begins with the text), but compares the text and the entries as the list's
// rule compares names (the key: blanks and letter case aside, so "HEB 2" completes " HEB 200"),
// and a text which already spells a whole name the list knows is left as typed: completion never
// turns one complete name into another entry ("18G2A", a grade of the entry "18G2,18G2A", would
// otherwise become "18G2AV"). The list's rule then takes the text as typed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace ui {

// Whether `tekst` spells a whole name of an entry of the list whose entries are `wpisy`.
using SpellsAName = std::function<bool(const std::vector<std::string>& wpisy, std::string_view tekst)>;

// The form in which the list's rule compares two names; a beginning of a name has the beginning of
// the name's key as its key.
using NameKey = std::function<std::string(std::string_view nazwa)>;

// Gives the editable `lista` that completion in place of its own.
void complete_partial_names_only(QComboBox& lista, SpellsAName spells_a_name, NameKey key);

}  // namespace ui
