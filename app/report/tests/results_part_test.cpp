// The results part of the report from result files in the engines' own form: the classes, the
// resistances and the ratios, the net-section result, P/PRC and the torsion line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/section_description.h"
#include "app/report/report_screen.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/classes_file.h"
#include "exchange/interaction_file.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"

namespace report_testing {
namespace {

using chain_test::sily;

// A section of the type `kod` checked as kind `rodzaj` under N, Mx, My, Vx, Vy.
void checked(Report& r, const char* kod, int rodzaj, float N, float Mx, float My, float Vx, float Vy) {
    chain_test::typ(r.c, kod);
    r.qv.Przekroj[1] = core::Slot::integer(2);
    core::Opis_przekroju(r.qv);
    sily(r.qv, N, Mx, My, Vx, Vy);
    r.qv.Rodzaj_sprawdzenia = static_cast<core::Integer>(rodzaj);
    r.qv.Nr_mi = {1, 1};
    r.stm(0);
    r.slu({});
}

// Classes 1 to 7 of qvsys.kla.
void classes(const Report& r, std::array<int, 7> k) {
    exchange::ClassesFile f;
    f.form = exchange::ClassesFile::Form::bending;
    f.section = k[0], f.compression = k[1], f.web = k[2], f.bending_x = k[3], f.bending_y = k[4];
    f.shear_y = k[5], f.shear_x = k[6];
    r.write("qvsys.kla", exchange::write_classes_file(f).bytes());
}

// A resistance file: (55) 0.5, NR 1000 kN, about the engines' x MR 100, MR,V 90, VR 300, VR,N 280,
// Vy/VR,N 0.2; about y 50, 45, 200, 190, Vx/VR,N 0.1.
exchange::ResistanceFile resistances() {
    exchange::ResistanceFile f;
    f.utilisation = 0.5;
    f.NR_kN = exchange::Real(1000);
    f.x = exchange::AxisResistance{100, 90, 300, 280, 0.2};
    f.y = exchange::AxisResistance{50, 45, 200, 190, 0.1};
    return f;
}
void write(const Report& r, const exchange::ResistanceFile& f) {
    r.write("qvsys.npr", exchange::write_resistance_file(f).bytes());
}

std::vector<std::string> results(const Report& r) { return r.lines(r.g().Wyniki_od + 1, r.g().Wyniki_do); }

// An I section checked as a section under N, Vx and Vy: the class with the shear classes of the
// web (class 4 buckles), NR, both resistance groups, the ratios by (55) and (56).
TEST(Resistances, SectionCheckOfAnISection) {
    Report r;
    checked(r, "dtss", 1, 100, 0, 0, 20, 30);
    classes(r, {2, 1, 1, 2, 1, 4, 3});
    write(r, resistances());
    r.qv.Wybor_stat_N = 1;  // critical state of the walls
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(results(r), (std::vector<std::string>{
                              T[113],
                              T[74] + "2",
                              T[75] + "Vx",  // class 3 in line 7
                              T[76] + "Vy",  // class 4 in line 6
                              T[52],
                              "NRt = 1 000.0 kN",
                              T[55] + "X:",
                              "MR = 100.0 kNm" + std::string(report::kSpacje20) + "MR,V = 90.0 kNm",
                              "VR = 300.0 kN" + std::string(report::kSpacje20) + "VR,N =  280.0 kN",
                              T[55] + "Y:",
                              "MR = 50.0 kNm" + std::string(report::kSpacje20) + "MR,V = 45.0 kNm",
                              "VR = 200.0 kN" + std::string(report::kSpacje20) + "VR,N = 190.0 kN",
                              T[105],
                              " ",
                              report::etykieta(T[27]) + "0.50",
                              T[51] + "Y: 0.20",
                              T[51] + "X: 0.10",
                          }));
    EXPECT_TRUE(r.model().Nosnosc_x_jest);
    EXPECT_TRUE(r.model().Nosnosc_y_jest);
    EXPECT_FALSE(r.model().Tylko_N);
    EXPECT_EQ(r.model().Klasy_kla[7], 3);
    // The class stands beside its heading, in the second column less 20.
    const auto t = r.texts();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                            [](const ui::RecordedText& x) { return x.text == "2" && x.at.x == 170; }));
}

