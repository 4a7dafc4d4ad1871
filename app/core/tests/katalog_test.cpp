// Catalogue index, profile lists and row readers over the shipped catalogues and small
// fixtures that show the faults.
#include "app/core/katalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/tests/temp_folder.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Root of the catalogue files shipped with the sources, under the folder given by the SOURCE_ROOT
// macro. Tests that read it check counts and entries against those real files, so the expected
// values change with the files' contents.
const fs::path kShipped = fs::path(SOURCE_ROOT) / "data" / "catalogues";

// Binary mode keeps the fixtures' "\r\n" line ends byte for byte, so the readers see the same line
// ends on every platform.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(CzytajKatalog, ShippedIndexGivesTheRecordLimitsOfTheTypeCodes) {
    auto p = read_catalogue_index(kShipped);
    ASSERT_TRUE(p.ok()) << p.failure().text;
    // DHin.WAL: dhin 12, dhec 12, W 25, UB 10, JIS 28, UC 7, IPE AA 26, HP 29 rows before HD.
    const PoczatkiRodzin expected{0, 12, 24, 49, 59, 87, 94, 120, 149, 18, 42, 55};
    // The first nine starts are running sums of the row counts in the comment above, e.g.
    // 12+12=24, 24+25=49, 49+10=59. The last three come from the index's later groups.
    EXPECT_EQ(p.value(), expected);
}

// Each group is a header (a number and a file name, split by a blank or a comma as "25,Cnor.WAL"
// shows) followed by its numbers, which may be spread over several lines. Here the eight numbers
// after the first header fill indices 1 to 8, the lone 9 after Cnor.WAL fills index 9, and "10 11"
// after the header "0 x" fill indices 10 and 11.
TEST(CzytajKatalog, GroupsMayStandOnLinesAsTheWriterChooses) {
    std::istringstream in("3\r\n190 DHin.WAL\r\n1 2 3 4 5 6 7 8\r\n25,Cnor.WAL\r\n9\r\n0 x\r\n10 11\r\n");
    auto p = read_catalogue_index(in);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.value()[1], 1);
    EXPECT_EQ(p.value()[8], 8);
    EXPECT_EQ(p.value()[9], 9);
    EXPECT_EQ(p.value()[11], 11);
}

// Three of the first group's eight numbers, and a folder with no index at all, both fail. The
// message names Katalog.WAL even when the index comes from a stream that has no file name.
TEST(CzytajKatalog, ShortOrMissingIndexIsAnErrorNamingTheFile) {
    std::istringstream in("3\r\n190 DHin.WAL\r\n1 2 3\r\n");
    auto p = read_catalogue_index(in);
    ASSERT_FALSE(p.ok());
    EXPECT_NE(p.failure().text.find("Katalog.WAL"), std::string::npos);
    support::TempFolder empty;
    auto q = read_catalogue_index(empty.path());
    ASSERT_FALSE(q.ok());
    EXPECT_NE(q.failure().text.find("Katalog.WAL"), std::string::npos);
}

// Family starts are 16-bit integers: a start beyond that range cannot be a row count and is
// reported (it used to be cast unchecked); a fractional start is taken to the nearest whole number.
TEST(CzytajKatalog, StartOutsideTheIntegerRangeIsAnErrorNamingTheFile) {
    // 40000 stands as the only start after Cnor.WAL, index 9, and lies above 32767, the largest
    // 16-bit signed value.
    std::istringstream in(
        "3\r\n190 DHin.WAL\r\n12 24 49 59 87 94 120 149\r\n25 Cnor.WAL\r\n40000\r\n"
        "73 Krow.WAL\r\n42 55\r\n");
    auto p = read_catalogue_index(in);
    ASSERT_FALSE(p.ok());
    EXPECT_NE(p.failure().text.find("Katalog.WAL"), std::string::npos);
    // The same index with 17.6 in index 9, so only that one value differs from the failing case.
    std::istringstream frac(
        "3\r\n190 DHin.WAL\r\n12 24 49 59 87 94 120 149\r\n25 Cnor.WAL\r\n17.6\r\n"
        "73 Krow.WAL\r\n42 55\r\n");
    auto q = read_catalogue_index(frac);
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(q.value()[9], 18);  // 17.6 to the nearest whole number
}

