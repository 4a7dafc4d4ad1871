#pragma once
// The kept section qvsys.we2: the 16 section parameters of the last section, one a line, so that
// the next start restores it.
//
// Line i holds slot i of `Przekroj`: a number in plain decimal form with a point and no blank in
// front, or nothing for an empty slot. A whole number reads back as an integer slot, any other
// number as a real slot, an empty line as an empty slot.
#include <array>
#include <istream>
#include <ostream>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/result.h"

namespace core {

inline constexpr int kSlotyPrzekroju = 16;
using SlotyPrzekroju = std::array<Slot, 17>;  // slots 1..16; 0 unused

// The 16 slots of a kept section; a failure names the line that is missing or no number.
support::Result<SlotyPrzekroju, Failure> read_we2(std::istream& in);

// The 16 lines, CR LF.
void write_we2(std::ostream& out, const SlotyPrzekroju& slots);

// Reads qvsys.we2 of the program folder into Przekroj slots 1 to 16. A kept section that is
// missing, short or damaged is not restored: the user is told, the slots stay as they are and the
// section type code is cleared (no section), so that no restore works on parameters that do not
// belong to the code. Start-up goes on either way.
void Czytaj_we2(QV11& qv, Context& ctx);

// Writes the kept section's slots (Przekroj_zachowany; the current Przekroj where none is kept) to
// qvsys.we2 (through a temporary file).
StepResult Zapisz_we2(const QV11& qv, Context& ctx);

// The type code and the slots the configuration writes as the kept section: Przekroj_zachowany,
// or the current section where none is kept.
const std::string& kept_code(const QV11& qv);
const SlotyPrzekroju& kept_slots(const QV11& qv);

// The current section (code and slots) becomes the kept one: it was accepted, or restored whole.
// A state without a section (empty code) keeps what it kept.
void keep_current_section(QV11& qv);

}  // namespace core