// The channels' x is the engines' y (crow among them): the shear classes, the resistance groups
// and the shear ratios are taken crosswise, and no web resistance to a point force is shown.
TEST(Resistances, ChannelsAreTakenCrosswise) {
    for (const char* kod : {"cnor", "crow"}) {
        Report r;
        checked(r, kod, 1, 100, 0, 0, 20, 30);
        classes(r, {2, 1, 1, 2, 1, 4, 3});
        exchange::ResistanceFile f = resistances();
        f.point_force = exchange::PointForceResistance{false, 150, 0.4, std::nullopt};
        write(r, f);
        ASSERT_EQ(r.build(), std::nullopt);
        const auto& T = r.qv.Teksty;
        const auto w = results(r);
        EXPECT_EQ(w[1], T[76] + "Vx") << kod;
        EXPECT_EQ(w[2], T[75] + "Vy") << kod;
        EXPECT_EQ(w[6], "MR = 50.0 kNm" + std::string(report::kSpacje20) + "MR,V = 45.0 kNm") << kod;
        EXPECT_EQ(w[7], "VR = 200.0 kN" + std::string(report::kSpacje20) + "VR,N = 190.0 kN") << kod;
        EXPECT_TRUE(has(w, T[51] + "Y: 0.10")) << kod;
        EXPECT_TRUE(has(w, T[51] + "X: 0.20")) << kod;
        for (const std::string& l : w) EXPECT_EQ(l.find(T[115]), std::string::npos) << kod;
    }
}

// The title of the group of the engines' x axis says the side the bending compressed, by the fibre
// qvsys.npr names and in the words of the section's shape (a channel's engines' x is its y), on the
// screen and on paper; the other group's title, a file that names no fibre and a section that
// resists alike either way (the fibre named all the same) keep the plain title.
TEST(Resistances, TitleOfAMonosymmetricSectionSaysTheSideCompressed) {
    using exchange::CompressedFibre;
    const struct {
        const char* kod;
        std::optional<CompressedFibre> fibre;
        int tekst;  // after report text 55 and the axis of the engines' x; 0: none
    } cases[] = {
        {"cnor", CompressedFibre::Wxmax, 132},
        {"cspw", CompressedFibre::Wx, 133},
        {"teos", CompressedFibre::Wxmax, 134},
        {"tipe", CompressedFibre::Wx, 132},
        {"dtsn", CompressedFibre::Wxmax, 135},
        {"dtsn", CompressedFibre::Wx, 136},
        {"cnor", std::nullopt, 0},
        {"dtss", CompressedFibre::Wx, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " " + std::to_string(c.tekst));
        Report r;
        checked(r, c.kod, 1, -100, 20, 10, 0, 0);
        classes(r, {4, 4, 1, 4, 1, 1, 1});
        exchange::ResistanceFile f = resistances();
        f.x->compressed = c.fibre;
        write(r, f);
        ASSERT_EQ(r.build(), std::nullopt);
        const auto& T = r.qv.Teksty;
        const bool ceownik = core::ceownik_osie_zamienione(c.kod);
        const std::string x =
            T[55] + (ceownik ? "Y" : "X") + (c.tekst ? T[static_cast<std::size_t>(c.tekst)] : "") + ":";
        const std::string y = T[55] + (ceownik ? "X:" : "Y:");
        const auto w = results(r);
        EXPECT_TRUE(has(w, x)) << ::testing::PrintToString(w);
        EXPECT_TRUE(has(w, y)) << ::testing::PrintToString(w);
        RecordingPrinter p;
        ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
        EXPECT_TRUE(has(p.all_lines(), x)) << ::testing::PrintToString(p.all_lines());
        EXPECT_TRUE(has(p.all_lines(), y));
    }
}

// N alone: no class block, the resistances still; NR and a whole group not computed leave no
// line, not even the group's title; the point force resistance of an I section.
TEST(Resistances, AxialForceAloneAndValuesNotComputed) {
    Report r;
    checked(r, "dtss", 1, -100, 0, 0, 0, 0);
    exchange::ResistanceFile f = resistances();
    f.NR_kN.reset();
    f.y.reset();
    f.point_force = exchange::PointForceResistance{false, 150, 0.4, std::nullopt};
    write(r, f);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    const auto w = results(r);
    EXPECT_TRUE(r.model().Tylko_N);
    EXPECT_FALSE(r.model().Nosnosc_y_jest);
    EXPECT_EQ(w[0], T[52]);
    EXPECT_EQ(w[1], T[55] + "X:");
    EXPECT_FALSE(has(w, T[55] + "Y:"));
    EXPECT_TRUE(has(w, T[115] + "150.0 kN"));
    for (const std::string& l : w) EXPECT_EQ(l.find("NRc"), std::string::npos);
}

