#include "engines/ferrad/section_parameters.h"

namespace engines::ferrad {

namespace {

// Takes the slots of qvsys.web by number, in Ferrad's order.
class Slots {
public:
    explicit Slots(Input<exchange::SectionFile>& web) : web_(web) {}
    int code(int k) { return web_.byte(web_->slot(k).whole); }
    std::int64_t record(int k) { return web_.integer(web_->slot(k).whole); }
    double real(int k) { return web_.real(web_->slot(k).real); }
    int multi_branch_stiffness() { return web_.byte(web_->multi_branch_stiffness); }
    int cross_stiffness() { return web_.byte(web_->cross_stiffness); }

private:
    Input<exchange::SectionFile>& web_;
};

// The catalogue family and the record number from slot `first` on.
void read_catalogue_profile(Slots& s, SectionParameters& p, int first) {
    p.catalogue_family = s.code(first);
    p.record = s.record(first + 1);
}

// h, bf, tf and tw in slots 3 to 6.
void read_flanged(Slots& s, SectionParameters& p) {
    p.h = s.real(3);
    p.bf = s.real(4);
    p.tf = s.real(5);
    p.tw = s.real(6);
}

void read_built_up(Slots& s, SectionParameters& p) {
    p.welded_code = s.code(2);
    switch (p.welded_code) {
        case 1:
        case 21:
        case 26:
        case 16:
        case 36:
            read_flanged(s, p);
            break;
        case 10:
        case 30:
            read_flanged(s, p);
            p.cross_stiffness = s.cross_stiffness();
            break;
        case 22:
            read_flanged(s, p);
            p.bf2 = s.real(7);
            p.tf2 = s.real(8);
            break;
        case 11:
        case 31:
            read_flanged(s, p);
            p.b = s.real(7);
            p.hf = s.real(8);
            p.cross_stiffness = s.cross_stiffness();
            p.tw2 = s.real(15);
            p.tf2 = s.real(16);
            break;
        case 3:
        case 23:
            p.D = s.real(3);
            p.t = s.real(4);
            break;
        case 4:
        case 24:
            p.h = s.real(3);
            p.tw = s.real(4);
            break;
        case 12:
        case 32:
            p.h = s.real(3);
            p.tw = s.real(4);
            p.b = s.real(5);
            p.tf = s.real(6);
            break;
        case 5:
        case 25:
            p.h = s.real(3);
            p.bf = s.real(4);
            p.tf = s.real(5);
            p.r = s.real(6);
            break;
        case 7:
        case 27:
            p.h = s.real(3);
            p.bf = s.real(4);
            p.tf = s.real(5);
            p.b = s.real(6);
            p.tw = s.real(7);
            break;
        case 8:
        case 28:
            p.rolled_family = 2;
            read_catalogue_profile(s, p, 3);
            break;
        case 13:
        case 33:
        case 14:
        case 34:
            p.rolled_family = 2;
            read_catalogue_profile(s, p, 3);
            p.box = s.real(5);
            p.b = s.real(6);
            p.t = s.real(7);
            break;
        case 15:
        case 35:
            p.rolled_family = 1;
            read_catalogue_profile(s, p, 3);
            p.box = s.real(5);
            p.b = s.real(6);
            p.t = s.real(7);
            break;
        case 9:
        case 29:
            p.rolled_family = 1;
            read_catalogue_profile(s, p, 3);
            p.cross_stiffness = s.cross_stiffness();
            break;
        default:
            break;
    }
}

// Slots 9 and 10 hold the branch distances ax and ay.
void read_multi_branch(Slots& s, SectionParameters& p) {
    p.arrangement = s.code(2);
    const int a = p.arrangement;
    if (a >= 1 && a <= 4) {
        p.rolled_family = s.code(3);
        if (p.rolled_family == 0) {
            p.welded_code = s.code(4);
            p.h = s.real(5);
            p.bf = s.real(6);
            p.tf = s.real(7);
            p.tw = s.real(8);
        } else if (p.rolled_family == 1) {
            p.welded_code = 0;
            read_catalogue_profile(s, p, 4);
        }
        // No branch of another family exists; ax is taken all the same.
        p.ax_mm = s.real(9);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a >= 5 && a <= 8) {
        p.welded_code = 0;
        p.rolled_family = 2;
        read_catalogue_profile(s, p, 3);
        p.ay_mm = s.real(10);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 9 || a == 10) {
        p.rolled_family = 4;
        p.catalogue_family = 1;
        p.welded_code = 0;
        p.record = s.record(3);
        p.ax_mm = s.real(9);
        p.ay_mm = s.real(10);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 11) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.D = s.real(4);
        p.t = s.real(5);
        p.ax_mm = s.real(9);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 12) {
        p.rolled_family = 4;
        p.welded_code = 0;
        read_catalogue_profile(s, p, 3);
        p.ax_mm = s.real(9);
        p.stiffness = s.multi_branch_stiffness();
    } else if ((a >= 13 && a <= 24)) {
        const bool equal_legs = a == 13 || a == 14 || a == 19 || a == 20;
        p.rolled_family = 4;
        p.catalogue_family = equal_legs ? 1 : 2;
        p.welded_code = 0;
        p.record = s.record(3);
        p.ax_mm = s.real(9);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 25 || a == 26) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.D = s.real(4);
        p.t = s.real(5);
        p.ax_mm = s.real(9);
        p.ay_mm = s.real(10);
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 27 || a == 28) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.h = s.real(4);
        p.bf = s.real(5);
        p.tf = s.real(6);
        p.r = s.real(7);
        p.ax_mm = s.real(9);
        p.ay_mm = s.real(10);
        p.stiffness = s.multi_branch_stiffness();
        // The rectangular tube computation takes the stiffness option from here.
        p.rolled_family = p.stiffness;
    }
}

}  // namespace

SectionParameters read_section_parameters(Input<exchange::SectionFile>& web) {
    Slots s(web);
    SectionParameters p;
    p.kind = s.code(1);
    switch (p.kind) {
        case kRolled:
            p.rolled_family = s.code(2);
            read_catalogue_profile(s, p, 3);
            p.welded_code = 0;
            break;
        case kBuiltUp:
            read_built_up(s, p);
            break;
        case kMultiBranch:
            read_multi_branch(s, p);
            break;
        default:
            break;
    }
    return p;
}

}  // namespace engines::ferrad
