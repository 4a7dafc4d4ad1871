// The diagram page's plot commands: title block, data, load list with factor captions,
// reactions, pictures and extremes; a long list carried to a further page; the task name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/beam_single/beam_page.h"
#include "beams.h"
#include "page_fixture.h"

namespace beam_single {
namespace {

using namespace beam_test;

// The records of the load list (X 109) with their texts, from the first heading on.
std::vector<Zapis> lista(const std::vector<Zapis>& z) {
    std::vector<Zapis> out;
    for (const Zapis& r : z)
        if (r.rekord.rfind("3,109.,", 0) == 0 && r.tekst != "OBCIĄŻENIA:") out.push_back(r);
    return out;
}

std::vector<std::string> y_listy(const std::vector<Zapis>& z) {
    std::vector<std::string> y;
    for (const Zapis& r : lista(z)) y.push_back(pola(r.rekord)[2]);
    return y;
}

using StronaBelki = PageTest;

TEST_F(StronaBelki, OneForceUnderACommaLocale) {
    // One force of 1 kN at midspan: RA = RB = 0.5 kN.
    auto d = belka(0, 0, 6000);
    sila(d, 1, 3000);
    const auto z = strona(d);
    const auto begin =
        std::find_if(z.begin(), z.end(), [](const Zapis& r) { return r.tekst == "OBCIĄŻENIA:"; });
    ASSERT_NE(begin, z.end());
    const std::vector<Zapis> want = {
        {"3,109.,57.0,1,,3.4,1.,0.,0,0,0,400,5", "OBCIĄŻENIA:"},
        {"3,109.,61.5,1,,3.2,1.,0.,0,0,0,400,5", "Siły:"},
        {"3,109.,65.0,1,,3.0,1.,0.,0,0,0,400,5", "P = 1,0 kN, a = 3000 mm"},
        {"3,,,1,,3.0,1.,0.,0,0,0,400,2", ", g"},
        {"3,,@1,1,,2.5,1.,0.,0,0,0,400,5", "f,P1"},
        {"3,,@-1,1,,3.0,1.,0.,0,0,0,400,5", " = 1,000"},
        {"3,5.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RA = 0,5 / 0,5 kN"},
        {"3,41.,195.,1,,3.5,1.,0.,0,0,0,400,5", "RB = 0,5 / 0,5 kN"},
    };
    ASSERT_GE(z.end() - begin, static_cast<long>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(begin[static_cast<long>(i)].rekord, want[i].rekord) << i;
        EXPECT_EQ(begin[static_cast<long>(i)].tekst, want[i].tekst) << i;
    }
}

TEST_F(StronaBelki, TwoDistributedLoadsAndAMomentStandWhereTheListPutsThem) {
    auto d = belka(0, 0, 6000);
    obciazenie(d, 0, 3000, 2.5f, 2.5f, 1.1f);
    obciazenie(d, 3000, 6000, 0, 4);
    moment(d, 10, 1500);
    const auto z = strona(d);
    EXPECT_EQ(y_listy(z), (std::vector<std::string>{"61.5", "65.0", "68.5", "73.0", "76.5", "81.0", "84.5"}));
    const auto l = lista(z);
    EXPECT_EQ(l[0].tekst, "Obciążenia ciągłe:");
    EXPECT_EQ(l[1].tekst, "qa = 2,5 kN/m, a = 0 mm");
    EXPECT_EQ(l[2].tekst, "qb = 2,5 kN/m, b = 3000 mm");
    EXPECT_EQ(l[5].tekst, "Momenty skupione:");
    EXPECT_EQ(l[6].tekst, "M = 10,0 kNm, a = 1500 mm");
    // The factor caption of the first load follows its qb line.
    const auto qb = std::find_if(z.begin(), z.end(), [&](const Zapis& r) { return r.tekst == l[2].tekst; });
    EXPECT_EQ(qb[2].tekst, "f,q1");
    EXPECT_EQ(qb[3].tekst, " = 1,100");
}

// The span and the loads as typed, decimals included, as the beam was computed (a force at
// 1250.5 mm was printed at 1251, a load of 12.125 kN/m as 12.13).
TEST_F(StronaBelki, TypedDecimalsArePrintedAsTyped) {
    auto d = belka(0, 0, 6000.5f);
    obciazenie(d, 250.5f, 5750.25f, 12.75f, 8.125f);
    sila(d, 12.125f, 1250.5f);
    moment(d, 7.25f, 3000.75f);
    const auto z = strona(d);
    const auto l = lista(z);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[1].tekst, "qa = 12,75 kN/m, a = 250,5 mm");
    EXPECT_EQ(l[2].tekst, "qb = 8,125 kN/m, b = 5750,25 mm");
    EXPECT_EQ(l[4].tekst, "P = 12,125 kN, a = 1250,5 mm");
    EXPECT_EQ(l[6].tekst, "M = 7,25 kNm, a = 3000,75 mm");
    const auto L = std::find_if(z.begin(), z.end(),
                                [](const Zapis& r) { return r.tekst && r.tekst->starts_with("L  = "); });
    ASSERT_NE(L, z.end());
    EXPECT_EQ(L->tekst, "L  = 6 000,5 mm");
}

TEST_F(StronaBelki, NumbersInRecordsCarryAPointWhateverTheLocale) {
    auto d = belka(1, 1, 6000);
    obciazenie(d, 0, 6000, 2.5f, 2.5f, 1.15f);
    sila(d, 1.25f, 2500, 1.35f);
    for (const Zapis& r : strona(d)) {
        const auto f = pola(r.rekord);
        // A decimal comma would split a number into one field more.
        const std::size_t pol = f[0] == "3" ? 13 : f[0] == "5" ? 5 : f.size();
        EXPECT_EQ(f.size(), pol) << r.rekord;
        // A line point: X and Y with their point, then the pen flag and maybe a pen.
        if (f[0] == "1") {
            EXPECT_TRUE(f.size() == 4 || f.size() == 5) << r.rekord;
            EXPECT_NE(f[1].find('.'), std::string::npos) << r.rekord;
            EXPECT_NE(f[2].find('.'), std::string::npos) << r.rekord;
        }
    }
}

struct Reakcja {
    Integer lewa, prawa;
    std::vector<std::string> rekordy;  // the reaction records in order
    std::vector<std::string> teksty;
};

class ReakcjeNaStronie : public PageTest, public ::testing::WithParamInterface<Reakcja> {};

TEST_P(ReakcjeNaStronie, FollowTheSupportType) {
    auto d = belka(GetParam().lewa, GetParam().prawa, 3000);
    sila(d, 10, 3000, 1.2f);
    if (GetParam().prawa != 2) d.Sila_a[1] = 1500;
    std::vector<std::string> rekordy, teksty;
    for (const Zapis& r : strona(d))
        if (r.tekst && (r.tekst->rfind("R", 0) == 0 || r.tekst->rfind("M", 0) == 0) &&
            r.tekst->find(" = ") == 2) {
            rekordy.push_back(pola(r.rekord)[1] + "," + pola(r.rekord)[2]);
            teksty.push_back(r.tekst->substr(0, 5));
        }
    EXPECT_EQ(rekordy, GetParam().rekordy);
    EXPECT_EQ(teksty, GetParam().teksty);
}

INSTANTIATE_TEST_SUITE_P(
    Typy, ReakcjeNaStronie,
    ::testing::Values(
        Reakcja{0, 0, {"5.,195.", "41.,195."}, {"RA = ", "RB = "}},
        Reakcja{1, 0, {"5.,195.", "41.,195.", "5.,200."}, {"RA = ", "RB = ", "MA = "}},
        Reakcja{1, 1, {"5.,195.", "41.,195.", "5.,200.", "42.,200."}, {"RA = ", "RB = ", "MA = ", "MB = "}},
        Reakcja{1, 2, {"5.,195.", "42.,200."}, {"RA = ", "MA = "}}));

TEST_F(StronaBelki, CantileverPageAsByHand) {
    // Cantilever L = 3 m, P = 10 kN at the tip, factor 1.2: RA 10 / 12 kN, MA −30 / −36 kNm at the
    // clamp (sample 1, 0 mm), the largest moment 0 at the tip (3 000 mm); with E = 205 GPa,
    // EJ = 20500 × 8356 kNcm2 = 17 129.8 kNm2 and w = PL³/(3EJ) = 270/51389 m = 0.53 cm at the tip.
    auto d = belka(1, 2, 3000);
    d.E_belki = kE205;
    sila(d, 10, 3000, 1.2f);
    const auto z = strona(d);
    const auto tekst = [&](const std::string& rekord) -> std::string {
        for (const Zapis& r : z)
            if (r.rekord == rekord) return r.tekst.value_or("");
        return "(none)";
    };
    // The title block's frame, then its texts.
    const std::vector<std::string> ramka = {"1,177.,0.,1", "1,177.,30.,1", "1,0.,30.,1",   "1,0.,0.,1",
                                            "1,0.,15.,0",  "1,177.,15.,1", "1,143.,15.,0", "1,143.,30.,1"};
    for (std::size_t i = 0; i < ramka.size(); ++i) EXPECT_EQ(z[i].rekord, ramka[i]);
    EXPECT_EQ(tekst("3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5"), "KASTREL 2007 - statyka");
    EXPECT_EQ(tekst("3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5"), "Hala magazynowa");
    EXPECT_EQ(tekst("3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5"), "05/03/24     14:07");
    EXPECT_EQ(tekst("3,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5"), "Strona 1");
    EXPECT_EQ(tekst("3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5"), "Belka B-1");
    EXPECT_EQ(tekst("3,40.0,39.0,1,,6.0,1.,0.,0,0,0,400,5"), "S T A T Y K A    B E L K I");
    EXPECT_EQ(tekst("3,134.,44.0,1,,3.1,1.,0.,0,0,0,400,5"), "L  = 3 000 mm");
    EXPECT_EQ(tekst("3,134.,48.0,1,,3.1,1.,0.,0,0,0,400,5"), "Jx = 8 356,0 cm4");
    EXPECT_EQ(tekst("3,134.,52.0,1,,3.1,1.,0.,0,0,0,400,5"), "E  = 205 GPa");
    EXPECT_EQ(tekst("3,5.,195.,1,,3.5,1.,0.,0,0,0,400,5"), "RA = 10,0 / 12,0 kN");
    EXPECT_EQ(tekst("3,42.,200.,1,,3.5,1.,0.,0,0,0,400,5"), "MA = -30,0 / -36,0 kNm");
    const std::string folder = std::filesystem::absolute(ctx.program_dir).generic_string();
    EXPECT_EQ(tekst("5,2.0,45.0,104.0,70.0"), folder + "/belka1.bmp");
    EXPECT_EQ(tekst("5,2.0,130.0,104.0,50.0"), folder + "/belka2.bmp");
    EXPECT_EQ(tekst("3,7.,210.0,1,,3.5,1.,0.,0,0,0,400,5"),
              "max.: 0,0 kNm w odległości ok. 3 000 mm od lewej podpory.");
    EXPECT_EQ(tekst("3,7.,215.0,1,,3.5,1.,0.,0,0,0,400,5"),
              "min.: -36,0 kNm w odległości ok. 0 mm od lewej podpory.");
    EXPECT_EQ(tekst("3,1.0,220.0,1,,3.5,1.,0.,0,0,0,400,5"),
              "Max. ugięcie: 0,53 cm w odległości ok. 3 000 mm od lewej podpory.");
    EXPECT_EQ(tekst("3,7.,235.0,1,,3.5,1.,0.,0,0,0,400,5"),
              "min.: -30,0 kNm w odległości ok. 0 mm od lewej podpory.");
    EXPECT_EQ(tekst("3,1.0,190.0,1,,3.5,1.,0.,0,0,0,400,5"), "REAKCJE (charakterystyczne/obliczeniowe):");
    // One page only.
    EXPECT_TRUE(std::none_of(z.begin(), z.end(), [](const Zapis& r) { return r.rekord == "10"; }));
}

TEST_F(StronaBelki, TheTenthMomentsCaptionTakesTwoDigits) {
    auto d = belka(0, 0, 6000);
    for (int i = 0; i < 10; ++i) moment(d, 1, 500.0f * static_cast<Single>(i + 1));
    const auto z = strona(d);
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const Zapis& r) { return r.tekst == "f,M10"; }));
}