// A member of two I branches adds its resistance about the axis across the lacing, a member of
// two channels about y.
TEST(Resistances, SecondAxialResistanceOfAMultiBranchMember) {
    struct Case {
        const char* kod;
        const char* linia;
    };
    for (const Case& p :
         {Case{"w2dt", "NRt = 1 000.0 kN     NRtx = 950.0 kN"},
          Case{"w2c1", "NRt = 1 000.0 kN     NRty = 950.0 kN"}, Case{"w4k1", "NRt = 1 000.0 kN"}}) {
        Report r;
        checked(r, p.kod, 1, 100, 0, 0, 0, 0);
        r.qv.Przekroj[1] = core::Slot::integer(3);
        exchange::ResistanceFile f = resistances();
        f.multi_branch = exchange::MultiBranchResistance{950, 0.9};
        write(r, f);
        ASSERT_EQ(r.build(), std::nullopt) << p.kod;
        EXPECT_TRUE(has(results(r), p.linia)) << p.kod;
    }
}

struct Member {
    const char* name;
    const char* kod;
    float N, Mx;
    std::vector<std::string> ratios;  // after (55): the labels by report text number and the value
};

class MemberRatios : public ::testing::TestWithParam<Member> {};

// The ratios of a member check: (24), (52) and (54) by the moments, (58) labelled by bending and
// by the angles' axes, (39).
TEST_P(MemberRatios, ByTheForcesAndTheAxes) {
    const Member& p = GetParam();
    Report r;
    checked(r, p.kod, 0, p.N, p.Mx, 0, 0, 0);
    exchange::ResistanceFile f = resistances();
    f.web24x = exchange::Real(0.3);
    write(r, f);
    r.write_interaction({.compression = p.N < 0,
                         .f52 = 0.61,
                         .f54 = 0.62,
                         .Tx = 0.71,
                         .Ty = 0.72,
                         .f39 = 0.81,
                         .Mbx_kNm = std::nullopt,
                         .Mby_kNm = std::nullopt});
    ASSERT_EQ(r.build(), std::nullopt);
    const auto w = results(r);
    const auto od = std::find(w.begin(), w.end(), report::etykieta(r.qv.Teksty[27]) + "0.50");
    ASSERT_NE(od, w.end());
    std::vector<std::string> oczekiwane;
    for (const std::string& s : p.ratios) {
        const auto spacja = s.find('|');
        oczekiwane.push_back(r.qv.Teksty[std::stoul(s.substr(0, spacja))] + s.substr(spacja + 1));
    }
    EXPECT_EQ(std::vector<std::string>(od + 1, w.end()), oczekiwane);
    EXPECT_EQ(w[w.size() - p.ratios.size() - 3], r.qv.Teksty[48]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemberRatios,
    ::testing::Values(
        Member{"CompressedAndBent",
               "dtss",
               -100,
               20,
               {"112|X: 0.30", "65|0.61", "66|0.62", "67|X: 0.71", "67|Y: 0.72", "70|0.81"}},
        Member{"Compressed", "dtss", -100, 0, {"112|X: 0.30", "116|X: 0.71", "116|Y: 0.72", "70|0.81"}},
        Member{
            "CompressedAngle", "krow", -100, 0, {"112|X: 0.30", "116|X': 0.71", "116|Y': 0.72", "70|0.81"}},
        Member{"CompressedCrossOfAngles", "w2k7", -100, 0, {"112|X: 0.30", "116|X': 0.71", "70|0.81"}},
        Member{"InTension", "dtss", 100, 0, {"112|X: 0.30", "66|0.62"}},
        Member{"AngleInTension", "krow", 100, 0, {"112|X: 0.30"}},
        // A channel's engines' x axis is its y axis: (24) and (58) change places.
        Member{"CompressedAndBentChannel",
               "cnor",
               -100,
               20,
               {"112|Y: 0.30", "65|0.61", "66|0.62", "67|X: 0.72", "67|Y: 0.71", "70|0.81"}},
        Member{
            "CompressedChannel", "crow", -100, 0, {"112|Y: 0.30", "116|X: 0.72", "116|Y: 0.71", "70|0.81"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The web by (24) wherever the engines computed it: a section check prints the member check's own
// line, right after the section's (55) and (56), with the verdict of a failing ratio (1.2) and the
// mark every output takes it by; a channel's pair crosswise. On paper the same lines.
TEST(WebRatios, ASectionCheckPrintsThemAsAMemberCheck) {
    struct Case {
        const char* kod;
        int rodzaj;
        const char *x, *y;  // after report text 112
    };
    for (const Case& p : {Case{"dtss", 1, "X: 1.20   ", "Y: 0.40"}, Case{"dtss", 0, "X: 1.20   ", "Y: 0.40"},
                          Case{"cnor", 1, "X: 0.40", "Y: 1.20   "}}) {
        SCOPED_TRACE(std::string(p.kod) + " " + std::to_string(p.rodzaj));
        Report r;
        checked(r, p.kod, p.rodzaj, -100, 20, 0, 0, 30);
        exchange::ResistanceFile f = resistances();
        f.web24x = exchange::Real(1.2);
        f.web24y = exchange::Real(0.4);
        write(r, f);
        r.write_interaction(compressed_member(0.71, 0.72));
        ASSERT_EQ(r.build(), std::nullopt);
        const auto& T = r.qv.Teksty;
        const std::string x = T[112] + p.x + (std::string(p.x).ends_with(" ") ? T[50] : "");
        const std::string y = T[112] + p.y + (std::string(p.y).ends_with(" ") ? T[50] : "");
        const auto w = results(r);
        const auto od = std::find(w.begin(), w.end(), report::etykieta(T[27]) + "0.50");
        ASSERT_NE(od, w.end()) << ::testing::PrintToString(w);
        // (55), (56) of Vy, then the web: x before y.
        ASSERT_GE(w.end() - od, 4);
        EXPECT_EQ(*(od + 2), x) << ::testing::PrintToString(w);
        EXPECT_EQ(*(od + 3), y) << ::testing::PrintToString(w);
        const int przekroczona =
            r.g().Wyniki_od + 1 +
            static_cast<int>(std::find(w.begin(), w.end(), p.kod == std::string("cnor") ? y : x) - w.begin());
        EXPECT_TRUE(r.model().przekroczony(przekroczona));
        RecordingPrinter drukarka;
        r.services.input_answers.push_back("Zadanie 1");
        ASSERT_TRUE(r.okno().Drukuj(drukarka, fixed_time()));
        const auto l = drukarka.all_lines();
        EXPECT_TRUE(has(l, x)) << ::testing::PrintToString(l);
        EXPECT_TRUE(has(l, y)) << ::testing::PrintToString(l);
    }
}

// The stability state is named for a sum of the choices of 1 or 2 only, and as the engines computed
// it (qvsys.STM line 1): the limited supercritical state chosen for a section the engines compute
// in the critical state (classes 1 to 3, a section without walls to hold the others) is not said.
TEST(Resistances, StabilityStateAsTheEnginesComputedIt) {
    struct Case {
        int N, M, computed, tekst;  // tekst 0: no line
    };
    for (const Case& p :
         {Case{1, 0, 1, 113}, Case{0, 1, 1, 113}, Case{1, 1, 2, 81}, Case{2, 0, 2, 81}, Case{0, 2, 2, 81},
          Case{2, 0, 1, 113}, Case{0, 2, 1, 113}, Case{1, 2, 1, 0}, Case{0, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(p.N) + "+" + std::to_string(p.M) + ", computed " +
                     std::to_string(p.computed));
        Report r;
        checked(r, "dtss", 1, 100, 0, 0, 0, 0);
        r.write("qvsys.STM",
                std::to_string(p.computed) +
                    (p.computed == 2 ? "    STAN NADKRYTYCZNY OGRANICZONY" : "    STAN KRYTYCZNY") +
                    "\r\n1.000\r\n53.812\r\n0.000\r\n0.000\r\n");
        r.qv.Wybor_stat_N = static_cast<core::Integer>(p.N);
        r.qv.Wybor_stat_M = static_cast<core::Integer>(p.M);
        ASSERT_EQ(r.build(), std::nullopt);
        const std::string pierwszy = results(r).front();
        EXPECT_EQ(pierwszy, p.tekst ? r.qv.Teksty[static_cast<std::size_t>(p.tekst)] : r.qv.Teksty[52]);
        // Printing draws the line from the state read.
        EXPECT_EQ(r.model().Stan_scianek, p.tekst ? p.computed : 0);
    }
    // A state line that does not read stops the build naming the file.
    Report r;
    checked(r, "dtss", 1, 100, 0, 0, 0, 0);
    r.write("qvsys.STM", "x  STAN\r\n");
    r.qv.Wybor_stat_N = 2;
    const core::StepResult blad = r.build();
    ASSERT_TRUE(blad);
    EXPECT_NE(blad->text.find("qvsys.STM"), std::string::npos) << blad->text;
}

// The missing or short files stop the build naming the file.
TEST(Resistances, MissingOrShortFilesNameTheFile) {
    struct Case {
        const char* plik;
        const char* zawartosc;  // nullptr: removed
        const char* komunikat;
    };
    for (const Case& p : {Case{"qvsys.kla", nullptr, "Nie znaleziono pliku qvsys.kla"},
                          Case{"qvsys.kla", "1  klasa\r\n1\r\n1\r\n", "Błąd czytania pliku qvsys.kla"},
                          Case{"qvsys.npr", nullptr, "Nie znaleziono pliku qvsys.npr"},
                          Case{"qvsys.npr", "0.5  (55)\r\nabc NR\r\n", "Błąd czytania pliku qvsys.npr"},
                          Case{"qvsys.int", nullptr, "Nie znaleziono pliku qvsys.int"}}) {
        Report r;
        checked(r, "dtss", 0, 100, 0, 0, 0, 0);
        if (p.zawartosc)
            r.write(p.plik, p.zawartosc);
        else
            r.c.remove(p.plik);
        const core::StepResult blad = r.build();
        ASSERT_TRUE(blad) << p.plik;
        EXPECT_NE(blad->text.find(p.komunikat), std::string::npos) << blad->text;
    }
}

// The web under a point force: label and ratio on one screen line, two slots, marker 10.
TEST(PointForce, RatioBesideItsLabel) {
    Report r;
    checked(r, "dtss", 1, 100, 0, 0, 0, 0);
    exchange::ResistanceFile f = resistances();
    f.point_force = exchange::PointForceResistance{false, 150, 1.2, std::nullopt};
    write(r, f);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    const int n = r.model().Linie_greckie[10];
    ASSERT_GT(n, 0);
    EXPECT_EQ(r.line(n), T[111] + "P/PRC:");
    EXPECT_EQ(r.line(n + 1), "1.20   " + T[50]);
    EXPECT_EQ(r.printed("1.20   " + T[50])->at.x, 190);
    EXPECT_EQ(r.printed(T[111] + "P/P")->at.y, r.printed("1.20   " + T[50])->at.y);
}

// Every ratio line reads "label: value", on the screen (and so in the exports) and on paper alike:
// a compressed angle without moments, its axes primed, and the web under a point force.
TEST(RatioLabels, LabelColonValueOnScreenAndPaper) {
    Report r;
    checked(r, "krow", 0, -100, 0, 0, 0, 0);
    exchange::ResistanceFile f = resistances();
    f.web24x = exchange::Real(0.3);
    f.point_force = exchange::PointForceResistance{false, 150, 0.85, std::nullopt};
    write(r, f);
    r.write_interaction(compressed_member(0.71, 0.72));
    ASSERT_EQ(r.build(), std::nullopt);
    const std::vector<std::string> oczekiwane = {
        "Wytężenie przekroju wg (55): 0.50", "Środnik wg (24), oś X: 0.30", "Wyboczenie wg (58), oś X': 0.71",
        "Wyboczenie wg (58), oś Y': 0.72"};
    const auto w = results(r);
    for (const std::string& l : oczekiwane) EXPECT_TRUE(has(w, l)) << l << ::testing::PrintToString(w);
    const int n = r.model().Linie_greckie[10];
    ASSERT_GT(n, 0);
    EXPECT_EQ(r.line(n), "Środnik pod siłą skupioną P/PRC:");
    EXPECT_EQ(r.line(n + 1), "0.85");

    RecordingPrinter p;
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
    const auto l = p.all_lines();
    for (const std::string& o : oczekiwane) EXPECT_TRUE(has(l, o)) << o << ::testing::PrintToString(l);
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& s) {
        return s.starts_with("Środnik pod siłą skupioną P/PRC:") && s.ends_with("0.85");
    })) << ::testing::PrintToString(l);
}

// Sections weakened by holes: line 16 of qvsys.pos, marked as any failing utilisation is (1.25:
// text 50, light red, the line kept as failing for the exports); the torsion line.
TEST(NetSectionResult, FailingRatioMarkedAndTorsion) {
    Report r;
    checked(r, "dtss", 2, 100, 0, 0, 0, 0);
    exchange::Text tabela("0\r\n");
    r.write("qvsys.pos", exchange::write_net_section_result(tabela, 1.25).bytes());
    r.qv.Ms = 2.5f;
    r.qv.WT_przekroju = 150;
    r.qv.Stal_fd = 215;
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    const std::string oslabienie = report::etykieta(T[105]) + "1.25   " + T[50];
    const std::string skrecanie = report::etykieta(T[124]) + "13.4%";
    // 2.5 * 1000 / 150 = 16.67 MPa over 0.58 * 215 = 124.7 MPa: 13.4 %.
    EXPECT_EQ(results(r), (std::vector<std::string>{oslabienie, skrecanie, T[125]}));
    EXPECT_EQ(r.printed(oslabienie)->color, ui::qb_color(report::kKolorPrzekroczenia));
    EXPECT_EQ(r.printed(skrecanie)->color, ui::kBlack);
    EXPECT_EQ(r.model().Przekroczone, std::vector<int>{r.model().Wynik_oslabienia});
}

TEST(NetSectionResult, FileWithoutTheResultNamesIt) {
    Report r;
    checked(r, "dtss", 2, 100, 0, 0, 0, 0);
    r.write("qvsys.pos", "0\r\n");
    const core::StepResult blad = r.build();
    ASSERT_TRUE(blad);
    EXPECT_NE(blad->text.find("Błąd czytania pliku qvsys.pos"), std::string::npos) << blad->text;
}

// Torsion: above 0.01 kNm only (the signed value); without a torsion modulus (0, or the not-computed
// 1e25) no ratio and no failure.
TEST(Torsion, ThresholdAndModulus) {
    struct Case {
        float Ms, WT;
        const char* linia;  // nullptr: no torsion line
        bool przekroczony;
    };
    // 20 * 1000 / 150 = 133.3 MPa over 124.7 MPa: 106.9 %, fails; 18.704 * 1000 / 150 = 124.693 MPa:
    // 99.995 %, shown as 100.0 %, holds.
    for (const Case& p :
         {Case{0.01f, 150, nullptr, false}, Case{-2.5f, 150, nullptr, false}, Case{0.02f, 150, "0.1%", false},
          Case{2.5f, 0, nullptr, false}, Case{2.5f, 1e25f, nullptr, false}, Case{20, 150, "106.9%", true},
          Case{18.704f, 150, "100.0%", false}}) {
        Report r;
        checked(r, "dtss", 1, 100, 0, 0, 0, 0);
        r.qv.Ms = p.Ms;
        r.qv.WT_przekroju = p.WT;
        r.qv.Stal_fd = 215;
        ASSERT_EQ(r.build(), std::nullopt) << p.WT;
        const auto w = results(r);
        // 0.02 * 1000 / 150 = 0.133 MPa over 124.7 MPa: 0.107 %, shown as 0.1 %.
        EXPECT_EQ(has(w, r.qv.Teksty[125]), p.linia != nullptr) << p.Ms;
        if (p.linia) {
            const std::string linia = report::etykieta(r.qv.Teksty[124]) + p.linia +
                                      (p.przekroczony ? "   " + r.qv.Teksty[50] : std::string());
            EXPECT_TRUE(has(w, linia)) << p.Ms;
            ASSERT_TRUE(r.printed(linia)) << p.Ms;
            EXPECT_EQ(r.printed(linia)->color,
                      p.przekroczony ? ui::qb_color(report::kKolorPrzekroczenia) : ui::kBlack)
                << p.Ms;
        }
    }
}

// Ratios above 1 in red on the window's own canvas, for a look: (55) 1.006 shows 1.01 with its
// warning, the shear ratio of Vx 12.5 its label, value and warning, P/PRC 1.2 beside its label.
TEST(Window, ScreenshotOfRatiosAboveOne) {
    Report r;
    checked(r, "dtss", 1, 100, 0, 0, 20, 30);
    exchange::ResistanceFile f = resistances();
    f.utilisation = 1.006;
    f.y->shear_ratio = 12.5;
    f.point_force = exchange::PointForceResistance{false, 150, 1.2, std::nullopt};
    write(r, f);
    ASSERT_EQ(r.build_on_window(), std::nullopt);
    const auto& T = r.qv.Teksty;
    EXPECT_TRUE(has(results(r), report::etykieta(T[27]) + "1.01   " + T[50]));
    EXPECT_TRUE(has(results(r), T[51] + "X: 12.50   " + T[50]));
    r.screenshot("gz4_ratios_above_one");
}

}  // namespace
}  // namespace report_testing
