#pragma once
// The blocks of a report build (report_build.h) and what they share.
#include <string>
#include <string_view>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/report/report_model.h"
#include "app/report/report_screen.h"

namespace report {

struct Budowa {
    core::QV11& qv;
    core::Context& ctx;
    ModelRaportu& model;
    EkranRaportu ekran;

    ui::Canvas& canvas() { return ekran.canvas(); }
    GraniceBlokow& granice() { return model.granice; }
    const std::string& Tekst(int n) const { return ekran.Tekst(n); }
    std::string format(Single value, std::string_view mask) const { return ekran.format(value, mask); }
    std::string as_stored(Single value, std::string_view mask) const { return ekran.as_stored(value, mask); }
    // Loads a picture file of the program folder into a picture box of the canvas at its place,
    // shown; `zapisz` also writes it back under that name.
    core::StepResult show_picture(Obrazek box, ui::Point polozenie, std::string_view plik,
                                  std::string_view zapisz = {});
};

// Section drawing, description, properties, steel and axial force, total moment.
core::StepResult section_blocks(Budowa& b);
// Forces, the type picture, the start of the member-check part.
core::StepResult forces_block(Budowa& b);
// The moments and shear forces the forces block lists, on the screen and on paper: each one the
// section's shape group offers a box for (also when it is 0), and every other one the engines were
// given (not 0 as qvsys.siw carries it): a handed-over member keeps the forces of the frame
// program whatever boxes the main window shows, and the checks take them. None for a group
// outside 1 to 7.
struct SilyBloku {
    bool Mx = false, My = false, Vx = false, Vy = false;
};
SilyBloku listed_forces(const core::QV11& qv);
// Buckling of a compressed member (with `GZ4.Czytaj_slu`).
core::StepResult buckling_block(Budowa& b);
// `GZ4.Czytaj_slu`: the buckling-length factors and lengths the engine used (lines 9, 18 and 19
// of qvsys.slu) into Mi and Dl_wybocz, and its buckling factors (line 20) into Fi_wyboczenia.
core::StepResult Czytaj_slu(core::QV11& qv, const core::Context& ctx, ModelRaportu& model);
// Lateral-torsional buckling data.
core::StepResult lateral_buckling_block(Budowa& b);
// The load case of the lateral-torsional buckling data (Dane_zwichrzenia slot 3) whose line names
// the end moment M2 itself: a linearly varying moment.
inline constexpr Single kMomentLiniowy = 4;
// A plastic reserve factor of 1.0005 or less is no reserve (and a factor not computed none either).
inline constexpr Single kBezRezerwy = 1.0005f;
inline bool is_reserve(Single factor) { return factor > kBezRezerwy && !nie_obliczone(factor); }
// End moments of a bent member, with the equivalent moments (58) took (read_equivalent_moments).
core::StepResult bending_block(Budowa& b);
// The moment lines of an axis's end-moment case, without their indent: the end moment M2 as given
// of cases 1, 2 and 4 and of case 3 where the dialog asked the end moment (report text 43), or
// the largest moment in the middle part of case 3 (report text 41); then the equivalent moment
// (58) took about the axis, for every case (report text 131). The middle and the equivalent
// moment, which (58) takes as magnitudes, carry the sign of the axis's applied moment, the sign
// the user gave it: the end-moment dialog's diagram draws the middle moment opposite to the
// applied one, and the sign its box keeps plays no part in the check.
std::vector<std::string> moment_lines(const core::QV11& qv, const ModelRaportu& model, std::size_t os,
                                      const support::Locale& locale);
// The equivalent moments (58) took (qvsys.int lines 12 and 13, Zelmor's axes) into
// Moment_zastepczy, turned into the member's axes; none where Zelmor wrote none.
core::StepResult read_equivalent_moments(const core::QV11& qv, const core::Context& ctx, ModelRaportu& m);
// Holes, or the eccentric connection, with the sketch.
core::StepResult net_section_block(Budowa& b);

// The results part: plastic reserve, buckling and lateral-torsional buckling factors, classes,
// resistances and ratios, or the net-section result; the ratio P/PRC and the torsion line.
core::StepResult results_part(Budowa& b);
// Plastic reserve factors, the buckling factors of a compressed member and the lateral-torsional
// buckling factor.
core::StepResult stability_results_block(Budowa& b);
// Stability state, classes, resistances and ratios of a member or section check.
core::StepResult resistance_block(Budowa& b);
// A ratio about the section's x and y axes from the engines' pair (about their x, about their y):
// for a channel the engines' x axis is the section's y axis, so its pair is crossed. The ratios
// by (24) (qvsys.npr lines 13, 14) and by (58) (qvsys.int lines 9, 10) come so to the report.
struct IlorazyOsi {
    Single x = 0, y = 0;
};
IlorazyOsi section_axes(const core::QV11& qv, Single engines_x, Single engines_y);
// Whether a ratio by (24) is printed: the engines computed it, for a member check or a section
// check alike (a web that fails under a point force fails the section, whichever check found it).
inline bool web_ratio_shown(Single r) { return r > 0 && !nie_obliczone(r); }
// Whether the member takes the shear force along its axis `os` ('x' Vx, 'y' Vy): the forces block
// lists it (listed_forces: its shape group shows that force's box, or the engines were given it).
// The web's class in shear is told only for a shear force the member takes ("… przy ścinaniu siłą
// Vx" of a member of two I branches given no Vx, told of nothing).
bool takes_shear(const core::QV11& qv, char os);
// The axis of a multi-branch member's second axial resistance, across its bracing: x for the
// members of I branches and of two angles, y for the members of two channels; empty for others.
std::string second_axial_axis(const core::TypPrzekroju* typ);
// The title of a resistance group about the section's axis `os` ('X' or 'Y'), report text 55 + the
// axis + ":". A monosymmetric section bent about its axis of asymmetry resists each way otherwise;
// its title says the side the bending compressed (report texts 132 to 136 before the colon), by
// the fibre the resistance engine named in qvsys.npr (`Sciskane_wlokna_x`).
std::string resistance_title(const core::QV11& qv, const ModelRaportu& m, char os);
// The labels of the ratio lines of a member or section check, on the screen and on paper: by (55),
// by (24) and by (58) about the section's x and y axes, each "label: " before its value. The
// ratios by (58) of a member without moments are its buckling (report text 116, the angles' axes
// primed), with moments its interaction (report text 67); a cross of angles has no y line (empty).
std::string etykieta_55(const core::QV11& qv);
std::string etykieta_24(const core::QV11& qv, char os);
struct EtykietyOsi {
    std::string x, y;
};
EtykietyOsi etykiety_58(const core::QV11& qv, const core::TypPrzekroju* typ);

}  // namespace report
