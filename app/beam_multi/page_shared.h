#pragma once
// Pieces of the beam page that the single-span and the continuous page have in common: the job
// file, the page-header decision, the title block, the beam data, the load-factor caption and
// the two pictures. Records are plot commands of the renderer (numbers with a point); the text
// lines carry numbers in the locale's separator. Every line ends in CR LF.
//
// Shared with the single-span page: these follow the same rules as app/beam_single's writer and
// are to be folded into one place with it.
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_multi {

inline constexpr std::string_view kPlikZadania = "W_TJ.txt";
inline constexpr std::string_view kPlikRysunku = "SCRATCH";
inline constexpr std::string_view kRysunekBelki = "belka1.bmp";
inline constexpr std::string_view kRysunekWykresow = "belka2.bmp";

// How the renderer outputs the page (line 1 of the job file).
enum class TrybWydruku : int { drukarka_z_wyborem = 1, drukarka_domyslna = -1, metaplik = 2 };

// The job file: the mode and the margins 0.85, 0.5 and 1.0 inch, then the path of SCRATCH.
std::string W_TJ(TrybWydruku tryb, const std::filesystem::path& folder_programu);

// A path in the program folder as a plot file names it (forward slashes).
std::string sciezka_w_folderze(const std::filesystem::path& folder_programu, std::string_view plik);

// A text record and its text line.
void pisz_tekst(std::ostream& out, std::string_view rekord, std::string_view tekst);

// The Y field of a record ("####.0", point).
std::string pole_y(core::Single y_mm);

// Before the page is written: in run mode 1 the task name goes into header line 7 and the header
// is rebuilt; otherwise, while there is no task name, it is asked for and the header rebuilt.
// Rebuilding advances the page number.
void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now);

// The title block: frame, header lines 1, 5 and 7, date and time, the page number.
void pisz_tabliczke(std::ostream& out, const core::QV11& qv, const core::Context& ctx, const std::tm& now);

// The page title and the beam data: length [mm], Jx [cm4], E [kN/cm2], and the list's title.
void pisz_dane_belki(std::ostream& out, core::Single L_mm, core::Single Jx_cm4, core::Integer E_kNcm2,
                     const support::Locale& locale);

// The load list's title "OBCIAZENIA:".
void pisz_tytul_obciazen(std::ostream& out);

// The load-factor caption appended to the load line just written: ", γ", the lowered subscript
// "f," + kind letter + number, " = " and the factor; the line position y moves down by 1.0.
void Pisz_wspolczynnik(std::ostream& out, core::Single& y_mm, core::Single wsp, int nr, char rodzaj,
                       const support::Locale& locale);

// The beam sketch and the diagrams, as pictures.
void pisz_rysunki(std::ostream& out, const std::filesystem::path& folder_programu);

}  // namespace beam_multi
