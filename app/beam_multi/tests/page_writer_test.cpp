// The continuous beam's page as plot commands, read back line by line.
#include "app/beam_multi/page_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/beam_multi/computation.h"
#include "app/beam_multi/node_table.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "beam_fixtures.h"
#include "support/text_lines.h"
#include "ui/scripted_services.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

struct Tekst {
    std::string rekord, tekst;
};

class StronaBelki : public ::testing::Test {
protected:
    StronaBelki() {
        qv_.Teksty[54] = "Strona ";
        qv_.Teksty[68] = "Kastrel 2007";
        qv_.Teksty[69] = " - statyka";
        qv_.Tytul_projektu = "Hala A";
        // The report's task name and header, which the beam's page neither takes nor changes.
        qv_.Nazwa_zadania = "Raport R-1";
        qv_.Naglowek[7] = "Raport R-1";
        qv_.Numer_strony = 3;
        ctx_.locale = support::Locale::comma();
        teraz_.tm_mday = 5;
        teraz_.tm_mon = 2;
        teraz_.tm_year = 107;
        teraz_.tm_hour = 9;
        teraz_.tm_min = 4;
        belka_.wezly = TablicaWezlow{};  // pinned ends, 6 m
        belka_.Jx_belki = kJx;
        belka_.E_belki = kE;
    }

    // The lines of the page for the beam as it stands.
    std::vector<std::string> strona() {
        const auto w = Oblicz(belka_);
        EXPECT_TRUE(w.ok());
        std::ostringstream out;
        Rysunek_belkic(out, belka_, *w, nazwa_, qv_, ctx_, teraz_);
        std::istringstream in(out.str());
        return support::read_lines(in);
    }

    // Text records whose record line starts with `poczatek`, with their text lines.
    static std::vector<Tekst> teksty(const std::vector<std::string>& linie, std::string_view poczatek) {
        std::vector<Tekst> t;
        for (std::size_t i = 0; i + 1 < linie.size(); ++i)
            if (linie[i].starts_with(poczatek)) t.push_back({linie[i], linie[i + 1]});
        return t;
    }

    core::QV11 qv_;
    ui::ScriptedServices services_;
    core::Context ctx_{"/prog", services_};
    std::tm teraz_{};
    BelkaCiagla belka_;
    std::string nazwa_ = "Belka B1";  // the calculator's own task name
};

// One q: heading 61.3, qa 64.4, qb 67.4 (+ 1.0 for the caption); forces: heading 71.7, the
// first force 74.7. Records carry points, text lines the locale's commas.
TEST_F(StronaBelki, LoadListPositions) {
    belka_.obciazenia = {{sila(20, 2.5f)}, {moment(5, 2.5f, 1.1f)}, {ciagle(10, 10, 0, 6, 1.2f)}};
    const std::vector<Tekst> lista = teksty(strona(), "3,114.,");
    ASSERT_EQ(lista.size(), 7u);
    const std::string pismo_29 = ",1,,2.9,1.,0.,0,0,0,400,5";
    EXPECT_EQ(lista[0].rekord, "3,114.,61.3,1,,3.0,1.,0.,0,0,0,400,5");
    EXPECT_EQ(lista[0].tekst, "Obciążenia ciągłe:");
    EXPECT_EQ(lista[1].rekord, "3,114.,64.4" + pismo_29);
    EXPECT_EQ(lista[1].tekst, "qa = 10,0 kN/m, a = 0 mm");
    EXPECT_EQ(lista[2].rekord, "3,114.,67.4" + pismo_29);
    EXPECT_EQ(lista[2].tekst, "qb = 10,0 kN/m, b = 6000 mm");
    EXPECT_EQ(lista[3].rekord, "3,114.,71.7" + pismo_29);
    EXPECT_EQ(lista[3].tekst, "Siły:");
    EXPECT_EQ(lista[4].rekord, "3,114.,74.7" + pismo_29);
    EXPECT_EQ(lista[4].tekst, "P = 20,0 kN, a = 2500 mm");
    EXPECT_EQ(lista[5].rekord, "3,114.,79.0" + pismo_29);  // 74.7 + 1.0 + 3.3
    EXPECT_EQ(lista[5].tekst, "Momenty skupione:");
    EXPECT_EQ(lista[6].tekst, "M = 5,0 kNm, a = 2500 mm");
}

