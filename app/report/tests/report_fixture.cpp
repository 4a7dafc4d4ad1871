#include "app/report/tests/report_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/section_description.h"
#include "app/core/start.h"
#include "app/core/steel_grades.h"
#include "app/report/report_screen.h"
#include "exchange/classes_file.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"
#include "support/file_io.h"
#include "support/file_names.h"
#include "support/text_lines.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/tests/qt_app.h"

namespace report_testing {

std::tm fixed_time() {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 14;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

Report::Report(support::Locale locale) : c(locale), qv(c.qv), services(c.services) {
    ui::testing::application();
    // The pictures and the report texts the program folder ships.
    for (const auto& entry : fs::directory_iterator(PROGRAM_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".bmp") || (name.starts_with("QV") && name.ends_with(".txt")))
            fs::copy_file(entry.path(), c.folder() / name, fs::copy_options::overwrite_existing);
    }
    // The section's type picture as the check run saves it.
    copy_picture("QVdtss.bmp", "qvrys3.bmp");
    qv.Jezyk_wynikow[1] = 0;
    EXPECT_EQ(core::load_report_texts(qv, c.folder()), std::nullopt);
    qv.Tytul_programu = "Kastrel 2007";
    qv.Rodzaj_sprawdzenia = 1;
    results_not_computed();
}

void Report::write(const std::string& name, const std::string& bytes) const {
    EXPECT_EQ(support::write_user_file(c.folder() / name, bytes), std::nullopt);
}

void Report::results_not_computed() const {
    exchange::ClassesFile kla;
    kla.form = exchange::ClassesFile::Form::bending;
    kla.section = kla.compression = kla.web = kla.bending_x = kla.bending_y = kla.shear_y = kla.shear_x = 1;
    write("qvsys.kla", exchange::write_classes_file(kla).bytes());
    exchange::ResistanceFile npr;
    npr.utilisation = exchange::kNotComputed;
    write("qvsys.npr", exchange::write_resistance_file(npr).bytes());
    const std::array<std::string, 6> momenty = {"0", "0.0", "0.0", "0", "0.0", "0.0"};
    write("qvsys.int", exchange::write_interaction_results(momenty, {}).bytes());
    write("qvsys.bel", exchange::write_lateral_buckling_results({}).bytes());
    exchange::Text pos("0\r\n");
    write("qvsys.pos", exchange::write_net_section_result(pos, std::nullopt).bytes());
}

Report::~Report() = default;

void Report::stm(double e_cm) const {
    const std::string e = std::to_string(e_cm);
    EXPECT_EQ(support::write_user_file(c.folder() / "qvsys.STM",
                                       "1  STAN KRYTYCZNY\r\n1.000\r\n53.812\r\n" + e + "\r\n0.000\r\n"),
              std::nullopt);
}

void Report::slu(const Slu& s) const {
    const auto pair = [](float mu, float L) {
        return std::to_string(mu) + "   " + std::to_string(L) + "\r\n";
    };
    std::string text;
    for (int axis = 0; axis < 2; ++axis) {
        text += "0\r\n0\r\n1\r\n0 0 1\r\n0 0 1\r\n1\r\n0 0 1\r\n0 0 1\r\n";
        text += axis == 0 ? pair(s.mu_x, s.L_x) : pair(s.mu_y, s.L_y);
    }
    text += pair(s.mu_t, s.L_t);
    text += std::to_string(s.phi_x) + "   " + std::to_string(s.phi_y) + "   " + std::to_string(s.phi_t) +
            "  fix  fiy  fif\r\n";
    text += "0.5   0.5  lambda_x_kreska lambda_y_kreska\r\n";
    EXPECT_EQ(support::write_user_file(c.folder() / "qvsys.slu", text), std::nullopt);
}

void Report::copy_picture(const std::string& from, const std::string& to) const {
    fs::copy_file(support::resolve(c.folder(), from), c.folder() / to, fs::copy_options::overwrite_existing);
}

core::StepResult Report::build() {
    okno_ = std::make_unique<report::GZ4>(qv, c.ctx, model_);
    canvas_ = std::make_unique<ui::RecordingCanvas>(okno_->Picture2->width(), report::kWysokoscPlotna);
    return okno_->Form_Load(*canvas_, fixed_time());
}

core::StepResult Report::build_on_window() {
    okno_ = std::make_unique<report::GZ4>(qv, c.ctx, model_);
    canvas_ = std::make_unique<ui::RecordingCanvas>();
    return okno_->Form_Load();
}

void Report::screenshot(const std::string& name) {
    const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR");
    const auto save = [dir](QWidget& w, const std::string& file) {
        if (dir) w.grab().toImage().save(QString::fromStdString((fs::path(dir) / file).string()));
    };
    okno_->show();
    QCoreApplication::processEvents();
    save(*okno_, name + "_top.png");
    okno_->VScroll->setValue(okno_->VScroll->maximum());
    QCoreApplication::processEvents();
    save(*okno_, name + "_end.png");
    // The whole canvas with its pictures.
    save(*okno_->Picture2, name + "_canvas.png");
}

std::optional<ui::RecordedText> Report::printed(const std::string& text) const {
    for (const ui::RecordedText& t : canvas_->all<ui::RecordedText>())
        if (t.text == text) return t;
    return std::nullopt;
}

void Report::write_interaction(const exchange::InteractionResults& w) const {
    const std::array<std::string, 6> momenty = {"0", "0.0", "0.0", "0", "0.0", "0.0"};
    write("qvsys.int", exchange::write_interaction_results(momenty, w).bytes());
}

exchange::InteractionResults compressed_member(double Tx, double Ty, std::optional<double> f39) {
    exchange::InteractionResults w;
    w.compression = true;
    w.Tx = exchange::Real(Tx);
    w.Ty = exchange::Real(Ty);
    if (f39) w.f39 = exchange::Real(*f39);
    return w;
}

void frame_member_about_x(Report& r, bool sway, float J_cm4, core::Integer far_support) {
    r.services.register_window("QV8A", [&r, sway, J_cm4, far_support] {
        core::QV11& qv = r.qv;
        qv.Nr_mi = {static_cast<core::Integer>(sway ? 5 : 7), 1};
        qv.Mi = {0, 1, 1};
        qv.Dl_wybocz = {4000, 4000, 4000};
        qv.Rodzaj_ramy[0] = sway ? 1 : 2;
        qv.Schemat_ramy[0] = 0;
        qv.Stezenia_k1[0] = 1;
        qv.Stezenia_k2[0] = 1;
        qv.Stezenie_J = {J_cm4, 0, 0, 0, J_cm4, 0, 0, 0};
        qv.Stezenie_dl = {6000, 0, 0, 0, 6000, 0, 0, 0};
        qv.Stezenie_podparcie = {1, 0, 0, 0, far_support, 0, 0, 0};
        qv.Anulowano = 0;
        core::Zapisz_slu(qv, r.c.ctx);
    });
}

void ipe300_column(Report& r, float N_kN, float Mx_kNm, float Vy_kN) {
    ipe300(r.c);
    chain_test::sily(r.c, N_kN, Mx_kNm, 0, 0, Vy_kN);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({4000, 1}, {4000, 1}, {4000, 1})
        .GM0a()
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 4000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = Mx_kNm,
                      .WSKwar = 1})
        .GL4({Mx_kNm, 0});
}

