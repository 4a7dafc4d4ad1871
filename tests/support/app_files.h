#pragma once
// The exchange files that the design application writes for the member-stability and
// net-section engines, in its layouts: the buckling data qvsys.slu, the lateral-torsional
// buckling record qvsys.bel, the end moments qvsys.int, the hole table qvsys.pos and the
// qvsys.web of a multi-branch member. (The other input files: tests/engine_fixtures.h.)
#include <string>
#include <vector>

#include "tests/engine_fixtures.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {

// One axis of qvsys.slu for a member that is no frame column: frame type 0, seven filler
// lines, then mu and the buckling length [mm].
inline Lines slu_plain_axis(double mu, double length_mm) {
    Lines block{"0"};
    for (int i = 0; i < 7; ++i) block.push_back("0");
    block.push_back(num(mu) + "   " + num(length_mm));
    return block;
}

// The 29 lines of qvsys.slu: the blocks about x and y, mu and length of torsional buckling,
// two marker lines and the eight lines of the two-segment column helper.
inline Lines slu_file(const Lines& x, const Lines& y, double mu_phi, double l_phi_mm) {
    Lines all = x;
    all.insert(all.end(), y.begin(), y.end());
    all.push_back(num(mu_phi) + "   " + num(l_phi_mm));
    all.push_back("123456789");
    all.push_back("123456789");
    for (int i = 0; i < 8; ++i) all.push_back("0");
    return all;
}

// qvsys.bel lines 1 to 10 as the lateral-torsional buckling dialog leaves them.
struct LtbData {
    double lo_mm = 0;
    int bracing = 2, load = 4, restraint = 1;
    double M2_kNm = 0, l1_mm = 0, ao_mm = 0, yc_mm = 0;
    int welding = 0;
    double Mcr_kNm = 0;
};
inline Lines bel_file(const LtbData& d) {
    return {num(d.lo_mm), num(d.bracing), num(d.load),  num(d.restraint), num(d.M2_kNm),
            num(d.l1_mm), num(d.ao_mm),   num(d.yc_mm), num(d.welding),   num(d.Mcr_kNm)};
}

// qvsys.int lines 1 to 6: per axis, x then y, the end-moment case, M2 and the moment.
inline Lines int_file(int case_x, double M2x, double Mx, int case_y, double M2y, double My) {
    return {num(case_x), num(M2x), num(Mx), num(case_y), num(M2y), num(My)};
}

// One row of the hole table: fill mark, S, zig-zag length, D2 (whole numbers, mm).
struct HoleRow {
    int filled = 0, S_mm = 0, Z_mm = 0, D2_mm = 0;
};
// qvsys.pos lines 1 to 15 for holes (mode 0): one row per wall, the rest zero rows.
inline Lines pos_holes(const std::vector<HoleRow>& rows) {
    Lines all{"0"};
    for (size_t k = 0; k < 14; ++k) {
        const HoleRow r = k < rows.size() ? rows[k] : HoleRow{};
        all.push_back(num(r.filled) + "   " + num(r.S_mm) + "   " + num(r.Z_mm) + "   " + num(r.D2_mm));
    }
    return all;
}

// qvsys.web of a multi-branch member of two channels (arrangement 5 or 6...): catalogue family
// and record of the channel, the distance ay [mm], the bracing code, the spacing l1 of battens
// or lacing nodes [mm], the lacing value Ad and the stiffness option S.
inline Lines web_two_channels(int arrangement, int family, int record, double ay_mm, int bracing,
                              double l1_mm, double Ad, int stiffness) {
    return {"3 WSKw1",
            num(arrangement) + " WSKw2",
            num(family),
            num(record),
            "0",
            "0",
            "0",
            "0",
            "0",
            num(ay_mm),
            num(bracing),
            num(l1_mm),
            num(Ad),
            "0",
            num(stiffness),
            "1"};
}

// The inputs of a member check besides the section: the forces, steel fd 215, Re 235, Rm 375,
// no ribs, the critical stability state and a member that is no frame column, with factor 1
// and the given buckling lengths (torsional buckling over the length about x), and qvsys.int as
// the check run writes it before every run of the bent-member engine where no end-moment dialog
// was asked: case 0 about both axes with the moment on line 3 (a test that gives end moments
// writes its own after this).
inline void write_member_check(const ProgramFolder& f, const Forces& forces, double lx_mm, double ly_mm) {
    write_forces(f.path(), forces);
    write_steel(f.path(), 215, 235, 375);
    write_ribs(f.path());
    write_state(f.path(), 1);
    f.write_lines("qvsys.slu", slu_file(slu_plain_axis(1, lx_mm), slu_plain_axis(1, ly_mm), 1, lx_mm));
    f.write_lines("qvsys.int", int_file(0, 0, forces.Mx, 0, 0, forces.My));
}

// The member check of the engine chain's tests and benchmark: an IPE 200 column, St3S, in
// compression (N = -300 kN) and bending (Mx = 20 kNm) over 3 m, with lateral-torsional buckling
// (linear moment, M2 = 20 kNm, l1 = 3 m) and the interaction of case 4 about x.
inline void write_ipe200_column_check(const ProgramFolder& f) {
    write_rolled_web(f.path(), 1, 3, 7);  // IPE 200
    Forces forces;
    forces.N = -300;
    forces.Mx = 20;
    write_member_check(f, forces, 3000, 3000);
    LtbData ltb;
    ltb.lo_mm = 3000;
    ltb.M2_kNm = 20;
    ltb.l1_mm = 3000;
    f.write_lines("qvsys.bel", bel_file(ltb));
    f.write_lines("qvsys.int", int_file(4, 0, 20, 4, 0, 0));
}

}  // namespace kastrel_test
