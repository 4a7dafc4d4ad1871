#pragma once
// The section kind of qvsys.web (slot 1: 1 rolled, 2 welded, tube or built-up, 3 multi-branch)
// and what slot 2 names with it (the welded code of kind 2, the arrangement of kind 3), as every
// engine takes them. The section computation knows a fixed set of each; an engine that took any
// other value would compute by the rules of no shape, so a value outside the set ends the run
// with "22 NIEZNANY ..." naming it as written (as a file of another check, or a damaged one, would
// have it): 258 is not taken for 2, and -1 is named -1.
#include <string>

#include "engines/common/engine_frame.h"
#include "exchange/section_file.h"

namespace engines {

// 1, 2 or 3.
bool known_section_kind(int kind);
// 1, 3 to 5, 7 to 16 (with welding stresses) and the same plus 20, 22 and 26 (without).
bool known_welded_code(int code);
// 1 to 28.
bool known_arrangement(int arrangement);

// "22 NIEZNANY RODZAJ PRZEKROJU 9 W PIRVEX.EXE!"
std::string unknown_kind_text(Engine engine, int kind);
// "22 NIEZNANY KOD PRZEKROJU 17 W PIRVEX.EXE!"
std::string unknown_welded_code_text(Engine engine, int code);
// "22 NIEZNANY UKLAD PRZEKROJU WIELOGALEZIOWEGO 30 W PIRVEX.EXE!"
std::string unknown_arrangement_text(Engine engine, int arrangement);
// The code of a multi-branch member's branch (its tube type) that names no branch of its
// arrangement: "22 NIEZNANY KOD GALEZI PRZEKROJU WIELOGALEZIOWEGO -23 W FERRAD.EXE!".
std::string unknown_branch_code_text(Engine engine, int code);

// Slot 1 of qvsys.web; an unknown kind sets its failure (the value is returned all the same).
int take_section_kind(EngineRun& run, Input<exchange::SectionFile>& web);
// Slot 2 of qvsys.web as the welded code of a section of kind 2; an unknown one sets its failure.
int take_welded_code(EngineRun& run, Input<exchange::SectionFile>& web);
// Slot 2 of qvsys.web as the arrangement of a multi-branch member; an unknown one sets its failure.
int take_arrangement(EngineRun& run, Input<exchange::SectionFile>& web);

}  // namespace engines
