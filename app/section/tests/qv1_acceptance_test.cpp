// "Akceptacja przekroju" driven as a user drives it: the section chosen in the main window, the
// button clicked, the real Ferrad run in a program folder laid out from the build's, and the
// section properties window QV4 read as the user reads it.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "app/core/section_types.h"
#include "app/drawing/view_background.h"
#include "app/section/qv4.h"
#include "app/section/tests/acceptance_fixture.h"
#include "app/section/tests/qv1_fixture.h"
#include "ui/qt/picture_box.h"

namespace {

namespace fs = std::filesystem;
using acceptance_testing::holds;

// Whether a picture holds anything but its white back colour.
// True when something was drawn over the box's background: white, or for the main window's
// box the axis crosses of the three views.
bool drawn(const QImage& obraz, bool tlo_z_osiami = false) {
    const QImage tlo = tlo_z_osiami ? drawing::views_background(obraz.width(), obraz.height()) : QImage();
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb puste = tlo_z_osiami ? tlo.pixel(x, y) : qRgb(255, 255, 255);
            if (obraz.pixel(x, y) != puste) return true;
        }
    return false;
}

class QV1Akceptacja : public qv1_testing::QV1Okno {
protected:
    static void SetUpTestSuite() {
        program_ = new support::testing::ProgramFolder;
        program_->lay_out_from_build({"Ferrad"});
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }

    void SetUp() override {
        open_window({program_->path()});
        acceptance_testing::wide_limits(qv_);
    }

