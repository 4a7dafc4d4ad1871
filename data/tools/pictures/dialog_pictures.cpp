/*
 * Builds the list of picture recipes for the stability and net-section dialogs. Each helper
 * appends to one shared vector a file name, a box size, a description and a drawing callable. The
 * callable forwards fixed arguments to a scheme function from the beam, column, web or net-section
 * headers. dialog_pictures calls the helpers in a fixed order, which sets the order of the
 * returned list. Every lambda captures its case number or table row by value, so it can still draw
 * after the helper's loop variables and tables are gone.
 */
#include "data/tools/pictures/dialog_pictures.h"

#include "data/tools/pictures/beam_schemes.h"
#include "data/tools/pictures/column_schemes.h"
#include "data/tools/pictures/net_section_sketches.h"
#include "data/tools/pictures/web_sketches.h"

namespace pictures {
namespace {

// Numbered names: "Gb2" + 5 -> "Gb25.bmp".
std::string named(const std::string& stem, int n, const std::string& tail = ".bmp") {
    // Both callers keep the default tail, so every numbered name ends in ".bmp".
    return stem + std::to_string(n) + tail;
}

void buckling_cases(std::vector<PictureRecipe>& v) {
    // One picture per case: both rows of the buckling-length dialog, the end-moment dialog
    // and the report's scheme pictures ("GB2" + case, found without regard to case).
    const char* const shows[8] = {
        "buckling case 0, mu 0.5: clamped base, top clamped in a sleeve (held against sway and rotation)",
        "buckling case 1, mu 1: pinned base, top pinned and held against sway by a support bar",
        "buckling case 2, mu 2: clamped base, free top",
        "buckling case 3, mu 1: clamped base, top held against rotation and free to sway (clamp on rollers)",
        "buckling case 4, mu 0.7: clamped base, top pinned and held against sway",
        "buckling case 5: member of a sway frame (portal frame, sway shape)",
        "buckling case 6, mu 0: member held along its length (no buckling about this axis)",
        "buckling case 7: member of a non-sway frame (portal frame held against sway)",
    };
    // The eight descriptions and buckling_case both use case numbers 0 to 7, so index c picks the
    // matching text and drawing.
    for (int c = 0; c < 8; ++c) {
        // Cases 5 and 7 are the same two that buckling_case sends to frame_case; their portal
        // frame gets a box of 1830 instead of 930 in the same height.
        const bool frame = c == 5 || c == 7;
        // The lambda takes c by value; a capture by reference would read the loop variable after
        // the loop has ended.
        v.push_back(scheme_picture(named("Gb2", c),
                                   frame ? inside_of_box(1830, 1350) : inside_of_box(930, 1350), shows[c],
                                   [c](Sketch& s) { buckling_case(s, c); }));
    }
}

void lateral_torsional_buckling(std::vector<PictureRecipe>& v) {
    // The bracing-case dialog's five pictures, Picture1(0) .. (4).
    const char* const cases[5] = {
        "bracing case: cantilever (Wspornik), length L_0",
        "bracing case: simple beam without lateral bracing (Belka bez stężeń), length L_0",
        "bracing case: beam braced by a diaphragm on its top flange (Stężenie tarczą), length L_0",
        "bracing case: beam braced by girders at spacing L_1 (Stężenie ryglami)",
        "bracing case: other, the critical moment M_cr given (Inny)",
    };
    // Index i sets both the file name's suffix ("QV9_Picture1_3.bmp" for i = 3) and the button
    // number that bracing_case draws.
    for (int i = 0; i < 5; ++i) {
        v.push_back(scheme_picture("QV9_Picture1_" + std::to_string(i) + ".bmp", inside_of_box(1680, 1230),
                                   cases[i], [i](Sketch& s) { bracing_case(s, i); }));
    }
    // The load-type dialog's pictures by the sign of the governing moment (sagging positive);
    // each with its moment diagram on the tension side.
    struct Load {
        // File name of the picture.
        const char* name;
        // Load type drawn, together with positive, by load_type.
        LoadType type;
        // Sign of the governing moment; it agrees with the direction of the load written in the
        // description.
        bool positive;
        const char* shows;
    };
    using L = LoadType;
    // Sixteen rows, one for each of the eight load types and each sign. The file names are not in
    // load-type order, so the table pairs them by hand.
    const Load loads[] = {
        {"GZ21a.bmp", L::end_moment, true,
         "cantilever, constant sagging moment from a moment on the free end (M >= 0)"},
        {"GZ21.bmp", L::end_moment, false,
         "cantilever, constant hogging moment from a moment on the free end (M < 0)"},
        {"GZ25.bmp", L::cantilever_uniform, true, "cantilever, distributed load q upward (M >= 0)"},
        {"GZ22.bmp", L::cantilever_uniform, false, "cantilever, distributed load q downward (M < 0)"},
        {"GZ24.bmp", L::cantilever_point, true, "cantilever, force P upward at the free end (M >= 0)"},
        {"GZ23.bmp", L::cantilever_point, false, "cantilever, force P downward at the free end (M < 0)"},
        {"GZ36.bmp", L::linear_moment, true,
         "simple beam, sagging end moments M_1 and M_2, linear moment (M > 0)"},
        {"GZ26.bmp", L::linear_moment, false,
         "simple beam, hogging end moments M_1 and M_2, linear moment (M <= 0)"},
        {"GZ27.bmp", L::simple_uniform, true, "simple beam, distributed load q downward (M > 0)"},
        {"GZ29.bmp", L::simple_uniform, false, "simple beam, distributed load q upward (M <= 0)"},
        {"GZ31.bmp", L::simple_point, true, "simple beam, force P downward at mid-span (M > 0)"},
        {"GZ30.bmp", L::simple_point, false, "simple beam, force P upward at mid-span (M <= 0)"},
        {"GZ35.bmp", L::clamped_uniform, true,
         "beam clamped at both ends, distributed load q upward (end moments M > 0)"},
        {"GZ34.bmp", L::clamped_uniform, false,
         "beam clamped at both ends, distributed load q downward (end moments M <= 0)"},
        {"GZ32.bmp", L::clamped_point, true,
         "beam clamped at both ends, force P downward at mid-span (M > 0)"},
        {"GZ33.bmp", L::clamped_point, false,
         "beam clamped at both ends, force P upward at mid-span (M <= 0)"},
    };
    // Each row becomes one recipe, in table order.
    for (const Load& l : loads) {
        // The sets of moments the dialog tells the pictures by: M >= 0 / M < 0 for a cantilever,
        // M > 0 / M <= 0 for a beam.
        const bool cantilever =
            l.type == L::end_moment || l.type == L::cantilever_uniform || l.type == L::cantilever_point;
        // The sign label depends on whether the member is a cantilever. For example, GZ25
        // (cantilever_uniform, positive) gets "M≥0", and GZ27 (simple_uniform, positive) gets
        // "M>0". Both negative cases follow the same way, as "M<0" and "M≤0".
        const QString sign = l.positive ? (cantilever ? "M≥0" : "M>0") : (cantilever ? "M<0" : "M≤0");
        // The lambda copies the whole row and the computed label, so it needs neither the table
        // nor the loop after this point.
        v.push_back(scheme_picture(l.name, inside_of_box(1980, 1530), l.shows,
                                   [l, sign](Sketch& s) { load_type(s, l.type, l.positive, sign); }));
    }
    // The load-position dialog's pictures "Gz" + 16 .. 19 (saved as Gzsys.bmp for the report).
    struct Position {
        // Number appended to "Gz", giving for example "Gz16.bmp".
        int n;
        // Flags passed on to load_position.
        bool cantilever, downward;
        const char* shows;
    };
    // Rows 16 and 19 are cantilevers and rows 17 and 18 are beams. The load points upward in 16
    // and 17 and downward in 18 and 19.
    const Position positions[] = {
        {16, true, false, "cantilever, load upward applied below the neutral axis: positive a_o"},
        {17, false, false, "beam, load upward applied below the neutral axis: positive a_o"},
        {18, false, true, "beam, load downward applied above the neutral axis: positive a_o"},
        {19, true, true, "cantilever, load downward applied above the neutral axis: positive a_o"},
    };
    // All four pictures share one box of 2580 by 1530.
    for (const Position& p : positions) {
        v.push_back(scheme_picture(named("Gz", p.n), inside_of_box(2580, 1530), p.shows,
                                   [p](Sketch& s) { load_position(s, p.cantilever, p.downward); }));
    }
    // diaphragm_position takes only the sketch, so it is passed directly instead of being wrapped
    // in a lambda.
    v.push_back(
        scheme_picture("GM2_Picture1.bmp", inside_of_box(2430, 1830),
                       "section braced by a diaphragm on its top flange: positive y_c from the neutral axis",
                       diaphragm_position));
}

void end_moments(std::vector<PictureRecipe>& v) {
    // One end-moment picture: its file name, its drawing flags and its description.
    struct Diagram {
        // File name of the picture.
        const char* name;
        // Flags passed to end_moment_diagram: middle picks the βM diagram with the 0.4 l / 0.2 l /
        // 0.4 l chain; positive picks the sign of M.
        bool middle, positive;
        // Description of the picture.
        const char* shows;
    };
    // QV29a and QV29b are the middle-moment diagrams; c and d are the linear ones. In each pair
    // the hogging case comes first.
    const Diagram diagrams[] = {
        {"QV29a.bmp", true, false,
         "moment diagram, M <= 0 at the end, largest moment beta M in the middle part on the side of M, "
         "chain 0.4 l / 0.2 l / 0.4 l"},
        {"QV29b.bmp", true, true,
         "moment diagram, M > 0 at the end, largest moment beta M in the middle part on the side of M, "
         "chain 0.4 l / 0.2 l / 0.4 l"},
        {"QV29c.bmp", false, false,
         "linear moment diagram, M <= 0 at one end and M_2 of the same sign at the other (single curvature)"},
        {"QV29d.bmp", false, true,
         "linear moment diagram, M > 0 at one end and M_2 of the same sign at the other (single curvature)"},
    };
    // Each row becomes one recipe, in table order.
    for (const Diagram& d : diagrams) {
        // The wide box of 4530 by 1830 fits the long member with its chain of lengths.
        v.push_back(scheme_picture(d.name, inside_of_box(4530, 1830), d.shows,
                                   [d](Sketch& s) { end_moment_diagram(s, d.middle, d.positive); }));
    }
}

void webs(std::vector<PictureRecipe>& v) {
    // web_point_force and channel_shear_eccentricity take only the sketch and are passed without a
    // wrapper.
    v.push_back(
        scheme_picture("QV7_Picture1.bmp", inside_of_box(2730, 1680),
                       "side view of an I-beam: point force P on the web spread over the loaded length c_o",
                       web_point_force));
    v.push_back(scheme_picture(
        "GL5_Picture1.bmp", inside_of_box(2430, 1980),
        "channel, web on the left: shear force V_y at a positive eccentricity e from the back of the web, "
        "shear centre S",
        channel_shear_eccentricity));
    // The ribs dialog's pictures.
    const QSize size = inside_of_box(3030, 1680);
    // The two flags of ribs follow the descriptions: (true, false) long ribs only, (true, true)
    // both kinds, (false, true) short ribs only.
    v.push_back(scheme_picture("QV10.bmp", size, "side view of a plate girder: long ribs at spacing a",
                               [](Sketch& s) { ribs(s, true, false); }));
    // Long and short ribs together.
    v.push_back(scheme_picture(
        "QV11.bmp", size, "side view of a plate girder: long ribs at spacing a, short ribs at spacing a_1",
        [](Sketch& s) { ribs(s, true, true); }));
    // Short ribs only.
    v.push_back(scheme_picture("QV12.bmp", size, "side view of a plate girder: short ribs at spacing a_1",
                               [](Sketch& s) { ribs(s, false, true); }));
}

void net_section(std::vector<PictureRecipe>& v) {
    // The hole-pattern dialog's layouts; "1" appended for a connection with one bolt.
    const QSize layout = inside_of_box(2430, 1830);
    v.push_back(scheme_picture("Qvwz1.bmp", layout,
                               "holes of a wall in a rectangular layout, section 1-1 through a row",
                               [](Sketch& s) { hole_layout(s, false, false); }));
    // Staggered layout with the zig-zag section 2-2.
    v.push_back(scheme_picture(
        "Qvwz2.bmp", layout,
        "holes of a wall in a staggered layout: straight section 1-1, zig-zag section 2-2 of length L_2",
        [](Sketch& s) { hole_layout(s, true, false); }));
    // One bolt, straight section only.
    v.push_back(scheme_picture("Qvwz11.bmp", layout,
                               "end of a wall attached by one bolt, section 1-1 through its hole",
                               [](Sketch& s) { hole_layout(s, false, true); }));
    v.push_back(scheme_picture(
        "Qvwz21.bmp", layout,
        "end of a wall attached by one bolt: section 1-1 and broken line 2-2 of length L_2 through its hole",
        [](Sketch& s) { hole_layout(s, true, true); }));
    // The eccentric-connection dialog's image list imlGW2_mimosr_zamoc, pictures 1 to 6.
    struct Connection {
        // Which part of the section the gusset plate is attached to; passed to
        // eccentric_connection.
        Connected part;
        // Description of the picture.
        const char* shows;
    };
    // The row order fixes the picture numbers: row 0 becomes picture 1 and row 5 becomes picture
    // 6.
    const Connection connections[6] = {
        {Connected::channel_flange,
         "channel attached by one flange (Półka): the flange dark, the gusset plate under it"},
        {Connected::channel_web,
         "channel attached by its web (Środnik): the web dark, the gusset plate behind it"},
        {Connected::i_flange, "I-section attached by one flange: the flange dark, the gusset plate on it"},
        {Connected::tee_flange, "tee attached by its flange: the flange dark, the gusset plate on it"},
        {Connected::angle_longer_leg,
         "angle attached by one leg (of an unequal angle the wider one, P. szersza): the leg dark, the "
         "gusset plate under it"},
        {Connected::angle_shorter_leg,
         "unequal angle attached by its narrower leg (P. węższa): the leg dark, the gusset plate under it"},
    };
    // Each connection row becomes one recipe, in table order.
    for (int i = 0; i < 6; ++i) {
        // Only the enum value is copied into the lambda, not the whole row with its text.
        const Connected part = connections[i].part;
        // For i = 0 the name is "imlGW2_mimosr_zamoc01.bmp", and for i = 5 it is "...zamoc06.bmp";
        // the literal "0" gives the two-digit numbers.
        v.push_back(scheme_picture("imlGW2_mimosr_zamoc0" + std::to_string(i + 1) + ".bmp",
                                   inside_of_box(2430, 2130), connections[i].shows,
                                   [part](Sketch& s) { eccentric_connection(s, part); }));
    }
}

}  // namespace

// Every recipe is created fresh on each call and returned by value.
std::vector<PictureRecipe> dialog_pictures() {
    // The order of these calls fixes the order of the list: buckling cases, end moments,
    // lateral-torsional buckling, webs, net section, then the brace ends and the two-segment
    // column below.
    std::vector<PictureRecipe> v;
    buckling_cases(v);
    end_moments(v);
    lateral_torsional_buckling(v);
    webs(v);
    net_section(v);
    // The brace dialog's two far-end supports, Picture1(0) and Picture1(1).
    v.push_back(scheme_picture("GL2A_Picture1_0.bmp", inside_of_box(1080, 780),
                               "far end of a brace: pinned (Przegub)",
                               [](Sketch& s) { brace_far_end(s, false); }));
    // Same box as the pinned end. The flag chooses fixed in brace_far_end, which draws a clamp to
    // the right instead of a pin below.
    v.push_back(scheme_picture("GL2A_Picture1_1.bmp", inside_of_box(1080, 780),
                               "far end of a brace: fixed (Zamocowanie)",
                               [](Sketch& s) { brace_far_end(s, true); }));
    // The two-segment column dialog, by table block: upper end free (0) or held (18).
    v.push_back(scheme_picture(
        "Slup2odc_0.bmp", inside_of_box(2130, 3480),
        "two-segment column, clamped base, top free: l, J, N of the upper (g) and lower (d) segment",
        [](Sketch& s) { two_segment_column(s, false); }));
    // Same box as Slup2odc_0. The flag adds the clamp that is held against rotation and slides at
    // the top.
    v.push_back(scheme_picture("Slup2odc_18.bmp", inside_of_box(2130, 3480),
                               "two-segment column, clamped base, top held against rotation and free to "
                               "sway: l, J, N of both segments",
                               [](Sketch& s) { two_segment_column(s, true); }));
    // Returns the full list of recipes.
    return v;
}

}  // namespace pictures
