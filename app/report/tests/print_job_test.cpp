// The printed report through the real results window: hand values of IPE 200 through the real
// engines, a long member report kept inside the sheet, the multi-branch note of the first page,
// the failures of a job, and a PDF when no printer is set up (turned into PNG for a look).
#include <gtest/gtest.h>

#include <QAction>
#include <QProcess>
#include <algorithm>
#include <cstdlib>

#include "app/core/section_description.h"
#include "app/core/tests_chain/expectations.h"
#include "app/report/print_helpers.h"
#include "app/report/report_screen.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/classes_file.h"
#include "exchange/interaction_file.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"
#include "ui/qt/printer.h"

namespace report_testing {
namespace {

using chain_test::sily;

bool has_start(const std::vector<std::string>& lines, const std::string& l) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& s) { return s.starts_with(l); });
}

// The window built and printed on the recording printer under the task name "Zadanie 1".
void print(Report& r, RecordingPrinter& p) {
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(p, fixed_time())) << ::testing::PrintToString(r.services.message_texts());
}

// The pages of a PDF as PNG files for a look, when KASTREL_SCREENSHOT_DIR names a folder.
void to_png(const fs::path& pdf, const std::string& name) {
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
        const QStringList args = {"-r", "110", "-png", QString::fromStdString(pdf.string()),
                                  QString::fromStdString((fs::path(dir) / name).string())};
        EXPECT_EQ(QProcess::execute("pdftoppm", args), 0);
    }
}

// The one message a failed print leaves: `text` captioned "Drukuj" with the exclamation mark.
void expect_print_failure(const ui::ScriptedServices& services, const std::string& text) {
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, text);
    EXPECT_EQ(services.messages[0].caption, "Drukuj");
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
}

// IPE 200 of St3S as a pin-ended column, 3 m about both axes, under N through the real engines,
// its report built.
void ipe200_column(Report& r, float N) {
    chain_test::ipe200(r.c);
    sily(r.c, N, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({3000, 1}, {3000, 1}, {3000, 1});
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    ASSERT_EQ(r.build(), std::nullopt);
}

// IPE 200 of St3S (fd 215 MPa) checked as a section under N -200 kN and Mx 20 kNm, class 1.
TEST(PrintedReport, Ipe200SectionCheckHandValues) {
    Report r;
    chain_test::ipe200(r.c);
    sily(r.c, -200, 20, 0, 0, 0);
    r.c.okno.rodzaj = 1;
    r.c.dialogi.GM0a();
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kSectionEngines));
    ASSERT_EQ(r.build(), std::nullopt);
    r.qv.Numer_strony = 5;  // the shared count moved on by earlier printouts
    RecordingPrinter p;
    print(r, p);
    EXPECT_TRUE(p.ended);
    EXPECT_FALSE(p.killed);
    const auto& T = r.qv.Teksty;
    const auto l = p.all_lines();
    // NR = A fd / 10 = 28.484 * 21.5 = 612.4 kN, at the indent.
    EXPECT_TRUE(has(l, "NRc = 612.4 kN")) << ::testing::PrintToString(l);
    EXPECT_EQ(p.piece("N")->at.x, 30);
    // MR = alfa Wx fd = 1.07 * 194.3 * 0.215 = 44.7 kNm.
    EXPECT_TRUE(has_start(l, "MR = 44.7 kNm")) << ::testing::PrintToString(l);
    // (55): 200 / 612.4 + 20 / 44.7 = 0.774, black; a section check is headed by text 105.
    EXPECT_TRUE(has(l, T[105]));
    EXPECT_FALSE(has(l, T[48]));
    const auto ratio = p.piece(report::etykieta(T[27]) + "0.77");
    ASSERT_TRUE(ratio) << ::testing::PrintToString(l);
    EXPECT_EQ(ratio->color, ui::kBlack);
    EXPECT_FALSE(ratio->font.bold);
    // A section check prints no buckling: no φ line, no scheme captions.
    EXPECT_FALSE(has_start(l, T[46]));
    // Headings 10 pt underlined, the body 9 pt.
    EXPECT_EQ(p.piece(T[52])->font.size_pt, 10);
    EXPECT_TRUE(p.piece(T[52])->font.underline);
    EXPECT_EQ(ratio->font.size_pt, 9);
    // The forces as the screen lists them, the torsional moment 0.0 included.
    EXPECT_TRUE(has(l, "Ms=0.0 kNm")) << ::testing::PrintToString(l);
    // The header: the program named once in line 1 (lines 2 and 3 empty), the first page numbered
    // 5 as the count stood, the task name in line 7; the next printout starts at 6.
    EXPECT_EQ(p.lines(1).at(0), T[68] + T[69]);
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("Kastrel") != std::string::npos; }),
              1);
    const auto naglowek = p.lines(1);
    const auto strona = std::find_if(naglowek.begin(), naglowek.end(), [&](const std::string& s) {
        return s.find(T[54]) != std::string::npos;
    });
    ASSERT_NE(strona, naglowek.end());
    EXPECT_TRUE(strona->ends_with(T[54] + "5")) << *strona;
    EXPECT_EQ(*(strona + 1), "Zadanie 1");
    EXPECT_EQ(r.qv.Numer_strony, 6);
}

