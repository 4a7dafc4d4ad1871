#include "engines/tessin/net_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

#include "engines/common/result_file.h"
#include "engines/common/status.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "exchange/wall_widths.h"
#include "support/fixed_decimals.h"

namespace engines::tessin {

namespace {

enum class Shear { None, AlongY, AlongX, Both };

bool one_of(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Which shear stress a wall carries, by the shape family (flag 17) and the wall's number k
// (from 1) in the wall table.
Shear wall_shear(const NetSection& s, int k) {
    switch (s.flag17) {
        case 0:  // a round tube's one wall goes all round: both shear forces cross it
            return Shear::Both;
        case 1:
        case 4:  // I sections and tees: the web takes Vy, the flange outstands Vx
            return k == 3 ? Shear::AlongY : one_of(k, {1, 2, 4, 5}) ? Shear::AlongX : Shear::None;
        case 2:  // channels in their own axes: the flanges take Vy', the web Vx'
            return one_of(k, {1, 3}) ? Shear::AlongY : k == 2 ? Shear::AlongX : Shear::None;
        case 3:  // tubes and boxes
            return one_of(k, {2, 3}) ? Shear::AlongY : one_of(k, {1, 4}) ? Shear::AlongX : Shear::None;
        case 6:
            // Crosses of plates (four arms: up, left, right, down), with or without welding
            // stresses; crosses of I sections and tees have their webs at walls 3, 12 and 6, 9.
            if (s.kind == 2 && one_of(s.code, {4, 24, 12, 32}))
                return one_of(k, {1, 4}) ? Shear::AlongY : one_of(k, {2, 3}) ? Shear::AlongX : Shear::None;
            return one_of(k, {3, 12}) ? Shear::AlongY : one_of(k, {6, 9}) ? Shear::AlongX : Shear::None;
        default:
            return Shear::None;
    }
}

// Mean shear stress of the section for one shear force over its shear area [MPa].
double shear_stress(double V_kN, double Av_cm2) {
    if (Av_cm2 > 0.001) return 10.0 * std::fabs(V_kN) / Av_cm2;
    return exchange::force_present(V_kN) ? kNotComputed : 0.0;
}

// "SCIANCE 3 (SRODNIK)": wall k (from 1) as the texts name it.
std::string wall_label(const NetSection& s, int k) {
    const std::string name = wall_name(s, k);
    return "SCIANCE " + std::to_string(k) + (name.empty() ? "" : " (" + name + ")");
}

// Wall k's row of the hole table (from 0): its place in the wall table.
size_t row_of(const NetSection& s, size_t k) {
    const int row = s.walls[k].row;
    return row >= 0 ? static_cast<size_t>(row) : k;
}

HoleRow row_at(const std::vector<HoleRow>& rows, size_t k) { return k < rows.size() ? rows[k] : HoleRow{}; }

// What the rows of the parts of plate k (its outstands, walls of their own in the wall table) take
// from the plate [cm2]: each what it takes from its part's width, as net_area takes it from a wall
// of its own at the plate's mean stress sigma_m.
double plate_parts_loss(const NetSection& s, size_t k, double sigma_m, const std::vector<HoleRow>& rows) {
    double loss = 0.0;
    const double t = s.walls[k].t_cm;
    for (const exchange::PlatePart& part : s.plate_parts) {
        if (part.plate != k) continue;
        const double whole = t * part.b_cm;
        loss += whole - net_area(part.b_cm, t, 0.0, whole, sigma_m, row_at(rows, part.wall));
    }
    return loss;
}

// Wall k's row of holes with its plate's parts' rows in it: their lengths taken off the straight
// line and the zig-zag line alike (the fill marks left aside, as the material left is judged).
HoleRow row_with_plate_parts(const NetSection& s, size_t k, const std::vector<HoleRow>& rows) {
    HoleRow row = row_at(rows, row_of(s, k));
    const double t = s.walls[k].t_cm;
    if (!(t > 0)) return row;
    const double loss_mm = 10.0 * plate_parts_loss(s, k, 1.0, rows) / t;
    if (loss_mm <= 0) return row;
    if (row.S_mm <= 0) row.Z_mm = row.D2_mm = 0.0;  // a zig-zag line is taken with holes on the straight one
    row.S_mm = std::max(row.S_mm, 0.0) + loss_mm;
    if (row.Z_mm > 0) row.D2_mm += loss_mm;
    return row;
}

// The first wall whose row of holes leaves no material in it, as the refusal that names it.
std::optional<std::string> wall_without_material(const NetSection& s, const std::vector<HoleRow>& rows) {
    const double dA = area_allowance(s);
    for (size_t k = 0; k < s.walls.size(); ++k) {
        const NetWall& w = s.walls[k];
        const HoleRow h = row_with_plate_parts(s, k, rows);
        const auto wall = exchange::wall_for_holes(w.clear_cm, w.L_cm, w.t_cm, dA);
        if (const auto fault = exchange::hole_row_fault(h.S_mm, h.Z_mm, h.D2_mm, wall))
            return no_material_text(wall_label(s, static_cast<int>(row_of(s, k)) + 1), *fault);
    }
    return std::nullopt;
}

// The normal stress at the two ends of a round tube's diameter that the moments bend most [MPa]:
// its holes may lie anywhere round it, the wall's one row of the table (at the centre) tells no
// place. N / A -+ M (D / 2) / I, M the resultant moment.
std::pair<double, double> round_tube_stresses(const NetSection& s, const SectionForces& f) {
    const double mean = 10.0 * f.N_kN / s.A_cm2;
    double bending = 0.0;
    if (f.Mx_kNm != 0 || f.My_kNm != 0)
        bending = 1000.0 * s.D_cm / 2.0 * std::hypot(f.Mx_kNm / s.Ix_cm4, f.My_kNm / s.Iy_cm4);
    return {mean - bending, mean + bending};
}

// A tension that counts (above 0.01 kN, exchange::force_present).
bool tension(double N_kN) { return N_kN > 0.0 && exchange::force_present(N_kN); }

NetResult finished(double ratio, bool holes_found) {
    NetResult r;
    if (!holes_found) r.status = no_holes_text();
    if (!std::isfinite(ratio)) {
        if (!r.status) r.status = non_finite_text(Engine::Tessin, "wspolczynnik wyk. nosnosci");
        return r;
    }
    if (ratio < kNotComputed) r.ratio = ratio;
    return r;
}

}  // namespace

SectionForces to_section_axes(const SectionForces& m, int flag17) {
    if (flag17 != 2) return m;
    SectionForces s;
    s.N_kN = m.N_kN;
    s.Mx_kNm = -m.My_kNm;
    s.My_kNm = m.Mx_kNm;
    s.Vy_kN = -m.Vx_kN;
    s.Vx_kN = m.Vy_kN;
    return s;
}

bool no_forces(const SectionForces& f) {
    using exchange::force_present;
    return !force_present(f.N_kN) && !force_present(f.Mx_kNm) && !force_present(f.Vy_kN) &&
           !force_present(f.My_kNm) && !force_present(f.Vx_kN);
}

ForceCase force_case(const SectionForces& f) {
    // Any moment or shear force, whatever its size, makes the wall-by-wall check: the sum of the
    // effective areas holds for tension alone.
    const bool N_only = f.Mx_kNm == 0.0 && f.Vy_kN == 0.0 && f.My_kNm == 0.0 && f.Vx_kN == 0.0;
    if (N_only && tension(f.N_kN)) return ForceCase::PureTension;
    return ForceCase::General;
}

NetWall round_tube_wall(double D_cm, double t_cm) {
    NetWall w;
    w.t_cm = t_cm;
    w.L_cm = w.clear_cm = std::numbers::pi * (D_cm - t_cm);
    return w;
}

bool has_cover_plates(const NetSection& s) { return exchange::has_cover_plates(s.kind, s.code); }

void set_box_with_plates_walls(NetSection& s, const exchange::CoverPlates& plates) {
    std::vector<exchange::Wall> walls(s.walls.size());
    std::vector<double> clear(s.walls.size());
    for (size_t k = 0; k < walls.size(); ++k) {
        const NetWall& w = s.walls[k];
        walls[k].x1 = w.x1, walls[k].y1 = w.y1, walls[k].x2 = w.x2, walls[k].y2 = w.y2;
        walls[k].t = w.t_cm, walls[k].b = w.L_cm;
        clear[k] = w.clear_cm;
    }
    s.plate_parts = exchange::lay_cover_plates(walls, clear, plates);
    // The rows of the walls kept: their places in the table.
    std::vector<int> kept_rows;
    for (size_t k = 0; k < s.walls.size(); ++k) {
        const bool part = std::any_of(s.plate_parts.begin(), s.plate_parts.end(),
                                      [&](const exchange::PlatePart& p) { return p.wall == k; });
        if (!part) kept_rows.push_back(static_cast<int>(row_of(s, k)));
    }
    for (exchange::PlatePart& p : s.plate_parts) p.wall = row_of(s, p.wall);
    s.walls.resize(walls.size());
    for (size_t k = 0; k < walls.size(); ++k) {
        const exchange::Wall& w = walls[k];
        const int row = kept_rows[k] == static_cast<int>(k) ? -1 : kept_rows[k];
        s.walls[k] = {w.x1, w.y1, w.x2, w.y2, w.t, w.b, clear[k], row};
    }
}

double area_allowance(const NetSection& s) {
    std::vector<exchange::Wall> rows(s.walls.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        rows[k].t = s.walls[k].t_cm;
        rows[k].b = s.walls[k].L_cm;
    }
    return exchange::area_allowance_cm2(rows, s.A_cm2);
}

double net_area(double L_cm, double t_cm, double dA_cm2, double Ag_cm2, double sigma_m, const HoleRow& h) {
    if (h.S_mm <= 0) return Ag_cm2;
    double length_mm = 10.0 * L_cm - h.S_mm;
    bool zig_zag = h.Z_mm > 0;
    // Fasteners filling their holes carry the compression across them.
    if (sigma_m < 0 && h.filled == 1) {
        length_mm = 10.0 * L_cm;
        zig_zag = false;
    }
    if (zig_zag) length_mm = std::min(length_mm, h.Z_mm - h.D2_mm);
    return t_cm * length_mm / 10.0 + dA_cm2;
}

double effective_area(double An_cm2, double Ag_cm2, const Steel& steel) {
    double Aef = 0.8 * An_cm2 * steel.Rm_MPa / steel.Re_MPa;
    Aef = std::min(Aef, Ag_cm2);
    return std::max(Aef, An_cm2);
}

NetResult holes_check(const NetSection& s, const SectionForces& f, const Steel& steel,
                      const std::vector<HoleRow>& rows, ForceCase fc) {
    // A wall left without material would have a net area of nothing, or less than nothing.
    if (auto refusal = wall_without_material(s, rows)) {
        NetResult r;
        r.status = std::move(refusal);
        return r;
    }
    const double dA = s.walls.empty() ? 0.0 : area_allowance(s);
    const double tau_y = shear_stress(f.Vy_kN, s.Avx_cm2);
    const double tau_x = shear_stress(f.Vx_kN, s.Avy_cm2);
    double ratio = 0.0;
    double A_sigma_sum = 0.0;
    bool holes_found = false;
    bool uses_Re_Rm = false;
    for (size_t k = 0; k < s.walls.size(); ++k) {
        const NetWall& w = s.walls[k];
        const HoleRow row = row_at(rows, row_of(s, k));
        const double Ag = w.t_cm * w.L_cm + dA;
        // Normal stress at both ends of the wall [MPa].
        const auto stress = [&](double x, double y) {
            double sigma = 10.0 * f.N_kN / s.A_cm2;
            if (f.Mx_kNm != 0) sigma -= 1000.0 * y * f.Mx_kNm / s.Ix_cm4;
            if (f.My_kNm != 0) sigma -= 1000.0 * x * f.My_kNm / s.Iy_cm4;
            return sigma;
        };
        const auto [s1, s2] =
            s.flag17 == 0 ? round_tube_stresses(s, f) : std::pair{stress(w.x1, w.y1), stress(w.x2, w.y2)};
        const double sigma_m = (s1 + s2) / 2.0;
        const double d_sigma = std::fabs(s1 - sigma_m);

        if (row.S_mm > 0) holes_found = true;
        // A plate takes in the rows of its outstands.
        for (const exchange::PlatePart& part : s.plate_parts)
            if (part.plate == k && row_at(rows, part.wall).S_mm > 0) holes_found = true;
        const double An =
            net_area(w.L_cm, w.t_cm, dA, Ag, sigma_m, row) - plate_parts_loss(s, k, sigma_m, rows);
        double Aef = Ag;
        if (sigma_m > 0 || tau_y > 0 || tau_x > 0) {
            Aef = effective_area(An, Ag, steel);
            uses_Re_Rm = true;
        }
        double A_sigma = An;
        if (sigma_m > 0) {
            A_sigma_sum += Aef;
            A_sigma = fc == ForceCase::PureTension ? A_sigma_sum : Aef;
        }
        if (fc != ForceCase::General || ratio >= kNotComputed) continue;

        const Shear shear = wall_shear(s, static_cast<int>(k) + 1);
        const double tau = shear == Shear::AlongY   ? tau_y
                           : shear == Shear::AlongX ? tau_x
                           : shear == Shear::Both   ? std::hypot(tau_x, tau_y)
                                                    : 0.0;
        if (tau >= kNotComputed) {
            ratio = kNotComputed;
            continue;
        }
        // Reduced stress of the weakened wall, the areas' ratios raising its stresses.
        const double r_sigma = A_sigma / Ag;
        const double r_tau = Aef / Ag;
        const double normal = std::fabs(sigma_m) / r_sigma + d_sigma;
        const double sigma_red = std::sqrt(normal * normal + 3.0 * (tau / r_tau) * (tau / r_tau));
        const double wall_ratio = sigma_red / steel.fd_MPa;
        if (!std::isfinite(wall_ratio)) {
            ratio = std::numeric_limits<double>::quiet_NaN();
            break;
        }
        ratio = std::max(ratio, wall_ratio);
    }
    if (fc == ForceCase::PureTension) ratio = 10.0 * f.N_kN / (A_sigma_sum * steel.fd_MPa);
    NetResult r = finished(ratio, holes_found);
    r.uses_Re_Rm = uses_Re_Rm;
    return r;
}

NetResult connection_check(const NetSection& s, const SectionForces& f, const Steel& steel,
                           const Connection& c) {
    NetResult r;
    if (s.walls.empty()) {
        r.status = bad_data_text("brak scianek przekroju");
        return r;
    }
    const double dA = area_allowance(s);
    const bool rolled = s.kind == 1;
    const bool equal_angle = rolled && s.code == 4 && s.family == 1;
    const bool flange_connected =
        (rolled && (s.code == 1 || s.code == 3)) || (s.kind == 2 && one_of(s.code, {1, 21, 26}));
    const bool leg_or_wall = rolled && ((s.code == 4 && s.family == 2) || s.code == 2);
    double L = 0, t = 0, dA_part = dA, clear = 0;
    int wall = 1;  // the connected part's (first) wall, from 1
    if (equal_angle) {
        L = s.walls[0].L_cm;
        t = s.walls[0].t_cm;
        clear = s.walls[0].clear_cm;
    } else if (flange_connected) {
        // Both halves of the first flange.
        L = 2.0 * s.walls[0].L_cm;
        t = s.walls[0].t_cm;
        dA_part = 2.0 * dA;
        clear = 2.0 * s.walls[0].clear_cm;
    } else if (leg_or_wall) {
        if ((c.part != 0 && c.part != 1) || static_cast<size_t>(c.part) >= s.walls.size()) {
            r.status = bad_data_text("czesc przylaczona " + std::to_string(c.part));
            return r;
        }
        L = s.walls[static_cast<size_t>(c.part)].L_cm;
        t = s.walls[static_cast<size_t>(c.part)].t_cm;
        clear = s.walls[static_cast<size_t>(c.part)].clear_cm;
        wall = c.part + 1;
    } else {
        r.status = bad_data_text("polaczenie mimosrodowe nieprzewidziane dla przekroju");
        return r;
    }
    if (c.type < 1 || c.type > 3) {
        r.status = bad_data_text("rodzaj polaczenia " + std::to_string(c.type));
        return r;
    }
    const auto part = exchange::wall_for_holes(clear, L, t, dA_part);
    const auto fault = exchange::hole_row_fault(c.holes.S_mm, c.holes.Z_mm, c.holes.D2_mm, part);
    if (c.type != 1 && fault) {
        const std::string name = wall_name(s, wall);
        r.status = no_material_text("CZESCI PRZYLACZONEJ" + (name.empty() ? "" : " (" + name + ")"), *fault);
        return r;
    }
    const double Ag = t * L + dA_part;
    const double An = c.type == 1 ? Ag : net_area(L, t, dA_part, Ag, f.N_kN / s.A_cm2, c.holes);
    const double A_rest = s.A_cm2 - Ag;
    double Aef = An;
    bool uses_Re_Rm = false;
    if (c.type == 1 || c.type == 2) {
        // The unconnected part counts in part only (PN-90/B-03200 for members connected eccentrically).
        Aef = An + 3.0 * An * A_rest / (3.0 * An + A_rest);
    } else if (tension(f.N_kN)) {
        Aef = effective_area(An, Ag, steel);
        uses_Re_Rm = true;
    }
    r = finished(std::fabs(f.N_kN) / (Aef * steel.fd_MPa / 10.0), true);
    r.uses_Re_Rm = uses_Re_Rm;
    return r;
}

std::string steel_strengths_text(const Steel& steel) {
    return "28 BRAK Re I Rm STALI (Re=" + exchange::refused_value_text(steel.Re_MPa) +
           ", Rm=" + exchange::refused_value_text(steel.Rm_MPa) + " W PLIKU " +
           std::string(exchange::kSteelFile.engines) + ") - PRZEKROJ OSLABIONY WYMAGA Re I Rm W TESSIN.EXE!";
}

std::string no_holes_text() { return "21 BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!"; }

std::string no_material_text(const std::string& wall, const exchange::HoleRowFault& fault) {
    const std::string sum = fault.zig_zag ? "D2=" : "S=";
    return "31 OTWORY NIE ZOSTAWIAJA MATERIALU W " + wall + ": SUMA SREDNIC " + sum +
           exchange::refused_value_text(fault.sum_mm) + " MM NIE MNIEJSZA OD " +
           support::format_decimals(fault.limit_mm, 1) + " MM W " +
           std::string(engine_exe_name(Engine::Tessin)) + "!";
}

std::string wall_name(const NetSection& s, int k) {
    switch (s.flag17) {
        case 1:
        case 4:  // I sections and tees: the web (a tee's stem) is wall 3
            return k == 3 ? "SRODNIK" : "POLKA";
        case 2:  // channels: the web between the two flanges
            return k == 2 ? "SRODNIK" : "POLKA";
        case 3:  // tubes and boxes: the webs stand between the top and the bottom wall
            return one_of(k, {2, 3}) ? "SRODNIK" : "POLKA";
        case 5:
            return "RAMIE";
        case 6:  // crosses of plates have four arms; crosses of I sections and tees their webs at 3, 6, 9, 12
            if (s.kind == 2 && one_of(s.code, {4, 24, 12, 32})) return "RAMIE";
            return one_of(k, {3, 6, 9, 12}) ? "SRODNIK" : "POLKA";
        default:
            return "";
    }
}

std::string bad_data_text(const std::string& what) {
    return "25 NIEPOPRAWNE DANE OSLABIENIA PRZEKROJU: " + what + "!";
}

}  // namespace engines::tessin
