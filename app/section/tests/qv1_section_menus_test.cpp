// The menu "&Przekrój" of the main window, driven as a user drives it: opening a menu runs its
// Click, choosing an item completes the choice.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/section/tests/qv1_fixture.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace {

using core::Slot;
using qv1_testing::QV1Okno;

const QString kStalDomyslna = QStringLiteral("St3SX,St3SY,St3S,St3V,St3W");

class QV1Menu : public QV1Okno {};

TEST_F(QV1Menu, OpeningPrzekrojClearsTheChoiceAndKeepsTheTypeCode) {
    qv_.Typ_przekroju = "dipe";
    for (int k = 1; k <= 16; ++k) qv_.Przekroj[k] = Slot::real(k);
    qv_.Sily[10] = 150;
    qv_.Sily[11] = 300;
    qv_.Typ_spawanego = 5;
    qv_.Wybor_rygla = 1;
    qv_.Alfa_px = 1.07f;
    qv_.Dane_zwichrzenia[5] = 3;
    qv_.Dane_zwichrzenia[6] = 4;
    okno_->add_pipe_steels();
    okno_->cmdDalej->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{okno_->Picture1[3], okno_->cmbProfil, okno_->Label2[2],
                                                      okno_->Text1[4], okno_->frmStezenia, okno_->Picture2})
        w->show();

    choose({"mnuPrzekroj"});

    EXPECT_EQ(qv_.Typ_przekroju, "dipe");
    for (QWidget* w : std::initializer_list<QWidget*>{
             okno_->Picture1[3], okno_->cmbProfil, okno_->Label2[2], okno_->Text1[4], okno_->Text1[6],
             okno_->Text1[9], okno_->Text2, okno_->lblSila[1], okno_->lblSila[0], okno_->frmStezenia,
             okno_->Picture2, okno_->Picture3, okno_->chkZebra, okno_->ChkZebrak, okno_->ChkSpawal,
             okno_->Label4})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_FALSE(okno_->cmdWlasciwosci->isHidden());
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(qv_.Przekroj[k], Slot::integer(0)) << k;
    EXPECT_EQ(qv_.Przekroj[15], Slot::real(15));
    EXPECT_EQ(qv_.Przekroj[16], Slot::real(16));
    EXPECT_EQ(qv_.Typ_spawanego, 0);
    EXPECT_EQ(qv_.Wybor_rygla, 0);
    EXPECT_EQ(qv_.Alfa_px, 0);
    EXPECT_EQ(qv_.Dane_zwichrzenia[5], 0);
    EXPECT_EQ(qv_.Dane_zwichrzenia[6], 4);
    EXPECT_EQ(qv_.Profil_wybrany, 0);
    // Both rib spacings are zeroed and written for the engines.
    EXPECT_EQ(qv_.Sily[10], 0);
    EXPECT_EQ(qv_.Sily[11], 0);
    EXPECT_EQ(folder_.bytes("qvsys.zeb"), "ROZSTAW ZEBER POPRZECZNYCH W mm\r\n0.\r\n0.\r\n");
    // The pipe steels leave the steel list.
    EXPECT_EQ(okno_->CmbStal->count(), 11);
    EXPECT_EQ(okno_->CmbStal->currentText(), kStalDomyslna);
    EXPECT_TRUE(services_.messages.empty());
}

// A menu really opened runs its Click before its sub-menu shows.
TEST_F(QV1Menu, RealOpeningRunsTheClick) {
    qv_.Przekroj[1] = Slot::integer(2);
    QMenu* m = okno_->menu("mnuPrzekroj");
    m->popup(QPoint(0, 0));
    m->hide();
    EXPECT_EQ(qv_.Przekroj[1], Slot::integer(0));
    QMenu* wielog = okno_->menu("mnuWielog");
    wielog->popup(QPoint(0, 0));
    wielog->hide();
    EXPECT_EQ(qv_.Przekroj[1], Slot::integer(3));
}

