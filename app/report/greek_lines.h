#pragma once
// The report lines as the word-processor document holds them. The line list keeps the Greek
// letters spelled out ("alfa", "fi", "mi"); the document shows the letters themselves, rebuilt
// from the pieces the blocks kept around them (`Kawalki_greckie`) for the lines they marked
// (`Linie_greckie`):
//
//   marker  block                      rebuilt line
//   1       plastic reserve            piece 1 [α piece 2] [α piece 3]
//   2       buckling coefficients      piece 4 φ piece 5 [10 blanks φ piece 6] [10 blanks φφ piece 7]
//   3       lateral-torsional results  piece 8 Φ piece 9
//   4, 6    buckling factor x, y       10 blanks μ piece 10 (12)
//   5, 7    frame factor x, y          piece 10 (12) μ piece 11 (13)
//   8       torsional length           piece 14 φ piece 15, 10 blanks, and the next line goes on
//   9       torsional factor           μ φ piece 16
//   10      point force on the web     the line, 10 blanks, the next line (its ratio)
//
// Markers 4 to 9 belong to the member-check part, 1 to 3 and 10 to the results part; a marker is
// looked for only in its own part.
//
// The lines come with their marks, as the printout shows them: the letters' subscripts (the
// leading word of the piece after α, φ or μ up to a blank or "=", and the second φ of φφ, Lφ and
// μφ), the ten blanks before μ and a frame's kind as the indent, and the ratio of marker 10 in the
// middle column. Other lines bring the marks the model keeps for them.
#include <string>
#include <string_view>
#include <vector>

#include "app/report/report_model.h"

namespace report {

inline constexpr std::string_view kAlfa = "\u03B1";
inline constexpr std::string_view kFi = "\u03C6";
inline constexpr std::string_view kFiDuze = "\u03A6";
inline constexpr std::string_view kMi = "\u03BC";

// Which markers a part of the report may hold.
enum class CzescRaportu { Sprawdzenie_preta, Wyniki };

// Lines od..do as the document holds them, each a paragraph but a marker-8 line, which ends with
// ten blanks and whose paragraph the next line continues. A marker-10 line takes the next line
// into its own when that line is still in the range (a ratio too small to show stores none).
// Each piece says whether it holds a failing utilisation (the document shows it in red).
struct KawalekDokumentu {
    WierszRaportu wiersz;
    bool przekroczony = false;
    bool konczy_akapit = true;
};
std::vector<KawalekDokumentu> kawalki_dokumentu(const ModelRaportu& model, int od, int do_,
                                                CzescRaportu czesc);

// Their plain text, each paragraph ending with CR LF.
std::string tekst_dokumentu(const ModelRaportu& model, int od, int do_, CzescRaportu czesc);

}  // namespace report
