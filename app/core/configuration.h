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
// steel name when the grade is 10, line 45 the kept section's code).
Konfiguracja configuration_from_state(const QV11& qv);

// What a reading of the configuration restores.
enum class ZakresOdczytu {
    // Everything: settings, limits, last choices, section code, forces, steel, check kind.
    Calosc,
    // The settings alone: lines 1 and 3 to 9 (language, start window, printing, page, title,
    // the two stiffness options), the dimension limits, the welding (line 56) and the comments.
    // In run modes 1 and 2 the title and the two stiffness options stay as the handed-over member
    // set them. What the user chose or typed since start is kept.
    Ustawienia,
};
void take_configuration(const Konfiguracja& k, QV11& qv, ZakresOdczytu zakres);

// Reads qvsys.cfg of the program folder. A missing file, or missing or unreadable lines, give a
// message (caption "UWAGA") and the factory values for what is missing; nothing stops start-up.
Konfiguracja load_configuration(Context& ctx);

// `QV11.Czytaj_cfg` at start: the whole configuration, the kept section qvsys.we2, Pierwszy_zestaw
// 1, in run mode 1 the member of Kastrel.MS1 and in run mode 2 the first member of Kastrel.MS2,
// and Grupa_przekroju from the type code. The start procedure then loads the main window, which
// restores the section and shows the forces. Never fails.
StepResult Czytaj_cfg(QV11& qv, Context& ctx);

// The configuration window's reading: the settings alone (ZakresOdczytu::Ustawienia); neither the
// kept section nor the hand-over files are read again.
void read_settings_cfg(QV11& qv, Context& ctx);

// `QV11.Zapisz_cfg`: writes qvsys.cfg, then qvsys.we2, each through a temporary file; the section
// written (line 45 and qvsys.we2) is the kept one (QV11::Przekroj_zachowany). Lines 10
// to 29 (the dimension limits, which the limits editor may have saved meanwhile) are taken from
// the file as it now stands, and the shared state's limits follow them; a limit line the file does
// not hold readably is written from the shared state.
StepResult Zapisz_cfg(QV11& qv, Context& ctx);

}  // namespace core
