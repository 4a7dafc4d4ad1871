// The section-type picture buttons of the main window and the key filter of its number boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/section/tests/qv1_fixture.h"
#include "ui/qt/picture_box.h"

namespace {

using core::Slot;
using qv1_testing::QV1Okno;

// Adds known remembered dimensions to the window fixture, so every number a button puts into a box
// can be traced to its slot, and adds a scripted picker whose request the tests read afterwards.
class QV1Przyciski : public QV1Okno {
protected:
    // Runs after the base SetUp, so the window already stands over its fresh folder. Slots 1 to 11
    // then read 10, 20, … 110: a box showing 40 was filled from slot 4, and one showing 110 from
    // slot 11.
    void SetUp() override {
        QV1Okno::SetUp();
        for (int k = 1; k <= 11; ++k) qv_.Wymiary[k] = static_cast<float>(10 * k);  // slot k holds 10·k mm
        // The welded-girder test below expects ChkSpawal ticked with this value set.
        qv_.Napr_spawalnicze = 1;
    }
    // A user clicks the button.
    void click(int i) { QTest::mouseClick(okno_->Picture1[i], Qt::LeftButton, {}, QPoint(5, 5)); }
    // Counts the picture buttons that are not hidden. It gives 0 after a welded type is taken, and
    // 1 when a picker keeps only the clicked button on view.
    int visible_buttons() {
        int n = 0;
        for (ui::PictureBox* b : okno_->Picture1) n += b->isHidden() ? 0 : 1;
        return n;
    }
    // The picker, scripted: it chooses a profile and leaves the code its family menu sets.
    void picker(const char* okno, std::string kod) {
        // Runs when the named modal window would open. It captures the request the window built,
        // and it overwrites the type code only for a non-empty kod, so an empty kod keeps what the
        // family menu set. It then puts 3 into Przekroj[4].
        services_.register_window(okno, [this, kod] {
            zadanie_ = okno_->picker_request();
            if (!kod.empty()) qv_.Typ_przekroju = kod;
            qv_.Przekroj[4] = Slot::integer(3);
        });
    }
    // Stays default-constructed until a scripted picker runs; only the tests that register one
    // read it.
    section::ZadanieWybieraka zadanie_;
};

// Expected outcome of one welded button: przycisk is the Picture1 index, kod and typ_spawanego the
// type it must set, the two bools whether the welding-stress box and the stiffener boxes show,
// pomoc the help context id.
struct SpawanyPrzycisk {
    int przycisk;
    const char* kod;
    int typ_spawanego;
    bool napr_spawalnicze;
    bool zebra;
    int pomoc;
    int pola;  // dimension boxes shown
};

TEST_F(QV1Przyciski, WeldedButtonsGiveTheirTypes) {
    const SpawanyPrzycisk przypadki[] = {
        {0, "dtss", 1, true, true, 1200, 4},    {1, "dtsn", 2, false, true, 1000, 6},
        {2, "krz1", 4, false, false, 1300, 2},  {3, "rurp", 5, true, false, 1500, 4},
        {4, "teos", 6, false, false, 1600, 4},  {5, "skrz", 7, true, true, 1700, 5},
        {8, "krts", 10, true, false, 1300, 4},  {9, "krz2", 11, true, false, 1300, 4},
        {10, "krt2", 12, true, false, 1400, 8}, {14, "cspw", 16, true, false, 2760, 4},
    };
    for (const SpawanyPrzycisk& p : przypadki) {
        SCOPED_TRACE(p.kod);
        // Reopened on every row because the previous click hid all buttons (visible_buttons() is 0
        // after each).
        choose({"mnuPrzekroj", "mnuSpawany"});
        click(p.przycisk);
        EXPECT_EQ(qv_.Typ_przekroju, p.kod);
        EXPECT_EQ(qv_.Typ_spawanego, p.typ_spawanego);
        EXPECT_EQ(!okno_->ChkSpawal->isHidden(), p.napr_spawalnicze);
        EXPECT_EQ(!okno_->chkZebra->isHidden(), p.zebra);
        EXPECT_EQ(!okno_->ChkZebrak->isHidden(), p.zebra);
        EXPECT_EQ(okno_->HelpContextID(), p.pomoc);
        int pola = 0;
        // Counts the Text1 boxes left visible, e.g. 4 for dtss and 8 for krt2.
        for (QLineEdit* box : okno_->Text1) pola += box->isHidden() ? 0 : 1;
        EXPECT_EQ(pola, p.pola);
        EXPECT_FALSE(okno_->Picture2->isHidden());
        EXPECT_FALSE(okno_->Picture2->image().isNull());  // Qv<code>.bmp or the imlWym picture
        EXPECT_EQ(visible_buttons(), 0);
        EXPECT_FALSE(okno_->Picture3->isHidden());
        EXPECT_FALSE(okno_->cmdWlasciwosci->isHidden());
        EXPECT_FALSE(okno_->cmdDalej->isEnabled());  // until an acceptance enables it
    }
    // No row opened a modal window, so none of these ten buttons goes through a picker.
    EXPECT_TRUE(services_.modal_windows.empty());
}

TEST_F(QV1Przyciski, WeldedGirderFillsItsBoxesFromTheRememberedDimensions) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(0);
    EXPECT_EQ(okno_->Label2[0]->text(), "Wysokość profilu h[mm]");
    EXPECT_EQ(okno_->Label2[3]->text(), "Grubość środnika tw[mm]");
    // Box 0 shows h from slot 1 (10), box 3 shows tw from slot 4 (40).
    EXPECT_EQ(okno_->Text1[0]->text(), "10");
    EXPECT_EQ(okno_->Text1[3]->text(), "40");
    EXPECT_EQ(okno_->focusWidget(), okno_->Text1[0]);
    EXPECT_TRUE(okno_->ChkSpawal->isChecked());
    screenshot("qv1_dtss.png");
}

