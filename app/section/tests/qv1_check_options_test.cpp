// The check-kind options, bracing options, rib boxes, the profile list's loss of focus, the
// repaint handler and the validation as the window runs it.
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/section/section_choices.h"
#include "app/section/tests/qv1_fixture.h"

namespace {

using core::Slot;
using qv1_testing::QV1Okno;

// Empty fixture subclass: each test here gets the window `okno_`, the shared state `qv_` and the
// recorded `services_` from QV1Okno, under its own suite name.
class QV1Opcje : public QV1Okno {};

// The whole text is compared, including the CRLF between its two lines, so any change to the
// wording breaks the tests that use it.
const std::string kOtworyUwaga =
    "PN nie przewiduje obliczenia osłabienia otworami dla takiego przekroju\r\nobliczam nośność elementu";

// One row of the table: a section type code and whether the hole option and the
// eccentric-connection option must be offered for it.
struct Oslabienie {
    const char* kod;
    bool otwory;
    bool mimosrod;
};

TEST_F(QV1Opcje, WeakenedSectionKindsFollowTheSectionType) {
    // The last row, the empty code, offers holes and not the eccentric connection, the same as
    // dtsn, skrz and cspw.
    const Oslabienie przypadki[] = {
        {"dipe", true, true},
        {"cnor", true, true},
        {"knro", true, true},
        {"twys", true, true},
        {"dtss", true, true},
        {"teos", true, true},
        {"dtsn", true, false},
        {"skrz", true, false},
        {"cspw", true, false},
        {"rura", false, false},
        {"w2k6", false, false},
        {"w4ru", false, false},
        // The hole check refuses these tubes of rolled profiles and plates: not offered.
        {"skcw", false, false},
        {"skcz", false, false},
        {"skdw", false, false},
        {"", true, false},
    };
    // Each row is checked twice: the free functions in section_choices give the rule, and
    // Opcje_oslabienia must enable the two option buttons the same way, so the window and the rule
    // cannot drift apart.
    for (const Oslabienie& p : przypadki) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(section::holes_allowed(p.kod), p.otwory);
        EXPECT_EQ(section::eccentric_connection_allowed(p.kod), p.mimosrod);
        // Only Typ_przekroju changes between rows, so each row also shows that Opcje_oslabienia
        // re-reads the type instead of keeping the enabled state of the row before.
        qv_.Typ_przekroju = p.kod;
        okno_->Opcje_oslabienia();
        EXPECT_EQ(okno_->optOslot->isEnabled(), p.otwory);
        EXPECT_EQ(okno_->optZammim->isEnabled(), p.mimosrod);
    }
}

// Both tube codes refuse holes: with the hole option checked, Opcje_oslabienia moves the choice to
// optEle and posts exactly one information note titled "UWAGA".
TEST_F(QV1Opcje, HolesChosenForATubeFallBackToTheMemberWithANote) {
    for (const char* kod : {"w2k6", "skcz"}) {
        SCOPED_TRACE(kod);
        // Cleared on each pass so that the count of one applies to each code, not to both
        // together.
        services_.messages.clear();
        qv_.Typ_przekroju = kod;
        // The hole option is checked before the call because the note is raised only when the
        // withdrawn option was the current choice.
        okno_->optOslot->setChecked(true);
        okno_->Opcje_oslabienia();
        EXPECT_TRUE(okno_->optEle->isChecked());
        EXPECT_FALSE(okno_->optOslot->isChecked());
        ASSERT_EQ(services_.messages.size(), 1u);
        EXPECT_EQ(services_.messages[0].text, kOtworyUwaga);
        EXPECT_EQ(services_.messages[0].caption, "UWAGA");
        EXPECT_EQ(services_.messages[0].style, ui::vbInformation);
    }
    // Not chosen: only disabled, without a note.
    services_.messages.clear();
    // The type is still "skcz" from the loop, so the hole button is only disabled: optPrz stays
    // checked and no message is added.
    okno_->optPrz->setChecked(true);
    okno_->Opcje_oslabienia();
    EXPECT_TRUE(okno_->optPrz->isChecked());
    EXPECT_TRUE(services_.messages.empty());
}

