#pragma once
// The dimensioned pictures: each draws one section of members.h into a sketch and marks its
// dimensions with the letters of the dimension boxes that the user fills for it.
#include <QString>
#include <cmath>

#include "data/tools/pictures/sketch.h"

namespace pictures {

inline constexpr int kOff = kDimOffset;

// Pixels from a point to an edge `mm` away plus the dimension offset: where a dimension line
// clears the parts of the figure that stand out beyond the edge it measures.
inline int clear_of(const Sketch& s, double mm) {
    return static_cast<int>(std::lround(mm * s.scale())) + kOff;
}

// Welded single-branch sections and tubes.
void pic_dtss(Sketch& s);
void pic_dtsn(Sketch& s);
void pic_rura(Sketch& s);
// `width` names the horizontal plate's length: "h" in the main window, "b=h" in the limits editor.
void pic_krz1(Sketch& s, const QString& width);
void pic_rurp(Sketch& s);
void pic_teos(Sketch& s);
void pic_skrz(Sketch& s);
void pic_krts(Sketch& s);
void pic_krt2(Sketch& s);
void pic_krz2(Sketch& s);
void pic_cspw(Sketch& s);

// Sections welded from rolled profiles; `plate` names the plate width ("b"; "b_f" in the
// limits editor's sketch of two I-sections between plates).
void pic_skcw(Sketch& s);
void pic_skcz(Sketch& s);
void pic_skdw(Sketch& s, const QString& plate);

// Multi-branch members.
void pic_w2ds(Sketch& s);
void pic_w3ds(Sketch& s);
void pic_w2dt(Sketch& s);
void pic_w3dt(Sketch& s);
void pic_w2c1(Sketch& s);
void pic_w2c2(Sketch& s);
void pic_w2k(Sketch& s, int n);  // n = 1 .. 6
void pic_w4k1(Sketch& s);
void pic_wrur(Sketch& s);
void pic_w4ru(Sketch& s);
void pic_w4kw(Sketch& s);

}  // namespace pictures