TEST_F(QV1Menu, HEBListsItsFamilyAsFamilyFour) {
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    EXPECT_EQ(qv_.Przekroj[1], Slot::integer(1));
    EXPECT_EQ(qv_.Przekroj[2], Slot::integer(1));
    EXPECT_EQ(qv_.Przekroj[3], Slot::integer(4));
    EXPECT_EQ(qv_.Typ_przekroju, "dheb");
    ASSERT_GT(okno_->cmbProfil->count(), 0);
    EXPECT_EQ(okno_->cmbProfil->itemText(0), " HEB 100");
    EXPECT_EQ(okno_->cmbProfil->currentIndex(), -1);  // nothing chosen yet
    EXPECT_EQ(okno_->cmbProfil->currentText(), "");
    EXPECT_FALSE(okno_->cmbProfil->isHidden());
    EXPECT_EQ(okno_->cmbProfil->width(), ui::twips_size(1550, 360).width());
    EXPECT_EQ(okno_->Label2[0]->text(), "Dwuteownik HEB");
    EXPECT_EQ(okno_->Label4->text(), "Wybierz:");
    EXPECT_FALSE(okno_->Label4->isHidden());
    EXPECT_FALSE(okno_->chkZebra->isHidden());

    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEA"});
    EXPECT_EQ(qv_.Przekroj[3], Slot::integer(5));
    EXPECT_EQ(okno_->cmbProfil->itemText(0), " HEA 100");
}

TEST_F(QV1Menu, IPEListed) {
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"});
    okno_->cmbProfil->setCurrentIndex(okno_->cmbProfil->findText("IPE200"));
    screenshot("qv1_ipe.png");
    EXPECT_EQ(okno_->cmbProfil->currentText(), "IPE200");
    EXPECT_EQ(qv_.Typ_przekroju, "dipe");
}

// Every family item fills the list from its catalogue, whatever its loader.
TEST_F(QV1Menu, EveryFamilyItemListsItsCatalogue) {
    int items = 0;
    for (const core::TypPrzekroju& t : core::section_types()) {
        if (t.rodzaj != core::RodzajPrzekroju::Walcowany) continue;
        ++items;
        const core::ListaRodziny& p = t.katalog.lista_menu;
        SCOPED_TRACE(std::string(t.okno.menu));
        const char* ksztalt = t.kod[0] == 'd'   ? "mnuDwuteo"
                              : t.kod[0] == 'c' ? "mnuCeown"
                              : t.kod[0] == 't' ? "mnuTeowy"
                                                : "mnuKatown";
        choose({"mnuPrzekroj", "mnuWalcowany", ksztalt, std::string(t.okno.menu).c_str()});
        EXPECT_EQ(qv_.Typ_przekroju, std::string(t.kod));
        EXPECT_EQ(qv_.Przekroj[3], Slot::integer(t.katalog.rodzina));
        ASSERT_GT(okno_->cmbProfil->count(), 0);
        EXPECT_TRUE(
            okno_->cmbProfil->itemText(0).startsWith(QString::fromUtf8(p.prefix.data(), p.prefix.size())));
        EXPECT_EQ(okno_->Label2[0]->text().toStdString(), std::string(p.etykieta));
    }
    EXPECT_EQ(items, 31);  // one menu item per rolled family
    EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
}

TEST_F(QV1Menu, UnequalAstmAngleShowsItsNoteAndListsNothing) {
    qv_.Typ_przekroju = "dipe";
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuKatown", "mnuKnroASTM"});
    ASSERT_EQ(services_.messages.size(), 1u);
    const ui::ShownMessage& m = services_.messages[0];
    EXPECT_EQ(m.text,
              "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9\r\n"
              "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu\r\n"
              "listy kątowników nierównoramiennych wg PN (EN)");
    EXPECT_EQ(m.caption, "Kątownik nierównoramienny ASTM");
    EXPECT_EQ(m.style, ui::vbOKOnly + ui::vbInformation);
    EXPECT_EQ(okno_->cmbProfil->count(), 0);
    EXPECT_TRUE(okno_->cmbProfil->isHidden());
    EXPECT_EQ(qv_.Typ_przekroju, "dipe");
    EXPECT_EQ(qv_.Przekroj[3], Slot::integer(2));
    EXPECT_EQ(okno_->Label2[0]->text(), "Kątownik nierównoram. ASTM");
}

