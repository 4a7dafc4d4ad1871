// qvsys.cfg lines damaged by a hand edit: a decimal comma or a group blank that splits one value
// in two (every later field shifted by one, the last one dropped) and a value past single
// precision. Each such line is refused whole, named and given the factory's values, never read in
// part. The lines the program writes read back whole whatever the locale it runs in, and line 42
// keeps the buckling-length factors after its six fields, an earlier line without them still read.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/config_file.h"
#include "app/core/configuration.h"
#include "app/core/tests/config_text.h"
#include "app/core/tests/program_folder.h"

namespace {

using core::Konfiguracja;

using core_test::factory_file_with_line;
using core_test::read_configuration_text;

struct DamagedLine {
    const char* name;
    int nr;
    const char* text;
};

// As a hand edit in the Polish locale leaves them, or as the two-segment column's line is written
// with the group blanks of its masks "## ### ##0"; and values past single precision (3.4e38).
constexpr DamagedLine kDamagedLines[] = {
    // Read as N 1234.56, Mx 0.07, My -25.125, Vx 10, Vy 5 before.
    {"ForcesDecimalComma", 46, " 123456,7     -2512.5       1000          500           250"},
    {"ForcesGroupBlank", 46, " 12 345        0             0             0             0"},
    {"PointForceDecimalComma", 47, " 8050,5        0             10040         200           0"},
    {"RibSpacingsDecimalComma", 48, " 125050,5      0"},
    {"BraceDecimalComma", 43, " 1250,5        1943          0            Stezenie: dlugosc J zamocowanie"},
    {"BranchBracingGroupBlank", 44,
     " 1 000         0             3.08          0             1            Stezenia galezi"},
    {"TwoSegmentColumnGroupBlanks", 58,
     "6.0           1 000         10 000        0.            0.              Dla_sl_2odc"},
    {"TwoSegmentColumnDecimalComma", 58,
     "-150,25       12345.        2500000.      4500.         3000.          Dla_sl_2odc"},
    {"TorsionalMomentDecimalComma", 59, " 12,5          Msx100"},
    {"BucklingLengthDecimalComma", 42,
     " 3125,5        1             3000          1             1000          1000         Wyboczenie"},
    // Read as Lx 3000, case 5 (sway frame), Ly 1 mm, Lw 25 mm, and μx 1000, μy 875 as the kept
    // factors, which the buckling-length dialog then proposed and took.
    {"BucklingLengthsDecimalCommas", 42,
     " 3000,5        1             2500,25       4             1000         875          Wyboczenie: Lx "
     "przycisk Ly przycisk Lw x1000"},
    {"BucklingLengthsGroupBlanks", 42,
     " 3 000         1             2 500         4             1000         875          Wyboczenie: Lx "
     "przycisk Ly przycisk Lw x1000"},
    // A kept factor that does not read: the factors were dropped without a word.
    {"BucklingFactorNan", 42,
     " 3000          1             3000          1             1000          1000          nan           "
     "0.7          Wyboczenie"},
    {"BucklingFactorPastDouble", 42,
     " 3000          1             3000          1             1000          1000          1e400         "
     "0.7          Wyboczenie"},
    {"BucklingFactorHex", 42,
     " 3000          1             3000          1             1000          1000          0x1F          "
     "0.7          Wyboczenie"},
    // One factor with a decimal comma: read as μx 0 and μy 875 (or 1 and 5), which the buckling-length
    // dialog proposed and its OK ran into "ZA DUZA SMUKLOSC"; ",875" after the sixth field as μx 875.
    {"BucklingFactorDecimalComma", 42,
     " 3000          1             3000          1             1000          1000          0,875         "
     "Wyboczenie"},
    {"BucklingFactorsDecimalCommas", 42,
     " 3000          1             3000          1             1000          1000          1,5           "
     "1,5           Wyboczenie"},
    {"BucklingFactorOneAndAHalf", 42,
     " 3000          1             3000          1             1000          1000          1,5"},
    {"BucklingFactorCommaFirst", 42,
     " 3000          1             3000          1             1000          1000          ,875          "
     "1             Wyboczenie"},
    // A factor that no reader takes as one, where the kept factors stand: they were dropped without a
    // word, the rest taken as the line's comment.
    {"BucklingFactorArabicIndicDigits", 42,
     " 3000          1             3000          1             1000          1000          "
     "\xD9\xA0\xD9\xAB\xD9\xA8\xD9\xA7\xD9\xA5         1             Wyboczenie"},
    {"BucklingFactorFullwidthDigits", 42,
     " 3000          1             3000          1             1000          1000          "
     "\xEF\xBC\x90.875        1             Wyboczenie"},
    {"BucklingFactorUnicodeMinus", 42,
     " 3000          1             3000          1             1000          1000          "
     "\xE2\x88\x92"
     "0.875        1             Wyboczenie"},
    {"BucklingFactorAfterANoBreakSpace", 42,
     " 3000          1             3000          1             1000          1000          "
     "\xC2\xA0"
     "0.875        1             Wyboczenie"},
    {"BucklingFactorNanWithPayload", 42,
     " 3000          1             3000          1             1000          1000          nan(1)        "
     "0.7          Wyboczenie"},
    {"BucklingLengthsDoubledComma", 42,
     " 3000          1             3000          1             1000          1000,,       Wyboczenie"},
    // A decimal comma in the last field with a unit after it: read as 12.12 kNm and 250 kN.
    {"TorsionalMomentCommaAndUnit", 59, " 1212,5kNm"},
    {"ForceCommaAndUnit", 46, " 0             0             0             0             250,5kN"},
    {"TorsionalMomentDoubledComma", 59, " 1212,,"},
    {"SteelDoubledComma", 51, " 1             215           235           375,,"},
    {"WeldedDimensionDecimalComma", 31, " 300,5        Ostatni wymiar przekroju spawanego h [mm]"},
    {"SteelDecimalComma", 51, " 1             215,5         235           375"},
    {"LimitDecimalComma", 26, " 14,5          30           Limit 17: t rur okraglych [mm] min x10 max"},
    // Kept as infinity before, shown "Inf" and written back as 0.
    {"ForcePastSinglePrecision", 46, " 1e41          0             0             0             0"},
    {"PointForcePastSinglePrecision", 47, " 0             0             1e41          0             0"},
    {"RibSpacingPastSinglePrecision", 48, " 0            -1e41"},
    {"TorsionalMomentPastSinglePrecision", 59, " 1e41          Msx100"},
    {"BracePastSinglePrecision", 43, " 1e39          0             0            Stezenie"},
    {"TwoSegmentColumnPastSinglePrecision", 58, "1e39          0             0             0.            0."},
};

TEST(DamagedConfigurationLines, AreRefusedWholeAndTakeTheFactoryLine) {
    const Konfiguracja& fabryczna = core::factory_configuration();
    for (const DamagedLine& c : kDamagedLines) {
        SCOPED_TRACE(c.name);
        Konfiguracja k = fabryczna;
        EXPECT_FALSE(core::read_configuration_line(c.nr, c.text, k));
        // Unchanged: the line as the record now writes it is the factory's.
        EXPECT_EQ(core::configuration_line(c.nr, k), core::configuration_line(c.nr, fabryczna));

        const core::OdczytKonfiguracji odczyt = read_configuration_text(factory_file_with_line(c.nr, c.text));
        EXPECT_EQ(odczyt.wiersze_fabryczne, std::vector<int>{c.nr});
        EXPECT_FALSE(odczyt.whole());
        EXPECT_EQ(core::configuration_line(c.nr, odczyt.k), core::configuration_line(c.nr, fabryczna));
    }
}

// Lines that read: the comma ends a field where the line holds no more numbers than its fields (a
// line of fields separated by commas), a value up to single precision, a comment after the fields.
TEST(DamagedConfigurationLines, SoundLinesReadWithTheirValues) {
    struct Case {
        const char* name;
        int nr;
        const char* text;
        int slot;     // of Sily (-1: the torsional moment)
        float value;  // read there: the file's value / 100
    };
    const Case cases[] = {
        // 123456.7 / 100 = 1234.567 kN.
        {"ForceWithDecimalPoint", 46, " 123456.7     -2512.5       1000          500           250", 0,
         1234.567f},
        {"LastForceOfTheLine", 46, " 123456.7     -2512.5       1000          500           250", 4, 2.5f},
        {"FieldsSeparatedByCommas", 46, "100,-200,300,400,500", 1, -2.0f},
        // 3.4e40 / 100 = 3.4e38, below the largest single 3.40282e38.
        {"LargestSingle", 46, " 3.4e40        0             0             0             0", 0, 3.4e38f},
        {"TorsionalMomentAndItsText", 59, " 234.6         Msx100", -1, 2.346f},
        {"TorsionalMomentAlone", 59, "-150", -1, -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Konfiguracja k = core::factory_configuration();
        ASSERT_TRUE(core::read_configuration_line(c.nr, c.text, k));
        EXPECT_FLOAT_EQ(c.slot < 0 ? k.Ms : k.Sily[static_cast<std::size_t>(c.slot)], c.value);
    }
}

// Line 42: Lx, case x, Ly, case y, Lw, μw × 1000, then μx and μy as the dialog last took them, then
// the comment. Written only where the dialog gave them; a line of the earlier form (six fields)
// gives none, so that each axis proposes its case's own factor.
TEST(DamagedConfigurationLines, BucklingFactorsAfterTheSixFields) {
    constexpr const char* kKomentarz = "Wyboczenie: Lx przycisk Ly przycisk Lw x1000";
    struct Case {
        const char* name;
        const char* text;
        bool reads;
        std::optional<std::array<float, 2>> mi;
    };
    const Case cases[] = {
        {"EarlierLine",
         " 3000          1             3000          4             1000          1000         "
         "Wyboczenie: Lx przycisk Ly przycisk Lw x1000",
         true, std::nullopt},
        {"FactorsTyped",
         " 3000          1             3000          4             1000          1000          0.875         "
         "1.25         Wyboczenie: Lx przycisk Ly przycisk Lw x1000",
         true, std::array<float, 2>{0.875f, 1.25f}},
        {"FactorsWithoutComment",
         " 3000          1             3000          4             1000          1000          0.875         "
         "0.7",
         true, std::array<float, 2>{0.875f, 0.7f}},
        // Inside the six fields' zones two more numbers are a value split in two (a decimal comma or
        // a group blank), not the factors.
        {"FactorsInsideTheSixFieldsZones", " 3000 1 3000 4 1000 1000 0.875 0.7", false, std::nullopt},
        {"OneFactorOnly", " 3000 1 3000 4 1000 1000 0.875 Wyboczenie", false, std::nullopt},
        {"ThreeFactors", " 3000 1 3000 4 1000 1000 0.875 0.7 1 Wyboczenie", false, std::nullopt},
        {"FactorPastSinglePrecision", " 3000 1 3000 4 1000 1000 1e39 0.7", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Konfiguracja k = core::factory_configuration();
        k.Mi_ost = std::array<float, 2>{9.0f, 9.0f};  // what an earlier reading left
        ASSERT_EQ(core::read_configuration_line(42, c.text, k), c.reads);
        if (!c.reads) continue;
        EXPECT_EQ(k.Mi_ost, c.mi);
        EXPECT_EQ(k.Wyboczenie_ost.przycisk_y, 4);
        EXPECT_EQ(k.Wyboczenie_ost.mi_w_x1000, 1000);
        if (std::string(c.text).ends_with(kKomentarz)) {
            EXPECT_EQ(k.Opisy_cfg[22], kKomentarz);
        }
    }

    // Written in the zones after μw × 1000, before the comment, and read back as typed.
    Konfiguracja k = core::factory_configuration();
    k.Mi_ost = std::array<float, 2>{0.875f, 1.25f};
    const std::string line = core::configuration_line(42, k);
    EXPECT_EQ(line.substr(84, 7), " 0.875 ") << line;
    EXPECT_EQ(line.substr(98, 6), " 1.25 ") << line;
    EXPECT_EQ(line.substr(112), kKomentarz) << line;
    Konfiguracja back = core::factory_configuration();
    ASSERT_TRUE(core::read_configuration_line(42, line, back));
    EXPECT_EQ(back.Mi_ost, k.Mi_ost);
    // Without factors the line keeps its earlier form.
    EXPECT_EQ(core::configuration_line(42, core::factory_configuration()), core::factory_lines()[41]);
}

// Every typed value with decimals that the exit writes reads back whole at the next start, the
// program running in a point or in a comma locale: the file always carries a point.
class ConfigurationWrittenInALocale : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        copy_shipped("qvsys.cfg");
        copy_shipped("qvsys.we2");
    }
};

TEST_F(ConfigurationWrittenInALocale, ReadsBackWholeAtTheNextStart) {
    struct Case {
        const char* name;
        support::Locale locale;
    };
    for (const Case& c : {Case{"Point", support::Locale::point()}, Case{"Comma", support::Locale::comma()}}) {
        SCOPED_TRACE(c.name);
        ctx.locale = c.locale;
        qv = core::QV11{};
        services.messages.clear();
        ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
        qv.Wymiary[1] = 12.5f;
        qv.Wyboczenie_ost.Lx_mm = 3125.5f;
        qv.Mi_ost = std::array<float, 2>{0.875f, 1.25f};
        qv.Stezenie_ost = {1250.5f, 1943.25f, 1};
        qv.Stezenia_galezi_ost = {412.5f, 487.25f, 3.08f, 2.75f, 1};
        qv.Sily = {-1234.567f, 25.125f, -0.5f, 10.25f, 2.5f, 80.125f, 0.75f, 0, 0, 12.5f, 1250.5f, 625.25f};
        qv.Stal_fd = 212.5f;
        qv.Dane_sl_2odc = {-150.25f, 5696.5f, 12345.0f, 4500.5f, 3000.0f};
        qv.Ms = 2.346f;
        const core::QV11 zapisany = qv;
        ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
        const std::vector<std::string> linie = lines("qvsys.cfg");
        ASSERT_EQ(linie.size(), 59u);
        for (int nr : {31, 42, 43, 44, 46, 47, 48, 51, 58, 59})
            EXPECT_EQ(linie[static_cast<std::size_t>(nr - 1)].find(','), std::string::npos) << nr;

        core::QV11 next;
        ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
        EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
        EXPECT_EQ(next.Wymiary[1], zapisany.Wymiary[1]);
        EXPECT_EQ(next.Wyboczenie_ost.Lx_mm, zapisany.Wyboczenie_ost.Lx_mm);
        EXPECT_EQ(next.Mi_ost, zapisany.Mi_ost);
        EXPECT_EQ(next.Stezenie_ost.J_cm4, zapisany.Stezenie_ost.J_cm4);
        EXPECT_EQ(next.Stezenia_galezi_ost.m3, zapisany.Stezenia_galezi_ost.m3);
        EXPECT_EQ(next.Sily, zapisany.Sily);
        EXPECT_EQ(next.Stal_fd, zapisany.Stal_fd);
        EXPECT_EQ(next.Dane_sl_2odc, zapisany.Dane_sl_2odc);
        EXPECT_EQ(next.Ms, zapisany.Ms);
    }
}

// A handed-over member brings its own buckling cases: each proposes its own factor, not the one
// the configuration kept for the last member checked.
TEST_F(ConfigurationWrittenInALocale, HandedOverMemberProposesItsCasesOwnFactors) {
    write("qvsys.cfg",
          factory_file_with_line(42,
                                 " 3000          1             3000          1             1000          "
                                 "1000          0.875         1.25"));
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    EXPECT_EQ(qv.Mi_ost, (std::array<float, 2>{0.875f, 1.25f}));

    core::QV11 member;
    member.Tryb_pracy = 1;
    write("Kastrel.MS1",
          "SLUP-1\r\n1,1,3,9,-777\r\nHala\r\n4000,4,4000,1,4000,0.7,-888\r\n1\r\n-100,5,0,0,2,0.5,0\r\n-"
          "111\r\n");
    ASSERT_FALSE(core::Czytaj_cfg(member, ctx));
    EXPECT_EQ(member.Wyboczenie_ost.przycisk_x, 4);
    EXPECT_EQ(member.Mi_ost, std::nullopt);
}

}  // namespace
