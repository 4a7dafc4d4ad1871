// The governing axis of lateral-torsional buckling and the end moments of the interaction check.
#include "app/core/interaction.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "app/core/exchange_files.h"
#include "app/core/tests/program_folder.h"

namespace {

// Zelmor's rule in the engines' axes: the shifted Mx' (N ex / 100 where that is larger), 0.01 kNm
// for both moments, second moments compared by the double product 1.005·I as Zelmor compares them.
TEST(GoverningAxis, ByZelmorsRule) {
    struct Case {
        const char* name;
        core::DaneZwichrzenia d;
        core::Integer axis;
    };
    const Case cases[] = {
        {"x_governs", {.Mx_kNm = 0.02, .Ix_cm4 = 1006, .Iy_cm4 = 1000}, 1},
        {"close_to_1_005", {.Mx_kNm = 0.02, .Ix_cm4 = 1004.9, .Iy_cm4 = 1000}, 0},
        {"mx_exactly_0_01", {.Mx_kNm = 0.01, .Ix_cm4 = 2000, .Iy_cm4 = 1000}, 0},
        {"negative_moment", {.Mx_kNm = -0.02, .Ix_cm4 = 1006, .Iy_cm4 = 1000}, 1},
        // My 0.005 kNm is no moment for Zelmor (the threshold 0.001 of the old rule is gone).
        {"my_below_0_01", {.My_kNm = 0.005, .Ix_cm4 = 1000, .Iy_cm4 = 2000}, 0},
        {"y_governs", {.My_kNm = 0.02, .Ix_cm4 = 1000, .Iy_cm4 = 2000}, 2},
        {"equal_inertia", {.Mx_kNm = 100, .My_kNm = 100, .Ix_cm4 = 1000, .Iy_cm4 = 1000}, 0},
        {"x_first", {.Mx_kNm = 50, .My_kNm = 50, .Ix_cm4 = 2000, .Iy_cm4 = 1000}, 1},
        // N alone on a class-4 section whose effective centroid moved: -100 * 0.5 / 100 = -0.5 kNm.
        {"shifted_moment", {.N_kN = -100, .ex_cm = 0.5, .Ix_cm4 = 2000, .Iy_cm4 = 1000}, 1},
        {"shift_too_small", {.N_kN = -0.5, .ex_cm = 1.0, .Ix_cm4 = 2000, .Iy_cm4 = 1000}, 0},
        // A channel (engine x along the web): the member's Mx bends it about the engine's y, the
        // axis of the larger second moment, which is the program's x.
        {"channel_mx", {.Mx_kNm = 5, .Ix_cm4 = 147.76, .Iy_cm4 = 1910.9, .ceownik = true}, 1},
        {"channel_my", {.My_kNm = 3, .Ix_cm4 = 147.76, .Iy_cm4 = 1910.9, .ceownik = true}, 0},
        // The shift acts on the channel's turned moment: -My + N ex / 100, about the web's axis.
        {"channel_shifted", {.N_kN = -100, .ex_cm = 0.5, .Ix_cm4 = 2000, .Iy_cm4 = 1000, .ceownik = true}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(core::governing_ltb_axis(c.d), c.axis) << c.name;
}

class GoverningAxisFiles : public ::testing::Test, protected core_test::ProgramFolder {};

// Os_mocna reads what Zelmor reads: N and the moments of qvsys.siw, ex of qvsys.STM and the
// second moments of qvsys.par (engine axes).
TEST_F(GoverningAxisFiles, FromTheFilesZelmorReads) {
    qv.Typ_przekroju = "dipe";
    qv.Przekroj[1] = core::Slot::integer(1);
    qv.Sily[1] = 40;  // Mx
    ASSERT_FALSE(core::Zapisz_siw(qv, ctx));
    std::string par = "IPE 300\r\n";
    for (int k = 1; k <= 29; ++k)
        par += (k == 5 ? "8356.000" : k == 10 ? "603.800" : "1.000") + std::string("  label\r\n");
    write("qvsys.par", par);
    ASSERT_TRUE(core::Os_mocna(qv, ctx).has_value());  // no qvsys.STM yet
    EXPECT_EQ(qv.Zwichrzenie, 0);
    write("qvsys.STM", "1\r\n1.000  psi\r\n53.810  Ae\r\n0.000  ex\r\n0.000  ey\r\n");
    ASSERT_FALSE(core::Os_mocna(qv, ctx));
    EXPECT_EQ(qv.Zwichrzenie, 1);
    EXPECT_EQ(qv.Wsk_zwich_x, 0.0f);
    EXPECT_EQ(qv.Wsk_zwich_y, 1.0f);
}

class InteractionData : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        services.register_window("GL4", [this] {
            axes.push_back(qv.Os_ramy);
            qv.Interakcja_rodzaj[qv.Os_ramy] = 2;
            qv.Interakcja_M2[qv.Os_ramy] = {4, 0};
        });
        ctx.locale = support::Locale::point();
        qv.Grupa_przekroju = 7;
    }
    std::vector<core::Integer> axes;
};

TEST_F(InteractionData, CantileverFixesTheMomentAndOtherButtonsAsk) {
    qv.Nr_mi = {2, 1};    // x: m = 2, y: m = 1
    qv.Sily[1] = -12.5f;  // Mx
    qv.Sily[2] = 0.02f;   // My
    ASSERT_FALSE(core::Dane_interakcji(qv, ctx));
    EXPECT_EQ(qv.Interakcja_rodzaj[0], 4);
    EXPECT_EQ(qv.Interakcja_M2[0][0], -12.5f);
    EXPECT_EQ(axes, (std::vector<core::Integer>{1}));  // the dialog for y only
    // qvsys.int: x case 4, M2 -12.5 negated because Mx is not positive.
    EXPECT_EQ(lines("qvsys.int"), (std::vector<std::string>{"4", "12.5", "0.0", "2", "4.0", "0.0"}));
}

TEST_F(InteractionData, SmallMomentAndZeroFactorButton) {
    qv.Nr_mi = {6, 1};
    qv.Sily[1] = 8;
    qv.Sily[2] = 0.01f;
    qv.Interakcja_M2[1] = {9, 9};
    ASSERT_FALSE(core::Dane_interakcji(qv, ctx));
    EXPECT_TRUE(axes.empty());
    EXPECT_EQ(qv.Interakcja_rodzaj[0], 6);
    EXPECT_EQ(qv.Interakcja_M2[0][0], 8.0f);
    // My of 0.01 kNm asks no end moment: case 0 with the moment itself on line 6 of qvsys.int,
    // which Zelmor takes whole (β = 1) rather than leave it out of (58).
    EXPECT_EQ(qv.Interakcja_rodzaj[1], 0);
    EXPECT_EQ(qv.Interakcja_M2[1][0], 0.0f);
    EXPECT_EQ(qv.Interakcja_M2[1][1], 0.01f);
    EXPECT_EQ(lines("qvsys.int"), (std::vector<std::string>{"6", "8.0", "0.0", "0", "0.0", "0.01"}));
}

TEST_F(InteractionData, AnglesTakeNoEndMoments) {
    qv.Grupa_przekroju = 2;
    qv.Sily[1] = 30;
    qv.Interakcja_M2[0] = {5, 5};
    ASSERT_FALSE(core::Dane_interakcji(qv, ctx));
    EXPECT_TRUE(axes.empty());
    EXPECT_EQ(lines("qvsys.int"), (std::vector<std::string>{"0", "0.0", "0.0", "0", "0.0", "0.0"}));
}

// A case 3 given by its end moment: qvsys.int carries M2 signed so that a positive one bends the
// member as the applied moment does, and line 3 the moment of table 12 (a) of the two, β·M =
// 0.55 M + 0.45 M2, at least 0.4 M, whichever sign the applied moment has.
TEST(EndMomentEquivalent, LineThreeByTableTwelveWithTheSignsOfTheMoments) {
    struct Case {
        const char* name;
        core::Single M, M2;
        core::Single line2, line3;
    };
    const Case cases[] = {
        {"uniform", 80, 80, 80, 80},               // β = 1
        {"pinned_other_end", 80, 0, 0, 44},        // 0.55 * 80
        {"double_curvature", 80, -80, -80, 32},    // 0.55 - 0.45 = 0.1, raised to 0.4
        {"half_same_sign", 40, 20, 20, 31},        // 0.55 * 40 + 0.45 * 20
        {"negative_uniform", -40, -40, 40, 40},    // M2 of the moment's own sign: β = 1
        {"negative_double", -40, 40, -40, 16},     // 0.4 * 40
        {"negative_pinned", -50, 0, 0, 27.5f},     // 0.55 * 50
        {"negative_half_same", -40, -20, 20, 31},  // as half_same_sign
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Sily[1] = c.M;
        qv.Interakcja_rodzaj[0] = 3;
        qv.Moment_srodkowy[0] = core::kNie;
        qv.Interakcja_M2[0] = {c.M2, 0};
        const exchange::EndMomentLines os = core::rekord_int(qv).axes[0];
        EXPECT_EQ(os.M2_kNm.value, c.line2) << c.name;
        EXPECT_NEAR(os.M_kNm.value, c.line3, 1e-4) << c.name;
    }
}

// What GL4 stores by the buckling case of its axis, the variant its load chose and the answer:
// the moment typed, or the special case, which stands for the applied moment M (β = 1).
TEST(EndMomentDialog, StoresByTheCaseAndTheVariant) {
    struct Case {
        const char* name;
        core::Integer przypadek;
        core::Integer srodkowy;  // Moment_srodkowy as the load set it
        std::optional<core::Single> wpisany;
        core::Integer kind;
        std::array<core::Single, 2> M2;
        core::Single line3;  // what qvsys.int carries on line 3 of the axis
    };
    constexpr core::Integer kTak = core::kTak, kNie = core::kNie;
    const Case cases[] = {
        {"middle_typed", 1, kTak, -25.0f, 3, {0, -25}, -25},
        {"middle_special", 0, kTak, std::nullopt, 3, {0, 60}, 60},
        {"end_typed", 4, kNie, 30.0f, 3, {30, 0}, 0.55f * 60 + 0.45f * 30},
        {"end_typed_zero", 1, kNie, 0.0f, 3, {0, 0}, 0.55f * 60},
        {"end_special", 4, kNie, std::nullopt, 3, {60, 0}, 60},
        {"sway_frame", 5, kNie, -20.0f, 1, {-20, 0}, 0},
        {"m_1_end", 3, kNie, std::nullopt, 1, {60, 0}, 0},
        {"non_sway_frame", 7, kNie, 10.0f, 2, {10, 0}, 0},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Os_ramy = 1;
        qv.Sily[2] = 60;  // My
        qv.Nr_mi[1] = c.przypadek;
        qv.Moment_srodkowy[1] = c.srodkowy;
        core::store_end_moments(qv, c.wpisany);
        EXPECT_EQ(qv.Interakcja_rodzaj[1], c.kind) << c.name;
        EXPECT_EQ(qv.Interakcja_M2[1], c.M2) << c.name;
        EXPECT_EQ(qv.Interakcja_M[1], 60.0f) << c.name;   // given for the applied My
        EXPECT_EQ(qv.Interakcja_rodzaj[0], 0) << c.name;  // the other axis is not touched
        EXPECT_NEAR(core::rekord_int(qv).axes[1].M_kNm.value, c.line3, 1e-4) << c.name;
    }
}

}  // namespace