TEST_F(QV1Menu, MissingCatalogueNamesTheFileAndTheWindowStaysUsable) {
    open_window({qv1_testing::source_data() / "catalogues"});
    std::filesystem::remove(folder_.path() / "DHEA.WAL");
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEA"});
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("DHEA.WAL"), std::string::npos) << services_.messages[0].text;
    EXPECT_EQ(okno_->cmbProfil->count(), 0);
    EXPECT_TRUE(okno_->cmbProfil->isHidden());

    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    EXPECT_EQ(services_.messages.size(), 1u);
    EXPECT_GT(okno_->cmbProfil->count(), 0);
    EXPECT_FALSE(okno_->cmbProfil->isHidden());
}

TEST_F(QV1Menu, ShortCatalogueNamesTheFile) {
    open_window({std::filesystem::path(TEST_DATA_DIR) / "krotki"});
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("DHEB.WAL"), std::string::npos) << services_.messages[0].text;
    EXPECT_EQ(services_.messages[0].caption, "Kastrel 2007");
    EXPECT_EQ(okno_->cmbProfil->count(), 0);
}

TEST_F(QV1Menu, RoundTubeAddsThePipeSteelsAndChoosesR35) {
    qv_.Wymiary[1] = 219.1f;
    qv_.Wymiary[4] = 6.3f;
    qv_.Napr_spawalnicze = 1;
    qv_.Mimosrod_Vy = 12;
    choose({"mnuPrzekroj", "mnuRura"});
    EXPECT_EQ(qv_.Typ_przekroju, "rura");
    EXPECT_EQ(qv_.Przekroj[1], Slot::integer(2));
    EXPECT_EQ(qv_.Mimosrod_Vy, 0);
    ASSERT_EQ(okno_->CmbStal->count(), 15);
    EXPECT_EQ(okno_->CmbStal->itemText(11), "R");
    EXPECT_EQ(okno_->CmbStal->itemText(14), "12X");
    EXPECT_EQ(okno_->CmbStal->currentIndex(), 12);
    EXPECT_EQ(okno_->CmbStal->currentText(), "R35");
    EXPECT_EQ(qv_.Gatunek_stali, 12);
    EXPECT_EQ(qv_.Nazwa_stali, "R35");
    EXPECT_EQ(okno_->Label2[0]->text(), "Średnica D[mm]");
    EXPECT_EQ(okno_->Label2[1]->text(), "Grubość ścianki t[mm]");
    EXPECT_EQ(okno_->Text1[0]->text(), "219.1");
    EXPECT_EQ(okno_->Text1[1]->text(), "6.3");
    EXPECT_FALSE(okno_->Text1[1]->isHidden());
    EXPECT_TRUE(okno_->Text1[2]->isHidden());
    EXPECT_FALSE(okno_->ChkSpawal->isHidden());
    EXPECT_TRUE(okno_->ChkSpawal->isChecked());
    EXPECT_FALSE(okno_->Picture2->isHidden());
    EXPECT_FALSE(okno_->Picture2->image().isNull());
    EXPECT_EQ(okno_->HelpContextID(), 1100);

    choose({"mnuPrzekroj"});
    EXPECT_EQ(okno_->CmbStal->count(), 11);
    EXPECT_EQ(okno_->CmbStal->currentText(), kStalDomyslna);
}

TEST_F(QV1Menu, ShapeMenusSetKindAndShapeAndTheEccentricity) {
    const struct {
        const char* menu;
        int ksztalt;
        bool zeruje_mimosrod;
    } przypadki[] = {
        {"mnuDwuteo", 1, true}, {"mnuCeown", 2, false}, {"mnuTeowy", 3, true}, {"mnuKatown", 4, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.menu);
        qv_.Mimosrod_Vy = 25;
        choose({"mnuPrzekroj", "mnuWalcowany", p.menu});
        EXPECT_EQ(qv_.Przekroj[1], Slot::integer(1));
        EXPECT_EQ(qv_.Przekroj[2], Slot::integer(p.ksztalt));
        EXPECT_EQ(qv_.Mimosrod_Vy, p.zeruje_mimosrod ? 0 : 25);
    }
}

