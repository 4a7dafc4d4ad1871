// A property of the whole chain: every check the design application writes for a real member is
// computed or refused for a reason of the standard, never for a value an engine calls impossible.
// Random sections (catalogue profiles, welded sections and tubes inside the factory dimension
// limits of qvsys.cfg, multi-branch members), random steel grades, forces of the section's shape
// group up to five times its resistance and random answers of the dialogs run through the member,
// section and net-section chains in the order of the check run; no engine may end with status 27
// (file too large), 28 (impossible value), 29 (result not computed), 30 (negative result) or 31
// (holes that leave no material in their wall), and
// most members must reach the end of their chain. The engines run in this process (each engine
// program is a few lines over the same `run`), so that the many members take a few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/catalogue.h"
#include "exchange/buckling_file.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/net_section_file.h"
#include "exchange/section_property_files.h"
#include "exchange/stability_file.h"
#include "exchange/steel_file.h"
#include "support/file_names.h"
#include "tests/engine_fixtures.h"
#include "tests/support/catalogue_flange.h"
#include "tests/support/inprocess_engines.h"
#include "tests/support/member_draw.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {
namespace {

// ---- Sections ---------------------------------------------------------------------------------

struct Catalogue {
    const char* code;
    const char* file;
    int group, family;  // profile group 1 I, 2 channel, 3 tee, 4 angle
};
const Catalogue kCatalogues[] = {
    {"dnor", "DNOR.WAL", 1, 1}, {"dnop", "DNOP.WAL", 1, 2}, {"dipe", "DIPE.WAL", 1, 3},
    {"dheb", "DHEB.WAL", 1, 4}, {"dhea", "DHEA.WAL", 1, 5}, {"dhaa", "DHAA.WAL", 1, 6},
    {"dhem", "DHEM.WAL", 1, 7}, {"dhlx", "DHLX.WAL", 1, 8}, {"dhin", "DHin.WAL", 1, 9},
    {"cnor", "Cnor.WAL", 2, 1}, {"cnop", "CNOP.WAL", 2, 2}, {"ceko", "CEKO.WAL", 2, 3},
    {"crow", "CROW.WAL", 2, 4}, {"tnor", "TNOR.WAL", 3, 1}, {"tnop", "TNOP.WAL", 3, 2},
    {"tipe", "TIPE.WAL", 3, 3}, {"theb", "THEB.WAL", 3, 4}, {"thea", "THEA.WAL", 3, 5},
    {"twys", "TWYS.WAL", 3, 6}, {"krow", "Krow.WAL", 4, 1}, {"knro", "KNRO.WAL", 4, 2},
};

// Shape group of a rolled profile group.
int rolled_group(int profile_group) {
    constexpr int kGroups[] = {0, 7, 3, 1, 2};
    return kGroups[profile_group];
}

// A catalogue profile: kind 1, its profile group, catalogue family and a record of the file.
DrawnSection rolled(Draw& d, const Catalogue& c) {
    DrawnSection s;
    s.code = c.code;
    s.web.whole_lines = 4;
    slot(s.web, 1, 1);
    slot(s.web, 2, c.group);
    slot(s.web, 3, c.family);
    slot(s.web, 4, d.integer(1, catalogue_rows(c.file)));
    s.group = rolled_group(c.group);
    s.holes = true;
    s.connection = true;
    return s;
}

// A welded section or tube: kind 2, the code (with welding stresses `n`, without n + 20 where the
// type has both), the dimensions in mm kept in cm from slot 3.
DrawnSection welded(Draw& d, const std::string& code, int n, bool both, int group,
                    const std::vector<double>& mm) {
    DrawnSection s;
    s.code = code;
    s.web.whole_lines = 2;
    slot(s.web, 1, 2);
    slot(s.web, 2, both && d.chance(0.5) ? n + 20 : n);
    int k = 3;
    for (double v : mm) slot(s.web, k++, static_cast<float>(v) / 10.0f);
    s.group = group;
    return s;
}

// rura: D, t with D / t within limit 20.
DrawnSection round_tube(Draw& d, const std::vector<Limit>& L) {
    const double t = d.mm(L[17].min_mm, L[17].max_mm);
    const double D = d.mm(std::max(L[18].min_mm, t * L[20].min_mm), std::min(L[18].max_mm, t * L[20].max_mm));
    DrawnSection s = welded(d, "rura", 3, true, 3, {D, t});
    s.pipe_steel = true;
    s.holes = true;  // not offered by the holes dialog, but the net-section engine takes them
    return s;
}

// A box of two catalogue profiles and two cover plates b x t (skcw, skcz, skdw: slots 3 and 4 the
// family and record, 5 to 7 the spacing bo, b and t), within the proportions the section check of
// the application keeps for the profile's flange width bf: channels flanges inward 2 bf < bo,
// bo - 2 bf <= b <= bo + 10 t; channels back to back bo <= b <= bo + 2 bf + 10 t; I sections
// bo - bf <= b <= bo + bf + 10 t. The holes check is not offered for them, but the net-section
// engine takes them.
DrawnSection box_with_cover_plates(Draw& d, const std::vector<Limit>& L) {
    struct Pair {
        const char* code;
        int n, profile_group;
        std::vector<std::pair<int, const char*>> families;
    };
    static const Pair kPairs[] = {
        {"skcw", 13, 2, {{1, "Cnor.WAL"}, {2, "CNOP.WAL"}}},
        {"skcz", 14, 2, {{1, "Cnor.WAL"}, {2, "CNOP.WAL"}}},
        {"skdw", 15, 1, {{1, "DNOR.WAL"}, {3, "DIPE.WAL"}, {4, "DHEB.WAL"}, {5, "DHEA.WAL"}}},
    };
    const Pair& pair = kPairs[d.integer(0, std::size(kPairs) - 1)];
    const auto& [family, file] =
        pair.families[static_cast<size_t>(d.integer(0, static_cast<int>(pair.families.size()) - 1))];
    const int record = d.integer(1, catalogue_rows(file));
    const double bf = catalogue_flange_mm(pair.profile_group, family, record);
    const double t = d.mm(L[12].min_mm, L[12].max_mm);
    double bo = 0, b_low = 0, b_high = 0;
    if (pair.n == 13) {
        bo = d.mm(2 * bf + 1, 2 * bf + 400);
        b_low = bo - 2 * bf, b_high = bo + 10 * t;
    } else if (pair.n == 14) {
        bo = d.mm(10, 400);
        b_low = bo, b_high = bo + 2 * bf + 10 * t;
    } else {
        bo = d.mm(bf, bf + 400);
        b_low = bo - bf, b_high = bo + bf + 10 * t;
    }
    const double b = d.mm(std::max(b_low, L[13].min_mm), std::min(b_high, L[13].max_mm));
    DrawnSection s = welded(d, pair.code, pair.n, true, 7, {});
    s.web.whole_lines = 4;
    slot(s.web, 3, family);
    slot(s.web, 4, record);
    slot(s.web, 5, bo / 10.0);
    slot(s.web, 6, b / 10.0);
    slot(s.web, 7, t / 10.0);
    s.holes = true;
    return s;
}

// The welded sections and tubes of the factory limits L (limit k in mm), with the proportions
// the section check of the application keeps, and walls that leave a web between the flanges.
// (The I with unequal flanges, dtsn, and the cross of two equal plates, krz1, join the draw once
// their section computations give every member a plastic reserve and a warping constant.)
DrawnSection welded_section(Draw& d, const std::vector<Limit>& L) {
    const auto in = [&](int k) { return d.mm(L[k].min_mm, L[k].max_mm); };
    constexpr int kDrawn[] = {0, 2, 3, 5, 6, 7, 8, 9};
    switch (kDrawn[d.integer(0, std::size(kDrawn) - 1)]) {
        case 0: {  // dtss: h, bf, tf, tw
            const double tf = in(1), h = d.mm(std::max(L[3].min_mm, 2 * tf + 10), L[3].max_mm);
            DrawnSection s = welded(d, "dtss", 1, true, 7, {h, in(2), tf, in(19)});
            s.holes = s.connection = true;
            return s;
        }
        case 1: {  // dtsn: h, bf, tf, tw, bf2 < bf, tf2
            const double tf = in(1), tf2 = in(1), bf = d.mm(L[2].min_mm + 1, L[2].max_mm);
            const double h = d.mm(std::max(L[3].min_mm, tf + tf2 + 10), L[3].max_mm);
            DrawnSection s =
                welded(d, "dtsn", 22, false, 7, {h, bf, tf, in(19), d.mm(L[2].min_mm, bf - 1), tf2});
            s.holes = true;
            return s;
        }
        case 2: {  // teos: h, bf, tf, tw with 2 tf <= h, 2 tw <= bf
            const double tf = in(4), tw = in(5);
            const double h = d.mm(std::max(L[7].min_mm, 2 * tf + 5), L[7].max_mm);
            const double bf = d.mm(std::max(L[6].min_mm, 2 * tw), L[6].max_mm);
            DrawnSection s = welded(d, "teos", 26, false, 1, {h, bf, tf, tw});
            s.holes = s.connection = true;
            return s;
        }
        case 3: {  // cspw: h, bf, tf, tw
            const double tf = in(1), tw = in(19);
            const double h = d.mm(std::max(L[3].min_mm, 2 * tf + 10), L[3].max_mm);
            const double bf = d.mm(std::max(L[2].min_mm, tw + 5), L[2].max_mm);
            DrawnSection s = welded(d, "cspw", 16, true, 3, {h, bf, tf, tw});
            s.holes = true;
            return s;
        }
        case 4: {  // krz1: h, t <= h / 2
            const double h = in(9);
            DrawnSection s =
                welded(d, "krz1", 24, false, 3, {h, d.mm(L[8].min_mm, std::min(L[8].max_mm, h / 2))});
            s.holes = true;
            return s;
        }
        case 5: {  // krz2: h, tw, b <= h, tf, with tf <= h / 2 and tw <= b / 2
            const double h = in(9), b = d.mm(L[9].min_mm, h);
            const double tw = d.mm(L[8].min_mm, std::min(L[8].max_mm, b / 2));
            const double tf = d.mm(L[8].min_mm, std::min(L[8].max_mm, h / 2));
            DrawnSection s = welded(d, "krz2", 12, true, 3, {h, tw, b, tf});
            s.holes = true;
            return s;
        }
        case 6: {  // rurp: h, bf <= h, t <= bf / 2, r <= bf / 2
            const double h = in(11), bf = d.mm(L[11].min_mm, h);
            // The corners' radius leaves straight walls (the section check admits up to bf / 2).
            const double t = d.mm(L[10].min_mm, std::min(L[10].max_mm, bf / 2 - L[10].min_mm));
            const double r = d.mm(L[10].min_mm, std::min(L[10].max_mm, bf / 2 - t - 1));
            DrawnSection s = welded(d, "rurp", 5, true, 3, {h, bf, t, r});
            s.holes = true;
            return s;
        }
        case 7: {  // skrz: h, bf, tf, b <= bf - 2 tf, tw
            const double tf = in(12), bf = d.mm(std::max(L[13].min_mm, 2 * tf + L[13].min_mm), L[13].max_mm);
            const double b = d.mm(L[13].min_mm, bf - 2 * tf);
            const double tw = d.mm(L[12].min_mm, std::min(L[12].max_mm, b / 2 - 1));
            const double h = d.mm(std::max(L[13].min_mm, 2 * tf + 10), L[13].max_mm);
            DrawnSection s = welded(d, "skrz", 7, true, 7, {h, bf, tf, b, tw});
            s.holes = true;
            return s;
        }
        case 8:
            return round_tube(d, L);
        default:
            return box_with_cover_plates(d, L);
    }
}

// A multi-branch member with its battens (bracing code 4) or lacing (codes 1 to 3, its area Ad),
// as the branch-bracing dialog writes slots 11 to 14.
DrawnSection multi_branch(Draw& d, const std::vector<Limit>& L) {
    DrawnSection s;
    s.multi_branch = true;
    s.web.whole_lines = 5;
    slot(s.web, 1, 3);
    const bool battens = d.chance(0.5);
    const auto arrangement = [&](int batten, int lacing) { slot(s.web, 2, battens ? batten : lacing); };
    switch (d.integer(0, 4)) {
        case 0:  // w2c1: two channels 5 / 6 at ay
            s.code = "w2c1", s.group = 5;
            arrangement(5, 6);
            slot(s.web, 3, 1);
            slot(s.web, 4, d.integer(1, catalogue_rows("Cnor.WAL")));
            slot(s.web, 10, d.mm(150, 600));
            break;
        case 1:  // w2dt: two rolled I 3 / 4 at ax
            s.code = "w2dt", s.group = 4;
            arrangement(3, 4);
            slot(s.web, 3, 1);
            slot(s.web, 4, 3);
            slot(s.web, 5, d.integer(1, catalogue_rows("DIPE.WAL")));
            slot(s.web, 9, d.mm(250, 800));
            break;
        case 2:  // w4k1: four equal angles 9 / 10 at ax, ay
            s.code = "w4k1", s.group = 6;
            arrangement(9, 10);
            slot(s.web, 3, d.integer(1, catalogue_rows("Krow.WAL")));
            slot(s.web, 9, d.mm(300, 900));
            slot(s.web, 10, d.mm(300, 900));
            break;
        case 3: {  // w4ru: four round tubes 25 / 26 at ax, ay > D
            s.code = "w4ru", s.group = 6, s.pipe_steel = true;
            s.holes = true;  // the net-section engine takes the holes of a branch
            s.web.whole_lines = 3;
            arrangement(25, 26);
            const double t = d.mm(L[17].min_mm, L[17].max_mm);
            const double D =
                d.mm(std::max(L[18].min_mm, t * L[20].min_mm), std::min(600.0, t * L[20].max_mm));
            slot(s.web, 3, 23);
            slot(s.web, 4, D / 10.0);
            slot(s.web, 5, t / 10.0);
            slot(s.web, 9, d.mm(D + 50, D + 800));
            slot(s.web, 10, d.mm(D + 50, D + 800));
            break;
        }
        default: {  // w4kw: four square tubes 27 / 28 at ax, ay > b
            s.code = "w4kw", s.group = 6;
            s.web.whole_lines = 3;
            arrangement(27, 28);
            const double b = d.mm(L[11].min_mm, 300);
            const double t = d.mm(L[10].min_mm, std::min(L[10].max_mm, b / 2 - L[10].min_mm));
            slot(s.web, 3, 25);
            slot(s.web, 4, b / 10.0);
            slot(s.web, 5, b / 10.0);
            slot(s.web, 6, t / 10.0);
            slot(s.web, 7, d.mm(L[10].min_mm, std::min(L[10].max_mm, b / 2 - t - 1)) / 10.0);
            slot(s.web, 9, d.mm(b + 50, b + 800));
            slot(s.web, 10, d.mm(b + 50, b + 800));
            break;
        }
    }
    slot(s.web, 11, battens ? 4 : d.integer(1, 3));
    slot(s.web, 12, d.mm(300, 1500));
    if (!battens) slot(s.web, 13, d.uniform(1.0, 10.0));
    // Four branches are laced in two planes: the plane Y's bars of their own.
    if (!battens && s.code.rfind("w4", 0) == 0) slot(s.web, 14, d.uniform(1.0, 10.0));
    return s;
}

// A member of round-tube branches D x t: three tubes (wrur, arrangement 11) at ax, or four (w4ru,
// 25 battened, 26 laced) at ax and ay, more than D apart; the holes of a branch are taken.
DrawnSection round_tube_branches(Draw& d, const std::vector<Limit>& L) {
    DrawnSection s;
    s.multi_branch = true;
    s.pipe_steel = true;
    s.holes = true;
    s.web.whole_lines = 3;
    slot(s.web, 1, 3);
    const bool three = d.chance(0.5);
    const bool battens = d.chance(0.5);
    s.code = three ? "wrur" : "w4ru";
    s.group = 6;
    slot(s.web, 2, three ? 11 : battens ? 25 : 26);
    const double t = d.mm(L[17].min_mm, L[17].max_mm);
    const double D = d.mm(std::max(L[18].min_mm, t * L[20].min_mm), std::min(600.0, t * L[20].max_mm));
    slot(s.web, 3, 23);
    slot(s.web, 4, D / 10.0);
    slot(s.web, 5, t / 10.0);
    slot(s.web, 9, d.mm(D + 50, D + 800));
    if (!three) slot(s.web, 10, d.mm(D + 50, D + 800));
    slot(s.web, 11, battens ? 4 : d.integer(1, 3));
    slot(s.web, 12, d.mm(300, 1500));
    if (!battens) slot(s.web, 13, d.uniform(1.0, 10.0));
    if (!battens && !three) slot(s.web, 14, d.uniform(1.0, 10.0));  // the plane Y's bars
    s.web.multi_branch_stiffness = d.integer(1, 2);
    s.web.cross_stiffness = d.integer(1, 2);
    return s;
}

DrawnSection draw_section(Draw& d, const std::vector<Limit>& L) {
    const double which = d.unit();
    DrawnSection s = which < 0.45   ? rolled(d, kCatalogues[d.integer(0, std::size(kCatalogues) - 1)])
                     : which < 0.85 ? welded_section(d, L)
                                    : multi_branch(d, L);
    s.web.multi_branch_stiffness = d.integer(1, 2);
    s.web.cross_stiffness = d.integer(1, 2);
    return s;
}

// ---- Steel --------------------------------------------------------------------------------------

struct Strengths {
    double fd, Re, Rm;
};

// The grade table of the design application for the governing thickness t [mm]; a thickness
// beyond a grade's bands, and the user's own steel, get strengths the user types (fd < Re < Rm).
Strengths steel(Draw& d, bool pipe_steel, double t_mm) {
    struct Band {
        double up_to_mm, fd, Re;
    };
    struct Grade {
        std::vector<Band> bands;
        double Rm;
    };
    static const std::vector<Grade> kGrades = {
        {{{16, 175, 195}, {40, 165, 185}}, 315},
        {{{16, 215, 235}, {40, 205, 225}, {100, 195, 215}}, 375},
        {{{16, 235, 255}, {40, 225, 245}}, 410},
        {{{16, 305, 355}, {30, 295, 345}, {50, 285, 335}}, 490},
        {{{16, 370, 440}, {30, 360, 430}, {50, 350, 420}}, 560},
        {{{1e9, 275, 315}}, 440},
        {{{1e9, 290, 345}}, 470},
        {{{1e9, 290, 355}}, 490},
        {{{1e9, 290, 355}}, 490},
        {{{1e9, 310, 390}}, 510},
    };
    const int grade = d.integer(0, pipe_steel ? 14 : 10);
    if (grade <= 9) {
        for (const Band& b : kGrades[static_cast<size_t>(grade)].bands)
            if (t_mm <= b.up_to_mm) return {b.fd, b.Re, kGrades[static_cast<size_t>(grade)].Rm};
    }
    switch (grade) {
        case 11:
            return {165, 0, 0};  // the pipe steel R: no Re and Rm in the table
        case 12:
            return {210, 235, 345};
        case 13:
            return {225, 255, 440};
        case 14:
            return {180, 205, 330};
        default: {
            const double fd = d.mm(150, 400);
            return {fd, fd + d.mm(10, 80), fd + d.mm(100, 250)};
        }
    }
}

// ---- The member ----------------------------------------------------------------------------------

// What the forces are measured against: the section's resistances from its properties.
struct Resistances {
    double N = 1, Mx = 1, My = 1, Vy = 1, Vx = 1;
};
Resistances resistances(const exchange::ParRecord& par, double fd) {
    const auto& p = par.properties;
    const auto v = [](const std::optional<double>& x, double fallback) { return x.value_or(fallback); };
    const double A = par.totals ? v(par.totals->A_w, 1.0) : v(p.A, 1.0);
    const double Wx = par.totals ? v(par.totals->Wx_w, 1.0) : std::min(v(p.Wx, 1.0), v(p.Wxmax, 1.0));
    const double Wy = par.totals ? v(par.totals->Wy_w, 1.0) : v(p.Wy, 1.0);
    Resistances r;
    r.N = A * fd / 10.0;
    r.Mx = Wx * fd / 1000.0;
    r.My = Wy * fd / 1000.0;
    r.Vy = 0.58 * v(p.Avx, v(p.A, 1.0) / 2) * fd / 10.0;
    r.Vx = 0.58 * v(p.Avy, v(p.A, 1.0) / 2) * fd / 10.0;
    return r;
}

// A force up to five times its resistance either way, or none.
double force(Draw& d, double R) {
    return d.chance(0.25) ? 0.0 : std::round(d.uniform(-5 * R, 5 * R) * 1000) / 1000;
}

exchange::ForcesFile draw_forces(Draw& d, const DrawnSection& s, const Resistances& R, double bf_mm) {
    exchange::ForcesFile f;
    constexpr int kTakes[8][6] = {{},
                                  {1, 1, 0, 0, 1, 0},
                                  {1, 0, 0, 0, 0, 0},
                                  {1, 1, 1, 1, 1, 0},
                                  {1, 1, 1, 0, 1, 0},
                                  {1, 1, 1, 1, 0, 0},
                                  {1, 1, 1, 0, 0, 0},
                                  {1, 1, 1, 1, 1, 1}};
    const int* takes = kTakes[s.handed_over ? 3 : s.group];  // N, Mx, My, Vx, Vy, P
    do {
        f.N_kN = takes[0] ? force(d, R.N) : 0.0;
        f.Mx_kNm = takes[1] ? force(d, R.Mx) : 0.0;
        f.My_kNm = takes[2] ? force(d, R.My) : 0.0;
        f.Vx_kN = takes[3] ? force(d, R.Vx) : 0.0;
        f.Vy_kN = takes[4] ? force(d, R.Vy) : 0.0;
    } while (std::fabs(f.N_kN.value) + std::fabs(f.Mx_kNm.value) + std::fabs(f.My_kNm.value) +
                 std::fabs(f.Vx_kN.value) + std::fabs(f.Vy_kN.value) <
             0.02);
    if (takes[5] && d.chance(0.2)) {
        f.P_kN = std::round(d.uniform(0.1, 5 * R.Vy));
        f.moving = d.integer(0, 1);
        f.Co_mm = d.mm(10, 400);
        f.side = d.integer(0, 2);  // 0 where the side was never asked (a handed-over member)
    }
    f.e_mm = d.mm(0, bf_mm);
    return f;
}

// The buckling-length dialog: per axis a button (the factors 0.5, 1, 2, 1, 0.7, "m=0.0", a frame
// column of either kind) or a factor typed, and the member's lengths.
exchange::BucklingFile draw_buckling(Draw& d) {
    exchange::BucklingFile b;
    constexpr double kButtons[] = {0.5, 1.0, 2.0, 1.0, 0.7, 0.0};
    for (exchange::AxisBuckling& a : b.axes) {
        const int button = d.integer(0, 8);
        a.length_mm = a.length_slu_mm = d.mm(300, 12000);
        if (button <= 5) {
            a.mu = kButtons[button];
        } else if (button == 6) {
            a.mu = std::round(d.uniform(0.0, 3.0) * 100) / 100;
        } else {
            // A frame column: its end codes and the girders at its ends.
            a.frame_kind = button - 6;
            a.scheme = d.integer(0, 2);
            const auto girders = [&](exchange::Whole& count, std::array<exchange::Brace, 2>& braces) {
                count = d.integer(1, 2);
                for (exchange::Brace& g : braces) g = {d.mm(1000, 12000), d.mm(100, 100000), d.integer(1, 2)};
            };
            girders(a.end1_count, a.end1);
            if (a.scheme.value == 0) girders(a.end2_count, a.end2);
        }
    }
    b.mu_torsion = d.chance(0.2) ? 0.0 : std::round(d.uniform(0.5, 2.0) * 100) / 100;
    b.length_torsion_mm = b.axes[0].length_mm;
    return b;
}

// The lateral-torsional buckling wizard: a bracing case and its load cases, the end restraint,
// the second end moment within the moment, the load's and the diaphragm's positions.
exchange::LateralBucklingFile draw_lateral_buckling(Draw& d, double M, double h_mm, double length_mm) {
    exchange::LateralBucklingFile b;
    const int bracing = d.integer(0, 4);
    b.bracing = bracing;
    b.load = bracing == 1 ? d.integer(1, 3) : d.integer(4, 8);
    b.restraint = d.integer(1, 3);
    b.M2_kNm = std::round(d.uniform(-std::fabs(M), std::fabs(M)) * 100) / 100;
    b.lo_mm = b.l1_mm = length_mm;
    b.ao_mm = d.mm(-h_mm, h_mm);
    b.yc_mm = d.mm(-h_mm / 2, h_mm / 2);
    b.welding = d.integer(0, 1);
    b.Mcr_kNm = exchange::Real(bracing == 0 ? d.mm(1, 5 * std::fabs(M) + 10) : 0.0);
    return b;
}

// The end moments: per axis a case and M2 within the moment, M2 with the sign rule of the writer.
exchange::InteractionFile draw_end_moments(Draw& d, double Mx, double My) {
    exchange::InteractionFile f;
    for (size_t a = 0; a < 2; ++a) {
        const double M = a == 0 ? Mx : My;
        constexpr int kCases[] = {0, 1, 2, 3, 4, 6};
        f.axes[a].case_code = kCases[d.integer(0, 5)];
        const double M2 = std::round(d.uniform(-std::fabs(M), std::fabs(M)) * 100) / 100;
        f.axes[a].M2_kNm = M > 0 ? M2 : -M2;
        f.axes[a].M_kNm = M;
    }
    return f;
}

// The holes of each wall (sums of diameters below the wall's width, some zig-zag paths), or an
// eccentric connection of the first flange or a leg (its holes below the width of the leg or
// flange outstand it is drawn for). `widths_mm`: each wall's width (hole_widths_mm).
exchange::NetSectionFile draw_holes(Draw& d, const DrawnSection& s, const exchange::WallTable& walls,
                                    const std::vector<double>& widths_mm) {
    exchange::NetSectionFile t;
    const bool connection = s.connection && d.chance(0.3);
    t.mode = connection ? 1 : 0;
    if (connection) {
        t.rows[0].code = d.integer(0, 1);
        t.rows[1].code = d.integer(1, 3);
        const auto part = static_cast<size_t>(t.rows[0].code.value);
        const double width_mm = part < walls.walls.size() ? 10 * walls.walls[part].b : 80.0;
        t.rows[2] = {d.integer(0, 1), d.mm(0, std::min(40.0, width_mm / 2)), 0.0, 0.0};
        return t;
    }
    for (size_t k = 0; k < walls.walls.size() && k < t.rows.size(); ++k) {
        const double width_mm = widths_mm[k];
        if (d.chance(0.4) || width_mm < 20) continue;
        const double S = d.mm(5, std::min(60.0, width_mm / 2));
        t.rows[k] = {d.integer(0, 1), S, 0.0, 0.0};
        if (d.chance(0.2)) t.rows[k] = {t.rows[k].code, S, d.mm(width_mm, 2 * width_mm), d.mm(S, 2 * S)};
    }
    return t;
}

// The width of each wall that its holes may take [mm]: its row in the wall table, but a round
// tube's one wall (a row of zeros) its mid-line circumference A / t, and a cover plate (walls 1
// and 4 of the boxes with cover plates, whose rows may run past the plate or stop short of it) the
// plate's width.
std::vector<double> hole_widths_mm(const DrawnSection& s, const exchange::WallTable& walls,
                                   const exchange::ParRecord& par, int flag17) {
    std::vector<double> widths;
    for (const auto& w : walls.walls) widths.push_back(10 * w.b);
    if (flag17 == 0 && !widths.empty())
        widths[0] = 10 * par.properties.A.value_or(0) / par.properties.tmax.value_or(1);
    if (s.code == "skcw" || s.code == "skcz" || s.code == "skdw")
        for (size_t k : {0u, 3u}) widths[k] = 10 * s.web.slot(6).real.value;
    return widths;
}

// A round tube or a round-tube branch: its mid-line circumference pi (D - t) [mm], from D and t of
// qvsys.web; 0 for any other section.
double tube_circumference_mm(const DrawnSection& s) {
    if (s.code != "rura" && s.code != "wrur" && s.code != "w4ru") return 0.0;
    const int D_slot = s.multi_branch ? 4 : 3;
    return 10 * std::numbers::pi * (s.web.slot(D_slot).real.value - s.web.slot(D_slot + 1).real.value);
}

// Rows of holes across all of what bounds them: a round tube's (or branch's) row up to half its
// circumference, mostly with a zig-zag line round it (Z from the circumference up, D2 from S up)
// that is shorter than the straight net length or not; a cover plate's row up to 1 mm short of
// the plate's width, wider or narrower than the box or the pair of profiles; the other walls as
// draw_holes draws them.
exchange::NetSectionFile draw_holes_across(Draw& d, const DrawnSection& s, const exchange::WallTable& walls,
                                           const std::vector<double>& widths_mm) {
    exchange::NetSectionFile t = draw_holes(d, s, walls, widths_mm);
    if (const double round = tube_circumference_mm(s); round > 0) {
        const double S = d.mm(5, round / 2);
        t.rows[0] = {d.integer(0, 1), S, 0.0, 0.0};
        if (d.chance(0.7)) {
            t.rows[0].Z_mm = d.mm(round, 1.3 * round);
            t.rows[0].D2_mm = d.mm(S, S + 0.45 * round);
        }
    }
    if (s.code == "skcw" || s.code == "skcz" || s.code == "skdw") {
        const double b = 10 * s.web.slot(6).real.value;
        const auto& w = walls.walls;
        for (size_t k : {0u, 3u}) {
            // The rows of the plate's outstands (the walls past the fourth on its mid-plane) are rows
            // of the plate: each takes from it what it takes from its outstand's width, S or the more
            // its zig-zag line leaves less. The plate's own row stays within what they leave.
            double taken = 0;
            for (size_t j = 4; j < w.size() && j < t.rows.size(); ++j) {
                const exchange::HoleTableRow& r = t.rows[j];
                if (w[j].y1 != w[k].y1 || w[j].y2 != w[k].y1 || r.S_mm.value <= 0) continue;
                const double straight = 10 * w[j].b - r.S_mm.value;
                const double net =
                    r.Z_mm.value > 0 ? std::min(straight, r.Z_mm.value - r.D2_mm.value) : straight;
                taken += 10 * w[j].b - net;
            }
            if (d.chance(0.7) && b - 1 - taken > 5)
                t.rows[k] = {d.integer(0, 1), d.mm(5, b - 1 - taken), 0.0, 0.0};
            else if (t.rows[k].S_mm.value + taken >= b - 1)
                t.rows[k] = {};
        }
    }
    return t;
}

// Tessin once more on a member's files with other forces and rows of holes: its status and ratio.
using TessinAgain = std::function<std::pair<std::string, std::optional<double>>(
    const exchange::ForcesFile&, const exchange::NetSectionFile&)>;

// A member's net-section check as the check run left it (Tessin ended with status 0), and Tessin
// once more in its folder on other rows of holes or forces.
struct NetSectionRun {
    const DrawnSection& section;
    const exchange::WallTable& walls;
    const exchange::ParRecord& par;
    double fd;
    const exchange::ForcesFile& forces;
    const exchange::NetSectionFile& holes;
    std::optional<double> ratio;
    TessinAgain tessin;
    std::string what;
};

// What a test adds to the net-section checks of its members: its own rows of holes, and a check
// of the run beyond the statuses.
struct NetSectionProbe {
    exchange::NetSectionFile (*holes)(Draw&, const DrawnSection&, const exchange::WallTable&,
                                      const std::vector<double>&) = draw_holes;
    void (*check)(const NetSectionRun&) = nullptr;
};

// ---- The chains ------------------------------------------------------------------------------

// The code at the start of a status line (0 for "0" and for "0 BRAK SIL WEWNETRZNYCH").
int status_code(const std::string& status) { return std::atoi(status.c_str()); }

using SectionDraw = DrawnSection (*)(Draw&, const std::vector<Limit>&);

class Chains {
public:
    // Sections of `draw`; the check kind drawn, or always `kind`.
    explicit Chains(SectionDraw draw = draw_section, std::optional<int> kind = std::nullopt,
                    NetSectionProbe probe = {})
        : limits_(factory_limits()), draw_(draw), kind_(kind), probe_(probe) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
            std::filesystem::copy_file(entry.path(), folder_.path() / entry.path().filename());
    }

