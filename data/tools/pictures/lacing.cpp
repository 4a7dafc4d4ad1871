// Side views of laced and battened multi-branch members.
#include "data/tools/pictures/lacing.h"

#include "data/tools/pictures/members.h"
#include "data/tools/pictures/symbols.h"

namespace pictures {
namespace {

// Two branches seen from the side: chords 6 pixels wide, their inner faces at `left` and `right`.
struct Chords {
    int left = 45, right = 89, top = 8, bottom = 152;
};

void draw_chords(Scheme& k, const Chords& c) {
    k.rect(QRect(QPoint(c.left - 5, c.top), QPoint(c.left, c.bottom)), colour::light_grey);
    k.rect(QRect(QPoint(c.right, c.top), QPoint(c.right + 5, c.bottom)), colour::light_grey);
}

// A vertical dimension on the left of the chords with its extension lines from them.
void spacing_on_left(Scheme& k, const Chords& c, int y1, int y2, const QString& label) {
    const int x = c.left - 20;
    for (int y : {y1, y2}) k.line(QPoint(x - 3, y), QPoint(c.left - 7, y));
    k.dimension(QPoint(x, y1), QPoint(x, y2), label);
}

void spacing_on_right(Scheme& k, const Chords& c, int y1, int y2, const QString& label) {
    const int x = c.right + 16;
    for (int y : {y1, y2}) k.line(QPoint(c.right + 7, y), QPoint(x + 3, y));
    k.dimension(QPoint(x, y1), QPoint(x, y2), label, Qt::AlignRight);
}

}  // namespace

void lacing(Sketch& s, Lacing pattern) {
    Scheme k(s);
    const Chords c;
    draw_chords(k, c);
    const int first = 20, panel = 24, last = 140;
    const int l = c.left + 1, r = c.right - 1;
    for (int y = first; y <= last; y += panel) {
        if (pattern != Lacing::W) k.line(QPoint(l, y), QPoint(r, y));  // posts
        if (y == last) break;
        const int next = y + panel;
        const bool rising = pattern == Lacing::N || ((y - first) / panel) % 2 == 0;
        if (pattern == Lacing::X || rising) k.line(QPoint(l, next), QPoint(r, y));
        if (pattern == Lacing::X || !rising) k.line(QPoint(l, y), QPoint(r, next));
    }
    // The spacing of the lacing's nodes along the left chord (W: every other panel, from the
    // second row on).
    const int from = pattern == Lacing::W ? first + panel : first + 2 * panel;
    spacing_on_left(k, c, from, from + (pattern == Lacing::W ? 2 * panel : panel), "l_1");
}

void battens(Sketch& s) {
    Scheme k(s);
    const Chords c;
    draw_chords(k, c);
    const int half = 6;
    const int centres[3] = {30, 78, 126};
    for (int y : centres)
        k.rect(QRect(QPoint(c.left - 5, y - half), QPoint(c.right + 5, y + half)), colour::light_grey);
    spacing_on_left(k, c, centres[0], centres[1], "l_1'");
    spacing_on_right(k, c, centres[0] + half, centres[1] - half, "l_1''");
}

void crossed_angle_battens(Sketch& s) {
    Scheme k(s);
    // The member: two angles set crosswise, seen from the side, with battens (packing plates)
    // between their legs; its section above on the right.
    const Chords c{62, 72, 8, 152};
    k.rect(QRect(QPoint(c.left - 4, c.top), QPoint(c.left, c.bottom)), colour::light_grey);
    k.rect(QRect(QPoint(c.right, c.top), QPoint(c.right + 4, c.bottom)), colour::light_grey);
    const int half = 6;
    const int centres[3] = {30, 78, 126};
    for (int y : centres)
        k.rect(QRect(QPoint(c.left - 8, y - half), QPoint(c.right + 8, y + half)), colour::light_grey);
    spacing_on_left(k, c, centres[0], centres[1], "l_1'");
    spacing_on_right(k, c, centres[0] + half, centres[1] - half, "l_1''");
    s.set_area(QRect(94, 106, 42, 42));
    s.place(fig_w2k(7), {});
}

}  // namespace pictures
