// "&Dalej..." in the real main window with the real engines: the order of engines and dialogs by
// check kind, the end-to-end member check of an IPE 300 column against the hand calculation, the
// section check of an IPE 200, and the files the bent-member engine Zelmor needs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/check_run.h"
#include "app/section/tests/check_run_fixture.h"
#include "exchange/buckling_file.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_property_files.h"

namespace {

using check_run_testing::kSprawdzenieElementu;
using check_run_testing::kSprawdzeniePrzekroju;
using check_run_testing::QV1Sprawdzenie;
using Koniec = core::KoniecSprawdzenia;
using Strings = std::vector<std::string>;

// ---- Order of engines and dialogs by check kind ----

struct Kolejnosc {
    const char* nazwa;
    Strings przebieg;  // engines and modal dialogs in the order the run met them
    core::Integer tylko_skrecanie = 0;
};

class KolejnoscSprawdzenia : public QV1Sprawdzenie, public ::testing::WithParamInterface<Kolejnosc> {
protected:
    // The section, forces and answers of each case.
    void prepare(const std::string& nazwa) {
        const auto ipe200 = [this] {
            ipe("IPE200");
            accept();
        };
        if (nazwa == "member") {
            ipe200();
            kind(0);
            forces("-100");
            dialogi_.QV8A({3000, 1}, {3000, 1});
        } else if (nazwa == "section") {
            ipe200();
            kind(1);
            forces("-300", "20");
            dialogi_.GM0a();
        } else if (nazwa == "holes") {
            ipe200();
            kind(2);
            forces("300");
            dialogi_.GW3({{.sciana = 3, .S_mm = 13}});
        } else if (nazwa == "eccentric_connection") {
            rolled({"mnuPrzekroj", "mnuWalcowany", "mnuKatown", "mnuKrowPN"}, "100x100x10");
            accept();
            kind(3);
            forces("180");
            dialogi_.GW2(0, 1);
        } else if (nazwa == "torsion_only") {
            ipe200();
            kind(1);
            forces("0", "0", "0", "0", "0", "2");
        } else if (nazwa == "torsion_and_shear") {
            ipe200();
            kind(1);
            forces("0", "0", "0", "0", "-5", "2");
        } else if (nazwa == "tiny_compression") {
            ipe200();
            kind(0);
            forces("-0.001", "0", "0", "0", "5");
            dialogi_.QV8A({3000, 1}, {3000, 1});
        } else if (nazwa == "multi_branch") {
            // Two welded I branches 305 / 200 / 12 / 8 mm, 400 mm apart, battens every 1000 mm.
            picture_button({"mnuPrzekroj", "mnuWielog", "mnuwxds"}, 1, {"305", "200", "12", "8", "400"});
            accept();
            kind(1);
            forces("-1000");
            dialogi_.GW0(4, 1000);
        }
    }
};

TEST_P(KolejnoscSprawdzenia, EnginesAndDialogsInTheirOrder) {
    const Kolejnosc& k = GetParam();
    prepare(k.nazwa);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_, k.przebieg);
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(services_.modeless_windows, Strings{"GZ4"});
    EXPECT_EQ(qv1_przy_GZ4_, std::vector<bool>{false});  // QV1 hidden when the results show
    EXPECT_EQ(qv_.Tylko_skrecanie, k.tylko_skrecanie);
    EXPECT_TRUE(okno_->isHidden());
}

Strings then(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, KolejnoscSprawdzenia,
    ::testing::Values(
        Kolejnosc{"member", then({"Ferrad", "QV8A"},
                                 Strings(kSprawdzenieElementu.begin() + 1, kSprawdzenieElementu.end()))},
        Kolejnosc{"section", {"Ferrad", "Lumbra", "Quorat", "Morgat", "GM0a", "Varnok", "Pirvex"}},
        Kolejnosc{"holes", {"Ferrad", "GW3", "Tessin"}},
        Kolejnosc{"eccentric_connection", {"Ferrad", "GW2", "Tessin"}},
        // The torsional moment alone: the results after Ferrad and the steel step.
        Kolejnosc{"torsion_only", {"Ferrad"}, core::kTak},
        Kolejnosc{"torsion_and_shear", kSprawdzeniePrzekroju},
        // N = -0.001 kN (with Vy = 5 kN) is compression: the buckling lengths are asked.
        Kolejnosc{"tiny_compression", then({"Ferrad", "QV8A"}, Strings(kSprawdzenieElementu.begin() + 1,
                                                                       kSprawdzenieElementu.end()))},
        // A multi-branch member's bracing is asked before its properties.
        Kolejnosc{"multi_branch", then({"GW0"}, kSprawdzeniePrzekroju)}),
    [](const ::testing::TestParamInfo<Kolejnosc>& info) { return std::string(info.param.nazwa); });