    // One member through its chain; false (with the case named) when an engine ended with a
    // status that no real member may get.
    void check(Draw& d, int number) {
        locale_ = d.chance(0.5) ? support::Locale::point() : support::Locale::comma();
        const DrawnSection s = draw_(d, limits_);
        const int kind = kind_ ? *kind_ : d.chance(0.2) ? (s.holes ? 2 : 1) : d.integer(0, 1);
        std::ostringstream what;
        what << "member " << number << " " << s.code << " kind " << kind << " slots";
        for (int k = 2; k <= 10; ++k) what << " " << s.web.slot(k).real.value;
        write(exchange::kSectionFile, exchange::write_section_file(s.web, locale_));
        const bool ribs = s.group == 7 && d.chance(0.3);
        write(
            exchange::kRibsFile,
            exchange::write_ribs_file({ribs ? d.mm(500, 3000) : 0.0, ribs ? d.mm(300, 1500) : 0.0}, locale_));
        if (!engine(kFerradRun, what.str())) return;

        const auto par = exchange::read_par(read(exchange::kPropertiesFile), s.multi_branch).record;
        const auto& p = par.properties;
        const Strengths st = steel(d, s.pipe_steel, 10 * p.tmax.value_or(0.0));
        write(exchange::kSteelFile, exchange::write_steel_file({st.fd, st.Re, st.Rm}, locale_));
        exchange::ForcesFile f = draw_forces(d, s, resistances(par, st.fd), 10 * p.bf.value_or(10.0));
        what << " N " << f.N_kN.value << " Mx " << f.Mx_kNm.value << " My " << f.My_kNm.value << " Vx "
             << f.Vx_kN.value << " Vy " << f.Vy_kN.value << " P " << f.P_kN.value << " fd " << st.fd << " Re "
             << st.Re;
        write(exchange::kForcesFile, exchange::write_forces_file(f, locale_));
        const double N = f.N_kN.value;
        const bool compressed = N < 0;

        if (kind == 2) {
            // The holes dialog; the pipe steel R gets the Re and Rm the user types for it.
            const auto flags = exchange::read_pop(read(exchange::kFlagsFile)).record;
            const auto walls = exchange::read_tos(read(exchange::kWallsFile), flags(7)).record;
            const exchange::NetSectionFile holes =
                probe_.holes(d, s, walls, hole_widths_mm(s, walls, par, flags(17)));
            write(exchange::kNetSectionFile, exchange::write_net_section_file(holes, locale_));
            if (st.Re == 0)
                write(exchange::kSteelFile, exchange::write_steel_file({st.fd, 235, 345}, locale_));
            if (!engine(kTessinRun, what.str())) return;
            ++ended_[kind];
            if (probe_.check)
                probe_.check({s, walls, par, st.fd, f, holes, net_ratio(), tessin_on(), what.str()});
            return;
        }
        const int state = d.integer(1, 2);
        if (kind == 0 && compressed)
            write(exchange::kBucklingFile, exchange::write_buckling_file(draw_buckling(d), locale_));
        if (!engine(kLumbraRun, what.str())) return;
        if (compressed) write_state(state);
        if (!engine(kQuoratRun, what.str()) || !engine(kMorgatRun, what.str())) return;
        if (!compressed) write_state(state);
        if (!engine(kVarnokRun, what.str()) || !engine(kPirvexRun, what.str())) return;
        if (kind == 1) {
            ++ended_[kind];
            return;
        }
        if (!engine(kSendalRun, what.str())) return;
        const double length =
            compressed ? exchange::read_buckling_file(read(exchange::kBucklingFile)).axes[0].length_mm.value
                       : d.mm(300, 12000);
        write(exchange::kLateralBucklingFile,
              exchange::write_lateral_buckling_file(
                  draw_lateral_buckling(d, std::max(std::fabs(f.Mx_kNm.value), std::fabs(f.My_kNm.value)),
                                        10 * p.h.value_or(10.0), length),
                  locale_));
        // The end moments of a member in compression; without compression the cleared ones.
        write(exchange::kInteractionFile, exchange::write_interaction_file(
                                              compressed ? draw_end_moments(d, f.Mx_kNm.value, f.My_kNm.value)
                                                         : exchange::InteractionFile{},
                                              locale_));
        if (engine(kZelmorRun, what.str())) ++ended_[kind];
    }

