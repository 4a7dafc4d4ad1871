// The buckling block of a compressed member, with a qvsys.slu as the buckling engine leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/core/section_description.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

using chain_test::sily;
using report::kSpacje10;

// A member check of the type under N = -100 kN, 3000 mm about both axes as typed; the engine's
// file says 3500 mm and factors 1.5 and 0.7 (line 20: factors 0.91, 0.52, 0.73).
class Buckling : public ::testing::Test {
protected:
    void member(const char* kod) {
        chain_test::typ(r_.c, kod);
        sily(r_.qv, -100, 0, 0, 0, 0);
        r_.qv.Rodzaj_sprawdzenia = 0;
        r_.qv.Dl_wybocz = {3000, 3000, 2000};
        r_.qv.Mi = {1, 1, 1};
        r_.qv.Nr_mi = {1, 4};
        r_.stm(0);
        Slu s;
        s.mu_x = 1.5f, s.L_x = 3500, s.mu_y = 0.7f, s.L_y = 3500, s.mu_t = 0.85f, s.L_t = 2500;
        s.phi_x = 0.91f, s.phi_y = 0.52f, s.phi_t = 0.73f;
        r_.slu(s);
    }
    // The subscript printed after the μ of a line: the text right after the Greek "m".
    std::vector<std::string> subscripts_after_mu() const {
        std::vector<std::string> out;
        const auto t = r_.texts();
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].font.name == "Symbol" && t[i].text == "m") out.push_back(t[i + 1].text);
        return out;
    }
    Report r_;
};