// Cancel in the branch-bracing dialog: no engine, both buttons as they were (enabled).
TEST_F(QV1Sprawdzenie, CancelInTheBranchBracingEndsBeforeTheProperties) {
    picture_button({"mnuPrzekroj", "mnuWielog", "mnuwxds"}, 1, {"305", "200", "12", "8", "400"});
    accept();
    kind(1);
    forces("-1000");
    dialogi_.cancel("GW0");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, Strings{"GW0"});
    EXPECT_TRUE(buttons_given_back());
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_FALSE(okno_->isHidden());
}

// ---- IPE 300 column, end to end ----

// IPE 300 of St3S (fd 215 MPa, tf 10.7 mm <= 16), N = -200 kN, Mx = 40 kNm, Lx = Ly = 4000 mm,
// "m = 1" about both axes; a beam without lateral bracing over 4000 mm under a linear moment
// (M2 = 40: uniform), fork supports; the middle moment of the interaction 40 kNm.
// Section table (EN 10365): A 53.81 cm2, Ix 8356 cm4, Iy 603.8 cm4, IT 20.12 cm4,
// Iw 125.9e3 cm6, Wx 557.1 cm3.
TEST_F(QV1Sprawdzenie, IPE300ColumnEndToEnd) {
    ipe("IPE300");
    accept();
    kind(0);
    forces("-200", "40");
    dialogi_.QV8A({4000, 1}, {4000, 1})
        .GM0a()
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 4000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 40,
                      .WSKwar = 1})
        .GL4({40, 0});
    screenshot("qv1_dalej_ipe300_przed.png");

    okno_->cmdDalej->click();

    EXPECT_EQ(services_.modal_windows,
              (Strings{"QV8A", "GM0a", core::kKreatorZwichrzenia, "QV9", "GM3", "GM7", "GM6", "GL4"}))
        << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(qv1_przy_GZ4_, std::vector<bool>{false});
    EXPECT_TRUE(okno_->isHidden());
    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->Label3->text(), "Ściskanie");
    screenshot("qv1_dalej_ipe300_po.png");

    // The section as the run read it back, against the section table (1 %).
    EXPECT_NEAR(qv_.A_przekroju, 53.81, 0.54);
    EXPECT_NEAR(qv_.Jx_przekroju, 8356, 84);
    EXPECT_NEAR(qv_.Jy_przekroju, 603.8, 6.1);
    EXPECT_NEAR(qv_.Wx_przekroju, 557.1, 5.6);
    const auto par = exchange::read_par(folder_.bytes("qvsys.par"), false).record.properties;
    EXPECT_NEAR(par.IT.value_or(0), 20.12, 0.21);
    EXPECT_NEAR(par.Iomega.value_or(0), 125.9e3, 1.26e3);
    EXPECT_EQ(folder_.lines("qvsys.sta"), (Strings{" 215 ", " 235 ", " 375 "}));

    // NR = A fd / 10 = 53.81 * 21.5 = 1156.9 kN (class 1: web 248.6 / 7.1 = 35 < 39).
    const auto npr = exchange::read_resistance_file(folder_.bytes("qvsys.npr"));
    EXPECT_NEAR(npr.NR_line().value, 1156.9, 11.6);
    // Flexural buckling, lambda_bar = mu l / i / 84.354 (fd 215: eps 1):
    // about x, i = sqrt(8356 / 53.81) = 12.461 cm, lambda_bar = 400 / 12.461 / 84.354 = 0.3805,
    // curve a (n = 2): phi = (1 + 0.3805^4)^(-1/2) = 0.990;
    // about y, i = sqrt(603.8 / 53.81) = 3.3498 cm, lambda_bar = 1.4156, curve b (n = 1.6):
    // phi = (1 + 1.4156^3.2)^(-1/1.6) = 0.418.
    const auto slu = exchange::read_buckling_file(folder_.bytes("qvsys.slu"));
    EXPECT_NEAR(slu.phi_x.value, 0.990, 0.0099);
    EXPECT_NEAR(slu.phi_y.value, 0.418, 0.0042);
    // Lateral-torsional buckling, uniform moment, l = 400 cm:
    // Ny = pi^2 * 20500 * 603.8 / 400^2 = 763.5 kN; i_s = sqrt((8356 + 603.8) / 53.81) = 12.904 cm;
    // Nz = (pi^2 * 20500 * 125900 / 400^2 + 8000 * 20.12) / 12.904^2 = 1922.8 kN;
    // Mcr = i_s sqrt(Ny Nz) / 100 = 156.4 kNm. MRx = 1.07 * 557.1 * 0.215 = 128.2 kNm (rolled I,
    // class 1, the reserve factor offered and confirmed); lambda_L = 1.15 sqrt(128.2 / 156.4) =
    // 1.041; rolled, n = 2.5: fiLx = (1 + 1.041^5)^(-1/2.5) = 0.726.
    const auto bel = exchange::read_lateral_buckling_file(folder_.bytes("qvsys.bel"));
    ASSERT_TRUE(bel.Mcr_kNm);
    EXPECT_NEAR(bel.Mcr_kNm->value, 156.4, 1.56);
    EXPECT_NEAR(bel.line11_first.value, 0.726, 0.0073);
    // (58) about y: N / (phi_y NR) + beta_x Mx / (fiLx MRx), beta_x = 1 (the middle moment equals
    // the largest): 0.1729 / 0.418 + 40 / (0.726 * 128.2) = 0.4138 + 0.4297 = 0.843.
    const auto wyniki = exchange::read_interaction_file(folder_.bytes("qvsys.int")).results;
    ASSERT_TRUE(wyniki.Ty);
    EXPECT_NEAR(wyniki.Ty->value, 0.843, 0.0085);
}

