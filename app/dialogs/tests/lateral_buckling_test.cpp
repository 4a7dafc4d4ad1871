// The wizard's decisions without widgets: the bracing cases a section offers, the short-member
// shortcut and the order of the detail dialogs.
#include "app/dialogs/lateral_buckling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/lateral_buckling_file.h"

namespace dialogs {
namespace {

using Names = std::vector<std::string>;

TEST(LateralBucklingCases, ButtonsShownBySectionAndAxis) {
    struct Case {
        const char* kod;
        bool os_x;
        std::array<bool, 5> shown;
    };
    constexpr bool T = true, F = false;
    for (const Case& c : {
             Case{"dipe", true, {T, T, T, T, T}},
             Case{"dipe", false, {F, F, F, F, T}},  // a rolled I bent about y: "Inny" alone
             Case{"dtss", true, {T, T, T, T, T}},
             Case{"dtss", false, {T, T, F, F, T}},  // "Wspornik", "Belka bez stężeń"
             Case{"tnor", true, {F, T, T, F, T}},
             Case{"cnor", true, {F, T, F, F, T}},
             Case{"cnor", false, {F, F, F, F, T}},
             Case{"rurp", false, {T, T, F, F, T}},
             Case{"w2dt", true, {F, F, F, F, T}},
             Case{"", true, {F, F, F, F, T}},
         }) {
        core::QV11 qv;
        qv.Typ_przekroju = c.kod;
        qv.Wsk_zwich_x = c.os_x ? 0 : 1;
        EXPECT_EQ(shown_bracing_buttons(qv), c.shown) << c.kod << (c.os_x ? " X" : " Y");
    }
}

TEST(LateralBucklingCases, ShortcutFamily) {
    for (const char* kod : {"rurp", "skrz", "sksc", "skcw", "skcz", "skdw", "w2dt", "w3dt", "w2c1", "w2c2",
                            "w2ds", "w3ds", "w4k1", "w4kw", "w4ru"}) {
        core::QV11 qv;
        qv.Typ_przekroju = kod;
        EXPECT_TRUE(shortcut_applies(qv)) << kod;
    }
    for (const char* kod : {"rura", "dipe", "dtss", "w2k1", "wrur", "cnor", ""}) {
        core::QV11 qv;
        qv.Typ_przekroju = kod;
        EXPECT_FALSE(shortcut_applies(qv)) << kod;
    }
}

// The limits within which the bent-member engine takes no lateral-torsional buckling: k·b0·√(215/fd)
// at least l1 (b0 in cm as qvsys.par holds it, l1 in mm), k 100 for a closed section that is no
// cantilever, 50 for a multi-branch member whatever its case; a closed cantilever is never short.
TEST(LateralBucklingCases, ShortMemberByTheSlenderness) {
    struct Case {
        double b0_cm;
        bool wielogaleziowy;
        int przypadek;
        float fd, l1_mm;
        bool krotki;
    };
    for (const Case& c : {
             Case{3.0, false, kBelkaBezStezen, 215, 3000, true},    // 100·3.0·1 = 300 cm ≥ 3000 mm
             Case{2.99, false, kBelkaBezStezen, 215, 3000, false},  // 299 cm
             Case{3.0, false, kStezenieTarcza, 215, 3000, true},
             Case{60, false, kWspornik, 215, 3000, false},         // no limit for a cantilever
             Case{3.0, false, kBelkaBezStezen, 235, 3000, false},  // 300·√(215/235) = 286.96
             Case{3.2, false, kBelkaBezStezen, 235, 3000, true},   // 320·0.95651 = 306.08
             Case{6.0, true, kBelkaBezStezen, 215, 3000, true},    // 50·6.0 = 300
             Case{5.99, true, kBelkaBezStezen, 215, 3000, false},  // 299.5
             Case{6.0, true, kWspornik, 215, 3000, true},
         })
        EXPECT_EQ(short_member(c.b0_cm, c.wielogaleziowy, c.przypadek, c.fd, c.l1_mm), c.krotki)
            << c.b0_cm << " " << c.wielogaleziowy << " " << c.przypadek << " " << c.fd;
}

// The detail dialogs run on a prepared state: "GM3" leaves the load type the case gives.
class Details : public ::testing::Test {
protected:
    Names run(const char* kod, int przypadek, int obciazenie = 0) {
        qv.Typ_przekroju = kod;
        qv.Dane_zwichrzenia[kWSKprzyp] = static_cast<float>(przypadek);
        Names opened;
        steps.clear();
        ask_details(qv, [&](std::string_view name) {
            opened.emplace_back(name);
            // The step each dialog titled "Zwichrzenie (n - ...)" is given as it opens.
            if (name != "GM2" && name != "GM5") steps.push_back(qv.Krok_zwichrzenia);
            if (name == "GM3") qv.Dane_zwichrzenia[kWSKobc] = static_cast<float>(obciazenie);
            if (name == "GM4") qv.Polozenie_obciazenia = core::kTak;
        });
        return opened;
    }
    core::QV11 qv;
    std::vector<core::Integer> steps;
};

TEST_F(Details, OrderByCaseAndLoadType) {
    struct Case {
        const char* kod;
        int przypadek, obciazenie;
        Names order;
        float WSKobc, WSKwar;
    };
    for (const Case& c : {
             Case{"dipe", kWspornik, 1, {"GM3"}, 1, 0}, Case{"dipe", kWspornik, 2, {"GM3", "GM4"}, 2, 0},
             Case{"dipe", kWspornik, 3, {"GM3", "GM4"}, 3, 0},
             Case{"dipe", kBelkaBezStezen, 4, {"GM3", "GM7", "GM6"}, 4, 9},
             Case{"dipe", kBelkaBezStezen, 5, {"GM3", "GM6", "GM4"}, 5, 9},
             Case{"dipe", kBelkaBezStezen, 6, {"GM3", "GM6", "GM4"}, 6, 9},
             Case{"dipe", kBelkaBezStezen, 7, {"GM3", "GM4"}, 7, 3},
             Case{"dipe", kBelkaBezStezen, 8, {"GM3", "GM4"}, 8, 3},
             Case{"cnor", kBelkaBezStezen, 0, {"GM7"}, 4, 1},  // a channel beam: no load type asked
             Case{"dipe", kStezenieTarcza, 4, {"GM2", "GM3", "GM7", "GM6"}, 4, 9},
             Case{"dipe", kStezenieTarcza, 7, {"GM2", "GM3", "GM4"}, 7, 3},
             Case{"dipe", kStezenieRyglami, 0, {"GM7"}, 4, 1}, Case{"dipe", kInny, 0, {"GM9"}, 0, 0},
             Case{"w2dt", kInny, 0, {}, 0, 0},  // multi-branch: no critical moment asked
         }) {
        SCOPED_TRACE(std::string(c.kod) + " case " + std::to_string(c.przypadek) + " load " +
                     std::to_string(c.obciazenie));
        qv = core::QV11{};
        qv.Dane_zwichrzenia[kWSKwar] = 9;  // GM6's answer stands where the wizard sets none
        qv.Dane_zwichrzenia[kMcr] = 55;
        qv.Dane_zwichrzenia[kM2] = 77;  // an earlier run's GM7
        EXPECT_EQ(run(c.kod, c.przypadek, c.obciazenie), c.order);
        // GM7 asks M2 exactly where the record gives the member's other end moment, the one rule the
        // bent-member engine takes it by; elsewhere no earlier run's M2 stays in the record.
        const bool GM7 = std::find(c.order.begin(), c.order.end(), "GM7") != c.order.end();
        EXPECT_EQ(GM7,
                  exchange::gives_end_moment(c.przypadek, static_cast<int>(qv.Dane_zwichrzenia[kWSKobc])));
        EXPECT_EQ(qv.Dane_zwichrzenia[kM2], GM7 ? 77 : 0);
        // Numbered in the order they come, after QV9's 1, whichever the case asks for.
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<core::Integer>(i + 2));
        EXPECT_EQ(qv.Dane_zwichrzenia[kWSKobc], c.WSKobc);
        EXPECT_EQ(qv.Dane_zwichrzenia[kWSKwar], c.WSKwar);
        if (std::string(c.kod) == "w2dt") {
            EXPECT_EQ(qv.Dane_zwichrzenia[kMcr], 0);
        }
    }
}

TEST_F(Details, LoadPositionKeptOnlyWhenConfirmedInThisRun) {
    qv.Polozenie_obciazenia = core::kTak;  // an earlier run's GM4
    qv.Dane_zwichrzenia[kAo] = 120;
    run("dipe", kWspornik, 1);  // "Stały moment": no GM4
    EXPECT_EQ(qv.Dane_zwichrzenia[kAo], 0);
    qv.Dane_zwichrzenia[kAo] = 120;
    run("dipe", kBelkaBezStezen, 5);
    EXPECT_EQ(qv.Dane_zwichrzenia[kAo], 120);
}

TEST_F(Details, WeldingKindAskedOnTheFirstSetAndCarriedOnTheLaterOnes) {
    qv.Przekroj[1] = core::Slot::integer(2);
    qv.Pierwszy_zestaw = 1;
    EXPECT_EQ(run("dtss", kStezenieRyglami), (Names{"GM7", "GM5"}));
    // The later sets of the member keep the first set's answer (mechanised), not manual welding.
    qv.Rodzaj_spawania = 1;
    qv.Pierwszy_zestaw = 0;
    qv.Dane_zwichrzenia[kWSKspaw] = 0;
    EXPECT_EQ(run("dtss", kStezenieRyglami), (Names{"GM7"}));
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKspaw], 1);
    // A rolled section is never welded.
    qv.Przekroj[1] = core::Slot::integer(1);
    qv.Pierwszy_zestaw = 1;
    EXPECT_EQ(run("dipe", kStezenieRyglami), (Names{"GM7"}));
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKspaw], 0);
}

}  // namespace
}  // namespace dialogs
