// The hand-over files of the outside frame-analysis program.
#include "app/core/handover_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/core/tests/program_folder.h"
#include "exchange/steel_file.h"

namespace {

using core::Slot;

// A member record; `sets` are the lines of the force sets.
std::string record(const std::string& name, const std::string& section, const std::vector<std::string>& sets,
                   const std::string& end = "-111", const std::string& check = "-888") {
    std::string text = name + "\r\n" + section + ",-777\r\nHala, nawa A\r\n3000,1,4500,4,1500,0.7," + check +
                       "\r\n" + std::to_string(sets.size()) + "\r\n";
    for (const auto& s : sets) text += s + "\r\n";
    return text + end + "\r\n";
}

class Handover : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        // The kept section read before the hand-over: slots 5 to 16 must survive a short record.
        for (int i = 1; i <= 16; ++i) qv.Przekroj[i] = Slot::integer(100 + i);
        qv.Tryb_pracy = 1;
    }
    std::optional<core::Single> read(const std::string& text, const std::string& plik = "1") {
        std::istringstream in(text);
        support::ItemReader reader(in);
        return core::Czytaj_element_MS(reader, qv, ctx, plik, 1);
    }
};

TEST_F(Handover, MemberRecordFillsTheSharedState) {
    const auto end =
        read(record("R-12", "1,1,3,9", {"-250.5,12.5abc,0,1.5,20,0.25,3.5", "10,abc,0,0,0,0,0"}));
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, -111.0f);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(qv.Nazwa_elementu, "R-12");
    EXPECT_EQ(qv.Przekroj[4], Slot::real(9));
    for (int i = 5; i <= 16; ++i) EXPECT_EQ(qv.Przekroj[i], Slot::integer(100 + i)) << i;  // from qvsys.we2
    EXPECT_EQ(qv.Tytul_projektu, "Hala, nawa A");  // the whole line, comma included
    EXPECT_EQ(qv.Sztywnosc_wielog, 2);
    EXPECT_EQ(qv.Sztywnosc_krzyz, 2);
    EXPECT_EQ(qv.Wyboczenie_ost.Ly_mm, 4500.0f);
    EXPECT_EQ(qv.Wyboczenie_ost.przycisk_y, 4);
    EXPECT_EQ(qv.Wyboczenie_ost.mi_w_x1000, 700);  // 0.7 × 1000
    EXPECT_EQ(qv.Liczba_zestawow, 2);
    EXPECT_EQ(qv.Nr_zestawu, 1);
    EXPECT_EQ(qv.Sily[0], -250.5f);
    EXPECT_EQ(qv.Sily[1], 12.5f);  // "12.5abc": the number at the start
    EXPECT_EQ(qv.Sily[4], 20.0f);
    EXPECT_EQ(qv.Ms, 0.25f);
    EXPECT_EQ(qv.Ms_zestawow[1], 0.25f);
    EXPECT_EQ(qv.Sily[5], 3.5f);
    EXPECT_EQ(qv.Sila_na_srodnik, core::kTak);  // P = 3.5 > 0
    EXPECT_EQ(qv.Zestawy_sil[1][0], 10.0f);
    EXPECT_EQ(qv.Zestawy_sil[1][1], 0.0f);  // "abc": no number, 0
}

TEST_F(Handover, PointForceOfZeroLeavesTheWebUnloaded) {
    qv.Sila_na_srodnik = core::kTak;
    ASSERT_TRUE(read(record("R", "1,1,3,9", {"1,0,0,0,0,0,0"})));
    EXPECT_EQ(qv.Sila_na_srodnik, core::kNie);
}

// A handed-over point force on the web counts as the engines read it, above 0.01 kN once written
// with the forces file's three decimals (0.0104 is written 0.010; 0.0106 is 0.011): a P of 0.01 kN
// or less, a negative one included, loads no web, in the first set and in a later one alike (it was
// marked from P > 0, and the main window then asked its side and put it on the sheet, where no
// engine took it).
TEST_F(Handover, PointForceCountsAsTheEnginesReadIt) {
    struct Case {
        const char* P;
        core::Integer sila_na_srodnik;
    };
    for (const Case& c : {Case{"0.01", core::kNie}, Case{"0.0104", core::kNie}, Case{"-5", core::kNie},
                          Case{"0.0106", core::kTak}, Case{"0.011", core::kTak}}) {
        SCOPED_TRACE(c.P);
        qv.Sila_na_srodnik = c.sila_na_srodnik == core::kTak ? core::kNie : core::kTak;  // the opposite
        const std::string set = std::string("-100,0,0,0,0,0,") + c.P;
        ASSERT_TRUE(read(record("R", "1,1,3,9", {set, "-50,0,0,0,0,0,0", set})));
        EXPECT_EQ(qv.Sila_na_srodnik, c.sila_na_srodnik);
        ASSERT_TRUE(core::next_force_set(qv));
        EXPECT_EQ(qv.Sila_na_srodnik, core::kNie);
        ASSERT_TRUE(core::next_force_set(qv));
        EXPECT_EQ(qv.Sila_na_srodnik, c.sila_na_srodnik);
    }
}