// Chooses which of the four list readers a menu case goes through.
enum class Loader { wal, dhin, cnor, krow };

// name is the test-name suffix; kod, prefix and n are passed to the reader unchanged; count, first
// and last are the expected size and end entries of the list.
struct ListCase {
    const char* name;
    Loader loader;
    const char* kod;
    const char* prefix;
    int n;
    std::size_t count;
    const char* first;
    const char* last;
};

// Only Lista_wal reads without the family starts. The other three are given p to find one family's
// rows inside a file that several families share.
WynikKatalogu<std::vector<std::string>> list(const fs::path& dir, const PoczatkiRodzin& p,
                                             const ListCase& c) {
    switch (c.loader) {
        case Loader::wal:
            return Lista_wal(dir, c.kod, c.prefix, c.n);
        case Loader::dhin:
            return Lista_dhin(dir, p, c.kod, c.prefix, c.n);
        case Loader::cnor:
            return Lista_cnor(dir, p, c.kod, c.prefix, c.n);
        case Loader::krow:
            return Lista_krow(dir, p, c.kod, c.prefix, c.n);
    }
    // Reached only if loader holds a value outside the four enumerators. It then gives an empty
    // list as a success.
    return std::vector<std::string>{};
}

class ShippedLists : public testing::TestWithParam<ListCase> {};

// The main window's menu items: prefix and n as the menus pass them.
TEST_P(ShippedLists, FamilyListsItsOwnRowsOnly) {
    const ListCase& c = GetParam();
    auto p = read_catalogue_index(kShipped);
    ASSERT_TRUE(p.ok());
    // Checking the exact size and the last entry catches a reader that runs on into the next
    // family's rows of a shared file.
    auto l = list(kShipped, p.value(), c);
    ASSERT_TRUE(l.ok()) << l.failure().text;
    ASSERT_EQ(l.value().size(), c.count);
    EXPECT_EQ(l.value().front(), c.first);
    EXPECT_EQ(l.value().back(), c.last);
}

