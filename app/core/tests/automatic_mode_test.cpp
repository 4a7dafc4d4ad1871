// The automatic mode: the batch of Kastrel.MS2 after the check run of its first set, with engines
// scripted by the test (the classes, the resistances and the status each set leaves).
#include "app/core/automatic_mode.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "app/core/handover_files.h"
#include "app/core/tests/program_folder.h"
#include "exchange/forces_file.h"

namespace {

using core::Slot;

// A member record of Kastrel.MS2; `sets` are N, Mx, My, Vx, Vy, Ms, P.
std::string ms2_record(const std::string& name, const std::string& section,
                       const std::vector<std::string>& sets, const std::string& end = "-111") {
    std::string text = name + "\r\n" + section + ",-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n" +
                       std::to_string(sets.size()) + "\r\n";
    for (const auto& s : sets) text += s + "\r\n";
    return text + end + "\r\n";
}

// What the engines leave for one set: the seven classes of qvsys.kla, the value lines of
// qvsys.npr, and Pirvex's status.
struct Wyniki {
    std::array<int, 7> klasy{1, 1, 1, 1, 1, 1, 1};
    std::map<int, double> npr;
    std::string status = "0";
};

std::string kla_text(const std::array<int, 7>& klasy) {
    std::string text;
    for (int k : klasy) text += std::to_string(k) + "     klasa\r\n";
    return text;
}

std::string npr_text(const std::map<int, double>& values) {
    std::string text;
    for (int line = 1; line <= 19; ++line) {
        const auto it = values.find(line);
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(4);
        out << (it == values.end() ? 0.0 : it->second) << "  opis\r\n";
        text += out.str();
    }
    return text;
}

// qvsys.par of an open section: value line 1 tmax [cm], line 14 IT [cm4].
std::string par_text(double tmax_cm, double IT_cm4) {
    std::string text = "WLASNOSCI PRZEKROJU\r\n";
    for (int k = 1; k <= 29; ++k) {
        const double v = k == 1 ? tmax_cm : k == 14 ? IT_cm4 : k == 2 ? 30.0 : 1.0;
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(3);
        line << v << "     w" << k;
        text += line.str() + "\r\n";
    }
    return text;
}

class AutomaticMode : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        qv.Tryb_pracy = 2;
        qv.Teksty[27] = "Warunek (55)";
        qv.Teksty[51] = "Warunek (56) ";
        qv.Teksty[124] = "Skręcanie";
        qv.Gatunek_stali = 1;
        qv.Nazwa_stali = "St3S";
        services.register_window("GZ43", [this] { qv.Typ_pliku_wynikow = typ; });
        services.file_answers.push_back((folder.path() / "wyniki.wyn").string());
    }

    // The batch as the start leaves it, and the check run of member 1, set 1.
    void start(const std::string& ms2, const Wyniki& pierwszy) {
        write("Kastrel.MS2", ms2);
        core::Czytaj_MS2(qv, ctx);
        ASSERT_EQ(qv.Tryb_pracy, 2);
        write("qvsys.kla", kla_text(pierwszy.klasy));
        write("qvsys.npr", npr_text(pierwszy.npr));
        qv.Stal_fd = 215;
        qv.WT_przekroju = 150;
    }

    core::WynikPartii run() {
        return core::run_automatic_mode(qv, ctx, [this](const std::string& name, core::Context&) {
            started.push_back(name);
            if (przed_silnikiem) przed_silnikiem(name);
            std::string status = "0";
            if (name == "Ferrad") {
                const auto it = tmax_cm.find(qv.Nazwa_elementu);
                write("qvsys.par", par_text(it == tmax_cm.end() ? 1.2 : it->second, 300));
            } else if (name == "Lumbra") {
                sta_fd.push_back(lines("qvsys.sta").at(0));
                siw.push_back(bytes("qvsys.siw"));
            } else if (name == "Morgat") {
                write("qvsys.kla", kla_text(wyniki.front().klasy));
            } else if (name == "Pirvex") {
                write("qvsys.npr", npr_text(wyniki.front().npr));
                status = wyniki.front().status;
                wyniki.pop_front();
            }
            write("qvsys.kom", status + "\r\n");
            return true;
        });
    }

    std::string results() const { return bytes("wyniki.wyn"); }

    core::Integer typ = 1;
    std::deque<Wyniki> wyniki;  // the sets the batch computes, in order
    std::map<std::string, double> tmax_cm;
    std::vector<std::string> started, sta_fd, siw;
    std::function<void(const std::string&)> przed_silnikiem;  // runs as each engine starts
};