TEST_F(Handover, FortyNineForceSets) {
    std::vector<std::string> sets;
    for (int j = 1; j <= 49; ++j)
        sets.push_back(std::to_string(-j) + ",0,0,0,0," + std::to_string(j) + ".5,0");
    ASSERT_TRUE(read(record("R", "1,1,3,9", sets)));
    EXPECT_EQ(qv.Liczba_zestawow, 49);
    EXPECT_EQ(qv.Sily[0], -1.0f);
    for (int j = 2; j <= 49; ++j) EXPECT_EQ(qv.Zestawy_sil[j - 1][0], static_cast<float>(-j)) << j;
    for (int j = 1; j <= 49; ++j) EXPECT_EQ(qv.Ms_zestawow[j], j + 0.5f) << j;
}

// Set j: N = -j, Ms = j + 0.5, a point force P = j on the odd sets only. Stepping reaches set 49
// (the last entry of the tables) and stops there; the point force's data stay the member's.
TEST_F(Handover, NextForceSetStepsToTheLastAndStops) {
    std::vector<std::string> sets;
    for (int j = 1; j <= 49; ++j)
        sets.push_back(std::to_string(-j) + ",0,0,0,0," + std::to_string(j) + ".5," +
                       std::to_string(j % 2 * j));
    ASSERT_TRUE(read(record("R", "1,1,3,9", sets)));
    qv.Sily[7] = 150;  // loaded length of the point force
    for (int j = 2; j <= 49; ++j) {
        ASSERT_TRUE(core::next_force_set(qv)) << j;
        EXPECT_EQ(qv.Nr_zestawu, j);
        EXPECT_EQ(qv.Sily[0], static_cast<float>(-j));
        EXPECT_EQ(qv.Ms, j + 0.5f);
        EXPECT_EQ(qv.Sily[5], static_cast<float>(j % 2 * j));
        EXPECT_EQ(qv.Sila_na_srodnik, j % 2 ? core::kTak : core::kNie) << j;
    }
    EXPECT_FALSE(core::next_force_set(qv));
    EXPECT_EQ(qv.Nr_zestawu, 49);
    EXPECT_EQ(qv.Sily[0], -49.0f);
    EXPECT_EQ(qv.Sily[7], 150.0f);
}

TEST_F(Handover, WrongMarkersAreReportedAndTheValuesKept) {
    write("Kastrel.MS1", record("R", "1,1,3,9", {"-5,0,0,0,0,0,0"}, "-112", "-887"));
    core::Czytaj_MS1(qv, ctx);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Błąd czytania pliku .MS* (-888)");
    EXPECT_EQ(services.messages[1].text, "Błąd czytania pliku .MS1 (-111)");
    EXPECT_EQ(services.messages[1].caption, "UWAGA:");
    EXPECT_EQ(qv.Sily[0], -5.0f);
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    EXPECT_EQ(qv.Tryb_pracy, 1);
}

TEST_F(Handover, RecordsBeyondTheDataModelAreRefused) {
    std::vector<std::string> fifty(50, "1,0,0,0,0,0,0");
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"sixteen_section_values", record("R", "2,1,30,20,1,1,0,0,0,0,0,0,0,0,0,0", {"1,0,0,0,0,0,0"}),
         "więcej niż 15"},
        {"fifty_sets", record("R", "1,1,3,9", fifty), "50"},
        {"no_sets", record("R", "1,1,3,9", {}), "0"},
        {"cross_of_two_tees", record("R", "2,11,300,200,12,8,150,100,8,12", {"1,0,0,0,0,0,0"}), "krt2"},
        {"text_among_section_values", record("R", "1,1,IPE,9", {"1,0,0,0,0,0,0"}), "liczb"},
        {"file_ends_early", "R\r\n1,1,3,9,-777\r\nTytul\r\n3000,1,3000\r\n", "koń"},
        // A welded I whose flange is handed over as 3 841 860 mm (384 186 cm): no real member.
        {"flange_of_kilometres", record("R", "2,21,500,250,3841860,10", {"1,0,0,0,0,0,0"}),
         "Element nr 1 (R): Wymiar Grubość półki tf[mm] = 3 841 860 (wartość 5 przekroju) leży poza zakresem "
         "od 0.1 "
         "do 100 000 mm."},
        // A round tube 0.05 mm across.
        {"tube_of_a_hair", record("R", "2,3,0.05,2", {"1,0,0,0,0,0,0"}),
         "Element nr 1 (R): Wymiar Średnica D[mm] = 0.05 (wartość 3 przekroju)"},
    };
    for (const Case& c : cases) {
        core::QV11 before = qv;
        services.messages.clear();
        EXPECT_FALSE(read(c.text)) << c.name;
        ASSERT_EQ(services.messages.size(), 1u) << c.name;
        EXPECT_EQ(services.messages[0].text.rfind("Błąd czytania pliku .MS1\r\n", 0), 0u)
            << services.messages[0].text;
        EXPECT_NE(services.messages[0].text.find(c.says), std::string::npos)
            << c.name << ": " << services.messages[0].text;
        EXPECT_EQ(services.messages[0].caption, "UWAGA:");
        EXPECT_EQ(qv.Przekroj, before.Przekroj) << c.name;
        EXPECT_EQ(qv.Sily, before.Sily) << c.name;
        EXPECT_EQ(qv.Nazwa_elementu, before.Nazwa_elementu) << c.name;
    }
}