// IPE 200 pin-ended, 3 m, N -100 kN: buckling about the minor axis (i = 2.2357 cm, λ = 300 /
// 2.2357 = 134.19, λ̄ = 134.19 / 84.354 = 1.5908, curve b: φy = (1 + 1.5908^3.2)^(-1/1.6) = 0.348);
// the φ line in Greek with its subscripts, and (58) about y: 100 / 612.4 / 0.348 = 0.469.
TEST(PrintedReport, Ipe200MemberBucklingHandValues) {
    Report r;
    ipe200_column(r, -100);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(r.line(r.model().Linie_greckie[2]).substr(r.line(r.model().Linie_greckie[2]).size() - 11),
              "fi y= 0.348");
    RecordingPrinter p;
    print(r, p);
    const auto& T = r.qv.Teksty;
    const auto l = p.all_lines();
    const auto phi =
        std::find_if(l.begin(), l.end(), [&](const std::string& s) { return s.starts_with(T[46]); });
    ASSERT_NE(phi, l.end());
    EXPECT_TRUE(phi->ends_with("   fy = 0.348")) << *phi;
    // φ in the Greek font, its subscript 2 mm lower.
    const auto t = p.texts(1);
    const auto f =
        std::find_if(t.begin(), t.end(), [](const ui::RecordedText& x) { return x.text == "   f"; });
    ASSERT_NE(f, t.end());
    EXPECT_EQ(f->font.name, "Symbol");
    EXPECT_EQ((f + 1)->text, "y");
    // 2 mm below the line's Y rounded to a whole millimetre, the line moved as a whole where it
    // had to clear what is above it.
    EXPECT_GT((f + 1)->at.y - f->at.y, 1.5 - 1e-9);
    EXPECT_LE((f + 1)->at.y - f->at.y, 2.5 + 1e-9);
    EXPECT_TRUE(has(l, T[116] + "Y: 0.47")) << ::testing::PrintToString(l);
    // μ printed with two decimals; the scheme pictures at their fixed places.
    EXPECT_TRUE(has_start(l, "mx = 1.00")) << ::testing::PrintToString(l);
    const auto obrazy = p.pictures(1);
    EXPECT_TRUE(std::any_of(obrazy.begin(), obrazy.end(), [](const ui::RecordedPicture& o) {
        return o.at == ui::Point{125, 129};
    }));
}