// "cnor" allows the eccentric connection, so the checked optZammim survives. "skrz" does not, and
// the choice falls back to optEle with no message, unlike the hole case.
TEST_F(QV1Opcje, EccentricConnectionFallsBackSilently) {
    qv_.Typ_przekroju = "cnor";
    okno_->optZammim->setChecked(true);
    okno_->Opcje_oslabienia();
    EXPECT_TRUE(okno_->optZammim->isChecked());
    qv_.Typ_przekroju = "skrz";
    okno_->Opcje_oslabienia();
    EXPECT_TRUE(okno_->optEle->isChecked());
    EXPECT_TRUE(services_.messages.empty());
}

// The option's toggle handler reads Grupa_przekroju, so the group is set before each setChecked.
TEST_F(QV1Opcje, CheckKindsSwitchTheWebPointLoadBox) {
    qv_.Grupa_przekroju = 3;  // a channel: "Elementu" leaves the box as it was
    okno_->optEle->setChecked(true);
    EXPECT_FALSE(okno_->chkObcpx->isEnabled());
    // For group 7, optPrz enables the box, optZammim disables it, and optEle enables it again,
    // whereas for group 3 optEle left it disabled.
    qv_.Grupa_przekroju = 7;  // an I-section
    okno_->optPrz->setChecked(true);
    EXPECT_TRUE(okno_->chkObcpx->isEnabled());
    okno_->optZammim->setChecked(true);
    EXPECT_FALSE(okno_->chkObcpx->isEnabled());
    okno_->optEle->setChecked(true);
    EXPECT_TRUE(okno_->chkObcpx->isEnabled());

    // Toggling the box writes Sila_na_srodnik at once: kTak when ticked, kNie when cleared.
    okno_->chkObcpx->setChecked(true);
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kTak);
    okno_->chkObcpx->setChecked(false);
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kNie);
}

// Each option's toggle writes Rodzaj_stezen without any further call: optSkratow gives 1,
// optPrzewi gives 0.
TEST_F(QV1Opcje, BracingOptionsSetTheBracingKind) {
    okno_->optSkratow->setChecked(true);
    EXPECT_EQ(qv_.Rodzaj_stezen, 1);
    okno_->optPrzewi->setChecked(true);
    EXPECT_EQ(qv_.Rodzaj_stezen, 0);
}

// The box starts hidden, disabled and ticked, so Odslon_zebra(-1) has to show it, enable it and
// re-tick both boxes from the spacings: Sily[10] = 0 clears chkZebra and Sily[11] = 150 ticks
// ChkZebrak.
TEST_F(QV1Opcje, RibBoxesTickedFromTheSpacings) {
    okno_->chkZebra->hide();
    okno_->chkZebra->setEnabled(false);
    okno_->chkZebra->setChecked(true);
    qv_.Sily[10] = 0;
    qv_.Sily[11] = 150;
    okno_->Odslon_zebra(-1);
    EXPECT_FALSE(okno_->chkZebra->isHidden());
    EXPECT_TRUE(okno_->chkZebra->isEnabled());
    EXPECT_EQ(okno_->chkZebra->checkState(), Qt::Unchecked);
    EXPECT_EQ(okno_->ChkZebrak->checkState(), Qt::Checked);
    // Any other argument leaves the ticks alone.
    qv_.Sily[11] = 0;
    okno_->Odslon_zebra(0);
    EXPECT_EQ(okno_->ChkZebrak->checkState(), Qt::Checked);
}