TEST_F(QV1Przyciski, TeeSwapsHeightAndFlangeWidth) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(4);
    // For the tee the first two boxes trade slots: box 0 takes slot 2, box 1 takes slot 1.
    EXPECT_EQ(okno_->Text1[0]->text(), "20");  // h from slot 2
    EXPECT_EQ(okno_->Text1[1]->text(), "10");  // bf from slot 1
}

TEST_F(QV1Przyciski, CrossOfTwoTeesUsesBoxes11And12) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(10);
    EXPECT_EQ(okno_->Label2[6]->text(), "Szerokość półek poziomych bf [mm]");
    EXPECT_EQ(okno_->Label2[7]->text(), "Grubość półek poziomych tf2 [mm]");
    // Boxes 11 and 12 take slots 2 and 6 (20, 60), while box 3 takes tw2 from slot 11 (110).
    EXPECT_EQ(okno_->Text1[11]->text(), "20");
    EXPECT_EQ(okno_->Text1[12]->text(), "60");
    EXPECT_EQ(okno_->Text1[3]->text(), "110");  // tw2 from slot 11
    EXPECT_FALSE(okno_->Text1[12]->isHidden());
}

TEST_F(QV1Przyciski, BoxOfChannelsOpensThePickerAndKeepsItsButton) {
    // The script sets sksc, the code the family menu would leave for channels.
    picker("GZ5A", "sksc");
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(6);
    // Exactly one modal window opened, the picker, before any dimensions are asked.
    ASSERT_EQ(services_.modal_windows, std::vector<std::string>{"GZ5A"});
    EXPECT_EQ(zadanie_.label1, "Wybierz typ ceowników");
    EXPECT_EQ(zadanie_.menu, "mnuCeow");
    EXPECT_FALSE(zadanie_.obrazek.isNull());
    EXPECT_EQ(zadanie_.obrazek, okno_->imlSzare[6]);  // the clicked button's picture
    // Typ_spawanego 8 is set although the picker chose the profile, while every dimension box
    // stays hidden.
    EXPECT_EQ(qv_.Typ_spawanego, 8);
    EXPECT_TRUE(okno_->Picture2->isHidden());
    EXPECT_EQ(visible_buttons(), 1);
    EXPECT_FALSE(okno_->Picture1[6]->isHidden());
    for (QLineEdit* box : okno_->Text1) EXPECT_TRUE(box->isHidden());
}

