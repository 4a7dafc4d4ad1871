// Ferrad's whole run on fixture catalogues: the four property files byte for byte, and the
// status of every failure. Expected values from the published section tables and hand
// calculation.
#include <gtest/gtest.h>

#include "engines/ferrad/tests/ferrad_fixture.h"

namespace engines::ferrad::testing {
namespace {

// Published IPE 200 in DIPE.WAL record 2: h 20, bf 10, tw 0.56, tf 0.85, r 1.2, A 28.48,
// Ix 1943, Iy 142.4, Iomega 12990, IT 6.98.
TEST(FerradRun, RolledIpe200WritesTheFourFiles) {
    FerradFolder f;
    f.write_web({"1          WSKw1", "1          WSKw2", "3          WSKw3", "2          WSKw4"});
    f.run();
    EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");

    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 30u);
    EXPECT_EQ(par[0], "IPE200");
    EXPECT_EQ(par[1], "0.850     tmax");  // max(tf 0.85, tw 0.56)
    EXPECT_EQ(par[2], "28.480        A");
    EXPECT_EQ(par[3], "11.200        Avx");  // 0.56 * 20
    EXPECT_EQ(par[4], "17.000        Avy");  // 2 * 0.85 * 10
    EXPECT_EQ(par[5], "1943.000        Ix");
    EXPECT_EQ(par[6], "373.333        Ixw");  // 0.56 * 20^3 / 12
    EXPECT_EQ(par[7], "194.300        Wx");   // 2 * 1943 / 20
    EXPECT_EQ(par[8], "194.300        Wxmax");
    EXPECT_EQ(par[9], "1.070        alfapx");
    EXPECT_EQ(par[12], "28.480        Wy");  // 2 * 142.4 / 10
    EXPECT_EQ(par[13], "1.250        alfapy");
    EXPECT_EQ(par[14], "6.980        IT");
    EXPECT_EQ(par[15], "12990.000        Iomega");
    EXPECT_EQ(par[26], "10000000000000000000000000.000        deltayscw");
    EXPECT_EQ(par[29], "10000000000000000000000000.000    e1");

    EXPECT_EQ(f.read("qvsys.POP"),
              "                           POP\r\n"
              "1  2  1  1  1  2  5  1  1  2  3  1  1  2  4  3  1  3  0  1  \r\n");
    EXPECT_EQ(f.read("qvsys.WRP"), "1.070        alfapx\r\n1.250        alfapy\r\n");
    // Flange outstands from tw/2 + r = 1.48 to 5 (3.52 wide) at (20 - 0.85) / 2 = 9.575; the web
    // between the fillets, 20 - 2 (0.85 + 1.2) = 15.9 long.
    EXPECT_EQ(f.read("qvsys.TOS"),
              "                           TOS\r\n"
              "   -1.480000    9.575000   -5.000000    9.575000    0.850000    2.000000    3.520000    "
              "0.000000    0.000000    0.000000\r\n"
              "    1.480000    9.575000    5.000000    9.575000    0.850000    2.000000    3.520000    "
              "0.000000    0.000000    0.000000\r\n"
              "    0.000000    7.950000    0.000000   -7.950000    0.560000    1.000000   15.900000    "
              "1.000000    0.000000    0.000000\r\n"
              "   -1.480000   -9.575000   -5.000000   -9.575000    0.850000    2.000000    3.520000    "
              "0.000000    0.000000    0.000000\r\n"
              "    1.480000   -9.575000    5.000000   -9.575000    0.850000    2.000000    3.520000    "
              "0.000000    0.000000    0.000000\r\n");
}

// Published UPN 200 in Cnor.WAL record 2: bf 7.5, e 2.01, I parallel to the web 148,
// I about the axis of symmetry 1910, shear centre 3.94 from the centroid.
TEST(FerradRun, RolledChannelUsesTheAxisParallelToTheWeb) {
    FerradFolder f;
    f.write_web({"1", "2", "1", "2"});
    f.run();
    EXPECT_EQ(f.status(), "0");
    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 30u);
    EXPECT_EQ(par[0], "C200");
    EXPECT_EQ(par[1], "1.150     tmax");
    EXPECT_EQ(par[5], "148.000        Ix");
    EXPECT_EQ(par[7], "26.958        Wx");     // 148 / (7.5 - 2.01)
    EXPECT_EQ(par[8], "73.632        Wxmax");  // 148 / 2.01
    EXPECT_EQ(par[9], "1.577        alfapx");  // web case, see the rolled section tests
    EXPECT_EQ(par[12], "191.000        Wy");   // 2 * 1910 / 20
    EXPECT_EQ(par[13], "1.000        alfapy");
    // e1 = ys - e = 3.94 - 2.01
    EXPECT_EQ(par[29], "1.930  e1 odl. od SSP do zewn. pow. srodn. ceownika e_max=bf");
    EXPECT_EQ(f.lines("qvsys.TOS").size(), 4u);
}

