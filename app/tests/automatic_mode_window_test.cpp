// The automatic mode in the whole program: started in run mode 2 on a handed-over structure, the
// main window's "&Dalej..." checks the first set through the real engines and hands over to the
// summary window, whose load asks for the kind (the real GZ43) and the name of the results file,
// runs every further set and shows the largest ratios.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/dialogs/gw0.h"
#include "app/section/gz42.h"
#include "app/tests/program_session.h"

namespace {

namespace fs = std::filesystem;
using app_testing::Sesja;

class TrybAutomatyczny : public app_testing::ProgramFolder {
protected:
    TrybAutomatyczny() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }
};

// A file of the example the docs give (docs/handover.md).
std::string example_file(const char* nazwa) {
    std::ifstream in(fs::path(SOURCE_ROOT) / "docs" / "examples" / "automatic_mode" / nazwa,
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The example of the docs, as a user runs it: welded I 500 / 250 / 16 / 10 mm (S-1) and 400 / 200
// / 12 / 8 mm (S-2) of St3S, handed over in mm.
TEST_F(TrybAutomatyczny, DalejRunsTheBatchIntoTheResultsFileAndTheSummary) {
    write_file("Kastrel.MS0", example_file("Kastrel.MS0"));
    write_file("Kastrel.MS2", example_file("Kastrel.MS2"));
    const fs::path wyniki = folder_.path() / "wyniki.wyn";
    auto s = start_session(support::Locale::point(),
                           [&](Sesja& sesja) { sesja.services.file_answers.push_back(wyniki.string()); });
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    section::QV1& glowne = *s->okna.QV1;
    ASSERT_TRUE(glowne.cmdDalej->isEnabled());
    EXPECT_FALSE(glowne.cmdWlasciwosci->isEnabled());
    // The main window shows member S-1 as handed over, in mm.
    const char* wymiary[] = {"500", "250", "16", "10"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(glowne.Text1[i]->text().toStdString(), wymiary[i]) << i;

    // GZ43 as the user meets it, over the summary window already shown with "&Koniec" disabled:
    // pictured, then "Wyniki sformatowane".
    bool gz43_pokazane = false, gz42_wczesniej = false, koniec_wylaczony = false;
    QTimer klikacz;
    QObject::connect(&klikacz, &QTimer::timeout, [&] {
        auto* gz43 = qobject_cast<section::GZ43*>(QApplication::activeModalWidget());
        if (!gz43) return;
        gz43_pokazane = true;
        gz42_wczesniej = s->okna.GZ42 && s->okna.GZ42->isVisible();
        koniec_wylaczony =
            s->okna.GZ42 && !s->okna.GZ42->cmdKoniec->isEnabled() && !s->okna.GZ42->mnuKoniec->isEnabled();
        screenshot(*gz43, "gz43.png");
        gz43->cmdWyn->click();
    });
    klikacz.start(10);

    glowne.cmdDalej->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_FALSE(glowne.isVisible());
    ASSERT_TRUE(s->okna.GZ42);
    section::GZ42& gz42 = *s->okna.GZ42;
    // The batch runs from the summary window's load, after the check run has returned.
    QDeadlineTimer limit(120000);
    while (!gz42.cmdKoniec->isEnabled() && !limit.hasExpired()) QCoreApplication::processEvents();
    klikacz.stop();
    ASSERT_TRUE(gz42.cmdKoniec->isEnabled());
    EXPECT_TRUE(gz43_pokazane);
    EXPECT_TRUE(gz42_wczesniej);
    EXPECT_TRUE(koniec_wylaczony);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_EQ(s->services.file_requests.size(), 1u);
    EXPECT_EQ(s->services.file_requests[0].title, "Podaj nazwę pliku wyników");

    // S-1: hx = 46.8 cm, A = 46.8 + 2 · 25 · 1.6 = 126.8 cm2, IT = (2 · 25 · 1.6^3 + 46.8) / 3 =
    // 83.867 cm4, WT = IT / 1.6 = 52.417 cm3; set 1 Vy = 100 kN: VRy = 0.58 · 46.8 · 21.5 =
    // 583.596 kN, 100 / 583.596 = 0.171, no N or M so (55) 0.000, torsion 1000 / 52.417 =
    // 19.078 MPa over 0.58 · 215 = 124.7 MPa: 0.153; class 1 (web 46.8 < 66, outstands 7.5 < 9),
    // and the walls in shear of both axes below class 4 (web 46.8 / 1.0, flanges 25 / 1.6).
    // Set 2 N = 500 kN: 500 / (126.8 · 21.5) = 0.183. S-2: A = 37.6 · 0.8 + 2 · 20 · 1.2 =
    // 78.08 cm2, 200 / (78.08 · 21.5) = 0.119.
    EXPECT_EQ(
        file_bytes("wyniki.wyn"),
        "Elem.Zestaw Klasa War.smukł.środn.  Warunek Warunek(56)     Skręcanie\r\n"
        "         sił                   x              y            (55)         x        y\r\n"
        "S-1       1       1  Spełniony   Spełniony  0.000  Nie_sprawdz. 0.171  0.153\r\n"
        "S-1       2       ---  Nie_sprawdz.   Nie_sprawdz.  0.183  Nie_sprawdz. Nie_sprawdz.  0.000\r\n" +
            std::string(65, '-') +
            "\r\n"
            "S-2       1       ---  Nie_sprawdz.   Nie_sprawdz.  0.119  Nie_sprawdz. Nie_sprawdz.  "
            "0.000\r\n");

    // The summary in the Polish report texts: the largest (55), no Vx anywhere, the Vy ratio and
    // the torsion of S-1.
    EXPECT_TRUE(gz42.isVisible());
    EXPECT_EQ(gz42.Label1[1]->text(), QStringLiteral("Wytężenie przekroju wg (55) :   0.183 (Element S-1)"));
    EXPECT_FALSE(gz42.Label1[2]->isVisibleTo(&gz42));
    EXPECT_EQ(gz42.Label1[3]->text(), QStringLiteral("Ścinanie wg (56), kierunek Y:  0.171 (Element S-1)"));
    EXPECT_EQ(gz42.Label1[4]->text(), QStringLiteral("Wytężenie przy skręcaniu :  15.3% (Element S-1)"));
    screenshot(gz42, "gz42_po_partii.png");

    // "&Koniec" ends the program as "Konie&c" does: run mode 0 for the next start.
    gz42.cmdKoniec->click();
    EXPECT_EQ(file_lines("Kastrel.MS0").at(0), "0");
}

// A rolled tee handed over with My and Vx, which its main window does not offer: the first set,
// checked from the main window with those boxes hidden, and the next, checked by the batch, both
// take every force as handed over. The flange carries Vx (Av = bf tf, VR = 0.58 Av fd).
//   The tee cut from IPE 300 (record 11 of TIPE.WAL: h 150, bf 150, tw 7.1, tf 10.7 mm as the
// published IPE 300, A 26.906 cm2, Iy 301.89 cm4 and IT 10.059 cm4 half the IPE's; e 3.3231 cm from
// the flange face to the centroid and Ix 509.44 cm4 as the row gives them), St3S: tmax 10.7 mm,
// fd = 215 MPa.
//   Set 1: N = 100 kN (tension), Mx = 5 kNm, My = 2 kNm, Vx = 100 kN, Vy = 20 kN, Ms = 0.1 kNm.
// Class 1: flange outstands (7.5 - 0.355 - 1.5) / 1.07 = 5.28 < 9; the stem mostly in tension.
// NR = A fd = 26.906 * 21.5 = 578.48 kN, N / NR = 0.17287, sqrt(1 - 0.17287^2) = 0.98495.
// Vy: stem h / tw = 150 / 7.1 = 21.1 <= 25 (class 3 in shear), VRy = 0.58 h tw fd = 0.58 * 15 *
// 0.71 * 21.5 = 132.807 kN, (56) y = 20 / (132.807 * 0.98495) = 0.153; below 0.3 VRy, no reduction.
// Vx: flange bf / tf = 14.0 <= 50 (class 3 in shear), VRx = 0.58 bf tf fd = 0.58 * 15 * 1.07 *
// 21.5 = 200.144 kN, (56) x = 100 / (200.144 * 0.98495) = 0.507.
// Mx: Wx = Ix / (h - e) = 509.44 / 11.6769 = 43.628 cm3 at the stem tip; plastic axis in the
// flange, z = (16.05 + 13.93 * 0.71 - 13.453) / 15 = 0.83249 cm, Wpl = (16.07 - 1.66497) * 13.93 *
// 0.71 / 2 + (0.83249 - 1.07)^2 * 7.5 + 0.83249^2 * 7.5 = 76.856 cm3, alfapx = (76.856 + 43.628) /
// (2 * 43.628) = 1.3808; MRx = 1.3808 * 43.628 * 21.5 / 100 = 12.952 kNm, Mx / MRx = 0.38604.
// My: Wy = 2 Iy / bf = 40.252 cm3, alfapy 1 (a tee), MRy = 40.252 * 21.5 / 100 = 8.6542 kNm;
// Vx > 0.3 VRx: MRVy = (1 - (100 / 200.144)^2) MRy (the flange holds Iy) = 6.4937 kNm, My / MRVy
// = 0.30799. (55) = 0.17287 + 0.38604 + 0.30799 = 0.867.
// Torsion: WT = IT / tmax = 10.059 / 1.07 = 9.401 cm3, 0.1 * 1000 / 9.401 = 10.64 MPa over 0.58 *
// 215 = 124.7 MPa: 0.085.
//   Set 2, the frame program's shear alone: Vx = 10 kN, (56) x = 10 / 200.144 = 0.050, nothing
// else loaded. (Before, set 1 left My and Vx out, (55) 0.559 and Vx "Nie_sprawdz.", and set 2
// stopped in the class engine, "BRAK WYNIKU hy", "Dane nieakceptowalne".)
TEST_F(TrybAutomatyczny, TeeTakesMyAndVxAsHandedOverInEverySet) {
    write_file("Kastrel.MS0", "2\r\n");
    write_file("Kastrel.MS2",
               "1\r\nT\r\n1,3,3,11,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n2\r\n"
               "100,5,2,100,20,0.1,0\r\n0,0,0,10,0,0,0\r\n-111\r\n");
    auto s = start_session(support::Locale::point(), [&](Sesja& sesja) {
        sesja.services.file_answers.push_back((folder_.path() / "wyniki.wyn").string());
    });
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& glowne = *s->okna.QV1;
    EXPECT_FALSE(glowne.Text1[8]->isVisibleTo(&glowne));  // My
    EXPECT_FALSE(glowne.Text1[9]->isVisibleTo(&glowne));  // Vx
    QTimer klikacz;
    QObject::connect(&klikacz, &QTimer::timeout, [&] {
        if (auto* gz43 = qobject_cast<section::GZ43*>(QApplication::activeModalWidget()))
            gz43->cmdWyn->click();
    });
    klikacz.start(10);
    glowne.cmdDalej->click();
    ASSERT_TRUE(s->okna.GZ42) << (s->services.messages.empty() ? "" : s->services.messages.front().text);
    section::GZ42& gz42 = *s->okna.GZ42;
    QDeadlineTimer limit(120000);
    while (!gz42.cmdKoniec->isEnabled() && !limit.hasExpired()) QCoreApplication::processEvents();
    klikacz.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(file_bytes("wyniki.wyn"),
              "Elem.Zestaw Klasa War.smukł.środn.  Warunek Warunek(56)     Skręcanie\r\n"
              "         sił                   x              y            (55)         x        y\r\n"
              "T       1       1  Spełniony   Spełniony  0.867  0.507 0.153  0.085\r\n"
              "T       2       1  Spełniony   Spełniony  0.000  0.050 Nie_sprawdz.  0.000\r\n");
    EXPECT_EQ(gz42.Label1[1]->text(), QStringLiteral("Wytężenie przekroju wg (55) :   0.867 (Element T)"));
    EXPECT_EQ(gz42.Label1[2]->text(), QStringLiteral("Ścinanie wg (56), kierunek X:  0.507 (Element T)"));
    EXPECT_EQ(gz42.Label1[3]->text(), QStringLiteral("Ścinanie wg (56), kierunek Y:  0.153 (Element T)"));
}

// A first set the engines refuse, or that holds no force, is marked as every later set is: the
// engine's message (or the main window's), the line "Dane nieakceptowalne", and the batch goes on
// with the next set and member. The main window hides the boxes of the forces a section does not
// take; the first set takes them as handed over, as the batch takes every later set (they were
// left out of it without a word: an angle's moments, shear across the branches of a member, a
// point force on a tee), and a refused first set used to leave the main window with the batch
// never started.
struct PierwszyZestaw {
    const char* nazwa;
    std::string ms2;
    const char* kod;                      // the section type of member 1
    std::vector<std::size_t> ukryte;      // the force boxes the main window hides (Text1 6 N .. 10 Vy)
    std::vector<std::string> komunikaty;  // the messages of the run, in order
    std::string wiersze;                  // the results file after its header
    // The summary labels 1 to 4 (hidden when empty).
    std::array<const char*, 4> podsumowanie;
};

// A member record of Kastrel.MS2 with its force sets (N, Mx, My, Vx, Vy, Ms, P).
std::string rekord(const std::string& nazwa, const std::string& przekroj,
                   const std::vector<std::string>& zestawy) {
    std::string r = nazwa + "\r\n" + przekroj + ",-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n" +
                    std::to_string(zestawy.size()) + "\r\n";
    for (const std::string& z : zestawy) r += z + "\r\n";
    return r + "-111\r\n";
}

// The line of a refused set: name, set number and the words in print zones of 14 columns.
std::string odrzucony(const std::string& nazwa, int nr) {
    return nazwa + std::string(14 - nazwa.size(), ' ') + " " + std::to_string(nr) + " " +
           std::string(11, ' ') + "Dane nieakceptowalne\r\n";
}

const PierwszyZestaw kPierwszeZestawy[] = {
    // L 100 x 100 x 10 (Krow.WAL record 19; EN 10056-1: b 100, t 10, r1 12, r2 6 mm), St3S, fd =
    // 215 MPa (t = 10 mm): A = t (2 b - t) + (1 - pi / 4) (r1^2 - 2 r2^2) = 1.0 * 19 + 0.2146 *
    // (1.44 - 0.72) = 19.155 cm2 (published 19.2). The class engine refuses an angle's bending:
    // set 1 (N 100, Mx 2, My 1) and set 2 (My 1 alone); set 3 in tension, N 100: 100 / (19.155 *
    // 21.5) = 100 / 411.83 = 0.243. The next member, welded I 400 / 200 / 12 / 8 mm: A = 37.6 * 0.8
    // + 2 * 20 * 1.2 = 78.08 cm2, N 200: 200 / (78.08 * 21.5) = 0.119.
    {"AngleFirstOfTwoMembers",
     "2\r\n" + rekord("L", "1,4,1,19", {"100,2,1,0,0,0,0", "0,0,1,0,0,0,0", "100,0,0,0,0,0,0"}) +
         rekord("S-2", "2,21,400,200,12,8", {"200,0,0,0,0,0,0"}),
     "krow",
     {7, 8, 9, 10},
     {"Element nr 1 (L), zestaw sił 1:\r\n ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!",
      "Element nr 1 (L), zestaw sił 2:\r\n ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!"},
     odrzucony("L", 1) + odrzucony("L", 2) +
         "L       3       ---  Nie_sprawdz.   Nie_sprawdz.  0.243  Nie_sprawdz. Nie_sprawdz.  0.000\r\n" +
         std::string(65, '-') +
         "\r\nS-2       1       ---  Nie_sprawdz.   Nie_sprawdz.  0.119  Nie_sprawdz. Nie_sprawdz.  "
         "0.000\r\n",
     {"Wytężenie przekroju wg (55) :   0.243 (Element L)", "", "", ""}},
    // Two IPE 300 (DIPE.WAL record 11; h 300, b 150, tw 7.1, tf 10.7, r 15 mm: A = 2 * 15 * 1.07 +
    // (30 - 2.14) * 0.71 + (4 - pi) * 1.5^2 = 53.81 cm2, published 53.8) 400 mm apart, battened
    // every 800 mm, St3S, fd = 215 MPa. The class engine refuses shear across the branches, Vx:
    // set 1 (N 200, Vx 30). Set 2, N 200 and Vy 30 carried by both webs: NR = 2 * 53.81 * 21.5 =
    // 2313.9 kN, (55) = 200 / 2313.9 = 0.086; VR = 2 * 0.58 * h tw fd = 2 * 0.58 * 30 * 0.71 * 21.5
    // = 531.19 kN, VRN = VR sqrt(1 - 0.0864^2) = 529.21 kN, (56) y = 30 / 529.21 = 0.057; class 1
    // (walls in tension; flange outstand (75 - 3.55 - 15) / 10.7 = 5.3 < 9), the walls in shear of
    // both axes below class 4 (web 248.6 / 7.1 = 35, flanges 150 / 10.7 = 14); no torsion check
    // of a multi-branch member.
    {"TwoIBranchesUnderShearAcross",
     "1\r\n" + rekord("D", "3,3,1,3,11,0,0,0,400,0,4,800", {"200,0,0,30,0,0,0", "200,0,0,0,30,0,0"}),
     "w2dt",
     {9},
     {"Element nr 1 (D), zestaw sił 1:\r\n   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO WZDLUZ OSI X!"},
     odrzucony("D", 1) +
         "D       2       1  Spełniony   Spełniony  0.086  Nie_sprawdz. 0.057  Nie_sprawdz.\r\n",
     {"Wytężenie przekroju wg (55) :   0.086 (Element D)", "",
      "Ścinanie wg (56), kierunek Y:  0.057 (Element D)", ""}},
    // The tee cut from IPE 300 (TIPE.WAL record 11, A 26.906 cm2, half the IPE's), St3S: the
    // resistance engine refuses a point force on a tee's web, set 1 (N 100, P 20); set 2, N 100:
    // 100 / (26.906 * 21.5) = 0.173.
    {"PointForceOnATee",
     "1\r\n" + rekord("T", "1,3,3,11", {"100,0,0,0,0,0,20", "100,0,0,0,0,0,0"}),
     "tipe",
     {8, 9},
     {"Element nr 1 (T), zestaw sił 1:\r\n NIE DOZWOLONE OBCIAZENIE SILA SKUPIONA!!!"},
     odrzucony("T", 1) +
         "T       2       ---  Nie_sprawdz.   Nie_sprawdz.  0.173  Nie_sprawdz. Nie_sprawdz.  0.000\r\n",
     {"Wytężenie przekroju wg (55) :   0.173 (Element T)", "", "", ""}},
    // The least point force is the engines' own in the first set (from the main window) and in a
    // later one alike: P = 0.01 kN is none, set 1 computed as N 100 alone, 0.173 as above; 0.011 kN
    // is a force, refused on the tee's web in set 2.
    {"PointForceOfAHundredthOnATee",
     "1\r\n" + rekord("T", "1,3,3,11", {"100,0,0,0,0,0,0.01", "100,0,0,0,0,0,0.011"}),
     "tipe",
     {8, 9},
     {"Element nr 1 (T), zestaw sił 2:\r\n NIE DOZWOLONE OBCIAZENIE SILA SKUPIONA!!!"},
     "T       1       ---  Nie_sprawdz.   Nie_sprawdz.  0.173  Nie_sprawdz. Nie_sprawdz.  0.000\r\n" +
         odrzucony("T", 2),
     {"Wytężenie przekroju wg (55) :   0.173 (Element T)", "", "", ""}},
    // The same tee with no force in set 1 and in set 3: the main window's words in both (a later set
    // read "1 BRAK SIL WEWNETRZNYCH", the resistance engine's, before).
    {"NoForceInTheFirstSet",
     "1\r\n" + rekord("T", "1,3,3,11", {"0,0,0,0,0,0,0", "100,0,0,0,0,0,0", "0,0,0,0,0,0,0"}),
     "tipe",
     {8, 9},
     {"Element nr 1 (T), zestaw sił 1:\r\nMusisz zadeklarować jakieś siły",
      "Element nr 1 (T), zestaw sił 3:\r\nMusisz zadeklarować jakieś siły"},
     odrzucony("T", 1) +
         "T       2       ---  Nie_sprawdz.   Nie_sprawdz.  0.173  Nie_sprawdz. Nie_sprawdz.  0.000\r\n" +
         odrzucony("T", 3),
     {"Wytężenie przekroju wg (55) :   0.173 (Element T)", "", "", ""}},
    // A force beyond the main window's range (N 3e38 kN, past the -1 000 000 to 1 000 000 kN of its box),
    // in the first set, which the main window refuses, and in a later one, which the batch refuses
    // alike; the batch goes on (it never started before), so neither message asks for a correction.
    // Set 2, N 100: 0.173 as above.
    {"ForceBeyondTheWindowsRange",
     "2\r\n" + rekord("T", "1,3,3,11", {"3e38,0,0,0,0,0,0", "100,0,0,0,0,0,0", "100,2e6,0,0,0,0,0"}) +
         rekord("S-2", "2,21,400,200,12,8", {"200,0,0,0,0,0,0"}),
     "tipe",
     {8, 9},
     {"Element nr 1 (T), zestaw sił 1:\r\nWartość „300000000000000000000000000000000000000.0” w polu N [kN] "
      "leży "
      "poza zakresem sił: dopuszczalne są wartości od -1 000 000 do 1 000 000 kN.",
      "Element nr 1 (T), zestaw sił 3:\r\nWartość 2 000 000 w polu Mx [kNm] leży poza zakresem sił: "
      "dopuszczalne są wartości od -1 000 000 do 1 000 000 kNm."},
     odrzucony("T", 1) +
         "T       2       ---  Nie_sprawdz.   Nie_sprawdz.  0.173  Nie_sprawdz. Nie_sprawdz.  0.000\r\n" +
         odrzucony("T", 3) + std::string(65, '-') +
         "\r\nS-2       1       ---  Nie_sprawdz.   Nie_sprawdz.  0.119  Nie_sprawdz. Nie_sprawdz.  "
         "0.000\r\n",
     {"Wytężenie przekroju wg (55) :   0.173 (Element T)", "", "", ""}},
};

class PierwszyZestawPartii : public TrybAutomatyczny, public ::testing::WithParamInterface<PierwszyZestaw> {};

TEST_P(PierwszyZestawPartii, RefusedAsEveryLaterSetAndTheBatchGoesOn) {
    const PierwszyZestaw& p = GetParam();
    write_file("Kastrel.MS0", "2\r\n");
    write_file("Kastrel.MS2", p.ms2);
    auto s = start_session(support::Locale::point(), [&](Sesja& sesja) {
        sesja.services.file_answers.push_back((folder_.path() / "wyniki.wyn").string());
    });
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    section::QV1& glowne = *s->okna.QV1;
    EXPECT_EQ(s->qv.Typ_przekroju, p.kod);
    for (std::size_t pole = 6; pole <= 10; ++pole) {
        const bool ukryte = std::find(p.ukryte.begin(), p.ukryte.end(), pole) != p.ukryte.end();
        EXPECT_EQ(glowne.Text1[pole]->isVisibleTo(&glowne), !ukryte) << pole;
    }
    EXPECT_FALSE(glowne.chkObcpx->isEnabled());  // no point force offered for these sections
    // The file kind, and the branch bracing as the dialog proposes it.
    QTimer klikacz;
    QObject::connect(&klikacz, &QTimer::timeout, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* gz43 = qobject_cast<section::GZ43*>(okno)) gz43->cmdWyn->click();
        if (auto* gw0 = dynamic_cast<dialogs::GW0*>(okno)) gw0->cmdOK->click();
    });
    klikacz.start(10);
    glowne.cmdDalej->click();
    ASSERT_TRUE(s->okna.GZ42) << ::testing::PrintToString(s->services.message_texts());
    section::GZ42& gz42 = *s->okna.GZ42;
    QDeadlineTimer limit(120000);
    while (!gz42.cmdKoniec->isEnabled() && !limit.hasExpired()) QCoreApplication::processEvents();
    klikacz.stop();
    EXPECT_FALSE(glowne.isVisible());
    EXPECT_TRUE(gz42.isVisible());
    EXPECT_EQ(s->services.message_texts(), p.komunikaty);
    EXPECT_EQ(file_bytes("wyniki.wyn"),
              "Elem.Zestaw Klasa War.smukł.środn.  Warunek Warunek(56)     Skręcanie\r\n"
              "         sił                   x              y            (55)         x        y\r\n" +
                  p.wiersze);
    for (std::size_t j = 1; j <= 4; ++j) {
        const std::string etykieta = p.podsumowanie[j - 1];
        EXPECT_EQ(gz42.Label1[j]->isVisibleTo(&gz42), !etykieta.empty()) << j;
        if (!etykieta.empty()) {
            EXPECT_EQ(gz42.Label1[j]->text().toStdString(), etykieta) << j;
        }
    }
    gz42.cmdKoniec->click();
    EXPECT_EQ(file_lines("Kastrel.MS0").at(0), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, PierwszyZestawPartii, ::testing::ValuesIn(kPierwszeZestawy),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