// Each entry is the prefix followed by the last n characters of its row. For dipe, "IPE" plus the
// last three characters " 80" gives "IPE 80"; for dhea, " HEA" plus " 100" gives " HEA 100".
// Blanks in the row's tail are kept, which is why the dwuw entries begin with a run of blanks.
INSTANTIATE_TEST_SUITE_P(
    Menus, ShippedLists,
    testing::Values(
        ListCase{"dnor", Loader::wal, "dnor", "", 4, 23, "I 80", "I600"},
        ListCase{"dipe", Loader::wal, "dipe", "IPE", 3, 18, "IPE 80", "IPE600"},
        ListCase{"dhea", Loader::wal, "dhea", " HEA", 4, 24, " HEA 100", " HEA1000"},
        ListCase{"dheb", Loader::wal, "dheb", " HEB", 4, 24, " HEB 100", " HEB1000"},
        ListCase{"dhaa", Loader::wal, "dhaa", " HEAA", 4, 24, " HEAA 100", " HEAA1000"},
        ListCase{"dhem", Loader::wal, "dhem", " HEM", 4, 24, " HEM 100", " HEM1000"},
        ListCase{"dhlx", Loader::wal, "dhlx", " HL", 8, 35, " HL 920x344", " HL1100x607"},
        ListCase{"dhin", Loader::dhin, "dhin", " HE", 8, 12, " HE 600x337", " HE1000x584"},
        ListCase{"dhec", Loader::dhin, "dhec", " HEC", 4, 12, " HEC 100", " HEC 320"},
        ListCase{"dwuw", Loader::dhin, "dwuw", "", 16, 25, "           W8x31", "          W24x55"},
        ListCase{"dwbs", Loader::dhin, "dwbs", "BS", 10, 10, "BS178x102x19", "BS533x210x92"},
        ListCase{"djis", Loader::dhin, "djis", "JIS", 12, 28, "JIS    H 100x50", "JIS   H 500x200"},
        ListCase{"dbs2", Loader::dhin, "dbs2", "BS", 10, 7, "BS152x152x23", "BS305x305x97"},
        ListCase{"dipa", Loader::dhin, "dipa", "IPE", 10, 26, "IPE     AA 80", "IPE     A 600"},
        ListCase{"dthp", Loader::dhin, "dthp", "HP", 8, 29, "HP  200x43", "HP 400x231"},
        ListCase{"dthd", Loader::dhin, "dthd", "HD", 8, 41, "HD260x54.1", "HD400x1202"},
        ListCase{"cnor", Loader::cnor, "cnor", "", 4, 18, "C 50", "C400"},
        ListCase{"cAST", Loader::cnor, "cAST", "C", 17, 7, "C           C4x5.4", "C         C15x33.9"},
        ListCase{"ceko", Loader::wal, "ceko", "[", 4, 14, "[  80", "[ 400"},
        ListCase{"crow", Loader::wal, "crow", "", 7, 16, " 100x50", "430x100"},
        ListCase{"tnor", Loader::wal, "tnor", "1/2 ", 4, 23, "1/2 I 80", "1/2 I600"},
        ListCase{"tipe", Loader::wal, "tipe", "1/2 IPE", 3, 18, "1/2 IPE 80", "1/2 IPE600"},
        ListCase{"theb", Loader::wal, "theb", "1/2HEB ", 4, 24, "1/2HEB  100", "1/2HEB 1000"},
        ListCase{"twys", Loader::wal, "twys", "T ", 10, 11, "T    30x30x4", "T 140x140x15"},
        ListCase{"krow", Loader::krow, "krow", "L", 10, 42, "L   40x40x4", "L200x200x26"},
        ListCase{"kroA", Loader::krow, "kroA", "L", 12, 13, "L   51x51x6.4", "L203x203x12.7"},
        ListCase{"kroB", Loader::krow, "kroB", "L", 10, 18, "L   20x20x3", "L150x150x15"},
        ListCase{"knro", Loader::wal, "knro", "L", 10, 40, "L   50x30x4", "L127x76x7.9"}),
    [](const testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

TEST(Lists, HeaDesignationReadsAsTheMenuShowsIt) {
    // Entry 5 is the sixth row of the shipped dhea file.
    auto l = Lista_wal(kShipped, "dhea", " HEA", 4);
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l.value().at(5), " HEA 200");
}

TEST(Lists, EntryIsThePrefixAndTheLastNCharacters) {
    support::TempFolder dir;
    write(dir.path() / "dhea.WAL",
          "1 test\r\nkolumny\r\n9.6 10 0.5 0.8 1.2 0 21.2 349 134 2580 5.2  100\r\n");
    // The row ends in two blanks and "100". With no prefix, the last four characters give " 100",
    // its leading blank kept.
    auto plain = Lista_wal(dir.path(), "dhea", "", 4);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value().at(0), " 100");
    auto hea = Lista_wal(dir.path(), "DHEA", " HEA", 4);  // name resolved without regard to case
    ASSERT_TRUE(hea.ok());
    EXPECT_EQ(hea.value().at(0), " HEA 100");
}