TEST_F(QV1Przyciski, ChannelTubeTellsThePickerItsKindAndShowsItsPictureAfter) {
    picker("GZ5A", "");  // the family menu keeps skcw for Przekroj(2) = 13
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(11);
    EXPECT_EQ(qv_.Typ_przekroju, "skcw");
    EXPECT_EQ(qv_.Przekroj[2], Slot::integer(13));
    EXPECT_EQ(zadanie_.okno, "GZ5A");
    EXPECT_EQ(okno_->Label2[0]->text(), "Rozstaw ceowników bo[mm]");
    // The spacing box shows 80, the value of slot 8.
    EXPECT_EQ(okno_->Text1[0]->text(), "80");
    // The reference picture is converted to the format Picture2 holds before the two are compared.
    EXPECT_EQ(okno_->Picture2->image(), okno_->imlWym[3].convertToFormat(okno_->Picture2->image().format()));
    EXPECT_EQ(visible_buttons(), 0);
}

TEST_F(QV1Przyciski, BranchesOfRolledISectionsOpenTheMultiBranchPicker) {
    picker("GZ5B", "");
    choose({"mnuPrzekroj", "mnuWielog", "mnuwxdt"});
    click(7);
    EXPECT_EQ(qv_.Typ_przekroju, "w2dt");
    EXPECT_EQ(zadanie_.okno, "GZ5B");
    EXPECT_EQ(zadanie_.label1, "Wybierz typ dwuteowników");
    EXPECT_EQ(zadanie_.menu, "mnuDwut");
    EXPECT_FALSE(zadanie_.obrazek.isNull());  // Gw07.bmp
    EXPECT_EQ(okno_->Label2[0]->text(), "Rozstaw gałęzi ax[mm]");
    // Branch spacing again comes from slot 8 (80).
    EXPECT_EQ(okno_->Text1[0]->text(), "80");
    EXPECT_EQ(okno_->HelpContextID(), 3200);
    EXPECT_EQ(visible_buttons(), 1);
    EXPECT_FALSE(okno_->Picture1[7]->isHidden());
}

TEST_F(QV1Przyciski, WeldedBranchesOpenNoPicker) {
    choose({"mnuPrzekroj", "mnuWielog", "mnuwxds"});
    click(2);
    EXPECT_EQ(qv_.Typ_przekroju, "w3ds");
    // Welded branches need no profile from a catalogue, so no modal window opens.
    EXPECT_TRUE(services_.modal_windows.empty());
    EXPECT_EQ(visible_buttons(), 0);
    EXPECT_EQ(okno_->Label2[4]->text(), "Rozstaw gałęzi ax[mm]");
    EXPECT_FALSE(okno_->Picture2->image().isNull());  // Gws33.bmp
}