// The channels whose axes the engines exchange (crow among them) print their shear classes,
// resistance groups, shear ratios, buckling factors and ratios by (24) and (58) crosswise, as the
// screen shows them; an I section straight. Engines' files: φ 0.812 and 0.456; shear classes 4 (y)
// and 3 (x); about the engines' x MR 100, VR,N 280, Vy/VR,N 0.2, (24) 0.3, (58) 0.71; about y MR
// 50, VR,N 190, Vx/VR,N 0.1, (24) 0.4, (58) 0.72.
TEST(PrintedReport, ChannelsCrosswise) {
    for (const char* kod : {"cnor", "crow", "dipe"}) {
        const bool ceownik = std::string(kod) != "dipe";
        Report r;
        chain_test::typ(r.c, kod);
        r.qv.Przekroj[1] = core::Slot::integer(2);
        sily(r.qv, -100, 0, 0, 20, 30);
        r.qv.Rodzaj_sprawdzenia = 0;
        r.qv.Nr_mi = {1, 1};
        r.stm(0);
        r.slu({.phi_x = 0.812f, .phi_y = 0.456f, .phi_t = 0.7f});
        exchange::ClassesFile k;
        k.form = exchange::ClassesFile::Form::bending;
        k.section = k.compression = k.web = k.bending_x = k.bending_y = 1;
        k.shear_y = 4, k.shear_x = 3;
        r.write("qvsys.kla", exchange::write_classes_file(k).bytes());
        exchange::ResistanceFile f;
        f.utilisation = 0.5;
        f.NR_kN = exchange::Real(1000);
        f.x = exchange::AxisResistance{100, 90, 300, 280, 0.2};
        f.y = exchange::AxisResistance{50, 45, 200, 190, 0.1};
        f.web24x = exchange::Real(0.3);
        f.web24y = exchange::Real(0.4);
        r.write("qvsys.npr", exchange::write_resistance_file(f).bytes());
        r.write_interaction(compressed_member(0.71, 0.72));
        ASSERT_EQ(r.build(), std::nullopt) << kod;
        RecordingPrinter p;
        print(r, p);
        const auto& T = r.qv.Teksty;
        const auto l = p.all_lines();
        EXPECT_TRUE(has(l, T[ceownik ? 76 : 75] + "Vx")) << kod;
        EXPECT_TRUE(has(l, T[ceownik ? 75 : 76] + "Vy")) << kod;
        EXPECT_TRUE(has(l, T[55] + "X:")) << kod;
        EXPECT_TRUE(has_start(l, ceownik ? "MR = 50.0 kNm" : "MR = 100.0 kNm")) << kod;
        EXPECT_TRUE(has(l, T[51] + (ceownik ? "Y: 0.10" : "Y: 0.20"))) << kod;
        EXPECT_TRUE(has(l, T[51] + (ceownik ? "X: 0.20" : "X: 0.10"))) << kod;
        EXPECT_TRUE(has(l, T[46] + "   fx = " + (ceownik ? "0.456   fy = 0.812" : "0.812   fy = 0.456")))
            << kod << ::testing::PrintToString(l);
        EXPECT_TRUE(has(l, T[112] + (ceownik ? "X: 0.40" : "X: 0.30"))) << kod;
        EXPECT_TRUE(has(l, T[112] + (ceownik ? "Y: 0.30" : "Y: 0.40"))) << kod;
        EXPECT_TRUE(has(l, T[116] + (ceownik ? "X: 0.72" : "X: 0.71"))) << kod;
        EXPECT_TRUE(has(l, T[116] + (ceownik ? "Y: 0.71" : "Y: 0.72"))) << kod;
    }
}

// A torsion-only run: the forces with Ms, then the torsion line (2.5 * 1000 / 150 = 16.667 MPa
// over 0.58 * 215 = 124.7 MPa: 13.4 %) and its note, and nothing of a member check.
TEST(PrintedReport, TorsionOnly) {
    Report r;
    torsion_only_run(r);
    r.qv.Rodzaj_sprawdzenia = 0;
    ASSERT_EQ(r.build(), std::nullopt);
    RecordingPrinter p;
    print(r, p);
    const auto& T = r.qv.Teksty;
    const auto l = p.all_lines();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], report::etykieta(T[124]) + "13.4%");
    EXPECT_EQ(l.back(), T[125]);
    EXPECT_TRUE(has(l, "Ms=2.5 kNm")) << ::testing::PrintToString(l);
    EXPECT_FALSE(has(l, T[52]));
    EXPECT_EQ(p.page_count(), 1);
}