TEST(Lists, MissingFileIsAnErrorNamingIt) {
    support::TempFolder dir;
    // Lista_wal builds the file name from the code in upper case with ".WAL", so "dipe" is
    // reported as DIPE.WAL.
    auto l = Lista_wal(dir.path(), "dipe", "IPE", 3);
    ASSERT_FALSE(l.ok());
    EXPECT_EQ(l.failure().text, "Nie można otworzyć pliku katalogu DIPE.WAL: nie ma go w folderze programu.");
    // For the shared file read for dhin, the message names DHin.WAL, not the code passed in.
    auto d = Lista_dhin(dir.path(), PoczatkiRodzin{}, "dhin", " HE", 8);
    ASSERT_FALSE(d.ok());
    EXPECT_NE(d.failure().text.find("DHin.WAL"), std::string::npos);
}

// A file of another case than the installation's is named as the folder spells it.
TEST(Lists, AFileOfAnotherCaseIsNamedAsTheFolderSpellsIt) {
    support::TempFolder dir;
    // A directory whose name matches the file only when case is ignored is found, but cannot be
    // read as the file. The message then names it as spelled in the folder.
    std::filesystem::create_directory(dir.path() / "dhin.wal");
    auto d = Lista_dhin(dir.path(), PoczatkiRodzin{}, "dhin", " HE", 8);
    ASSERT_FALSE(d.ok());
    EXPECT_NE(d.failure().text.find("dhin.wal"), std::string::npos) << d.failure().text;
    EXPECT_EQ(d.failure().text.find("DHin.WAL"), std::string::npos) << d.failure().text;
    // Line one's count of 3 with no rows after the column line makes the file too short. The
    // message uses the folder's spelling Dipe.wal.
    write(dir.path() / "Dipe.wal", "3 IPE\r\nkolumny\r\n");
    auto l = Lista_wal(dir.path(), "dipe", "IPE", 3);
    ASSERT_FALSE(l.ok());
    EXPECT_NE(l.failure().text.find("Dipe.wal"), std::string::npos) << l.failure().text;
}

TEST(Lists, FileShorterThanItsCountIsAnErrorNamingIt) {
    support::TempFolder dir;
    // A count of 3 followed by a single row is an error, not a list of one entry.
    write(dir.path() / "DIPE.WAL", "3 IPE\r\nkolumny\r\n8 4.6 0.38 0.52 0.5 0 7.6 80 8.5 118 0.7  80\r\n");
    auto l = Lista_wal(dir.path(), "dipe", "IPE", 3);
    ASSERT_FALSE(l.ok());
    EXPECT_NE(l.failure().text.find("DIPE.WAL"), std::string::npos);
}

TEST(Lists, FamilyStartsBeyondTheCombinedFileAreAnError) {
    support::TempFolder dir;
    write(dir.path() / "Cnor.WAL",
          "1 C\r\nkolumny\r\n8 4.5 0.6 0.8 0.8 0.08 11 106 19 168 2.2 2.7 1.45  C 80\r\n");
    PoczatkiRodzin p{};
    // Index 9 is the start of the cAST family in Cnor.WAL. With start 1 its rows would follow the
    // file's only row, so there are none to read.
    p[9] = 1;
    auto ast = Lista_cnor(dir.path(), p, "cAST", "C", 17);  // 7 rows after the first: none there
    ASSERT_FALSE(ast.ok());
    EXPECT_NE(ast.failure().text.find("Cnor.WAL"), std::string::npos);
}

TEST(Lists, CodesTheLoaderDoesNotServeListNothing) {
    auto p = read_catalogue_index(kShipped);
    ASSERT_TRUE(p.ok());
    // "dipe" belongs to Lista_wal. Lista_dhin answers a code it does not serve with an empty
    // success, not an error.
    auto l = Lista_dhin(kShipped, p.value(), "dipe", "IPE", 3);
    ASSERT_TRUE(l.ok());
    EXPECT_TRUE(l.value().empty());
}