// ---- IPE 200, section check ----

// IPE 200 (A 28.48 cm2, Wx 194.3 cm3), N = -300 kN, Mx = 20 kNm, class 1: condition (55)
// N / NR + Mx / (alpha_p Wx fd) with NR = 28.48 * 21.5 = 612.4 kN, by the reserve factor the
// plastic reserve dialog leaves.
struct Rezerwa {
    const char* nazwa;
    std::optional<float> alfa;
    double warunek_55;
};

class SprawdzeniePrzekroju : public QV1Sprawdzenie, public ::testing::WithParamInterface<Rezerwa> {};

TEST_P(SprawdzeniePrzekroju, IPE200UnderCompressionAndBending) {
    ipe("IPE200");
    accept();
    kind(1);
    forces("-300", "20");
    dialogi_.GM0a(GetParam().alfa);
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(engines(), kSprawdzeniePrzekroju);
    const auto npr = exchange::read_resistance_file(folder_.bytes("qvsys.npr"));
    EXPECT_NEAR(npr.utilisation.value, GetParam().warunek_55, 0.0015);
}

INSTANTIATE_TEST_SUITE_P(GM0a, SprawdzeniePrzekroju,
                         // 300 / 612.4 + 20 / (1.000 * 194.3 * 0.215) = 0.4899 + 0.4788 = 0.969;
                         // with the offered 1.07: 0.4899 + 0.4475 = 0.937.
                         ::testing::Values(Rezerwa{"lowered_to_1", 1.0f, 0.969},
                                           Rezerwa{"offered_1_07", std::nullopt, 0.937}),
                         [](const ::testing::TestParamInfo<Rezerwa>& info) {
                             return std::string(info.param.nazwa);
                         });

// ---- A box of two I sections with cover plates thicker than their flanges ----

// Two IPE 200 (A 28.48 cm2, tf 8.5 mm) 200 mm apart, plates 300 x 20 mm, St3S, N = +500 kN. The
// plates are the thickest walls: for 16 < t <= 40 mm St3S has fd 205 MPa, and NRt = A fd / 10 =
// (2 * 28.48 + 2 * 30 * 2) * 20.5 = 176.96 * 20.5 = 3627.7 kN.
TEST_F(QV1Sprawdzenie, BoxWithCoverPlatesTakesTheSteelOfThePlates) {
    services_.register_window("GZ5A", [this] {
        qv_.Typ_przekroju = "skdw";
        qv_.Przekroj[3] = core::Slot::integer(3);  // IPE
        qv_.Przekroj[4] = core::Slot::integer(7);  // IPE 200
    });
    welded(13, {"200", "300", "20"});
    accept();
    kind(1);
    forces("500");
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts())
                                     << ::testing::PrintToString(przebieg_);
    EXPECT_EQ(engines(), kSprawdzeniePrzekroju);
    EXPECT_EQ(line("qvsys.par", 2), "2.000     tmax");
    EXPECT_EQ(folder_.lines("qvsys.sta"), (Strings{" 205 ", " 225 ", " 375 "}));
    const auto npr = exchange::read_resistance_file(folder_.bytes("qvsys.npr"));
    EXPECT_NEAR(npr.NR_line().value, 3627.7, 0.5);
}

}  // namespace
