// What the bent-member engine Zelmor reads, written where Zelmor reads it: qvsys.int for every
// member check (also without compression), and the lateral-torsional buckling data of qvsys.bel
// exactly where Zelmor's own rule asks for them.
#include <QPushButton>

#include "app/core/check_run.h"
#include "app/section/tests/check_run_fixture.h"

namespace {

using check_run_testing::kSprawdzenieElementu;
using check_run_testing::QV1Sprawdzenie;
using check_run_testing::Zwichrzenie;
using Koniec = core::KoniecSprawdzenia;

// A simply supported beam without lateral bracing, linear moment, fork supports.
Zwichrzenie beam(float l1_mm, float M2_kNm) {
    return {.przypadek = 2,
            .l1_mm = l1_mm,
            .dialogi = {"GM3", "GM7", "GM6"},
            .WSKobc = 4,
            .M2_kNm = M2_kNm,
            .WSKwar = 1};
}

// Welded I 500 / 250 / 16 / 10 mm (class 4 in compression: web 468 / 10 = 46.8 > 42) in a fresh
// program folder: a beam under Mx alone, then a column under N alone, then the beam again.
TEST_F(QV1Sprawdzenie, ZelmorFindsItsEndMomentFileInEveryMemberCheck) {
    welded(0, {"500", "250", "16", "10"});
    accept();
    kind(0);
    dialogi_.GM0a().zwichrzenie(beam(3000, 100)).QV8A({3000, 1}, {3000, 1}).QV2(1);

    forces("0", "100");
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(engines(), kSprawdzenieElementu);
    EXPECT_EQ(status(), "0");
    // The cleared end moments, case 0 for both axes; Zelmor's (58) not computed without compression.
    EXPECT_EQ(line("qvsys.int", 1), "0");
    EXPECT_NE(line("qvsys.int", 9).find("nie oblicza sie"), std::string::npos) << line("qvsys.int", 9);
    // The welded section's dimensions are kept for its next choice, its type picture for the report.
    EXPECT_EQ(qv_.Wymiary[1], 500.0f);
    EXPECT_EQ(qv_.Wymiary[2], 250.0f);
    EXPECT_EQ(qv_.Wymiary[3], 16.0f);
    EXPECT_EQ(qv_.Wymiary[4], 10.0f);
    EXPECT_TRUE(folder_.exists("qvrys3.bmp"));

    // N alone: Zelmor writes no end moments of its own ahead of its results ...
    forces("-100");
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(status(), "0");
    // ... and the next beam finds a file of its own run.
    forces("0", "100");
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(line("qvsys.int", 1), "0");
}

// The lateral-torsional buckling wizard opens exactly where Zelmor reads qvsys.bel: each case is
// run once as it is (no "12 NIE OTWIERA SIE PLIK DANYCH qvsys.BEL!"), then with qvsys.bel removed
// just before Zelmor starts, which stops Zelmor exactly when the wizard opened.
struct PrzypadekZelmor {
    const char* nazwa;
    bool kreator;  // the wizard opens, Zelmor reads qvsys.bel
};

class ZwichrzenieJakZelmor : public QV1Sprawdzenie, public ::testing::WithParamInterface<PrzypadekZelmor> {
protected:
    void prepare(const std::string& nazwa) {
        kind(0);
        if (nazwa == "my_below_0_01" || nazwa == "my_above_0_01") {
            // Welded I 200 / 400 / 20 / 10: Jy = 2 * 2 * 40^3 / 12 = 21333 cm4 against Jx = 13350
            // cm4, so bending about y would govern. My = 0.005 kNm is below Zelmor's 0.01 kNm.
            welded(0, {"200", "400", "20", "10"});
            accept();
            forces("10", "0", nazwa == "my_below_0_01" ? "0.005" : "0.02");
            dialogi_.zwichrzenie(beam(3000, 0));
        } else if (nazwa == "class4_monosymmetric_N_alone") {
            // Welded I 500 / 250 / 16 / 8 mm with a bottom flange 150 / 10 mm in compression, class 4
            // (web 468 / 8 = 58 > 42) in the limited post-critical state: the effective centroid
            // moves along y and N·ex bends the section about x, which Zelmor examines with no
            // moment applied.
            picture_button({"mnuPrzekroj", "mnuSpawany"}, 1, {"500", "250", "16", "8", "150", "10"});
            accept();
            forces("-300");
            dialogi_.QV8A({3000, 1}, {3000, 1}).QV2(2).zwichrzenie(beam(3000, 0)).GL4({0, 0});
        } else if (nazwa == "ipe300_mx40") {
            ipe("IPE300");
            accept();
            forces("-200", "40");
            dialogi_.QV8A({4000, 1}, {4000, 1}).GM0a().zwichrzenie(beam(4000, 40)).GL4({40, 0});
        }
    }
    bool wizard_opened() const {
        return std::find(przebieg_.begin(), przebieg_.end(), core::kKreatorZwichrzenia) != przebieg_.end();
    }
};

TEST_P(ZwichrzenieJakZelmor, WizardOpensExactlyWhereZelmorReadsTheFile) {
    prepare(GetParam().nazwa);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(wizard_opened(), GetParam().kreator);

    const auto bez_bel = [this](const std::string& silnik) {
        if (silnik == "Zelmor") folder_.remove("qvsys.bel");
    };
    run({}, bez_bel);
    EXPECT_EQ(wizard_opened(), GetParam().kreator);
    EXPECT_EQ(status(), GetParam().kreator ? "12 NIE OTWIERA SIE PLIK DANYCH qvsys.BEL!" : "0");
}

INSTANTIATE_TEST_SUITE_P(Zelmor, ZwichrzenieJakZelmor,
                         ::testing::Values(PrzypadekZelmor{"my_below_0_01", false},
                                           PrzypadekZelmor{"my_above_0_01", true},
                                           PrzypadekZelmor{"class4_monosymmetric_N_alone", true},
                                           PrzypadekZelmor{"ipe300_mx40", true}),
                         [](const ::testing::TestParamInfo<PrzypadekZelmor>& info) {
                             return std::string(info.param.nazwa);
                         });

}  // namespace
