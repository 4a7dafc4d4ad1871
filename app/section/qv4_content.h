#pragma once
// What the section properties window QV4 shows and what its OK reads back, without widgets:
// the property lines printed beside the drawing, the weight caption, whether the torsion
// modulus is shown editable, the help topic, the reading of a typed torsion modulus and the
// warning of a welded channel stiffer about y than about x.
//
// Everything is taken from the shared state as the read of qvsys.par (core::Czytaj_par) and the
// drawing leave it; numbers are written with the system's masks in the locale's separator.
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"

namespace section {

// One line printed on the window: its left edge in twips and its text. Lines follow each other
// one text line apart, the first at the top of the text area.
struct WierszQV4 {
    int x_twips = 0;
    std::string tekst;
    friend bool operator==(const WierszQV4&, const WierszQV4&) = default;
};

// The property lines: designation, tmax, A, the moments of inertia and section moduli by the type
// code (Jx' alone for w2k7; Jx' and Jy' for angles; Jx, Jy, Wx, Wy otherwise), the torsion
// heading and, for sections of one branch (kind up to 2), "WT = " with its value.
std::vector<WierszQV4> property_lines(const core::QV11& qv, const support::Locale& locale);

// True for multi-branch members (kind above 2): the torsion modulus is shown in an editable box
// instead of a printed line.
bool torsion_modulus_editable(const core::QV11& qv);

// "Ciężar " & A × 0.785 ("####0.0") & " kG/m" (steel 7850 kg/m3: 1 cm2 of area weighs 0.785
// kG/m), with " (bez uwzgl. spoin)" for welded sections and tubes and " (bez uwzgl. spoin i
// przewiązek)" for multi-branch members.
std::string weight_caption(const core::QV11& qv, const support::Locale& locale);

// The torsion modulus typed by the user for a multi-branch member. The box shows the value as the
// number formatter writes it (groups of digits parted by blanks above 500), so blanks between
// digits are read as nothing; a point or a comma is the decimal separator. A text that is no
// number is refused with "Podany ciąg znaków nie tworzy liczby", a value not above zero with its
// own message (the report divides by it).
struct OdczytWT {
    bool ok = false;
    core::Single wartosc = 0;  // [cm3] when ok
    std::string komunikat;     // the refusal when not ok
};
OdczytWT read_torsion_modulus(std::string_view tekst, const support::Locale& locale);

inline constexpr std::string_view kWTNieDodatni =
    "Wskaźnik wytrzymałości na skręcanie WT musi być większy od zera.";

// A welded channel (cspw) whose Jy exceeds its Jx: its flanges are too long for its depth.
bool flanges_too_long(const core::QV11& qv);
inline constexpr std::string_view kPolkiZaDlugie = "Półki za długie w stosunku do wysokości przekroju!";

}  // namespace section
