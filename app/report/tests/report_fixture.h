#pragma once
// What the report tests share: a program folder of the chain tests (the shipped catalogues and
// the engine programs, app/core/tests_chain) with the pictures and the report texts of the build
// beside them, the shared state of a check, and the real results window GZ4 built offscreen with
// its report recorded on a ui::RecordingCanvas.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/sections.h"
#include "app/report/gz4.h"
#include "app/report/report_model.h"
#include "exchange/interaction_file.h"
#include "ui/recording_canvas.h"

namespace report_testing {

namespace fs = std::filesystem;

// The time a test's report is built at: 9:05.
std::tm fixed_time();

// A Sendal-form qvsys.slu: the factor and length of each axis and of torsional buckling, and the
// buckling factors.
struct Slu {
    float mu_x = 1, L_x = 3000, mu_y = 1, L_y = 3000, mu_t = 1, L_t = 3000;
    float phi_x = 0.9f, phi_y = 0.5f, phi_t = 0.7f;
};

class Report {
public:
    explicit Report(support::Locale locale = support::Locale::point());
    ~Report();

    chain_test::AppChain c;
    core::QV11& qv;
    ui::ScriptedServices& services;

    // qvsys.STM as the local-stability engine of compressed walls leaves it, e [cm] on line 4.
    void stm(double e_cm) const;
    void slu(const Slu& s) const;
    // qvsys.int as Zelmor leaves it with these results, no moment acting.
    void write_interaction(const exchange::InteractionResults& w) const;
    // A file of the program folder written so.
    void write(const std::string& name, const std::string& bytes) const;
    // Result files of the engines in their own form with nothing computed (one class 1 in each
    // line of qvsys.kla), so that a build whose test is about another block finds them.
    void results_not_computed() const;
    // A picture of the program folder copied under another name (a dialog's saved picture).
    void copy_picture(const std::string& from, const std::string& to) const;

    // The real GZ4 built at 9:05 with its report recorded.
    core::StepResult build();
    // The real GZ4 built on its own canvas, as the program builds it.
    core::StepResult build_on_window();
    // Shows the window and, when KASTREL_SCREENSHOT_DIR names a folder, saves its picture at the
    // top and scrolled to the end of its canvas, and the whole canvas (name + "_top.png",
    // "_end.png", "_canvas.png").
    void screenshot(const std::string& name);

    report::GZ4& okno() { return *okno_; }
    const report::ModelRaportu& model() const { return model_; }
    const report::GraniceBlokow& g() const { return model_.granice; }
    std::vector<std::string> lines(int od, int do_) const { return model_.wiersze(od, do_); }
    const std::string& line(int n) const { return model_.wiersz(n); }
    const ui::RecordingCanvas& canvas() const { return *canvas_; }
    std::vector<ui::RecordedText> texts() const { return canvas_->all<ui::RecordedText>(); }
    // The first recorded text equal to `text`.
    std::optional<ui::RecordedText> printed(const std::string& text) const;

private:
    report::ModelRaportu model_;
    std::unique_ptr<report::GZ4> okno_;
    std::unique_ptr<ui::RecordingCanvas> canvas_;
};

// What lies wrong on the report's canvas: a text left of the left column, a text under a shown
// picture, two pictures over each other; none on a clean canvas. Texts measured as the canvas
// measured them (blanks at either end are no ink).
std::vector<std::string> screen_overlaps(const Report& r);

// Zelmor's results of a compressed member without moments: (58) about x and y and (39) as given,
// the rest not computed.
exchange::InteractionResults compressed_member(double Tx, double Ty,
                                               std::optional<double> f39 = std::nullopt);

// Whether `lines` holds `line`.
bool has(const std::vector<std::string>& lines, const std::string& line);

// The section properties of the check as the properties engine computed them (Ferrad through the
// application's writer and reader).
void compute_properties(chain_test::AppChain& c);

// A welded I section 500 x 250 x 16 x 10 mm with its properties computed, at the end of a run
// whose only force was the torsional moment Ms 2.5 kNm (WT 150 cm3, fd 215 MPa).
void torsion_only_run(Report& r);

// IPE 300 (DIPE.WAL record 11).
inline void ipe300(chain_test::AppChain& c) { chain_test::rolled(c, "dipe", 1, 3, 11, "IPE300"); }

// A compressed and bent IPE 300 of St3S through the real engines in the check run's order (N -200
// kN, Mx 40 kNm, 4 m about both axes, "m = 1", a beam without bracing under a linear moment with
// M2 40 kNm, fork supports, the end moment 40 kNm), with the dialogs' answers ready for the check
// run. Other forces: N, the moment Mx (M2 and the end moment alike) and Vy.
void ipe300_column(Report& r, float N_kN = -200, float Mx_kNm = 40, float Vy_kN = 0);
// Its load 150 mm above the axis, confirmed in GM4, which leaves the load-position picture.
void confirmed_load_position(Report& r);
// The buckling lengths as QV8A leaves them after the frame dialogs GL1A/GL2A: about x a frame
// member 4 m long, sway (button 5) or not (7), with one beam of Ix J [cm4] and 6 m at each end,
// the far end of the upper one pinned and of the lower one as `far_support` (1 pinned, 2 fixed);
// about y 4 m with mu = 1. Sendal computes the factor from the beams.
void frame_member_about_x(Report& r, bool sway, float J_cm4, core::Integer far_support);

// Four equal angles L 80x80x8 laced (N lacing) in both planes, 400 mm apart, under N -500 kN,
// 6 m about both axes, with the dialogs' answers ready for the check run.
void laced_four_angles(Report& r);

// The long member report: a welded I 600 / 300 / 20 / 8 mm (class 4) of 18G2 under N -800 kN,
// Mx 400 kNm, My 20 kNm and Vy 200 kN, 6 m about both axes, with lateral-torsional buckling
// through the wizard (a beam without bracing, M2 = Mx, fork supports) and the load 150 mm above
// the axis confirmed, with the dialogs' answers ready for the check run.
void long_welded_member(Report& r);
// UPN 200 of St3S, 3 m, N -100 kN, Mx 10 kNm, the wizard's linearly varying moment with M2 10 kNm.
void upn200_member(Report& r);

}  // namespace report_testing