TEST_F(QV1Menu, WeldedMenuShowsFifteenButtons) {
    qv_.Mimosrod_Vy = 3;
    choose({"mnuPrzekroj", "mnuSpawany"});
    EXPECT_EQ(qv_.Przekroj[1], Slot::integer(2));
    EXPECT_EQ(qv_.Mimosrod_Vy, 0);
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(okno_->Picture1[i]->isHidden()) << i;
        EXPECT_FALSE(okno_->Picture1[i]->image().isNull()) << i;
    }
    EXPECT_TRUE(okno_->Picture1[15]->isHidden());
    EXPECT_TRUE(okno_->Picture3->isHidden());
    screenshot("qv1_spawany.png");
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
}

TEST_F(QV1Menu, MultiBranchMenusShowTheirButtons) {
    const struct {
        const char* item;
        std::vector<int> przyciski;
    } przypadki[] = {
        {"mnuwxdt", {6, 7}}, {"mnuw2cx", {5, 8}}, {"mnuwxds", {1, 2}}, {"mnukato", {0, 1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.item);
        choose({"mnuPrzekroj", "mnuWielog", p.item});
        int widoczne = 0;
        for (ui::PictureBox* b : okno_->Picture1) widoczne += b->isHidden() ? 0 : 1;
        EXPECT_EQ(widoczne, static_cast<int>(p.przyciski.size()));
        for (int i : p.przyciski) {
            EXPECT_FALSE(okno_->Picture1[i]->isHidden()) << i;
            EXPECT_FALSE(okno_->Picture1[i]->image().isNull()) << i;
        }
        EXPECT_FALSE(okno_->frmStezenia->isHidden());
    }
    EXPECT_EQ(qv_.Przekroj[1], Slot::real(3.4));  // the angle menu came last
}

TEST_F(QV1Menu, ThreeTubesTakeLacingOnly) {
    qv_.Rodzaj_stezen = 0;
    choose({"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuwrur"});
    EXPECT_EQ(qv_.Typ_przekroju, "wrur");
    EXPECT_EQ(qv_.Przekroj[2], Slot::integer(11));
    EXPECT_FALSE(okno_->optPrzewi->isEnabled());
    EXPECT_TRUE(okno_->optSkratow->isChecked());
    EXPECT_EQ(qv_.Rodzaj_stezen, 1);
    EXPECT_EQ(okno_->Label2[2]->text(), "Rozstaw osiowy rur a[mm]");
    EXPECT_EQ(okno_->CmbStal->currentText(), "R35");
    EXPECT_FALSE(okno_->Picture2->image().isNull());

    // The next multi-branch menu gives battens back.
    choose({"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuw4ru"});
    EXPECT_TRUE(okno_->optPrzewi->isEnabled());
    EXPECT_EQ(okno_->CmbStal->count(), 15);
    EXPECT_EQ(okno_->Label2[3]->text(), "Rozstaw osiowy rur ay[mm]");
}

// The corner radius starts from the rectangular tube's remembered radius (7), not from the
// remembered branch spacing (8).
TEST_F(QV1Menu, SquareTubesRefillOnlyTheFirstThreeBoxes) {
    qv_.Wymiary[1] = 100;
    qv_.Wymiary[4] = 5;
    qv_.Wymiary[7] = 8;
    qv_.Wymiary[8] = 300;
    okno_->Text1[3]->setText("350");
    okno_->Text1[4]->setText("450");
    choose({"mnuPrzekroj", "mnuWielog", "mnuw4kw"});
    EXPECT_EQ(qv_.Typ_przekroju, "w4kw");
    EXPECT_EQ(okno_->Text1[0]->text(), "100");
    EXPECT_EQ(okno_->Text1[1]->text(), "5");
    EXPECT_EQ(okno_->Text1[2]->text(), "8");
    EXPECT_EQ(okno_->Text1[3]->text(), "350");
    EXPECT_EQ(okno_->Text1[4]->text(), "450");
    EXPECT_FALSE(okno_->Text1[4]->isHidden());
    EXPECT_EQ(okno_->CmbStal->count(), 11);  // no pipe steels
}

}  // namespace
