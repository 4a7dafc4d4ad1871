#include "engines/ferrad/section_parameters.h"

namespace engines::ferrad {

namespace {

// Branch distances in mm: 0 (branches touching) or 0.1 mm to 100 m.
constexpr exchange::Range kBranchDistance_mm{0.1, 1.0e5, true};

// Takes the slots of qvsys.web by number, in Ferrad's order. Every dimension is checked as it is
// taken: one outside 0.1 mm to 100 m ends the run with its name, value and line.
class Slots {
public:
    explicit Slots(Input<exchange::SectionFile>& web) : web_(web) {}
    // A code as written (never in eight bits); whether it names a shape is the computation's to say.
    int code(int k) { return web_.code(web_->slot(k).whole); }
    std::int64_t record(int k) { return web_.integer(web_->slot(k).whole); }
    double dimension(int k, std::string_view name) {
        return web_.dimension(web_->slot(k).real, name, exchange::section_slot_line(k));
    }
    // A corner radius, which may be 0.
    double radius(int k) {
        return web_.dimension(web_->slot(k).real, "r", exchange::section_slot_line(k), true);
    }
    // A gap between two parts, which may be closed (0).
    double gap(int k, std::string_view name) {
        return web_.dimension(web_->slot(k).real, name, exchange::section_slot_line(k), true);
    }
    double distance(int k, std::string_view name) {
        return web_.within(web_->slot(k).real, kBranchDistance_mm, name, exchange::section_slot_line(k),
                           RefusalKind::dimension);
    }
    int multi_branch_stiffness() {
        return web_.code(web_->multi_branch_stiffness, exchange::kStiffnessOptions,
                         "sztywnosc wielogaleziowych", exchange::kMultiBranchStiffnessLine);
    }
    int cross_stiffness() {
        return web_.code(web_->cross_stiffness, exchange::kStiffnessOptions, "sztywnosc krzyzakow",
                         exchange::kCrossStiffnessLine);
    }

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
    p.h = s.dimension(3, "h");
    p.bf = s.dimension(4, "bf");
    p.tf = s.dimension(5, "tf");
    p.tw = s.dimension(6, "tw");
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
            p.bf2 = s.dimension(7, "bf2");
            p.tf2 = s.dimension(8, "tf2");
            break;
        case 11:
        case 31:
            // The main window keeps the thickness of the upright flanges (hf wide, at the ends of
            // the second I) in slot 5 and that of the horizontal flanges (bf wide, the main I's) in
            // slot 16, as its boxes name them and its drawing shows them.
            p.h = s.dimension(3, "h");
            p.bf = s.dimension(4, "bf");
            p.tf2 = s.dimension(5, "tf1");
            p.tw = s.dimension(6, "tw1");
            p.b = s.dimension(7, "b");
            p.hf = s.dimension(8, "hf");
            p.cross_stiffness = s.cross_stiffness();
            p.tw2 = s.dimension(15, "tw2");
            p.tf = s.dimension(16, "tf2");
            break;
        case 3:
        case 23:
            p.D = s.dimension(3, "D");
            p.t = s.dimension(4, "t");
            break;
        case 4:
        case 24:
            p.h = s.dimension(3, "h");
            p.tw = s.dimension(4, "tw");
            break;
        case 12:
        case 32:
            p.h = s.dimension(3, "h");
            p.tw = s.dimension(4, "tw");
            p.b = s.dimension(5, "b");
            p.tf = s.dimension(6, "tf");
            break;
        case 5:
        case 25:
            p.h = s.dimension(3, "h");
            p.bf = s.dimension(4, "bf");
            p.tf = s.dimension(5, "t");
            p.r = s.radius(6);
            break;
        case 7:
        case 27:
            p.h = s.dimension(3, "h");
            p.bf = s.dimension(4, "bf");
            p.tf = s.dimension(5, "tf");
            p.b = s.dimension(6, "b");
            p.tw = s.dimension(7, "tw");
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
            // Channels back to back (14, 34) may touch: their box is the gap between the webs' backs.
            p.box = p.welded_code % 20 == 14 ? s.gap(5, "box") : s.dimension(5, "box");
            p.b = s.dimension(6, "b");
            p.t = s.dimension(7, "t");
            break;
        case 15:
        case 35:
            p.rolled_family = 1;
            read_catalogue_profile(s, p, 3);
            p.box = s.dimension(5, "box");
            p.b = s.dimension(6, "b");
            p.t = s.dimension(7, "t");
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
            p.h = s.dimension(5, "h");
            p.bf = s.dimension(6, "bf");
            p.tf = s.dimension(7, "tf");
            p.tw = s.dimension(8, "tw");
        } else if (p.rolled_family == 1) {
            p.welded_code = 0;
            read_catalogue_profile(s, p, 4);
        }
        // No branch of another family exists; ax is taken all the same.
        p.ax_mm = s.distance(9, "ax");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a >= 5 && a <= 8) {
        p.welded_code = 0;
        p.rolled_family = 2;
        read_catalogue_profile(s, p, 3);
        p.ay_mm = s.distance(10, "ay");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 9 || a == 10) {
        p.rolled_family = 4;
        p.catalogue_family = 1;
        p.welded_code = 0;
        p.record = s.record(3);
        p.ax_mm = s.distance(9, "ax");
        p.ay_mm = s.distance(10, "ay");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 11) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.D = s.dimension(4, "D");
        p.t = s.dimension(5, "t");
        p.ax_mm = s.distance(9, "ax");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 12) {
        p.rolled_family = 4;
        p.welded_code = 0;
        read_catalogue_profile(s, p, 3);
        p.ax_mm = s.distance(9, "ax");
        p.stiffness = s.multi_branch_stiffness();
    } else if ((a >= 13 && a <= 24)) {
        const bool equal_legs = a == 13 || a == 14 || a == 19 || a == 20;
        p.rolled_family = 4;
        p.catalogue_family = equal_legs ? 1 : 2;
        p.welded_code = 0;
        p.record = s.record(3);
        p.ax_mm = s.distance(9, "ax");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 25 || a == 26) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.D = s.dimension(4, "D");
        p.t = s.dimension(5, "t");
        p.ax_mm = s.distance(9, "ax");
        p.ay_mm = s.distance(10, "ay");
        p.stiffness = s.multi_branch_stiffness();
    } else if (a == 27 || a == 28) {
        p.rolled_family = 0;
        p.welded_code = s.code(3);
        p.h = s.dimension(4, "h");
        p.bf = s.dimension(5, "bf");
        p.tf = s.dimension(6, "t");
        p.r = s.radius(7);
        p.ax_mm = s.distance(9, "ax");
        p.ay_mm = s.distance(10, "ay");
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
