// The lateral-torsional buckling data, the end moments of a bent member, and the holes or the
// eccentric connection of a weakened section.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/interaction_file.h"

namespace report_testing {
namespace {

using chain_test::sily;
using report::kSpacje10;

class MemberCheck : public ::testing::Test {
protected:
    void member(const char* kod, float N, float Mx, float My) {
        chain_test::typ(r_.c, kod);
        sily(r_.qv, N, Mx, My, 0, 0);
        r_.qv.Rodzaj_sprawdzenia = 0;
        r_.stm(0);
        r_.slu({});
    }
    // Lateral-torsional buckling about x: beam without bracing, l1 4000 mm, the load case, fork
    // supports, the end moment M2.
    void lateral(float przypadek, float M2) {
        r_.qv.Zwichrzenie = 1;
        auto& d = r_.qv.Dane_zwichrzenia;
        d[2] = 2;
        d[3] = przypadek;
        d[4] = 1;
        d[5] = M2;
        d[6] = 4000;
    }
    Report r_;
};

// Load case 4 (a linearly varying moment) with M2 = 15 kNm: the load line carries "  M2= 15.0 kNm",
// and M2 is said there only. Another load case with an end moment gives M2 a line of its own after
// the end restraint.
TEST_F(MemberCheck, LateralTorsionalBucklingData) {
    const auto& T = r_.qv.Teksty;
    for (const auto& [przypadek, wiersz] : {std::pair{2.0f, T[22]}, std::pair{3.0f, T[23]}}) {
        member("dipe", -100, 40, 0);
        lateral(przypadek, 15);
        ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
        const report::GraniceBlokow& g = r_.g();
        EXPECT_EQ(r_.lines(g.Zwichrzenie_od, g.Zwichrzenie_do),
                  (std::vector<std::string>{T[13] + "X:", T[15] + "1 = 4 000 mm", T[17], wiersz, T[29],
                                            "M2= 15.0 kNm"}))
            << przypadek;
    }
    member("dipe", -100, 40, 0);
    lateral(4, 15);
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const report::GraniceBlokow& g = r_.g();
    EXPECT_EQ(g.Zwichrzenie_od, g.Wyboczenie_do + 1);
    EXPECT_EQ(r_.lines(g.Zwichrzenie_od, g.Zwichrzenie_do),
              (std::vector<std::string>{T[13] + "X:", T[15] + "1 = 4 000 mm", T[17], T[24] + "  M2= 15.0 kNm",
                                        T[29]}));
    // l1 with its subscript on the canvas.
    const auto l = r_.printed(T[15]);
    ASSERT_TRUE(l);
    const auto indeks = r_.printed("1");
    ASSERT_TRUE(indeks);
    EXPECT_DOUBLE_EQ(indeks->at.y, std::round(l->at.y) + 4);
    EXPECT_FALSE(r_.model().obrazek(report::Obrazek::Picture6).widoczny);
}

// |M2| = 0.01 is no end moment; the diaphragm case names yc; a welded section adds its welding;
// a confirmed load position adds ao and the dialog's sketch.
TEST_F(MemberCheck, LateralTorsionalBucklingDetails) {
    member("dtss", -100, 40, 0);
    r_.qv.Przekroj[1] = core::Slot::integer(2);
    lateral(6, 0.01f);
    r_.qv.Dane_zwichrzenia[2] = 3;
    r_.qv.Dane_zwichrzenia[7] = 150;
    r_.qv.Dane_zwichrzenia[8] = 120;
    r_.qv.Dane_zwichrzenia[9] = 1;
    r_.qv.Polozenie_obciazenia = core::kTak;
    r_.copy_picture("Gz17.bmp", "Gzsys.bmp");
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(r_.lines(r_.g().Zwichrzenie_od + 2, r_.g().Zwichrzenie_do),
              (std::vector<std::string>{T[18] + "120" + T[19], T[26] + T[25], T[29],
                                        T[32] + "150" + T[33] + "o)", T[35]}));
    const report::ObrazRaportu& p6 = r_.model().obrazek(report::Obrazek::Picture6);
    EXPECT_TRUE(p6.widoczny);
    EXPECT_EQ(p6.zrodlo, "Gzsys.bmp");
    EXPECT_DOUBLE_EQ(p6.polozenie.x, 365);
    // Its top stands 15 pixels above the line below the load-position line.
    const auto ao = r_.printed(")");
    ASSERT_TRUE(ao);
    EXPECT_GT(p6.polozenie.y, ao->at.y - 15);
}

// The lengths, positions and the end moment as typed in the wizard, with their decimals, as Zelmor
// took them (l1 3125.5 mm showed "3 126", M2 12.25 kNm "12.3"), on screen and, since the printout
// writes these lines itself, on paper too (where they stayed rounded), in the text file and in the
// document.
TEST_F(MemberCheck, LateralTorsionalBucklingDataAsTyped) {
    member("dtss", -100, 40, 0);
    chain_test::welded_i(r_.c, 50, 25, 1.6f, 1);  // dimensions the printout draws, and its welding
    lateral(6, 12.25f);
    r_.qv.Dane_zwichrzenia[2] = 3;
    r_.qv.Dane_zwichrzenia[6] = 3125.5f;
    r_.qv.Dane_zwichrzenia[7] = 150.75f;
    r_.qv.Dane_zwichrzenia[8] = 120.5f;
    r_.qv.Polozenie_obciazenia = core::kTak;
    r_.copy_picture("Gz17.bmp", "Gzsys.bmp");
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(r_.lines(r_.g().Zwichrzenie_od + 1, r_.g().Zwichrzenie_do),
              (std::vector<std::string>{T[15] + "1 = 3 125.5 mm", T[18] + "120.5" + T[19], T[26] + T[25],
                                        T[29], "M2= 12.25 kNm", T[32] + "150.75" + T[33] + "o)", T[34]}));
    expect_in_every_form(r_, {" = 3 125.5 mm", T[18] + "120.5" + T[19], "M2= 12.25 kNm"});
}

// A member in tension has no buckling block: the heading stands three lines below the forces.
TEST_F(MemberCheck, LateralTorsionalBucklingOfAMemberInTension) {
    member("dipe", 100, 40, 0);
    lateral(4, 15);
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_EQ(r_.g().Zwichrzenie_od, r_.g().Sily_do + 3);
    EXPECT_EQ(r_.line(r_.g().Zwichrzenie_od), r_.qv.Teksty[13] + "X:");
}

struct Bending {
    const char* name;
    float Mx, My;
    bool blok;
};

class BendingBlock : public MemberCheck, public ::testing::WithParamInterface<Bending> {};

// A moment above 0.01 kNm (strictly) under compression.
TEST_P(BendingBlock, ShownForAMomentAbove001) {
    const Bending& p = GetParam();
    member("dipe", -100, p.Mx, p.My);
    r_.qv.Interakcja_rodzaj = {1, 0};
    r_.qv.Interakcja_M2[0][0] = 12;
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_EQ(r_.model().Zginanie_jest, p.blok);
    EXPECT_EQ(r_.g().Zginanie_od != 0, p.blok);
}

INSTANTIATE_TEST_SUITE_P(Cases, BendingBlock,
                         ::testing::Values(Bending{"MyAbove", 0.005f, 0.02f, true},
                                           Bending{"MyAtThreshold", 0.005f, 0.01f, false},
                                           Bending{"NoMoment", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end-moment cases of both axes as the bending block lists them, with the equivalent moment
// each axis's (58) took as Zelmor wrote it (qvsys.int lines 12 and 13, in Zelmor's axes): case 3
// shows the end moment M2 as given, or the largest moment in the middle part, then the equivalent
// moment; cases 4 and 6 (6 without a text of its own: a blank line) the moment itself. The middle
// and the equivalent moment carry the sign of the axis's applied moment, the sign the user gave:
// the end-moment dialog proposes the middle moment as -M, the sign of its diagram.
struct KoncoweMomenty {
    const char* nazwa;
    const char* kod;
    float Mx, My;
    std::array<core::Integer, 2> rodzaj;
    std::array<std::array<float, 2>, 2> M2;
    std::array<core::Integer, 2> srodkowy;
    std::optional<double> Mbx_zelmora, Mby_zelmora;
    // The lines after the heading: text number (0 a blank line, -1 "X", -2 "Y") and value.
    std::vector<std::pair<int, const char*>> linie;
};

const KoncoweMomenty kKoncoweMomenty[] = {
    // x: M2 = 20 of M = 40, (0.55 + 0.45 * 20 / 40) * 40 = 31 kNm by table 12 (a); y: the middle
    // moment 18 kNm.
    {"EndAndMiddleMoment",
     "dipe",
     40,
     20,
     {3, 3},
     {{{20, 0}, {0, 18}}},
     {0, core::kTak},
     31,
     18,
     {{-1, ""}, {40, ""}, {43, "20.0"}, {131, "31.0"}, {-2, ""}, {40, ""}, {41, "18.0"}, {131, "18.0"}}},
    // The cantilever (m = 2) and the member held against buckling (m=0.0): the moment itself.
    {"CantileverAndMuZero",
     "dipe",
     40,
     20,
     {4, 6},
     {{{40, 0}, {20, 0}}},
     {0, 0},
     40,
     20,
     {{-1, ""}, {42, ""}, {43, "40.0"}, {131, "40.0"}, {-2, ""}, {0, ""}, {131, "20.0"}}},
    // The middle moment accepted as the dialog proposed it (-70 for Mx 70) and one typed +18 for
    // My -20: each in the sign of its applied moment; the end moment M2 -20 of Mx -40 as given.
    {"MiddleMomentsInTheAppliedSign",
     "dipe",
     70,
     -20,
     {3, 3},
     {{{0, -70}, {0, 18}}},
     {core::kTak, core::kTak},
     70,
     18,
     {{-1, ""}, {40, ""}, {41, "70.0"}, {131, "70.0"}, {-2, ""}, {40, ""}, {41, "-18.0"}, {131, "-18.0"}}},
    {"EndMomentOfANegativeMoment",
     "dipe",
     -40,
     0,
     {3, 0},
     {{{-20, 0}, {0, 0}}},
     {0, 0},
     31,
     std::nullopt,
     {{-1, ""}, {40, ""}, {43, "-20.0"}, {131, "-31.0"}}},
    // A channel: Zelmor's y is the member's x.
    {"ChannelAxesCrossed",
     "cnor",
     10,
     0,
     {3, 0},
     {{{10, 0}, {0, 0}}},
     {0, 0},
     std::nullopt,
     10,
     {{-1, ""}, {40, ""}, {43, "10.0"}, {131, "10.0"}}},
    // Moments typed with decimals show them, as qvsys.int carried them to Zelmor ("12.3" and "18.1"
    // before); the equivalent moments Zelmor computed keep one decimal. x: M2 = 12.25 of
    // M = 40.5, (0.55 + 0.45 * 12.25 / 40.5) * 40.5 = 27.7875 kNm; y: the middle moment 18.125.
    {"TypedWithDecimals",
     "dipe",
     40.5f,
     20,
     {3, 3},
     {{{12.25f, 0}, {0, 18.125f}}},
     {0, core::kTak},
     27.7875,
     18.125,
     {{-1, ""}, {40, ""}, {43, "12.25"}, {131, "27.8"}, {-2, ""}, {40, ""}, {41, "18.125"}, {131, "18.1"}}},
    // No equivalent moment written (not computed): no line for it.
    {"NotComputed",
     "dipe",
     40,
     0,
     {3, 0},
     {{{0, 40}, {0, 0}}},
     {core::kTak, 0},
     std::nullopt,
     std::nullopt,
     {{-1, ""}, {40, ""}, {41, "40.0"}}},
};

class BendingBlockMoments : public ::testing::TestWithParam<KoncoweMomenty> {};

TEST_P(BendingBlockMoments, ListedWithTheEquivalentMoment) {
    const KoncoweMomenty& k = GetParam();
    Report r;
    chain_test::typ(r.c, k.kod);
    sily(r.qv, -100, k.Mx, k.My, 0, 0);
    r.qv.Rodzaj_sprawdzenia = 0;
    r.stm(0);
    r.slu({});
    r.qv.Interakcja_rodzaj = k.rodzaj;
    r.qv.Interakcja_M2 = k.M2;
    r.qv.Moment_srodkowy = k.srodkowy;
    exchange::InteractionResults wyniki;
    wyniki.compression = true;
    if (k.Mbx_zelmora) wyniki.Mbx_kNm = exchange::Real(*k.Mbx_zelmora);
    if (k.Mby_zelmora) wyniki.Mby_kNm = exchange::Real(*k.Mby_zelmora);
    r.write("qvsys.int",
            exchange::write_interaction_results({"3", "0.0", "0.0", "3", "0.0", "0.0"}, wyniki).bytes());
    ASSERT_EQ(r.build(), std::nullopt) << ::testing::PrintToString(r.services.message_texts());

    const auto& T = r.qv.Teksty;
    const std::string s6(6, ' ');
    std::vector<std::string> oczekiwane{T[36]};
    for (const auto& [tekst, wartosc] : k.linie) {
        if (tekst == -1 || tekst == -2)
            oczekiwane.push_back(T[1] + (tekst == -1 ? "X" : "Y"));
        else if (tekst == 0)
            oczekiwane.push_back(" ");
        else
            oczekiwane.push_back(s6 + T[static_cast<std::size_t>(tekst)] + wartosc +
                                 (*wartosc ? " kNm" : ""));
    }
    EXPECT_EQ(r.lines(r.g().Zginanie_od, r.g().Zginanie_do), oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Cases, BendingBlockMoments, ::testing::ValuesIn(kKoncoweMomenty),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The equivalent moments of qvsys.int (lines 12 and 13) are read as its other results are: a line
// that is no number, or a moment no member has (beyond the largest moment the forces may have, 1e6
// kNm, or negative: the engine writes magnitudes), stops the build with the file's read error, as
// does a file cut between the two lines. A file of eleven lines, written before the moments were,
// builds without them.
TEST_F(MemberCheck, EquivalentMomentsReadAsTheFilesOtherResults) {
    struct Case {
        const char* name;
        int line;  // 12 or 13: replaced by `value`; 0: the file cut to `value` lines
        const char* value;
        const char* refused;  // the build's failure; nullptr: built
        const char* shown;    // the equivalent moment shown about x; nullptr: none
    };
    const Case cases[] = {
        {"as written", 0, "13", nullptr, "40.0"},
        {"no number", 12, "abc", "Niepoprawna liczba \"abc\" w wierszu 12", nullptr},
        {"beyond single precision", 12, "1e39", "Niepoprawna liczba \"1e39\" w wierszu 12", nullptr},
        {"no member has it", 12, "5e24", "Niepoprawna liczba \"5e24\" w wierszu 12", nullptr},
        {"negative", 12, "-40.000", "Niepoprawna liczba \"-40.000\" w wierszu 12", nullptr},
        {"just above the largest moment", 13, "1000000.5", "Niepoprawna liczba \"1000000.5\" w wierszu 13",
         nullptr},
        // The mask "## ##0.0" puts its blank before the last three digits only.
        {"the largest moment", 12, "1000000.000", nullptr, "1000 000.0"},
        {"cut between the two", 0, "12", "Próba czytania poza końcem pliku", nullptr},
        {"eleven lines, as before", 0, "11", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        member("dipe", -100, 40, 0);
        r_.qv.Interakcja_rodzaj = {4, 0};
        r_.qv.Interakcja_M2 = {{{40, 0}, {0, 0}}};
        exchange::InteractionResults wyniki;
        wyniki.compression = true;
        wyniki.Mbx_kNm = exchange::Real(40);
        const std::string plik =
            exchange::write_interaction_results({"4", "40.0", "0.0", "0", "0.0", "0.0"}, wyniki).bytes();
        std::vector<std::string> linie;
        for (std::size_t a = 0, b; (b = plik.find("\r\n", a)) != std::string::npos; a = b + 2)
            linie.push_back(plik.substr(a, b - a));
        ASSERT_EQ(linie.size(), 13u);
        if (c.line == 0) {
            linie.resize(static_cast<std::size_t>(std::stoi(c.value)));
        } else {
            std::string& l = linie[static_cast<std::size_t>(c.line - 1)];
            l = c.value + l.substr(l.find(' '));
        }
        std::string zapis;
        for (const auto& l : linie) zapis += l + "\r\n";
        r_.write("qvsys.int", zapis);
        const auto f = r_.build();
        if (c.refused) {
            ASSERT_TRUE(f);
            EXPECT_EQ(f->text, std::string("Błąd czytania pliku qvsys.int: ") + c.refused);
            continue;
        }
        ASSERT_EQ(f, std::nullopt) << f->text;
        const auto& T = r_.qv.Teksty;
        const std::vector<std::string> blok = r_.lines(r_.g().Zginanie_od, r_.g().Zginanie_do);
        std::vector<std::string> oczekiwane{T[36], T[1] + "X", "      " + T[42],
                                            "      " + T[43] + "40.0 kNm"};
        if (c.shown) oczekiwane.push_back("      " + T[131] + c.shown + " kNm");
        EXPECT_EQ(blok, oczekiwane);
    }
}

// An angle in compression and bending has no bending block.
TEST_F(MemberCheck, NoBendingBlockForAngles) {
    member("krow", -100, 5, 5);
    r_.qv.Interakcja_rodzaj = {1, 1};
    ASSERT_EQ(r_.build(), std::nullopt);
    EXPECT_FALSE(r_.model().Zginanie_jest);
    EXPECT_EQ(r_.g().Zginanie_od, 0);
}

class NetSection : public ::testing::Test {
protected:
    void section(int rodzaj, float N) {
        chain_test::typ(r_.c, "dipe");
        sily(r_.qv, N, 0, 0, 0, 0);
        r_.qv.Rodzaj_sprawdzenia = static_cast<core::Integer>(rodzaj);
    }
    Report r_;
};

// Holes in two walls: a rectangular one (D = 0 shows "0") and a staggered one. In pure tension
// the filled flag is not said, so the staggered wall takes three lines, the last ten blanks.
TEST_F(NetSection, HolesWallByWall) {
    section(2, 50);
    r_.qv.Liczba_scianek = 2;
    r_.qv.Oslabienie[2] = {0, 0, 0, 1, 0};
    r_.qv.Oslabienie[3] = {26, 85, 39, 0, 0};
    // A holes check reads no file of the engines but its sketch: no qvsys.STM is needed.
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = r_.qv.Teksty;
    const report::GraniceBlokow& g = r_.g();
    EXPECT_EQ(g.Oslabienie_od, g.Sily_do + 2);
    EXPECT_EQ(r_.lines(g.Oslabienie_od, g.Oslabienie_do),
              (std::vector<std::string>{T[103], T[108] + "1 - " + T[96] + "  " + T[98] + "D = 0 mm  ",
                                        T[108] + "2 - " + T[97],
                                        std::string(kSpacje10) + T[98] + " D1 = 26 mm   " + T[99] +
                                            " L22 = 85 mm   " + T[98] + " D2 = 39 mm",
                                        std::string(kSpacje10)}));
    const report::ObrazRaportu& p7 = r_.model().obrazek(report::Obrazek::Picture7);
    EXPECT_EQ(p7.zrodlo, "Gos5.bmp");
    EXPECT_EQ(p7.plik, "qvrys2.bmp");
    EXPECT_TRUE(fs::exists(r_.c.folder() / "qvrys2.bmp"));
}

// The sums of diameters and the zig-zag line as the holes dialog kept them and qvsys.pos carried
// them to the net-section engine, on screen, on paper, in the text file and in the document: a
// 17.5 mm hole read "D = 18 mm", a line of 85.5 mm "86".
TEST_F(NetSection, HolesAsTypedInEveryForm) {
    ipe300(r_.c);  // a profile the printout draws
    sily(r_.qv, -50, 0, 0, 0, 0);
    r_.qv.Rodzaj_sprawdzenia = 2;
    r_.qv.Liczba_scianek = 2;
    r_.qv.Oslabienie[2] = {17.5f, 0, 0, 0, 0};
    r_.qv.Oslabienie[3] = {17.5f, 85.5f, 35.25f, 1, 0};
    ASSERT_EQ(r_.build(), std::nullopt) << ::testing::PrintToString(r_.services.message_texts());
    const auto& T = r_.qv.Teksty;
    const std::string prostokatny = T[108] + "1 - " + T[96] + "  " + T[98] + "D = 17.5 mm  " + T[110];
    const std::string przestawiony =
        T[98] + " D1 = 17.5 mm   " + T[99] + " L22 = 85.5 mm   " + T[98] + " D2 = 35.25 mm";
    EXPECT_EQ(
        r_.lines(r_.g().Oslabienie_od + 1, r_.g().Oslabienie_od + 4),
        (std::vector<std::string>{prostokatny, T[108] + "2 - " + T[97], std::string(kSpacje10) + przestawiony,
                                  std::string(kSpacje10) + T[109]}));
    expect_in_every_form(r_, {prostokatny, przestawiony});
}

// Under compression the filled flag closes each wall.
TEST_F(NetSection, HolesFilledFlagInCompression) {
    section(2, -50);
    r_.qv.Liczba_scianek = 1;
    r_.qv.Oslabienie[2] = {13, 0, 0, 1, 0};
    ASSERT_EQ(r_.build(), std::nullopt);
    const auto& T = r_.qv.Teksty;
    EXPECT_EQ(r_.line(r_.g().Oslabienie_do), T[108] + "1 - " + T[96] + "  " + T[98] + "D = 13 mm  " + T[109]);
}

struct Connection {
    const char* name;
    float czesc, rodzaj, N, L2;
    std::vector<std::string> linie;  // after the heading; "#n" report text n, "P0"/"P1" the opening words
};

class EccentricConnection : public NetSection, public ::testing::WithParamInterface<Connection> {};

// The opening words follow the connected part the dialog chose (net-section table cell 2, 3):
// part 0 text 107, part 1 text 106. Hole data of row 4: D 22, L2, D2 33, not filled.
TEST_P(EccentricConnection, Lines) {
    const Connection& p = GetParam();
    section(3, p.N);
    r_.qv.Oslabienie[2][3] = p.czesc;
    r_.qv.Oslabienie[3][3] = p.rodzaj;
    r_.qv.Oslabienie[4] = {22, p.L2, 33, 0, 0};
    r_.copy_picture("imlGW2_mimosr_zamoc03.bmp", "qvrys2.bmp");
    ASSERT_EQ(r_.build(), std::nullopt);
    const auto& T = r_.qv.Teksty;
    std::vector<std::string> oczekiwane = {T[104]};
    for (std::string l : p.linie) {
        for (const auto& [znak, tekst] :
             {std::pair<std::string, std::string>{"P0", T[107] + ", "}, {"P1", T[106] + ", "}})
            if (l.starts_with(znak)) l = tekst + l.substr(2);
        std::string out;
        for (std::size_t i = 0; i < l.size();) {
            if (l[i] == '#') {
                std::size_t k = i + 1;
                while (k < l.size() && std::isdigit(static_cast<unsigned char>(l[k]))) ++k;
                out += T[static_cast<std::size_t>(std::stoi(l.substr(i + 1, k - i - 1)))];
                i = k;
            } else {
                out += l[i++];
            }
        }
        oczekiwane.push_back(out);
    }
    EXPECT_EQ(r_.lines(r_.g().Oslabienie_od, r_.g().Oslabienie_do), oczekiwane);
    EXPECT_EQ(r_.model().obrazek(report::Obrazek::Picture7).zrodlo, "qvrys2.bmp");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EccentricConnection,
    ::testing::Values(Connection{"WeldedByAFlange", 0, 1, 180, 0, {"P0#100"}},
                      Connection{"WeldedByTheWeb", 1, 1, 180, 0, {"P1#100"}},
                      Connection{
                          "SeveralBoltsInCompression", 0, 2, -20, 0, {"P0#101, #96", "#98 D = 22 mm  #110"}},
                      Connection{"SeveralBoltsInTension", 0, 2, 20, 0, {"P0#101, #96", "#98 D = 22 mm  "}},
                      Connection{"SeveralBoltsStaggered",
                                 1,
                                 2,
                                 20,
                                 70,
                                 {"P1#101, #97", "#98 D1 = 22 mm   #99 L22 = 70 mm   #98 D2 = 33 mm", ""}},
                      // The path as the hole dialog kept it (70.5 mm read "71").
                      Connection{"SeveralBoltsStaggeredWithDecimals",
                                 1,
                                 2,
                                 20,
                                 70.5f,
                                 {"P1#101, #97", "#98 D1 = 22 mm   #99 L22 = 70.5 mm   #98 D2 = 33 mm", ""}},
                      Connection{"OneBoltInCompression", 0, 3, -20, 0, {"P0#102, #96  #98D = 22 mm", "#110"}},
                      Connection{"OneBoltStaggeredInTension",
                                 0,
                                 3,
                                 20,
                                 70,
                                 {"P0#102, #97", "#98D1 = 22 mm   #99 L22 = 70 mm  #98 D2 = 33 mm", " "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The connection dialog shows an unequal angle's narrower leg first and its wider leg second: the
// opening words name the leg the user chose.
// The connection dialog stores an unequal angle's wider leg ("P. szersza") as part 0, the leg
// the net-section engine takes as its first wall, and the narrower one as part 1.
TEST(UnequalAngleConnection, NamesTheLegTheUserChose) {
    for (const auto& [czesc, ramie] :
         {std::pair{0.0f, "szerszym ramieniem"}, std::pair{1.0f, "węższym ramieniem"}}) {
        Report r;
        chain_test::typ(r.c, "knro");
        sily(r.qv, 20, 0, 0, 0, 0);
        r.qv.Rodzaj_sprawdzenia = 3;
        r.qv.Oslabienie[2][3] = czesc;
        r.qv.Oslabienie[3][3] = 1;  // welded
        r.copy_picture("imlGW2_mimosr_zamoc03.bmp", "qvrys2.bmp");
        ASSERT_EQ(r.build(), std::nullopt);
        const std::string linia = r.line(r.g().Oslabienie_od + 1);
        EXPECT_NE(linia.find(ramie), std::string::npos) << linia;
    }
}

}  // namespace
}  // namespace report_testing
