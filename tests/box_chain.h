#pragma once
// Boxes of two catalogue profiles under cover plates as the whole-chain tests lay them out.
#include "tests/chain_fixture.h"

namespace kastrel_test {

// qvsys.web of a box of two catalogue profiles (family, record) with cover plates b x t [cm].
inline void write_box_with_plates(const Chain& c, int code, int family, int record, double box_cm,
                                  double b_cm, double t_cm) {
    write_welded_web(c.path(), code,
                     {static_cast<double>(family), static_cast<double>(record), box_cm, b_cm, t_cm});
}

// The files of the section check of a box with cover plates under N alone [kN], St3S, without
// ribs, in the stability state chosen.
inline void write_compressed_box_with_plates(const Chain& c, int code, int family, int record, double box_cm,
                                             double b_cm, double t_cm, double N_kN, int state = 1) {
    write_box_with_plates(c, code, family, record, box_cm, b_cm, t_cm);
    Forces f;
    f.N = N_kN;
    write_forces(c.path(), f);
    write_steel(c.path(), 215, 235, 375);
    write_ribs(c.path());
    write_state(c.path(), state);
}

}  // namespace kastrel_test
