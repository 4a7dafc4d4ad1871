// Bolvan's run: the girder file in, qvsys.ryg and the status out.
#include <gtest/gtest.h>

#include <string>

#include "engines/bolvan/bolvan.h"
#include "exchange/file_names.h"
#include "exchange/girder_files.h"
#include "tests/support/program_folder.h"

namespace engines::bolvan {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

struct Girder : ProgramFolder {
    Girder() : ProgramFolder(std::string(TEST_DATA_DIR) + "/catalogues") {
        write_lines("qvsys.kom", {"0", "0"});
    }
    // qvsys.reb as the girder picker writes it: a marker line, then the lines of the girder.
    void reb(const Lines& lines) const {
        Lines all{"1"};
        all.insert(all.end(), lines.begin(), lines.end());
        write_lines("qvsys.reb", all);
    }
    void run() const { engines::bolvan::run(path()); }
};

TEST(BolvanRun, RoundTubeGirder) {
    Girder f;
    f.reb({"2   LWSKw1", "23   LWSKw2", "16.83", "0.5"});
    f.run();
    EXPECT_EQ(f.status(), "0");
    // pi (16.83^4 - 15.83^4) / 64 = 855.846 cm4 about both axes.
    EXPECT_EQ(f.lines("qvsys.ryg"), (Lines{"855.846        Ix", "855.846        Iy"}));
}

// The girder file as its writer lays it out, here with a decimal comma, reads as the same girder.
TEST(BolvanRun, RoundTubeGirderFromTheGirderFileWriter) {
    Girder f;
    exchange::GirderFile girder;
    girder.parameters[1] = exchange::SlotNumber(2);
    girder.parameters[2] = exchange::SlotNumber(23);
    girder.parameters[3] = exchange::SlotNumber(16.83);
    girder.parameters[4] = exchange::SlotNumber(0.5);
    f.write(std::string(exchange::kGirderFile.application),
            exchange::write_girder_file(girder, support::Locale::comma()));
    f.run();
    EXPECT_EQ(f.status(), "0");
    // pi (16.83^4 - 15.83^4) / 64 = 855.846 cm4 about both axes.
    const auto ryg =
        exchange::read_girder_inertia_file(f.read(std::string(exchange::kGirderInertiaFile.application)));
    EXPECT_NEAR(ryg.Ix_cm4.value, 855.846, 5e-4);
    EXPECT_NEAR(ryg.Iy_cm4.value, 855.846, 5e-4);
}

TEST(BolvanRun, RolledGirderTakesTheCatalogueValues) {
    // IPE 200, record 2 of the fixture catalogue: Ix 1943, Iy 142 (EN 10365 table).
    Girder f;
    f.reb({"1   LWSKw1", "1   LWSKw2", "3   LWSKw3", "2   LWSKw4"});
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_EQ(f.lines("qvsys.ryg"), (Lines{"1943.000        Ix", "142.000        Iy"}));
}

TEST(BolvanRun, StatusOfAnEarlierCheckDoesNotStopTheGirder) {
    Girder f;
    f.write_lines(
        "qvsys.kom",
        {"9 SCISKANIE OSIOWE SMUKLOSC WZGLEDNA=3.53 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!", "x"});
    f.reb({"2   LWSKw1", "23   LWSKw2", "16.83", "0.5"});
    f.run();
    EXPECT_EQ(f.lines("qvsys.kom"), (Lines{"0", "0"}));
    EXPECT_EQ(f.line("qvsys.ryg", 1), "855.846        Ix");
}

TEST(BolvanRun, GirderThatNoRuleHandlesFails) {
    struct Case {
        Lines reb;
        const char* status;
    };
    const Case cases[] = {
        {{"2", "13"}, "24 NIEOBSLUGIWANY PRZEKROJ RYGLA (rodzaj 2, kod 13) W BOLVAN.EXE!"},
        {{"3", "15", "1"}, "24 NIEOBSLUGIWANY PRZEKROJ RYGLA (rodzaj 3, uklad 15) W BOLVAN.EXE!"},
        {{"3", "2", "0", "5", "30", "15", "1", "1"},
         "24 NIEOBSLUGIWANY PRZEKROJ RYGLA (rodzaj 3, uklad 2, profil 0, kod 5) W BOLVAN.EXE!"},
        {{"4"}, "24 NIEOBSLUGIWANY PRZEKROJ RYGLA (rodzaj 4) W BOLVAN.EXE!"},
        {{"1", "1", "12", "2"}, "22 NIEZNANA RODZINA PROFILI 12 W GRUPIE 1 W BOLVAN.EXE!"},
    };
    for (const auto& c : cases) {
        Girder f;
        f.write_lines("qvsys.ryg", {"500.000        Ix", "400.000        Iy"});
        f.reb(c.reb);
        f.run();
        EXPECT_EQ(f.status(), c.status) << c.reb[1];
        // Never the values of an earlier girder.
        EXPECT_EQ(f.lines("qvsys.ryg"), (Lines{"0.000        Ix", "0.000        Iy"})) << c.reb[1];
    }
}

TEST(BolvanRun, CatalogueRowPastTheEndFailsNamingTheFile) {
    Girder f;
    f.reb({"1", "1", "3", "9"});
    f.run();
    EXPECT_EQ(f.status(), "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!");
}

TEST(BolvanRun, UnreadableGirderFileKeepsTheEarlierResult) {
    Girder f;
    f.write_lines("qvsys.ryg", {"500.000        Ix", "400.000        Iy"});
    f.reb({"2", "23", "16.83", "grubosc"});
    f.run();
    EXPECT_EQ(f.status(), "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.REB!");
    EXPECT_EQ(f.line("qvsys.ryg", 1), "500.000        Ix");
    std::filesystem::remove(f.path() / "qvsys.reb");
    f.run();
    EXPECT_EQ(f.status(), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.REB!");
}

TEST(BolvanRun, UnwritableResultFileIsReported) {
    Girder f;
    std::filesystem::create_directory(f.path() / "qvsys.RYG");
    f.reb({"2", "23", "16.83", "0.5"});
    f.run();
    EXPECT_EQ(f.status(), "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.RYG!");
}

}  // namespace
}  // namespace engines::bolvan
