#pragma once
// The description of the current section type (record `Opis_typu`) and the section caption of
// the main window.
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// Sets Przedrostek_nazwy, Etykiety_wymiarow, Ile_wymiarow and Rysunek_typu from Typ_przekroju and
// returns the section caption, Przedrostek_nazwy followed by Nazwa_profilu. A code outside the
// table clears the prefix and the picture marker and leaves the labels and their count as they
// were; a type that sets no labels (rolled codes, sksc, krtw) leaves the label texts alone.
std::string opisz_typ(QV11& qv);

// opisz_typ, with the caption written to the main window's Label4.
void Opis_przekroju(QV11& qv, Context& ctx);

}  // namespace core
