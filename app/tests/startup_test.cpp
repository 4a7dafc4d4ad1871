// The design application's start-up in each run mode, the restore of the kept section into the
// main window, and what start-up does with a kept section, steel or force it cannot show as kept.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <utility>

#include "app/tests/program_session.h"
#include "ui/qt/picture_box.h"

namespace {

using app_testing::member_record;
namespace fs = std::filesystem;

class Start : public app_testing::ProgramFolder {};

// ---- Run modes ----

struct TrybStartu {
    const char* nazwa;
    int tryb;
    int bez_konfiguracji;  // configuration line 3
    bool GZ3;              // the configuration window is open above the main window
};

class StartWTrybie : public Start, public ::testing::WithParamInterface<TrybStartu> {};

const TrybStartu kTryby[] = {
    {"Normal", 0, 0, true},
    {"NormalWithoutConfiguration", 0, 1, false},
    {"OneMember", 1, 0, true},
    {"Batch", 2, 0, false},
};

TEST_P(StartWTrybie, ReachesTheMainWindow) {
    const TrybStartu& c = GetParam();
    run_mode(c.tryb);
    config_line(3, std::to_string(c.bez_konfiguracji));
    // An HEA 100 handed over with N = -10 kN and Mx = 0.04 kNm.
    const std::string element = member_record("1,1,5,1", "-10,0.04,0,0,0,0,0");
    if (c.tryb == 1) write_file("Kastrel.MS1", element);
    if (c.tryb == 2) write_file("Kastrel.MS2", "1\r\n" + element);

    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.QV1);
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), "Kastrel 2007 - Dane podstawowe");
    EXPECT_EQ(s->qv.Tryb_pracy, c.tryb);
    EXPECT_EQ(s->qv.Profil_wybrany, core::kTak);

    EXPECT_EQ(s->okna.GZ3 != nullptr && s->okna.GZ3->isVisible(), c.GZ3);
    if (c.GZ3) {
        EXPECT_EQ(s->okna.GZ3->windowTitle(), "Kastrel 2007 - Konfiguracja");
        EXPECT_FALSE(s->okna.GZ3->Check1->isChecked());
    }
    // A batch starts from "&Dalej..."; otherwise the section must be accepted first.
    EXPECT_EQ(okno.cmdWlasciwosci->isEnabled(), c.tryb != 2);
    EXPECT_EQ(okno.cmdDalej->isEnabled(), c.tryb == 2);
    if (c.tryb != 0) {
        EXPECT_EQ(s->qv.Typ_przekroju, "dhea");
        EXPECT_EQ(okno.cmbProfil->currentText(), "HEA 100");
        EXPECT_EQ(okno.Text1[6]->text(), "-10.0");
        EXPECT_EQ(okno.Text1[7]->text(), "0.04");  // a handed-over moment is not rounded away
    }
    if (c.tryb == 2) {
        EXPECT_TRUE(okno.optPrz->isChecked());  // a batch checks sections
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StartWTrybie, ::testing::ValuesIn(kTryby),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// A point force on the web handed over with a member (run mode 1) is one as the engines read it,
// above 0.01 kN with the forces file's three decimals: an IPE 300 handed over with P = 0.01 kN (or
// 0.0104, written 0.010) starts with "Środnik obciążony siłą  skupioną" clear, so that the check asks
// no point force the engines would leave out (it was ticked from P > 0, and QV7 proposed 0.01 kN);
// 0.011 kN ticks it.
TEST_F(Start, AHandedOverPointForceCountsAsTheEnginesReadIt) {
    config_line(3, "1");
    run_mode(1);
    for (const auto& [P, zaznaczone] :
         {std::pair{"0.01", false}, std::pair{"0.0104", false}, std::pair{"0.011", true}}) {
        SCOPED_TRACE(P);
        write_file("Kastrel.MS1", member_record("1,1,3,11", std::string("-100,0,0,0,0,0,") + P));
        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        ASSERT_EQ(s->qv.Tryb_pracy, 1);
        EXPECT_TRUE(s->okna.QV1->chkObcpx->isEnabled());
        EXPECT_EQ(s->okna.QV1->chkObcpx->isChecked(), zaznaczone);
    }
}

TEST_F(Start, ConfigurationWindowTakesItsBoxAndCloses) {
    auto s = start_session();
    ASSERT_TRUE(s->okna.GZ3);
    s->okna.GZ3->Check1->setChecked(true);
    static_cast<QDialog*>(s->okna.GZ3.data())->reject();  // Escape does not close it
    EXPECT_TRUE(s->okna.GZ3->isVisible());
    s->okna.GZ3->cmdOK->click();
    EXPECT_EQ(s->qv.Bez_konfiguracji, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s->okna.GZ3);  // unloaded
    EXPECT_TRUE(s->okna.QV1->isVisible());
}

TEST_F(Start, AFailedEngineGivesBothButtonsBack) {
    run_mode(2);
    write_file("Kastrel.MS2", "1\r\n" + member_record("1,1,5,1", "-10,0,0,0,0,0,0"));
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    okno.cmdDalej->setEnabled(false);
    okno.setCursor(Qt::WaitCursor);
    // What a core step's PrzyciskiQV1::Odblokuj has the window do.
    okno.unlock_buttons();
    EXPECT_TRUE(okno.cmdDalej->isEnabled());
    EXPECT_TRUE(okno.cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno.cursor().shape(), Qt::ArrowCursor);
}

// ---- The restore in the window ----

TEST_F(Start, RolledSectionSelectsItsProfile) {
    config_line(3, "1");
    kept_section("dhea", {"1", "1", "5", "1"});
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(okno.Label2[0]->text(), "Dwuteownik HEA");
    EXPECT_TRUE(okno.cmbProfil->isVisible());
    EXPECT_FALSE(okno.cmbProfil->isEnabled());
    EXPECT_EQ(okno.cmbProfil->currentIndex(), 0);
    EXPECT_EQ(okno.cmbProfil->currentText(), "HEA 100");  // the first of EN 10365's HEA
    EXPECT_EQ(okno.HelpContextID(), 2200);
    EXPECT_TRUE(okno.chkZebra->isVisible() && okno.chkZebra->isEnabled());
    EXPECT_FALSE(okno.Label4->isVisible());
    EXPECT_EQ(okno.CmbStal->count(), 11);
    EXPECT_FALSE(okno.chkObcpx->isHidden());
    EXPECT_TRUE(okno.chkObcpx->isEnabled());  // an I-section may carry a point force on its web
}

struct Rura {
    const char* nazwa;
    const char* t_cm;
    support::Locale locale;
    const char* t_mm;
};

class StartRury : public Start, public ::testing::WithParamInterface<Rura> {};

const Rura kRury[] = {
    {"WholeMillimetres", "0.8", support::Locale::point(), "8"},
    {"PointLocale", "0.85", support::Locale::point(), "8.5"},
    {"PolishLocale", "0.85", support::Locale::comma(), "8,5"},
};

TEST_P(StartRury, TubeShowsItsDimensions) {
    const Rura& c = GetParam();
    config_line(3, "1");
    kept_section("rura", {"2", "3", "20", c.t_cm});
    auto s = start_session(c.locale);
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(okno.Label2[0]->text(), "Średnica D[mm]");
    EXPECT_EQ(okno.Text1[0]->text(), "200");
    EXPECT_EQ(okno.Label2[1]->text(), "Grubość ścianki t[mm]");
    EXPECT_EQ(okno.Text1[1]->text(), c.t_mm);
    EXPECT_TRUE(okno.Text1[0]->isVisible() && okno.Text1[1]->isVisible());
    EXPECT_FALSE(okno.Text1[2]->isVisible());
    EXPECT_TRUE(okno.Picture2->isVisible());
    EXPECT_TRUE(okno.ChkSpawal->isVisible());
    EXPECT_EQ(okno.CmbStal->count(), 15);        // with the pipe steels
    EXPECT_EQ(okno.CmbStal->currentIndex(), 1);  // the kept grade, not R35
    EXPECT_FALSE(okno.optOslot->isEnabled());    // no hole check for a tube
}

INSTANTIATE_TEST_SUITE_P(Cases, StartRury, ::testing::ValuesIn(kRury),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Start, TwoAngleMemberWithBattensNamesItsAngle) {
    config_line(3, "1");
    kept_section("w2k4", {"3.4", "19", "3", "0", "0", "0", "0", "0", "300"});
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_TRUE(okno.frmStezenia->isVisible());
    EXPECT_TRUE(okno.optPrzewi->isChecked());
    EXPECT_TRUE(okno.optSkratow->isEnabled());
    EXPECT_TRUE(okno.Label4->isVisible());
    // The third equal-leg angle of EN 10056-1, named as the picker names the member.
    EXPECT_EQ(okno.Label4->text(), "2-gałęziowy z L   45x45x5");
    EXPECT_EQ(s->qv.Nazwa_profilu, "L   45x45x5");
    EXPECT_FALSE(okno.cmbProfil->isVisible());
    EXPECT_EQ(okno.Text1[0]->text(), "300");
    EXPECT_EQ(s->qv.Typ_przekroju, "w2k4");
    EXPECT_EQ(s->qv.Grupa_przekroju, 2);
    EXPECT_TRUE(okno.Text1[6]->isVisible());   // N
    EXPECT_FALSE(okno.Text1[7]->isVisible());  // Mx: an angle member takes N only
}

TEST_F(Start, WeldedSectionIsRestoredAndDrawn) {
    config_line(3, "1");
    // A welded I 400 x 200, flanges 16, web 10 mm, ribs kept at 1200 mm.
    kept_section("dtss", {"2", "1", "40", "20", "1.6", "1"});
    config_line(46, " 0             12000         0             0             0");
    config_line(48, " 120000        0");
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(s->services.messages.empty());
    const char* const oczekiwane[][2] = {{"Wysokość profilu h[mm]", "400"},
                                         {"Szerokość półki bf[mm]", "200"},
                                         {"Grubość półki tf[mm]", "16"},
                                         {"Grubość środnika tw[mm]", "10"}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(okno.Label2[k]->text(), QString::fromUtf8(oczekiwane[k][0]));
        EXPECT_EQ(okno.Text1[k]->text(), oczekiwane[k][1]);
    }
    EXPECT_TRUE(okno.ChkSpawal->isChecked());
    EXPECT_TRUE(okno.chkZebra->isChecked());  // long ribs kept
    EXPECT_FALSE(okno.ChkZebrak->isChecked());
    EXPECT_EQ(okno.Text1[7]->text(), "120.0");
    EXPECT_EQ(okno.HelpContextID(), 1200);
    // The drawing is in Picture3: not all of it is its white background.
    const QImage rysunek = okno.Picture3->image();
    bool narysowany = false;
    for (int y = 0; y < rysunek.height() && !narysowany; ++y)
        for (int x = 0; x < rysunek.width() && !narysowany; ++x)
            narysowany = rysunek.pixel(x, y) != 0xFFFFFFFF;
    EXPECT_TRUE(narysowany);
    screenshot(okno, "qv1_restored_dtss.png");
}

// ---- The rib boxes ----

// The restore shows the rib boxes "Żebra długie" and "Żebra krótkie" where the choice of the type
// shows them: the rolled I-sections and the welded I and box girders; the tube of two I-sections,
// whose picture button hides them, other sections and a start without a section do not.
struct ZebraPoStarcie {
    const char* nazwa;
    const char* kod;
    std::vector<std::string> sloty;
    bool zebra;
};

class StartZebra : public Start, public ::testing::WithParamInterface<ZebraPoStarcie> {};

const ZebraPoStarcie kZebra[] = {
    {"RolledI", "dipe", {"1", "1", "3", "7"}, true},
    {"WeldedI", "dtss", {"2", "1", "40", "20", "1.6", "1"}, true},
    {"TubeOfTwoIPE200", "skdw", {"2", "15", "3", "7", "20", "30", "2"}, false},
    {"RolledChannel", "cnor", {"1", "2", "1", "9"}, false},
    {"TwoIPE200", "w2dt", {"3", "3", "1", "3", "7", "0", "0", "0", "300"}, false},
    {"NoSection", "", {}, false},
};

TEST_P(StartZebra, RibBoxesAsTheTypesChoiceShowsThem) {
    const ZebraPoStarcie& c = GetParam();
    config_line(3, "1");
    kept_section(c.kod, c.sloty);
    auto s = start_session();
    EXPECT_TRUE(s->services.messages.empty()) << ::testing::PrintToString(s->services.message_texts());
    EXPECT_EQ(s->qv.Typ_przekroju, c.kod);
    section::QV1& okno = *s->okna.QV1;
    EXPECT_EQ(okno.chkZebra->isVisible(), c.zebra);
    EXPECT_EQ(okno.ChkZebrak->isVisible(), c.zebra);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartZebra, ::testing::ValuesIn(kZebra),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// "Żebra krótkie" is greyed only at its start (neither ticked nor clear: the rib step leaves its
// spacing alone). Shown and enabled, it is the user's: a click and Space alike tick it and clear it
// again, never grey it. An IPE kept without short ribs is restored with the box clear; a click on it
// greyed it (the third state was kept once the restore had cleared it) where it was to be ticked. A
// fresh choice of "&Dwuteownik" after "&Przekrój" shows it greyed, as it starts, and the first click
// or Space ticks it.
TEST_F(Start, ShortRibsTakeAClickAndSpaceAlike) {
    config_line(3, "1");
    kept_section("dipe", {"1", "1", "3", "7"});
    const auto kliknij = [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton); };
    const auto spacja = [](QCheckBox* b) { QTest::keyClick(b, Qt::Key_Space); };
    for (const auto& [nazwa, nacisnij] :
         {std::pair<const char*, std::function<void(QCheckBox*)>>{"click", kliknij},
          std::pair<const char*, std::function<void(QCheckBox*)>>{"Space", spacja}}) {
        SCOPED_TRACE(nazwa);
        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        QCheckBox* krotkie = s->okna.QV1->ChkZebrak;
        ASSERT_TRUE(krotkie->isVisible() && krotkie->isEnabled());
        ASSERT_EQ(krotkie->checkState(), Qt::Unchecked);
        nacisnij(krotkie);
        EXPECT_EQ(krotkie->checkState(), Qt::Checked);
        nacisnij(krotkie);
        EXPECT_EQ(krotkie->checkState(), Qt::Unchecked);
        nacisnij(krotkie);
        EXPECT_EQ(krotkie->checkState(), Qt::Checked);
    }
}

// ---- What start-up cannot restore as kept ----

struct Nieudany {
    const char* nazwa;
    const char* kod;
    std::vector<std::string> sloty;
    const char* usun;  // a file taken out of the program folder
    const char* w_komunikacie;
};

class StartNieudany : public Start, public ::testing::WithParamInterface<Nieudany> {};

const Nieudany kNieudane[] = {
    {"RecordPastTheFamily", "dhea", {"1", "1", "5", "99"}, nullptr, "Profil nr 99"},
    {"RecordZero", "dipe", {"1", "1", "3", "0"}, nullptr, "Profil nr 0"},
    {"MissingCatalogue", "dhea", {"1", "1", "5", "1"}, "DHEA.WAL", "DHEA.WAL"},
    {"KeptSectionOfAnotherKind", "rura", {"1", "1", "3", "7"}, nullptr, "qvsys.we2"},
    {"UnknownBranchFamily", "w2c1", {"3", "5", "9", "1"}, nullptr, "rodziny"},
};

TEST_P(StartNieudany, StartsWithoutASectionAndOneMessage) {
    const Nieudany& c = GetParam();
    config_line(3, "1");
    kept_section(c.kod, c.sloty);
    if (c.usun) fs::remove(folder_.path() / c.usun);
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_NE(s->services.messages[0].text.find(c.w_komunikacie), std::string::npos)
        << s->services.messages[0].text;
    EXPECT_NE(s->services.messages[0].text.find("Ostatni przekrój nie zostanie odtworzony."),
              std::string::npos);
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(s->qv.Typ_przekroju.empty());
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(s->qv.Przekroj[static_cast<std::size_t>(k)].value(), 0.0) << k;
    EXPECT_FALSE(okno.cmbProfil->isVisible());
    EXPECT_FALSE(okno.Label2[0]->isVisible());
    EXPECT_FALSE(okno.Picture2->isVisible());
    EXPECT_TRUE(okno.cmdWlasciwosci->isEnabled());
    EXPECT_TRUE(okno.Text1[6]->isVisible());  // the force boxes are there as ever
    EXPECT_EQ(okno.CmbStal->currentIndex(), 1);
    EXPECT_TRUE(okno.chkZebra->isHidden());  // no section: no ribs, as "&Przekrój" leaves them
    EXPECT_TRUE(okno.ChkZebrak->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartNieudany, ::testing::ValuesIn(kNieudane),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Start, PipeSteelKeptWithAnISectionFallsBackToGrade1) {
    config_line(3, "1");
    kept_section("dipe", {"1", "1", "3", "7"});
    config_line(51, " 12            210           235           345");
    config_line(52, "R35");
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_EQ(okno.CmbStal->count(), 11);
    EXPECT_EQ(okno.CmbStal->currentIndex(), 1);
    EXPECT_EQ(okno.CmbStal->currentText(), "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(s->qv.Gatunek_stali, 1);
    EXPECT_EQ(s->qv.Nazwa_stali, "St3SX,St3SY,St3S,St3V,St3W");
}

TEST_F(Start, UserSteelKeepsItsName) {
    config_line(3, "1");
    config_line(51, " 10            250           300           420");
    config_line(52, "S275 wg projektu");
    auto s = start_session();
    EXPECT_EQ(s->okna.QV1->CmbStal->currentText(), "inna stal");
    EXPECT_EQ(s->qv.Nazwa_stali_uzytk, "S275 wg projektu");
}

TEST_F(Start, ForcesAndCheckKindAreShownAsKept) {
    config_line(3, "1");
    kept_section("dipe", {"1", "1", "3", "7"});
    // N -125.5 kN, Mx 0.04 kNm, My 3.25 kNm, Vx 0, Vy -12.35 kN (hundredths in the file).
    config_line(46, "-12550         4             325           0            -1235");
    config_line(49, " 1");
    config_line(59, " 235          Msx100");
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_EQ(okno.Text1[6]->text(), "-125.5");
    EXPECT_EQ(okno.Text1[7]->text(), "0.04");
    EXPECT_EQ(okno.Text1[8]->text(), "3.25");
    EXPECT_EQ(okno.Text1[9]->text(), "0.0");
    EXPECT_EQ(okno.Text1[10]->text(), "-12.35");
    EXPECT_EQ(okno.Text2->text(), "2.35");
    EXPECT_TRUE(okno.optPrz->isChecked());
}

TEST_F(Start, CheckKindTheSectionDoesNotAllowFallsBackToMember) {
    config_line(3, "1");
    kept_section("rura", {"2", "3", "20", "0.8"});
    config_line(49, " 2");  // holes: not for a tube
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    EXPECT_TRUE(okno.optEle->isChecked());
    EXPECT_FALSE(okno.optOslot->isChecked());
}

}  // namespace