const std::string kHeader =
    "Elem.Zestaw Klasa War.smukł.środn.  Warunek Warunek(56)     Skręcanie\r\n"
    "         sił                   x              y            (55)         x        y\r\n";

TEST_F(AutomaticMode, OneMemberWithThreeSets) {
    start("1\r\n" + ms2_record("A", "1,1,3,9", {"-100,0,0,0,0,0,0", "0,20,0,0,15,0,0", "50,10,0,0,0,0,0"}),
          {{1, 1, 1, 1, 1, 1, 1}, {{1, 0.456}}});
    wyniki.push_back({{1, 1, 1, 1, 1, 1, 1}, {{1, 0.612}, {7, 0.25}, {12, 0.9}}});
    wyniki.push_back({{2, 2, 2, 2, 2, 2, 2}, {{1, 0.3}}});
    const core::WynikPartii wynik = run();
    EXPECT_TRUE(wynik.ukonczona);
    EXPECT_EQ(wynik.zapisane_wiersze, 3);
    EXPECT_EQ(
        results(),
        kHeader +
            // axial: no class, no web condition, no (56) ratio
            "A       1       ---  Nie_sprawdz.   Nie_sprawdz.  0.456  Nie_sprawdz. Nie_sprawdz.  0.000\r\n"
            // Vy alone on an I section: (56) y from line 7
            "A       2       1  Spełniony   Spełniony  0.612  Nie_sprawdz. 0.250  0.000\r\n"
            "A       3       2  Spełniony   Spełniony  0.300  Nie_sprawdz. Nie_sprawdz.  0.000\r\n");
    const auto etykiety = core::summary_labels(qv, wynik.maksima, ctx.locale);
    EXPECT_EQ(etykiety[1], "Warunek (55):   0.612 (Element A)");
    EXPECT_FALSE(etykiety[2]);  // no (56) x ratio above 0
    EXPECT_EQ(etykiety[3], "Warunek (56) Y:  0.250 (Element A)");
    EXPECT_FALSE(etykiety[4]);  // torsion 0 everywhere
    EXPECT_EQ(services.file_requests.at(0).filter, "plik wyników (*.wyn)|*.wyn|wszystkie pliki (*.wyn)|*.*");
}

