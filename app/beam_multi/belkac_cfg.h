#pragma once
// The settings file Belkac.cfg: the node table kept between runs of the program, six lines, one
// per node slot: the kind as a print statement writes a number (a blank or a minus sign, the
// digits, a blank), blanks up to column 15, the position in m with a point ("####0.000"),
// CR LF. Reading and writing work on text; opening the file is the window's.
#include <string>
#include <string_view>

#include "app/beam_multi/model.h"

namespace beam_multi {

inline constexpr std::string_view kPlikBelkac = "Belkac.cfg";

// The table the calculator starts from without a usable file: pinned ends, no intermediate
// support, 6 m.
TablicaWezlow domyslna_tablica();

// The file's text for the table.
std::string Belkac_cfg(const TablicaWezlow& wezly);

// The table the file's text holds, supports sorted. A file that is short, holds something that
// is no number, a kind that its slot cannot have, a length not above 0 or a support outside the
// beam gives the default table as a whole. A support within 1 mm of an end or of a support before
// it (the file cannot keep them apart, and the element between would be no span) is left out, the
// rest of the table kept; `pominiete`, when given, counts those.
TablicaWezlow czytaj_Belkac_cfg(std::string_view tekst, int* pominiete = nullptr);

}  // namespace beam_multi