void torsion_only_run(Report& r) {
    chain_test::typ(r.c, "dtss");
    r.qv.Przekroj[1] = core::Slot::integer(2);
    r.qv.Przekroj[2] = core::Slot::integer(21);
    r.qv.Przekroj[3] = core::Slot::real(50);
    r.qv.Przekroj[4] = core::Slot::real(25);
    r.qv.Przekroj[5] = core::Slot::real(1.6);
    r.qv.Przekroj[6] = core::Slot::real(1.0);
    core::Opis_przekroju(r.qv);
    compute_properties(r.c);
    chain_test::sily(r.qv, 0, 0, 0, 0, 0);
    r.qv.Ms = 2.5f;
    r.qv.WT_przekroju = 150;
    r.qv.Stal_fd = 215;
    r.qv.Tylko_skrecanie = core::kTak;
}

void laced_four_angles(Report& r) {
    chain_test::typ(r.c, "w4k1");
    core::QV11& qv = r.qv;
    qv.Przekroj[1] = core::Slot::real(3.4);
    qv.Przekroj[2] = core::Slot::integer(10);
    qv.Przekroj[3] = core::Slot::integer(15);
    qv.Przekroj[9] = core::Slot::real(400);
    qv.Przekroj[10] = core::Slot::real(400);
    qv.Nazwa_profilu = "L80x80x8";
    core::Opis_przekroju(qv);
    r.copy_picture("Gwk006.bmp", "qvrys3.bmp");
    chain_test::sily(r.c, -500, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    // GW0: N lacing (1) of 600 mm, the lacing bars' areas 3.08 cm2 in both planes; QV8A: 6 m, m = 1.
    r.c.dialogi.GW0(1, 600, 3.08f, 3.08f).QV8A({6000, 1}, {6000, 1}, {6000, 1});
}

void long_welded_member(Report& r) {
    chain_test::welded_i(r.c, 600, 300, 20, 8);
    // The steel list of the main window, 18G2 its grade 3.
    r.c.okno.stale.clear();
    for (const core::GatunekStali& g : core::Gatunki_stali()) r.c.okno.stale.emplace_back(g.nazwa);
    r.c.okno.stal = 3;
    chain_test::sily(r.c, -800, 400, 20, 0, 200);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({6000, 1}, {6000, 1}, {6000, 1})
        .GM0a()
        .QV2(1)
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 6000,
                      .dialogi = {"GM3", "GM7", "GM6", "GM4", "GM5"},
                      .WSKobc = 4,
                      .M2_kNm = 400,
                      .WSKwar = 1,
                      .ao_mm = 150})
        .GL4({400, 20});
    r.copy_picture("Gz17.bmp", "Gzsys.bmp");
}

