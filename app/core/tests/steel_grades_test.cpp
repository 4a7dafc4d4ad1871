// Steel grades of PN-90/B-03200, the design strengths of a check and qvsys.sta.
#include "app/core/steel_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <sstream>
#include <vector>

#include "app/core/tests/program_folder.h"

namespace {

using core::ZrodloWytrzymalosci;

struct BandCase {
    const char* name;
    int grade;
    float t_mm;
    float fd, Re, Rm;  // PN-90/B-03200, table 2
};

class SteelBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(SteelBands, StrengthsOfTheThicknessBand) {
    const BandCase& c = GetParam();
    const core::WynikTablicy w = core::strength_of_grade(c.grade, c.t_mm);
    ASSERT_EQ(w.zrodlo, ZrodloWytrzymalosci::Tabela);
    EXPECT_EQ(w.w.fd_MPa, c.fd);
    EXPECT_EQ(w.w.Re_MPa, c.Re);
    EXPECT_EQ(w.w.Rm_MPa, c.Rm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteelBands,
    ::testing::Values(
        BandCase{"St3S_16", 1, 16, 215, 235, 375}, BandCase{"St3S_16_5", 1, 16.5f, 205, 225, 375},
        BandCase{"St3S_40", 1, 40, 205, 225, 375}, BandCase{"St3S_40_5", 1, 40.5f, 195, 215, 375},
        BandCase{"St3S_100", 1, 100, 195, 215, 375}, BandCase{"St0S_40", 0, 40, 165, 185, 315},
        BandCase{"St4V_40", 2, 40, 225, 245, 410}, BandCase{"G18G2_30", 3, 30, 295, 345, 490},
        BandCase{"G18G2_50", 3, 50, 285, 335, 490}, BandCase{"G18G2AV_30", 4, 30, 360, 430, 560},
        BandCase{"G18G2AV_50", 4, 50, 350, 420, 560}, BandCase{"G12HIJA_any", 7, 250, 290, 355, 490},
        BandCase{"R_pipe", 11, 10, 165, 0, 0}, BandCase{"R35_pipe", 12, 10, 210, 235, 345}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SteelGrades, BeyondTheLastBandAndTheUsersSteel) {
    EXPECT_EQ(core::strength_of_grade(1, 100.5f).zrodlo, ZrodloWytrzymalosci::PozaPasmami);
    EXPECT_EQ(core::strength_of_grade(0, 40.5f).zrodlo, ZrodloWytrzymalosci::PozaPasmami);
    EXPECT_EQ(core::strength_of_grade(3, 50.5f).zrodlo, ZrodloWytrzymalosci::PozaPasmami);
    EXPECT_EQ(core::strength_of_grade(10, 10).zrodlo, ZrodloWytrzymalosci::StalUzytkownika);
    EXPECT_EQ(core::strength_of_grade(15, 10).zrodlo, ZrodloWytrzymalosci::Brak);
    EXPECT_EQ(core::Gatunki_stali()[1].nazwa, "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(core::Gatunki_stali().size(), 15u);
}

// The whole grade table of PN-90/B-03200, table 2 (fd / Re by thickness band, Rm), with the pipe
// steels R, R35, R45 and 12X. Each band holds its upper edge; a wall just above it falls in the
// next band, and one just above the last band is beyond the table. Grades whose strengths do not
// depend on the thickness have one band with t_max 0.
struct GradeRow {
    const char* list_text;
    struct Band {
        float t_max, fd, Re;
    };
    std::vector<Band> bands;
    float Rm;
};

TEST(SteelGrades, EveryGradeBandEdgeAndListText) {
    const GradeRow rows[] = {
        {"St0S", {{16, 175, 195}, {40, 165, 185}}, 315},
        {"St3SX,St3SY,St3S,St3V,St3W", {{16, 215, 235}, {40, 205, 225}, {100, 195, 215}}, 375},
        {"St4VX,St4VY,St4V,St4W", {{16, 235, 255}, {40, 225, 245}}, 410},
        {"18G2,18G2A", {{16, 305, 355}, {30, 295, 345}, {50, 285, 335}}, 490},
        {"18G2AV", {{16, 370, 440}, {30, 360, 430}, {50, 350, 420}}, 560},
        {"10HA - walcowana na zimno", {{0, 275, 315}}, 440},
        {"10H,10HA-walcow. na gorąco", {{0, 290, 345}}, 470},
        {"12HIJA,12PJA-walc. na zimno", {{0, 290, 355}}, 490},
        {"10HNAP - walcow. na gorąco", {{0, 290, 355}}, 490},
        {"10HAV - walcow. na gorąco", {{0, 310, 390}}, 510},
        {"inna stal", {}, 0},
        {"R", {{0, 165, 0}}, 0},
        {"R35", {{0, 210, 235}}, 345},
        {"R45", {{0, 225, 255}}, 440},
        {"12X", {{0, 180, 205}}, 330},
    };
    const auto grades = core::Gatunki_stali();
    ASSERT_EQ(grades.size(), std::size(rows));
    for (int g = 0; g < static_cast<int>(std::size(rows)); ++g) {
        const GradeRow& row = rows[g];
        EXPECT_EQ(grades[static_cast<std::size_t>(g)].nazwa, row.list_text) << "grade " << g;
        const auto expect = [&](float t, const GradeRow::Band& b) {
            const core::WynikTablicy w = core::strength_of_grade(g, t);
            ASSERT_EQ(w.zrodlo, ZrodloWytrzymalosci::Tabela) << row.list_text << " t " << t;
            EXPECT_EQ(w.w.fd_MPa, b.fd) << row.list_text << " t " << t;
            EXPECT_EQ(w.w.Re_MPa, b.Re) << row.list_text << " t " << t;
            EXPECT_EQ(w.w.Rm_MPa, row.Rm) << row.list_text << " t " << t;
        };
        if (row.bands.empty()) {
            EXPECT_EQ(core::strength_of_grade(g, 8).zrodlo, ZrodloWytrzymalosci::StalUzytkownika);
            continue;
        }
        if (row.bands[0].t_max == 0) {
            for (float t : {0.0f, 16.0f, 16.5f, 100.5f, 250.0f}) expect(t, row.bands[0]);
            continue;
        }
        float previous = 0;
        for (const GradeRow::Band& b : row.bands) {
            expect(std::nextafter(previous, 1000.0f), b);  // just above the band below
            expect(b.t_max, b);                            // the upper edge belongs to the band
            previous = b.t_max;
        }
        expect(0, row.bands[0]);
        EXPECT_EQ(core::strength_of_grade(g, std::nextafter(previous, 1000.0f)).zrodlo,
                  ZrodloWytrzymalosci::PozaPasmami)
            << row.list_text;
    }
}

TEST(SteelGrades, GoverningThicknessFromTheSectionProperties) {
    struct Case {
        const char* par;
        float t_mm;
    };
    const Case cases[] = {
        {"TYTUL\r\n1.200     tmax\r\n", 12},
        {"TYTUL\r\n10.000     tmax\r\n", 100},  // the first five characters
        {"TYTUL\r\n   0.850     tmax\r\n", 8.5f},
        {"TYTUL\r\ntmax\r\n", 0},
        // A comma in the title does not move the thickness: it is line 2, read whole.
        {"TYTUL, Z PRZECINKIEM\r\n1.200     tmax\r\n", 12},
        {"TYTUL\r\n", 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(core::thickness_from_par(c.par), c.t_mm) << c.par;
}

TEST(SteelGrades, SelectionFromTheSteelList) {
    std::vector<std::string> list;
    for (const auto& g : core::Gatunki_stali()) list.emplace_back(g.nazwa);
    core::QV11 qv;
    core::choose_steel_grade(qv, 3, list);
    EXPECT_EQ(qv.Gatunek_stali, 3);
    EXPECT_EQ(qv.Nazwa_stali, "18G2,18G2A");
    // No selection after a change from a tube to a rolled section with a pipe steel: grade 1.
    qv.Gatunek_stali = 12;
    qv.Typ_przekroju = "dipe";
    core::choose_steel_grade(qv, -1, std::span(list).first(11));
    EXPECT_EQ(qv.Gatunek_stali, 1);
    EXPECT_EQ(qv.Nazwa_stali, "St3SX,St3SY,St3S,St3V,St3W");
    // A four-tube member keeps its pipe steel.
    qv.Gatunek_stali = 12;
    qv.Nazwa_stali = "R35";
    qv.Typ_przekroju = "w4ru";
    core::choose_steel_grade(qv, -1, list);
    EXPECT_EQ(qv.Gatunek_stali, 12);
    EXPECT_EQ(qv.Nazwa_stali, "R35");
}

class DesignStrengths : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        services.register_window("GM8", [this] {
            // What the dialog's load shows in its boxes.
            const core::PolaGM8& p = qv.GM8_pola;
            boxes = {p.nazwa, p.fd, p.Re, p.Rm};
            on_GM8();
        });
        // An earlier run left its strengths.
        qv.Stal_fd = 175;
        qv.Stal_Re = 185;
        qv.Stal_Rm = 315;
    }
    void par(const char* tmax) { write("qvsys.par", std::string("TYTUL\r\n") + tmax + "     tmax\r\n"); }
    // The dialog's OK with the strengths typed.
    std::function<void()> ok(core::Single fd, core::Single Re, core::Single Rm) {
        return [this, fd, Re, Rm] {
            qv.Stal_fd = fd;
            qv.Stal_Re = Re;
            qv.Stal_Rm = Rm;
            qv.Anulowano = 0;
        };
    }
    std::function<void()> on_GM8 = [] {};
    std::vector<std::string> boxes;
};

TEST_F(DesignStrengths, TabulatedGradeByThickness) {
    qv.Gatunek_stali = 3;
    qv.Stal_wlasna = core::kTak;
    par("1.200");
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_FLOAT_EQ(qv.Grubosc_max, 12.0f);
    EXPECT_EQ(qv.Stal_wlasna, core::kNie);
    EXPECT_EQ(qv.Stal_fd, 305.0f);
    EXPECT_TRUE(services.modal_windows.empty());
    ASSERT_FALSE(core::Zapisz_sta(qv, ctx));
    EXPECT_EQ(bytes("qvsys.sta"), " 305 \r\n 355 \r\n 490 \r\n");
}

TEST_F(DesignStrengths, UsersSteelDialogShowsTheLastValues) {
    qv.Gatunek_stali = 10;
    qv.Nazwa_stali_uzytk = "S235";
    par("1.000");
    on_GM8 = ok(200, 235, 360);
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(boxes, (std::vector<std::string>{"S235", "175", "185", "315"}));
    EXPECT_EQ(services.modal_windows, (std::vector<std::string>{"GM8"}));
    EXPECT_EQ(qv.Anulowano, 0);
    EXPECT_EQ(qv.Stal_fd, 200.0f);
}

TEST_F(DesignStrengths, WallBeyondTheLastBandAsksForTheSteelAndNeverKeepsAnEarlierRun) {
    qv.Gatunek_stali = 0;  // St0S: bands up to 40 mm
    par("4.500");
    on_GM8 = [this] { qv.Anulowano = core::kTak; };  // Cancel
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(services.modal_windows, (std::vector<std::string>{"GM8"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"St0S", "", "", ""}));  // no strengths proposed
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("t = 45.0 mm"), std::string::npos) << services.messages[0].text;
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(qv.Stal_fd, 0.0f);

    // OK with the strengths typed for this thickness.
    on_GM8 = ok(155, 175, 310);
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(qv.Anulowano, 0);
    EXPECT_EQ(qv.Stal_fd, 155.0f);

    // A dialog that closes without confirming a steel ends the run as Cancel does, and the main
    // window gets its buttons back.
    on_GM8 = [] {};
    qv.Anulowano = 0;
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(qv.Anulowano, core::kTak);
    qv.Anulowano = 0;
    EXPECT_EQ(core::Pytaj_o_stal(qv, ctx, 45.0f), core::PrzyciskiQV1::Odblokuj);
    on_GM8 = ok(155, 175, 310);
    EXPECT_EQ(core::Pytaj_o_stal(qv, ctx, 45.0f), core::PrzyciskiQV1::Bez_zmian);
}

TEST_F(DesignStrengths, GradeOutsideTheTableStopsTheRun) {
    // A damaged configuration left grade 15: the strengths of the earlier run (175/185/315) belong
    // to another steel and must not reach qvsys.sta.
    qv.Gatunek_stali = 15;
    par("1.000");
    const auto failure = core::Ustal_wytrzymalosc_stali(qv, ctx);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->text.find("gatunek stali"), std::string::npos) << failure->text;
    EXPECT_TRUE(services.modal_windows.empty());
}

TEST_F(DesignStrengths, UsersSteelMarksTheStrengthsAsTheUsersOwn) {
    qv.Gatunek_stali = 10;
    par("1.000");
    on_GM8 = ok(200, 235, 360);
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(qv.Stal_wlasna, core::kTak);
    // A tabulated grade in the next run clears the mark.
    qv.Gatunek_stali = 1;
    ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
    EXPECT_EQ(qv.Stal_wlasna, core::kNie);
    EXPECT_EQ(qv.Stal_fd, 215.0f);  // t = 10 mm: first band of St3S
}

TEST_F(DesignStrengths, MissingPropertiesFileIsAFailure) {
    qv.Gatunek_stali = 1;
    const auto failure = core::Ustal_wytrzymalosc_stali(qv, ctx);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->text.find("qvsys.par"), std::string::npos);
}

TEST(SteelFile, PrintedNumbersInTheLocalesSeparator) {
    core::QV11 qv;
    qv.Stal_fd = 215.5f;
    qv.Stal_Re = 235;
    qv.Stal_Rm = 1.0f / 3.0f;
    const auto lines = core_test::written_lines(
        [&](std::ostream& out) { core::write_sta(out, qv, support::Locale::comma()); });
    EXPECT_EQ(lines, (std::vector<std::string>{" 215,5 ", " 235 ", " 0,3333333 "}));
}

}  // namespace