TEST_F(QV1Opcje, RibDialogOnlyForATickedBox) {
    // "Żebra krótkie" greyed from the start, "Żebra długie" clear: the long spacing goes.
    qv_.Sily[10] = 100;
    qv_.Sily[11] = 250;
    // A greyed box counts as neither ticked nor clear: Sily[11] keeps 250, the clear chkZebra
    // zeroes Sily[10], and with no box ticked no dialog is opened.
    okno_->Pokaz_zebra();
    EXPECT_EQ(qv_.Sily[10], 0);
    EXPECT_EQ(qv_.Sily[11], 250);
    EXPECT_TRUE(services_.modal_windows.empty());

    // With chkZebra ticked and ChkZebrak clear, the short spacing Sily[11] is zeroed and GW1 opens
    // exactly once.
    okno_->chkZebra->setChecked(true);
    okno_->ChkZebrak->setCheckState(Qt::Unchecked);
    okno_->Pokaz_zebra();
    EXPECT_EQ(qv_.Sily[11], 0);
    EXPECT_EQ(services_.modal_windows, std::vector<std::string>{"GW1"});
}

// "Żebra krótkie" greyed, as the window starts, and shown by "&Dwuteownik": the user's first click or
// Space ticks it, the next clears it, and it is never greyed again (both ways alike).
TEST_F(QV1Opcje, GreyedShortRibsTakeAClickAndSpaceAlike) {
    // Each pass starts from PartiallyChecked and expects Checked, Unchecked, Checked: the greyed
    // state is left on the first input, so the third press ticks instead of greying.
    for (const bool spacja : {false, true}) {
        SCOPED_TRACE(spacja ? "Space" : "click");
        SetUp();  // a window of its own, greyed as it starts
        QCheckBox* krotkie = okno_->ChkZebrak;
        ASSERT_EQ(krotkie->checkState(), Qt::PartiallyChecked);
        // This menu path makes the box visible and enabled, which the ASSERT checks before any
        // input is sent.
        choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo"});
        ASSERT_TRUE(krotkie->isVisible() && krotkie->isEnabled());
        for (const Qt::CheckState po : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
            if (spacja)
                QTest::keyClick(krotkie, Qt::Key_Space);
            else
                QTest::mouseClick(krotkie, Qt::LeftButton);
            EXPECT_EQ(krotkie->checkState(), po);
        }
    }
}

// A focus-out with PopupFocusReason must not count as a choice. A Tab focus-out sets
// Profil_wybrany to kTak, hides Label4 and re-enables the "mnuRura" item disabled beforehand.
TEST_F(QV1Opcje, ProfileListLosingTheFocusMarksTheProfileChosen) {
    okno_->menu_item("mnuRura")->setEnabled(false);
    // Label4 and the list are shown first, so that Label4 being hidden afterwards can only come
    // from the focus handler.
    okno_->Label4->show();
    okno_->cmbProfil->show();
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);  // its own drop-down opening
    QCoreApplication::sendEvent(okno_->cmbProfil, &popup);
    EXPECT_EQ(qv_.Profil_wybrany, 0);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(okno_->cmbProfil, &tab);
    EXPECT_EQ(qv_.Profil_wybrany, core::kTak);
    EXPECT_TRUE(okno_->Label4->isHidden());
    EXPECT_TRUE(okno_->menu_item("mnuRura")->isEnabled());
}

// The list loses focus here because "mnuPrzekroj" hides it, not because the user moved on, so
// Profil_wybrany must stay 0.
TEST_F(QV1Opcje, HidingTheFocusedListIsNoChoiceOfAProfile) {
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    // The window must be active for setFocus to give the list real focus; the ASSERTs stop the
    // test if the platform does not grant it.
    okno_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
    okno_->cmbProfil->setFocus();
    ASSERT_TRUE(okno_->cmbProfil->hasFocus());
    choose({"mnuPrzekroj"});
    EXPECT_FALSE(okno_->cmbProfil->hasFocus());
    EXPECT_EQ(qv_.Profil_wybrany, 0);
}