// A section weakened by holes: the net section's ratio as the file carries it, once, marked as any
// failing utilisation is when it shows above 1 (1.25: text 50 and red; 0.85: black), then the
// torsion line; not computed (the marker in the file): no ratio line.
TEST(PrintedReport, NetSectionRatio) {
    struct Case {
        std::optional<double> ratio;
        const char* shown;  // nullptr: no line
        bool fails;
    };
    for (const Case& c :
         {Case{1.25, "1.25", true}, Case{0.85, "0.85", false}, Case{std::nullopt, nullptr, false}}) {
        SCOPED_TRACE(c.ratio.value_or(-1));
        Report r;
        chain_test::typ(r.c, "dtss");
        r.qv.Przekroj[1] = core::Slot::integer(2);
        core::Opis_przekroju(r.qv);
        sily(r.qv, 100, 0, 0, 0, 0);
        r.qv.Rodzaj_sprawdzenia = 2;
        r.qv.Nr_mi = {1, 1};
        r.stm(0);
        r.slu({});
        exchange::Text tabela("0\r\n");
        r.write("qvsys.pos", exchange::write_net_section_result(tabela, c.ratio).bytes());
        r.qv.Ms = 2.5f;
        r.qv.WT_przekroju = 150;
        r.qv.Stal_fd = 215;
        r.qv.Druk_kolorowy = core::kTak;
        ASSERT_EQ(r.build(), std::nullopt);
        RecordingPrinter p;
        print(r, p);
        const auto& T = r.qv.Teksty;
        const auto l = p.all_lines();
        EXPECT_EQ(
            std::count_if(l.begin(), l.end(),
                          [&](const std::string& s) { return s.starts_with(report::etykieta(T[105])); }),
            c.shown ? 1 : 0);
        if (c.shown) {
            const std::string linia =
                report::etykieta(T[105]) + c.shown + (c.fails ? "   " + T[50] : std::string());
            const auto piece = p.piece(linia);
            ASSERT_TRUE(piece) << ::testing::PrintToString(l);
            EXPECT_EQ(piece->color, c.fails ? ui::qb_color(report::kKolorPrzekroczenia) : ui::kBlack);
        }
        EXPECT_EQ(std::count(l.begin(), l.end(), report::etykieta(T[124]) + "13.4%"), 1);
        EXPECT_EQ(l.back(), T[125]);
    }
}

