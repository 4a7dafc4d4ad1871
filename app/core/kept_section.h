#pragma once
// The kept section qvsys.we2: the 16 section parameters of the last section, one a line, so that
// the next start restores it.
//
// Line i holds slot i of `Przekroj`: a number in plain decimal form with a point and no blank in
// front, or nothing for an empty slot. A whole number reads back as an integer slot, any other
// number as a real slot, an empty line as an empty slot.
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "support/input_file.h"
#include "support/result.h"

namespace core {

inline constexpr int kSlotyPrzekroju = 16;
using SlotyPrzekroju = std::array<Slot, 17>;  // slots 1..16; 0 unused

// What a message on a kept section that is not restored adds: the file is not written over.
inline constexpr std::string_view kWe2BezZmian =
    "Plik qvsys.we2 pozostaje bez zmian, dopóki nie zostanie przyjęty inny przekrój.";

// The 16 slots of a kept section; a failure names the line that is missing or no number.
support::Result<SlotyPrzekroju, Failure> read_we2(std::istream& in);

// The 16 lines, CR LF.
void write_we2(std::ostream& out, const SlotyPrzekroju& slots);

// A kept section whose type keeps a whole number in a slot (whole_number_slots) that holds a
// fraction: why it is not used, naming the file, the line and the value (the window would show the
// nearest whole number's profile, the engines compute the whole part's). The type is `kod` (line 45
// of qvsys.cfg), else the one the slots name (kept_slots_type); slot 2 is whole for every type, so
// it is checked where no type is named either. Slots of another kind than the code's are left to
// the restore, which names the mismatch.
std::optional<Failure> fraction_in_whole_slot(const SlotyPrzekroju& sloty, std::string_view kod,
                                              const std::array<Integer, 12>& poczatki);

// Whether the text of a kept section is one the start restores: it reads whole (read_we2) and holds
// no fraction where its type keeps a whole number.
bool usable_kept_section(std::string_view text, std::string_view kod,
                         const std::array<Integer, 12>& poczatki);

// qvsys.we2 of the program folder as read for the section type `kod` (empty: the type its slots
// name), before anything of it is taken or said: the slots, or why there are none.
struct OdczytWe2 {
    support::InputBytes file;
    std::optional<SlotyPrzekroju> sloty;
    std::string why;
    std::string kod;
    std::array<Integer, 12> poczatki{};
};
OdczytWe2 read_kept_section(Context& ctx, std::string_view kod, const std::array<Integer, 12>& poczatki);

// Puts a kept section read into Przekroj slots 1 to 16; whether it read whole. A kept section that
// is missing, short or damaged is not restored: the user is told, the slots stay as they are and
// the section type code is cleared (no section), so that no restore works on parameters that do
// not belong to the code. The file stays as it is until a section is accepted. Start-up goes on
// either way.
bool take_kept_section(QV11& qv, Context& ctx, const OdczytWe2& odczyt);

// read_kept_section for the state's section type, then take_kept_section.
bool Czytaj_we2(QV11& qv, Context& ctx);

// The one type the slots of a kept section name (core::type_named_by_slots); none for slots of no
// section (slot 1 empty or 0) and for slots that name no type or several.
const TypPrzekroju* kept_slots_type(const SlotyPrzekroju& sloty, const std::array<Integer, 12>& poczatki);

// The code of a kept section whose configuration gave none (qvsys.cfg unreadable or cut before
// line 45, or line 45 empty or naming no type): the one type its slots name
// (core::type_named_by_slots) becomes Typ_przekroju. Slots
// that name no type or several leave no section, and the user is told that the kept section is
// not restored and that qvsys.we2 stays as it is; slots of no section (slot 1 empty or 0) say
// nothing.
void take_type_from_kept_slots(QV11& qv, Context& ctx);

// Writes the kept section's slots (kept_slots) to qvsys.we2 (through a temporary file).
StepResult Zapisz_we2(const QV11& qv, Context& ctx);

// The section the exit writes: the kept one (Przekroj_zachowany), or the current section where no
// start read the files.
const std::string& kept_code(const QV11& qv);
const SlotyPrzekroju& kept_slots(const QV11& qv);
// Whether the exit writes it: it was accepted in this run, or no start read the files. Otherwise
// qvsys.we2 stays as it is and line 45 keeps the code it pairs with (files_code).
bool kept_section_to_write(const QV11& qv);
// The code line 45 holds for the qvsys.we2 now on disk.
const std::string& files_code(const QV11& qv);

// The current section (code and slots) becomes the kept one: its properties were computed (the
// acceptance, the check run), or a handed-over member was restored whole. A state without a section
// (empty code) keeps what it kept.
void keep_current_section(QV11& qv);

}  // namespace core
