// The configuration file qvsys.cfg: layout of the 59 lines, round trips, scaled values, and the
// factory values that stand in for missing or unreadable lines.
#include "app/core/config_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/core/tests/config_text.h"
#include "app/core/tests/program_folder.h"
#include "support/codepage.h"
#include "support/text_lines.h"

namespace {

using core::Konfiguracja;

Konfiguracja read_text(const std::string& text, std::vector<int>* factory_lines = nullptr) {
    auto odczyt = core_test::read_configuration_text(text);
    if (factory_lines) *factory_lines = odczyt.wiersze_fabryczne;
    return odczyt.k;
}

std::string write_text(const Konfiguracja& k) {
    std::ostringstream out;
    core::write_configuration(out, k);
    return out.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::istringstream in(text);
    return support::read_lines(in);
}

Konfiguracja round_trip(const Konfiguracja& k) { return read_text(write_text(k)); }

std::string shipped_text() {
    std::ifstream in(core_test::shipped("qvsys.cfg"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ConfigurationFile, FactoryLinesAreTheShippedFileAndReadWhole) {
    const auto shipped = lines_of(shipped_text());
    ASSERT_EQ(shipped.size(), 59u);
    for (int nr = 1; nr <= 59; ++nr) {
        EXPECT_EQ(core::factory_lines()[nr - 1], shipped[nr - 1]) << "line " << nr;
        Konfiguracja k;
        EXPECT_TRUE(core::read_configuration_line(nr, shipped[nr - 1], k)) << "line " << nr;
    }
    std::vector<int> factory;
    const Konfiguracja k = read_text(shipped_text(), &factory);
    EXPECT_TRUE(factory.empty());
    EXPECT_EQ(k.Typ_przekroju, "dipe");
    EXPECT_EQ(k.Tytul_projektu, "Projekt konstrukcji stalowej");
    EXPECT_EQ(k.Nazwa_stali, "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_FLOAT_EQ(k.Wymiar_min[17], 1.4f);  // stored as 14 (x 10)
    EXPECT_FLOAT_EQ(k.Wymiar_min[20], 5.0f);  // D/t: unscaled
    EXPECT_FLOAT_EQ(k.Wymiar_max[18], 5000.0f);
    EXPECT_EQ(k.Opisy_cfg[1], "Limit 1: tf tf2 dwuteownikow i ceownikow spawanych [mm] min x10 max");
    EXPECT_EQ(k.Wyboczenie_ost.Lx_mm, 3000.0f);
    EXPECT_EQ(k.Wyboczenie_ost.mi_w_x1000, 1000);
    EXPECT_EQ(k.Druk_kolorowy, core::kNie);
    EXPECT_EQ(k.Stal_fd, 215.0f);
}

TEST(ConfigurationFile, RewriteKeepsCommentsAndWritesFixedTexts) {
    const auto written = lines_of(write_text(read_text(shipped_text())));
    const auto shipped = lines_of(shipped_text());
    ASSERT_EQ(written.size(), 59u);
    const auto comment_at_end = [](const std::string& line, const std::string& comment) {
        return line.size() >= comment.size() &&
               line.compare(line.size() - comment.size(), comment.size(), comment) == 0;
    };
    for (int nr : {10, 29, 30, 31, 41, 42, 43, 44, 53, 57}) {
        const std::string& s = shipped[nr - 1];
        const std::string comment = s.substr(s.find_first_not_of(" 0123456789.-", 0));
        EXPECT_TRUE(comment_at_end(written[nr - 1], comment)) << nr << ": " << written[nr - 1];
    }
    EXPECT_TRUE(comment_at_end(written[5], "  Numer strony do druku"));
    EXPECT_TRUE(comment_at_end(written[8], " Sztywnosc krzyzakow"));
    EXPECT_TRUE(comment_at_end(written[57], "  Dla_sl_2odc"));
    EXPECT_TRUE(comment_at_end(written[58], "Msx100"));
    // Lines without a comment hold their values alone.
    EXPECT_EQ(written[0], " 0 ");
    EXPECT_EQ(written[3], "False");
    EXPECT_EQ(written[44], "dipe");
    const std::string zone(11, ' ');  // " 0 " and blanks up to the next zone
    EXPECT_EQ(written[45], " 0 " + zone + " 0 " + zone + " 0 " + zone + " 0 " + zone + " 0 ");
    // Print zones: fields at columns 1, 15 and 29.
    EXPECT_EQ(written[9].substr(0, 4), " 40 ");
    EXPECT_EQ(written[9].substr(14, 5), " 100 ");
    EXPECT_EQ(written[9].substr(28, 8), "Limit 1:");
    EXPECT_EQ(written[25].substr(0, 4), " 14 ");  // limit 17: 1.4 mm kept as 14
    EXPECT_EQ(written[25].substr(14, 4), " 30 ");
    // Nothing changes on a second round.
    EXPECT_EQ(lines_of(write_text(read_text(write_text(read_text(shipped_text()))))), written);
}

TEST(ConfigurationFile, TitleWithCommaAndUserSteelNameSurviveWhole) {
    Konfiguracja k = core::factory_configuration();
    k.Tytul_projektu = "Hala A, rama 3, słup";
    k.Nazwa_stali = "S355J2, wg EN";
    const Konfiguracja back = round_trip(k);
    EXPECT_EQ(back.Tytul_projektu, "Hala A, rama 3, słup");
    EXPECT_EQ(back.Nazwa_stali, "S355J2, wg EN");
    // On disk the Polish letters are Windows-1250.
    EXPECT_EQ(lines_of(write_text(k))[6],
              support::encode_codepage("Hala A, rama 3, słup", support::Codepage::cp1250));
}

// Forces (and the point force, the eccentricity and the rib spacings beside them) are kept × 100
// to the thousandth of the value, as the force boxes show them and the engines' files carry them,
// and come back unchanged after any number of exits and starts.
TEST(ConfigurationFile, ForcesKeepThreeDecimalsAndNeverDrift) {
    struct Case {
        const char* name;
        float value;
        const char* stored;
        float restored;
    };
    const Case cases[] = {
        {"minus_0_3", -0.3f, "-30", -0.3f},
        {"twelve_346", 12.346f, " 1234.6", 12.346f},  // was 1235, restored as 12.35
        {"minus_twelve_344", -12.344f, "-1234.4", -12.344f},
        {"half_kN", 0.5f, " 50", 0.5f},
        {"just_below_whole_hundredths", 0.29f, " 29", 0.29f},  // 28.999999 × 100 in single precision
        {"fourth_decimal_rounds", 12.3456f, " 1234.6", 12.346f},
    };
    for (const Case& c : cases) {
        Konfiguracja k = core::factory_configuration();
        k.Sily[0] = c.value;   // N, line 46
        k.Sily[9] = c.value;   // eccentricity of Vy, line 47
        k.Sily[11] = c.value;  // short ribs, line 48
        const auto lines = lines_of(write_text(k));
        EXPECT_EQ(lines[45].rfind(std::string(c.stored) + " ", 0), 0u) << c.name << ": " << lines[45];
        Konfiguracja back = k;
        for (int exit = 0; exit < 5; ++exit) back = round_trip(back);  // five exits and starts
        EXPECT_EQ(back.Sily[0], c.restored) << c.name;
        EXPECT_EQ(back.Sily[9], c.restored) << c.name;
        EXPECT_EQ(back.Sily[11], c.restored) << c.name;
    }
}

// The torsional moment on line 59 as the forces: × 100 to the thousandth of the value, as its box
// shows it (kept as Int(Ms × 100 + 0.5), 2.346 kNm came back as 2.35 and 0.125 as 0.13); a value
// of whole hundredths written whole as before, and a line of the earlier form still read.
TEST(ConfigurationFile, TorsionalMomentKeptToTheThousandth) {
    struct Case {
        float Ms;
        const char* stored;
    };
    for (const Case& c : {Case{2.346f, " 234.6 "}, Case{0.125f, " 12.5 "}, Case{2.35f, " 235 "},
                          Case{0.005f, " 0.5 "}, Case{-1.5f, "-150 "}}) {
        SCOPED_TRACE(c.stored);
        Konfiguracja k = core::factory_configuration();
        k.Ms = c.Ms;
        const std::string line = lines_of(write_text(k))[58];
        EXPECT_EQ(line.rfind(c.stored, 0), 0u) << line;
        EXPECT_TRUE(line.ends_with("Msx100")) << line;
        Konfiguracja back = k;
        for (int exit = 0; exit < 5; ++exit) back = round_trip(back);  // five exits and starts
        EXPECT_EQ(back.Ms, c.Ms);
    }
    Konfiguracja k = core::factory_configuration();
    ASSERT_TRUE(core::read_configuration_line(59, " 235           Msx100", k));
    EXPECT_EQ(k.Ms, 2.35f);
}

TEST(ConfigurationFile, LineOfTheTwoSegmentColumnUsesAPointAndOneFieldPerValue) {
    Konfiguracja k = core::factory_configuration();
    // Force, two second moments of area above a thousand cm4 (a grouped "12 345" would read back
    // as two values), two lengths.
    k.Dane_sl_2odc = {-150.25f, 12345.0f, 2500000.0f, 4500.0f, 3000.0f};
    const std::string line = lines_of(write_text(k))[57];
    EXPECT_EQ(line.substr(0, 8), "-150.25 ");  // as typed, not -150.3
    EXPECT_EQ(line.substr(14, 6), "12345.");
    EXPECT_EQ(line.substr(28, 8), "2500000.");
    EXPECT_EQ(line.substr(42, 6), "4500. ");
    const Konfiguracja back = round_trip(k);
    EXPECT_EQ(back.Dane_sl_2odc[0], -150.25f);
    EXPECT_EQ(back.Dane_sl_2odc[1], 12345.0f);
    EXPECT_EQ(back.Dane_sl_2odc[2], 2500000.0f);
    EXPECT_EQ(back.Dane_sl_2odc[3], 4500.0f);
    EXPECT_EQ(back.Dane_sl_2odc[4], 3000.0f);
}

// Line 44 keeps the branch-bracing dialog's last answers as typed, which it proposes again: the
// spacings and the bar areas with their decimals (an area of 3.08 cm2 was kept as 3), the pattern
// whole. A line in the earlier whole form still reads.
TEST(ConfigurationFile, BranchBracingKeptAsTyped) {
    Konfiguracja k = core::factory_configuration();
    k.Stezenia_galezi_ost = {412.5f, 487.25f, 3.08f, 2.75f, 1};
    const std::string line = lines_of(write_text(k))[43];
    EXPECT_EQ(line.substr(0, 7), " 412.5 ");
    EXPECT_EQ(line.substr(14, 8), " 487.25 ");
    EXPECT_EQ(line.substr(28, 6), " 3.08 ");
    EXPECT_EQ(line.substr(42, 6), " 2.75 ");
    EXPECT_EQ(line.substr(56, 3), " 1 ");
    for (int exit = 0; exit < 3; ++exit) k = round_trip(k);
    EXPECT_EQ(k.Stezenia_galezi_ost.m1, 412.5f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m2, 487.25f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m3, 3.08f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m4, 2.75f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m5, 1);
    ASSERT_TRUE(
        core::read_configuration_line(44, " 1000          0             3             0             2", k));
    EXPECT_EQ(k.Stezenia_galezi_ost.m1, 1000.0f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m3, 3.0f);
    EXPECT_EQ(k.Stezenia_galezi_ost.m5, 2);
}

// Every value a window reads back from the file comes back as it was typed, decimals included:
// the dimensions of a welded section (31 to 41), the buckling lengths (42), the last brace (43),
// the point force (47), the rib spacings (48) and the two-segment column (58). A whole value is
// written as before.
TEST(ConfigurationFile, TypedDecimalsComeBackAsTyped) {
    struct Case {
        const char* name;
        int line;
        float typed;
        std::function<float&(Konfiguracja&)> slot;
        const char* field;  // the value's field on the line, as written
    };
    const Case cases[] = {
        {"WeldedFlangeThickness", 31, 12.5f, [](Konfiguracja& k) -> float& { return k.Wymiary[1]; },
         " 12.5 "},
        {"LengthLx", 42, 3125.5f, [](Konfiguracja& k) -> float& { return k.Wyboczenie_ost.Lx_mm; },
         " 3125.5 "},
        {"LengthLy", 42, 3125.125f, [](Konfiguracja& k) -> float& { return k.Wyboczenie_ost.Ly_mm; },
         " 3125.125 "},
        {"LengthLw", 42, 2500.75f, [](Konfiguracja& k) -> float& { return k.Wyboczenie_ost.Lw_mm; },
         " 2500.75 "},
        {"BraceLength", 43, 1250.5f, [](Konfiguracja& k) -> float& { return k.Stezenie_ost.dlugosc_mm; },
         " 1250.5 "},
        // Kept whole before: 1943.25 cm4 came back as 1943.
        {"BraceSecondMoment", 43, 1943.25f, [](Konfiguracja& k) -> float& { return k.Stezenie_ost.J_cm4; },
         " 1943.25 "},
        {"PointForce", 47, 80.125f, [](Konfiguracja& k) -> float& { return k.Sily[5]; }, " 8012.5 "},
        {"LongRibs", 48, 1250.5f, [](Konfiguracja& k) -> float& { return k.Sily[10]; }, " 125050 "},
        {"ShortRibs", 48, 1250.25f, [](Konfiguracja& k) -> float& { return k.Sily[11]; }, " 125025 "},
        {"ColumnForce", 58, -1250.75f, [](Konfiguracja& k) -> float& { return k.Dane_sl_2odc[0]; },
         "-1250.75"},
        {"ColumnSecondMoment", 58, 5696.5f, [](Konfiguracja& k) -> float& { return k.Dane_sl_2odc[1]; },
         "5696.5"},
        {"ColumnLength", 58, 4500.5f, [](Konfiguracja& k) -> float& { return k.Dane_sl_2odc[3]; }, "4500.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Konfiguracja k = core::factory_configuration();
        c.slot(k) = c.typed;
        const std::string line = lines_of(write_text(k))[static_cast<std::size_t>(c.line - 1)];
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
        Konfiguracja back = k;
        for (int exit = 0; exit < 3; ++exit) back = round_trip(back);  // three exits and starts
        EXPECT_EQ(c.slot(back), c.typed);
    }
}

TEST(ConfigurationFile, MissingAndUnreadableLinesTakeTheFactoryLines) {
    auto lines = lines_of(shipped_text());
    lines[0] = " 1";                                  // English
    lines[50] = " abc           215           235";   // grade: no number
    lines[41] = " 2500          1             2500";  // fields missing
    lines[1] = " 7";                                  // any table language is read
    lines[3] = "Maybe";                               // no flag
    lines.resize(47);                                 // short file: lines 48 to 59 missing
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    std::vector<int> factory;
    const Konfiguracja k = read_text(text, &factory);
    std::vector<int> expected = {4, 42, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
    EXPECT_EQ(factory, expected);
    EXPECT_EQ(k.Jezyk_wynikow, 1);  // a sound line is taken
    EXPECT_EQ(k.Jezyk_tekstow, 7);
    EXPECT_EQ(k.Wyboczenie_ost.Lx_mm, 3000.0f);  // not half of the damaged line
    EXPECT_EQ(k.Gatunek_stali, 1);
    EXPECT_EQ(k.Stal_fd, 215.0f);
}

TEST(ConfigurationFile, ResultsLanguageWithoutTextTableIsUnreadable) {
    Konfiguracja k = core::factory_configuration();
    EXPECT_FALSE(core::read_configuration_line(1, " 3", k));
    EXPECT_FALSE(core::read_configuration_line(1, "-1", k));
    EXPECT_TRUE(core::read_configuration_line(1, " 2", k));
    EXPECT_EQ(k.Jezyk_wynikow, 2);
}

TEST(ConfigurationFile, FieldsSeparatedByCommasAndFlagsAsNumbersRead) {
    Konfiguracja k = core::factory_configuration();
    EXPECT_TRUE(core::read_configuration_line(51, "3,305,355,490", k));
    EXPECT_EQ(k.Gatunek_stali, 3);
    EXPECT_EQ(k.Stal_Rm, 490.0f);
    EXPECT_TRUE(core::read_configuration_line(50, "True", k));
    EXPECT_EQ(k.Sila_na_srodnik, core::kTak);
    EXPECT_TRUE(core::read_configuration_line(4, " 1 ", k));
    EXPECT_EQ(k.Druk_kolorowy, core::kTak);
    EXPECT_TRUE(core::read_configuration_line(4, "false", k));
    EXPECT_EQ(k.Druk_kolorowy, core::kNie);
}

// A code outside the table means no section (never the factory's "dipe", which would be restored
// with another type's slots), and the reader says what the line named so the user can be told.
TEST(ConfigurationFile, SectionCodeOutsideTheTableMeansNoSectionAndIsReported) {
    Konfiguracja k = core::factory_configuration();
    EXPECT_FALSE(core::read_configuration_line(45, "..\\x", k));
    EXPECT_EQ(k.Typ_przekroju, "dipe");  // a line that does not read leaves the record alone
    EXPECT_TRUE(core::read_configuration_line(45, "cAST", k));
    EXPECT_EQ(k.Typ_przekroju, "cAST");
    EXPECT_TRUE(core::read_configuration_line(45, "", k));
    EXPECT_EQ(k.Typ_przekroju, "");

    for (const char* kod : {"zzzz", "..\\x", "DIPE"}) {
        SCOPED_TRACE(kod);
        const core::OdczytKonfiguracji odczyt =
            core_test::read_configuration_text(core_test::factory_file_with_line(core::kWierszTypu, kod));
        EXPECT_EQ(odczyt.k.Typ_przekroju, "");
        EXPECT_EQ(odczyt.nieznany_typ, std::optional<std::string>(kod));
        EXPECT_TRUE(odczyt.wiersze_fabryczne.empty());
        EXPECT_FALSE(odczyt.whole());
    }
}

TEST(ConfigurationFile, UnwrittenCommentLeavesTheValuesAlone) {
    Konfiguracja k = core::factory_configuration();
    k.Opisy_cfg[25] = "";
    k.Przypadek_stezenia = -2;
    EXPECT_EQ(core::configuration_line(53, k), "-2 ");
    EXPECT_EQ(round_trip(k).Przypadek_stezenia, -2);
}

}  // namespace