// Buttons 1 and 4: the pictures GB21 and GB24, the lengths (x as typed, y as the engine used it),
// the plain factors of the engine's file (μ 1.5 shown as "1.5") and no brace lines.
TEST_F(Buckling, PlainSupportCases) {
    member("dnor");
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = r_.qv.Teksty;
    const report::GraniceBlokow& g = r_.g();
    EXPECT_EQ(g.Wyboczenie_od, g.Sily_do + 1);
    EXPECT_EQ(r_.line(g.Wyboczenie_od), " ");
    EXPECT_EQ(r_.lines(g.Sily_do + 2, g.Wyboczenie_do),
              (std::vector<std::string>{T[7], T[1] + "X: L= 3 000 mm", std::string(kSpacje10) + "mix= 1.5",
                                        T[1] + "Y: L= 3 500 mm", std::string(kSpacje10) + "miy = 0.7"}));
    EXPECT_EQ(g.Wyboczenie_dane_do, g.Sily_do + 3);
    // The engine's values stay in the shared state; its buckling factors in the model.
    EXPECT_FLOAT_EQ(r_.qv.Mi[0], 1.5f);
    EXPECT_FLOAT_EQ(r_.qv.Dl_wybocz[1], 3500);
    EXPECT_FLOAT_EQ(r_.qv.Mi[2], 0.85f);
    EXPECT_FLOAT_EQ(r_.model().Fi_wyboczenia[1], 0.52f);
    // Markers of the factor lines and their pieces.
    EXPECT_EQ(r_.model().Linie_greckie[4], g.Sily_do + 4);
    EXPECT_EQ(r_.model().Kawalki_greckie[10], "x = 1.5");
    EXPECT_EQ(r_.model().Linie_greckie[6], g.Wyboczenie_do);
    EXPECT_EQ(r_.model().Kawalki_greckie[12], "y = 0.7");
    EXPECT_EQ(r_.model().Linie_greckie[5], 0);
    EXPECT_EQ(r_.model().Linie_greckie[8], 0);  // no torsional buckling of a rolled I-section
    EXPECT_EQ(r_.model().Linie_greckie[9], 0);
    // Pictures and captions.
    const report::ObrazRaportu& x = r_.model().obrazek(report::Obrazek::Picture5x);
    const report::ObrazRaportu& y = r_.model().obrazek(report::Obrazek::Picture5y);
    EXPECT_EQ(x.zrodlo, "GB21.bmp");
    EXPECT_EQ(y.zrodlo, "GB24.bmp");
    EXPECT_EQ(x.plik, "qvrys4.bmp");
    EXPECT_EQ(y.plik, "qvrys5.bmp");
    EXPECT_EQ(x.polozenie, (ui::Point{300, 345}));
    EXPECT_EQ(y.polozenie, (ui::Point{385, 345}));
    EXPECT_TRUE(fs::exists(r_.c.folder() / "qvrys4.bmp"));
    EXPECT_TRUE(fs::exists(r_.c.folder() / "qvrys5.bmp"));
    const auto podpis = r_.printed(T[11] + "X" + std::string(11, ' ') + T[11] + "Y");
    ASSERT_TRUE(podpis);
    EXPECT_EQ(podpis->at, (ui::Point{280, 435}));
    EXPECT_EQ(subscripts_after_mu(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(r_.model().Liczba_opisow_stezen[0], 0);
}

// A frame member about x (sway frame) with two braces at each end: the ten brace lines of code 6
// before its frame factor line; the brace code stays in the shared state.
TEST_F(Buckling, FrameMemberWithTwoBracesAtEachEnd) {
    member("dipe");
    core::QV11& qv = r_.qv;
    qv.Nr_mi[0] = 5;
    qv.Rodzaj_ramy[0] = 1;
    qv.Schemat_ramy[0] = 1;
    qv.Stezenia_k1[0] = 2;
    qv.Stezenia_k2[0] = 2;
    // Brace s of end e of axis x: entry 2·(2e + s) of the brace tables.
    qv.Stezenie_J = {8356, 0, 5790, 0, 3892, 0, 1943, 0};
    qv.Stezenie_dl = {6000, 0, 4500, 0, 12000, 0, 3000, 0};
    qv.Stezenie_podparcie = {1, 0, 2, 0, 2, 0, 1, 0};
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = qv.Teksty;
    EXPECT_EQ(qv.Kod_stezen, 6);
    EXPECT_EQ(r_.model().obrazek(report::Obrazek::Picture5x).zrodlo, "GL4.bmp");
    const std::vector<std::string> stezenia = {T[120] + "1: 2",
                                               T[121] + "1:   J=8 356 cm4    L=6 000 mm",
                                               T[123],
                                               T[121] + "2:   J=5 790 cm4    L=4 500 mm",
                                               T[122],
                                               T[120] + "2: 2",
                                               T[121] + "1:   J=3 892 cm4    L=12 000 mm",
                                               T[122],
                                               T[121] + "2:   J=1 943 cm4    L=3 000 mm",
                                               T[123]};
    ASSERT_EQ(r_.model().Liczba_opisow_stezen[0], 10);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(r_.model().Opis_stezen[0][static_cast<std::size_t>(k)],
                  stezenia[static_cast<std::size_t>(k - 1)]);
    const int od = r_.g().Wyboczenie_dane_do + 1;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(r_.line(od + k), std::string(kSpacje10) + stezenia[static_cast<std::size_t>(k)]);
    // The frame factor line: text 8 of a sway frame, μ with two decimals.
    EXPECT_EQ(r_.line(od + 10), std::string(kSpacje10) + T[8] + " mix= 1.50");
    EXPECT_EQ(r_.model().Linie_greckie[5], od + 10);
    EXPECT_EQ(r_.model().Kawalki_greckie[10], std::string(kSpacje10) + T[8] + " ");
    EXPECT_EQ(r_.model().Kawalki_greckie[11], "x = 1.50");
    EXPECT_EQ(r_.model().Linie_greckie[4], 0);
    const auto linia = r_.printed(stezenia[1]);
    ASSERT_TRUE(linia);
    EXPECT_DOUBLE_EQ(linia->at.x, 45);
}

// The brace lines belong to the report that listed them: the next report, of a member in
// tension, keeps none for printing to take.
TEST_F(Buckling, NextReportKeepsNoBraceLines) {
    member("dipe");
    core::QV11& qv = r_.qv;
    qv.Nr_mi[0] = 5;
    qv.Rodzaj_ramy[0] = 1;
    qv.Stezenia_k1[0] = 1;
    qv.Stezenie_J = {8356, 0, 0, 0, 0, 0, 0, 0};
    qv.Stezenie_dl = {6000, 0, 0, 0, 0, 0, 0, 0};
    qv.Stezenie_podparcie = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(r_.build(), std::nullopt);
    ASSERT_EQ(r_.model().Liczba_opisow_stezen[0], 3);
    qv.Sily[0] = 100;
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_EQ(r_.model().Liczba_opisow_stezen[0], 0);
    EXPECT_EQ(r_.model().Opis_stezen[0][1], "");
}

// A frame member without braces that is the upper segment of a two-segment column (case 18):
// image 4 of imlSlupysmuk and text 129 after its buckling length.
TEST_F(Buckling, TwoSegmentColumn) {
    member("dipe");
    r_.qv.Nr_mi[0] = 7;
    r_.qv.Odcinek_slupa[0] = 18;
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_EQ(r_.model().obrazek(report::Obrazek::Picture5x).zrodlo, "imlSlupysmuk04.bmp");
    EXPECT_EQ(r_.model().Podpis_schematu[0], r_.qv.Teksty[129]);
    EXPECT_EQ(r_.line(r_.g().Sily_do + 3), r_.qv.Teksty[1] + "X: L= 3 000 mm" + r_.qv.Teksty[129]);
}

// An unequal angle buckles about its principal axes: x' and y', captions 10 blanks apart.
TEST_F(Buckling, AngleHasPrimedAxes) {
    member("knro");
    r_.build();
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[4]), std::string(kSpacje10) + "mix'= 1.5");
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[6]), std::string(kSpacje10) + "miy' = 0.7");
    EXPECT_EQ(subscripts_after_mu(), (std::vector<std::string>{"x'", "y'"}));
    EXPECT_TRUE(r_.printed(T[11] + "X'" + std::string(10, ' ') + T[11] + "Y'"));
}

