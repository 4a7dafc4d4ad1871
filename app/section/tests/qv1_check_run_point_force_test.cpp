// "&Dalej..." in the real main window with the real engines, "Środnik obciążony siłą  skupioną"
// ticked: a section check asks the point force as a member check does (QV7), before its side
// (GN0), and no check takes the force an earlier check was given.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "app/core/check_run.h"
#include "app/section/tests/check_run_fixture.h"
#include "exchange/forces_file.h"
#include "exchange/resistance_file.h"

namespace {

using check_run_testing::QV1Sprawdzenie;
using Koniec = core::KoniecSprawdzenia;
using Strings = std::vector<std::string>;

// HEB 200 of St3S (published section table: h 200, tw 9, tf 15 mm, A 78.1 cm2, Ix 5696 cm4; fd
// 215 MPa, eps 1), N = -600 kN, Mx = 30 kNm. Rolled: c = Co / tw; Prc = c tw^2 fd (PN-90/B-03200,
// 4.2.4). The stress at the web's edge, z = h / 2 - tf = 8.5 cm from the axis, over fd:
// N / (A fd) = 600 / (78.1 * 21.5) = 0.3573, Mx z / (Ix fd) = 3000 * 8.5 / (5696 * 21.5) = 0.2082.
//   P = 80 kN over Co = 100 mm, compressed side: c = 10 / 0.9 = 11.111, Prc = 11.111 * 0.81 * 21.5
//   = 193.50 kN; sigma = 0.5655 > 0.5, etac = 1.25 - 0.5 * 0.5655 = 0.9672: Prc etac = 187.16 kN,
//   P / (Prc etac) = 0.4274.
//   P = 120 kN over Co = 150 mm, tensioned side: c = 16.667, Prc = 16.667 * 0.81 * 21.5 = 290.25 kN;
//   sigma = 0.3573 - 0.2082 = 0.149, etac = 1: P / Prc = 0.4134.
struct SilaSkupiona {
    float P_kN, Co_mm;
    core::Integer strona;  // GN0: 1 tensioned, 2 compressed side
    double Prc_kN, iloraz;
};
constexpr SilaSkupiona kSciskana{80, 100, 2, 187.16, 0.4274};
constexpr SilaSkupiona kRozciagana{120, 150, 1, 290.25, 0.4134};

class SilaNaSrodnik : public QV1Sprawdzenie {
protected:
    void heb200() {
        rolled({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
        accept();
        forces("-600", "30");
    }
    // A check of `rodzaj` with the box as `zaznaczone`, QV7 answered with `s`.
    Koniec check(int rodzaj, bool zaznaczone, const SilaSkupiona& s) {
        kind(rodzaj);
        okno_->chkObcpx->setChecked(zaznaczone);
        dialogi_.QV7(s.P_kN, false, s.Co_mm).GN0(s.strona).GM0a();
        return run();
    }
    // What Pirvex computed of the point force, checked against the hand values of `s`.
    void expect_point_force(const SilaSkupiona& s) {
        const exchange::ForcesFile siw = exchange::read_forces_file(folder_.bytes("qvsys.siw"));
        EXPECT_EQ(siw.P_kN.value, s.P_kN);
        EXPECT_EQ(siw.Co_mm.value, s.Co_mm);
        EXPECT_EQ(siw.side.value, s.strona);
        const auto point = exchange::read_resistance_file(folder_.bytes("qvsys.npr")).point_force;
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Prc_kN.value, s.Prc_kN, 0.002 * s.Prc_kN);
        EXPECT_NEAR(point->ratio.value, s.iloraz, 0.002);
    }
};

// A fresh start: the section check asks P, Co and the kind of force before the engines, and
// Pirvex takes them.
TEST_F(SilaNaSrodnik, ASectionCheckAsksThePointForce) {
    heb200();
    ASSERT_EQ(check(1, true, kSciskana), Koniec::Wyniki)
        << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_,
              (Strings{"Ferrad", "QV7", "Lumbra", "Quorat", "Morgat", "GM0a", "GN0", "Varnok", "Pirvex"}));
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kTak);
    expect_point_force(kSciskana);
}

// A member check with P = 80 kN over 100 mm, then section checks of the same window: each asks
// the force anew and computes what it was given; unticked, none takes a point force; QV7's
// Cancel ends the check as in a member check (the box unticked, "&Dalej..." disabled until the
// section is accepted again, no force file written).
TEST_F(SilaNaSrodnik, NoCheckTakesTheForceOfAnEarlierOne) {
    heb200();
    dialogi_.QV8A({3000, 1}, {3000, 1})
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 3000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 30,
                      .WSKwar = 1})
        .GL4({30, 0});
    ASSERT_EQ(check(0, true, kSciskana), Koniec::Wyniki)
        << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(engines(), check_run_testing::kSprawdzenieElementu);
    expect_point_force(kSciskana);

    ASSERT_EQ(check(1, true, kRozciagana), Koniec::Wyniki)
        << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_,
              (Strings{"Ferrad", "QV7", "Lumbra", "Quorat", "Morgat", "GM0a", "GN0", "Varnok", "Pirvex"}));
    expect_point_force(kRozciagana);

    ASSERT_EQ(check(1, false, kRozciagana), Koniec::Wyniki)
        << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "Lumbra", "Quorat", "Morgat", "GM0a", "Varnok", "Pirvex"}));
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kNie);
    EXPECT_EQ(exchange::read_forces_file(folder_.bytes("qvsys.siw")).P_kN.value, 0);
    EXPECT_FALSE(exchange::read_resistance_file(folder_.bytes("qvsys.npr")).point_force);

    folder_.remove("qvsys.siw");
    kind(1);
    okno_->chkObcpx->setChecked(true);
    dialogi_.cancel("QV7");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "QV7"}));
    EXPECT_FALSE(okno_->chkObcpx->isChecked());
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kNie);
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_FALSE(folder_.exists("qvsys.siw"));
}

}  // namespace