TEST_F(StronaBelki, ALongLoadListGoesOnToASecondPage) {
    // 7 distributed loads, 10 forces, 10 moments: without a second page the list ran to Y 213.5
    // into the lower block (Y 205 to 235).
    auto d = belka(0, 0, 6000);
    for (int i = 0; i < 7; ++i) obciazenie(d, 0, 6000, 1, 1, 1.2f);
    for (int i = 0; i < 10; ++i) sila(d, 2, 600.0f * static_cast<Single>(i), 1.3f);
    for (int i = 0; i < 10; ++i) moment(d, 1, 600.0f * static_cast<Single>(i), 1.1f);
    const auto z = strona(d);

    // Every load is printed once, with its caption.
    const auto ile = [&](const std::string& prefix) {
        return std::count_if(z.begin(), z.end(),
                             [&](const Zapis& r) { return r.tekst && r.tekst->rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(ile("qa = "), 7);
    EXPECT_EQ(ile("qb = "), 7);
    EXPECT_EQ(ile("P = "), 10);
    EXPECT_EQ(ile("M = "), 10);
    for (const char* kind : {"q", "P", "M"})
        for (int n = 1; n <= (std::string(kind) == "q" ? 7 : 10); ++n)
            EXPECT_EQ(std::count_if(z.begin(), z.end(),
                                    [&](const Zapis& r) {
                                        return r.tekst == "f," + std::string(kind) + std::to_string(n);
                                    }),
                      1)
                << kind << n;

    // One page break; on page 1 no list line or caption reaches below Y 205.
    const auto przerwa = std::find_if(z.begin(), z.end(), [](const Zapis& r) { return r.rekord == "10"; });
    ASSERT_NE(przerwa, z.end());
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const Zapis& r) { return r.rekord == "10"; }), 1);
    const std::vector<Zapis> strona1(z.begin(), przerwa), strona2(przerwa + 1, z.end());
    for (const Zapis& r : lista(strona1)) EXPECT_LE(std::stod(pola(r.rekord)[2]) + 1.0, 205.0) << *r.tekst;

    // Page 2 repeats the title block with its own page number, the list's heading and the heading
    // of the group it continues, from Y 61.5.
    EXPECT_EQ(strona2.front().rekord, "1,177.,0.,1");
    EXPECT_TRUE(
        std::any_of(strona2.begin(), strona2.end(), [](const Zapis& r) { return r.tekst == "Strona 2"; }));
    EXPECT_TRUE(
        std::any_of(strona2.begin(), strona2.end(), [](const Zapis& r) { return r.tekst == "OBCIĄŻENIA:"; }));
    const auto l2 = lista(strona2);
    ASSERT_FALSE(l2.empty());
    EXPECT_EQ(pola(l2.front().rekord)[2], "61.5");
    EXPECT_EQ(l2.front().tekst, "Momenty skupione:");
    // The pages are numbered 1 and 2 from the count (1 here); writing the page takes no number, the
    // print sequence moves the count on once the renderer printed them.
    EXPECT_TRUE(
        std::any_of(strona1.begin(), strona1.end(), [](const Zapis& r) { return r.tekst == "Strona 1"; }));
    EXPECT_EQ(qv.Numer_strony, 1);
    // The pictures and the lower block stay on page 1.
    EXPECT_TRUE(
        std::none_of(strona2.begin(), strona2.end(), [](const Zapis& r) { return r.rekord[0] == '5'; }));
}

