#pragma once
// The configuration procedures of the design application: reading qvsys.cfg with the kept
// section and the handed-over member at start, refreshing the settings alone for the
// configuration window, and writing both files on exit.
#include <string_view>

#include "app/core/config_file.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// The record of the shared state as the configuration writes it (line 52 carries the user's
// steel name when the grade is 10), with `kod` on line 45.
Konfiguracja configuration_from_state(const QV11& qv, const std::string& kod);

// What a reading of the configuration restores.
enum class ZakresOdczytu {
    // Everything: settings, limits, last choices, section code, forces, steel, check kind.
    Calosc,
    // The settings alone: lines 1, 3 to 5 and 7 to 9 (language, start window, printing, title,
    // the two stiffness options), the dimension limits, the welding (line 56) and the comments.
    // In run modes 1 and 2 the title and the two stiffness options stay as the handed-over member
    // set them. The page number (line 6) stays the run's, which its printouts moved on. What the
    // user chose or typed since start is kept.
    Ustawienia,
};
void take_configuration(const Konfiguracja& k, QV11& qv, ZakresOdczytu zakres);

// qvsys.cfg as read, and whether its line 45 named the kept section's type.
struct OdczytCfg {
    Konfiguracja k;
    // Line 45 named a type of the table. False when the file could not be read or ended before it
    // (`k` then holds the factory's code, which does not belong to the kept section's slots), and
    // when the line is empty or names no type: none of these says what qvsys.we2 holds, so the
    // slots tell it (take_type_from_kept_slots).
    bool typ_podany = true;
};

// Reads qvsys.cfg of the program folder. A missing, empty or unreadable file, missing or
// unreadable lines, a line 45 that is no type, and settings outside their ranges give a message
// (caption "UWAGA") and the factory or reset values; nothing stops start-up. An empty line 45 is
// no damage and is not said here (Czytaj_cfg says it where the kept section's slots name the type
// instead). The message is shown once a run: a second reading that finds the same (the
// configuration window's at start) says nothing (QV11::Ostrzezenie_cfg).
OdczytCfg load_configuration(QV11& qv, Context& ctx);

// `QV11.Czytaj_cfg` at start: the whole configuration, the kept section qvsys.we2, Pierwszy_zestaw
// 1, in run mode 1 the member of Kastrel.MS1 and in run mode 2 the first member of Kastrel.MS2,
// and Grupa_przekroju from the type code. Where the configuration gives no type for the kept
// section (line 45 unreadable, missing, empty or naming no type), the type its slots name is
// taken (take_type_from_kept_slots), never the factory's; line 45 is then written with that type,
// so that it is never left empty beside slots that name one. The message on qvsys.cfg says that
// the type is taken from qvsys.we2 only where it is and the window shows it: not where the slots
// hold no section or name no one type, nor in run modes 1 and 2, whose handed-over member the
// window shows; an empty line 45 is then not said at all. The
// start procedure then loads the main window, which restores the section and shows the forces.
// Never fails.
StepResult Czytaj_cfg(QV11& qv, Context& ctx);

// The configuration window's reading: the settings alone (ZakresOdczytu::Ustawienia); neither the
// kept section nor the hand-over files are read again.
void read_settings_cfg(QV11& qv, Context& ctx);

// `QV11.Zapisz_cfg` on exit: writes qvsys.cfg, then qvsys.we2, each through a temporary file. The
// section written (line 45 and qvsys.we2) is the one accepted in this run (kept_section_to_write);
// when none was, qvsys.we2 is not written and line 45 keeps the code it pairs with. A qvsys.we2
// that cannot be written puts that code back on line 45, so that the files never pair one
// section's code with another's slots. Lines 10 to 29 (the dimension limits, which the limits
// editor may have saved meanwhile) are taken from the file as it now stands, and the shared
// state's limits follow them; a limit line the file does not hold readably is written from the
// shared state.
StepResult Zapisz_cfg(QV11& qv, Context& ctx);

// The configuration window's OK: qvsys.cfg alone, as Zapisz_cfg writes it, with line 45 the code
// of the qvsys.we2 on disk; the kept section is left to the exit.
StepResult write_settings_cfg(QV11& qv, Context& ctx);

}  // namespace core