TEST_F(Handover, UnreadableMemberLeavesTheProgramInNormalMode) {
    core::Czytaj_MS1(qv, ctx);  // no Kastrel.MS1
    EXPECT_EQ(qv.Tryb_pracy, 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Kastrel.MS1"), std::string::npos);
}

TEST_F(Handover, BatchReadsTheFirstMemberAndKeepsTheRest) {
    qv.Tryb_pracy = 2;
    write("Kastrel.MS2", "2\r\n" + record("A", "1,1,3,9", {"-10,0,0,0,0,0,0"}) +
                             record("B", "1,1,5,3", {"-20,0,0,0,0,0,0", "-30,0,0,0,0,0,0"}));
    // The last session's point-force and rib data, restored by the start, are not member A's.
    for (std::size_t k = 6; k <= 11; ++k) qv.Sily[k] = 100;
    core::Czytaj_MS2(qv, ctx);
    EXPECT_TRUE(services.messages.empty());
    for (std::size_t k = 6; k <= 11; ++k) EXPECT_EQ(qv.Sily[k], 0.0f) << k;
    // The engines find A's rib spacings even in a folder that never had a rib file.
    ASSERT_TRUE(exists("qvsys.zeb"));
    const exchange::RibsFile zebra = exchange::read_ribs_file(bytes("qvsys.zeb"));
    EXPECT_EQ(zebra.long_ribs_mm.value, 0.0);
    EXPECT_EQ(zebra.short_ribs_mm.value, 0.0);
    EXPECT_EQ(qv.Liczba_elementow, 2);
    EXPECT_EQ(qv.Nazwa_elementu, "A");
    EXPECT_EQ(qv.Znacznik_konca, -111.0f);
    EXPECT_EQ(qv.Rodzaj_sprawdzenia, 1);
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    ASSERT_TRUE(qv.Partia_MS2);
    ASSERT_TRUE(core::read_next_MS2_member(qv, ctx));
    EXPECT_EQ(qv.Nazwa_elementu, "B");
    EXPECT_EQ(qv.Typ_przekroju, "dhea");
    EXPECT_EQ(qv.Liczba_zestawow, 2);
    EXPECT_EQ(qv.Zestawy_sil[1][0], -30.0f);
    EXPECT_FALSE(core::read_next_MS2_member(qv, ctx));  // nothing left: reported
    core::close_MS2(qv);
    EXPECT_FALSE(qv.Partia_MS2);
}

TEST_F(Handover, SectionAsReceivedAndAsChanged) {
    qv.Przekroj[1] = Slot::real(12.5);
    ctx.locale = support::Locale::comma();
    ASSERT_FALSE(core::Zapisz_MS3(qv, ctx));
    const auto ms3 = lines("Kastrel.MS3");
    ASSERT_EQ(ms3.size(), 16u);
    EXPECT_EQ(ms3[0], "12.50");
    EXPECT_EQ(ms3[1], "102.00");

    struct Case {
        const char* name;
        double slot3;
        bool written;
    };
    const Case cases[] = {{"same", 103, false}, {"by_0_01", 103.01, false}, {"by_0_011", 103.011, true}};
    for (const Case& c : cases) {
        std::filesystem::remove(folder.path() / "Kastrel.MS4");
        qv.Przekroj[3] = Slot::real(c.slot3);
        ASSERT_FALSE(core::Zapisz_MS4(qv, ctx)) << c.name;
        EXPECT_EQ(exists("Kastrel.MS4"), c.written) << c.name;
    }
    const auto ms4 = lines("Kastrel.MS4");
    ASSERT_EQ(ms4.size(), 16u);
    EXPECT_EQ(ms4[2], "103.011");

    std::filesystem::remove(folder.path() / "Kastrel.MS3");
    EXPECT_TRUE(core::Zapisz_MS4(qv, ctx));  // nothing to compare with: a failure, nothing written
}

TEST_F(Handover, RunModeBackToNormal) {
    write("Kastrel.MS0", "1\r\n");
    ASSERT_FALSE(core::Zeruj_MS0(qv, ctx));
    EXPECT_EQ(qv.Tryb_pracy, 0);
    EXPECT_EQ(bytes("Kastrel.MS0"), "0\r\n");
}

}  // namespace