    void ipe300() {
        choose({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"});
        okno_->cmbProfil->setCurrentIndex(okno_->cmbProfil->findText("IPE300"));
        ASSERT_EQ(okno_->cmbProfil->currentText(), "IPE300");
    }
    // A welded section or tube of the picture buttons or the menus, its boxes typed in.
    void type_in(std::initializer_list<const char*> wymiary) {
        int k = 0;
        for (const char* w : wymiary)
            okno_->Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(w);
    }
    void accept() { okno_->cmdWlasciwosci->click(); }
    section::QV4* qv4() { return okno_->qv4_window(); }
    // The lines QV4 printed, each with its x.
    std::vector<std::string> printed_texts() {
        std::vector<std::string> t;
        for (const section::WierszQV4& w : qv4()->lines()) t.push_back(w.tekst);
        return t;
    }
    void close_QV4() {
        qv4()->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void screenshot_QV4(const char* nazwa) {
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
            qv4()->grab().save(QString::fromStdString((fs::path(dir) / nazwa).string()));
    }
    bool web_written() const { return holds(folder_.path(), "qvsys.web"); }
    bool ferrad_ran() const {
        return holds(folder_.path(), "qvsys.kom") || holds(folder_.path(), "qvsys.par");
    }

    static support::testing::ProgramFolder* program_;
    acceptance_testing::KeepWorkingDirectory cwd_;
};

support::testing::ProgramFolder* QV1Akceptacja::program_ = nullptr;

TEST_F(QV1Akceptacja, IPE300ShowsItsPropertiesAndEnablesDalej) {
    ipe300();
    accept();

    EXPECT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
    ASSERT_NE(qv4(), nullptr);
    EXPECT_TRUE(qv4()->isVisible());
    EXPECT_EQ(qv4()->parent(), nullptr);  // no owner window
    EXPECT_EQ(qv4()->windowTitle(), "Kastrel 2007 - Właściwości przekroju");
    // A = 53.81 cm² (EN 10365) shown by the "####.0" mask; Ix = 8356 cm⁴ by "#### ##0".
    const std::vector<std::string> oczekiwane = {
        "IPE300",
        "Max. grubość ścianki tmax = 10.7 mm",
        "Pole przekroju A = 53.8 cm2",
        "Moment bezwładności Jx = 8 356 cm4",
        "Jy = 604 cm4",                         // Iy 603.8 cm⁴ (table)
        "Wskaźnik wytrzymałości Wx = 557 cm3",  // Wx 557.1 cm³ (table)
        "Wy = 80.5 cm3",                        // Wy 80.50 cm³ (table)
        "Wskaźnik wytrzymałości na skręcanie:",
        "WT = 18.80 cm3",  // IT / tmax = 20.12 / 1.07 (IT 20.12 cm⁴, table)
    };
    EXPECT_EQ(printed_texts(), oczekiwane);
    EXPECT_NEAR(qv_.A_przekroju, 53.81, 0.01);
    EXPECT_NEAR(qv_.Jx_przekroju, 8356, 4);
    EXPECT_EQ(qv4()->lblCiezar->text(), "Ciężar 42.2 kG/m");  // 53.81 × 0.785 = 42.24
    EXPECT_TRUE(qv4()->WTText->isHidden());
    EXPECT_TRUE(qv4()->WTcm3[0]->isHidden());
    EXPECT_TRUE(qv4()->WTcm3[1]->isHidden());
    EXPECT_EQ(qv4()->HelpContextID(), 2300);
    EXPECT_TRUE(drawn(qv4()->Picture3->image()));
    screenshot_QV4("qv4_ipe300.png");
    screenshot("qv1_akceptacja_ipe300.png");

    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(drawn(okno_->Picture3->image(), true));
    EXPECT_EQ(qv_.Grupa_przekroju, 7);
    EXPECT_TRUE(okno_->chkObcpx->isEnabled());
    EXPECT_FALSE(okno_->Text2->isHidden());
    EXPECT_FALSE(okno_->lblSila[0]->isHidden());
    EXPECT_TRUE(web_written());

    const int sygnaly = services_.beeps;
    close_QV4();
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_EQ(services_.beeps, sygnaly + 1);
    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
}

struct Spawany {
    const char* nazwa;
    std::vector<const char*> menu;
    int przycisk;  // picture button after the menu, -1 none
    std::vector<const char*> wymiary;
    std::vector<std::string> wiersze;  // lines 3 and 4: A and Jx
    const char* ciezar;
    int grupa;
    int pomoc;
};

class QV1AkceptacjaSpawanych : public QV1Akceptacja, public ::testing::WithParamInterface<Spawany> {};

TEST_P(QV1AkceptacjaSpawanych, FerradRunsAndQV4ShowsTheProperties) {
    const Spawany& p = GetParam();
    for (const char* m : p.menu) choose({m});
    if (p.przycisk >= 0) okno_->Picture1_Click(p.przycisk);
    int k = 0;
    for (const char* w : p.wymiary)
        okno_->Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(w);
    accept();

    EXPECT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
    ASSERT_NE(qv4(), nullptr);
    const std::vector<std::string> t = printed_texts();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.begin() + 4), p.wiersze);
    EXPECT_EQ(qv4()->lblCiezar->text().toStdString(), p.ciezar);
    EXPECT_EQ(qv_.Grupa_przekroju, p.grupa);
    EXPECT_EQ(qv4()->HelpContextID(), p.pomoc);
    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
    screenshot_QV4((std::string("qv4_") + p.nazwa + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Przekroje, QV1AkceptacjaSpawanych,
                         ::testing::Values(
                             // A = 2·250·16 + 468·10 = 12680 mm² = 126.8 cm²; Ix = (250·500³ − 240·468³)/12 =
                             // 55410 cm⁴; 126.8 × 0.785 = 99.54 kG/m.
                             Spawany{"WeldedI",
                                     {"mnuPrzekroj", "mnuSpawany"},
                                     0,
                                     {"500", "250", "16", "10"},
                                     {"Pole przekroju A = 126.8 cm2", "Moment bezwładności Jx = 55 410 cm4"},
                                     "Ciężar 99.5 kG/m (bez uwzgl. spoin)",
                                     7,
                                     1200},
                             // A = π/4 (219.1² − 199.1²) = 65.69 cm²; I = π/64 (219.1⁴ − 199.1⁴) = 3598 cm⁴;
                             // 65.69 × 0.785 = 51.57 kG/m.
                             Spawany{"RoundTube",
                                     {"mnuPrzekroj", "mnuRura"},
                                     -1,
                                     {"219.1", "10"},
                                     {"Pole przekroju A = 65.7 cm2", "Moment bezwładności Jx = 3 598 cm4"},
                                     "Ciężar 51.6 kG/m (bez uwzgl. spoin)",
                                     3,
                                     1100}),
                         [](const ::testing::TestParamInfo<Spawany>& info) {
                             return std::string(info.param.nazwa);
                         });

// A new section type chosen after an accepted section and a run: the drawing box shows none of the
// old section and its force arrows, and the force kind of the last run goes, until the new
// section is accepted and checked.
TEST_F(QV1Akceptacja, ChangeOfTypeLeavesNothingOfTheOldSection) {
    ipe300();
    accept();
    close_QV4();
    ASSERT_TRUE(drawn(okno_->Picture3->image(), true));
    okno_->show_force_kind(core::RodzajSil::Sciskanie);  // as the last run left it
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(1);  // a welded type of the picture buttons
    EXPECT_FALSE(okno_->Picture3->isHidden());
    EXPECT_FALSE(drawn(okno_->Picture3->image(), true));
    EXPECT_TRUE(okno_->Label3->isHidden());
    screenshot("qv1_nowy_typ.png");
}

TEST_F(QV1Akceptacja, RefusedDimensionWritesNoFileAndStartsNoEngine) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(0);
    type_in({"6000", "250", "16", "10"});  // h beyond its limit of 5000 mm
    accept();

    EXPECT_EQ(
        services_.message_texts(),
        std::vector<std::string>{"Wymiar 1 przekracza dopuszczalny zakres\r\n"
                                 "Wysokość profilu h[mm] = 6 000: dopuszczalne są wartości od 1 do 5 000."});
    EXPECT_FALSE(web_written());
    EXPECT_FALSE(ferrad_ran());
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    // The torsional moment's box stays hidden with the other force boxes.
    EXPECT_TRUE(okno_->Text1[6]->isHidden());
    EXPECT_TRUE(okno_->Text2->isHidden());
    EXPECT_TRUE(okno_->lblSila[0]->isHidden());
}

TEST_F(QV1Akceptacja, BoxThatIsNoNumberEndsInTheTrap) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(0);
    type_in({"500", "25o", "16", "10"});
    accept();

    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(
        services_.messages[0].text,
        "Podany ciąg znaków nie tworzy liczby\r\nW polu wymiaru 2 (Szerokość półki bf[mm]) wpisano „25o”.");
    EXPECT_EQ(services_.messages[0].caption, "Kastrel 2007");
    EXPECT_EQ(services_.messages[0].style, ui::vbExclamation);
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(web_written());
    EXPECT_FALSE(ferrad_ran());
}

// A profile name typed into the list, as a user types it, with or without Enter, then "Akceptacja
// przekroju": the entry the name spells (blanks and letter case aside) is the profile Ferrad
// computes and qvsys.web names by its record; the list keeps its entries and shows the entry; a
// name that no entry has is refused and starts nothing. HP is a family of DHin.WAL, where the
// record after the family's last is the first HD profile.
struct WpisanyProfil {
    const char* nazwa;
    std::vector<const char*> menu;
    const char* wybrany;  // an entry chosen from the list before typing, or none
    const char* wpisany;
    bool enter;
    const char* wpis;  // the entry the list then shows; nullptr: refused
    double Jx_cm4;     // published section tables
};
void PrintTo(const WpisanyProfil& p, std::ostream* os) { *os << p.nazwa; }

class QV1WpisanyProfil : public QV1Akceptacja, public ::testing::WithParamInterface<WpisanyProfil> {
protected:
    // The record number qvsys.web carries (line 4).
    long web_record() const {
        std::ifstream in(support::resolve(folder_.path(), "qvsys.web"));
        std::string line;
        for (int n = 1; n <= 4; ++n) std::getline(in, line);
        return std::stol(line);
    }
};

TEST_P(QV1WpisanyProfil, TheTypedNameIsTheProfileComputedOrIsRefused) {
    const WpisanyProfil& p = GetParam();
    for (const char* m : p.menu) choose({m});
    QComboBox* lista = okno_->cmbProfil;
    const int wpisy = lista->count();
    if (p.wybrany) lista->setCurrentIndex(lista->findText(p.wybrany));
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), p.wpisany);
    if (p.enter) QTest::keyClick(lista->lineEdit(), Qt::Key_Return);
    accept();

    EXPECT_EQ(lista->count(), wpisy);  // nothing added
    if (!p.wpis) {
        EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Musisz wybrać profil!"});
        EXPECT_FALSE(web_written());
        EXPECT_FALSE(ferrad_ran());
        EXPECT_EQ(qv4(), nullptr);
        EXPECT_FALSE(okno_->cmdDalej->isEnabled());
        return;
    }
    EXPECT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(lista->currentText().toStdString(), p.wpis);
    EXPECT_EQ(qv_.Nazwa_profilu, p.wpis);
    ASSERT_TRUE(web_written());
    // The entry's record: its position in the list, 1 on, after the rows of the families before it.
    const core::TypPrzekroju* typ = core::find_section_type(qv_.Typ_przekroju);
    ASSERT_NE(typ, nullptr);
    const int slot = typ->katalog.slot_poczatku;
    const long start = slot > 0 ? qv_.Poczatki_rodzin[static_cast<std::size_t>(slot)] : 0;
    EXPECT_EQ(web_record(), lista->findText(p.wpis) + 1 + start);
    EXPECT_NEAR(qv_.Jx_przekroju, p.Jx_cm4, 0.002 * p.Jx_cm4);
    ASSERT_NE(qv4(), nullptr);
    EXPECT_EQ(printed_texts().front(), p.wpis);
    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
}