// The loads as typed in mm, decimals included, though kept in metres.
TEST_F(StronaBelki, LoadsAsTyped) {
    belka_.obciazenia = {
        {sila(12.125f, 1.2505f)}, {moment(7.25f, 3.00075f)}, {ciagle(12.75f, 8.125f, 0.2505f, 5.75025f)}};
    const std::vector<Tekst> lista = teksty(strona(), "3,114.,");
    ASSERT_EQ(lista.size(), 7u);
    EXPECT_EQ(lista[1].tekst, "qa = 12,75 kN/m, a = 250,5 mm");
    EXPECT_EQ(lista[2].tekst, "qb = 8,125 kN/m, b = 5750,25 mm");
    EXPECT_EQ(lista[4].tekst, "P = 12,125 kN, a = 1250,5 mm");
    EXPECT_EQ(lista[6].tekst, "M = 7,25 kNm, a = 3000,75 mm");
}

// Pinned ends and two intermediate supports: four support lines at 214 + 4.5 k.
TEST_F(StronaBelki, OneLinePerSupport) {
    Dodaj_podpore(belka_.wezly, 2000);
    Dodaj_podpore(belka_.wezly, 4000);
    belka_.obciazenia = {{}, {}, {ciagle(10, 10, 0, 6)}};
    const std::vector<Tekst> podpory = teksty(strona(), "3,7.,2");
    ASSERT_EQ(podpory.size(), 4u);
    const char* Y[] = {"218.5", "223.0", "227.5", "232.0"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(podpory[k].rekord, std::string("3,7.,") + Y[k] + ",1,,3.5,1.,0.,0,0,0,400,5");
        EXPECT_TRUE(podpory[k].tekst.starts_with("R" + std::to_string(k + 1) + " = ")) << podpory[k].tekst;
        EXPECT_NE(podpory[k].tekst.find(" kN     M" + std::to_string(k + 1) + " = "), std::string::npos);
    }
    // Each line ends with where its support stands, in mm as the loads: 0, 2, 4 and 6 m.
    const char* x[] = {"0", "2000", "4000", "6000"};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(podpory[k].tekst.ends_with(" kNm     x" + std::to_string(k + 1) + " = " + x[k] + " mm"))
            << podpory[k].tekst;
}

// A free end gets no line: with the left end free, R1 is the first support from the left.
TEST_F(StronaBelki, FreeEndHasNoSupportLine) {
    belka_.wezly.Wezly_rodzaj[kSlotLewy] = kWolny;
    Dodaj_podpore(belka_.wezly, 2000);
    belka_.obciazenia = {{}, {}, {ciagle(10, 10, 0, 6)}};
    const std::vector<Tekst> podpory = teksty(strona(), "3,7.,2");
    ASSERT_EQ(podpory.size(), 2u);
    // Supports at 2 and 6 m, q 10 over 6 m: R1 = 10 * 6 * 3 / 4 = 45 (about the right support).
    EXPECT_TRUE(podpory[0].tekst.starts_with("R1 = 45,00 / 45,00 kN")) << podpory[0].tekst;
    EXPECT_TRUE(podpory[0].tekst.ends_with("x1 = 2000 mm")) << podpory[0].tekst;
    EXPECT_TRUE(podpory[1].tekst.ends_with("x2 = 6000 mm")) << podpory[1].tekst;
}

// 6 + 6, q 10: deflection 4.00 mm printed in cm.
TEST_F(StronaBelki, LowerBlockAndBeamData) {
    belka_.wezly.Wezly_x[kSlotPrawy] = 12;
    Dodaj_podpore(belka_.wezly, 6000);
    belka_.obciazenia = {{}, {}, {ciagle(10, 10, 0, 12)}};
    const std::vector<std::string> linie = strona();
    EXPECT_EQ(teksty(linie, "3,7.0,209.5,").at(0).tekst, "max.: 0,40 cm     min.: 0,00 cm");
    EXPECT_TRUE(teksty(linie, "3,5.,191.5,").at(0).tekst.starts_with("max.: 25,31 / 25,31     min.: -45,00"));
    EXPECT_EQ(teksty(linie, "3,134.,44.0,").at(0).tekst, "L  = 12 000 mm");
    EXPECT_EQ(teksty(linie, "3,134.,52.0,").at(0).tekst, "E  = 210 GPa");
    // The page takes the number the next printed page takes; writing it moves no count (the print
    // sequence does, once the renderer printed it).
    EXPECT_EQ(teksty(linie, "3,147.,23.5,").at(0).tekst, "Strona 3");
    EXPECT_EQ(qv_.Numer_strony, 3);
    const auto rysunki = std::find(linie.begin(), linie.end(), "5,2.0,45.0,104.0,70.0");
    ASSERT_NE(rysunki, linie.end());
    EXPECT_EQ(*(rysunki + 1), "/prog/belka1.bmp");
}

