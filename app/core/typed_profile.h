#pragma once
// A name typed into a list rather than chosen from it: a profile list or the steel list. The list
// names what a user means only by the names its entries go by, so a typed text counts only where
// it spells one of them, blanks and letter case aside ("hea160" and "HEA 160" both name
// " HEA 160"); any other text names nothing, whatever entry was chosen before it was typed.
//
// A profile list's entry goes by its text. A steel list's entry goes by its text and by each grade
// it names ("18G2,18G2A" by "18G2" and "18G2A"), since a user types the grade of the drawing, not
// the list's line.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The names a list's entries go by.
enum class NazwyListy {
    Wpisy,    // a profile list: an entry's text
    Gatunki,  // the steel list: an entry's text and the grades it names
};

// The name without its blanks, ASCII letters in lower case: how two spellings of one designation
// are told to be the same ("hea160" and " HEA 160" both give "hea160"). A beginning of a name gives
// a beginning of the name's form, which is what completion compares.
std::string bare_name(std::string_view tekst);

// The position of the entry of `lista` that `tekst` names, -1 when it names none (an empty or
// blank text names none). Where several entries share the name, the one at `biezaca` (the entry
// the list shows as chosen) is taken first, else the first of them.
int entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca = -1);

// The grades an entry of the steel list names: the designations before its description (which a
// '-' begins), separated by commas, without the blanks around them: "18G2,18G2A" names 18G2 and 18G2A,
// "10H,10HA-walcow. na gorąco" 10H and 10HA, "10HA - walcowana na zimno" 10HA.
std::vector<std::string_view> grades_of_steel_entry(std::string_view wpis);

// The position of the entry of the steel list `lista` that `tekst` names: the entry whose text or
// one of whose grades it spells; -1 when none. A grade two entries name (10HA, cold- or
// hot-rolled, of different strengths) names the one at `biezaca` when that is one of them, and
// otherwise none: the text does not say which steel is meant.
int steel_entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca = -1);

// Whether `tekst` spells a whole name an entry of `lista` goes by (of one entry or of several):
// a text that completion must leave as typed, so that it never becomes another entry's name.
bool spells_a_name(const std::vector<std::string>& lista, std::string_view tekst, NazwyListy nazwy);

}  // namespace core
