// The spacing of rolled branches, as a user meets it: the member chosen by its picture button, its
// profile in the real branch picker, the spacing typed and "Akceptacja przekroju" pressed, the
// section-properties engine run. Branches whose outlines would overlap are refused, naming the
// spacing box; branches that just touch (flange tips, backs or toes together) are a real member
// and accepted, as is every wider spacing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/section_types.h"
#include "app/tests/program_session.h"

namespace {

struct RozstawGalezi {
    const char* name;
    const char* kod;
    const char* menu;     // the item of "Wielo&gałęziowy" that shows the member's buttons
    int przycisk;         // the member's picture button
    const char* rodzina;  // the family item of the branch picker
    const char* profil;   // the end of the profile's entry in its list
    // The spacings [mm] at which the branches just touch, box by box (ax, then ay of w4k1), from
    // the profile's published dimensions.
    std::vector<double> styk_mm;
    // By hand at 30 mm past touching, where given: the member's area and second moment about y.
    std::optional<std::pair<double, double>> A_Jy_dalej;
};

class RozstawyGalezi : public app_testing::ProgramFolder,
                       public ::testing::WithParamInterface<RozstawGalezi> {
protected:
    RozstawyGalezi() { programy_ = {"Ferrad"}; }

    QLineEdit* box(section::QV1& okno, int k) {
        const core::TypPrzekroju* typ = core::find_section_type(GetParam().kod);
        const int miejsce = typ->pola[static_cast<std::size_t>(k)].miejsce;
        return okno.Text1[static_cast<std::size_t>(core::text_box_index(miejsce))];
    }
    int slot(int k) const {
        return core::find_section_type(GetParam().kod)->pola[static_cast<std::size_t>(k)].slot_przekroju;
    }
};

TEST_P(RozstawyGalezi, BelowTouchingIsRefusedNamingTheBoxTouchingAndWiderAreAccepted) {
    const RozstawGalezi& p = GetParam();
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    pick_when_shown(p.rodzina, p.profil);
    choose(okno, {"mnuPrzekroj", "mnuWielog", p.menu});
    okno.Picture1_Click(p.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, p.kod);
    const auto accept = [&](const std::vector<double>& rozstawy) {
        for (std::size_t k = 0; k < rozstawy.size(); ++k)
            box(okno, static_cast<int>(k))
                ->setText(QString::fromStdString(app_testing::typed_number(rozstawy[k])));
        s->services.messages.clear();
        okno.cmdWlasciwosci->click();
    };

    for (std::size_t k = 0; k < p.styk_mm.size(); ++k) {
        SCOPED_TRACE("box " + std::to_string(k + 1));
        // The other box (w4k1) well clear, this one a tenth of a millimetre short of touching.
        std::vector<double> rozstawy;
        for (const double styk : p.styk_mm) rozstawy.push_back(styk + 100);
        rozstawy[k] = p.styk_mm[k] - 0.1;
        accept(rozstawy);
        const std::string pole = std::to_string(k + 1);
        const std::string podpis(core::find_section_type(p.kod)->pola[k].podpis);
        ASSERT_EQ(s->services.message_texts(),
                  std::vector<std::string>{"Wymiar " + pole + " przekracza dopuszczalny zakres\r\n" + podpis +
                                           " = " + app_testing::typed_number(rozstawy[k]) + ": co najmniej " +
                                           app_testing::typed_number(p.styk_mm[k]) +
                                           " (przy mniejszym rozstawie gałęzie nachodzą na siebie)."});
        EXPECT_EQ(s->qv.Przekroj[static_cast<std::size_t>(slot(static_cast<int>(k)))].value(), 0)
            << "a refused spacing is not kept";
        if (k == 0) {
            EXPECT_FALSE(okno.cmdDalej->isEnabled());
            // The torsional moment's box stays hidden with the other force boxes.
            EXPECT_TRUE(okno.Text1[6]->isHidden());
            EXPECT_TRUE(okno.Text2->isHidden());
            EXPECT_TRUE(okno.lblSila[0]->isHidden());
        }
    }
    for (const double dalej : {0.0, 30.0}) {
        SCOPED_TRACE("touching + " + app_testing::typed_number(dalej));
        std::vector<double> rozstawy;
        for (const double styk : p.styk_mm) rozstawy.push_back(styk + dalej);
        accept(rozstawy);
        EXPECT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
        EXPECT_TRUE(okno.cmdDalej->isEnabled());
        for (std::size_t k = 0; k < rozstawy.size(); ++k)
            EXPECT_FLOAT_EQ(s->qv.Przekroj[static_cast<std::size_t>(slot(static_cast<int>(k)))].value(),
                            rozstawy[k]);
        EXPECT_FALSE(okno.Text2->isHidden());
        if (dalej > 0 && p.A_Jy_dalej) {
            EXPECT_NEAR(s->qv.A_przekroju, p.A_Jy_dalej->first, 0.1);
            EXPECT_NEAR(s->qv.Jy_przekroju, p.A_Jy_dalej->second, 5);
        }
    }
}

// At namespace scope, so that the lists live as long as the cases.
const RozstawGalezi kRozstawy[] = {
    // IPE 300: bf = 150 mm (EN 10365); ax axis to axis, the flanges' tips meet at ax = bf. At
    // ax = 180 mm, with the branches' own moments (stiffness 2 of the shipped configuration):
    // A = 2 · 53.81 = 107.62 cm2, Jy = 53.81 · 18² / 2 + 2 · 603.8 = 9 924.8 cm4.
    {"TwoIPE300", "w2dt", "mnuwxdt", 7, "mnudipe", "300", {150}, std::pair{107.62, 9924.8}},
    // HEB 200: bf = 200 mm; three branches ax apart.
    {"ThreeHEB200", "w3dt", "mnuwxdt", 6, "mnudheb", "200", {200}, {}},
    // UPN 200 backs facing, ay the gap between the backs: back to back at 0.
    {"TwoUPN200BacksFacing", "w2c1", "mnuw2cx", 8, "mnucnor", "C200", {0}, {}},
    // UPN 200 flanges facing, ay over the backs: bf = 75 mm, the toes meet at 2 bf.
    {"TwoUPN200FlangesFacing", "w2c2", "mnuw2cx", 5, "mnucnor", "C200", {150}, {}},
    // L 100x100x10 legs inward, ax over the backs of the upright legs: the toes meet at 2 · 100.
    {"TwoEqualAnglesLegsInward", "w2k1", "mnukato", 0, "mnuKrowPN", "100x100x10", {200}, {}},
    // L 100x50x8: the long leg upright, the 50 mm legs inward meet at 100; the long legs
    // inward at 200.
    {"TwoUnequalAnglesShortLegsInward", "w2k2", "mnukato", 1, "mnuKnroPN", "100x50x8", {100}, {}},
    {"TwoUnequalAnglesLongLegsInward", "w2k3", "mnukato", 2, "mnuKnroPN", "100x50x8", {200}, {}},
    // Legs outward, ax the gap between the backs: back to back at 0.
    {"TwoEqualAnglesBackToBack", "w2k4", "mnukato", 3, "mnuKrowPN", "100x100x10", {0}, {}},
    {"TwoUnequalAnglesLongLegsBackToBack", "w2k5", "mnukato", 4, "mnuKnroPN", "100x50x8", {0}, {}},
    {"TwoUnequalAnglesShortLegsBackToBack", "w2k6", "mnukato", 5, "mnuKnroPN", "100x50x8", {0}, {}},
    // Four L 100x100x10, heels at the corners: the toes meet at 2 · 100 both ways.
    {"FourEqualAngles", "w4k1", "mnukato", 6, "mnuKrowPN", "100x100x10", {200, 200}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RozstawyGalezi, ::testing::ValuesIn(kRozstawy),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