// Every pair on the page is characteristic / design, as its heading and the results windows say.
// Simply supported 6 m, q 10 with factor 1.2: M = qL²/8 = 45 / 54 kNm, V = R = qL/2 = 30 / 36 kN.
TEST_F(StronaBelki, PairsCharacteristicFirst) {
    belka_.obciazenia = {{}, {}, {ciagle(10, 10, 0, 6, 1.2f)}};
    const std::vector<std::string> linie = strona();
    EXPECT_EQ(teksty(linie, "3,1.0,187.0,").at(0).tekst,
              "Momenty zginające (charakterystyczne/obliczeniowe):");
    EXPECT_TRUE(teksty(linie, "3,5.,191.5,").at(0).tekst.starts_with("max.: 45,00 / 54,00"))
        << teksty(linie, "3,5.,191.5,").at(0).tekst;
    EXPECT_TRUE(teksty(linie, "3,5.,200.5,").at(0).tekst.starts_with("max.: 30,00 / 36,00"))
        << teksty(linie, "3,5.,200.5,").at(0).tekst;
    EXPECT_TRUE(teksty(linie, "3,7.,218.5,").at(0).tekst.starts_with("R1 = 30,00 / 36,00 kN"))
        << teksty(linie, "3,7.,218.5,").at(0).tekst;
}

// 5 + 5 m, P 50 at 4.99 m: the extreme shear forces by hand (computation_test), -49.95 kN just
// left of the middle support, on the page.
TEST_F(StronaBelki, ExtremeShearOfAForceJustBeforeASupport) {
    belka_.wezly.Wezly_x[kSlotPrawy] = 10;
    Dodaj_podpore(belka_.wezly, 5000);
    belka_.obciazenia = {{sila(50, 4.99f)}, {}, {}};
    EXPECT_EQ(teksty(strona(), "3,5.,200.5,").at(0).tekst, "max.: 0,05 / 0,05     min.: -49,95 / -49,95 kN");
}

// The calculator's own task name: asked for when there is none, whatever the report's is; the
// report's name, header lines and page counter stay as they were.
TEST_F(StronaBelki, WithoutTaskNameItsOwnIsAskedFor) {
    nazwa_.clear();
    services_.input_answers.push_back("Strop nad parterem");
    belka_.obciazenia = {{sila(10, 3)}, {}, {}};
    const auto naglowek = qv_.Naglowek;
    const std::vector<std::string> linie = strona();
    EXPECT_EQ(teksty(linie, "3,3.,28.0,").at(0).tekst, "Strop nad parterem");
    EXPECT_EQ(nazwa_, "Strop nad parterem");
    EXPECT_EQ(teksty(linie, "3,3.,4.5,").at(0).tekst, "Kastrel 2007 - statyka");
    EXPECT_EQ(teksty(linie, "3,3.,19.0,").at(0).tekst, "Hala A");
    EXPECT_EQ(teksty(linie, "3,3.,23.5,").at(0).tekst, "05/03/07     09:04");
    EXPECT_EQ(teksty(linie, "3,147.,23.5,").at(0).tekst, "Strona 3");
    EXPECT_EQ(qv_.Numer_strony, 3);
    EXPECT_EQ(qv_.Nazwa_zadania, "Raport R-1");
    EXPECT_EQ(qv_.Naglowek, naglowek);
}

// Two spans of 5 m, q 10, a moment of 20 kNm at 2 m (by hand in computation_test): the largest
// moment 28.46 kNm just right of the jump, and the middle support's moment -33.85 kNm, which is
// also the smallest, read the same wherever the page prints them.
TEST_F(StronaBelki, AMomentsJumpAndASupportMomentAsByHand) {
    belka_.wezly.Wezly_x[kSlotPrawy] = 10;
    Dodaj_podpore(belka_.wezly, 5000);
    belka_.obciazenia = {{}, {moment(20, 2)}, {ciagle(10, 10, 0, 10)}};
    const std::vector<std::string> linie = strona();
    EXPECT_EQ(teksty(linie, "3,5.,191.5,").at(0).tekst, "max.: 28,46 / 28,46     min.: -33,85 / -33,85 kNm");
    const std::vector<Tekst> podpory = teksty(linie, "3,7.,2");
    ASSERT_EQ(podpory.size(), 3u);
    EXPECT_NE(podpory[1].tekst.find("M2 = -33,85 / -33,85 kNm"), std::string::npos) << podpory[1].tekst;
    EXPECT_TRUE(podpory[1].tekst.ends_with("x2 = 5000 mm")) << podpory[1].tekst;
}