    // " 0:312 4:20 ...": how many engine runs ended with each status code.
    std::string statuses() const {
        std::ostringstream seen;
        for (const auto& [code, count] : statuses_) seen << " " << code << ":" << count;
        return seen.str();
    }
    // Members of each check kind whose chain ran to its end with status 0.
    int ended(int kind) const { return ended_.count(kind) ? ended_.at(kind) : 0; }

private:
    // Runs an engine; true when the chain goes on (a status beginning with "0").
    bool engine(const InProcessEngine& e, const std::string& what) {
        e.run(folder_.path());
        const std::string status = status_line(folder_.path());
        const int code = status_code(status);
        ++statuses_[code];
        EXPECT_FALSE(code >= 27 && code <= 31) << e.name << ": " << status << "\n" << what;
        return status.rfind('0', 0) == 0;
    }

    void write(const exchange::FileName& file, const std::string& bytes) const {
        write_file(folder_.path(), file.disk, bytes);
    }
    std::string read(const exchange::FileName& file) const {
        return read_file(folder_.path(), file.disk).value_or(std::string());
    }
    std::optional<double> net_ratio() const {
        const auto ratio = exchange::read_net_section_file(read(exchange::kNetSectionFile)).ratio;
        return ratio ? std::optional<double>(ratio->value) : std::nullopt;
    }
    TessinAgain tessin_on() {
        return [this](const exchange::ForcesFile& forces, const exchange::NetSectionFile& holes) {
            write(exchange::kForcesFile, exchange::write_forces_file(forces, locale_));
            write(exchange::kNetSectionFile, exchange::write_net_section_file(holes, locale_));
            write_file(folder_.path(), "qvsys.kom", "0\r\n0\r\n");
            kTessinRun.run(folder_.path());
            return std::pair{status_line(folder_.path()), net_ratio()};
        };
    }
    void write_state(int state) const {
        exchange::StabilityFile s;
        s.state = state;
        write(exchange::kStabilityFile, exchange::write_chosen_stability(s));
    }