const std::vector<const char*> kHEA{"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEA"};
const std::vector<const char*> kHP{"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHP"};

// Ix: HEA 160 1673 cm4, HP 200x53 4977 cm4, HP 305x110 23 560 cm4 (the first HD, what a record past
// the HP family gives, HD 260x54.1, has 7 981 cm4).
INSTANTIATE_TEST_SUITE_P(
    Nazwy, QV1WpisanyProfil,
    ::testing::Values(WpisanyProfil{"HEA160_Enter", kHEA, nullptr, "HEA160", true, " HEA 160", 1673},
                      WpisanyProfil{"hea_160", kHEA, nullptr, "hea 160", false, " HEA 160", 1673},
                      WpisanyProfil{"HEA160_over_HEA100", kHEA, " HEA 100", "HEA160", false, " HEA 160",
                                    1673},
                      WpisanyProfil{"HP200x53_Enter", kHP, nullptr, "hp200x53", true, "HP  200x53", 4977},
                      WpisanyProfil{"HP305x110", kHP, nullptr, "HP 305X110", false, "HP 305x110", 23560},
                      WpisanyProfil{"HEA165_Enter", kHEA, nullptr, "HEA165", true, nullptr, 0},
                      WpisanyProfil{"HEA165_over_HEA160", kHEA, " HEA 160", "HEA 165", false, nullptr, 0},
                      WpisanyProfil{"HP_Enter", kHP, "HP  200x53", "HP", true, nullptr, 0}),
    [](const ::testing::TestParamInfo<WpisanyProfil>& info) { return std::string(info.param.nazwa); });

