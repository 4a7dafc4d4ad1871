// Lumbra refuses walls, tubes and steels that no real section has: a wall without thickness or
// of an unknown kind, a tube wall thicker than half its diameter, a design strength below zero.
// Each damaged folder ends with its failure status and writes no qvsys.kla; the same folder
// mended gives the classes in compression by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/lumbra/lumbra.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::lumbra {
namespace {

using namespace kastrel_test;

// Welded I 500 / 250 x 16 / 10 mm under N = -1000 kN: flange outstands (125 - 5) / 16 = 7.5 <= 9
// (class 1), web 468 / 10 = 46.8 > 42 (class 4).
void welded_i(const fs::path& d) {
    write_status(d);
    write_forces(d, {.N = -1000});
    write_section(d, welded_i_500_250_16_10());
    write_steel(d);
}

// Round tube 180 x 3 mm under N = -10 kN: D / t = 60 > 50 (class 2).
void round_tube(const fs::path& d) {
    write_status(d);
    write_forces(d, {.N = -10});
    Section tube;
    tube.flags = flags_of({2, 5, 3, 0, 1, 1, 1, 0, 2, 2, 3, 0, 0, 5, 5, 3, 0, 3, 0, 0});
    write_section(d, tube);
    write_welded_web(d, 23, {18.0, 0.3});
    write_steel(d);
}

void replace_line(const fs::path& d, const char* name, size_t number, const std::string& text) {
    auto lines = read_lines(d, name);
    lines.at(number - 1) = text;
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    write_file(d, name, bytes);
}

const std::string kWeb = "    0.000000   23.400000    0.000000  -23.400000 ";

struct DamageCase {
    const char* name;
    void (*valid)(const fs::path&);
    std::function<void(const fs::path&)> damage;
    const char* status;
    const char* compression_class;
};

const DamageCase kCases[] = {
    {"WallWithoutThickness", welded_i,
     [](const fs::path& d) {
         replace_line(d, "qvsys.tos", 4,
                      kWeb + "   0.000000    1.000000   46.800000    1.000000    0.000000    0.000000");
     },
     "28 NIEDOPUSZCZALNA WARTOSC t=0 W PLIKU qvsys.TOS (WIERSZ 4) W LUMBRA.EXE!", "4"},
    {"WallOfSubnormalThickness", welded_i,
     [](const fs::path& d) {
         replace_line(d, "qvsys.tos", 4,
                      kWeb + "4.9e-324    1.000000   46.800000    1.000000    0.000000    0.000000");
     },
     "28 NIEDOPUSZCZALNA WARTOSC t=5E-324 W PLIKU qvsys.TOS (WIERSZ 4) W LUMBRA.EXE!", "4"},
    {"DesignStrengthBelowZero", welded_i, [](const fs::path& d) { write_steel(d, -215); },
     "28 NIEDOPUSZCZALNA WARTOSC fd=-215 W PLIKU qvsys.STA (WIERSZ 1) W LUMBRA.EXE!", "4"},
    {"TubeWallThickerThanHalfTheDiameter", round_tube,
     [](const fs::path& d) { replace_line(d, "qvsys.web", 4, "10"); },
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU t=10 W PLIKU qvsys.WEB (WIERSZ 4) W LUMBRA.EXE!", "2"},
};

class LumbraValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(LumbraValidation, DamagedInputRefusedMendedInputClassified) {
    const DamageCase& c = GetParam();
    {
        support::TempFolder tmp;
        c.valid(tmp.path());
        c.damage(tmp.path());
        run(tmp.path());
        EXPECT_EQ(status_line(tmp.path()), c.status);
        EXPECT_FALSE(read_file(tmp.path(), "qvsys.kla"));
    }
    support::TempFolder tmp;
    c.valid(tmp.path());
    run(tmp.path());
    ASSERT_EQ(status_line(tmp.path()), "0");
    const auto kla = read_lines(tmp.path(), "qvsys.kla");
    ASSERT_EQ(kla.size(), 3u);
    EXPECT_EQ(kla[1].substr(0, kla[1].find(' ')), c.compression_class);
}

INSTANTIATE_TEST_SUITE_P(Cases, LumbraValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::lumbra