TEST(Lists, KroBRunsToTheTotalOfLineOneAndNothingWhenTheTotalIsNotAboveItsStart) {
    support::TempFolder dir;
    write(dir.path() / "Krow.WAL",
          "2 razem\r\nkolumny\r\n4 0.4 0.6 1.58 3.08 7.09 1.86    40x40x4\r\n"
          "4 0.5 0.6 1.64 3.79 8.59 2.26    40x40x5\r\n");
    // kroB's list runs from its start in p[11] up to the total on line one. Start 1 and total 2
    // give one entry, the second row: "L" plus its last ten characters "   40x40x5".
    PoczatkiRodzin p{};
    p[10] = 1;
    p[11] = 1;
    auto b = Lista_krow(dir.path(), p, "kroB", "L", 10);
    ASSERT_TRUE(b.ok());
    ASSERT_EQ(b.value().size(), 1u);
    EXPECT_EQ(b.value()[0], "L   40x40x5");
    // A start of 2 equals the total of 2. No row lies above the start, so the list is empty.
    p[11] = 2;
    auto none = Lista_krow(dir.path(), p, "kroB", "L", 10);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());
}

// A total no file can hold names the file incomplete (its rows run out), never a count cast past
// an int; a total of none or below the family's start lists nothing.
TEST(Lists, KroBTotalPastAnyFileNamesTheFileIncomplete) {
    support::TempFolder dir;
    PoczatkiRodzin p{};
    p[10] = 1;
    p[11] = 1;
    // 1e400 is beyond a double, 2147483648 is one past the largest 32-bit int, and 1e12 is far
    // past one row. Each fails because the file's single row runs out first.
    for (const char* razem : {"1e400", "1e12", "2147483648"}) {
        write(dir.path() / "Krow.WAL",
              std::string(razem) + " razem\r\nkolumny\r\n4 0.4 0.6 1.58 3.08 7.09 1.86    40x40x4\r\n");
        auto b = Lista_krow(dir.path(), p, "kroB", "L", 10);
        ASSERT_FALSE(b.ok()) << razem;
        EXPECT_NE(b.failure().text.find("Krow.WAL"), std::string::npos) << razem;
    }
    // A negative total, one beyond a double's range, and nan are all not above start 1. They list
    // nothing, without an error.
    for (const char* razem : {"-1e400", "nan", "-5"}) {
        write(dir.path() / "Krow.WAL",
              std::string(razem) + " razem\r\nkolumny\r\n4 0.4 0.6 1.58 3.08 7.09 1.86    40x40x4\r\n");
        auto b = Lista_krow(dir.path(), p, "kroB", "L", 10);
        ASSERT_TRUE(b.ok()) << razem;
        EXPECT_TRUE(b.value().empty()) << razem;
    }
}

// Input to list_side_effects (the girder choice and the section value) and the three flags it
// should set.
struct SkutekCase {
    const char* name;
    Integer wybor_rygla;
    double przekroj_1;
    bool typ, rygiel, oproznij;
};

class Skutek : public testing::TestWithParam<SkutekCase> {};

TEST_P(Skutek, CodeGoesWhereTheChoiceNeedsIt) {
    const SkutekCase& c = GetParam();
    const SkutekListy s = list_side_effects(c.wybor_rygla, c.przekroj_1);
    EXPECT_EQ(s.ustaw_typ_przekroju, c.typ);
    EXPECT_EQ(s.ustaw_kod_rygla, c.rygiel);
    EXPECT_EQ(s.oproznij_listy_QV1_GZ5A, c.oproznij);
}