// A part of a profile name typed key by key into the list while its box has the focus, as after a
// click into it: the list completes the first entry the part begins, blanks and letter case aside
// (the HEB and HEA entries begin with a blank, the IPE ones do not), and "Akceptacja przekroju"
// computes that profile. A from the published section tables (EN 10365): HEB 200 78.1 cm2,
// IPE 300 53.8 cm2, HEA 160 38.8 cm2.
TEST_F(QV1Akceptacja, APartOfAProfileNameIsCompletedToTheProfileComputed) {
    struct Przypadek {
        std::vector<const char*> menu;
        const char* wpisany;
        const char* widac;  // the box after the last key
        const char* wpis;   // the entry accepted
        double A_cm2;
    };
    const std::vector<const char*> heb{"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"};
    const std::vector<const char*> ipe{"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"};
    const Przypadek przypadki[] = {
        {heb, "HEB 2", "HEB 200", " HEB 200", 78.1},
        {heb, "heb 2", "heb 200", " HEB 200", 78.1},
        {ipe, "IPE3", "IPE300", "IPE300", 53.8},
        {kHEA, "hea16", "hea160", " HEA 160", 38.8},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        services_.messages.clear();
        for (const char* m : p.menu) choose({m});
        QLineEdit* pole = okno_->cmbProfil->lineEdit();
        okno_->activateWindow();
        QApplication::setActiveWindow(okno_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
        pole->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pole] { return pole->hasFocus(); }));
        pole->selectAll();
        QTest::keyClicks(pole, p.wpisany);
        EXPECT_EQ(pole->text().toStdString(), p.widac);
        accept();
        EXPECT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
        EXPECT_EQ(okno_->cmbProfil->currentText().toStdString(), p.wpis);
        EXPECT_EQ(qv_.Nazwa_profilu, p.wpis);
        EXPECT_NEAR(qv_.A_przekroju, p.A_cm2, 0.05);
        ASSERT_NE(qv4(), nullptr);
        close_QV4();
    }
}

TEST_F(QV1Akceptacja, FerradFailureLeavesDalejDisabled) {
    ipe300();
    okno_->cmdDalej->setEnabled(true);  // as a former acceptance left it
    fs::remove(support::resolve(folder_.path(), "DIPE.WAL"));
    accept();

    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].caption, "qvsys");
    EXPECT_NE(services_.messages[0].text.find("DIPE.WAL"), std::string::npos);
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_FALSE(drawn(okno_->Picture3->image(), true));
    EXPECT_TRUE(web_written());
}

TEST_F(QV1Akceptacja, MissingFerradLeavesDalejDisabled) {
    fs::remove(folder_.path() / "Ferrad");
    ipe300();
    accept();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].caption, "qvsys");
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(qv4(), nullptr);
}

