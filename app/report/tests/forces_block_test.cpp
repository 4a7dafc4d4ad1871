// The forces block: the force lines each shape group takes, the eccentricity of Vy of a channel,
// the point force on the web and the type picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/core/section_description.h"
#include "app/dialogs/small_dialogs.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

using chain_test::sily;
using report::kSpacje10;
using report::kSpacje20;

// A section of the type with its forces, no eccentricity of N (no total moment).
class Forces : public ::testing::Test {
protected:
    void section(const char* kod, float N, float Mx, float My, float Vx, float Vy) {
        chain_test::typ(r_.c, kod);
        core::Opis_przekroju(r_.qv);
        sily(r_.qv, N, Mx, My, Vx, Vy);
        r_.qv.Ms = 1.5f;
        r_.stm(0);
    }
    Report r_;
};

struct Group {
    const char* name;
    const char* kod;
    std::array<float, 4> sily;       // Mx, My, Vx, Vy as the engines were given them
    std::vector<std::string> linie;  // "63:" / "64:" for the labelled lines, "" a blank line
};

class ForceLines : public Forces, public ::testing::WithParamInterface<Group> {};

// A force the shape group offers a box for is listed also when it is 0; any other force is listed
// when the engines were given it (not 0 as qvsys.siw carries it, three decimals): a member handed
// over by the frame program keeps a tee's My and Vx, which (55) and (56) take. Each label stands
// before the first of its lines; a blank line before two shear forces. Ms 1.5 always.
TEST_P(ForceLines, TheGroupsAndEveryForceGiven) {
    const Group& p = GetParam();
    section(p.kod, -10, p.sily[0], p.sily[1], p.sily[2], p.sily[3]);
    ASSERT_EQ(r_.build(), std::nullopt);
    std::vector<std::string> oczekiwane;
    for (const std::string& l : p.linie) {
        if (l.starts_with("63:") || l.starts_with("64:"))
            oczekiwane.push_back(r_.qv.Teksty[std::stoul(l.substr(0, 2))] + std::string(kSpacje10) +
                                 l.substr(3));
        else
            oczekiwane.push_back(l.empty() ? " " : std::string(kSpacje20) + l);
    }
    EXPECT_EQ(r_.g().Sily_od, 20);
    EXPECT_EQ(r_.lines(20, r_.g().Sily_do), oczekiwane);
    EXPECT_EQ(r_.g().Wyboczenie_od, r_.g().Sily_do + 1);
    EXPECT_EQ(r_.g().Biezacy_wiersz, r_.g().Sily_do + 2);
    // On paper the same force lines, each label once.
    RecordingPrinter drukarka;
    r_.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r_.okno().Drukuj(drukarka, fixed_time()));
    const std::vector<std::string> wydruk = drukarka.all_lines();
    for (const std::string& l : p.linie) {
        if (l.empty()) continue;
        const std::string wartosc = l.starts_with("6") ? l.substr(3) : l;
        EXPECT_TRUE(std::any_of(wydruk.begin(), wydruk.end(),
                                [&](const std::string& w) { return w.ends_with(wartosc); }))
            << wartosc << ::testing::PrintToString(wydruk);
    }
    for (const char* nazwa : {"Mx=", "My=", "Vx=", "Vy="}) {
        const bool w_tabeli = std::any_of(p.linie.begin(), p.linie.end(), [&](const std::string& l) {
            return l.find(nazwa) != std::string::npos;
        });
        const bool na_papierze = std::any_of(wydruk.begin(), wydruk.end(), [&](const std::string& w) {
            return w.find(nazwa) != std::string::npos;
        });
        EXPECT_EQ(na_papierze, w_tabeli) << nazwa << ::testing::PrintToString(wydruk);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ForceLines,
    ::testing::Values(
        Group{"Tee", "tnor", {0, 0, 0, 0}, {"63:Mx=0.0 kNm", "Ms=1.5 kNm", "64:Vy=0.0 kN"}},
        // The tee of a hand-over: N 100, Mx 5, My 2, Vx 100, Vy 20.
        Group{"TeeHandedOver",
              "tnor",
              {5, 2, 100, 20},
              {"63:Mx=5.0 kNm", "My=2.0 kNm", "Ms=1.5 kNm", "", "64:Vx=100.0 kN", "Vy=20.0 kN"}},
        Group{"TeeMyAlone",
              "tnor",
              {0, 2, 0, 0},
              {"63:Mx=0.0 kNm", "My=2.0 kNm", "Ms=1.5 kNm", "64:Vy=0.0 kN"}},
        Group{"TeeVxAlone",
              "tnor",
              {0, 0, 0.005f, 0},
              {"63:Mx=0.0 kNm", "Ms=1.5 kNm", "", "64:Vx=0.005 kN", "Vy=0.0 kN"}},
        // 0.0004 is carried to the engines as 0.000: no force given.
        Group{"TeeMyWrittenAsZero",
              "tnor",
              {0, 0.0004f, 0, 0},
              {"63:Mx=0.0 kNm", "Ms=1.5 kNm", "64:Vy=0.0 kN"}},
        Group{"Angle", "krow", {0, 0, 0, 0}, {"Ms=1.5 kNm"}},
        Group{"AngleGivenMy", "krow", {0, 20, 0, 0}, {"63:My=20.0 kNm", "Ms=1.5 kNm"}},
        Group{"ISection",
              "dipe",
              {10, 20, 30, 40},
              {"63:Mx=10.0 kNm", "My=20.0 kNm", "Ms=1.5 kNm", "", "64:Vx=30.0 kN", "Vy=40.0 kN"}},
        Group{"ISectionWithoutForces",
              "dipe",
              {0, 0, 0, 0},
              {"63:Mx=0.0 kNm", "My=0.0 kNm", "Ms=1.5 kNm", "", "64:Vx=0.0 kN", "Vy=0.0 kN"}},
        Group{"TwoIBranches",
              "w2dt",
              {10, 20, 0, 40},
              {"63:Mx=10.0 kNm", "My=20.0 kNm", "Ms=1.5 kNm", "64:Vy=40.0 kN"}},
        Group{"TwoIBranchesGivenVx",
              "w2dt",
              {10, 20, 30, 40},
              {"63:Mx=10.0 kNm", "My=20.0 kNm", "Ms=1.5 kNm", "", "64:Vx=30.0 kN", "Vy=40.0 kN"}},
        Group{"TwoChannels",
              "w2c1",
              {10, 20, 30, 0},
              {"63:Mx=10.0 kNm", "My=20.0 kNm", "Ms=1.5 kNm", "64:Vx=30.0 kN"}},
        Group{"FourAngles", "w4k1", {10, 20, 0, 0}, {"63:Mx=10.0 kNm", "My=20.0 kNm", "Ms=1.5 kNm"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every force line starts in the left column, the tees' shear line too (it started left of the
// canvas's margin, at its very edge); values stand 100 pixels right of the left column.
TEST_F(Forces, ColumnsOfTheForceLines) {
    section("tnor", -10, 10, 0, 0, 40);
    r_.build();
    const auto etykieta = r_.printed(r_.qv.Teksty[64]);
    ASSERT_TRUE(etykieta);
    EXPECT_DOUBLE_EQ(etykieta->at.x, 20);
    const auto wartosc = r_.printed("Vy=40.0 kN");
    ASSERT_TRUE(wartosc);
    EXPECT_DOUBLE_EQ(wartosc->at.x, 120);
    EXPECT_DOUBLE_EQ(wartosc->at.y, etykieta->at.y);
    EXPECT_DOUBLE_EQ(r_.printed(r_.qv.Teksty[63])->at.x, 20);
}

// With e = 0 group 2 stores the Ms line alone, at line 20.
TEST_F(Forces, AngleWithoutEccentricityStoresOnlyMs) {
    section("krow", -10, 0, 0, 0, 0);
    r_.build();
    EXPECT_EQ(r_.g().Sily_do, 20);
    EXPECT_EQ(r_.g().Wyboczenie_od, 21);
    EXPECT_EQ(r_.g().Biezacy_wiersz, 22);
}

struct Ey {
    const char* name;
    const char* kod;
    float Vy;
    bool linia;
};

class EccentricityOfVy : public Forces, public ::testing::WithParamInterface<Ey> {};

// Every channel whose axes the engines exchange (crow too) shows e of Vy when |Vy| > 0.001.
TEST_P(EccentricityOfVy, OfChannels) {
    const Ey& p = GetParam();
    section(p.kod, 0, 0, 0, 0, p.Vy);
    r_.qv.Mimosrod_Vy = 25;
    r_.build();
    const std::string ey = std::string(kSpacje20) + "ey= 25 mm";
    EXPECT_EQ(r_.line(r_.g().Sily_do) == ey, p.linia) << r_.line(r_.g().Sily_do);
    EXPECT_EQ(r_.printed("ey= 25 mm").has_value(), p.linia);
}

// The eccentricity as the check took it, with its decimals, on the screen and the printout
// ("ey= 13 mm" after a check with 12.5 mm); a whole one as before.
TEST_F(Forces, EccentricityOfVyAsTyped) {
    for (const auto& [e, shown] : {std::pair{12.5f, "ey= 12.5 mm"}, std::pair{-7.25f, "ey= -7.25 mm"},
                                   std::pair{25.0f, "ey= 25 mm"}}) {
        SCOPED_TRACE(shown);
        section("cnor", 0, 0, 0, 0, 5);
        r_.qv.Mimosrod_Vy = e;
        ASSERT_EQ(r_.build(), std::nullopt);
        EXPECT_EQ(r_.line(r_.g().Sily_do), std::string(kSpacje20) + shown);
        EXPECT_TRUE(r_.printed(shown).has_value());
        RecordingPrinter drukarka;
        r_.services.input_answers.push_back("Zadanie 1");
        ASSERT_TRUE(r_.okno().Drukuj(drukarka, fixed_time()));
        const std::vector<std::string> wydruk = drukarka.all_lines();
        EXPECT_TRUE(std::any_of(wydruk.begin(), wydruk.end(), [&](const std::string& l) {
            return l.ends_with(shown);
        })) << ::testing::PrintToString(wydruk);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EccentricityOfVy,
    ::testing::Values(Ey{"Cnor", "cnor", -0.002f, true}, Ey{"CnorSmall", "cnor", 0.001f, false},
                      Ey{"Crow", "crow", -0.002f, true}, Ey{"CrowSmall", "crow", 0.001f, false},
                      Ey{"WeldedChannel", "cspw", 5, true}, Ey{"ISection", "dipe", 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Side {
    const char* name;
    float strona, ruchoma;
    int tekst_ruchu, tekst_strony;  // 0: none
};

class PointForce : public Forces, public ::testing::WithParamInterface<Side> {};

// The side of the web in the point-force dialog's code: 1 the tensioned side (text 95), 2 the
// compressed side (text 94), 0 not asked (nothing).
TEST_P(PointForce, ItsLinesEndWithTheSide) {
    const Side& p = GetParam();
    section("dipe", -10, 10, 0, 0, 0);
    r_.qv.Sila_na_srodnik = core::kTak;
    r_.qv.Sily[5] = 150;
    r_.qv.Sily[6] = p.ruchoma;
    r_.qv.Sily[7] = 1250;
    r_.qv.Sily[8] = p.strona;
    r_.build();
    const auto& T = r_.qv.Teksty;
    const int n = r_.g().Sily_do;
    EXPECT_EQ(r_.line(n - 1), T[90] + "150 kN");
    const std::string druga =
        T[91] + "1 250 mm" + T[p.tekst_ruchu] + (p.tekst_strony ? T[p.tekst_strony] : "");
    EXPECT_EQ(r_.line(n), std::string(kSpacje10) + druga);
    const auto wydruk = r_.printed(druga);
    ASSERT_TRUE(wydruk);
    EXPECT_DOUBLE_EQ(wydruk->at.x, 28);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointForce,
                         ::testing::Values(Side{"Tension", 1, 1, 92, 95}, Side{"Compression", 2, 0, 93, 94},
                                           Side{"NotAsked", 0, 0, 93, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// N, the moments, the torsional moment and the shear forces with the decimals they were given,
// which qvsys.siw carries to the engines (three at most), in each form of the report; a whole
// force as before, with its one decimal. A check computed with N = -500.25 kN read "-500.3 kN",
// Mx = 12.345 kNm "12.3", Ms = 0.125 kNm "0.1".
TEST(ForceDecimals, EveryFormShowsTheForcesAsGiven) {
    struct Case {
        const char* name;
        bool comma;
        std::array<float, 6> sily;            // N, Mx, My, Vx, Vy, Ms
        std::array<const char*, 6> pokazane;  // as given
    };
    const Case cases[] = {
        {"Decimals",
         false,
         {-500.25f, 12.345f, -3.5f, 0.125f, 40.75f, 0.125f},
         {"-500.25", "12.345", "-3.5", "0.125", "40.75", "0.125"}},
        {"Comma",
         true,
         {-1250.5f, -0.04f, 7.25f, 12.5f, -0.5f, 2.35f},
         {"-1 250,5", "-0,04", "7,25", "12,5", "-0,5", "2,35"}},
        {"Whole", false, {-500, 10, 20, 30, 40, 2}, {"-500.0", "10.0", "20.0", "30.0", "40.0", "2.0"}},
    };
    Report z_kropka(support::Locale::point()), z_przecinkiem(support::Locale::comma());
    for (Report* r : {&z_kropka, &z_przecinkiem}) {
        ipe300(r->c);
        core::Opis_przekroju(r->qv);
        r->stm(0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report& r = c.comma ? z_przecinkiem : z_kropka;
        r.services.messages.clear();
        const auto& s = c.sily;
        sily(r.qv, s[0], s[1], s[2], s[3], s[4]);
        r.qv.Ms = s[5];
        ASSERT_EQ(r.build(), std::nullopt);
        const auto& T = r.qv.Teksty;
        const auto& p = c.pokazane;
        const std::string N = T[62] + p[0] + " kN" + T[3];
        const std::vector<std::string> sil = {
            "Mx=" + std::string(p[1]) + " kNm", "My=" + std::string(p[2]) + " kNm",
            "Ms=" + std::string(p[5]) + " kNm", "Vx=" + std::string(p[3]) + " kN",
            "Vy=" + std::string(p[4]) + " kN"};
        // Stored: N closes the steel block, the forces the group's lines of an I section.
        EXPECT_EQ(r.line(r.g().Stal_do), N);
        const std::vector<std::string> zapisane = r.lines(r.g().Sily_od, r.g().Sily_do);
        for (const std::string& l : sil)
            EXPECT_TRUE(std::any_of(zapisane.begin(), zapisane.end(),
                                    [&](const std::string& z) { return z.ends_with(l); }))
                << l << ::testing::PrintToString(zapisane);
        std::vector<std::string> linie = sil;
        linie.push_back(N);
        expect_in_every_form(r, linie);
    }
}

// P and its loaded length with the decimals they were given, in each form of the report: the
// stored line (which the text file and the document take), the screen, the printout, the text
// file and the document. A check computed with P = 80.5 kN read "P = 81 kN".
TEST(PointForceDecimals, EveryFormShowsTheForceAsGiven) {
    struct Case {
        const char* name;
        bool comma;
        float P, Co;
        const char *shown_P, *shown_Co;  // as given; a whole number with its group blank
    };
    const Case cases[] = {
        {"Half", false, 80.5f, 100.4f, "80.5", "100.4"},
        {"Comma", true, 80.4f, 150.25f, "80,4", "150,25"},
        {"SmallForceShortLength", false, 2.4f, 0.5f, "2.4", "0.5"},
        {"Whole", false, 80, 100, "80", "100"},
        {"WholeWithGroupBlanks", false, 12345, 1250, "12 345", "1 250"},
        // A length of 0 shows its 0, not an empty place ("c =  mm").
        {"NoLength", false, 150, 0, "150", "0"},
    };
    // An IPE 300 under N and Mx, one report folder for each separator, built anew for each case.
    Report z_kropka(support::Locale::point()), z_przecinkiem(support::Locale::comma());
    for (Report* r : {&z_kropka, &z_przecinkiem}) {
        ipe300(r->c);
        core::Opis_przekroju(r->qv);
        sily(r->qv, -10, 10, 0, 0, 0);
        r->stm(0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report& r = c.comma ? z_przecinkiem : z_kropka;
        r.services.messages.clear();
        r.qv.Sila_na_srodnik = core::kTak;
        r.qv.Sily[5] = c.P;
        r.qv.Sily[6] = 0;
        r.qv.Sily[7] = c.Co;
        r.qv.Sily[8] = 2;
        ASSERT_EQ(r.build(), std::nullopt);
        const auto& T = r.qv.Teksty;
        const std::string sila = T[90] + c.shown_P + " kN";
        const std::string dlugosc = T[91] + c.shown_Co + " mm" + T[93] + T[94];
        const int n = r.g().Sily_do;
        EXPECT_EQ(r.line(n - 1), sila);
        EXPECT_EQ(r.line(n), std::string(kSpacje10) + dlugosc);
        expect_in_every_form(r, {sila, dlugosc});
    }
}

// One word for one thing: the report names the point force as the point-force dialog (QV7) let
// the user choose it, "Ruchoma" or "Stacjonarna".
TEST_F(Forces, PointForceNamedByTheDialogsWord) {
    dialogs::QV7 okno(r_.qv, r_.c.ctx, nullptr);
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(T[92], ", siła " + okno.Option1[0]->text().toLower().toStdString());
    EXPECT_EQ(T[93], ", siła " + okno.Option1[1]->text().toLower().toStdString());
    EXPECT_EQ(T[93], ", siła stacjonarna");
}

// The section's type picture stands at (225, 190) or, where the steel, the axial force or the
// forces beside it run further, right of them, and the next block starts below it: no text lies
// under it, nor under the sketch of a multi-branch member, which moves along, and no label left of
// the margin. A long axial force and a long loaded length of a point force ran under it.
TEST_F(Forces, TypePictureStandsClearOfTheText) {
    struct Case {
        const char* name;
        const char* kod;
        std::array<float, 5> sily;  // N, Mx, My, Vx, Vy
        bool sila_skupiona;
    };
    const Case cases[] = {
        {"ShortLines", "dtss", {-10, 0, 0, 0, 0}, false},
        {"LongAxialForce", "dtss", {-1250.525f, 12.345f, -3.5f, 0.125f, 40.75f}, false},
        {"LongLoadedLength", "dtss", {-540.185f, -15.136f, 0, 0, 0}, true},
        {"Tee", "teos", {-1250.525f, 5, 2, 100, 20}, false},
        {"TwoIBranches", "w2dt", {-1250.525f, 10, 20, 0, 40}, false},
        {"FourAngles", "w4k1", {-1250.525f, 10, 20, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report r;
        chain_test::typ(r.c, c.kod);
        core::Opis_przekroju(r.qv);
        sily(r.qv, c.sily[0], c.sily[1], c.sily[2], c.sily[3], c.sily[4]);
        r.qv.Ms = 1.5f;
        if (c.sila_skupiona) {
            r.qv.Sila_na_srodnik = core::kTak;
            r.qv.Sily[5] = 20;
            r.qv.Sily[6] = 1;
            r.qv.Sily[7] = 1250.25f;
            r.qv.Sily[8] = 1;
        }
        // A section check, so that the results part follows the forces.
        r.qv.Rodzaj_sprawdzenia = 1;
        r.stm(0);
        r.results_not_computed();
        ASSERT_EQ(r.build(), std::nullopt);
        const report::ObrazRaportu& p4 = r.model().obrazek(report::Obrazek::Picture4);
        ASSERT_TRUE(p4.widoczny);
        EXPECT_GE(p4.polozenie.x, 225);
        EXPECT_EQ(p4.polozenie.y, 190);
        EXPECT_EQ(screen_overlaps(r), std::vector<std::string>{});
        // Within the canvas.
        const double szerokosc = r.canvas().scale_width();
        EXPECT_LE(p4.polozenie.x + p4.obraz.width_px + 2, szerokosc);
        const report::ObrazRaportu& p7 = r.model().obrazek(report::Obrazek::Picture7);
        if (p7.widoczny) {
            EXPECT_LE(p7.polozenie.x + p7.obraz.width_px + 2, szerokosc);
        }
    }
}

// The type picture the check run saved is shown for a type that has one, never for a rolled one.
TEST_F(Forces, TypePicture) {
    section("dtss", -10, 0, 0, 0, 0);
    r_.build();
    const report::ObrazRaportu& p4 = r_.model().obrazek(report::Obrazek::Picture4);
    EXPECT_TRUE(p4.widoczny);
    EXPECT_EQ(p4.zrodlo, "qvrys3.bmp");
    EXPECT_GT(p4.obraz.width_px, 1);

    Report walcowany;
    chain_test::typ(walcowany.c, "dipe");
    walcowany.stm(0);
    walcowany.build();
    EXPECT_FALSE(walcowany.model().obrazek(report::Obrazek::Picture4).widoczny);
}

}  // namespace
}  // namespace report_testing