// Multi-branch members: qvsys.par has 37 lines; expected lines by their number (1-based).
struct MultiBranchCase {
    const char* name;
    std::vector<std::string> web;
    std::vector<std::pair<int, std::string>> lines;
};

class FerradMultiBranch : public ::testing::TestWithParam<MultiBranchCase> {};

TEST_P(FerradMultiBranch, Totals) {
    const MultiBranchCase& c = GetParam();
    FerradFolder f;
    std::string bytes;
    for (const auto& l : c.web) bytes += l + "\r\n";
    f.write("qvsys.web", bytes);
    f.run();
    EXPECT_EQ(f.status(), "0");
    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 37u);
    for (const auto& [number, text] : c.lines)
        EXPECT_EQ(par[static_cast<size_t>(number - 1)], text) << number;
}

// Lines 15 (S) and 16 of qvsys.web after the branch data; fillers where other readers' data is.
std::vector<std::string> web(std::vector<std::string> head, const char* ax, const char* ay, const char* S) {
    head.resize(8, "0");
    head.insert(head.end(), {ax, ay, "1", "500", "0", "0", S, "1"});
    return head;
}

const MultiBranchCase kMultiBranchCases[] = {
    // Two UPN 200 backs together (5) with a 10 mm gap: ay = 1 + 2 * 2.01 = 5.02 cm.
    // S = 1: Ix_w = 32.2 * 5.02^2 / 2 = 405.726, Wx_w = 2 Ix_w / 5.02 = 161.644.
    {"TwoChannelsS1",
     web({"3", "5", "1", "2"}, "0", "10", "1"),
     {{28, "18.850        box"},       // h - tf
      {29, "1.850        boy"},        // 1 + tw
      {31, "64.400        A wielog"},  // 2 * 32.2
      {32, "405.726       Ix  wielog"},
      {33, "161.644       Wx  wielog"},
      {34, "3820.000       Iy  wielog"},  // 2 * 1910
      {35, "382.000       Wy  wielog"},   // 2 * 191
      {36, "0.000        ax  wielog"},
      {37, "5.020        ay  wielog"}}},
    // S = 2: Ix_w = 405.726 + 2 * 148 = 701.726, Wx_w = 2 Ix_w / (2 (7.5 - 2.01) + 5.02) = 87.716.
    {"TwoChannelsS2",
     web({"3", "6", "1", "2"}, "0", "10", "2"),
     {{32, "701.726       Ix  wielog"}, {33, "87.716       Wx  wielog"}, {37, "5.020        ay  wielog"}}},
    // Four L 100x100x10 (c = 3.988, e1 = c / sqrt 2 = 2.81994, A 19.2) over 300 x 300 mm backs:
    // ax = ay = 30 - 2 e1 = 24.36012; Ix_w = Iy_w = 19.2 * 24.36012^2 = 11393.573;
    // Wx_w = 2 Ix_w / ay = 935.428.
    {"FourAngles",
     web({"3", "9", "1"}, "300", "300", "1"),
     {{1, "L100x100x10"},
      {28, "30.000        box"},
      {29, "30.000        boy"},
      {31, "76.800        A wielog"},
      {32, "11393.573       Ix  wielog"},
      {33, "935.428       Wx  wielog"},
      {34, "11393.573       Iy  wielog"},
      {36, "24.360        ax  wielog"},
      {37, "24.360        ay  wielog"}}},
    // Two equal angles side by side (13), 100 mm: ax = 10 - 2 e1 = 4.36012; Ix_w = 2 I1 with
    // I1 = (280 + 73) / 2 = 176.5; Wx_w = 353 / (10 - 2.81994) = 49.164;
    // Iy_w = 19.2 * 4.36012^2 / 2 = 182.502, Wy_w = 2 Iy_w / ax = 83.714.
    {"TwoAnglesSideBySide",
     web({"3", "13", "1"}, "100", "0", "1"),
     {{32, "353.000       Ix  wielog"},
      {33, "49.164       Wx  wielog"},
      {34, "182.502       Iy  wielog"},
      {35, "83.714       Wy  wielog"}}},
    // Two angles crosswise (12): only Ix_w = 2 Iy = 2 * 280 of an equal angle.
    {"CrossedAngles",
     web({"3", "12", "1", "1"}, "100", "0", "2"),
     {{32, "560.000       Ix  wielog"},
      {33, "10000000000000000000000000.000       Wx  wielog"},
      {34, "10000000000000000000000000.000       Iy  wielog"},
      {35, "10000000000000000000000000.000       Wy  wielog"}}},
    // Two welded I branches 500/250/16/10 (hand calculation in welded_open_shapes_test.cpp) 300 mm
    // apart: Ix_w = 2 * 55410.2027, Wx_w = 2 * 2216.4081,
    // Iy_w = 126.8 * 30^2 / 2 = 57060, Wy_w = 2 Iy_w / 30; box = 30, boy = 50 - 1.6.
    {"TwoWeldedI",
     web({"3", "3", "0", "21", "50", "25", "1.6", "1.0"}, "300", "0", "1"),
     {{1, "Dwuteownik h/bf/tf/tw = 500.0/250.0/16.0/10.0"},
      {28, "30.000        box"},
      {29, "48.400        boy"},
      {31, "253.600        A wielog"},
      {32, "110820.405       Ix  wielog"},
      {33, "4432.816       Wx  wielog"},
      {34, "57060.000       Iy  wielog"},
      {35, "3804.000       Wy  wielog"},
      {36, "30.000        ax  wielog"}}},
    // Three tubes D 10, t 0.5 (A = 14.922565, I = 168.811518) at 300 mm, S = 2:
    // Ix_w = A 30^2 / 2 + 3 I = 7221.58885; the extreme fibres one diameter beyond the centre lines:
    // Wx_w = 1.732 Ix_w / (1.732 * 10 / 2 + 30), Wy_w = 2 Ix_w / (30 + 10).
    {"ThreeRoundTubes",
     web({"3", "11", "23", "10", "0.5"}, "300", "0", "2"),
     {{31, "44.768        A wielog"},
      {32, "7221.589       Ix  wielog"},
      {33, "323.533       Wx  wielog"},
      {34, "7221.589       Iy  wielog"},
      {35, "361.079       Wy  wielog"}}},
    // Four round tubes at 300 x 300 mm, S = 1: Ix_w = A 30^2, box = 30 + 10 - 0.5.
    {"FourRoundTubes",
     web({"3", "25", "3", "10", "0.5"}, "300", "300", "1"),
     {{28, "39.500        box"}, {31, "59.690        A wielog"}, {32, "13430.309       Ix  wielog"}}},
    // Four square tubes 100 x 100 x 5, r 5 mm: box = 30 + h - t.
    {"FourSquareTubes",
     web({"3", "27", "25", "10", "10", "0.5", "0.5"}, "300", "300", "1"),
     {{1, "Rura h/b/t/r = 100.0/100.0/5.0/5.0"}, {28, "39.500        box"}, {29, "39.500        boy"}}},
};

