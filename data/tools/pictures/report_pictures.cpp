/*
 * Collects the report's scheme recipes in a fixed order: the frame-member schemes, the two-segment
 * column images, the bracing sketches, one wall numbering per wall family, and the placeholder.
 * Each helper appends to the shared vector. Most entries carry alias names under which the dialogs
 * open the same image.
 */
#include "data/tools/pictures/report_pictures.h"

#include "data/tools/pictures/column_schemes.h"
#include "data/tools/pictures/lacing.h"
#include "data/tools/pictures/symbols.h"
#include "data/tools/pictures/wall_numbers.h"

namespace pictures {
namespace {

void frame_member_schemes(std::vector<PictureRecipe>& v) {
    // "GL" + (scheme + 3), also the frame-member dialog's pictures 0 to 2.
    const char* const shows[3] = {
        "frame member: braces (girders) at end 1 (top) and at end 2 (bottom)",
        "frame member: braces at end 1 (top), end 2 pinned",
        "frame member: braces at end 1 (top), end 2 clamped",
    };
    // Scheme 0 to 2 gives files GL3 to GL5, with aliases GL1A_Picture2_0 to _2. The size 1230x1350
    // twips comes out as 80x88 pixels. The lambda captures scheme by value, so each recipe keeps
    // its own number.
    for (int scheme = 0; scheme < 3; ++scheme) {
        v.push_back(scheme_picture("GL" + std::to_string(scheme + 3) + ".bmp", inside_of_box(1230, 1350),
                                   shows[scheme], [scheme](Sketch& s) { frame_member_scheme(s, scheme); },
                                   {"GL1A_Picture2_" + std::to_string(scheme) + ".bmp"}));
    }
    // Image k of imlSlupysmuk, also the frame-member dialog's pictures 6 to 9.
    struct Segment {
        int image, scheme;
        bool upper, top_held;
        const char* shows;
    };
    // The image number names the file and the scheme number names the alias. For example, image 1
    // is written as imlSlupysmuk01.bmp and also as GL1A_Picture2_8.bmp.
    const Segment segments[4] = {
        {1, 8, false, false, "two-segment column, member the lower segment, top free"},
        {2, 9, false, true,
         "two-segment column, member the lower segment, top held against rotation, free to sway"},
        {3, 6, true, false, "two-segment column, member the upper segment, top free"},
        {4, 7, true, true,
         "two-segment column, member the upper segment, top held against rotation, free to sway"},
    };
    // The segment is copied into the lambda, so each recipe keeps its own upper and top_held flags
    // after the loop ends.
    for (const Segment& g : segments) {
        v.push_back(scheme_picture("imlSlupysmuk0" + std::to_string(g.image) + ".bmp",
                                   inside_of_box(1230, 1350), g.shows,
                                   [g](Sketch& s) { stepped_column_segment(s, g.upper, g.top_held); },
                                   {"GL1A_Picture2_" + std::to_string(g.scheme) + ".bmp"}));
    }
}

void bracing_sketches(std::vector<PictureRecipe>& v) {
    // "Gsk" + n: n = lacing code - 1 (N, W, X), 4 battens, 5 battens of two crossed angles. No
    // bracing code gives 3 (code 4, battens, gives 4), so 3 is the battens picture too.
    const QSize size = inside_of_box(2130, 2430);
    v.push_back(scheme_picture(
        "Gsk0.bmp", size, "side view of two branches with N lacing (posts and diagonals), node spacing l_1",
        [](Sketch& s) { lacing(s, Lacing::N); }));
    v.push_back(scheme_picture("Gsk1.bmp", size,
                               "side view of two branches with W lacing (diagonals only), node spacing l_1",
                               [](Sketch& s) { lacing(s, Lacing::W); }, {"GW0_Picture1_1.bmp"}));
    v.push_back(scheme_picture(
        "Gsk2.bmp", size,
        "side view of two branches with X lacing (posts and crossed diagonals), node spacing l_1",
        [](Sketch& s) { lacing(s, Lacing::X); }, {"GW0_Picture1_2.bmp"}));
    // The battens picture is also written as Gsk3.bmp, because no bracing code selects picture 3.
    v.push_back(scheme_picture(
        "Gsk4.bmp", size, "side view of two branches with battens: axial spacing l_1', clear spacing l_1''",
        battens, {"Gsk3.bmp"}));
    v.push_back(scheme_picture(
        "Gsk5.bmp", size,
        "side view of two angles set crosswise with battens: axial spacing l_1', clear spacing l_1''; "
        "the section",
        crossed_angle_battens));
}

void wall_numberings(std::vector<PictureRecipe>& v) {
    // Shown by the holes dialogs and the report's holes block.
    const char* const shows[] = {
        "wall numbers of an I-section: 1, 2 upper flange outstands, 3 web, 4, 5 lower flange outstands",
        "wall numbers of a channel (web on the left): 1 lower flange, 2 web, 3 upper flange",
        "wall numbers of an angle: 1 the first (longer) leg, upright, 2 the other leg",
        "wall numbers of a tee (flange on top): 1, 2 flange outstands, 3 stem",
        "wall numbers of a cross of plates: 1 upper, 2 left, 3 right, 4 lower arm",
        "wall numbers of a box or rectangular tube: 1 top, 2 left, 3 right, 4 bottom",
        "wall numbers of a cross of an I and two tees: 1, 2 upper flange, 3 upper web, 4, 5 left flange, 6 "
        "left web, "
        "7, 8 right flange, 9 right web, 10, 11 lower flange, 12 lower web",
    };
    // i steps through shows in the same order as wall_families(). So the families must come in the
    // order of these texts, and there may be no more than seven of them.
    std::size_t i = 0;
    for (const WallFamilyInfo& f : wall_families()) {
        const WallFamily family = f.family;
        // Each family's file is "Gos" plus its suffix, at 2430x2430 twips, which is 160x160
        // pixels.
        v.push_back(scheme_picture(std::string("Gos") + f.suffix + ".bmp", inside_of_box(2430, 2430),
                                   shows[i++], [family](Sketch& s) { wall_numbering(s, family); }));
    }
}

// An empty box with a light frame: the word-processor export's stand-in for a picture a report
// has not got.
void placeholder(Sketch& s) {
    // The frame runs from the top-left pixel to the size minus 2 in each direction.
    Scheme k(s);
    k.rect(QRect(QPoint(0, 0), QPoint(s.size().width() - 2, s.size().height() - 2)), colour::white,
           colour::light_grey);
}

}  // namespace

// The helpers append in this order, and that order is the report part of all_pictures.
std::vector<PictureRecipe> report_pictures() {
    std::vector<PictureRecipe> v;
    frame_member_schemes(v);
    bracing_sketches(v);
    wall_numberings(v);
    // A placeholder keeps its size in the recipe, because size_of reads recipe.size for this kind.
    v.push_back({"qvrys0.bmp", Kind::placeholder, "placeholder: an empty box with a light grey frame",
                 placeholder, QSize(24, 24)});
    return v;
}

}  // namespace pictures
