/*
 * Matches a typed text against list entries by comparing bare names, so spacing and ASCII letter
 * case never matter. entries_named collects every position whose entry goes by the text; for the
 * steel list, grades_of_steel_entry splits an entry into its grades so each counts as a name.
 * entry_named and steel_entry_named then choose among those positions, preferring the current
 * selection `biezaca`, and spells_a_name only asks whether any position exists.
 */
#include "app/core/typed_profile.h"

#include <algorithm>

namespace core {

std::string bare_name(std::string_view tekst) {
    std::string nazwa;
    for (const char z : tekst) {
        if (z == ' ' || z == '\t') continue;
        // Only ASCII A–Z are lowered; any other byte, including each byte of a multi-byte letter,
        // is kept as it is.
        nazwa += (z >= 'A' && z <= 'Z') ? static_cast<char>(z - 'A' + 'a') : z;
    }
    return nazwa;
}

namespace {

std::string_view without_outer_blanks(std::string_view s) {
    const std::size_t od = s.find_first_not_of(" \t");
    if (od == std::string_view::npos) return {};
    // The last non-blank cannot be missing here, because `od` already found one.
    return s.substr(od, s.find_last_not_of(" \t") - od + 1);
}

// Whether the entry goes by the bare name `szukana`.
bool goes_by(std::string_view wpis, const std::string& szukana, NazwyListy nazwy) {
    if (bare_name(wpis) == szukana) return true;
    if (nazwy == NazwyListy::Wpisy) return false;
    const std::vector<std::string_view> gatunki = grades_of_steel_entry(wpis);
    return std::any_of(gatunki.begin(), gatunki.end(),
                       [&](std::string_view g) { return bare_name(g) == szukana; });
}

// The positions of the entries that go by the name `tekst` spells; none for an empty or blank text.
std::vector<int> entries_named(const std::vector<std::string>& lista, std::string_view tekst,
                               NazwyListy nazwy) {
    std::vector<int> pozycje;
    const std::string szukana = bare_name(tekst);
    // A blank text would otherwise match nothing anyway, but returning early keeps both lookups at
    // -1 or empty.
    if (szukana.empty()) return pozycje;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (goes_by(lista[i], szukana, nazwy)) pozycje.push_back(static_cast<int>(i));
    return pozycje;
}

bool among(const std::vector<int>& pozycje, int i) {
    return std::find(pozycje.begin(), pozycje.end(), i) != pozycje.end();
}

}  // namespace

int entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca) {
    const std::vector<int> pozycje = entries_named(lista, tekst, NazwyListy::Wpisy);
    if (pozycje.empty()) return -1;
    // With duplicate names the shown choice is kept, otherwise the earliest one wins.
    return among(pozycje, biezaca) ? biezaca : pozycje.front();
}

std::vector<std::string_view> grades_of_steel_entry(std::string_view wpis) {
    const std::string_view oznaczenia = wpis.substr(0, wpis.find('-'));
    std::vector<std::string_view> gatunki;
    std::size_t od = 0;
    // Using <= also reads the segment after the last comma. For "18G2,18G2A" it reads 0–4 then
    // 5–10, and `od` becomes 11, which ends the loop.
    while (od <= oznaczenia.size()) {
        const std::size_t przecinek = std::min(oznaczenia.find(',', od), oznaczenia.size());
        const std::string_view gatunek = without_outer_blanks(oznaczenia.substr(od, przecinek - od));
        if (!gatunek.empty()) gatunki.push_back(gatunek);
        od = przecinek + 1;
    }
    return gatunki;
}

int steel_entry_named(const std::vector<std::string>& lista, std::string_view tekst, int biezaca) {
    const std::vector<int> pozycje = entries_named(lista, tekst, NazwyListy::Gatunki);
    if (among(pozycje, biezaca)) return biezaca;
    // A grade named by two entries, neither of them chosen, gives -1 rather than guessing.
    return pozycje.size() == 1 ? pozycje.front() : -1;
}

bool spells_a_name(const std::vector<std::string>& lista, std::string_view tekst, NazwyListy nazwy) {
    return !entries_named(lista, tekst, nazwy).empty();
}

}  // namespace core
