#include "engines/ferrad/section_parameters.h"

namespace engines::ferrad {

namespace {

// Ferrad's byte reader moves to the next line after the value, as `real_ln` does.
int read_code(InputFile& f) { return f.byte(); }

void read_catalogue_profile(InputFile& f, SectionParameters& p) {
    p.catalogue_family = read_code(f);
    p.record = f.integer();
}

void read_built_up(InputFile& f, SectionParameters& p) {
    p.welded_code = read_code(f);
    switch (p.welded_code) {
        case 1: case 21: case 26: case 16: case 36:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.tw = f.real_ln();
            break;
        case 10: case 30:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.tw = f.real_ln();
            f.skip_lines(9);
            p.cross_stiffness = read_code(f);
            break;
        case 22:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.tw = f.real_ln();
            p.bf2 = f.real_ln(); p.tf2 = f.real_ln();
            break;
        case 11: case 31:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.tw = f.real_ln();
            p.b = f.real_ln(); p.hf = f.real_ln();
            f.skip_lines(7);
            p.cross_stiffness = read_code(f);
            p.tw2 = f.real_ln(); p.tf2 = f.real_ln();
            break;
        case 3: case 23:
            p.D = f.real_ln(); p.t = f.real_ln();
            break;
        case 4: case 24:
            p.h = f.real_ln(); p.tw = f.real_ln();
            break;
        case 12: case 32:
            p.h = f.real_ln(); p.tw = f.real_ln(); p.b = f.real_ln(); p.tf = f.real_ln();
            break;
        case 5: case 25:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.r = f.real_ln();
            break;
        case 7: case 27:
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.b = f.real_ln(); p.tw = f.real_ln();
            break;
        case 8: case 28:
            p.rolled_family = 2;
            read_catalogue_profile(f, p);
            break;
        case 13: case 33: case 14: case 34:
            p.rolled_family = 2;
            read_catalogue_profile(f, p);
            p.box = f.real_ln(); p.b = f.real_ln(); p.t = f.real_ln();
            break;
        case 15: case 35:
            p.rolled_family = 1;
            read_catalogue_profile(f, p);
            p.box = f.real_ln(); p.b = f.real_ln(); p.t = f.real_ln();
            break;
        case 9: case 29:
            p.rolled_family = 1;
            read_catalogue_profile(f, p);
            f.skip_lines(11);
            p.cross_stiffness = read_code(f);
            break;
        default:
            break;
    }
}

// The multi-branch stiffness option on line 15, after the lines in between.
void read_stiffness(InputFile& f, SectionParameters& p, int lines_to_skip) {
    f.skip_lines(lines_to_skip);
    p.stiffness = read_code(f);
}

void read_multi_branch(InputFile& f, SectionParameters& p) {
    p.arrangement = read_code(f);
    const int a = p.arrangement;
    if (a >= 1 && a <= 4) {
        p.rolled_family = read_code(f);
        if (p.rolled_family == 0) {
            p.welded_code = read_code(f);
            p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.tw = f.real_ln();
        } else if (p.rolled_family == 1) {
            p.welded_code = 0;
            read_catalogue_profile(f, p);
            f.skip_lines(3);
        } else {
            // No branch of this family exists; keep to the fixed lines so ax is still read.
            f.skip_lines(5);
        }
        p.ax_mm = f.real_ln();
        read_stiffness(f, p, 5);
    } else if (a >= 5 && a <= 8) {
        p.welded_code = 0;
        p.rolled_family = 2;
        read_catalogue_profile(f, p);
        f.skip_lines(5);
        p.ay_mm = f.real_ln();
        read_stiffness(f, p, 4);
    } else if (a == 9 || a == 10) {
        p.rolled_family = 4; p.catalogue_family = 1; p.welded_code = 0;
        p.record = f.integer();
        f.skip_lines(5);
        p.ax_mm = f.real_ln();
        p.ay_mm = f.real_ln();
        read_stiffness(f, p, 4);
    } else if (a == 11) {
        p.rolled_family = 0;
        p.welded_code = read_code(f);
        p.D = f.real_ln(); p.t = f.real_ln();
        f.skip_lines(3);
        p.ax_mm = f.real_ln();
        read_stiffness(f, p, 5);
    } else if (a == 12) {
        p.rolled_family = 4; p.welded_code = 0;
        read_catalogue_profile(f, p);
        f.skip_lines(4);
        p.ax_mm = f.real_ln();
        read_stiffness(f, p, 5);
    } else if ((a >= 13 && a <= 24)) {
        const bool equal_legs = a == 13 || a == 14 || a == 19 || a == 20;
        p.rolled_family = 4; p.catalogue_family = equal_legs ? 1 : 2; p.welded_code = 0;
        p.record = f.integer();
        f.skip_lines(5);
        p.ax_mm = f.real_ln();
        read_stiffness(f, p, 5);
    } else if (a == 25 || a == 26) {
        p.rolled_family = 0;
        p.welded_code = read_code(f);
        p.D = f.real_ln(); p.t = f.real_ln();
        f.skip_lines(3);
        p.ax_mm = f.real_ln();
        p.ay_mm = f.real_ln();
        read_stiffness(f, p, 4);
    } else if (a == 27 || a == 28) {
        p.rolled_family = 0;
        p.welded_code = read_code(f);
        p.h = f.real_ln(); p.bf = f.real_ln(); p.tf = f.real_ln(); p.r = f.real_ln();
        f.skip_lines(1);
        p.ax_mm = f.real_ln();
        p.ay_mm = f.real_ln();
        read_stiffness(f, p, 4);
        // The rectangular tube computation takes the stiffness option from here.
        p.rolled_family = p.stiffness;
    }
}

}  // namespace

SectionParameters read_section_parameters(InputFile& f) {
    SectionParameters p;
    p.kind = read_code(f);
    switch (p.kind) {
        case kRolled:
            p.rolled_family = read_code(f);
            read_catalogue_profile(f, p);
            p.welded_code = 0;
            break;
        case kBuiltUp: read_built_up(f, p); break;
        case kMultiBranch: read_multi_branch(f, p); break;
        default: break;
    }
    return p;
}

}  // namespace engines::ferrad