// A long member report: a frame member with two braces at each end about both axes, lateral-
// torsional buckling data with the load position, end moments and a point force on the web.
// Every line stays inside the sheet; the continuation page starts with its header at Y 10; the
// multi-branch note closes line 1 of the first page only. A printer failing mid-job says so.
TEST(PrintedReport, LongMemberReportInsideTheSheet) {
    Report r;
    chain_test::typ(r.c, "dipe");
    sily(r.qv, -100, 40, 5, 0, 20);
    core::QV11& qv = r.qv;
    qv.Rodzaj_sprawdzenia = 0;
    r.stm(0);
    r.slu({});
    for (std::size_t a = 0; a < 2; ++a) {
        qv.Nr_mi[a] = 5;
        qv.Rodzaj_ramy[a] = 1;
        qv.Schemat_ramy[a] = 1;
        qv.Stezenia_k1[a] = 2;
        qv.Stezenia_k2[a] = 2;
    }
    qv.Stezenie_J = {8356, 8356, 5790, 5790, 3892, 3892, 1943, 1943};
    qv.Stezenie_dl = {6000, 6000, 4500, 4500, 12000, 12000, 3000, 3000};
    qv.Stezenie_podparcie = {1, 1, 2, 2, 2, 2, 1, 1};
    qv.Zwichrzenie = 1;
    qv.Dane_zwichrzenia[2] = 3;
    qv.Dane_zwichrzenia[3] = 4;
    qv.Dane_zwichrzenia[4] = 1;
    qv.Dane_zwichrzenia[5] = 15;
    qv.Dane_zwichrzenia[6] = 4000;
    qv.Dane_zwichrzenia[7] = 150;
    qv.Dane_zwichrzenia[8] = 120;
    qv.Polozenie_obciazenia = core::kTak;
    r.copy_picture("Gz17.bmp", "Gzsys.bmp");
    qv.Interakcja_rodzaj = {1, 3};
    qv.Interakcja_M2 = {{{20, 0}, {0, 5}}};
    qv.Moment_srodkowy = {0, core::kTak};
    qv.Sila_na_srodnik = core::kTak;
    qv.Sily[5] = 50, qv.Sily[6] = 1, qv.Sily[7] = 100, qv.Sily[8] = 1;
    ASSERT_EQ(r.build(), std::nullopt) << ::testing::PrintToString(r.services.message_texts());
    qv.Przekroj[1] = core::Slot::integer(3);
    qv.Sztywnosc_wielog = 2;
    RecordingPrinter p;
    print(r, p);
    const auto& T = qv.Teksty;
    ASSERT_GE(p.page_count(), 2);
    for (int s = 1; s <= p.page_count(); ++s) {
        for (const ui::RecordedText& t : p.texts(s))
            EXPECT_LE(t.at.y + t.font.size_pt * 1.2 * 25.4 / 72, report::kDolKartki) << s << " " << t.text;
        EXPECT_EQ(p.texts(s).front().at, (ui::Point{25, 10}));
        // Every page in the faces of the first: the eight header lines at most 8 pt, then the body
        // 9 pt and the headings 10 pt, Greek letters aside in the printout's face.
        const auto t = p.texts(s);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i < 8) {
                EXPECT_LE(t[i].font.size_pt, report::kNaglowekStronyPt) << s << " " << t[i].text;
                continue;
            }
            EXPECT_TRUE(t[i].font.size_pt == report::kTekstDrukuPt ||
                        t[i].font.size_pt == report::kNaglowekDrukuPt)
                << s << " " << t[i].text << " " << t[i].font.size_pt;
            if (t[i].font.name != "Symbol") {
                EXPECT_EQ(t[i].font.name, report::kCzcionkaWydruku) << s << " " << t[i].text;
            }
        }
        // Every line whole: none under a picture (the point force's long second line reaches the
        // buckling schemes' band), none over another, the pictures whole.
        EXPECT_EQ(p.overlaps(s), std::vector<std::string>{}) << "page " << s;
    }
    EXPECT_EQ(p.lines(1).front(), T[68] + T[69] + T[71]);
    EXPECT_EQ(p.lines(2).front(), T[68] + T[69]);
    // Every brace line of both axes, the lateral-torsional buckling data, the end moments and
    // the point force are printed.
    const auto l = p.all_lines();
    EXPECT_EQ(std::count(l.begin(), l.end(), T[121] + "1:   J=3 892 cm4    L=12 000 mm"), 2);
    EXPECT_TRUE(has(l, T[18] + "120" + T[19]));
    EXPECT_TRUE(has(l, T[43] + "20.0 kNm"));
    EXPECT_TRUE(has(l, T[41] + "5.0 kNm"));
    EXPECT_TRUE(has(l, T[90] + "50 kN"));
    EXPECT_TRUE(has(l, T[32] + "150" + T[33] + "o)"));
    // A printer that fails as the second page starts: the job is dropped and the user told.
    RecordingPrinter zepsuta;
    zepsuta.failing_page = 2;
    r.services.messages.clear();
    EXPECT_FALSE(r.okno().Drukuj(zepsuta, fixed_time()));
    expect_print_failure(r.services, "Problem z drukarką");
    EXPECT_TRUE(zepsuta.killed);
    EXPECT_FALSE(zepsuta.ended);
    EXPECT_EQ(zepsuta.page_count(), 1);
    r.services.messages.clear();
    // The same pages in a PDF.
    const fs::path pdf = r.c.folder() / "dlugi.pdf";
    r.services.file_answers.push_back(pdf.string());
    r.okno().mnuDrukuj->trigger();
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(r.services.message_texts());
    to_png(pdf, "printed_long_report");
    // The same report as a Word document, opened by LibreOffice (only for a look).
    if (std::getenv("KASTREL_SCREENSHOT_DIR")) {
        r.services.file_answers.push_back((r.c.folder() / "dlugi_word.docx").string());
        r.okno().mnuZapiszdoc->trigger();
        const auto word_pdf = word_test::convert_to_pdf(r.c.folder() / "dlugi_word.docx");
        ASSERT_TRUE(word_pdf);
        to_png(*word_pdf, "word_long_report");
    }
}