// Member B's first set fails in Pirvex; its second set carries a point force, which must not meet
// member A's rib and loaded-length data. The tie of B's ratio keeps member A.
TEST_F(AutomaticMode, TwoMembersFailedSetAndTie) {
    for (core::Integer kind : {1, 2}) {
        SCOPED_TRACE(kind);
        typ = kind;
        services.file_answers = {(folder.path() / "wyniki.wyn").string()};
        start("2\r\n" + ms2_record("A", "1,1,3,9", {"0,20,0,0,0,0,0"}) +
                  ms2_record("B", "1,1,3,9", {"0,30,0,0,0,0,0", "0,20,0,0,0,0,15"}),
              {{1, 1, 1, 1, 1, 1, 1}, {{1, 0.5}}});
        for (std::size_t k = 6; k <= 11; ++k) qv.Sily[k] = 100;  // member A's point-force data
        wyniki = {{{1, 1, 1, 1, 1, 1, 1}, {{1, 0.9}}, "101 BRAK SIL WEWNETRZNYCH"},
                  {{1, 1, 1, 1, 1, 1, 1}, {{1, 0.5}}}};
        const core::WynikPartii wynik = run();
        EXPECT_TRUE(wynik.ukonczona);
        EXPECT_NE(services.messages.back().text.find("BRAK SIL WEWNETRZNYCH"), std::string::npos);
        const std::string expected =
            kind == 1
                ? kHeader +
                      "A       1       1  Spełniony   Spełniony  0.500  Nie_sprawdz. Nie_sprawdz.  "
                      "0.000\r\n" +
                      std::string(65, '-') + "\r\n" +
                      "B              1            Dane nieakceptowalne\r\n"
                      "B       2       1  Spełniony   Spełniony  0.500  Nie_sprawdz. Nie_sprawdz.  0.000\r\n"
                : "Elem.         Zest.sil      Klasa         Sm.środ(x)    Sm.środ(y)    War.(55)      "
                  "War.(56)(x)   War.(56)(y)   Skręcanie\r\n"
                  "A              1            1             Spełniony     Spełniony     0.500         "
                  "Nie_sprawdz.  Nie_sprawdz.  0.000\r\n"
                  "B              1            Dane nieakceptowalne\r\n"
                  "B              2            1             Spełniony     Spełniony     0.500         "
                  "Nie_sprawdz.  Nie_sprawdz.  0.000\r\n";
        EXPECT_EQ(results(), expected);
        // The refused 0.9 is no maximum, and the tie at 0.500 keeps A.
        EXPECT_EQ(wynik.maksima.wskazniki[1], 0.5f);
        EXPECT_EQ(wynik.maksima.element[1], " (Element A)");
        // B's point-force set: lines 7 to 10 of qvsys.siw hold zeros, not A's 100.
        const exchange::ForcesFile sily = exchange::read_forces_file(siw.back());
        EXPECT_EQ(sily.P_kN.value, 15.0);
        EXPECT_EQ(sily.moving.value, 0);
        EXPECT_EQ(sily.Co_mm.value, 0.0);
        EXPECT_EQ(sily.e_mm.value, 0.0);
        EXPECT_EQ(bytes("qvsys.zeb").find("100"), std::string::npos);
    }
}

// St3S: walls up to 16 mm fd 215 MPa, up to 40 mm 205 MPa.
TEST_F(AutomaticMode, SteelOfEachMembersOwnWall) {
    start("2\r\n" + ms2_record("A", "1,1,3,9", {"0,20,0,0,0,0,0", "0,10,0,0,0,0,0"}) +
              ms2_record("B", "1,1,3,9", {"0,20,0,0,0,2.5,0"}),
          {});
    tmax_cm = {{"A", 1.2}, {"B", 2.0}};
    wyniki = {{{1, 1, 1, 1, 1, 1, 1}, {{1, 0.1}}}, {{1, 1, 1, 1, 1, 1, 1}, {{1, 0.1}}}};
    run();
    ASSERT_EQ(sta_fd.size(), 2u);
    EXPECT_EQ(sta_fd[0], " 215 ");  // A, 12 mm
    EXPECT_EQ(sta_fd[1], " 205 ");  // B, 20 mm
    // B: WT = IT/tmax = 300/2.0 = 150 cm3; 2.5·1000/150 = 16.667 MPa; 16.667/(0.58·205) = 0.140.
    EXPECT_NE(results().find(
                  "B       1       1  Spełniony   Spełniony  0.100  Nie_sprawdz. Nie_sprawdz.  0.140\r\n"),
              std::string::npos);
}