// With wybor_rygla 0, values 1 and 2 set the section type while 3 and 3.4 do not, and all four
// empty the lists. With wybor_rygla 1, only the girder code is set and the lists are kept.
INSTANTIATE_TEST_SUITE_P(Cases, Skutek,
                         testing::Values(SkutekCase{"rolled", 0, 1, true, false, true},
                                         SkutekCase{"welded", 0, 2, true, false, true},
                                         SkutekCase{"multi_branch", 0, 3, false, false, true},
                                         SkutekCase{"angle_members", 0, 3.4, false, false, true},
                                         SkutekCase{"girder", 1, 1, false, true, false}),
                         [](const testing::TestParamInfo<SkutekCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(Wymiary, RowValuesInCmComeBackInMm) {
    std::istringstream in("1 x\r\nkolumny\r\n20 10 0.56 0.85 0.85 0.34 28.5 1943 142 12990 6.98  200\r\n");
    // read_catalogue_row returns the row's values as stored, so index 2 stays 0.56.
    auto w = read_catalogue_row(in, "DIPE.WAL", 1, 6);
    ASSERT_TRUE(w.ok());
    EXPECT_FLOAT_EQ(w.value()[2], 0.56f);
    support::TempFolder dir;
    write(dir.path() / "DIPE.WAL",
          "1 x\r\nkolumny\r\n20 10 0.56 0.85 0.85 0.34 28.5 1943 142 12990 6.98  200\r\n");
    // Wymiary_wal gives the same values times ten: 20 becomes 200 and 0.56 becomes 5.6, as the
    // expected array shows.
    auto mm = Wymiary_wal(dir.path(), "dipe", 1);
    ASSERT_TRUE(mm.ok());
    const Wymiary6 expected{200, 100, 5.6f, 8.5f, 8.5f, 3.4f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(mm.value()[i], expected[i], 1e-4) << i;
}

TEST(Wymiary, ShippedIpe200AndTheSeventhValueOfAnUnequalAngleUnscaled) {
    auto ipe = Wymiary_wal(kShipped, "dipe", 7);
    ASSERT_TRUE(ipe.ok()) << ipe.failure().text;
    EXPECT_NEAR(ipe.value()[0], 200, 1e-3);  // IPE 200: h 200, b 100, tw 5.6, tf 8.5, r 12
    EXPECT_NEAR(ipe.value()[2], 5.6, 1e-4);
    // The row's fifth value becomes 12 after the same scaling by ten.
    EXPECT_NEAR(ipe.value()[4], 12, 1e-4);
    auto l = Wymiary_knro(kShipped, 1);  // L 50x30x4
    ASSERT_TRUE(l.ok()) << l.failure().text;
    EXPECT_NEAR(l.value()[0], 50, 1e-3);
    EXPECT_NEAR(l.value()[2], 4, 1e-4);
    // Index 6 is not scaled, so it stays between 0.3 and 0.4.
    EXPECT_GT(l.value()[6], 0.3);  // tan of the principal axis angle, about 0.36
    EXPECT_LT(l.value()[6], 0.4);
}

TEST(Wymiary, RecordThatNamesNoRowIsAnErrorNamingTheCatalogue) {
    // Records start at 1. Zero, negative values and one past the last row all fail, each naming
    // the catalogue read.
    for (int rekord : {0, -3, 19}) {  // DIPE.WAL has 18 rows
        auto w = Wymiary_wal(kShipped, "dipe", rekord);
        ASSERT_FALSE(w.ok()) << rekord;
        EXPECT_NE(w.failure().text.find("DIPE.WAL"), std::string::npos);
    }
    auto k = Wymiary_krow(kShipped, 74);  // Krow.WAL has 73 rows
    ASSERT_FALSE(k.ok());
    EXPECT_NE(k.failure().text.find("Krow.WAL"), std::string::npos);
}

TEST(Wymiary, RowWithTooFewNumbersIsAnError) {
    std::istringstream in("1 x\r\nkolumny\r\n20 10 0.56\r\n");
    // Asking for six values from a row that holds three fails, naming the catalogue passed in.
    auto w = read_catalogue_row(in, "DIPE.WAL", 1, 6);
    ASSERT_FALSE(w.ok());
    EXPECT_NE(w.failure().text.find("DIPE.WAL"), std::string::npos);
}

}  // namespace
}  // namespace core
