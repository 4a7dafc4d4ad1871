#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/section_types.h"

namespace {

TEST(TypyPrzekrojow, SixtyFourDistinctCodesInTheirShapeGroups) {
    // Membership copied from the group table, independently of the code table.
    const std::map<int, std::vector<std::string>> groups = {
        {1, {"tnor", "tnop", "tipe", "theb", "twys", "teos"}},
        {2, {"krow", "kroA", "kroB", "knro", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6", "w2k7"}},
        {3, {"cnor", "cAST", "cnop", "ceko", "crow", "rura", "rurp", "krz1", "krz2", "krtw", "krts",
             "krt2", "cspw"}},
        {4, {"w2dt", "w3dt", "w2ds", "w3ds"}},
        {5, {"w2c1", "w2c2"}},
        {6, {"w4k1", "wrur", "w4ru", "w4kw"}},
        {7, {"dnor", "dnop", "dipe", "dheb", "dhea", "dhaa", "dhem", "dhlx", "dhin", "dhec", "dwuw",
             "dwbs", "djis", "dbs2", "dipa", "dthp", "dthd", "dtss", "dtsn", "skrz", "sksc", "skcw",
             "skcz", "skdw"}},
    };
    std::set<std::string> codes;
    for (const auto& t : core::typy_przekrojow()) codes.insert(std::string(t.kod));
    EXPECT_EQ(codes.size(), 64u);
    EXPECT_EQ(core::typy_przekrojow().size(), 64u);
    std::size_t listed = 0;
    for (const auto& [group, members] : groups) {
        for (const auto& code : members) {
            const core::TypPrzekroju* t = core::znajdz_typ(code);
            ASSERT_NE(t, nullptr) << code;
            EXPECT_EQ(t->grupa, group) << code;
            ++listed;
        }
    }
    EXPECT_EQ(listed, 64u);
}

TEST(TypyPrzekrojow, CodesAreExactAndCaseSensitive) {
    EXPECT_NE(core::znajdz_typ("cAST"), nullptr);
    EXPECT_EQ(core::znajdz_typ("cast"), nullptr);
    EXPECT_EQ(core::znajdz_typ("CAST"), nullptr);
    EXPECT_EQ(core::znajdz_typ(""), nullptr);
}

struct FileCodeCase {
    const char* name;
    const char* read;
    const char* kept;  // "" = no section
};
void PrintTo(const FileCodeCase& c, std::ostream* os) { *os << c.name; }

class KodZPliku : public ::testing::TestWithParam<FileCodeCase> {};

TEST_P(KodZPliku, OnlyTableCodesSurvive) {
    EXPECT_EQ(core::kod_z_pliku(GetParam().read), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KodZPliku,
    ::testing::Values(FileCodeCase{"Known", "dheb", "dheb"}, FileCodeCase{"Capitals", "kroB", "kroB"},
                      FileCodeCase{"WrongCase", "DHEB", ""}, FileCodeCase{"TrailingBlank", "dheb ", ""},
                      FileCodeCase{"PathInCode", "../../x", ""}, FileCodeCase{"Empty", "", ""},
                      FileCodeCase{"Unknown", "dxyz", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypyPrzekrojow, FileNamesOnlyFromTableCodes) {
    EXPECT_EQ(core::plik_katalogu("dheb"), "dheb.WAL");
    EXPECT_EQ(core::plik_katalogu("knro"), "knro.WAL");
    EXPECT_EQ(core::plik_katalogu("djis"), "DHin.WAL");
    EXPECT_EQ(core::plik_katalogu("cAST"), "Cnor.WAL");
    EXPECT_EQ(core::plik_katalogu("kroB"), "Krow.WAL");
    EXPECT_EQ(core::plik_katalogu("rura"), std::nullopt);
    EXPECT_EQ(core::plik_katalogu("../a"), std::nullopt);
    EXPECT_EQ(core::plik_obrazka_typu("rura"), "QVrura.bmp");
    EXPECT_EQ(core::plik_obrazka_typu("krt2"), "QVkrt2.bmp");
    EXPECT_EQ(core::plik_obrazka_typu("dheb"), std::nullopt);
    // The welded codes without a picture file of their own: sksc and krtw show none, skcw, skcz,
    // skdw and cspw an image of the window (picture marker "999").
    for (const char* kod : {"sksc", "krtw", "skcw", "skcz", "skdw", "cspw"})
        EXPECT_EQ(core::plik_obrazka_typu(kod), std::nullopt) << kod;
    EXPECT_EQ(core::plik_obrazka_typu("../../etc/passwd"), std::nullopt);
}

TEST(GrupyPrzekrojow, ForcesOfEachGroup) {
    const auto tees = core::sily_grupy(1);
    ASSERT_TRUE(tees);
    EXPECT_TRUE(tees->N && tees->Mx && tees->Vy);
    EXPECT_FALSE(tees->My || tees->Vx || tees->sila_na_srodnik);
    const auto angles = core::sily_grupy(2);
    EXPECT_TRUE(angles->N);
    EXPECT_FALSE(angles->Mx || angles->My || angles->Vx || angles->Vy);
    EXPECT_FALSE(core::sily_grupy(4)->Vx);
    EXPECT_FALSE(core::sily_grupy(5)->Vy);
    EXPECT_FALSE(core::sily_grupy(6)->Vx || core::sily_grupy(6)->Vy);
    // Only group 7 offers the point load on the web.
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(core::sily_grupy(g)->sila_na_srodnik) << g;
    EXPECT_TRUE(core::sily_grupy(7)->sila_na_srodnik);
    EXPECT_FALSE(core::sily_grupy(0));
    EXPECT_FALSE(core::sily_grupy(8));
}

}  // namespace