// Lengths, factors and braces the user typed show the decimals the engines took, on the screen and
// on paper (3125.5 mm showed "3 126", a factor of 0.875 "0.88"); the buckling engine's factor of a
// frame member keeps its two decimals.
TEST_F(Buckling, TypedDecimalsShowAsTheEnginesTookThem) {
    member("dtsn");
    core::QV11& qv = r_.qv;
    qv.Dl_wybocz[0] = 3125.5f;
    Slu s;
    s.mu_x = 0.875f, s.L_x = 3125.5f, s.mu_y = 0.85f, s.L_y = 3125.125f, s.mu_t = 0.875f, s.L_t = 2500.75f;
    r_.slu(s);
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = qv.Teksty;
    const report::GraniceBlokow& g = r_.g();
    EXPECT_EQ(r_.lines(g.Sily_do + 3, g.Sily_do + 6),
              (std::vector<std::string>{T[1] + "X: L= 3 125.5 mm", std::string(kSpacje10) + "mix= 0.875",
                                        T[1] + "Y: L= 3 125.125 mm", std::string(kSpacje10) + "miy = 0.85"}));
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[8]), T[10] + "fi= 2 500.75 mm");
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[9]), "mifi= 0.875");

    RecordingPrinter drukarka;
    r_.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r_.okno().Drukuj(drukarka, fixed_time()));
    const std::vector<std::string> wydruk = drukarka.all_lines();
    const auto has = [&](const std::string& koniec) {
        return std::any_of(wydruk.begin(), wydruk.end(),
                           [&](const std::string& l) { return l.ends_with(koniec); });
    };
    for (const char* koniec :
         {"X: L= 3 125.5 mm", "Y: L= 3 125.125 mm", " = 0.875", " = 0.85", " = 2 500.75 mm"})
        EXPECT_TRUE(has(koniec)) << koniec << " in " << ::testing::PrintToString(wydruk);
}

TEST_F(Buckling, BracesAsTyped) {
    member("dipe");
    core::QV11& qv = r_.qv;
    qv.Nr_mi[0] = 7;
    qv.Rodzaj_ramy[0] = 2;
    qv.Stezenia_k1[0] = 1;
    qv.Stezenia_k2[0] = 0;
    qv.Stezenie_J = {1943.25f, 0, 0, 0, 0, 0, 0, 0};
    qv.Stezenie_dl = {3000.5f, 0, 0, 0, 0, 0, 0, 0};
    qv.Stezenie_podparcie = {1, 0, 0, 0, 0, 0, 0, 0};
    Slu s;
    s.mu_x = 1.2345f;  // the engine's own factor of a frame member: two decimals
    r_.slu(s);
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = qv.Teksty;
    EXPECT_EQ(r_.model().Opis_stezen[0][2], T[121] + "1:   J=1 943.25 cm4    L=3 000.5 mm");
    EXPECT_EQ(r_.model().Kawalki_greckie[11], "x = 1.23");
}

// A factor the user typed is marked with text 78 on the canvas and in the list.
TEST_F(Buckling, FactorTypedByTheUser) {
    member("dipe");
    r_.qv.Mi_zmienione[0] = core::kTak;
    r_.build();
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[4]), std::string(kSpacje10) + "mix= 1.5" + T[78]);
    EXPECT_EQ(r_.model().Kawalki_greckie[10], std::string(kSpacje10) + "x = 1.5" + T[78]);
    EXPECT_TRUE(r_.printed(T[78]));
}

