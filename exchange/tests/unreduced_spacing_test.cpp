// The largest spacing of lateral supports without a reduction for lateral-torsional buckling, the
// one rule the bent-member engine and the lateral-torsional buckling wizard share.
#include "exchange/unreduced_spacing.h"

#include <gtest/gtest.h>

namespace {

using exchange::LateralSupportShape;

// l1 max = k b0 sqrt(215 / fd): a rectangular tube 200 x 100 x 5 (b0 = bf - t = 95 mm = 9.5 cm) of St3S
// (fd 215): 100 * 9.5 = 950 cm; of 18G2 (fd 305): 950 * 0.839594 = 797.61 cm. Two channels
// 20 cm apart as a multi-branch member: 50 * 20 = 1000 cm.
TEST(UnreducedSpacing, ByTheShapeAndTheSteel) {
    struct Case {
        const char* name;
        LateralSupportShape shape;
        double b0_cm, fd_MPa, l1_max_cm;
    };
    const Case cases[] = {
        {"ClosedSt3S", LateralSupportShape::closed_section, 9.5, 215, 950.0},
        {"Closed18G2", LateralSupportShape::closed_section, 9.5, 305, 797.61},
        {"MultiBranch", LateralSupportShape::multi_branch, 20, 215, 1000.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(exchange::unreduced_spacing_cm(c.shape, c.b0_cm, c.fd_MPa), c.l1_max_cm, 0.005) << c.name;
}

// A closed cantilever (bracing case 1) has no such spacing; a multi-branch member has it in every case.
TEST(UnreducedSpacing, NoneForAClosedCantilever) {
    for (int bracing : {0, 2, 3, 4}) {
        EXPECT_TRUE(exchange::has_unreduced_spacing(LateralSupportShape::closed_section, bracing)) << bracing;
        EXPECT_TRUE(exchange::has_unreduced_spacing(LateralSupportShape::multi_branch, bracing)) << bracing;
    }
    EXPECT_FALSE(exchange::has_unreduced_spacing(LateralSupportShape::closed_section, 1));
    EXPECT_TRUE(exchange::has_unreduced_spacing(LateralSupportShape::multi_branch, 1));
}

// l1 in mm against l1 max in cm, the limit itself included.
TEST(UnreducedSpacing, LengthWithinTheSpacing) {
    EXPECT_TRUE(exchange::within_unreduced_spacing(9500, 950.0));
    EXPECT_FALSE(exchange::within_unreduced_spacing(9500.1, 950.0));
    EXPECT_TRUE(exchange::within_unreduced_spacing(950, 950.0));  // ten times shorter
}

}  // namespace
