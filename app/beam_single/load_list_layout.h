#pragma once
// The load list of a beam page laid out in its column, over as many pages as it needs: groups
// (distributed loads, forces, moments), each a heading and its loads, each load one or two lines
// ending in its load-factor caption. A load that would reach below its page's bottom (its
// caption's lowered subscript included) goes on the next page under its group's heading again;
// a heading never stands alone at a page's foot. The two pages differ only in their style.
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "support/locale.h"

namespace beam_single {

// A line of a load and how far below the line before it it stands [mm].
struct LiniaListy {
    core::Single krok;
    std::string tekst;
};

struct PozycjaListy {
    std::vector<LiniaListy> linie;
    core::Single wsp = 0;  // load factor
    core::Integer nr = 0;  // number of the load in its list
    std::string rodzaj;    // "q", "P" or "M"
};

struct GrupaListy {
    std::string naglowek;
    const char* wysokosc_naglowka;  // the heading's character height field ("3.2")
    std::vector<PozycjaListy> pozycje;
};

struct StylListy {
    const char* kolumna;         // the X field ("109.")
    const char* wysokosc_linii;  // a load line's character height field ("3.0")
    core::Single krok_naglowka;  // a heading below the line before it [mm]
    core::Single dol_strony_1;   // the lowest a load may reach on the first page [mm]
    core::Single dol_dalej;      // ... on a continuation page
};

// The y before the first heading of every page [mm].
inline constexpr core::Single kStartListy_mm = 58.0f;

// The list's plot commands, page by page (one page when it fits).
std::vector<std::string> lay_out_load_list(const std::vector<GrupaListy>& grupy, const StylListy& styl,
                                           const support::Locale& locale);

}  // namespace beam_single
