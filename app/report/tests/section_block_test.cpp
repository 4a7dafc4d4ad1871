// The first blocks of the report: the section drawing and description, the properties the
// engine computed, the steel with the axial force, and the total moment of an eccentric axial
// force; checked in the report model and on the recorded canvas of the real GZ4.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "app/core/section_description.h"
#include "app/report/report_pictures.h"
#include "app/report/tests/report_fixture.h"
#include "support/file_names.h"

namespace report_testing {
namespace {

using chain_test::kSeparators;
using chain_test::Separator;
using chain_test::sily;

class PropertiesOfIpe300 : public ::testing::TestWithParam<Separator> {};

// The box of a picture's black pixels (the section's outline): left, top, right, bottom.
std::optional<std::array<int, 4>> ink_box(const ui::Picture& p) {
    std::optional<std::array<int, 4>> box;
    for (int y = 0; y < p.height_px; ++y)
        for (int x = 0; x < p.width_px; ++x) {
            if ((p.argb[static_cast<std::size_t>(y * p.width_px + x)] & 0xFFFFFFu) != 0) continue;
            if (!box) box = std::array<int, 4>{x, y, x, y};
            auto& b = *box;
            b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
        }
    return box;
}

// IPE 300 of DIPE.WAL (EN 10365: A 53.81 cm2, Ix 8356 cm4, Iy 603.8 cm4, IT 20.12 cm4, h 300,
// bf 150, tf 10.7 mm) as Ferrad computes it, through Format_liczby: Wx = 2·8356/30 = 557.07,
// Wy = 2·603.8/15 = 80.51, WT = IT/tmax = 20.118/1.07 = 18.80 cm3.
TEST_P(PropertiesOfIpe300, AsFerradComputesThem) {
    Report r(GetParam().locale);
    ipe300(r.c);
    compute_properties(r.c);
    sily(r.qv, -100, 0, 0, 0, 0);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);

