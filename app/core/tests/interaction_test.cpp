// The governing axis of lateral-torsional buckling and the end moments of the interaction check.
#include "app/core/interaction.h"

#include <gtest/gtest.h>

#include "app/core/tests/program_folder.h"

namespace {

TEST(GoverningAxis, ByMomentsAndSecondMomentsOfArea) {
    struct Case {
        const char* name;
        float Mx, My, Jx, Jy;
        core::Integer axis;
    };
    const Case cases[] = {
        {"x_governs", 0.02f, 0, 1006, 1000, 1},        // Jx = 1.006·Jy
        {"exactly_1_005", 0.02f, 0, 1005, 1000, 0},    // not strictly greater
        {"y_small_moment", 0, 0.005f, 1000, 2000, 2},  // My threshold 0.001 kNm
        {"mx_exactly_0_01", 0.01f, 0, 2000, 1000, 0},  // strictly greater than 0.01
        {"equal_inertia", 100, 100, 1000, 1000, 0},    {"x_first", 50, 50, 2000, 1000, 1},
        {"negative_moment", -0.02f, 0, 1006, 1000, 1},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Sily[1] = c.Mx;
        qv.Sily[2] = c.My;
        qv.Jx_przekroju = c.Jx;
        qv.Jy_przekroju = c.Jy;
        qv.Zwichrzenie = 7;
        core::Os_mocna(qv);
        EXPECT_EQ(qv.Zwichrzenie, c.axis) << c.name;
        EXPECT_EQ(qv.Wsk_zwich_x, c.axis == 1 ? 0.0f : 1.0f) << c.name;
        EXPECT_EQ(qv.Wsk_zwich_y, c.axis == 2 ? 0.0f : 1.0f) << c.name;
    }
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
    EXPECT_EQ(qv.Interakcja_rodzaj[1], 0);
    EXPECT_EQ(qv.Interakcja_M2[1][0], 0.0f);
    EXPECT_EQ(qv.Interakcja_M2[1][1], 0.0f);
}

TEST_F(InteractionData, AnglesTakeNoEndMoments) {
    qv.Grupa_przekroju = 2;
    qv.Sily[1] = 30;
    qv.Interakcja_M2[0] = {5, 5};
    ASSERT_FALSE(core::Dane_interakcji(qv, ctx));
    EXPECT_TRUE(axes.empty());
    EXPECT_EQ(lines("qvsys.int"), (std::vector<std::string>{"0", "0.0", "0.0", "0", "0.0", "0.0"}));
}

}  // namespace