// The page takes the number the next printed page takes (7), in run mode 1 too; the report's
// header lines are the report's and stay as they were.
TEST_F(StronaBelki, ThePageTakesTheNextPageNumberAndLeavesTheReportsHeader) {
    auto d = belka(0, 0, 6000);
    sila(d, 10, 3000);
    const auto r = oblicz(d, qv.Tytul_programu);
    ASSERT_TRUE(r.ok());
    qv.Numer_strony = 7;
    qv.Naglowek[6] = "01/02/24     09:15     Strona    6";
    const auto naglowek = qv.Naglowek;
    for (const int tryb : {0, 1}) {
        qv.Tryb_pracy = static_cast<Integer>(tryb);
        std::ostringstream out;
        Rysunek_belki(out, r.value(), nazwa_zadania, qv, ctx, now);
        const auto z = zapisy(out.str());
        EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const Zapis& x) { return x.tekst == "Strona 7"; }));
        EXPECT_EQ(qv.Numer_strony, 7);
        EXPECT_EQ(qv.Naglowek, naglowek);
    }
}

// The calculator asks for its own task name, whatever the report's (or the other calculator's)
// is, in run mode 1 too: the page carries the name asked for it, the report keeps its own.
TEST_F(StronaBelki, TheTaskNameIsTheCalculatorsOwn) {
    auto d = belka(0, 0, 6000);
    sila(d, 10, 3000);
    const auto r = oblicz(d, qv.Tytul_programu);
    ASSERT_TRUE(r.ok());
    const auto nazwa_na_stronie = [&] {
        std::ostringstream out;
        Rysunek_belki(out, r.value(), nazwa_zadania, qv, ctx, now);
        for (const Zapis& x : zapisy(out.str()))
            if (x.rekord == "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5") return x.tekst.value_or("");
        return std::string("(none)");
    };
    // A name given: no prompt.
    EXPECT_EQ(nazwa_na_stronie(), "Belka B-1");
    EXPECT_TRUE(services.input_prompts.empty());
    // None yet: asked for; a cancelled prompt leaves it empty and asks again.
    nazwa_zadania.clear();
    qv.Tryb_pracy = 1;
    services.input_answers = {std::nullopt, std::string("Strop nad parterem")};
    EXPECT_EQ(nazwa_na_stronie(), "");
    EXPECT_EQ(nazwa_na_stronie(), "Strop nad parterem");
    EXPECT_EQ(nazwa_zadania, "Strop nad parterem");
    EXPECT_EQ(services.input_prompts.size(), 2u);
    EXPECT_EQ(qv.Nazwa_zadania, "Raport R-1");
    EXPECT_EQ(qv.Naglowek[7], "Raport R-1");
}

