#pragma once
// What the design application reads back from the calculation engines: the section properties
// of qvsys.par with the torsion modulus WT, the status of qvsys.kom, and the plastic reserve
// factors of qvsys.wrp, which the user may lower before they go back to the resistance engine.
//
// Each file is a record of exchange/ (its layout and reader, shared with the engines that write
// it); a value that does not read is reported as "Błąd czytania pliku <name>: ...". For the
// channels (cnor, ceko, cnop, crow, cAST, cspw) the engines' x axis is the section's y axis: the x
// and y values change places on the way in, and for qvsys.wrp again on the way out.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"  // ceownik_osie_zamienione
#include "exchange/section_property_files.h"
#include "support/locale.h"
#include "support/result.h"

namespace core {

// The value lines of qvsys.par as read: wartosci[k] is value line k (1 to 21, and 22 to 34 for a
// multi-branch member; the rest stay 0); a value not computed is the marker 1e25.
struct WartosciPar {
    std::array<double, 37> wartosci{};
};
// Reads the text of qvsys.par: value lines 1 to 21 and, when `wielogaleziowy`, 22 to 34 must read.
support::Result<WartosciPar, Failure> czytaj_wartosci_par(std::string_view text, bool wielogaleziowy);
// The same with value lines 1 to `ostatnia` that must read (up to 29, e1, for a single section;
// up to 36 for a multi-branch member).
support::Result<WartosciPar, Failure> czytaj_wartosci_par(std::string_view text, bool wielogaleziowy,
                                                          int ostatnia);
// Value lines of qvsys.par by name where a dialog reads them.
inline constexpr int kParBf = 19;  // bf [cm], line 20 of the file
inline constexpr int kParE1 = 29;  // e1 [cm] of a channel, line 30 of the file

// The torsion modulus WT [cm3] of a section from its properties (IT value 14, tmax value 1, tw 16,
// tf 17, h 18, bf 19, all in cm) and its parameters Przekroj (cm) by the type code; nullopt when
// the formula would divide by zero or give no finite value.
//   closed sections: 2·Am·t (Bredt), Am the area the wall's mid-line encloses;
//   open sections and members of several branches: n·IT/tmax (n branches).
std::optional<double> modul_skrecania(std::string_view kod, const WartosciPar& par, const QV11& qv);

// The ratio of uniform torsion: the shear stress |Ms|·1000/WT [MPa] over the shear design
// strength 0.58 fd. Nothing where WT was not computed (0, or the engines' marker from 1e8 up) or the
// steel has no strength: the check is then not made, never taken as met.
std::optional<double> wskaznik_skrecania(const QV11& qv);

// `QV11.Czytaj_par`: reads qvsys.par of the program folder into Tmax_przekroju [mm] (value 1 × 10),
// then describes the type (Opis_przekroju), then A, Jx, Jy, Wx, Wy (channels crossed; a
// multi-branch member from its whole-member lines 30 to 34) and WT. A missing or short file sets
// nothing; a WT that cannot be formed (zero dimension) fails with the other properties set.
StepResult Czytaj_par(QV11& qv, Context& ctx);

// The status line of qvsys.kom: ok when its first item begins with "0"; the text shown for a
// failure is the status without its first two characters.
struct StatusObliczen {
    bool ok = false;
    std::string komunikat;
};
StatusObliczen czytaj_status(std::string_view text);

// `QV11.Czytaj_kom`: 0 when the last engine succeeded. 1 when it failed: its message is shown
// (OK only, caption "qvsys") and the caller gives the main window its buttons and pointer back
// (PrzyciskiQV1::Odblokuj); a status file that is missing counts as a failure and says so.
// `naglowek` goes before the message (a set of the automatic mode names its member and set).
Integer Czytaj_kom(Context& ctx, const std::string& naglowek = {});

// The two factors of qvsys.wrp as read, in the engines' axes, with their labels.
support::Result<exchange::PlasticReserve, Failure> czytaj_wrp(std::string_view text);

// Sets Alfa_px, Alfa_py and Rezerwa_osi from the factors as read, by the type code, the plastic
// reserve flags Rezerwa_plast and the moments (step 2 of the plastic reserve).
void ustal_rezerwe(QV11& qv, const exchange::PlasticReserve& wrp);

// qvsys.wrp as written back: Alfa_px and Alfa_py (crossed for the channels) with the mask "0.##0",
// two blanks and the label read.
std::string zapisz_wrp(const QV11& qv, const exchange::PlasticReserve& wrp, const support::Locale& locale);

// `QV11.Rezerwa_plastyczna`: reads qvsys.wrp, offers the factors that apply in the dialog GM0a
// (shown through ui::Services::show_modal; it leaves its choice in Wsp_rezerwy_uzytk, each between
// 1 and the factor offered; a value outside that range keeps the factor offered), and writes the
// file back. A GM0a the program does not have leaves the run cancelled (Anulowano -1).
StepResult Rezerwa_plastyczna(QV11& qv, Context& ctx);

}  // namespace core