// UPN 200 of St3S, 3 m, N -100 kN, Mx 10 kNm, the wizard's linearly varying moment with M2 10 kNm.
void upn200_member(Report& r) {
    chain_test::upn200(r.c);
    chain_test::sily(r.c, -100, 10, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({3000, 1}, {3000, 1}, {3000, 1})
        .GM0a()
        .zwichrzenie(
            {.przypadek = 2, .l1_mm = 3000, .dialogi = {"GM7"}, .WSKobc = 4, .M2_kNm = 10, .WSKwar = 1})
        .GL4({10.0f, 0.0f});
}

void confirmed_load_position(Report& r) {
    r.c.dialogi.zwichrzenie({.przypadek = 2,
                             .l1_mm = 4000,
                             .dialogi = {"GM3", "GM7", "GM6", "GM4"},
                             .WSKobc = 4,
                             .M2_kNm = 40,
                             .WSKwar = 1,
                             .ao_mm = 150});
    r.copy_picture("Gz17.bmp", "Gzsys.bmp");
}

void compute_properties(chain_test::AppChain& c) {
    ASSERT_EQ(core::Zapisz_web(c.qv, c.ctx), std::nullopt);
    ASSERT_TRUE(c.engine("Ferrad")) << c.status();
    ASSERT_EQ(core::Czytaj_par(c.qv, c.ctx), std::nullopt);
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> screen_overlaps(const Report& r) {
    struct Pole {
        std::string co;
        double x0, y0, x1, y1;
        bool nachodzi(const Pole& p) const { return x0 < p.x1 && p.x0 < x1 && y0 < p.y1 && p.y0 < y1; }
    };
    ui::RecordingCanvas miara;
    miara.set_scale_mode(ui::ScaleMode::pixels);  // as the report's canvas
    std::vector<std::string> zle;
    std::vector<Pole> obrazy;
    for (int k = 0; k < report::kLiczbaObrazkow; ++k) {
        const report::ObrazRaportu& o = r.model().obrazki[static_cast<std::size_t>(k)];
        if (!o.widoczny) continue;
        // The box's frame, one pixel on each side.
        const Pole p{"picture " + std::to_string(k) + " at (" + std::to_string(o.polozenie.x) + ", " +
                         std::to_string(o.polozenie.y) + ")",
                     o.polozenie.x, o.polozenie.y, o.polozenie.x + o.obraz.width_px + 2,
                     o.polozenie.y + o.obraz.height_px + 2};
        for (const Pole& q : obrazy)
            if (p.nachodzi(q)) zle.push_back(p.co + " over " + q.co);
        obrazy.push_back(p);
    }
    for (const ui::RecordedText& t : r.texts()) {
        const std::size_t a = t.text.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        const std::size_t b = t.text.find_last_not_of(' ');
        miara.set_font(t.font);
        const Pole p{"\"" + t.text + "\"", t.at.x + miara.text_width(t.text.substr(0, a)), t.at.y,
                     t.at.x + miara.text_width(t.text.substr(0, b + 1)), t.at.y + miara.text_height()};
        if (p.x0 < report::kKolumnaL) zle.push_back(p.co + " left of the margin");
        for (const Pole& o : obrazy)
            if (p.nachodzi(o)) zle.push_back(p.co + " under the " + o.co);
    }
    return zle;
}

}  // namespace report_testing
