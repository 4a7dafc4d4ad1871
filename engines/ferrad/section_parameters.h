#pragma once
// The section parameters that the design application hands to Ferrad in qvsys.web
// (exchange/section_file.h), and what Ferrad takes of them. Which slots are taken, and whether
// as a whole number or a real, depends on the section kind and on the welded code or the
// multi-branch arrangement; slots written for other readers are passed over.
#include <cstdint>

#include "engines/common/input_file.h"
#include "exchange/section_file.h"

namespace engines::ferrad {

enum SectionKind { kRolled = 1, kBuiltUp = 2, kMultiBranch = 3 };

struct SectionParameters {
    int kind = 0;              // 1 rolled, 2 welded, tube or built-up, 3 multi-branch
    int welded_code = 0;       // 1-16 with welding stresses, 21-36 without; a branch's code
    int rolled_family = 0;     // profile group: 1 I, 2 channel, 3 tee, 4 angle
    int catalogue_family = 0;  // family within the group
    std::int64_t record = 0;   // catalogue record number (wide: never wrapped to another row)
    int arrangement = 0;       // multi-branch arrangement 1-28
    // Dimensions in cm as read.
    double h = 0, bf = 0, tf = 0, tw = 0, b = 0, hf = 0, bf2 = 0, tf2 = 0, tw2 = 0, D = 0, t = 0, r = 0,
           box = 0;
    // Branch distances in mm as read.
    double ax_mm = 0, ay_mm = 0;
    int stiffness = 0;        // multi-branch stiffness option S (2 adds the branches' own moments)
    int cross_stiffness = 0;  // cross stiffness option
};

// Takes the parameters from qvsys.web; a value that did not read sets the reader text naming
// qvsys.WEB, a dimension outside 0.1 mm to 100 m (a corner radius may be 0, a branch distance 0
// to 100 m) "26 NIEPOPRAWNY WYMIAR PRZEKROJU <name>=<value> W PLIKU qvsys.WEB (WIERSZ n) W
// FERRAD.EXE!", and the remaining values are still taken.
SectionParameters read_section_parameters(Input<exchange::SectionFile>& web);

}  // namespace engines::ferrad