INSTANTIATE_TEST_SUITE_P(Arrangements, FerradMultiBranch, ::testing::ValuesIn(kMultiBranchCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::vector<std::string> web;  // empty: no qvsys.web at all
    const char* status;
};

class FerradFailure : public ::testing::TestWithParam<FailureCase> {};

// Every failure leaves the results of an earlier run as they were and says why in qvsys.kom.
TEST_P(FerradFailure, StatusAndEarlierResultsKept) {
    const FailureCase& c = GetParam();
    FerradFolder f;
    f.write("qvsys.par", "earlier\r\n");
    if (!c.web.empty()) {
        std::string bytes;
        for (const auto& l : c.web) bytes += l + "\r\n";
        f.write("qvsys.web", bytes);
    }
    f.run();
    EXPECT_EQ(f.lines("qvsys.kom"), (std::vector<std::string>{c.status, "0"}));
    EXPECT_EQ(f.read("qvsys.par"), "earlier\r\n");
    EXPECT_FALSE(f.exists("qvsys.POP"));
}

const FailureCase kFailures[] = {
    {"NoWebFile", {}, "12 NIE OTWIERA SIE PLIK DANYCH qvsys.WEB!"},
    {"BadByte", {"x", "1", "3", "2"}, "11 BLAD ODCZYTU LICZBY typu byte  w pliku qvsys.WEB!"},
    {"BadReal",
     {"2", "1", "20", "abc", "0.85", "0.56"},
     "13 BLAD ODCZYTU LICZBY  typu real w pliku qvsys.WEB!"},
    {"EmptyWeb", {""}, "11 BLAD ODCZYTU LICZBY typu byte  w pliku qvsys.WEB!"},
    // Record numbers are checked against the rows: none wraps to another profile.
    {"RecordPastLastRow", {"1", "1", "3", "3"}, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!"},
    {"Record256", {"1", "1", "3", "256"}, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!"},
    {"Record258", {"1", "1", "3", "258"}, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!"},
    {"RecordZero", {"1", "1", "3", "0"}, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!"},
    {"RecordNegative", {"1", "1", "3", "-1"}, "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!"},
    {"MissingCatalogue", {"1", "1", "4", "1"}, "12 NIE OTWIERA SIE PLIK DANYCH DHEB.WAL!"},
    {"UnknownFamily", {"1", "1", "12", "1"}, "22 NIEZNANA RODZINA PROFILI 12 W GRUPIE 1 W FERRAD.EXE!"},
    {"UnknownGroup", {"1", "7", "1", "1"}, "22 NIEZNANA RODZINA PROFILI 1 W GRUPIE 7 W FERRAD.EXE!"},
    {"UnknownKind", {"9", "1", "3", "1"}, "22 NIEZNANY RODZAJ PRZEKROJU 9 W FERRAD.EXE!"},
    {"WeldedCode17", {"2", "17"}, "22 NIEZNANY KOD PRZEKROJU 17 W FERRAD.EXE!"},
    {"WeldedCode2", {"2", "2"}, "22 NIEZNANY KOD PRZEKROJU 2 W FERRAD.EXE!"},
    // Dimensions a welded shape cannot take name the dimension.
    {"WeldedWebThicknessZero",
     {"2", "1", "40", "20", "1.2", "0"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=0 W PLIKU qvsys.WEB (WIERSZ 6) W FERRAD.EXE!"},
    {"BoxOfChannelsFromMissingCatalogue", {"2", "8", "2", "1"}, "12 NIE OTWIERA SIE PLIK DANYCH CNOP.WAL!"},
    {"TubeBranchWallThickerThanHalfTheDiameter",
     {"3", "25", "3", "10", "6", "0", "0", "0", "300", "300", "1", "500", "0", "0", "1", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU d W FERRAD.EXE!"},
    {"UnknownArrangement", {"3", "30"}, "22 NIEZNANY UKLAD PRZEKROJU WIELOGALEZIOWEGO 30 W FERRAD.EXE!"},
    // Codes are taken as written, never in eight bits (259 was IPE's 3, 257 the I group's 1).
    {"FamilyAsWritten", {"1", "1", "259", "7"}, "22 NIEZNANA RODZINA PROFILI 259 W GRUPIE 1 W FERRAD.EXE!"},
    {"GroupAsWritten", {"1", "257", "3", "7"}, "22 NIEZNANA RODZINA PROFILI 3 W GRUPIE 257 W FERRAD.EXE!"},
    // A tube branch's code names its tube: round 3 or 23, square 5 or 25.
    {"RoundTubeBranchCode",
     {"3", "25", "-23", "16.83", "0.8", "0", "0", "0", "600", "600", "4", "1000", "0", "0", "1", "1"},
     "22 NIEZNANY KOD GALEZI PRZEKROJU WIELOGALEZIOWEGO -23 W FERRAD.EXE!"},
    {"SquareTubeBranchCode",
     {"3", "27", "23", "20", "20", "0.8", "1.0", "0", "600", "600", "4", "1000", "0", "0", "1", "1"},
     "22 NIEZNANY KOD GALEZI PRZEKROJU WIELOGALEZIOWEGO 23 W FERRAD.EXE!"},
    {"StiffnessOption",
     {"3", "25", "23", "16.83", "0.8", "0", "0", "0", "600", "600", "4", "1000", "0", "0", "257", "1"},
     "28 NIEDOPUSZCZALNA WARTOSC sztywnosc wielogaleziowych=257 W PLIKU qvsys.WEB (WIERSZ 15) W FERRAD.EXE!"},
    // Two I branches 0 mm apart: Wy_w = 2 Iy_w / ax = 0 / 0.
    {"ZeroBranchDistance",
     {"3", "3", "1", "3", "2", "0", "0", "0", "0", "0", "1", "500", "0", "0", "1", "1"},
     "20 NIEOKRESLONA WARTOSC Wy  wielog W FERRAD.EXE!"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FerradFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FerradRun, BadNumberInACatalogueNamesTheCatalogue) {
    FerradFolder f;
    f.write("DIPE.WAL", "1\r\n\r\n20 10 0.56 x 1.2 0 28.48 1943 142.4 12990 6.98 200\r\n");
    f.write_web({"1", "1", "3", "1"});
    f.run();
    EXPECT_EQ(f.status(), "13 BLAD ODCZYTU LICZBY  typu real w pliku DIPE.WAL!");
}

TEST(FerradRun, RowWithoutHeightIsRefusedNamingTheColumn) {
    FerradFolder f;
    f.write("DIPE.WAL", "1\r\n\r\n0 10 0.56 0.85 1.2 0 28.48 1943 142.4 12990 6.98 200\r\n");  // h = 0
    f.write_web({"1", "1", "3", "1"});
    f.run();
    EXPECT_EQ(f.status(), "28 NIEDOPUSZCZALNA WARTOSC h=0 W PLIKU DIPE.WAL (WIERSZ 3) W FERRAD.EXE!");
    EXPECT_FALSE(f.exists("qvsys.par"));
}

TEST(FerradRun, UnwritableResultFileIsNamed) {
    FerradFolder f;
    std::filesystem::create_directory(f.path() / "qvsys.TOS");
    f.write_web({"1", "1", "3", "2"});
    f.run();
    EXPECT_EQ(f.status(), "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.TOS!");
}

TEST(FerradRun, StartsEveryChainWhateverTheStatusFileSaid) {
    FerradFolder f;
    f.write("qvsys.kom", "12 NIE OTWIERA SIE PLIK DANYCH qvsys.SIW!\r\n\r\n");
    f.write_web({"1", "1", "3", "1"});
    f.run();
    EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");
    EXPECT_EQ(f.lines("qvsys.par")[0], "IPE100");
}

}  // namespace
}  // namespace engines::ferrad::testing
