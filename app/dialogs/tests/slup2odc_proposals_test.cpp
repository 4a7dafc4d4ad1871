// The two-segment column's proposals for the other segment, as the user takes them: where the
// remembered value does not fit the member, the one computed from the member's (1.5 times or a
// 1.5th of it), shown with its decimals; the compute button pressed on them computes with and
// keeps what was proposed.
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/gl1a.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class ColumnProposals : public DialogTest {};

// The shipped table, block 0 (top free), at r = J_up / J_low = 2/3 and d = l_up / l_low = 2/3
// (lines 8 and 9, values 6 and 7, steps 0.5 and 0.1):
//   μ1: every value 2.000, μ1 = 2.000;
//   μ2: line 17 3.335 + (0.6667 - 0.6) · (3.586 - 3.335) / 0.1 = 3.50233, line 18 3.200 + 0.6667 ·
//   0.200 = 3.33333; μ2 = 3.50233 + (0.6667 - 0.5) · (3.33333 - 3.50233) / 0.5 = 3.44600;
//   m = N_low / N_up = 1.5: μ = √((3.446² + 2.000² · 0.5) / 1.5) = 3.0414 (the lower segment);
//   n = (2/3) · √(1 / ((2/3) · 1.5)) = 0.6667: μ_up = 4.562, capped to 3 (the upper segment).
TEST_F(ColumnProposals, TakenAsShownTheyAreTheValuesComputed) {
    struct Case {
        const char* nazwa;
        int schemat;
        int os;
        core::Single l_mm, J_cm4, N_kN;         // the member's segment
        std::array<core::Single, 5> pamietane;  // Dane_sl_2odc before: none fits the member
        std::array<std::string, 3> propozycje;  // the other segment's length, J and force boxes
        // Dane_sl_2odc(3 + axis), (1 + axis): the other segment's; (0): the lower force box
        std::array<core::Single, 3> zachowane;
        double Mi;
    };
    const Case cases[] = {
        // 1.5 · 3000.5 = 4500.75 mm, 1.5 · 8356.2 = 12 534.3 cm4, 1.5 · 1250.25 = 1875.375 kN.
        {"UpperSegmentAboutX",
         6,
         0,
         3000.5f,
         8356.2f,
         -1250.25f,
         {0, 0, 0, 0, 0},
         {"4 500.75", "12 534.3", "-1 875.375"},
         {4500.75f, 12534.3f, -1875.375f},
         3.0},
        // 4500.5 / 1.5 = 3000.333 mm, 12 534.3 / 1.5 = 8356.2 cm4, 1875.375 / 1.5 = 1250.25 kN.
        {"LowerSegmentAboutY",
         8,
         1,
         4500.5f,
         12534.3f,
         -1875.375f,
         {-3000, 0, 20000, 0, 9000},
         {"3 000.333", "8 356.2", "-1 250.25"},
         {3000.333f, 8356.2f, -1875.375f},
         3.0414},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        qv.Os_ramy = c.os;
        qv.Rodzaj_ramy = {1, 1};
        qv.Dl_wybocz[static_cast<std::size_t>(c.os)] = c.l_mm;
        (c.os == 0 ? qv.Jx_przekroju : qv.Jy_przekroju) = c.J_cm4;
        qv.Sily[0] = c.N_kN;
        qv.Dane_sl_2odc = c.pamietane;
        script<GL1A>("GL1A", [&c](GL1A& w) {
            emit w.Picture2[static_cast<std::size_t>(c.schemat)]->clicked();
            click(w.cmdOK);
        });
        std::array<std::string, 3> pokazane;
        script<Slup2odc>("Slup2odc", [&](Slup2odc& w) {
            const std::size_t inny = c.schemat <= 7 ? 1 : 0;
            pokazane = {text_of(w.Text1[inny]), text_of(w.Text2[inny]), text_of(w.Text3[inny])};
            click(w.cmdOblicz_mi);
        });
        services.show_modal("GL1A");
        ASSERT_EQ(services.message_texts(), std::vector<std::string>{});
        EXPECT_EQ(pokazane, c.propozycje);
        const auto a = static_cast<std::size_t>(c.os);
        EXPECT_EQ(qv.Dane_sl_2odc[3 + a], c.zachowane[0]);
        EXPECT_EQ(qv.Dane_sl_2odc[1 + a], c.zachowane[1]);
        EXPECT_EQ(qv.Dane_sl_2odc[0], c.zachowane[2]);
        EXPECT_NEAR(qv.Mi[a], c.Mi, 5e-4);
    }
}

}  // namespace
}  // namespace dialogs