// The welded I of unequal flanges buckles in torsion too: its two lines carry markers 8 and 9.
TEST_F(Buckling, TorsionalBucklingLines) {
    member("dtsn");
    r_.build();
    const auto& T = r_.qv.Teksty;
    const int m8 = r_.model().Linie_greckie[8], m9 = r_.model().Linie_greckie[9];
    ASSERT_GT(m8, 0);
    EXPECT_EQ(m9, m8 + 1);
    EXPECT_EQ(m9, r_.g().Wyboczenie_do);
    EXPECT_EQ(r_.line(m8), T[10] + "fi= 2 500 mm");
    EXPECT_EQ(r_.line(m9), "mifi= 0.850");
    EXPECT_EQ(r_.model().Kawalki_greckie[14], T[10]);
    EXPECT_EQ(r_.model().Kawalki_greckie[15], "= 2 500 mm");
    EXPECT_EQ(r_.model().Kawalki_greckie[16], "= 0.850");
}

// The cross of two angles: text 86 after each buckling length, y without a prime.
TEST_F(Buckling, CrossOfTwoAngles) {
    member("w2k7");
    r_.build();
    const auto& T = r_.qv.Teksty;
    const int x = r_.g().Sily_do + 3;
    EXPECT_EQ(r_.line(x + 1), T[86]);
    EXPECT_EQ(r_.g().Wyboczenie_dane_do, x + 1);
    EXPECT_EQ(r_.line(x + 3), T[1] + "Y: L= 3 500 mm");
    EXPECT_EQ(r_.line(x + 4), T[86]);
    EXPECT_EQ(r_.line(r_.model().Linie_greckie[6]), std::string(kSpacje10) + "miy = 0.7");
}

// Only a member under compression has the block; without it the list goes on two lines below the
// forces.
TEST_F(Buckling, NoneWithoutCompression) {
    member("dipe");
    r_.qv.Sily[0] = 0;
    r_.c.remove("qvsys.slu");
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_EQ(r_.g().Wyboczenie_dane_do, 0);
    EXPECT_EQ(r_.g().Wyboczenie_do, 0);
    EXPECT_FALSE(r_.model().obrazek(report::Obrazek::Picture5x).widoczny);
}