// Spawalnicze shows the hidden ChkSpawal and sets its tick from Napr_spawalnicze: 0 clears it and
// 1 ticks it.
TEST_F(QV1Opcje, WeldingStressBoxShowsItsKeptTick) {
    qv_.Napr_spawalnicze = 0;
    okno_->ChkSpawal->hide();
    okno_->Spawalnicze();
    EXPECT_FALSE(okno_->ChkSpawal->isHidden());
    EXPECT_FALSE(okno_->ChkSpawal->isChecked());
    qv_.Napr_spawalnicze = 1;
    okno_->Spawalnicze();
    EXPECT_TRUE(okno_->ChkSpawal->isChecked());
}

// One repaint case: the axial force written into Sily[0], and the caption and text colour Label3
// must show for it.
struct Odswiezenie {
    float N;
    const char* napis;
    QColor kolor;
};

TEST_F(QV1Opcje, RepaintShowsTheForcesAndTheirKind) {
    // Sily[1..4] stay fixed across the cases, so the force boxes Text1[7..10] can be checked once
    // after the loop.
    qv_.Sily = {0, 12.34f, -5, 0.05f, 1234.56f};
    // The cases run in order and the colour carries over between them: after the red of tension,
    // -250 must set blue again.
    const Odswiezenie przypadki[] = {
        {0.001f, "Zginanie", QColor(0, 0, 192)},  // exactly 0.001: no tension, colour as it was
        {0.0011f, "Rozciąganie", QColor(255, 0, 0)},
        {-250, "Ściskanie", QColor(0, 0, 192)},
        {0, "Zginanie", QColor(0, 0, 192)},
    };
    for (const Odswiezenie& p : przypadki) {
        SCOPED_TRACE(p.napis);
        qv_.Sily[0] = p.N;
        okno_->Form_Paint();
        EXPECT_FALSE(okno_->Label3->isHidden());
        EXPECT_EQ(okno_->Label3->text().toStdString(), p.napis);
        EXPECT_EQ(okno_->Label3->palette().color(QPalette::WindowText), p.kolor);
    }
    // One decimal at least, up to three: a kept hundredth is not rounded away.
    EXPECT_EQ(okno_->Text1[7]->text(), "12.34");
    EXPECT_EQ(okno_->Text1[8]->text(), "-5.0");
    EXPECT_EQ(okno_->Text1[9]->text(), "0.05");
    EXPECT_EQ(okno_->Text1[10]->text(), "1234.56");
}

TEST_F(QV1Opcje, SteelQuestionAsksForTheStrengths) {
    qv_.Gatunek_stali = 1;
    qv_.Stal_fd = 215;
    core::Single t = 45;
    okno_->Pytaj_o_stal(t);
    EXPECT_EQ(services_.modal_windows, std::vector<std::string>{"GM8"});
    EXPECT_EQ(qv_.Stal_fd, 0);             // nothing confirmed in the dialog
    EXPECT_EQ(qv_.Anulowano, core::kTak);  // so the run does not go on
}

// Stezenia opens GW0 once even though Stezenia_podane is already 1, and the flag is 0 afterwards.
TEST_F(QV1Opcje, BracingDialogAfterClearingTheFlag) {
    okno_->Stezenia_podane = 1;
    okno_->Stezenia();
    EXPECT_EQ(okno_->Stezenia_podane, 0);
    EXPECT_EQ(services_.modal_windows, std::vector<std::string>{"GW0"});
}

// ---- Kontrola_przekroju as the window runs it ----