    ProgramFolder folder_;
    std::vector<Limit> limits_;
    SectionDraw draw_;
    std::optional<int> kind_;
    NetSectionProbe probe_;
    support::Locale locale_ = support::Locale::point();
    std::map<int, int> statuses_;
    std::map<int, int> ended_;
};

TEST(ChainProperty, RealMembersGetNoImpossibleValueStatus) {
    Chains chains;
    Draw d(20070615);
    constexpr int kMembers = 400;
    for (int i = 0; i < kMembers; ++i) chains.check(d, i);
    const std::string seen = chains.statuses();
    // Most members are computed to the end of their chain; the rest stop where the standard stops
    // them (slenderness, class 4 beyond its range, a force the shape cannot take ...).
    EXPECT_GT(chains.ended(0), kMembers / 10) << "statuses" << seen;
    EXPECT_GT(chains.ended(1), kMembers / 10) << "statuses" << seen;
    EXPECT_GT(chains.ended(2), kMembers / 40) << "statuses" << seen;
    RecordProperty("statuses", seen);
}

// Tees as a frame-analysis program hands them over to the automatic mode, with My and Vx beside
// the forces the main window offers (the flange carries Vx), rolled tees of every family and
// welded tees inside the factory limits, through every chain: no impossible value and no result
// missing (a stocky welded tee, flange thicker than wide, gave its vanishing second flange as the
// wall in shear: "ty=0"; a rolled tee had no wall in shear at all: "BRAK WYNIKU hy").
TEST(ChainProperty, TeesTakeEveryForceAFrameProgramHandsOver) {
    Chains chains([](Draw& d, const std::vector<Limit>& L) {
        DrawnSection s;
        if (d.chance(0.6)) {
            std::vector<const Catalogue*> tees;
            for (const Catalogue& c : kCatalogues)
                if (c.group == 3) tees.push_back(&c);
            s = rolled(d, *tees[static_cast<size_t>(d.integer(0, static_cast<int>(tees.size()) - 1))]);
        } else {
            const auto in = [&](int k) { return d.mm(L[k].min_mm, L[k].max_mm); };
            const double tf = in(4), tw = in(5);
            const double h = d.mm(std::max(L[7].min_mm, 2 * tf + 5), L[7].max_mm);
            const double bf = d.mm(std::max(L[6].min_mm, 2 * tw), L[6].max_mm);
            s = welded(d, "teos", 26, false, 1, {h, bf, tf, tw});
            s.holes = s.connection = true;
        }
        s.web.multi_branch_stiffness = d.integer(1, 2);
        s.web.cross_stiffness = d.integer(1, 2);
        s.handed_over = true;
        return s;
    });
    Draw d(20070826);
    constexpr int kMembers = 300;
    for (int i = 0; i < kMembers; ++i) chains.check(d, i);
    const std::string seen = chains.statuses();
    EXPECT_GT(chains.ended(0), kMembers / 10) << "statuses" << seen;
    EXPECT_GT(chains.ended(1), kMembers / 10) << "statuses" << seen;
    RecordProperty("statuses", seen);
}