// The scheme pictures stand beside the block, clear of every text, and the next block starts below
// their captions. Short forces leave the block's heading above the pictures' places: they stay at
// (300, 345) and (385, 345), the captions at (280, 435). A long forces block (a welded tee under
// every force, its total moment and its type picture) lowers the block: the pictures stand level
// with its heading. A length line of a two-segment column beside them ("... - dolny odcinek słupa
// dwuodcinkowego") takes them right of it. The end moments of a tee handed over with My (the
// heading "MOMENTY ZGINAJĄCE ..." and "Maks. moment w środkowym przedziale pręta M = 2.5 kNm") ran
// under the X picture. On paper the pictures with their captions go below a line they would
// cover, and a later line below them: no page has text under them.
TEST_F(Buckling, SchemesStandClearOfTheText) {
    struct Case {
        const char* name;
        const char* kod;
        int rekord;                 // catalogue record of a rolled section; 0 welded
        std::array<float, 5> sily;  // N, Mx, My, Vx, Vy
        double e_cm;                // eccentricity of N: the total moment
        core::Integer odcinek_y;    // two-segment column case about y; -1 none
        bool sila_skupiona;         // a point force on the web: two lines more
        bool momenty_y;             // the end moments about y: case 3 with the middle moment My
        bool nizej;                 // the pictures level with the heading, below their place
        bool w_prawo;               // the pictures right of their place
    };
    const Case cases[] = {
        {"ShortForces", "dipe", 11, {-200, 0, 0, 0, 0}, 0, -1, false, false, false, false},
        {"TeeHandedOverWithMy", "tipe", 11, {-200, 0, 2.5f, 0, 0}, 0, -1, false, true, false, false},
        {"LongForcesBlock", "teos", 0, {-1250.525f, 5, 2.5f, 100, 20}, 5, -1, true, true, true, false},
        {"TwoSegmentColumn", "dipe", 11, {-200, 0, 0, 0, 0}, 0, 19, false, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Report r;
        core::QV11& qv = r.qv;
        if (k.rekord > 0)
            chain_test::rolled(r.c, k.kod, k.kod[0] == 't' ? 3 : 1, 3, k.rekord, "IPE300");
        else
            chain_test::typ(r.c, k.kod);
        core::Opis_przekroju(qv);
        sily(qv, k.sily[0], k.sily[1], k.sily[2], k.sily[3], k.sily[4]);
        qv.Ms = 1.5f;
        qv.Rodzaj_sprawdzenia = 0;
        qv.Dl_wybocz = {3000, 3000, 3000};
        qv.Mi = {1, 1, 1};
        qv.Nr_mi = {1, static_cast<core::Integer>(k.odcinek_y >= 0 ? 7 : 1)};
        qv.Odcinek_slupa[1] = std::max<core::Integer>(k.odcinek_y, 0);
        if (k.sila_skupiona) {
            qv.Sila_na_srodnik = core::kTak;
            qv.Sily[5] = 20, qv.Sily[6] = 1, qv.Sily[7] = 1250.25f, qv.Sily[8] = 1;
        }
        r.stm(k.e_cm);
        r.results_not_computed();
        r.slu({});
        if (k.momenty_y) {
            qv.Interakcja_rodzaj = {0, 3};
            qv.Interakcja_M2 = {{{0, 0}, {0, k.sily[2]}}};
            qv.Moment_srodkowy = {0, core::kTak};
            exchange::InteractionResults wyniki;
            wyniki.compression = true;
            wyniki.Mby_kNm = exchange::Real(k.sily[2]);
            r.write(
                "qvsys.int",
                exchange::write_interaction_results({"0", "0.0", "0.0", "3", "0.0", "2.5"}, wyniki).bytes());
        }
        ASSERT_EQ(r.build(), std::nullopt) << ::testing::PrintToString(r.services.message_texts());
        const auto& T = qv.Teksty;
        const report::ObrazRaportu& x = r.model().obrazek(report::Obrazek::Picture5x);
        const report::ObrazRaportu& y = r.model().obrazek(report::Obrazek::Picture5y);
        const auto naglowek = r.printed(T[7]);
        const auto podpis = r.printed(T[11] + "X" + std::string(11, ' ') + T[11] + "Y");
        ASSERT_TRUE(naglowek && podpis && x.widoczny && y.widoczny);
        // Never above the heading.
        EXPECT_GE(x.polozenie.y, naglowek->at.y);
        if (k.nizej) {
            EXPECT_GT(naglowek->at.y, 345);
            EXPECT_LT(x.polozenie.y, naglowek->at.y + 1);
        } else {
            EXPECT_EQ(x.polozenie.y, 345);
        }
        if (k.w_prawo) {
            EXPECT_GT(x.polozenie.x, 300);
        } else {
            EXPECT_EQ(x.polozenie.x, 300);
        }
        // One block: Y 85 px right of X, the captions 20 px left of X and 90 px below it.
        EXPECT_EQ(y.polozenie, (ui::Point{x.polozenie.x + 85, x.polozenie.y}));
        EXPECT_EQ(podpis->at, (ui::Point{x.polozenie.x - 20, x.polozenie.y + 90}));
        ui::RecordingCanvas miara;
        miara.set_scale_mode(ui::ScaleMode::pixels);
        miara.set_font(podpis->font);
        const double prawa_podpisu = podpis->at.x + miara.text_width(podpis->text);
        const double dol_podpisu = podpis->at.y + miara.text_height();
        EXPECT_LE(std::max(prawa_podpisu, y.polozenie.x + y.obraz.width_px + 2), r.canvas().scale_width());
        // No line of the block beside the captions reaches them; every text after them stands below.
        bool po_podpisie = false;
        for (const ui::RecordedText& t : r.texts()) {
            if (t.text == podpis->text) {
                po_podpisie = true;
                continue;
            }
            const std::size_t koniec = t.text.find_last_not_of(' ');
            if (koniec == std::string::npos) continue;
            miara.set_font(t.font);
            const bool obok = t.at.y < dol_podpisu && t.at.y + miara.text_height() > podpis->at.y;
            if (obok) {
                EXPECT_LE(t.at.x + miara.text_width(t.text.substr(0, koniec + 1)), podpis->at.x) << t.text;
            }
            if (po_podpisie) {
                EXPECT_GE(t.at.y, dol_podpisu) << t.text;
            }
        }
        EXPECT_EQ(screen_overlaps(r), std::vector<std::string>{});

        // On paper the pictures and their captions go below any line they would cover, and a
        // later line below them.
        RecordingPrinter drukarka;
        r.services.input_answers.push_back("Zadanie 1");
        ASSERT_TRUE(r.okno().Drukuj(drukarka, fixed_time()));
        for (int s = 1; s <= drukarka.page_count(); ++s)
            EXPECT_EQ(drukarka.overlaps(s), std::vector<std::string>{}) << "page " << s;
        const auto schemat = drukarka.piece(T[11] + "X" + std::string(18, ' ') + T[11] + "Y");
        ASSERT_TRUE(schemat);
        EXPECT_EQ(schemat->at.x, 123);
        EXPECT_GE(schemat->at.y, 156);
    }
}

}  // namespace
}  // namespace report_testing
