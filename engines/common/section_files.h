#pragma once
// The four section property files that Ferrad writes and every later engine reads:
// qvsys.par (section properties), qvsys.POP (twenty shape flags), qvsys.TOS (the wall table)
// and qvsys.WRP (the two plastic reserve factors). Records, writers into `ResultFile`, and
// readers over `InputFile`. What each quantity holds for a shape is the shape computation's
// business; this file fixes only the layouts.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/input_file.h"
#include "engines/common/result_file.h"

namespace engines {

inline constexpr const char* kParFileName = "qvsys.PAR";
inline constexpr const char* kPopFileName = "qvsys.POP";
inline constexpr const char* kTosFileName = "qvsys.TOS";
inline constexpr const char* kWrpFileName = "qvsys.WRP";

// Section properties, lines 2 to 29 of qvsys.par in file order (lengths cm, areas cm2, moduli
// cm3, second moments and IT cm4, Iomega cm6). An empty value is "not computed" (1e25 in the
// file); tmax, Ix and Iy start at 0 as the section computation presets them.
struct SectionProperties {
    std::optional<double> tmax = 0.0;
    std::optional<double> A, Avx, Avy;
    std::optional<double> Ix = 0.0;
    std::optional<double> Ixw, Wx, Wxmax, alfapx;
    std::optional<double> Iy = 0.0;
    std::optional<double> Iyw, Wy, alfapy, IT, Iomega, tw, tf, h, bf, tx, hx, ty, hy, ys, rx, deltayscw, box, boy;
};

// Totals of a multi-branch member, lines 31 to 37 of qvsys.par.
struct MultiBranchTotals {
    std::optional<double> A_w, Ix_w, Wx_w, Iy_w, Wy_w;
    double ax_cm = 0.0;  // distance used for the branches about y
    double ay_cm = 0.0;  // distance used for the branches about x
};

// The whole of qvsys.par.
struct ParRecord {
    std::string title;
    SectionProperties properties;
    // Line 30: a channel's e1 (ys minus the web distance), empty for every other shape.
    std::optional<double> e1;
    // Present for a multi-branch member only (the file then has 37 lines, else 30).
    std::optional<MultiBranchTotals> totals;
};

// The twenty flags of qvsys.POP, numbered 1 to 20.
struct SectionFlags {
    std::array<int, 20> values{};
    int operator()(int number) const { return values.at(static_cast<size_t>(number - 1)); }
    void set(int number, int value) { values.at(static_cast<size_t>(number - 1)) = value; }
};

// One wall of qvsys.TOS: ends (cm), thickness, kind (1 internal, 2 outstand), width, role
// (1 web for bending about x, 2 a web in the other direction, 0 other) and the two columns kept
// by the local-stability engine.
struct Wall {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double t = 0;
    double kind = 2;
    double b = 0;
    double role = 0;
    double column9 = 0, column10 = 0;
};

// One wall row as the shape computations build it: ends (cm), thickness, kind (1 internal,
// 2 outstand) and role; its width b is filled in once the table is complete.
inline Wall make_wall(double x1, double y1, double x2, double y2, double t, int kind, int role = 0) {
    Wall w;
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    w.t = t;
    w.kind = kind;
    w.role = role;
    return w;
}

inline constexpr int kMaxWalls = 20;

struct WallTable {
    std::vector<Wall> walls;
    bool round_tube = false;  // header with "  - RURA KOLOWA", every value written as 0
};

struct PlasticReserve {
    std::optional<double> alfapx, alfapy;
};

// True for the not-computed marker as read back from a file.
inline bool is_not_computed(double value) { return value >= 0.5 * kNotComputed; }

// Writers: the file's bytes exactly as the layouts fix them.
ResultFile par_file(const ParRecord& record);
ResultFile pop_file(const SectionFlags& flags);
ResultFile tos_file(const WallTable& table);
ResultFile wrp_file(const PlasticReserve& reserve);

// Readers. `read_par` skips the title with a line read and reads value lines; the totals only
// when `with_totals`. A value at the not-computed marker reads as empty.
ParRecord read_par(InputFile& file, bool with_totals);
// Skips the header and reads twenty byte values (the reading engine's byte reader).
SectionFlags read_pop(InputFile& file);
// Skips the header and reads `count` rows of ten blank-separated reals.
WallTable read_tos(InputFile& file, int count);
PlasticReserve read_wrp(InputFile& file);

}  // namespace engines
