// What the sheet's numbers are for, through the real engines: a monosymmetric section bent about
// its axis of asymmetry resists each way otherwise, and the title of that axis's resistances says
// the side the bending compressed, as the resistance engine computed it, on the screen, on paper,
// in the text file and in the document; a welded tee, whose torsional length is not asked, is told
// not to depend on one rather than shown a length and a factor of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/steel_grades.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

// The steel list of the main window, the grade `stal` chosen ("18G2,18G2A" 3, "inna stal" 10).
void steel(Report& r, int stal) {
    r.c.okno.stale.clear();
    for (const core::GatunekStali& g : core::Gatunki_stali()) r.c.okno.stale.emplace_back(g.nazwa);
    r.c.okno.stal = stal;
}

// A section check through the real engines in the limited supercritical state, the plastic reserve
// as offered, then the report built with no message.
::testing::AssertionResult section_checked(Report& r) {
    r.c.okno.rodzaj = 1;
    r.c.dialogi.GM0a().QV2(2);
    if (auto run = chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kSectionEngines);
        !run)
        return run;
    if (const core::StepResult f = r.build()) return ::testing::AssertionFailure() << f->text;
    if (!r.services.messages.empty())
        return ::testing::AssertionFailure() << ::testing::PrintToString(r.services.message_texts());
    return ::testing::AssertionSuccess();
}

struct Strona {
    const char* name;
    float wymiar_mm;  // the dimension the case varies
    float M_kNm;      // the moment about the axis of asymmetry as the user gives it
    int tekst;        // the side, after report text 55 and the axis
    double MR_kNm;    // by hand
};

// A welded channel (code 36: h 1163, bf 543, tf 15 mm, the web tw) of 18G2 (fd 305 MPa, tf up to
// 16 mm) under N -1760.072 kN, checked as a section in the limited supercritical state: its axis
// parallel to the web (the section's y, the engines' x) is its axis of asymmetry. Under N alone the
// moment about it is N ex from the shift of the effective centroid, which compresses the web at tw
// 10.6 mm and the flange tips at 10.7 mm; My = -5 kNm compresses the web at 10.7 mm too. By hand
// at the neutral axis's fixed point (the calculation: tests/wall_stability_chain_test.cpp):
// - web compressed, tw 10.6: psiG 0.574063, Wte 2012.34 cm3, MR = min(psiG Wxmax fd, ((alfapx - 1)
//   psiG + 1) Wte fd) = 757.52 kNm; tw 10.7: 760.31 kNm;
// - flange tips compressed, tw 10.7: the tips lose 28.125 x 1.5 each, psiG 0.106112, MR = psiG Wx
//   fd = 75.03 kNm.
// The two resistances differ tenfold; each is right for its side, and the sheet says which.
TEST(BendingSide, WeldedChannelAboutTheAxisParallelToItsWeb) {
    const Strona strony[] = {
        {"web, N alone", 10.6f, 0, 132, 757.52},
        {"flange tips, N alone", 10.7f, 0, 133, 75.03},
        {"web, My -5", 10.7f, -5, 132, 760.31},
    };
    for (const Strona& k : strony) {
        SCOPED_TRACE(k.name);
        Report r;
        chain_test::welded(r.c, "cspw", 36, {1163, 543, 15, k.wymiar_mm});
        steel(r, 3);
        chain_test::sily(r.c, -1760.072f, 0, k.M_kNm, 0, 0);
        ASSERT_TRUE(section_checked(r));
        const auto& T = r.qv.Teksty;
        // The channel's resistances about its y axis are the engines' x (qvsys.npr line 3).
        EXPECT_NEAR(r.model().Wartosci_npr[2], k.MR_kNm, 0.003 * k.MR_kNm);
        const std::string tytul = T[55] + "Y" + T[static_cast<std::size_t>(k.tekst)] + ":";
        EXPECT_TRUE(has(r.lines(r.g().Wyniki_od, r.g().Wyniki_do), tytul));
        expect_in_every_form(r, {tytul});
    }
}