// The compressed and bent IPE 300 through the real engines, with lateral-torsional buckling and
// the load position: every line and picture whole on every page; the line after the one whose
// "1maximum" hangs 2 mm below it (the classes' heading) starts below that subscript. Printed into
// a PDF too, for a look.
TEST(PrintedReport, Ipe300MemberReportEveryLineWhole) {
    Report r;
    ipe300_column(r);
    confirmed_load_position(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    RecordingPrinter p;
    print(r, p);
    for (int s = 1; s <= p.page_count(); ++s)
        EXPECT_EQ(p.overlaps(s), std::vector<std::string>{}) << "page " << s;
    const auto& T = r.qv.Teksty;
    const auto indeks = p.piece("1maximum");
    const auto klasy = p.piece(T[74]);
    ASSERT_TRUE(indeks && klasy) << ::testing::PrintToString(p.all_lines());
    EXPECT_GE(klasy->at.y, indeks->at.y + indeks->font.size_pt * 1.2 * 25.4 / 72 - 0.01);
    const fs::path pdf = r.c.folder() / "ipe300.pdf";
    r.services.file_answers.push_back(pdf.string());
    r.okno().mnuDrukuj->trigger();
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(r.services.message_texts());
    to_png(pdf, "printed_ipe300_member");
}

// A printer failing where a line would pass the foot of the first page: the job dropped, never ended.
// A missing section picture: "Blad nr 53" before anything is drawn.
TEST(PrintedReport, FailuresDropTheJob) {
    Report r;
    ipe200_column(r, -100);
    if (::testing::Test::HasFatalFailure()) return;
    r.qv.Nazwa_zadania = "Zadanie 1";
    {
        // The steel block made long enough to pass the foot of the first page.
        report::ModelRaportu dlugi = r.model();
        dlugi.granice.Stal_do = dlugi.granice.Stal_od + 60;
        RecordingPrinter p;
        p.failing_page = 2;
        const auto blad = report::drukuj_raport(r.qv, r.c.ctx, dlugi, p, fixed_time());
        ASSERT_TRUE(blad);
        EXPECT_EQ(blad->numer, report::kBladDrukarki);
        EXPECT_TRUE(p.killed);
        EXPECT_FALSE(p.ended);
        EXPECT_EQ(p.page_count(), 1);
    }
    {
        RecordingPrinter p;
        r.c.remove("qvrys1.bmp");
        r.services.messages.clear();
        EXPECT_FALSE(r.okno().Drukuj(p, fixed_time()));
        expect_print_failure(r.services, "Blad nr 53");
        EXPECT_TRUE(p.killed);
        EXPECT_EQ(p.texts(1).size(), 8u);  // the header alone
    }
}

// No printer set up: "&Drukuj" asks for a PDF file (the task name proposed) and says where the
// report went; Cancel prints nothing; a file that cannot be written is the printer's failure and
// leaves no file. The pages go to PNG (pdftoppm) for a look when KASTREL_SCREENSHOT_DIR is set.
TEST(PrintedReport, PdfWhenNoPrinterIsSetUp) {
    ASSERT_FALSE(ui::Printer::has_system_printer());
    Report r;
    ipe200_column(r, -300);
    if (::testing::Test::HasFatalFailure()) return;
    r.qv.Druk_kolorowy = core::kTak;
    r.qv.Tytul_projektu = "Hala magazynowa";
    r.qv.Numer_strony = 1;
    const fs::path pdf = r.c.folder() / "Slup A1.pdf";

    r.services.input_answers.push_back("Slup A1");
    r.services.file_answers.push_back(std::nullopt);
    r.okno().mnuDrukuj->trigger();
    ASSERT_EQ(r.services.file_requests.size(), 1u);
    EXPECT_EQ(r.services.file_requests[0].default_name, "Slup A1.pdf");
    // Titled as the other save dialogs ("Drukuj" stays the caption of the printout's messages).
    EXPECT_EQ(r.services.file_requests[0].title, "Podaj nazwę pliku PDF wydruku");
    EXPECT_TRUE(r.services.messages.empty());

    r.services.file_answers.push_back((r.c.folder() / "no such folder" / "x.pdf").string());
    r.okno().mnuDrukuj->trigger();
    ASSERT_EQ(r.services.message_texts(), (std::vector<std::string>{"Problem z drukarką"}));
    EXPECT_FALSE(fs::exists(r.c.folder() / "no such folder"));

    r.services.messages.clear();
    r.services.file_answers.push_back(pdf.string());
    r.okno().mnuDrukuj->trigger();
    ASSERT_EQ(r.services.messages.size(), 1u);
    EXPECT_NE(r.services.messages[0].text.find(pdf.string()), std::string::npos)
        << r.services.messages[0].text;
    EXPECT_EQ(r.services.messages[0].style, ui::vbInformation);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 10000u);
    to_png(pdf, "printed_report");
}

}  // namespace
}  // namespace report_testing
