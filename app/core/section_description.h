#pragma once
// The description of the current section type (record `Opis_typu`) and the section caption of
// the main window.
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// `QV11.Opis_przekroju`: sets Przedrostek_nazwy, Etykiety_wymiarow, Ile_wymiarow and Rysunek_typu
// from Typ_przekroju and returns the section caption the main window shows in its Label4
// (section_caption). A code outside the table clears the prefix and the picture marker and leaves
// the labels and their count as they were; a type that sets no labels (rolled codes, sksc, krtw)
// leaves the label texts alone.
std::string Opis_przekroju(QV11& qv);
// The same for callers that pass the context (the results reader, the chain tests' check run).
inline std::string Opis_przekroju(QV11& qv, const Context&) { return Opis_przekroju(qv); }

// The section caption: Przedrostek_nazwy followed by Nazwa_profilu, one blank where they meet
// (a name's leading blanks dropped after a prefix that ends in one).
std::string section_caption(const QV11& qv);

}  // namespace core