// What a round tube's or a cover plate's holes leave, checked on a member whose check run ended:
// - a zig-zag line round a tube counts as in any wall, the smaller net length governing: the
//   ratio lies between those of the straight rows of whole millimetres about the sum that leaves
//   the same net length, pi (D - t) - min(pi (D - t) - S, Z - D2) (the ratio grows with the sum);
// - a cover plate of any of the boxes (two channels flanges inwards or back to back, two I
//   sections), under N alone (compression of 0.3 A fd) with its row alone, has its ratio by hand
//   from its own width b and thickness t: sigma max(1, Ag / An) / fd, sigma = 10 |N| / A, Ag =
//   t b + dA, An = t (b - S) + dA, dA = (A - sum t L) / n over the walls of the table with the
//   plates as b x t, their outstands past the flange tips (walls on a plate's mid-line) in them.
void check_tube_and_plate_holes(const NetSectionRun& r) {
    const double round = tube_circumference_mm(r.section);
    const exchange::HoleTableRow& row = r.holes.rows[0];
    if (round > 0 && row.S_mm.value > 0 && row.Z_mm.value > 0) {
        ASSERT_TRUE(r.ratio) << r.what;
        const double same_net = round - std::min(round - row.S_mm.value, row.Z_mm.value - row.D2_mm.value);
        std::vector<double> straight_ratios;
        for (const double S : {std::floor(same_net), std::ceil(same_net)}) {
            exchange::NetSectionFile straight = r.holes;
            straight.rows[0] = {row.code, S, 0.0, 0.0};
            const auto [status, ratio] = r.tessin(r.forces, straight);
            ASSERT_EQ(status, "0") << r.what << ", straight row S = " << S;
            ASSERT_TRUE(ratio) << r.what;
            straight_ratios.push_back(*ratio);
        }
        EXPECT_GE(*r.ratio, straight_ratios[0] - 1e-9)
            << r.what << ": zig-zag row " << row.S_mm.value << " " << row.Z_mm.value << " " << row.D2_mm.value
            << " against S = " << same_net;
        EXPECT_LE(*r.ratio, straight_ratios[1] + 1e-9)
            << r.what << ": zig-zag row " << row.S_mm.value << " " << row.Z_mm.value << " " << row.D2_mm.value
            << " against S = " << same_net;
    }
    if (r.section.code != "skcw" && r.section.code != "skcz" && r.section.code != "skdw") return;
    const double A = r.par.properties.A.value_or(0);
    const double b = r.section.web.slot(6).real.value, t = r.section.web.slot(7).real.value;
    const auto& walls = r.walls.walls;
    const auto on_a_plate = [&](size_t k) {
        return k >= 4 && walls[k].y1 == walls[k].y2 &&
               (walls[k].y1 == walls[0].y1 || walls[k].y1 == walls[3].y1);
    };
    double covered = 0;
    size_t n = 0;
    for (size_t k = 0; k < walls.size(); ++k) {
        if (on_a_plate(k)) continue;
        covered += k == 0 || k == 3 ? t * b : walls[k].t * walls[k].b;
        ++n;
    }
    const double dA = (A - covered) / static_cast<double>(n);
    for (size_t k : {0u, 3u}) {
        const double S = r.holes.rows[k].S_mm.value;
        if (S <= 0) continue;
        exchange::ForcesFile compression;
        compression.N_kN = -std::round(0.3 * A * r.fd / 10);
        exchange::NetSectionFile plate_row;
        plate_row.rows[k] = {0, S, 0.0, 0.0};
        const auto [status, ratio] = r.tessin(compression, plate_row);
        ASSERT_EQ(status, "0") << r.what << ", plate " << k + 1 << " S = " << S;
        ASSERT_TRUE(ratio) << r.what;
        const double Ag = t * b + dA, An = t * (b - S / 10) + dA;
        const double sigma = 10 * std::fabs(compression.N_kN.value) / A;
        // Written with three decimals: within half the last place (0.0005) and a margin.
        EXPECT_NEAR(*ratio, sigma * std::max(1.0, Ag / An) / r.fd, 0.0006)
            << r.what << ", plate " << k + 1 << " S = " << S << ", N = " << compression.N_kN.value;
    }
}

// Round tubes, round-tube branches and boxes with cover plates, with rows of holes across all of
// what bounds them (draw_holes_across): a round tube's holes go round it, a cover plate's run
// across the plate, not only the part of it the wall table lays out; none is refused as leaving
// no material while its sum stays below the wall's width, and what they leave is checked
// (check_tube_and_plate_holes).
TEST(ChainProperty, RoundTubesAndCoverPlatesTakeTheirHoles) {
    Chains chains(
        [](Draw& d, const std::vector<Limit>& L) {
            const int which = d.integer(0, 2);
            return which == 0   ? round_tube(d, L)
                   : which == 1 ? round_tube_branches(d, L)
                                : box_with_cover_plates(d, L);
        },
        2, NetSectionProbe{draw_holes_across, check_tube_and_plate_holes});
    Draw d(20261216);
    constexpr int kMembers = 300;
    for (int i = 0; i < kMembers; ++i) chains.check(d, i);
    const std::string seen = chains.statuses();
    EXPECT_GT(chains.ended(2), kMembers / 2) << "statuses" << seen;
    RecordProperty("statuses", seen);
}

}  // namespace
}  // namespace kastrel_test
