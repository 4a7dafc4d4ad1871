// Multi-branch members through the whole member chain (Ferrad, Lumbra, Quorat, Morgat, Varnok,
// Pirvex, Sendal, Zelmor) on the files the application's writers leave: every arrangement the
// section type table offers, battened and laced where its type allows, reaches the results with
// every force its shape group offers; and the member of two angles crosswise against a hand
// calculation. Each case runs with a decimal point and with a decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/section_types.h"
#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/buckling_file.h"
#include "exchange/interaction_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/section_property_files.h"

namespace chain_test {
namespace {

class MultiBranchChain : public ::testing::TestWithParam<Separator> {};

using core::Slot;

// The branches of one multi-branch type as its acceptance leaves them in `Przekroj` (slots 3 on;
// branch spacings in mm, welded and tube dimensions in cm), the profile chosen in the branch picker.
struct Galezie {
    std::string_view kod;
    std::function<void(core::QV11&)> sloty;
};

void profil(core::QV11& qv, std::size_t slot, long rodzina, long rekord, const char* nazwa) {
    if (rodzina > 0) qv.Przekroj[slot++] = Slot::integer(rodzina);
    qv.Przekroj[slot] = Slot::integer(rekord);
    qv.Profil_wybrany = core::kTak;
    qv.Nazwa_profilu = nazwa;
}
void rozstawy(core::QV11& qv, float ax_mm, float ay_mm) {
    qv.Przekroj[9] = Slot::real(ax_mm);
    qv.Przekroj[10] = Slot::real(ay_mm);
}
void wymiary_cm(core::QV11& qv, std::size_t od, std::initializer_list<float> cm) {
    for (float v : cm) qv.Przekroj[od++] = Slot::real(v);
}

// IPE 300 (DIPE.WAL record 11), UPN 200 (Cnor.WAL family 1, record 9), L 100 x 100 x 10 (Krow.WAL
// record 19), L 100 x 65 x 11 (KNRO.WAL record 20), welded I 305 / 200 / 12 / 8 mm, round tube
// 168.3 x 8 mm, square tube 200 x 8 mm with an inner radius of 10 mm. The four-branch members stand
// wider along y than along x, so that a moment about x takes them through lateral-torsional
// buckling.
const Galezie kGalezie[] = {
    {"w3dt", [](core::QV11& qv) { profil(qv, 4, 3, 11, "IPE 300"), rozstawy(qv, 400, 0); }},
    {"w2dt", [](core::QV11& qv) { profil(qv, 4, 3, 11, "IPE 300"), rozstawy(qv, 400, 0); }},
    {"w3ds",
     [](core::QV11& qv) {
         qv.Przekroj[4] = Slot::integer(core::welded_number(1, false, true));
         wymiary_cm(qv, 5, {30.5f, 20, 1.2f, 0.8f}), rozstawy(qv, 400, 0);
     }},
    {"w2ds",
     [](core::QV11& qv) {
         qv.Przekroj[4] = Slot::integer(core::welded_number(1, false, true));
         wymiary_cm(qv, 5, {30.5f, 20, 1.2f, 0.8f}), rozstawy(qv, 400, 0);
     }},
    {"w2c1", [](core::QV11& qv) { profil(qv, 3, 1, 9, "C200"), rozstawy(qv, 0, 200); }},
    {"w2c2", [](core::QV11& qv) { profil(qv, 3, 1, 9, "C200"), rozstawy(qv, 0, 200); }},
    {"w4k1", [](core::QV11& qv) { profil(qv, 3, 0, 19, "100x100x10"), rozstawy(qv, 400, 600); }},
    {"wrur",
     [](core::QV11& qv) {
         qv.Przekroj[3] = Slot::integer(core::welded_number(3, false, true));
         wymiary_cm(qv, 4, {16.83f, 0.8f}), rozstawy(qv, 600, 0);
     }},
    {"w2k7", [](core::QV11& qv) { profil(qv, 3, 1, 19, "100x100x10"); }},
    {"w2k1", [](core::QV11& qv) { profil(qv, 3, 0, 19, "100x100x10"), rozstawy(qv, 300, 0); }},
    {"w2k2", [](core::QV11& qv) { profil(qv, 3, 0, 20, "100x65x11"), rozstawy(qv, 300, 0); }},
    {"w2k3", [](core::QV11& qv) { profil(qv, 3, 0, 20, "100x65x11"), rozstawy(qv, 300, 0); }},
    {"w2k4", [](core::QV11& qv) { profil(qv, 3, 0, 19, "100x100x10"), rozstawy(qv, 10, 0); }},
    {"w2k5", [](core::QV11& qv) { profil(qv, 3, 0, 20, "100x65x11"), rozstawy(qv, 10, 0); }},
    {"w2k6", [](core::QV11& qv) { profil(qv, 3, 0, 20, "100x65x11"), rozstawy(qv, 10, 0); }},
    {"w4ru",
     [](core::QV11& qv) {
         qv.Przekroj[3] = Slot::integer(core::welded_number(3, false, true));
         wymiary_cm(qv, 4, {16.83f, 0.8f}), rozstawy(qv, 600, 800);
     }},
    {"w4kw",
     [](core::QV11& qv) {
         qv.Przekroj[3] = Slot::integer(core::welded_number(5, false, true));
         wymiary_cm(qv, 4, {20, 20, 0.8f, 1.0f}), rozstawy(qv, 600, 800);
     }},
};

const Galezie* galezie(std::string_view kod) {
    for (const Galezie& g : kGalezie)
        if (g.kod == kod) return &g;
    return nullptr;
}

// The member of type `typ` with its battens (slot 11 code 4, every 800 mm) or its lacing (the
// codes 1 N, 2 W, 3 X in turn, 5 for a four-branch member; every 600 mm, bars of 5 cm2), as the
// acceptance and the branch-bracing dialog GW0 leave it.
void czlon(AppChain& c, const core::TypPrzekroju& t, bool przewiazki, int kod_skratowania) {
    typ(c, std::string(t.kod));
    core::QV11& qv = c.qv;
    const core::SlotyZapisu s = core::slots_of(t, false, przewiazki);
    qv.Przekroj[1] = Slot::real(static_cast<float>(s.rodzaj));
    qv.Przekroj[2] = Slot::integer(s.numer);
    if (s.slot3 != 0) qv.Przekroj[3] = Slot::real(static_cast<float>(s.slot3));
    qv.Rodzaj_stezen = przewiazki ? 0 : 1;
    galezie(t.kod)->sloty(qv);
    if (przewiazki)
        c.dialogi.GW0(4, 800);
    else
        c.dialogi.GW0(static_cast<float>(kod_skratowania), 600, 5, t.galezie == 4 ? 5 : 0);
}

// The forces the type's shape group offers: N, Mx 20, My 5 kNm, Vx, Vy 30 kN; a member in
// compression 3 m long about both axes. The dialogs the check run may ask answered: buckling
// lengths, the stability state of the walls (critical), the plastic reserve factors offered, the
// end moments of both axes (uniform moment), the lateral-torsional buckling wizard (beam without
// bracing, 3 m, uniform moment).
void sily_grupy(AppChain& c, const core::TypPrzekroju& t, float N) {
    const std::optional<core::SilyGrupy> g = core::group_forces(t.grupa);
    ASSERT_TRUE(g);
    const float Mx = g->Mx ? 20.0f : 0.0f, My = g->My ? 5.0f : 0.0f;
    sily(c, N, Mx, My, g->Vx ? 30.0f : 0.0f, g->Vy ? 30.0f : 0.0f);
    c.okno.rodzaj = 0;
    c.dialogi.QV8A({3000, 1}, {3000, 1}, {3000, 1})
        .QV2(1)
        .GM0a()
        .GL4({Mx, My})
        .zwichrzenie({.przypadek = 2, .l1_mm = 3000, .dialogi = {"GM3", "GM7", "GM6"}, .M2_kNm = Mx});
}

// One member of the sweep: a multi-branch type of the table with one bracing it allows, and the
// lacing code it takes (the codes 1 N, 2 W, 3 X in turn over the laced two-branch types, 5 for a
// four-branch member).
struct Czlon {
    const core::TypPrzekroju* typ;
    bool przewiazki;
    int kod_skratowania;
};

std::vector<Czlon> czlony_tablicy() {
    std::vector<Czlon> czlony;
    int kod_skratowania = 0;
    for (const core::TypPrzekroju& t : core::section_types()) {
        if (!core::multi_branch_member(t.kod)) continue;
        for (const bool przewiazki : {true, false}) {
            if ((przewiazki ? t.sloty.przewiazki : t.sloty.skratowanie) == 0) continue;
            if (!przewiazki) kod_skratowania = t.galezie == 4 ? 5 : kod_skratowania % 3 + 1;
            czlony.push_back({&t, przewiazki, kod_skratowania});
        }
    }
    return czlony;
}

// The arrangement (slot 2 of qvsys.web) the acceptance gives a member.
int uklad_czlonu(const Czlon& m) {
    return static_cast<int>(core::slots_of(*m.typ, false, m.przewiazki).numer);
}

std::vector<std::string> kody_wielogaleziowe() {
    std::vector<std::string> kody;
    for (const core::TypPrzekroju& t : core::section_types())
        if (core::multi_branch_member(t.kod)) kody.emplace_back(t.kod);
    return kody;
}

// Every arrangement 1 to 28 is among the members of the sweep (1 to 4 by rolled and by welded
// branches), and every multi-branch type has its branches in this test.
TEST(MultiBranchSweep, CoversEveryArrangement) {
    std::vector<int> uklady;
    for (const Czlon& m : czlony_tablicy()) {
        EXPECT_NE(galezie(m.typ->kod), nullptr) << m.typ->kod << " has no branches in this test";
        uklady.push_back(uklad_czlonu(m));
    }
    for (int a = 1; a <= 28; ++a) EXPECT_GE(std::count(uklady.begin(), uklady.end(), a), 1) << a;
}

// One multi-branch type of the table (a case of its own, so that the types run side by side),
// with each bracing it allows and each stiffness option (the branches' own second moments left
// out, S = 1, or added, S = 2), in compression and in tension under every force its group offers:
// the run reaches the results window with the status "0" and the arrangement the acceptance gave,
// and in compression (58) is worked out about x, and about y for every arrangement but two angles
// crosswise (12), which buckle about one axis only.
class MultiBranchArrangement : public ::testing::TestWithParam<std::tuple<Separator, std::string>> {};

TEST_P(MultiBranchArrangement, ReachesTheResults) {
    const auto& [separator, kod] = GetParam();
    ASSERT_NE(galezie(kod), nullptr) << kod << " has no branches in this test";
    for (const Czlon& m : czlony_tablicy()) {
        if (m.typ->kod != kod) continue;
        for (const core::Integer S : {1, 2}) {
            for (const float N : {-300.0f, 300.0f}) {
                SCOPED_TRACE(std::string(kod) + (m.przewiazki ? " battened" : " laced") +
                             ", S = " + std::to_string(S) + (N < 0 ? ", in compression" : ", in tension"));
                AppChain c(separator.locale);
                czlon(c, *m.typ, m.przewiazki, m.kod_skratowania);
                c.qv.Sztywnosc_wielog = S;
                sily_grupy(c, *m.typ, N);
                const ::testing::AssertionResult ran = ran_to_the_end(c, check_run(c), kMemberEngines);
                EXPECT_TRUE(ran);
                if (!ran) continue;
                const auto web = c.record(exchange::kSectionFile, exchange::read_section_file);
                const int uklad = static_cast<int>(web.slot(2).whole.value);
                EXPECT_EQ(uklad, uklad_czlonu(m));
                const auto results =
                    c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
                if (N > 0) continue;
                ASSERT_TRUE(results.Tx) << c.line("qvsys.int", 9);
                EXPECT_GT(results.Tx->value, 0.0);
                EXPECT_LT(results.Tx->value, exchange::kNotComputedFrom);
                EXPECT_EQ(results.Ty.has_value(), uklad != 12) << c.line("qvsys.int", 10);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, MultiBranchArrangement,
                         ::testing::Combine(::testing::ValuesIn(kSeparators),
                                            ::testing::ValuesIn(kody_wielogaleziowe())),
                         [](const ::testing::TestParamInfo<std::tuple<Separator, std::string>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// Two angles L 200 x 200 x 20 crosswise (Krow.WAL record 39: A 76.348 cm2, Imax 4529.1, Imin
// 1172 cm4; EN 10056-1: 76.3, 4530 and 1170 cm4), battened every 1234 mm, of St3S (fd 205 MPa
// for t = 20 mm), in compression N = -1873.28 kN over 10.748 m about both axes, "m = 1".
//   The member: A = 2 * 76.348 = 152.696 cm2; it buckles about the axis through both angles'
// centroids, their axes of symmetry: Ix = 2 Imax = 9058.2 cm4, i = sqrt(9058.2 / 152.696) = 7.70206
// cm; no second moment about the other axis is computed.
//   The branch between battens: i1 = sqrt(1172 / 76.348) = 3.91800 cm, lambda1 = 123.4 / 3.918 =
// 31.4956, eps = sqrt(215 / 205) = 1.024100, lambda_bar1 = 31.4956 / (84.354 * 1.0241) = 0.364588,
// curve c (n = 1.2): psi1 = (1 + 0.364588^2.4)^(-1/1.2) = 0.931571.
//   Resistances: NRwielog = 152.696 * 20.5 = 3130.268 kN, NR = psi1 NRwielog = 2916.066 kN;
// (55) = 1873.28 / 2916.066 = 0.642.
//   Buckling: lambda = (10748 + 10748) / (20 * 7.70206) = 139.547, lambda_bar = 139.547 /
// (84.354 * 1.0241) = 1.61537, curve c: phi_x = (1 + 1.61537^2.4)^(-1/1.2) = 0.304778, written
// 0.305 (the buckling file's line of the relative slendernesses keeps 0.000 for this arrangement:
// nothing reads it without a moment).
//   (58) x = |N| / (phi_x NRwielog) = 1873.28 / (0.305 * 3130.268) = 1.962 with phi_x as the
// buckling file hands it over (1.9635 with phi_x unrounded): the member fails.
// In tension (N = +500 kN) the member's resistance is A fd: (55) = 500 / 3130.268 = 0.160.
TEST_P(MultiBranchChain, TwoAnglesCrosswiseAgainstTheHandCalculation) {
    for (const float N : {-1873.28f, 500.0f}) {
        SCOPED_TRACE(N);
        AppChain c(GetParam().locale);
        typ(c, "w2k7");
        core::QV11& qv = c.qv;
        const core::SlotyZapisu s = core::slots_of(*core::find_section_type("w2k7"), false, true);
        qv.Przekroj[1] = Slot::real(static_cast<float>(s.rodzaj));
        qv.Przekroj[2] = Slot::integer(s.numer);
        profil(qv, 3, 1, 39, "200x200x20");
        qv.Rodzaj_stezen = 0;
        c.dialogi.GW0(4, 1234).QV8A({10748, 1}, {10748, 1}, {10748, 1});
        sily(c, N, 0, 0, 0, 0);
        c.okno.rodzaj = 0;

        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
        EXPECT_EQ(c.line("qvsys.web", 2), "12    WSKw2");
        EXPECT_EQ(c.lines("qvsys.sta").front(), " 205 ");
        const auto par = c.record(exchange::kPropertiesFile, [](std::string_view t) {
                              return exchange::read_par(t, true);
                          }).record;
        ASSERT_TRUE(par.totals);
        ASSERT_TRUE(par.totals->A_w && par.totals->Ix_w);
        EXPECT_NEAR(*par.totals->A_w, 152.696, 1e-3);
        EXPECT_NEAR(*par.totals->Ix_w, 9058.2, 1e-3);
        EXPECT_FALSE(par.totals->Iy_w);

        const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
        EXPECT_NEAR(npr.multi_branch_lines().NRwielog.value, 3130.268, 1e-3);
        const auto results = c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
        if (N > 0) {
            EXPECT_NEAR(npr.NR_line().value, 3130.268, 1e-3);
            EXPECT_NEAR(npr.utilisation.value, 0.160, 6e-4);
            EXPECT_FALSE(results.Tx);
            continue;
        }
        EXPECT_NEAR(npr.multi_branch_lines().psi1.value, 0.932, 6e-4);
        EXPECT_NEAR(npr.NR_line().value, 2916.066, 2e-3);
        EXPECT_NEAR(npr.utilisation.value, 0.642, 6e-4);
        const auto slu = c.record(exchange::kBucklingFile, exchange::read_buckling_file);
        ASSERT_FALSE(slu.phi_x.unreadable) << c.line("qvsys.slu", 20);
        EXPECT_NEAR(slu.phi_x.value, 0.305, 6e-4);
        ASSERT_TRUE(results.Tx);
        EXPECT_NEAR(results.Tx->value, 1.962, 6e-4);
        EXPECT_FALSE(results.Ty) << c.line("qvsys.int", 10);
    }
}

// The members laced in two planes (the bar areas of the plane X and of the plane Y asked by the
// branch-bracing dialog, printed by the report as Axskr and Ayskr) through the real engines: the
// bars of the plane Y set the slenderness about x, those of the plane X the slenderness about y.
// Sendal took the plane X's for both, so bars of 2.5 cm2 in the plane Y checked as 5 cm2.
// Each type in compression, N lacing every 600 mm: the plane Y's 2.5 cm2 beside the plane X's
// 5 cm2 give the slenderness about x of 2.5 cm2 in both planes and about y of 5 cm2 in both.
TEST_P(MultiBranchChain, LacingInTwoPlanesTakesEachPlanesBars) {
    for (const core::TypPrzekroju& t : core::section_types()) {
        if (!core::lacing_in_two_planes(t)) continue;
        SCOPED_TRACE(std::string(t.kod));
        struct Pola {
            float X_cm2, Y_cm2;
        };
        std::vector<exchange::BucklingFile> slu;
        for (const Pola p : {Pola{5, 2.5f}, Pola{2.5f, 2.5f}, Pola{5, 5}}) {
            AppChain c(GetParam().locale);
            czlon(c, t, false, 1);
            c.dialogi.GW0(1, 600, p.X_cm2, p.Y_cm2);
            sily_grupy(c, t, -300);
            ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
            slu.push_back(c.record(exchange::kBucklingFile, exchange::read_buckling_file));
        }
        EXPECT_DOUBLE_EQ(slu[0].lambda_bar_x.value, slu[1].lambda_bar_x.value);
        EXPECT_DOUBLE_EQ(slu[0].lambda_bar_y.value, slu[2].lambda_bar_y.value);
        EXPECT_GT(slu[0].lambda_bar_x.value, slu[2].lambda_bar_x.value);
    }
}

// A member laced in two planes whose plane X or plane Y carries no bars (as a kept section or a
// handed-over member brings it when the branch-bracing dialog takes it as it stands) is refused by
// the buckling engine naming the missing lacing: the run ends there and the user is told.
TEST_P(MultiBranchChain, LacingMissingInAPlaneIsRefusedNamingIt) {
    for (const core::TypPrzekroju& t : core::section_types()) {
        if (!core::lacing_in_two_planes(t)) continue;
        SCOPED_TRACE(std::string(t.kod));
        struct Brak {
            float X_cm2, Y_cm2;
            const char* refusal;
        };
        const Brak braki[] = {
            {5, 0,
             "28 BRAK SKRATOWANIA W PLASZCZYZNIE Y: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ "
             "14) W "
             "SENDAL.EXE!"},
            {0, 5,
             "28 BRAK SKRATOWANIA W PLASZCZYZNIE X: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ "
             "13) W "
             "SENDAL.EXE!"},
        };
        for (const Brak& b : braki) {
            AppChain c(GetParam().locale);
            czlon(c, t, false, 1);
            c.dialogi.GW0(1, 600, b.X_cm2, b.Y_cm2);
            sily_grupy(c, t, -300);
            const RunResult run = check_run(c);
            EXPECT_EQ(run.koniec, core::KoniecSprawdzenia::Przerwany);
            EXPECT_EQ(c.status(), b.refusal);
            ASSERT_FALSE(c.services.messages.empty());
            EXPECT_NE(c.services.messages.back().text.find(std::string(b.refusal).substr(3)),
                      std::string::npos)
                << c.services.messages.back().text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, MultiBranchChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
