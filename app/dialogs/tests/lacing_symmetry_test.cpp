// The lacing of GW0 as the user sees it: the box "Osiowa symetria stężeń" of the members whose W
// lacing may be axially symmetric, shown wherever OK reads it, and the bar areas of every plane
// shown refused when they are not above zero.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/dialogs/branch_bracing.h"
#include "app/dialogs/gw0.h"
#include "app/dialogs/tests/dialog_fixture.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class LacingOfGW0 : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Rodzaj_stezen = kSkratowanie;
    }
};

// The box at the load and after the user's clicks, and the lacing code OK gives (2 W, 5 W with
// axially symmetric bracing). A member without the symmetric W starts unticked: a designed tick
// kept hidden made its W symmetric, its chords' slenderness three quarters of the W's.
TEST_F(LacingOfGW0, TheSymmetricWIsWhatTheBoxShows) {
    struct Case {
        const char* nazwa;
        const char* kod;
        int kod_przed;                        // Przekroj(11) of the member when GW0 opens
        int wzor;                             // the pattern remembered (0 N, 1 W, 2 X)
        int klik;                             // a pattern clicked, -1 none
        std::optional<bool> zaznacz;          // the user's tick, nullopt none
        bool pokazane, dostepne, zaznaczone;  // the box after the load and the click
        int kod_po;
    };
    const Case cases[] = {
        {"FourTubesNoLacingYet", "w4ru", 4, 1, -1, std::nullopt, true, true, false, 2},
        {"FourTubesSymmetricKept", "w4ru", 5, 1, -1, std::nullopt, true, true, true, 5},
        {"FourTubesTicked", "w4ru", 2, 1, -1, true, true, true, true, 5},
        {"FourTubesNChosen", "w4ru", 5, 1, 0, std::nullopt, true, false, true, 1},
        {"SquareTubesNToW", "w4kw", 1, 0, 1, std::nullopt, true, true, false, 2},
        {"SquareTubesSymmetricCleared", "w4kw", 5, 1, -1, false, true, true, false, 2},
        {"SquareTubesXKept", "w4kw", 3, 2, -1, std::nullopt, true, false, false, 3},
        {"FourAnglesNoLacingYet", "w4k1", 1, 1, -1, std::nullopt, true, true, false, 2},
        {"ThreeTubesNoLacingYet", "wrur", 3, 1, -1, std::nullopt, true, true, false, 2},
        {"ThreeTubesTicked", "wrur", 2, 1, -1, true, true, true, true, 5},
        {"TwoBranchesNoBox", "w2dt", 5, 1, -1, std::nullopt, false, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        qv.Typ_przekroju = c.kod;
        qv.Przekroj[11] = core::Slot::integer(c.kod_przed);
        qv.Stezenia_galezi_ost.m5 = c.wzor;
        open<GW0>("GW0", [&](GW0& w) {
            if (c.klik >= 0) click(w.cmdSkr[static_cast<std::size_t>(c.klik)]);
            if (c.zaznacz) {
                ASSERT_TRUE(w.chkStezenia->isEnabled());
                w.chkStezenia->setChecked(*c.zaznacz);
            }
            EXPECT_EQ(!w.chkStezenia->isHidden(), c.pokazane);
            if (c.pokazane) {
                EXPECT_EQ(w.chkStezenia->isEnabled(), c.dostepne);
                EXPECT_EQ(w.chkStezenia->isChecked(), c.zaznaczone);
            }
            type(w.Text1[0], "600");
            type(w.Text1[1], "2");
            if (!w.Text1[2]->isHidden()) type(w.Text1[2], "2");
            screenshot(w, std::string("GW0_") + c.nazwa + ".png");
            click(w.cmdOK);
            EXPECT_TRUE(w.unloaded());
        });
        EXPECT_EQ(qv.Przekroj[11].value(), c.kod_po);
    }
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
}

// A laced member needs bars in every plane it is laced in: an area not above zero in any box shown
// is refused naming the box and the range, as the dialog's other refusals are, and nothing is
// stored.
TEST_F(LacingOfGW0, AnAreaNotAboveZeroIsRefusedNamingItsBox) {
    struct Case {
        const char* kod;
        std::array<const char*, 2> pola;  // Text1(1), Text1(2)
        std::string komunikat;
    };
    const std::string zakres = " cm2: dopuszczalne są wartości większe od 0 do 10 000 cm2.";
    const Case cases[] = {
        {"w2dt", {"0", nullptr}, "Pole przekroju stężenia = 0" + zakres},
        {"w4ru", {"0", "3"}, "Pole przekroju stężenia w pł. X = 0" + zakres},
        {"w4ru", {"3", "0"}, "Pole przekroju stężenia w pł. Y = 0" + zakres},
        {"w4kw", {"3", "-0.5"}, "Pole przekroju stężenia w pł. Y = -0.5" + zakres},
        {"w4k1", {"3", "0"}, "Pole przekroju stężenia w pł. Y = 0" + zakres},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.komunikat);
        services.messages.clear();
        qv.Typ_przekroju = c.kod;
        qv.Przekroj[13] = core::Slot::real(7);
        qv.Przekroj[14] = core::Slot::real(8);
        open<GW0>("GW0", [&](GW0& w) {
            ASSERT_EQ(w.Text1[2]->isHidden(), c.pola[1] == nullptr);
            type(w.Text1[0], "600");
            type(w.Text1[1], c.pola[0]);
            if (c.pola[1]) type(w.Text1[2], c.pola[1]);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            click(w.cmdCancel);
        });
        EXPECT_EQ(services.message_texts(), std::vector<std::string>{c.komunikat});
        EXPECT_EQ(services.messages[0].caption, "Błąd...");
        EXPECT_DOUBLE_EQ(qv.Przekroj[13].value(), 7);
        EXPECT_DOUBLE_EQ(qv.Przekroj[14].value(), 8);
    }
}

}  // namespace
}  // namespace dialogs
