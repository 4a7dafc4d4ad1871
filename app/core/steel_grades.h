#pragma once
// Steel grades of PN-90/B-03200 (table `Gatunki_stali`) and the design strengths of a check: the
// design strength fd, the yield point Re and the tensile strength Rm [MPa] by grade and by the
// governing wall thickness, the user's own steel, and the engines' file qvsys.sta.
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"

namespace core {

inline constexpr int kStalUzytkownika = 10;

// One thickness band: fd and Re for walls up to and including t_max_mm.
struct PasmoStali {
    Single t_max_mm;
    Single fd_MPa;
    Single Re_MPa;
};

// One grade: its text in the steel list, its bands (bands.size() == 1 with t_max infinite for a
// grade whose strengths do not depend on the thickness; empty for the user's own steel) and Rm.
struct GatunekStali {
    std::string_view nazwa;
    std::span<const PasmoStali> pasma;
    Single Rm_MPa;
};

// Grades 0 to 14: 0 to 9 tabulated, 10 the user's own steel, 11 to 14 the pipe steels.
std::span<const GatunekStali> Gatunki_stali();

struct Wytrzymalosc {
    Single fd_MPa = 0;
    Single Re_MPa = 0;
    Single Rm_MPa = 0;
};

enum class ZrodloWytrzymalosci {
    Tabela,           // the grade's band (or its only value) holds the wall
    PozaPasmami,      // the wall is thicker than the grade's last band
    StalUzytkownika,  // grade 10: the user gives the strengths
    Brak,             // no grade of that number
};

struct WynikTablicy {
    ZrodloWytrzymalosci zrodlo = ZrodloWytrzymalosci::Brak;
    Wytrzymalosc w;
};

// fd, Re and Rm of a grade for a wall of t mm; each band includes its upper edge, the edges
// compared in single precision.
WynikTablicy strength_of_grade(int gatunek, Single t_mm);

// The governing wall thickness [mm] from the text of qvsys.par: the number that the first five
// characters of the first item of its second line begin with (point as decimal separator; 0 when
// none), times 10 (cm to mm).
Single thickness_from_par(std::string_view par);

// Grade selection of the check run from the steel list of the main window: the list's selected
// index (-1 for none) and its texts. Without a selection a pipe steel (above 10) gives way to
// grade 1 unless the section is one of the tubes (rura, wrur, w4ru) whose list holds them.
void choose_steel_grade(QV11& qv, int indeks_listy, std::span<const std::string> teksty_listy);

// The texts the user-steel dialog GM8 shows: the name, then fd, Re and Rm with the mask "###"
// (whole numbers; 0 shows empty).
PolaGM8 GM8_texts(const std::string& nazwa, const QV11& qv, const support::Locale& locale);

// Shows the user-steel dialog GM8 (ui::Services::show_modal) with `nazwa` and the shared state's
// strengths in its boxes and the focus in `fokus` (QV11::GM8_pola); Stal_wlasna becomes -1. Its OK leaves fd
// < Re < Rm and Anulowano 0, its Cancel Anulowano -1. A dialog that closes without a confirmed steel
// (strengths not 0 < fd < Re < Rm), or a GM8 the program does not have, counts as cancelled. When the run
// cannot go on (Anulowano -1) the main window gives its buttons back.
PrzyciskiQV1 show_GM8(QV11& qv, Context& ctx, const std::string& nazwa, FokusGM8 fokus = FokusGM8::Nazwa);

// `QV1.Pytaj_o_stal`: the wall of t mm is thicker than the last band of the grade in Gatunek_stali.
// The strengths of an earlier run are cleared, the user is told why, and the user-steel dialog
// asks for the strengths of this steel at this thickness; Cancel sets Anulowano -1, which ends
// the run and gives the main window its buttons back.
PrzyciskiQV1 Pytaj_o_stal(QV11& qv, Context& ctx, Single tmax_mm);

// `Ustal_wytrzymalosc_stali`: reads Grubosc_max from qvsys.par, clears Stal_wlasna and sets
// Stal_fd, Stal_Re, Stal_Rm for Gatunek_stali (the table, the user-steel dialog for grade 10, or
// Pytaj_o_stal beyond the last band). The caller tests Anulowano afterwards: -1 ends the run and
// gives the main window its buttons back. Fails when qvsys.par cannot be opened or the grade is
// none of the table's 0 to 14.
StepResult Ustal_wytrzymalosc_stali(QV11& qv, Context& ctx);

// qvsys.sta: fd, Re and Rm, one printed number a line (" 215 ") in the locale's separator.
void write_sta(std::ostream& out, const QV11& qv, const support::Locale& locale);
StepResult Zapisz_sta(const QV11& qv, Context& ctx);

}  // namespace core
