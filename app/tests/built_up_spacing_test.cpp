// The spacing of the two rolled profiles of a box with cover plates, as a user meets it: the type
// chosen by its picture button of "&Spawany (jednogał.)", its profile picked in the real picker,
// the spacing and plates typed, "Akceptacja przekroju" pressed, the section-properties engine run
// on the profile's catalogue row. Profiles that would overlap (their material counted twice) are
// refused naming the spacing box; profiles that just touch are a real member and accepted, as is
// every wider spacing. Channels with their flanges inward keep their own rule: the toes may not
// meet either.
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/core/section_types.h"
#include "app/tests/program_session.h"

namespace {

// A's, Jx's and Jy's hand values at an accepted spacing [cm2, cm4].
struct ReczneWartosci {
    double bo_mm, A_cm2, Jx_cm4, Jy_cm4;
};

struct RozstawProfili {
    const char* name;
    const char* kod;
    const char* rodzina;  // the family item of the picker
    const char* profil;   // the end of the profile's entry in its list
    double styk_mm;       // the spacing at which the profiles just touch, from the profile's flange
    // What the refusal says of a spacing below touching, after "co najmniej" or in its place.
    const char* ponizej;
    bool styk_przyjety;  // touching accepted
    std::optional<ReczneWartosci> reczny;
};

class RozstawyProfili : public app_testing::ProgramFolder,
                        public ::testing::WithParamInterface<RozstawProfili> {
protected:
    RozstawyProfili() { programy_ = {"Ferrad"}; }
};

TEST_P(RozstawyProfili, BelowTouchingIsRefusedNamingTheSpacingBoxTouchingAndWiderAreAccepted) {
    const RozstawProfili& p = GetParam();
    const core::TypPrzekroju& typ = *core::find_section_type(p.kod);
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    pick_when_shown(p.rodzina, p.profil);
    choose(okno, {"mnuPrzekroj", "mnuSpawany"});
    okno.Picture1_Click(typ.okno.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, p.kod);
    // Plates 200 x 10 for every spacing tried: within the plate's bounds of each type.
    const auto accept = [&](double bo) {
        const char* boxes[] = {nullptr, "200", "10"};
        for (std::size_t k = 0; k < 3; ++k) {
            QLineEdit* box = okno.Text1[static_cast<std::size_t>(core::text_box_index(typ.pola[k].miejsce))];
            box->setText(k == 0 ? QString::fromStdString(app_testing::typed_number(bo))
                                : QString::fromLatin1(boxes[k]));
        }
        s->services.messages.clear();
        okno.cmdWlasciwosci->click();
    };
    const std::string podpis(typ.pola[0].podpis);
    const auto refused = [&](double bo) {
        SCOPED_TRACE("bo " + app_testing::typed_number(bo));
        accept(bo);
        EXPECT_EQ(s->services.message_texts(),
                  std::vector<std::string>{"Wymiar 1 przekracza dopuszczalny zakres\r\n" + podpis + " = " +
                                           app_testing::typed_number(bo) + ": " + p.ponizej + "."});
        EXPECT_FALSE(okno.cmdDalej->isEnabled());
        EXPECT_EQ(s->qv.Przekroj[5].value(), 0) << "a refused spacing is not kept";
    };
    const auto accepted = [&](double bo) {
        SCOPED_TRACE("bo " + app_testing::typed_number(bo));
        accept(bo);
        EXPECT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
        EXPECT_TRUE(okno.cmdDalej->isEnabled());
        EXPECT_FLOAT_EQ(s->qv.Przekroj[5].value(), static_cast<float>(bo / 10));  // kept in cm
    };

    // Short of touching by a step (0.01 mm) or by half of one: refused here as the engine refuses
    // them (engines/ferrad/tests/box_shapes_test.cpp), one bound on both sides.
    refused(p.styk_mm - 0.1);
    refused(p.styk_mm - 0.01);
    refused(p.styk_mm - 0.005);
    refused(p.styk_mm - 60);
    if (p.styk_przyjety)
        accepted(p.styk_mm);
    else
        refused(p.styk_mm);
    accepted(p.styk_mm + 30);
    if (p.reczny) {
        accepted(p.reczny->bo_mm);
        EXPECT_NEAR(s->qv.A_przekroju, p.reczny->A_cm2, 0.01);
        EXPECT_NEAR(s->qv.Jx_przekroju, p.reczny->Jx_cm4, 0.5);
        EXPECT_NEAR(s->qv.Jy_przekroju, p.reczny->Jy_cm4, 0.5);
    }
}

// At namespace scope, so that the texts live as long as the cases.
const RozstawProfili kRozstawyProfili[] = {
    // IPE 200: bf = 100 mm (EN 10365); bo between the webs' centre lines, the flange tips meet at
    // bo = bf. At bo = 100 mm with plates 200 x 10, IPE 200 as catalogued (A 28.484 cm2, Ix
    // 1943.2 cm4, Iy 142.37 cm4), the plates' own moments about their own axes left out:
    // A = 2 · 28.484 + 2 · 20 · 1.0 = 96.968 cm2; Jx = 2 · 1943.2 + 2 · 20 · 1.0 · 10.5² = 8296.4 cm4;
    // Jy = 2 · (142.37 + 28.484 · 5²) + 20³ · 1.0 / 6 = 1708.94 + 1333.33 = 3042.27 cm4.
    {"TwoIPE200", "skdw", "mnudipe", "200", 100,
     "co najmniej 100 (przy mniejszym rozstawie profile nachodzą na siebie)", true,
     ReczneWartosci{100, 96.968, 8296.4, 3042.27}},
    // UPN 200 back to back, bo the gap between the backs of the webs: back to back at 0.
    {"TwoUPN200BackToBack",
     "skcz",
     "mnucnor",
     "C200",
     0,
     "co najmniej 0 (przy mniejszym rozstawie profile nachodzą na siebie)",
     true,
     {}},
    // UPN 200 flanges inward, bo over the backs of the webs: bf = 75 mm, the toes meet at 2 bf,
    // which the type refuses too.
    {"TwoUPN200FlangesInward",
     "skcw",
     "mnucnor",
     "C200",
     150,
     "więcej niż dwie szerokości półek profilu",
     false,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RozstawyProfili, ::testing::ValuesIn(kRozstawyProfili),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