// Under the diagrams' heading each curve's colour and what it shows, in its unit: strokes in pens
// 2 to 4 coloured as the picture draws the curves, the texts in pen 1, and pen 1 again after.
TEST_F(StronaBelki, TheDiagramsLegendNamesEachCurveAndItsUnit) {
    auto d = belka(0, 0, 6000);
    sila(d, 10, 3000);
    const auto z = strona(d);
    const auto piora = std::find_if(z.begin(), z.end(), [](const Zapis& r) { return r.rekord == "11,8"; });
    ASSERT_NE(piora, z.end());
    ASSERT_GE(z.end() - piora, 9);
    // Black, magenta (128, 0, 128), light magenta (255, 0, 255), green (0, 128, 0) as 00BBGGRR.
    const std::vector<std::string> kolory = {"00000000", "00800080", "00FF00FF", "00008000",
                                             "00000000", "00000000", "00000000", "00000000"};
    for (std::size_t i = 0; i < kolory.size(); ++i)
        EXPECT_EQ(piora[static_cast<long>(i + 1)].rekord, kolory[i]);
    std::vector<std::string> opisy, kreski;
    for (auto r = piora + 9; r != z.end() && r->rekord.rfind("3,1.0,187.0", 0) != 0; ++r) {
        if (r->tekst && pola(r->rekord)[2] == "125.0") opisy.push_back(*r->tekst);
        if (pola(r->rekord)[0] == "1") kreski.push_back(r->rekord);
    }
    EXPECT_EQ(opisy, (std::vector<std::string>{"M charakt. [kNm]", "M obl. [kNm]", "ugięcie [cm]"}));
    EXPECT_EQ(kreski, (std::vector<std::string>{"1,1.0,124.0,0,2", "1,6.0,124.0,1,2", "1,36.0,124.0,0,3",
                                                "1,41.0,124.0,1,3", "1,71.0,124.0,0,4", "1,76.0,124.0,1,4",
                                                "1,1.0,124.0,0,1"}));
}

TEST(Wspolczynnik, CaptionOfTheThirdForceAndTheLineStep) {
    std::ostringstream out;
    PlotFile plik(out);
    Single y = 65.0f;
    Pisz_wspolczynnik(plik, y, 1.1f, 3, "P", support::Locale::comma());
    EXPECT_EQ(out.str(),
              "3,,,1,,3.0,1.,0.,0,0,0,400,2\r\n, g\r\n"
              "3,,@1,1,,2.5,1.,0.,0,0,0,400,5\r\nf,P3\r\n"
              "3,,@-1,1,,3.0,1.,0.,0,0,0,400,5\r\n = 1,100\r\n");
    EXPECT_FLOAT_EQ(y, 66.0f);
    // The number takes as many digits as it has: the tenth moment.
    std::ostringstream dziesiaty;
    PlotFile plik10(dziesiaty);
    Pisz_wspolczynnik(plik10, y, 1.1f, 10, "M", support::Locale::comma());
    EXPECT_NE(dziesiaty.str().find("\r\nf,M10\r\n"), std::string::npos);
}

}  // namespace
}  // namespace beam_single