    const char sep = GetParam().locale.decimal_separator();
    const auto d = [sep](std::string s) {
        for (char& ch : s)
            if (ch == '.') ch = sep;
        return s;
    };
    EXPECT_EQ(r.g().Opis_od, 1);
    EXPECT_EQ(r.lines(1, r.g().Opis_do), std::vector<std::string>{"IPE300"});
    EXPECT_EQ(r.g().Charakterystyki_od, 10);
    EXPECT_EQ(r.g().Charakterystyki_do, 15);
    EXPECT_EQ(r.lines(10, 15),
              (std::vector<std::string>{d("A   = 53.8 cm2"), "Jx  = 8 356 cm4", "Jy  = 604 cm4",
                                        "Wx = 557 cm3", d("Wy = 80.5 cm3"), d("WT = 18.80 cm3")}));
    // Printed in the properties column from y = 100, the description in the second column.
    const auto A = r.printed(d("A   = 53.8 cm2"));
    ASSERT_TRUE(A);
    EXPECT_DOUBLE_EQ(A->at.x, 325);
    EXPECT_DOUBLE_EQ(A->at.y, 100);
    const auto nazwa = r.printed("IPE300");
    ASSERT_TRUE(nazwa);
    EXPECT_DOUBLE_EQ(nazwa->at.x, 190);
    EXPECT_DOUBLE_EQ(nazwa->at.y, 60);
    // The drawing is in Picture3 and saved for the printout and the document four times finer,
    // at 384 dpi: the same size on paper, the same drawing.
    const report::ObrazRaportu& p3 = r.model().obrazek(report::Obrazek::Picture3);
    EXPECT_TRUE(p3.widoczny);
    EXPECT_EQ(p3.obraz.width_px, 160);
    const auto plik = report::load_picture(r.c.folder(), "qvrys1.bmp");
    ASSERT_TRUE(plik) << plik.failure().text;
    EXPECT_EQ(plik->width_px, 640);
    EXPECT_EQ(plik->height_px, 640);
    EXPECT_NEAR(plik->dpi_x, 384, 0.5);
    EXPECT_NEAR(plik->dpi_y, 384, 0.5);
    const auto ink = ink_box(p3.obraz), fine_ink = ink_box(*plik);
    ASSERT_TRUE(ink && fine_ink);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR((*fine_ink)[k] / 4.0, (*ink)[k], 2) << k;
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
}

INSTANTIATE_TEST_SUITE_P(Separators, PropertiesOfIpe300, ::testing::ValuesIn(kSeparators),
                         [](const auto& info) { return std::string(info.param.name); });

// An angle is described in its principal axes: Jx' and Jy', no section moduli.
TEST(Properties, AngleHasPrimedAxesOnly) {
    Report r;
    chain_test::rolled(r.c, "krow", 4, 1, 1, "L40x40x4");
    compute_properties(r.c);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_EQ(r.g().Charakterystyki_do, 13);
    EXPECT_TRUE(r.line(11).starts_with("Jx'  = ")) << r.line(11);
    EXPECT_TRUE(r.line(12).starts_with("Jy'  = ")) << r.line(12);
    EXPECT_TRUE(r.line(13).starts_with("WT = ")) << r.line(13);
}

struct TypedWT {
    const char* name;
    double rodzaj;   // section kind, slot 1
    float WT_uzytk;  // typed in the properties window [cm3]
    const char* linia;
    float WT;  // WT_przekroju afterwards
};

class TorsionModulus : public ::testing::TestWithParam<TypedWT> {};

// Three round tubes with WT computed as 150 cm3: a typed value 0.9 % off keeps the computed one,
// 1.1 % off replaces it with text 78; nothing typed (0) keeps it; a single-branch section never
// takes a typed value.
TEST_P(TorsionModulus, TypedOneReplacesTheComputedOneBeyondOnePercent) {
    const TypedWT& p = GetParam();
    Report r;
    chain_test::typ(r.c, "wrur");
    r.qv.Przekroj[1] = core::Slot::real(p.rodzaj);
    r.qv.Przekroj[2] = core::Slot::integer(10);
    r.qv.Przekroj[4] = core::Slot::real(11.43);
    r.qv.Przekroj[5] = core::Slot::real(0.63);
    r.qv.Przekroj[9] = core::Slot::real(400);
    core::Opis_przekroju(r.qv);
    r.qv.WT_przekroju = 150;
    r.qv.WT_uzytk = p.WT_uzytk;
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    std::string oczekiwany = p.linia;
    if (oczekiwany.ends_with("+78"))
        oczekiwany = oczekiwany.substr(0, oczekiwany.size() - 3) + r.qv.Teksty[78];
    EXPECT_EQ(r.line(r.g().Charakterystyki_do), oczekiwany);
    EXPECT_FLOAT_EQ(r.qv.WT_przekroju, p.WT);
}

INSTANTIATE_TEST_SUITE_P(Cases, TorsionModulus,
                         ::testing::Values(TypedWT{"Off09Percent", 3, 151.35f, "WT = 150.0 cm3", 150},
                                           TypedWT{"Off11Percent", 3, 151.65f, "WT = 151.7 cm3+78", 151.65f},
                                           TypedWT{"BelowBy11Percent", 3, 148.35f, "WT = 148.4 cm3+78",
                                                   148.35f},
                                           TypedWT{"NoneTyped", 3, 0, "WT = 150.0 cm3", 150},
                                           TypedWT{"SingleBranch", 2, 200, "WT = 150.0 cm3", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's own steel "S235 huty" (grade 10) with its strengths [MPa], as GM8 leaves it.
void users_steel(core::QV11& qv, float fd, float Re, float Rm) {
    qv.Gatunek_stali = 10;
    qv.Nazwa_stali_uzytk = "S235 huty";
    qv.Stal_wlasna = core::kTak;
    qv.Stal_fd = fd;
    qv.Stal_Re = Re;
    qv.Stal_Rm = Rm;
}

// The user's own steel adds its strengths (in MPa) to the steel block, which then takes slot 20:
// the forces follow it instead of overwriting the axial-force line.
TEST(Steel, UsersOwnSteelPushesTheForcesDown) {
    Report r;
    ipe300(r.c);
    compute_properties(r.c);
    users_steel(r.qv, 205, 235, 360);
    sily(r.qv, -100, 20, 3, 4, 5);
    r.stm(2);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(r.g().Stal_od, 16);
    EXPECT_EQ(r.g().Stal_do, 20);
    EXPECT_EQ(r.lines(16, 20), (std::vector<std::string>{T[6] + ": S235 huty", "fd= 205  Re= 235  Rm=360 MPa",
                                                         " ", T[61], T[62] + "-100.0 kN" + T[3]}));
    // Group 7 with e != 0: Mx, My, the total moment, Ms, a blank line, Vx, Vy.
    EXPECT_EQ(r.g().Sily_od, 21);
    EXPECT_EQ(r.g().Sily_do, 27);
    const auto sily_lines = r.lines(21, 27);
    EXPECT_EQ(sily_lines[0], T[63] + std::string(report::kSpacje10) + "Mx=20.0 kNm");
    EXPECT_EQ(sily_lines[1], std::string(report::kSpacje20) + "My=3.0 kNm");
    // Mx,tot = N·e/100 + Mx = -100·2/100 + 20 = 18.0 kNm.
    EXPECT_EQ(sily_lines[2], "   Mx" + T[114] + " = Mx + N * ex = 18.0 kNm");
    EXPECT_EQ(sily_lines[3], std::string(report::kSpacje20) + "Ms=0.0 kNm");
    EXPECT_EQ(sily_lines[4], " ");
    EXPECT_EQ(sily_lines[5], T[64] + std::string(report::kSpacje10) + "Vx=4.0 kN");
    EXPECT_EQ(sily_lines[6], std::string(report::kSpacje20) + "Vy=5.0 kN");
    EXPECT_EQ(r.g().Wyboczenie_od, 28);
}

// The user's own strengths as typed in GM8, as the steel file carries them to the engines: a
// design strength of 212.5 MPa printed as "213" was not the one the check used.
TEST(Steel, UsersOwnStrengthsAsTyped) {
    Report r;
    ipe300(r.c);
    compute_properties(r.c);
    users_steel(r.qv, 212.5f, 235.25f, 360);
    sily(r.qv, -100, 0, 0, 0, 0);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_EQ(r.line(17), "fd= 212.5  Re= 235.25  Rm=360 MPa");
}

TEST(Steel, TabulatedGradeAndTheAxialForce) {
    Report r;
    ipe300(r.c);
    compute_properties(r.c);
    sily(r.qv, 0, 0, 0, 0, 0);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(r.lines(16, 19), (std::vector<std::string>{T[5] + "St3SX,St3SY,St3S,St3V,St3W", " ", T[61],
                                                         T[62] + "0.0 kN" + T[2]}));
    EXPECT_DOUBLE_EQ(r.printed(T[61])->at.x, 20);
}

struct Moment {
    const char* name;
    const char* kod;
    int ksztalt, rodzina, rekord;
    float e_cm, Mx, My;
    const char* linia;  // nullptr: no line
};

class TotalMoment : public ::testing::TestWithParam<Moment> {};

// M,tot = N·e/100 + M about the axis the eccentric axial force bends: My for every channel whose
// axes the engines exchange (crow among them), Mx otherwise. N = -100 kN.
TEST_P(TotalMoment, OfTheEccentricAxialForce) {
    const Moment& p = GetParam();
    Report r;
    chain_test::rolled(r.c, p.kod, p.ksztalt, p.rodzina, p.rekord, "P");
    compute_properties(r.c);
    sily(r.qv, -100, p.Mx, p.My, 0, 0);
    r.stm(p.e_cm);
    ASSERT_EQ(r.build(), std::nullopt);
    bool jest = false;
    for (const std::string& l : r.lines(r.g().Sily_od, r.g().Sily_do))
        if (l.find(r.qv.Teksty[114]) != std::string::npos) {
            jest = true;
            EXPECT_EQ(l, std::string("   ") + p.linia);
        }
    EXPECT_EQ(jest, p.linia != nullptr);
    EXPECT_EQ(r.model().M_calkowity_jest, p.linia != nullptr);
    // Group 3 and 7: Mx, My, (total), Ms, blank, Vx, Vy.
    EXPECT_EQ(r.g().Sily_do, r.g().Sily_od + (p.linia ? 6 : 5));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TotalMoment,
    ::testing::Values(Moment{"ChannelCnor", "cnor", 2, 1, 9, 2, 0, 5, "My,całk = My + N * ey = 3.0 kNm"},
                      Moment{"ChannelCrow", "crow", 2, 4, 1, 2, 0, 5, "My,całk = My + N * ey = 3.0 kNm"},
                      Moment{"ISection", "dipe", 1, 3, 11, 2, 5, 0, "Mx,całk = Mx + N * ex = 3.0 kNm"},
                      Moment{"NoEccentricity", "cnor", 2, 1, 9, 0, 0, 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The rib spacings as the engines took them, with their decimals (1250.5 mm showed "1 251").
TEST(Description, RibSpacingsAsTyped) {
    Report r;
    chain_test::typ(r.c, "dipe");
    r.qv.Sily[10] = 1250.5f;
    r.qv.Sily[11] = 600.25f;
    core::Opis_przekroju(r.qv);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    const auto opis = r.lines(1, r.g().Opis_do);
    ASSERT_GE(opis.size(), 2u);
    EXPECT_EQ(opis[opis.size() - 2], T[88] + "1 250.5 mm");
    EXPECT_EQ(opis.back(), T[89] + "600.25 mm");
}

// Four square tubes laced asymmetrically, with both kinds of ribs: the description runs past its
// nine lines and the properties follow it.
TEST(Description, LongDescriptionPushesThePropertiesDown) {
    Report r;
    chain_test::typ(r.c, "w4kw");
    r.qv.Przekroj[1] = core::Slot::integer(3);
    r.qv.Przekroj[2] = core::Slot::integer(27);
    r.qv.Przekroj[3] = core::Slot::integer(5);
    r.qv.Przekroj[4] = core::Slot::real(10);
    r.qv.Przekroj[6] = core::Slot::real(0.5);
    r.qv.Przekroj[7] = core::Slot::real(0.5);
    r.qv.Przekroj[9] = core::Slot::real(400);
    r.qv.Przekroj[10] = core::Slot::real(500);
    r.qv.Przekroj[11] = core::Slot::integer(2);
    r.qv.Przekroj[12] = core::Slot::real(600);
    r.qv.Przekroj[13] = core::Slot::real(4.5);
    r.qv.Przekroj[14] = core::Slot::real(3.5);
    r.qv.Sily[10] = 1200;
    r.qv.Sily[11] = 300;
    core::Opis_przekroju(r.qv);  // no profile's name: the acceptance leaves none for welded tubes
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    // Name, residual stresses (slot 3 below 20), lacing in both planes, text 119; six dimensions;
    // two ribs.
    ASSERT_EQ(r.g().Opis_do, 12);
    const auto opis = r.lines(1, 12);
    EXPECT_EQ(opis[0], "4-gałęz. z rur kwadratowych");
    EXPECT_EQ(opis[1], T[79]);
    EXPECT_EQ(opis[2], "Axskr= 4.5 cm2  Ayskr= 3.5 cm2");
    EXPECT_EQ(opis[3], T[119]);
    // Whole millimetres without a bare separator ("100. mm" would read as a typing slip).
    EXPECT_EQ(opis[4], r.qv.Etykiety_wymiarow[1] + "100 mm");
    EXPECT_EQ(opis[9], r.qv.Etykiety_wymiarow[6] + "600 mm");
    EXPECT_EQ(opis[10], T[88] + "1 200 mm");
    EXPECT_EQ(opis[11], T[89] + "300 mm");
    EXPECT_EQ(r.g().Charakterystyki_od, 13);
    EXPECT_TRUE(r.line(13).starts_with("A   = "));
    // Lacing code 2 is drawn as the W lacing, Gsk1, kept for the exports as qvrys2.bmp.
    const report::ObrazRaportu& p7 = r.model().obrazek(report::Obrazek::Picture7);
    EXPECT_TRUE(p7.widoczny);
    EXPECT_EQ(p7.zrodlo, "Gsk1.bmp");
    EXPECT_EQ(p7.plik, "qvrys2.bmp");
    EXPECT_TRUE(fs::exists(r.c.folder() / "qvrys2.bmp"));
}

struct Head {
    const char* name;
    const char* kod;
    int stezenia;
    std::vector<std::string> linie;  // "#79" for report text 79, "#118"/"#119" likewise
    const char* szkic;
};

class DescriptionHead : public ::testing::TestWithParam<Head> {};

// Head lines and sketch of the multi-branch members by their bracing (slot 11): lacing 1 to 3 and
// 5, battens 4 (Gsk4, with the batten spacing line), none 0 (Gsk4); the cross of two angles always
// Gsk5. The member is named as the main window names it: its prefix and the branches' profile.
TEST_P(DescriptionHead, ByTypeAndBracing) {
    const Head& p = GetParam();
    Report r;
    chain_test::typ(r.c, p.kod);
    r.qv.Przekroj[1] = core::Slot::integer(3);
    r.qv.Przekroj[11] = core::Slot::integer(p.stezenia);
    r.qv.Przekroj[13] = core::Slot::real(3.25);
    r.qv.Przekroj[14] = core::Slot::real(2.5);
    r.qv.Rozstaw_l1bis = 800;
    r.qv.Rozstaw_l1prim = 900;
    r.qv.Nazwa_profilu = "N";
    core::Opis_przekroju(r.qv);
    r.stm(0);
    // The multi-branch drawings read their profiles; the description does not need them.
    r.build();
    std::vector<std::string> oczekiwane;
    for (const std::string& l : p.linie)
        oczekiwane.push_back(l.starts_with("#") ? r.qv.Teksty[std::stoi(l.substr(1))] : l);
    const auto opis = r.lines(1, r.g().Opis_do);
    ASSERT_GE(opis.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) EXPECT_EQ(opis[i], oczekiwane[i]) << i;
    if (p.stezenia == 4) {
        EXPECT_EQ(opis.back(), "l1\"/l1' = 800/900 mm");
    }
    EXPECT_EQ(r.model().obrazek(report::Obrazek::Picture7).zrodlo, p.szkic);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionHead,
    ::testing::Values(
        Head{"TwoIWithLacing", "w2dt", 1, {"2-gałęziowy z N", "Askr= 3.25 cm2"}, "Gsk0.bmp"},
        Head{"TwoIWithBattens", "w2dt", 4, {"2-gałęziowy z N", " "}, "Gsk4.bmp"},
        Head{"FourAnglesSymmetric",
             "w4k1",
             5,
             {"4-gałęziowy z N", "Axskr= 3.25 cm2  Ayskr= 2.5 cm2", "#118"},
             "Gsk1.bmp"},
        Head{
            "FourAnglesLaced", "w4k1", 3, {"4-gałęziowy z N", "Axskr= 3.25 cm2  Ayskr= 2.5 cm2"}, "Gsk2.bmp"},
        // The four tubes as the four square tubes: the name, the residual stresses of slot 3 (0
        // here: with them), the lacing in both planes.
        Head{"FourTubesNoBracing", "w4ru", 0, {"4-gałęziowy z rurN", "#79"}, "Gsk4.bmp"},
        Head{"FourTubesAsymmetric",
             "w4ru",
             2,
             {"4-gałęziowy z rurN", "#79", "Axskr= 3.25 cm2  Ayskr= 2.5 cm2", "#119"},
             "Gsk1.bmp"},
        Head{"CrossOfTwoAngles", "w2k7", 4, {"2-gałęziowy z N", " "}, "Gsk5.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_testing