TEST_F(QV1Przyciski, FourAnglesEndWithTheFocusInTheSecondBox) {
    picker("GZ5B", "");
    choose({"mnuPrzekroj", "mnuWielog", "mnukato"});
    click(6);
    EXPECT_EQ(qv_.Typ_przekroju, "w4k1");
    EXPECT_EQ(okno_->Label2[1]->text(), "Rozstaw gałęzi ay[mm]");
    // The spacing ay is in box 1, filled from slot 9 (90), and the focus goes there instead of to
    // box 0.
    EXPECT_EQ(okno_->Text1[1]->text(), "90");
    EXPECT_EQ(okno_->focusWidget(), okno_->Text1[1]);
    EXPECT_EQ(zadanie_.label1, "Wybierz typ kątowników");
    EXPECT_EQ(zadanie_.menu, "mnuKato");
    EXPECT_TRUE(zadanie_.rodziny_katownikow);
    // For this button only the first three angle families are offered to the picker.
    EXPECT_EQ(zadanie_.katowniki, (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(okno_->HelpContextID(), 3300);
    EXPECT_EQ(visible_buttons(), 1);
    screenshot("qv1_w4k1.png");
}

TEST_F(QV1Przyciski, UnequalAnglesOfferTheUnequalFamilies) {
    picker("GZ5B", "");
    choose({"mnuPrzekroj", "mnuWielog", "mnukato"});
    click(2);
    EXPECT_EQ(qv_.Typ_przekroju, "w2k3");
    EXPECT_EQ(zadanie_.katowniki, (std::array<bool, 5>{false, false, false, true, true}));
    EXPECT_EQ(okno_->focusWidget(), okno_->Text1[0]);
}

TEST_F(QV1Przyciski, CrossedAnglesTakeBattensOnly) {
    picker("GZ5B", "");
    choose({"mnuPrzekroj", "mnuWielog", "mnukato"});
    // Ticking lattices first sets Rodzaj_stezen to 1, so the reset to 0 below shows the button
    // switched the option.
    okno_->optSkratow->setChecked(true);
    ASSERT_EQ(qv_.Rodzaj_stezen, 1);
    click(7);
    EXPECT_EQ(qv_.Typ_przekroju, "w2k7");
    EXPECT_TRUE(okno_->optPrzewi->isChecked());
    EXPECT_FALSE(okno_->optSkratow->isEnabled());
    // Every angle family is allowed for crossed angles, and all the listed spacing and dimension
    // boxes stay hidden.
    EXPECT_EQ(qv_.Rodzaj_stezen, 0);  // "Przewiązki" chosen from code runs its Click
    EXPECT_EQ(zadanie_.katowniki, (std::array<bool, 5>{true, true, true, true, true}));
    for (int i : {0, 1, 2, 3, 4, 5, 11, 12}) EXPECT_TRUE(okno_->Text1[i]->isHidden()) << i;
    EXPECT_TRUE(okno_->Picture2->isHidden());
}

TEST_F(QV1Przyciski, ClickWithAnyOtherKindOnlyHidesTheButtons) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    // A rolled kind with type dipe already chosen: clicking button 3 keeps the type and only hides
    // the buttons.
    qv_.Przekroj[1] = Slot::integer(1);
    qv_.Typ_przekroju = "dipe";
    click(3);
    EXPECT_EQ(qv_.Typ_przekroju, "dipe");
    EXPECT_EQ(visible_buttons(), 0);
    EXPECT_FALSE(okno_->Picture3->isHidden());
    EXPECT_TRUE(okno_->Picture2->isHidden());
}

TEST_F(QV1Przyciski, MissingPictureShowsNothing) {
    // Removed from the test's own folder copy, so the shipped data are untouched.
    std::filesystem::remove(folder_.path() / "QVdtss.bmp");
    choose({"mnuPrzekroj", "mnuSpawany"});
    click(0);
    EXPECT_EQ(qv_.Typ_przekroju, "dtss");
    EXPECT_TRUE(services_.messages.empty());
    const QImage obraz = okno_->Picture2->image();
    // With no picture file the centre pixel stays white and no message is raised.
    EXPECT_EQ(obraz.pixelColor(obraz.width() / 2, obraz.height() / 2), QColor(Qt::white));
}

// ---- Key filter ----

TEST_F(QV1Przyciski, NumberBoxesTakeDigitsSignsSeparatorsAndBackspace) {
    // Boxes 0, 5, 6, 10, 11 and 12 share one filter, and each starts empty so the texts compare
    // exactly.
    for (int i : {0, 5, 6, 10, 11, 12}) {
        SCOPED_TRACE(i);
        QLineEdit* box = okno_->Text1[i];
        box->show();
        box->clear();
        const int przed = services_.beeps;
        // Digits, both signs, comma and point are all taken, and Backspace then removes the
        // trailing 0.
        QTest::keyClicks(box, "-1,5+2.0");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "-1,5+2.");
        QTest::keyClicks(box, "a");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_EQ(box->text(), "-1,5+2.");
        // The three refused keys ("a", Return, Escape) beep once each and leave the text
        // unchanged.
        EXPECT_EQ(services_.beeps - przed, 3);
    }
    // The torsional-moment box takes any key.
    const int przed = services_.beeps;
    // Text2 has no filter: the letter is taken and no beep is counted.
    QTest::keyClicks(okno_->Text2, "12a");
    EXPECT_EQ(okno_->Text2->text(), "12a");
    EXPECT_EQ(services_.beeps, przed);
}

}  // namespace
