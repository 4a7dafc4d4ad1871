// The other files of the program folder: factory configuration, kept section, run mode and
// the report text tables.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/text_lines.h"

namespace {

const std::filesystem::path kProgram = std::filesystem::path(SOURCE_ROOT) / "data" / "program";

TEST(ShippedFiles, ConfigurationHas59LinesAndTheFactoryLimits) {
    auto cfg = support::read_file_lines(kProgram, "qvsys.cfg");
    ASSERT_TRUE(cfg.has_value());
    ASSERT_EQ(cfg->size(), 59u);
    // Limits 1..19: minimum x 10 and maximum; limit 20 unscaled (factory values of the editor).
    const double factory[20][2] = {{4, 100}, {10, 1000}, {20, 5000}, {4, 100}, {4, 60},  {10, 800},
                                   {10, 1000}, {4, 50}, {20, 1000}, {2, 40},  {20, 1000}, {4, 50},
                                   {20, 1000}, {4, 50}, {10, 1000}, {30, 2000}, {1.4, 30}, {20, 5000},
                                   {4, 50},  {5, 200}};
    for (int k = 1; k <= 20; ++k) {
        const std::string& line = cfg->at(k + 8);
        double mn = 0, mx = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf", &mn, &mx), 2) << line;
        EXPECT_DOUBLE_EQ(k <= 19 ? mn / 10 : mn, factory[k - 1][0]) << k;
        EXPECT_DOUBLE_EQ(mx, factory[k - 1][1]) << k;
    }
    EXPECT_NE(cfg->at(5).find("  Numer strony do druku"), std::string::npos);
    EXPECT_NE(cfg->at(8).find(" Sztywnosc krzyzakow"), std::string::npos);
    EXPECT_NE(cfg->at(57).find("  Dla_sl_2odc"), std::string::npos);
    EXPECT_NE(cfg->at(58).find("Msx100"), std::string::npos);
}

TEST(ShippedFiles, KeptSectionAndRunMode) {
    auto we2 = support::read_file_lines(kProgram, "qvsys.we2");
    ASSERT_TRUE(we2.has_value());
    EXPECT_EQ(we2->size(), 16u);
    auto ms0 = support::read_file_lines(kProgram, "Kastrel.MS0");
    ASSERT_TRUE(ms0.has_value());
    ASSERT_EQ(ms0->size(), 1u);
    EXPECT_EQ(ms0->at(0), "0");
}

TEST(ShippedFiles, TextTablesHave130LinesAndThePlainTableIsAscii) {
    for (const char* name : {"QVPL.txt", "QVGB.txt", "QVP2.txt"}) {
        auto t = support::read_file_lines(kProgram, name);
        ASSERT_TRUE(t.has_value()) << name;
        EXPECT_EQ(t->size(), 130u) << name;
    }
    auto p2 = support::read_file_lines(kProgram, "QVP2.txt");
    for (const std::string& line : *p2) {
        for (unsigned char c : line) EXPECT_LT(c, 128u) << line;
    }
    auto gb = support::read_file_lines(kProgram, "QVGB.txt");
    EXPECT_EQ(gb->at(53), "Page ");  // text 54 stands before the page number
}

}  // namespace