// The force sets of a handed-over member reach the engines as the outside program handed them over,
// to the three decimals qvsys.siw carries (a fourth rounded there). The results file prints no force,
// only the set's number, in its fixed columns. Set 2's torsion by hand: WT = 300 / 1.2 = 250 cm3;
// 12.345 · 1000 / 250 = 49.38 MPa; 49.38 / (0.58 · 215) = 0.396.
TEST_F(AutomaticMode, HandedOverForcesReachTheEnginesAsHandedOver) {
    start("1\r\n" + ms2_record("A", "1,1,3,9",
                               {"0,20,0,0,0,0,0", "-500.25,12.345,-3.5,0.125,40.75,12.345,0",
                                "1250.5,-0.04,7.25,12.5,-0.5,0,80.1254"}),
          {});
    wyniki = {{{1, 1, 1, 1, 1, 1, 1}, {{1, 0.5}}}, {{1, 1, 1, 1, 1, 1, 1}, {{1, 0.5}}}};
    run();
    ASSERT_EQ(siw.size(), 2u);
    struct Zestaw {
        const char* N;
        const char* Mx;
        const char* Vy;
        const char* My;
        const char* Vx;
        const char* P;
    };
    const Zestaw zestawy[] = {{"-500.25", "12.345", "40.75", "-3.5", "0.125", "0.0"},
                              {"1250.5", "-0.04", "-0.5", "7.25", "12.5", "80.125"}};
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j + 2);
        std::vector<std::string> linie;
        std::istringstream tekst(siw[j]);
        for (std::string l; std::getline(tekst, l);) linie.push_back(l.substr(0, l.find('\r')));
        ASSERT_GE(linie.size(), 6u);
        const Zestaw& z = zestawy[j];
        EXPECT_EQ(linie[0], z.N);
        EXPECT_EQ(linie[1], z.Mx);
        EXPECT_EQ(linie[2], z.Vy);
        EXPECT_EQ(linie[3], z.My);
        EXPECT_EQ(linie[4], z.Vx);
        EXPECT_EQ(linie[5], z.P);
    }
    EXPECT_NE(results().find("A       2       1  Spełniony   Spełniony  0.500  0.000 0.000  0.396\r\n"),
              std::string::npos)
        << results();
}

TEST_F(AutomaticMode, WallBeyondTheLastBandRefusesTheMember) {
    start("2\r\n" + ms2_record("A", "1,1,3,9", {"0,20,0,0,0,0,0"}) +
              ms2_record("B", "1,1,3,9", {"0,20,0,0,0,0,0", "0,5,0,0,0,0,0"}),
          {});
    tmax_cm = {{"B", 12.0}};  // 120 mm: beyond St3S's 100 mm band
    run();
    EXPECT_NE(
        results().find("B              1            Dane nieakceptowalne\r\nB              2            Dane "
                       "nieakceptowalne\r\n"),
        std::string::npos);
    ASSERT_EQ(services.messages.size(), 1u);  // once for the member
    EXPECT_NE(services.messages[0].text.find("Element B"), std::string::npos);
    EXPECT_TRUE(services.modal_windows == std::vector<std::string>{"GZ43"});  // no steel dialog
}

// A torsion-only first set leaves no class or resistance file of its own: an earlier run's files
// must not give its line.
TEST_F(AutomaticMode, TorsionOnlyFirstSetIgnoresEarlierFiles) {
    start("1\r\n" + ms2_record("A", "1,1,3,9", {"0,0,0,0,0,3,0"}),
          {{4, 4, 4, 4, 4, 4, 4}, {{1, 0.99}, {7, 0.8}}});
    qv.Tylko_skrecanie = core::kTak;
    qv.Ms = 3;
    run();
    // 3·1000/150 = 20 MPa; 20/(0.58·215) = 0.160.
    EXPECT_EQ(results(), kHeader +
                             "A       1       ---  Nie_sprawdz.   Nie_sprawdz.  Nie_sprawdz.  Nie_sprawdz. "
                             "Nie_sprawdz.  0.160\r\n");
}