// A welded I of unequal flanges (code 22: h 1325, upper flange 561 x 13.9, web 8.2, lower flange
// 462 x 16.8 mm) of a user's steel fd 215 MPa under N -1532 kN, checked as a section in the limited
// supercritical state, bent by Mx = 5 kNm (the upper flange compressed) or -5 kNm (the lower). By
// hand at the neutral axis's fixed point (tests/wall_stability_chain_test.cpp): upper flange
// compressed psiG 0.717579, MR = psiG Wxmax fd = 1904.34 kNm; lower flange compressed psiG
// 0.948072, MR = psiG Wx fd = 2501.44 kNm.
TEST(BendingSide, WeldedIOfUnequalFlanges) {
    const Strona strony[] = {
        {"upper flange", 13.9f, 5, 135, 1904.34},
        {"lower flange", 13.9f, -5, 136, 2501.44},
    };
    for (const Strona& k : strony) {
        SCOPED_TRACE(k.name);
        Report r;
        chain_test::welded(r.c, "dtsn", 22, {1325, 561, k.wymiar_mm, 8.2f, 462, 16.8f});
        steel(r, 10);
        r.c.dialogi.GM8(215, 235, 375);
        chain_test::sily(r.c, -1532, k.M_kNm, 0, 0, 0);
        ASSERT_TRUE(section_checked(r));
        EXPECT_NEAR(r.model().Wartosci_npr[2], k.MR_kNm, 0.003 * k.MR_kNm);
        const auto& T = r.qv.Teksty;
        expect_in_every_form(r, {T[55] + "X" + T[static_cast<std::size_t>(k.tekst)] + ":"});
    }
}

// A welded tee (code 26: h 150, bf 150, tf 15, tw 15 mm, St3S, fd 215 MPa) bent by Mx = 20 kNm
// (its flange compressed) and -20 kNm (its web): class 1 both ways, so it resists alike, at its
// smaller elastic modulus (the web's tip) with the plastic reserve. By hand: flange 150 x 15, web
// 135 x 15, A = 42.75 cm2, centroid 43.026 mm below the flange's face, Ix = 911.28 cm4, Wx = Ix /
// 10.6974 = 85.187 cm3 (Wxmax = Ix / 4.3026 = 211.80); the plastic neutral axis 14.25 mm below the
// face, Wpl = 153.48 cm3, alfap = (Wpl + Wx) / (2 Wx) = 1.4008; MR = 1.4008 * 85.187 * 21.5 / 100
// = 25.66 kNm.
TEST(BendingSide, WeldedTeeEitherWay) {
    const Strona strony[] = {
        {"flange", 15, 20, 134, 25.66},
        {"web", 15, -20, 132, 25.66},
    };
    for (const Strona& k : strony) {
        SCOPED_TRACE(k.name);
        Report r;
        chain_test::welded(r.c, "teos", 26, {150, 150, k.wymiar_mm, 15});
        chain_test::sily(r.c, 0, k.M_kNm, 0, 0, 0);
        ASSERT_TRUE(section_checked(r));
        EXPECT_NEAR(r.model().Wartosci_npr[2], k.MR_kNm, 0.003 * k.MR_kNm);
        const auto& T = r.qv.Teksty;
        expect_in_every_form(r, {T[55] + "X" + T[static_cast<std::size_t>(k.tekst)] + ":"});
    }
}

// The welded tee 300 / 200 / 15 / 10 mm of St3S as a member under N -300 kN, 3 m about both axes:
// the buckling-length dialog asks it no torsional length (its Nz = G IT / i0^2 holds at any), so
// the buckling engine is given none and the sheet says that the length does not enter, in every
// form, where it printed "Lfi= 0 mm" and "mifi= 0.000", read as data missing.
TEST(BendingSide, WeldedTeeIsToldItsTorsionalLengthDoesNotEnter) {
    Report r;
    chain_test::welded(r.c, "teos", 26, {300, 200, 15, 10});
    chain_test::sily(r.c, -300, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({3000, 1}, {3000, 1}, {0, 6}).QV2(1);
    ASSERT_TRUE(checked_by_the_engines(r));
    const auto& T = r.qv.Teksty;
    const std::vector<std::string> wyboczenie = r.lines(r.g().Wyboczenie_od, r.g().Wyboczenie_do);
    EXPECT_TRUE(has(wyboczenie, T[137])) << ::testing::PrintToString(wyboczenie);
    EXPECT_EQ(r.model().Linie_greckie[8], 0);
    EXPECT_EQ(r.model().Linie_greckie[9], 0);
    expect_in_every_form(r, {T[137]});
    const FormyRaportu f = every_form(r);
    for (const auto* forma : {&f.ekran, &f.druk, &f.plik, &f.dokument})
        for (const std::string& l : *forma) {
            EXPECT_EQ(l.find(T[10]), std::string::npos) << l;
            EXPECT_EQ(l.find("mifi"), std::string::npos) << l;
        }
}

}  // namespace
}  // namespace report_testing
