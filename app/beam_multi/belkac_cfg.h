#pragma once
// The settings file Belkac.cfg: the node table kept between runs of the program, six lines, one
// per node slot: the kind as a print statement writes a number (a blank or a minus sign, the
// digits, a blank), blanks up to column 15, the position in m with a point, CR LF. A position is
// written as typed: "####0.000" and the further decimals a kept value has in mm (4.5005 for
// 4 500.5 mm, 2.500 for 2 500 mm), so that files of earlier versions, to the millimetre, and
// the new ones read alike. Reading and writing work on text; opening the file is the window's.
#include <string>
#include <string_view>

#include "app/beam_multi/model.h"
#include "app/core/program_files.h"

namespace beam_multi {

inline constexpr std::string_view kPlikBelkac = "Belkac.cfg";

// The table the calculator starts from without a usable file: pinned ends, no intermediate
// support, 6 m.
TablicaWezlow domyslna_tablica();

// What the window says it takes in place of a file it cannot use.
inline constexpr std::string_view kPrzyjetoDomyslnaTablice =
    "Przyjęto belkę o długości 6 m, swobodnie podpartą, bez podpór pośrednich; zostanie zapisana w "
    "pliku Belkac.cfg przy wyjściu z okna.";

// The file's text for the table.
std::string Belkac_cfg(const TablicaWezlow& wezly);
// A position [m] as the file writes it, as typed in mm (up to three decimals of a millimetre): two
// nodes the window keeps apart must not share it.
std::string polozenie_w_pliku(Single x_m);
// A position [m] as the file gives it back: the Single of what `polozenie_w_pliku` writes. The
// window keeps every node so (a support typed, a length typed, a table read), so that the file
// gives back the very table it was written from and the window's rules (1 mm between supports)
// meet the same numbers on both sides of a restart.
Single kept_in_file(Single x_m);

// The table the file's text holds, supports sorted. Lines holding only blanks are skipped; the
// others are the six slots, each two values (blanks or a comma between them, nothing after): the
// kind, a whole number its slot may have (ends 0, 1, 2; slots 2..5 4 or -1), and the position, a
// number with a point: 0 at the left end and at an empty slot, at the right end a length the
// window takes (dlugosc_do_przyjecia: not under half a millimetre), inside the beam at a support.
// Anything else is no table (`value` empty, `why` names the line). A support within 1 mm of an
// end or of a support before it, or on the same place of the file (the file cannot keep them apart,
// and the element between would be no span), is left out, the rest of the table read, and
// `why` says so. A table the calculator wrote reads whole, and so does what it writes of a table
// read whole: the exit never writes over the user's file what the next opening refuses.
core::UserFileReading<TablicaWezlow> czytaj_Belkac_cfg(std::string_view tekst);

}  // namespace beam_multi
