// Every section type as a user keeps it: chosen in the main window (its menu item, or its picture
// button after the menu of its kind), its profile picked in the real picker, its boxes typed,
// accepted (the section-properties engine run), the program ended by "Koniec" and started again.
// The next start restores it without a word: nothing the program writes into qvsys.we2 is taken
// for a damaged kept section, the whole-number slots included; and the caption (Label4) is the
// one the acceptance left, shown or hidden as it was.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "app/core/section_types.h"
#include "app/section/qv1_menus.h"
#include "app/tests/program_session.h"

namespace {

using core::RodzajPrzekroju;

// The menu items from the menu bar down to `pozycja`.
std::vector<std::string> menu_path(std::string_view pozycja) {
    std::vector<std::string> sciezka;
    while (!pozycja.empty()) {
        sciezka.insert(sciezka.begin(), std::string(pozycja));
        std::string_view rodzic;
        for (const section::PozycjaMenu& m : section::qv1_menu_items())
            if (m.nazwa == pozycja) rodzic = m.rodzic;
        pozycja = rodzic;
    }
    return sciezka;
}

// The item of "Wielo&gałęziowy" that shows a member's picture buttons.
std::string_view member_menu(const core::TypPrzekroju& t) {
    if (t.rodzaj == RodzajPrzekroju::ZKatownikow) return "mnukato";
    switch (t.obrys) {
        case core::Obrys::DwuteownikiWalcowane:
            return "mnuwxdt";
        case core::Obrys::DwuteownikiSpawane:
            return "mnuwxds";
        default:
            return "mnuw2cx";
    }
}

// What the user opens to choose the type: the shape menu and family item of a rolled section, the
// menu item of a tube member or the round tube, else the menu of the kind and a picture button.
std::vector<std::string> choice_path(const core::TypPrzekroju& t) {
    if (!t.okno.menu.empty()) return menu_path(t.okno.menu);
    if (t.rodzaj == RodzajPrzekroju::Spawany) return menu_path("mnuSpawany");
    return menu_path(member_menu(t));
}

// The picker's family item and the end of the entry chosen: an I-section or a channel "… 200",
// an angle L 100x100x10 or L 100x50x8.
std::pair<const char*, const char*> picked_profile(const core::TypPrzekroju& t) {
    switch (t.profil.wybierak) {
        case core::Wybierak::Dwuteowniki:
            return {"mnudipe", "200"};
        case core::Wybierak::Ceowniki:
            return {"mnucnor", "200"};
        case core::Wybierak::Katowniki:
            return t.profil.rownoramienne ? std::pair{"mnuKrowPN", "100x100x10"}
                                          : std::pair{"mnuKnroPN", "100x50x8"};
        case core::Wybierak::Brak:
            break;
    }
    return {nullptr, nullptr};
}

// Boxes typed where the remembered dimensions the choice puts in them would be refused, in box
// order [mm]; the other types are accepted as chosen.
const std::map<std::string, std::vector<const char*>, std::less<>> kWpisane = {
    {"dtsn", {"400", "200", "16", "10", "150", "12"}},
    {"rura", {"219.1", "10"}},
    {"krz1", {"300", "20"}},
    {"krz2", {"300", "12", "200", "12"}},
    {"krt2", {"400", "300", "8", "10", "150", "14", "200", "14"}},
    {"krts", {"400", "200", "14", "8"}},
    {"teos", {"300", "200", "16", "10"}},
    {"rurp", {"300", "200", "10", "15"}},
    {"skrz", {"400", "300", "16", "200", "10"}},
    {"skcw", {"200", "300", "10"}},
    {"skcz", {"200", "300", "10"}},
    {"skdw", {"200", "300", "10"}},
    {"w2c2", {"200"}},
    {"w3ds", {"300", "200", "12", "8", "400"}},
    {"w2ds", {"300", "200", "12", "8", "400"}},
    {"wrur", {"219.1", "10", "600"}},
    {"w4ru", {"219.1", "10", "600", "600"}},
    {"w4kw", {"200", "10", "15", "600", "600"}},
    {"w4k1", {"300", "300"}},
    {"w2k1", {"300"}},
    {"w2k2", {"300"}},
    {"w2k3", {"300"}},
};

class KazdyTyp : public app_testing::ProgramFolder, public ::testing::WithParamInterface<std::string> {
protected:
    KazdyTyp() { programy_ = {"Ferrad"}; }
};

TEST_P(KazdyTyp, AcceptedEndedAndStartedAgainIsRestoredWithoutAWord) {
    const core::TypPrzekroju& t = *core::find_section_type(GetParam());
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;

    const auto [rodzina, profil] = picked_profile(t);
    if (rodzina) pick_when_shown(rodzina, profil);
    const std::vector<std::string> sciezka = choice_path(t);
    for (const std::string& m : sciezka) choose(okno, {m.c_str()});
    if (t.okno.menu.empty()) okno.Picture1_Click(t.okno.przycisk);
    if (t.rodzaj == RodzajPrzekroju::Walcowany) {
        ASSERT_GT(okno.cmbProfil->count(), 0);
        okno.cmbProfil->setCurrentIndex(okno.cmbProfil->count() - 1);  // the family's last row
        // The list loses the focus to whatever the user clicks next, as the acceptance's button.
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(okno.cmbProfil, &wyjscie);
    }
    if (const auto w = kWpisane.find(t.kod); w != kWpisane.end()) {
        for (std::size_t k = 0; k < w->second.size(); ++k) {
            const int miejsce = t.pola[k].miejsce;
            okno.Text1[static_cast<std::size_t>(core::text_box_index(miejsce))]->setText(w->second[k]);
        }
    }
    ASSERT_EQ(s->qv.Typ_przekroju, t.kod);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    const std::array<core::Slot, 17> przyjety = s->qv.Przekroj;
    const int pozycja = okno.cmbProfil->currentIndex();
    const QString podpis = okno.Label4->text();
    const bool podpis_widoczny = okno.Label4->isVisible();
    ASSERT_TRUE(end_program(*s));
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty()) << ::testing::PrintToString(n->services.message_texts());
    EXPECT_EQ(n->qv.Typ_przekroju, t.kod);
    for (std::size_t k = 1; k <= 16; ++k)
        EXPECT_EQ(static_cast<float>(n->qv.Przekroj[k].value()), static_cast<float>(przyjety[k].value()))
            << "slot " << k;
    EXPECT_FALSE(folder_.exists("qvsys.we2.bak"));
    // The profile: a rolled one at its place in the list, a picked one named in the caption.
    const section::QV1& nowe = *n->okna.QV1;
    if (t.rodzaj == RodzajPrzekroju::Walcowany) {
        EXPECT_EQ(nowe.cmbProfil->currentIndex(), pozycja);
    }
    // The caption as the acceptance left it: the picked profiles' shown, the others' hidden. A
    // rolled section's stays hidden beside its list, which the restore builds with its own prefixes
    // and widths (" HEB 200" in the menu's list, "HEB 200" in the restore's).
    if (t.rodzaj != RodzajPrzekroju::Walcowany) {
        EXPECT_EQ(nowe.Label4->text(), podpis);
    }
    EXPECT_EQ(nowe.Label4->isVisible(), podpis_widoczny);
    EXPECT_EQ(podpis_widoczny, t.profil.lista != core::ListaProfilu::Brak);
}

std::vector<std::string> every_code() {
    std::vector<std::string> kody;
    for (const core::TypPrzekroju& t : core::section_types()) kody.emplace_back(t.kod);
    return kody;
}

INSTANTIATE_TEST_SUITE_P(Types, KazdyTyp, ::testing::ValuesIn(every_code()),
                         [](const auto& info) { return info.param; });

}  // namespace
