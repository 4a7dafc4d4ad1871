/*
 * Holds the sets of section kinds, welded codes and arrangements that the section computation
 * knows, and builds the "22" failure text for each. The take_ functions read a slot of qvsys.web,
 * test the value against its set and record a failure through `checked`. The value is returned
 * either way, so the caller must look at run.ok() before it uses the value.
 */
#include "engines/common/section_kind.h"

namespace engines {

namespace {

std::string exe(Engine engine) { return std::string(engine_exe_name(engine)); }

// The failure of an unknown value, unless the run failed before (the first failure stays). The
// text is made only for a value that fails.
template <class Text>
int checked(EngineRun& run, int value, bool known, Text text) {
    // The text is built only when it is needed, and only when no earlier failure is recorded, so
    // the first failure of a run is the one that stays.
    if (!known && run.ok()) run.fail(text());
    return value;
}

}  // namespace

bool known_section_kind(int kind) { return kind >= 1 && kind <= 3; }

// Worked cases: 23 gives base 3, known; 21 gives 1, known; 36 gives 16, known; 37 gives 17,
// unknown; 20 is not above 20, so its base is 20, unknown; 22 and 26 pass only through the
// explicit test, because their base 2 or 6 is excluded.
bool known_welded_code(int code) {
    // Codes 2 and 6 carry no shape of their own; 22 and 26 have no counterpart below 20.
    const int base = code > 20 ? code - 20 : code;
    if (code == 22 || code == 26) return true;
    return base >= 1 && base <= 16 && base != 2 && base != 6;
}

bool known_arrangement(int arrangement) { return arrangement >= 1 && arrangement <= 28; }

std::string unknown_kind_text(Engine engine, int kind) {
    return "22 NIEZNANY RODZAJ PRZEKROJU " + std::to_string(kind) + " W " + exe(engine) + "!";
}

std::string unknown_welded_code_text(Engine engine, int code) {
    return "22 NIEZNANY KOD PRZEKROJU " + std::to_string(code) + " W " + exe(engine) + "!";
}

std::string unknown_arrangement_text(Engine engine, int arrangement) {
    return "22 NIEZNANY UKLAD PRZEKROJU WIELOGALEZIOWEGO " + std::to_string(arrangement) + " W " +
           exe(engine) + "!";
}

std::string unknown_branch_code_text(Engine engine, int code) {
    return "22 NIEZNANY KOD GALEZI PRZEKROJU WIELOGALEZIOWEGO " + std::to_string(code) + " W " + exe(engine) +
           "!";
}

// The whole slot value is taken, so a value such as 258 is checked as 258 and refused, not reduced
// to 2.
int take_section_kind(EngineRun& run, Input<exchange::SectionFile>& web) {
    const int kind = web.code(web->slot(1).whole);
    return checked(run, kind, known_section_kind(kind),
                   [&] { return unknown_kind_text(run.engine(), kind); });
}

int take_welded_code(EngineRun& run, Input<exchange::SectionFile>& web) {
    const int code = web.code(web->slot(2).whole);
    return checked(run, code, known_welded_code(code),
                   [&] { return unknown_welded_code_text(run.engine(), code); });
}

int take_arrangement(EngineRun& run, Input<exchange::SectionFile>& web) {
    const int arrangement = web.code(web->slot(2).whole);
    return checked(run, arrangement, known_arrangement(arrangement),
                   [&] { return unknown_arrangement_text(run.engine(), arrangement); });
}

}  // namespace engines