TEST_F(AutomaticMode, InterruptionsAreReportedWithTheLinesWritten) {
    struct Case {
        const char* name;
        std::string ms2;
        std::optional<std::string> plik;  // the save dialog's answer
        std::string message;
        std::string caption;
        int lines;
    };
    const std::string a = ms2_record("A", "1,1,3,9", {"0,20,0,0,0,0,0"});
    const Case cases[] = {
        {"Cancel", "1\r\n" + a, std::nullopt, "Nie podano nazwy pliku wyników.", "UWAGA", 0},
        {"Unwritable", "1\r\n" + a, "/nonexistent-folder/wyniki.wyn", "Nie można zapisać pliku wyników",
         "UWAGA", 0},
        {"MemberMissing", "2\r\n" + a, "wyniki.wyn",
         "Prawdopodobnie za mało danych wygenerowanych przez Brantel", "UWAGA", 1},
        {"NoEndMarker", "2\r\n" + a + ms2_record("B", "1,1,3,9", {"0,5,0,0,0,0,0"}, "-5") + a, "wyniki.wyn",
         "Błąd czytania pliku .MS2 (-111)", "UWAGA:", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        services.file_answers = {c.plik};
        start(c.ms2, {{}, {{1, 0.5}}});
        const core::WynikPartii wynik = run();
        EXPECT_FALSE(wynik.ukonczona);
        EXPECT_EQ(wynik.zapisane_wiersze, c.lines);
        ASSERT_FALSE(services.messages.empty());
        EXPECT_NE(services.messages.back().text.find(c.message), std::string::npos)
            << services.messages.back().text;
        EXPECT_EQ(services.messages.back().caption, c.caption);
        if (c.lines == 0) {
            EXPECT_NE(services.messages.back().text.find("Zapisane wiersze wyników: 0."), std::string::npos);
        }
    }
    EXPECT_EQ(started, std::vector<std::string>{});  // member B of the last case was never computed
}

// The results file lost while the batch runs (its folder no longer takes it): the user learns how
// many lines it holds, and the summary keeps what was found.
TEST_F(AutomaticMode, AResultsFileLostMidBatchSaysTheLinesWritten) {
    start("1\r\n" + ms2_record("A", "1,1,3,9", {"0,20,0,0,0,0,0", "0,10,0,0,0,0,0", "0,5,0,0,0,0,0"}),
          {{}, {{1, 0.5}}});
    wyniki = {{{}, {{1, 0.7}}}, {{}, {{1, 0.2}}}};
    int ferrad = 0;
    przed_silnikiem = [&](const std::string& name) {
        // Before set 3: a folder takes the file's place, so no line can be appended any more.
        if (name == "Ferrad" && ++ferrad == 2) {
            std::filesystem::remove(folder.path() / "wyniki.wyn");
            std::filesystem::create_directory(folder.path() / "wyniki.wyn");
        }
    };
    const core::WynikPartii wynik = run();
    EXPECT_FALSE(wynik.ukonczona);
    EXPECT_EQ(wynik.zapisane_wiersze, 2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Nie można zapisać pliku wyników"), std::string::npos);
    EXPECT_NE(services.messages[0].text.find("Zapisane wiersze wyników: 2."), std::string::npos);
    EXPECT_EQ(wynik.maksima.wskazniki[1], 0.7f);  // sets 1 and 2
}

// The rules of a line, from the classes and resistances of one set.
TEST(AutomaticModeLine, ConditionsAndRatiosBySectionAndForces) {
    struct Case {
        const char* name;
        const char* kod;
        int grupa;
        double slot1;
        std::array<float, 5> sily;  // N, Mx, My, Vx, Vy
        float Ms;
        std::array<int, 7> klasy;
        std::array<int, 4> warunki;  // 1 to 3
        std::array<float, 5> wskazniki;
    };
    // npr: line 1 0.5, line 7 (Vy/VRyN of the engines' x lines) 0.7, line 12 0.12.
    const Case cases[] = {
        {"DnorVy",
         "dnor",
         7,
         1,
         {0, 0, 0, 0, 10},
         0,
         {1, 1, 1, 1, 1, 1, 2},
         {0, 1, 1, 1},
         {0, 0.5f, -1, 0.7f, 0}},
        {"DnorVx",
         "dnor",
         7,
         1,
         {0, 0, 0, 10, 0},
         0,
         {1, 1, 1, 1, 1, 1, 1},
         {0, 1, 1, 1},
         {0, 0.5f, 0.12f, -1, 0}},
        // The channels, crow and cspw among them, cross the shear ratios and web conditions back (the
        // engines' y web of class 4: not checked).
        {"CnorVy",
         "cnor",
         3,
         1,
         {0, 0, 0, 0, 10},
         0,
         {1, 1, 1, 1, 1, 1, 4},
         {0, 1, 1, -1},
         {0, 0.5f, -1, 0.12f, 0}},
        {"CrowVy",
         "crow",
         3,
         1,
         {0, 0, 0, 0, 10},
         0,
         {1, 1, 1, 1, 1, 1, 4},
         {0, 1, 1, -1},
         {0, 0.5f, -1, 0.12f, 0}},
        {"CspwVy",
         "cspw",
         3,
         1,
         {0, 0, 0, 0, 10},
         0,
         {1, 1, 1, 1, 1, 1, 4},
         {0, 1, 1, -1},
         {0, 0.5f, -1, 0.12f, 0}},
        // A web of class 4 or more in shear: its slenderness condition is not checked (its ratio
        // (56) is).
        {"WebClass4",
         "dipe",
         7,
         1,
         {0, 0, 0, 0, 10},
         0,
         {4, 1, 1, 1, 1, 5, 1},
         {0, 4, 1, -1},
         {0, 0.5f, -1, 0.7f, 0}},
        {"TwoAngles",
         "w2k1",
         2,
         3,
         {0, 5, 0, 10, 10},
         0,
         {1, 1, 1, 1, 1, 1, 1},
         {0, 1, 1, 1},
         {0, 0.5f, -1, -1, -1}},
        // WT 100 cm3, fd 215: 1.5·1000/100 = 15 MPa; 15/(0.58·215) = 0.1203.
        {"Torsion",
         "dipe",
         7,
         1,
         {0, 5, 0, 0, 0},
         -1.5f,
         {1, 1, 1, 1, 1, 1, 1},
         {0, 1, 1, 1},
         {0, 0.5f, -1, -1, 0.1203f}},
    };
    const exchange::ResistanceFile npr =
        exchange::read_resistance_file(npr_text({{1, 0.5}, {7, 0.7}, {12, 0.12}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::QV11 qv;
        qv.Typ_przekroju = c.kod;
        qv.Grupa_przekroju = c.grupa;
        qv.Przekroj[1] = Slot::real(c.slot1);
        for (std::size_t k = 0; k < 5; ++k) qv.Sily[k] = c.sily[k];
        qv.Ms = c.Ms;
        qv.WT_przekroju = 100;
        qv.Stal_fd = 215;
        const exchange::ClassesFile kla = exchange::read_classes_file(kla_text(c.klasy));
        const core::WynikZestawu w = core::results_of_set(qv, &kla, &npr);
        for (std::size_t j = 1; j <= 3; ++j) EXPECT_EQ(w.Warunki[j], c.warunki[j]) << j;
        for (std::size_t j = 1; j <= 4; ++j) {
            ASSERT_TRUE(w.Wskazniki[j]) << j;
            EXPECT_NEAR(*w.Wskazniki[j], c.wskazniki[j], 5e-5) << j;
        }
    }
    EXPECT_EQ(core::condition_text(0), "Nie_spełn.");
    EXPECT_EQ(core::condition_text(-1), "Nie_sprawdz.");
}

// What the resistance engine writes in place of a ratio, as the line of the set shows it: its marker
// 1e25 where it did not compute the ratio (V/VRN of an axis whose VRN it did not compute) is "---",
// never a number of 26 digits; the largest ratio it writes (99999999, for any larger (55), where a
// resistance is used up) and line 7's "10" (for any V/VRyN above 10) are ">10", never 100000000.000
// or 10.000 for a check that fails by more, and count above every other ratio in the summary. Each
// through the file as the engine's writer makes it.
TEST(AutomaticModeSet, RatiosTheEngineDidNotComputeOrBound) {
    using exchange::Real;
    struct Przypadek {
        const char* nazwa;
        double r55;
        std::optional<double> r56y, r56x;  // the x lines' and the y lines' V/VRN; nullopt: the marker
        const char *tekst55, *tekst56x, *tekst56y;
        std::array<bool, 4> najwiekszy;  // (55), (56) x, (56) y above the earlier member's 3
    };
    const Przypadek przypadki[] = {
        {"NotComputed", 0.5, std::nullopt, std::nullopt, "0,500", "---", "---", {false, false, false, false}},
        // (55) past the largest ratio, V/VRyN 15 written "10", V/VRxN 2.5.
        {"PastWhatTheEngineWrites", 5e9, 15.0, 2.5, ">10", "2,500", ">10", {false, true, false, true}},
        // V/VRyN exactly 10 is written as the number, and is one; V/VRxN past the largest ratio.
        {"TenItself", 12345.5, 10.0, 1e9, "12345,500", ">10", "10,000", {false, true, true, true}},
    };
    const exchange::ClassesFile kla = exchange::read_classes_file(kla_text({1, 1, 1, 1, 1, 1, 1}));
    const Real marker(exchange::kNotComputed);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        exchange::ResistanceFile zapis;
        zapis.utilisation = p.r55;
        zapis.NR_kN = 1000.0;
        zapis.x = exchange::AxisResistance{100.0, 100.0, 300.0, 300.0, p.r56y ? Real(*p.r56y) : marker};
        zapis.y = exchange::AxisResistance{50.0, 50.0, 200.0, 200.0, p.r56x ? Real(*p.r56x) : marker};
        const exchange::ResistanceFile npr =
            exchange::read_resistance_file(exchange::write_resistance_file(zapis).bytes());
        core::QV11 qv;
        qv.Typ_przekroju = "dipe";
        qv.Grupa_przekroju = 7;
        qv.Przekroj[1] = Slot::real(1);
        qv.Sily[0] = -100;
        qv.Sily[1] = 10;  // Mx
        qv.Sily[3] = 10;  // Vx
        qv.Sily[4] = 10;  // Vy
        const core::WynikZestawu w = core::results_of_set(qv, &kla, &npr);
        const support::Locale locale = support::Locale::comma();
        EXPECT_EQ(core::ratio_text(w.Wskazniki[1], locale), p.tekst55);
        EXPECT_EQ(core::ratio_text(w.Wskazniki[2], locale), p.tekst56x);
        EXPECT_EQ(core::ratio_text(w.Wskazniki[3], locale), p.tekst56y);
        core::MaksimaPartii maksima;
        maksima.update({{-1, 1, 1, 1}, {-1, 3, 3, 3, -1}}, "E0");
        maksima.update(w, "E1");
        for (std::size_t j = 1; j <= 3; ++j)
            EXPECT_EQ(maksima.element[j], p.najwiekszy[j] ? " (Element E1)" : " (Element E0)") << j;
    }
}

// The torsion ratio of a set: |Ms|·1000/WT over 0.58 fd, by hand 2.5·1000/100/(0.58·215) = 0.2005;
// where WT was not computed (0, or the engines' marker 1e25 that an IT not computed gives) the ratio
// is not computed ("---"), never reported as met with a ratio near 0.
TEST(AutomaticModeSet, TorsionRatioOnlyWithAComputedModulus) {
    struct Case {
        float WT, Ms;
        std::optional<float> wskaznik;
    };
    const exchange::ClassesFile kla = exchange::read_classes_file(kla_text({1, 1, 1, 1, 1, 1, 1}));
    const exchange::ResistanceFile npr = exchange::read_resistance_file(npr_text({{1, 0.5}}));
    for (const Case& c : {Case{100, 2.5f, 0.2005f}, Case{100, -2.5f, 0.2005f}, Case{0, 2.5f, std::nullopt},
                          Case{1e25f, 2.5f, std::nullopt}, Case{100, 0, 0}}) {
        SCOPED_TRACE(c.WT);
        core::QV11 qv;
        qv.Typ_przekroju = "dipe";
        qv.Przekroj[1] = Slot::real(1);
        qv.Sily[0] = -100;
        qv.Ms = c.Ms;
        qv.WT_przekroju = c.WT;
        qv.Stal_fd = 215;
        const std::optional<core::Single> r = core::results_of_set(qv, &kla, &npr).Wskazniki[4];
        ASSERT_EQ(r.has_value(), c.wskaznik.has_value());
        EXPECT_NEAR(r.value_or(0), c.wskaznik.value_or(0), 5e-5);
    }
}

TEST(AutomaticModeLine, SummaryLabelsAndPercent) {
    core::QV11 qv;
    qv.Teksty[124] = "Skręcanie";
    core::MaksimaPartii m;
    m.update({{-1, 1, 1, 1}, {-1, 0.25f, 0, -1, 0.4567f}}, "S-1");
    const auto etykiety = core::summary_labels(qv, m, support::Locale::comma());
    EXPECT_EQ(etykiety[1], ":   0,250 (Element S-1)");
    EXPECT_FALSE(etykiety[2]);
    EXPECT_EQ(etykiety[4], "Skręcanie:  45,7% (Element S-1)");  // 0.4567 as a percentage
}

}  // namespace
