#pragma once
// The four section property files that Ferrad writes and every later engine reads:
// qvsys.par (`Wlasnosci_przekroju`, section properties), qvsys.POP (`Flagi_przekroju`, twenty
// shape flags), qvsys.TOS (`Scianki_przekroju`, the wall table) and qvsys.WRP
// (`Wspolczynniki_rezerwy`, the two plastic reserve factors). What each quantity holds for a
// shape is the shape computation's business; this file fixes only the layouts.
//
// Their readers take every value at once: a value that does not read is listed in `Read::unreadable`
// (an engine then fails with its real or byte reader text, the design application with a message).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

// Section properties, lines 2 to 29 of qvsys.par in file order (lengths cm, areas cm2, moduli
// cm3, second moments and IT cm4, Iomega cm6). An empty value is "not computed" (1e25 in the
// file); tmax, Ix and Iy start at 0 as the section computation presets them.
struct SectionProperties {
    std::optional<double> tmax = 0.0;
    std::optional<double> A, Avx, Avy;
    std::optional<double> Ix = 0.0;
    std::optional<double> Ixw, Wx, Wxmax, alfapx;
    std::optional<double> Iy = 0.0;
    std::optional<double> Iyw, Wy, alfapy, IT, Iomega, tw, tf, h, bf, tx, hx, ty, hy, ys, rx, deltayscw, box,
        boy;
    friend bool operator==(const SectionProperties&, const SectionProperties&) = default;
};

// Totals of a multi-branch member, lines 31 to 37 of qvsys.par.
struct MultiBranchTotals {
    std::optional<double> A_w, Ix_w, Wx_w, Iy_w, Wy_w;
    double ax_cm = 0.0;  // distance used for the branches about y
    double ay_cm = 0.0;  // distance used for the branches about x
    friend bool operator==(const MultiBranchTotals&, const MultiBranchTotals&) = default;
};

// The whole of qvsys.par.
struct ParRecord {
    std::string title;
    SectionProperties properties;
    // Line 30: a channel's e1 (ys minus the web distance), empty for every other shape.
    std::optional<double> e1;
    // Present for a multi-branch member only (the file then has 37 lines, else 30).
    std::optional<MultiBranchTotals> totals;
    friend bool operator==(const ParRecord&, const ParRecord&) = default;
};

// The lines of qvsys.par by the quantity they hold (line 1 is the title), for the lines an engine
// uses (`Used`).
namespace par_line {
inline constexpr int kTmax = 2, kA = 3, kAvx = 4, kAvy = 5, kIx = 6, kIxw = 7, kWx = 8, kWxmax = 9,
                     kAlfapx = 10, kIy = 11, kIyw = 12, kWy = 13, kAlfapy = 14, kIT = 15, kIomega = 16,
                     kTw = 17, kTf = 18, kH = 19, kBf = 20, kTx = 21, kHx = 22, kTy = 23, kHy = 24, kYs = 25,
                     kRx = 26, kDeltayscw = 27, kBox = 28, kBoy = 29, kE1 = 30, kAWielog = 31, kIxWielog = 32,
                     kWxWielog = 33, kIyWielog = 34, kWyWielog = 35, kAxWielog = 36, kAyWielog = 37;
}  // namespace par_line

// Value line k of qvsys.par (1 = tmax on line 2, ..., 29 = e1, 30 to 36 the multi-branch totals),
// as the design application numbers them; empty when not computed or not in the record.
std::optional<double> par_value_line(const ParRecord& record, int k);

// The twenty flags of qvsys.POP, numbered 1 to 20.
struct SectionFlags {
    std::array<int, 20> values{};
    int operator()(int number) const { return values.at(static_cast<size_t>(number - 1)); }
    void set(int number, int value) { values.at(static_cast<size_t>(number - 1)) = value; }
    friend bool operator==(const SectionFlags&, const SectionFlags&) = default;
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
    friend bool operator==(const Wall&, const Wall&) = default;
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
    // The two forms of the table: as the section properties engine writes it (fields of 12 with
    // six decimals) and as the local-stability engine rewrites it (fields of 8 with two decimals,
    // column 10 the area each wall lost, never the round-tube remark).
    enum class Form { section, effective };

    std::vector<Wall> walls;
    bool round_tube = false;  // header with "  - RURA KOLOWA", every value written as 0
    Form form = Form::section;
    friend bool operator==(const WallTable&, const WallTable&) = default;
};

// qvsys.WRP. The labels are what follows each value (its leading blanks left out): the design
// application writes them back after the factors it lets the user choose.
struct PlasticReserve {
    std::optional<double> alfapx, alfapy;
    std::string label_x = "alfapx";
    std::string label_y = "alfapy";
    friend bool operator==(const PlasticReserve&, const PlasticReserve&) = default;
};

// Writers: the files' bytes exactly as the layouts fix them.
TextWriter write_par(const ParRecord& record);
TextWriter write_pop(const SectionFlags& flags);
TextWriter write_tos(const WallTable& table);
// qvsys.WRP as Ferrad writes it (value lines with its own labels).
TextWriter write_wrp(const PlasticReserve& reserve);
// qvsys.WRP as the design application writes it back: each factor with the mask "0.##0" in the
// locale's separator, two blanks and its label.
std::string write_chosen_wrp(const PlasticReserve& reserve, const support::Locale& locale);

// Readers. qvsys.par: the title (line 1 whole), value lines 2 to 30 and, when `with_totals`,
// 31 to 37. A value at the not-computed marker reads as empty.
Read<ParRecord> read_par(std::string_view text, bool with_totals);
// qvsys.POP: the header skipped, twenty whole numbers on line 2, each kept in eight bits as
// the engines' byte reader keeps it.
Read<SectionFlags> read_pop(std::string_view text);
// qvsys.TOS: the header, then `count` rows (clamped to 0..20) of ten blank-separated reals.
Read<WallTable> read_tos(std::string_view text, int count);
Read<PlasticReserve> read_wrp(std::string_view text);

// The first value that no real section has, on the lines `used` (for qvsys.POP the flag numbers):
// a property outside its range (a value not computed passes: whoever needs it as a number refuses
// it), a flag the section computation never sets, a wall of no thickness or of an unknown kind or
// role, a plastic reserve factor not above 0.
std::optional<Refusal> refusal(const ParRecord& record, Used used = Used::all());
std::optional<Refusal> refusal(const SectionFlags& flags, Used used = Used::all());
std::optional<Refusal> refusal(const WallTable& table, Used used = Used::all());
std::optional<Refusal> refusal(const PlasticReserve& reserve, Used used = Used::all());

}  // namespace exchange