TEST_F(QV1Opcje, RefusalShowsTheMessageWithTheProgramTitle) {
    // Limits 17 t [1.4, 30], 18 D [20, 5000], 20 D/t [5, 200]: D and t out, D/t = 150 in.
    qv_.Wymiar_min[17] = 1.4f, qv_.Wymiar_max[17] = 30;
    qv_.Wymiar_min[18] = 20, qv_.Wymiar_max[18] = 5000;
    qv_.Wymiar_min[20] = 5, qv_.Wymiar_max[20] = 200;
    choose({"mnuPrzekroj", "mnuRura"});
    // Text1[0] holds D = 6000, above 5000, and Text1[1] holds t = 40, above 30. The single message
    // names only the wall thickness, as dimension 2 with its range of 1.4 to 30.
    okno_->Text1[0]->setText("6000");
    okno_->Text1[1]->setText("40");
    const section::WynikKontroli w = okno_->Kontrola_przekroju();
    EXPECT_EQ(w.stan, section::WynikKontroli::Stan::Odrzucony);
    ASSERT_EQ(services_.messages.size(), 1u);
    // The system's message, then the box by its caption, the value typed and its range.
    EXPECT_EQ(services_.messages[0].text,
              "Wymiar 2 przekracza dopuszczalny zakres\r\n"
              "Grubość ścianki t[mm] = 40: dopuszczalne są wartości od 1.4 do 30.");
    // The caption is the program title; this refusal uses vbExclamation and, unlike
    // check_section_entry, does not beep.
    EXPECT_EQ(services_.messages[0].caption, "Kastrel 2007");
    EXPECT_EQ(services_.messages[0].style, ui::vbExclamation);
    EXPECT_EQ(services_.beeps, 0);
}

TEST_F(QV1Opcje, EntryCheckBeepsTwice) {
    // HEB is chosen but no profile is picked from cmbProfil, so check_section_entry refuses with
    // one message and two beeps.
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    const section::WynikKontroli w = okno_->check_section_entry();
    EXPECT_EQ(w.stan, section::WynikKontroli::Stan::Odrzucony);
    EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Musisz wybrać profil!"});
    EXPECT_EQ(services_.beeps, 2);
}

TEST_F(QV1Opcje, AcceptedRolledProfileShowsTheRibBoxes) {
    choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
    // Hidden beforehand, so that showing it can only come from the accepted check.
    okno_->chkZebra->hide();
    // List index 1 is stored as profile number 2 in Przekroj[4], and its name keeps the leading
    // blank of " HEB 120".
    okno_->cmbProfil->setCurrentIndex(1);
    ASSERT_TRUE(okno_->check_section_entry().accepted());
    ASSERT_TRUE(okno_->Kontrola_przekroju().accepted());
    EXPECT_EQ(qv_.Przekroj[4], Slot::integer(2));
    EXPECT_EQ(qv_.Nazwa_profilu, " HEB 120");
    EXPECT_FALSE(okno_->chkZebra->isHidden());
}

TEST_F(QV1Opcje, TubeOfISectionsAsksForItsRibs) {
    // The callback registered for GZ5A fills Przekroj[3] and Przekroj[4], so the run continues
    // with that rolled profile.
    services_.register_window("GZ5A", [this] {
        qv_.Przekroj[3] = Slot::integer(4);  // HEB
        qv_.Przekroj[4] = Slot::integer(2);  // HEB 120
    });
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(13);
    okno_->Text1[0]->setText("300");
    okno_->Text1[1]->setText("400");
    okno_->Text1[2]->setText("10");
    // Ticking chkZebra makes the accepted check open GW1 after GZ5A, which the recorded order of
    // modal windows confirms.
    okno_->chkZebra->setChecked(true);
    // The limits of slots 13 and 12 are set so that the typed dimensions can pass the range check.
    qv_.Wymiar_min[13] = 20;
    qv_.Wymiar_max[13] = 1000;
    qv_.Wymiar_min[12] = 4;
    qv_.Wymiar_max[12] = 50;
    const section::WynikKontroli w = okno_->Kontrola_przekroju();
    // On failure, komunikat is printed to show why the section was refused.
    ASSERT_TRUE(w.accepted()) << w.komunikat;
    EXPECT_EQ(services_.modal_windows, (std::vector<std::string>{"GZ5A", "GW1"}));
}

}  // namespace