TEST_F(QV1Akceptacja, AcceptingAgainWhileQV4IsOpenShowsTheNewSection) {
    ipe300();
    accept();
    ASSERT_NE(qv4(), nullptr);
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(0);
    type_in({"500", "250", "16", "10"});
    accept();
    ASSERT_NE(qv4(), nullptr);
    EXPECT_EQ(printed_texts()[0], "");
    EXPECT_EQ(printed_texts()[2], "Pole przekroju A = 126.8 cm2");
    EXPECT_EQ(qv4()->lblCiezar->text(), "Ciężar 99.5 kG/m (bez uwzgl. spoin)");
}

// Three round tubes 114.3 × 6.3 mm, 400 mm apart: the torsion modulus is the user's to change.
class QV1AkceptacjaWielogaleziowego : public QV1Akceptacja {
protected:
    void SetUp() override {
        QV1Akceptacja::SetUp();
        choose({"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuwrur"});
        type_in({"114.3", "6.3", "400"});
        accept();
        ASSERT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
        ASSERT_NE(qv4(), nullptr);
    }
};

TEST_F(QV1AkceptacjaWielogaleziowego, TorsionModulusIsEditable) {
    EXPECT_FALSE(qv4()->WTText->isHidden());
    EXPECT_FALSE(qv4()->WTcm3[0]->isHidden());
    EXPECT_FALSE(qv4()->WTcm3[1]->isHidden());
    EXPECT_EQ(qv4()->WTcm3[1]->text(), "(suma wskaźników gałęzi)   WT =");
    EXPECT_EQ(printed_texts().back(), "Wskaźnik wytrzymałości na skręcanie:");
    EXPECT_TRUE(qv4()->lblCiezar->text().endsWith(" kG/m (bez uwzgl. spoin i przewiązek)"));
    screenshot_QV4("qv4_wrur.png");

    // An unedited box gives back the number shown.
    const float shown = qv_.WT_przekroju;
    close_QV4();
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_NEAR(qv_.WT_uzytk, shown, shown * 0.001);
}

TEST_F(QV1AkceptacjaWielogaleziowego, TypedTorsionModulusGoesToWTUzytk) {
    qv4()->WTText->setText("1 250,5");  // grouped as the number formatter writes it, comma separator
    close_QV4();
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_FLOAT_EQ(qv_.WT_uzytk, 1250.5f);
}

// Enter in the window (the torsion box has the focus) is its O&K.
TEST_F(QV1AkceptacjaWielogaleziowego, EnterIsOK) {
    qv4()->WTText->setText("980");
    QTest::keyClick(qv4()->WTText, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(qv4(), nullptr);
    EXPECT_FLOAT_EQ(qv_.WT_uzytk, 980.0f);
}

TEST_F(QV1AkceptacjaWielogaleziowego, TorsionModulusThatIsNoNumberIsRefused) {
    qv_.WT_uzytk = 7;
    qv4()->WTText->setText("12x");
    qv4()->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(qv4(), nullptr);  // stays open to be corrected
    EXPECT_TRUE(qv4()->isVisible());
    EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Podany ciąg znaków nie tworzy liczby"});
    EXPECT_EQ(qv_.WT_uzytk, 7);
}

TEST_F(QV1Akceptacja, WeldedChannelStifferAboutYWarnsOnOK) {
    choose({"mnuPrzekroj", "mnuSpawany"});
    okno_->Picture1_Click(14);
    type_in({"100", "300", "10", "8"});  // flanges three times the depth
    accept();
    ASSERT_NE(qv4(), nullptr) << ::testing::PrintToString(services_.message_texts());
    ASSERT_GT(qv_.Jy_przekroju, qv_.Jx_przekroju);
    close_QV4();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, "Półki za długie w stosunku do wysokości przekroju!");
    EXPECT_EQ(services_.messages[0].caption, "UWAGA:");
    EXPECT_EQ(services_.messages[0].style, ui::vbCritical);
    EXPECT_EQ(qv4(), nullptr);
}

// A torsion modulus typed for the section accepted before is forgotten by the acceptance, so the
// report of this section never takes it; a single-branch section's OK types none.
TEST_F(QV1Akceptacja, OKOnASingleBranchSectionKeepsWTUzytk) {
    qv_.WT_uzytk = 12.5f;
    ipe300();
    accept();
    ASSERT_NE(qv4(), nullptr);
    close_QV4();
    EXPECT_EQ(qv_.WT_uzytk, 0.0f);
}

}  // namespace
