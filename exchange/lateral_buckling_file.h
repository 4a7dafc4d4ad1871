#pragma once
// The lateral-torsional buckling file qvsys.bel (`Rekord_zwichrzenia`). The design application
// writes 11 lines: lo, the codes of the bracing case, the load and the end restraint, M2, l1,
// ao, yc, the welding code, Mcr, and slot 11 twice. Zelmor rewrites it in 12 lines: the record
// (as value lines, as it was read, or ten empty lines), the factors fiLx and fiLy, and the largest
// spacing of lateral restraints l1.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

// The bracing cases of line 2 (WSKprzyp), as the wizard's bracing dialog QV9 offers them: another
// case whose critical moment the user gives, the cantilever, the beam without bracing, the member
// braced by a diaphragm and the member braced by purlins (or girders).
inline constexpr int kInny = 0, kWspornik = 1, kBelkaBezStezen = 2, kStezenieTarcza = 3, kStezenieRyglami = 4;
// The load case of line 3 (WSKobc) of a beam whose moment varies linearly between its supports.
inline constexpr int kMomentLiniowy = 4;

// Whether M2 of the record (line 5) is the member's moment at the other end: where the moment
// varies linearly (the beam without bracing and the one braced by a diaphragm under load case 4,
// the member braced by purlins under any). The wizard asks for M2 there and nowhere else; the
// bent-member engine takes M2 there, in the member's moment and in beta, and nowhere else, so that
// an M2 a record keeps from an earlier run never enters either.
constexpr bool gives_end_moment(int bracing, int load) {
    return bracing == kStezenieRyglami ||
           ((bracing == kBelkaBezStezen || bracing == kStezenieTarcza) && load == kMomentLiniowy);
}

// Bending about x governs lateral-torsional buckling when Ix > kStrongAxisFactor·Iy, about y when
// Iy > kStrongAxisFactor·Ix; a section within half a percent of equal stiffness has no strong axis
// and buckles laterally about neither. The one rule for the design application, which asks for the
// buckling data (core::governing_ltb_axis), and Zelmor, which reads them.
inline constexpr double kStrongAxisFactor = 1.005;

struct LateralBucklingFile {
    Real lo_mm;                        // line 1
    Whole bracing, load, restraint;    // lines 2 to 4: WSKprzyp, WSKobc, WSKwar
    Real M2_kNm, l1_mm, ao_mm, yc_mm;  // lines 5 to 8
    Whole welding;                     // line 9: WSKspaw
    // Line 10; empty in Zelmor's file when it was not computed.
    std::optional<Real> Mcr_kNm;
    // Line 11: the design application's slot 11 (the value twice); Zelmor's fiLx and fiLy.
    Real line11_first, line11_second;
    // Line 12, Zelmor's largest spacing of lateral restraints [mm]; empty when not computed.
    std::optional<Real> l1_max_mm;
    friend bool operator==(const LateralBucklingFile&, const LateralBucklingFile&) = default;
};

LateralBucklingFile read_lateral_buckling_file(std::string_view text);
// The first value on the lines `used` that no real member has: a length lo or l1 other than 0 or
// 0.1 mm to 1 km, a bracing case other than 0 to 4, a position of the load or diaphragm beyond
// 1 km, a negative Mcr.
std::optional<Refusal> refusal(const LateralBucklingFile& lateral_buckling, Used used = Used::all());
// The design application's 11 lines (slot 11 is `line11_first`).
std::string write_lateral_buckling_file(const LateralBucklingFile& data, const support::Locale& locale);

// What Zelmor writes.
struct LateralBucklingResults {
    enum class Head {
        record,   // lines 1 to 10 as value lines (a section with lateral-torsional buckling)
        as_read,  // the ten lines as read (a multi-branch member)
        empty,    // ten empty lines (no lateral-torsional buckling)
    };
    Head head = Head::empty;
    LateralBucklingFile record;         // for `record`: lines 1 to 10 (line 10 Mcr, empty if not computed)
    std::array<std::string, 10> lines;  // for `as_read`
    double fiLx = 1.0, fiLy = 1.0;
    std::optional<double> l1_max_cm;  // written in mm
};

TextWriter write_lateral_buckling_results(const LateralBucklingResults& results);

}  // namespace exchange