// The diagrams' legend: the design moment magenta (128, 0, 128), the design shear light red
// (255, 0, 0) and the deflection green (0, 128, 0), pens 2 to 4, each with its unit.
TEST_F(StronaBelki, TheDiagramsLegendNamesEachCurveAndItsUnit) {
    belka_.obciazenia = {{sila(10, 3)}, {}, {}};
    const std::vector<std::string> linie = strona();
    const auto piora = std::find(linie.begin(), linie.end(), "11,8");
    ASSERT_GE(linie.end() - piora, 9);
    EXPECT_EQ(std::vector<std::string>(piora + 1, piora + 5),
              (std::vector<std::string>{"00000000", "00800080", "000000FF", "00008000"}));
    std::vector<std::string> opisy;
    for (const Tekst& t : teksty(linie, "3,"))
        if (t.rekord.find(",125.0,") != std::string::npos) opisy.push_back(t.tekst);
    EXPECT_EQ(opisy, (std::vector<std::string>{"M obl. [kNm]", "V obl. [kN]", "ugięcie [cm]"}));
    EXPECT_EQ(teksty(linie, "3,1.0,196.0,").at(0).tekst, "Ekstremalne siły poprzeczne:");
}

// 8 q, 20 P and 10 M would run to y 244.7: the loads that do not fit go on after a page break,
// under a page top as the first page's and their group's heading, and nothing goes below the
// list's bottom.
TEST_F(StronaBelki, LongListGoesOnOverAPageBreak) {
    for (int i = 0; i < 8; ++i) belka_.obciazenia.Obcc.push_back(ciagle(2, 2, 0, 6));
    for (int i = 0; i < 20; ++i)
        belka_.obciazenia.Silac.push_back(sila(5, 0.25f * static_cast<Single>(i + 1)));
    for (int i = 0; i < 10; ++i)
        belka_.obciazenia.Momentc.push_back(moment(1, 0.5f * static_cast<Single>(i + 1)));
    const std::vector<std::string> linie = strona();
    const auto podzial = std::find(linie.begin(), linie.end(), "10");
    ASSERT_NE(podzial, linie.end());
    const std::vector<std::string> strona_1(linie.begin(), podzial), strona_2(podzial + 1, linie.end());
    const auto ile = [](const std::vector<Tekst>& t, std::string_view p) {
        return std::count_if(t.begin(), t.end(), [&](const Tekst& x) { return x.tekst.starts_with(p); });
    };
    const std::vector<Tekst> lista_1 = teksty(strona_1, "3,114.,"), lista_2 = teksty(strona_2, "3,114.,");
    EXPECT_EQ(ile(lista_1, "qa = ") + ile(lista_2, "qa = "), 8);
    EXPECT_EQ(ile(lista_1, "P = ") + ile(lista_2, "P = "), 20);
    EXPECT_EQ(ile(lista_1, "M = ") + ile(lista_2, "M = "), 10);
    for (const Tekst& t : lista_1) EXPECT_LE(std::stod(t.rekord.substr(7)) + 1.0, kDolListy_mm) << t.rekord;
    // The ninth moment's subscript would reach 240.7: moments 9 and 10 go on page 2.
    EXPECT_EQ(ile(lista_2, "M = "), 2);
    // Page 2 has the first page's top: the title block with its own number, the title and the
    // list's title. The pages are 3 and 4, on from the count.
    ASSERT_GE(strona_2.size(), 4u);
    EXPECT_EQ(strona_2[0], "1,177.,0.,1");
    EXPECT_EQ(teksty(strona_1, "3,147.,23.5,").at(0).tekst, "Strona 3");
    EXPECT_EQ(teksty(strona_2, "3,147.,23.5,").at(0).tekst, "Strona 4");
    EXPECT_EQ(qv_.Numer_strony, 3);
    EXPECT_EQ(teksty(strona_2, "3,40.0,39.0,").at(0).tekst, "S T A T Y K A    B E L K I");
    EXPECT_EQ(teksty(strona_2, "3,109.,57.0,").at(0).tekst, "OBCIĄŻENIA:");
    EXPECT_EQ(lista_2.at(0).rekord.substr(0, 11), "3,114.,61.3");
    EXPECT_EQ(lista_2.at(0).tekst, "Momenty skupione:");
    // Page 1 is complete before the break: the support lines stand on it.
    EXPECT_EQ(teksty(strona_1, "3,7.,2").size(), 2u);
}

}  // namespace
}  // namespace beam_multi
