// What the boxes propose, as a user meets it: the type chosen from its menu or picture button, its
// profile in the real picker, the boxes as the choice leaves them, and "Akceptacja przekroju"
// pressed at once, the section-properties engine run. A spacing box or corner radius whose
// remembered value the section refuses proposes one the acceptance takes, so that the proposal
// taken as it stands is accepted.
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "app/core/section_types.h"
#include "app/tests/program_session.h"

namespace {

struct Propozycja {
    const char* name;
    const char* kod;
    std::vector<const char*> menu;  // the menu path that shows the type or its buttons
    bool przyciskiem;               // chosen by its picture button, else by the menu
    const char* rodzina;            // the picker's family item, nullptr where no picker opens
    const char* profil;
    // Remembered dimensions as the configuration keeps them (slot, value [mm]), beside the
    // installation's (h 300, bf 200, tf 12, tw 8, ... 7: 100, 8: 100).
    std::vector<std::pair<int, const char*>> zapamietane;
    // What the boxes that keep their text held before (Text1 index, text).
    std::vector<std::pair<int, const char*>> przed;
    // The boxes proposed (box 1..), by hand.
    std::vector<std::pair<int, const char*>> propozycje;
};

class PropozycjeRozstawow : public app_testing::ProgramFolder,
                            public ::testing::WithParamInterface<Propozycja> {
protected:
    PropozycjeRozstawow() { programy_ = {"Ferrad"}; }
};

TEST_P(PropozycjeRozstawow, TheProposalIsAccepted) {
    const Propozycja& p = GetParam();
    const core::TypPrzekroju& typ = *core::find_section_type(p.kod);
    config_line(3, "1");  // no configuration window at the start
    for (const auto& [slot, wartosc] : p.zapamietane)
        config_line(30 + slot, std::string(" ") + wartosc + "          Ostatni wymiar przekroju spawanego");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    for (const auto& [pole, tekst] : p.przed) okno.Text1[static_cast<std::size_t>(pole)]->setText(tekst);
    if (p.rodzina) pick_when_shown(p.rodzina, p.profil);
    for (const char* pozycja : p.menu) choose(okno, {pozycja});
    if (p.przyciskiem) okno.Picture1_Click(typ.okno.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, p.kod);
    const auto box = [&](int k) {
        return okno.Text1[static_cast<std::size_t>(
            core::text_box_index(typ.pola[static_cast<std::size_t>(k - 1)].miejsce))];
    };
    for (const auto& [k, tekst] : p.propozycje) EXPECT_EQ(box(k)->text().toStdString(), tekst) << "box " << k;

    s->services.messages.clear();
    okno.cmdWlasciwosci->click();
    EXPECT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
    EXPECT_TRUE(okno.cmdDalej->isEnabled());
    for (const auto& [k, tekst] : p.propozycje) {
        const core::PoleWymiaru& pole = typ.pola[static_cast<std::size_t>(k - 1)];
        const double mm = std::stod(tekst);
        EXPECT_FLOAT_EQ(s->qv.Przekroj[static_cast<std::size_t>(pole.slot_przekroju)].value(),
                        pole.w_mm ? mm : mm / 10.0f)
            << "box " << k;
    }
}

// At namespace scope, so that the lists live as long as the cases.
const Propozycja kPropozycje[] = {
    // Two HEB 200 under plates: bf = 200 mm (EN 10365), the flange tips meet at bo = bf; the
    // remembered bo of 100 mm would overlap them by half.
    {"TwoHEB200UnderPlates",
     "skdw",
     {"mnuPrzekroj", "mnuSpawany"},
     true,
     "mnudheb",
     "200",
     {},
     {},
     {{1, "200"}}},
    // Two HEB 200 branches, ax axis to axis: the tips meet at ax = bf = 200 mm.
    {"TwoHEB200Branches",
     "w2dt",
     {"mnuPrzekroj", "mnuWielog", "mnuwxdt"},
     true,
     "mnudheb",
     "200",
     {},
     {},
     {{1, "200"}}},
    // Welded I branches of the remembered bf 200 mm: ax at least 1.1 bf = 220 mm.
    {"TwoWeldedIBranches",
     "w2ds",
     {"mnuPrzekroj", "mnuWielog", "mnuwxds"},
     true,
     nullptr,
     "",
     {},
     {},
     {{5, "220"}}},
    // Three tubes of the remembered D 300 mm: a at least 1.1 D = 330 mm.
    {"ThreeTubes",
     "wrur",
     {"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuwrur"},
     false,
     nullptr,
     "",
     {},
     {},
     {{3, "330"}}},
    // Square tubes b 100 mm, t 8 mm (remembered) with the remembered corner radius 100 mm: r less
    // than b / 2 - t = 42 mm, where the outer corners meet (at 50 mm, half the width, the acceptance
    // took it and the section-properties engine refused the tube); the spacings the boxes held,
    // 100 mm, more than b: the next whole millimetre, 101.
    {"FourSquareTubes",
     "w4kw",
     {"mnuPrzekroj", "mnuWielog", "mnuw4kw"},
     false,
     nullptr,
     "",
     {{1, "100"}, {7, "100"}},
     {{3, "100"}, {4, "100"}},
     {{3, "41"}, {4, "101"}, {5, "101"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PropozycjeRozstawow, ::testing::ValuesIn(kPropozycje),
                         [](const auto& info) { return std::string(info.param.name); });

// The inner corner radius of a rectangular tube h 200, bf 100, t 8 mm, up to where the outer corners
// meet, r = bf / 2 - t = 42 mm: the acceptance took every radius up to bf / 2 = 50 mm, and the
// section-properties engine refused those from 42 mm on ("NIEPOPRAWNY WYMIAR PRZEKROJU ab"). Now the
// box is named below that. Just below it, r = 41.9 mm, the engine computes the tube on its centre
// line: rm = t/2 + r = 0.4 + 4.19 = 4.59 cm, ah = h - t - 2 rm = 20 - 0.8 - 9.18 = 10.02 cm, ab = bf -
// t - 2 rm = 10 - 0.8 - 9.18 = 0.02 cm, A = 2 t (ah + ab + π rm) = 1.6 · (10.04 + 14.4199) = 39.136
// cm2 (three decimals of the file).
class PromienRury : public app_testing::ProgramFolder {
protected:
    PromienRury() { programy_ = {"Ferrad"}; }
};

TEST_F(PromienRury, UpToWhereTheOuterCornersMeet) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    const core::TypPrzekroju& rurp = *core::find_section_type("rurp");
    choose(okno, {"mnuPrzekroj", "mnuSpawany"});
    okno.Picture1_Click(rurp.okno.przycisk);
    const auto accept = [&](const char* r) {
        const char* wymiary[] = {"200", "100", "8", r};
        for (std::size_t k = 0; k < 4; ++k)
            okno.Text1[static_cast<std::size_t>(core::text_box_index(rurp.pola[k].miejsce))]->setText(
                wymiary[k]);
        s->services.messages.clear();
        okno.cmdWlasciwosci->click();
    };
    accept("42");
    EXPECT_EQ(
        s->services.message_texts(),
        std::vector<std::string>{"Wymiar 4 przekracza dopuszczalny zakres\r\nPromień wewnętrzny r[mm] = 42: "
                                 "dopuszczalne są wartości od 2 do wartości mniejszej od połowy wymiaru 2 "
                                 "pomniejszonej o wymiar 3."});
    accept("41.9");
    EXPECT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
    EXPECT_NEAR(s->qv.A_przekroju, 39.136, 0.002);
}

}  // namespace
