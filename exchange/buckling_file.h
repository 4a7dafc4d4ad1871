#pragma once
// The buckling file qvsys.slu (`Dane_wyboczenia`). The design application writes 29 lines: for
// each axis (lines 1 to 9 x, 10 to 18 y) the frame member kind, the end-restraint scheme, the
// braces at end 1 and at end 2 and the buckling-length factor with the length; line 19 the
// torsional buckling factor and length; lines 20 and 21 "123456789"; lines 22 to 29 the frame
// ends. Sendal rewrites the file in 21 lines: lines 1 to 8 and 10 to 17 as they were, lines 9,
// 18 and 19 with the factors and lengths it used, line 20 the buckling factors and line 21 the
// relative slendernesses.
#include <array>
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

// A brace (a girder framing into the member's end): length [mm], second moment [cm4] and the
// support of its far end (1 hinged, 2 fixed), on one line.
struct Brace {
    Real length_mm, I_cm4;
    Whole far_end;
    friend bool operator==(const Brace&, const Brace&) = default;
};

// The nine lines of one axis.
struct AxisBuckling {
    Whole frame_kind;           // line 1: 0 none, 1 sway, 2 non-sway frame member
    Whole scheme;               // line 2: end-restraint scheme (0 to 2)
    Whole end1_count;           // line 3: braces at end 1
    std::array<Brace, 2> end1;  // lines 4 and 5
    Whole end2_count;           // line 6: braces at end 2
    std::array<Brace, 2> end2;  // lines 7 and 8
    Real mu, length_mm;         // line 9: the buckling-length factor and the length
    Real length_slu_mm;         // line 9 of the design application: the length once more
    friend bool operator==(const AxisBuckling&, const AxisBuckling&) = default;
};

// One end of a frame member (lines 22 to 29): a code and two values.
struct FrameEnd {
    Whole code;
    Real value1, value2;
    friend bool operator==(const FrameEnd&, const FrameEnd&) = default;
};

struct BucklingFile {
    enum class Form {
        data,     // the design application's 29 lines
        results,  // Sendal's 21 lines
    };
    Form form = Form::data;
    std::array<AxisBuckling, 2> axes;                   // lines 1 to 9, 10 to 18
    Real mu_torsion, length_torsion_mm;                 // line 19
    std::array<std::array<FrameEnd, 2>, 2> frame_ends;  // lines 22 to 29, axis x first
    // Sendal's lines 20 and 21.
    Real phi_x, phi_y, phi_torsion;
    Real lambda_bar_x, lambda_bar_y;
    friend bool operator==(const BucklingFile&, const BucklingFile&) = default;
};

// The line that holds line `n` of axis `axis` (0 x, 1 y), n = 1 to 9.
int buckling_axis_line(int axis, int n);

// Whether lines 20 and 21 hold the buckling engine's factors, not the design application's
// filler "123456789" (the buckling engine has not run on this file).
bool holds_buckling_results(const Text& text);

BucklingFile read_buckling_file(std::string_view text);
// The first value on the lines `used` that no real member has: a girder (brace) of a frame column
// without length or stiffness or beyond any real one, a negative buckling-length factor (0, the
// button "m=0.0", is no buckling about the axis), a length out of range; in Sendal's form also a
// buckling factor outside 0 to 1 and a relative slenderness out of range.
std::optional<Refusal> refusal(const BucklingFile& buckling, Used used = Used::all());
// The design application's 29 lines.
std::string write_buckling_file(const BucklingFile& data, const support::Locale& locale);
// Sendal's 21 lines: lines 1 to 8 and 10 to 17 of `input` as they stand (missing ones empty),
// lines 9, 18 and 19 from the factors and lengths of `results`, lines 20 and 21 its results.
TextWriter write_buckling_results(const Text& input, const BucklingFile& results);

}  // namespace exchange
