// The girder picker GL3 opened as the brace dialog opens it (show_modal), with its engine run
// scripted: the menus, the pictures, the refusals of OK, and what a failed or endless run leaves.
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "app/pickers/girder_record.h"
#include "app/pickers/tests/picker_fixture.h"
#include "app/section/section_choices.h"
#include "ui/qt/twips.h"

namespace {

using picker_testing::choose;
using picker_testing::pick;
using picker_testing::Wybieraki;

// An engine that does what the test says: its start, its waits and its stop are recorded.
struct SkryptSilnika {
    std::function<void()> przy_starcie;  // what the "engine" leaves in the folder
    int biegnie = 2;                     // waits that report the time ran out before it is gone
    // The process id that start hands back; wait checks that it receives the same one.
    long pid = 4242;
    std::vector<long> czasy;  // the time each wait was asked for
    // Counts the starts, so tests can prove that a refused OK never launched the engine.
    int starty = 0;
    // The pids passed to stop, in order.
    std::vector<long> zatrzymane;

    pickers::SilnikRygla silnik() {
        pickers::SilnikRygla s;
        // Runs przy_starcie synchronously, so the files it writes are present before the run's
        // waits begin, then reports a successful start.
        s.start = [this](const std::filesystem::path&) -> std::variant<long, platform::StartFailure> {
            ++starty;
            if (przy_starcie) przy_starcie();
            return pid;
        };
        s.wait = [this](core::Long p, core::Long ms) -> core::Integer {
            EXPECT_EQ(p, pid);
            czasy.push_back(ms);
            // Post-decrement: with biegnie at 2, the first two waits report the engine still
            // running and the third reports it gone, three waits in all.
            return biegnie-- > 0 ? core::kTak : core::kNie;
        };
        s.stop = [this](long p) {
            zatrzymane.push_back(p);
            // Stopping always reports success.
            return true;
        };
        return s;
    }
};

class GL3Okno : public Wybieraki {
protected:
    void SetUp() override {
        Wybieraki::SetUp();
        // An empty engine file, so the folder has one; the scripted start never runs it.
        folder_.write("Bolvan", "");  // present for the scripted runs
        // The status a successful earlier run leaves, as in a session before GL3 opens.
        folder_.write("qvsys.kom", "0\r\n\r\n");
    }
    // Dane_rygla is indexed from 1; slots 1 to 8 are copied to array positions 0 to 7 so whole
    // records can be compared.
    std::array<float, 8> girder_slots() const {
        std::array<float, 8> s{};
        for (std::size_t k = 1; k <= 8; ++k) s[k - 1] = qv_.Dane_rygla[k];
        return s;
    }
    SkryptSilnika silnik_;
};

TEST_F(GL3Okno, OkAtOnceAsksForTheKindOfSection) {
    // A stale choice from an earlier opening: the load must clear it, or OK would go ahead with
    // kind 1 instead of asking.
    qv_.Dane_rygla[1] = 1;  // the last opening's choice is gone on load
    qv_.Dane_rygla[2] = 3;
    open_GL3(
        [&](pickers::GL3& g) {
            EXPECT_EQ(g.windowTitle(), "Kastrel 2007");
            EXPECT_FALSE(g.cmdOK->isHidden());
            g.cmdOK->click();
            ASSERT_EQ(services_.messages.size(), 1u);
            EXPECT_EQ(services_.messages[0].text, "Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)");
            EXPECT_EQ(services_.messages[0].style, ui::vbExclamation);
            EXPECT_EQ(services_.messages[0].caption, "Kastrel 2007");
            EXPECT_TRUE(g.isVisible());
            EXPECT_TRUE(g.cmdOK->isEnabled());
            // The window is closed by the close box, not by OK, so no run and no reb file are
            // expected.
            g.close();
        },
        silnik_.silnik());
    EXPECT_EQ(silnik_.starty, 0);
    EXPECT_FALSE(folder_.exists("qvsys.reb"));
}

struct Walcowany {
    const char* menu;
    const char* pozycja;
    std::array<float, 3> sloty;
    const char* kod;
    const char* rodzina;
    int szerokosc;
};

// One window serves all five families in turn, so each choice must fully replace the one before
// it.
TEST_F(GL3Okno, RolledFamiliesStoreKindProfileKindAndFamily) {
    const Walcowany przypadki[] = {
        {"mnuDwuteo", "mnuHEB", {1, 1, 4}, "dheb", "Dwuteownik HEB", 1500},
        {"mnuDwuteo", "mnuHEA", {1, 1, 5}, "dhea", "Dwuteownik HEA", 1400},
        {"mnuCeown", "mnuCrow", {1, 2, 4}, "crow", "Ceownik równoległościenny", 1300},
        {"mnuTeowy", "mnuTeowys", {1, 3, 6}, "twys", "Walcowany teownik wysoki", 1700},
        {"mnuKatown", "mnuKatnierow", {1, 4, 2}, "knro", "Kątownik nierównomierny", 1700},
    };
    open_GL3(
        [&](pickers::GL3& g) {
            for (const Walcowany& p : przypadki) {
                SCOPED_TRACE(p.pozycja);
                choose(g, {"mnuPrzekroj", "mnuWalcowany", p.menu, p.pozycja});
                // Slots 1 to 3 hold the kind (1 for rolled), the profile menu's number and the
                // family number.
                EXPECT_EQ((std::array<float, 3>{qv_.Dane_rygla[1], qv_.Dane_rygla[2], qv_.Dane_rygla[3]}),
                          p.sloty);
                EXPECT_EQ(qv_.Kod_rygla, p.kod);
                EXPECT_EQ(g.Label2[0]->text().toStdString(), p.rodzina);
                EXPECT_EQ(g.Label4->text(), "Wybierz:");
                EXPECT_FALSE(g.cmbProfil->isHidden());
                EXPECT_GT(g.cmbProfil->count(), 0);
                // -1: the list is filled but no entry is preselected.
                EXPECT_EQ(g.cmbProfil->currentIndex(), -1);
                // The list's width comes from the family's width in twips, converted to pixels.
                EXPECT_EQ(g.cmbProfil->width(), ui::twips_to_pixels(p.szerokosc));
            }
            g.close();
        },
        silnik_.silnik());
    // Closing ended the girder mode that the menu had set.
    EXPECT_EQ(qv_.Wybor_rygla, 0);
}

TEST_F(GL3Okno, OtherHeSectionsAreTheTwelveRowsLine1OfTheShippedFileCounts) {
    // The shipped DHin.WAL: line 1 counts the 12 rows of its first family (the others follow).
    const auto linie = folder_.lines("DHin.WAL");
    ASSERT_FALSE(linie.empty());
    // The first three characters must be "12 ", the count of the first family's rows.
    EXPECT_EQ(linie[0].substr(0, 3), "12 ");
    // Loaded by the same loader the main window uses, as the reference for the combo box's texts.
    const auto GZ5B = section::family_list(folder_.path(), qv_.Poczatki_rodzin, "dhin",
                                           core::find_section_type("dhin")->katalog.wybierak.lista);
    ASSERT_TRUE(GZ5B);
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEin"});
            // Exactly 12: the list stops at the end of the first family, not at the end of the
            // file.
            ASSERT_EQ(g.cmbProfil->count(), 12);
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(g.cmbProfil->itemText(i).toStdString(), GZ5B->at(static_cast<std::size_t>(i)));
            g.close();
        },
        silnik_.silnik());
}

struct Spawany {
    int obrazek;
    int typ_spawanego;
    const char* kod;
    std::initializer_list<const char*> domyslne;
    const char* etykieta0;
};

TEST_F(GL3Okno, WeldedPicturesGiveTheirNumbersBoxesAndDefaults) {
    const Spawany przypadki[] = {
        {0, 1, "dtss", {"300", "200", "15", "9"}, "Wysokość profilu h[mm]"},
        {1, 2, "dtsn", {"300", "200", "15", "9", "200", "20"}, "Wysokość profilu h[mm]"},
        {2, 4, "krz1", {"150", "8"}, "Wysokość h [mm]"},
        {3, 5, "rurp", {"300", "200", "6", "10"}, "Wysokość profilu h[mm]"},
        {4, 6, "teos", {"150", "300", "15", "9"}, "Wysokość profilu h[mm]"},
        {5, 7, "skrz", {"300", "300", "12", "250", "10"}, "Wysokość profilu h[mm]"},
        {8, 10, "krts", {"500", "200", "12", "5"}, "Wysokość przekroju h[mm]"},
    };
    open_GL3(
        [&](pickers::GL3& g) {
            for (const Spawany& p : przypadki) {
                SCOPED_TRACE(p.kod);
                choose(g, {"mnuPrzekroj", "mnuSpawany"});
                // Choosing the welded menu sets kind 2 before any picture is clicked.
                EXPECT_EQ(qv_.Dane_rygla[1], 2);
                EXPECT_TRUE(g.cmdOK->isHidden());  // until a picture is chosen
                for (ui::PictureBox* b : g.Picture1) EXPECT_FALSE(b->isHidden());
                // The picture index and the welded type number differ (picture 8 gives 10, picture
                // 5 gives 7), so the table pins down the mapping.
                emit g.Picture1[static_cast<std::size_t>(p.obrazek)]->clicked();
                EXPECT_EQ(qv_.Typ_spawanego, p.typ_spawanego);
                EXPECT_EQ(qv_.Kod_rygla, p.kod);
                EXPECT_FALSE(g.cmdOK->isHidden());
                // Clicking a picture hides the grid of pictures and shows the chosen section's
                // drawing in Picture2.
                for (ui::PictureBox* b : g.Picture1) EXPECT_TRUE(b->isHidden());
                EXPECT_FALSE(g.Picture2->isHidden());
                EXPECT_FALSE(g.Picture2->image().isNull());
                EXPECT_EQ(g.Label2[0]->text().toStdString(), p.etykieta0);
                std::size_t k = 0;
                for (const char* d : p.domyslne) {
                    EXPECT_EQ(g.Text1[k]->text().toStdString(), d) << k;
                    EXPECT_FALSE(g.Text1[k]->isHidden()) << k;
                    ++k;
                }
                // Boxes beyond the section's own count stay hidden.
                for (; k < g.Text1.size(); ++k) EXPECT_TRUE(g.Text1[k]->isHidden()) << k;
            }
            choose(g, {"mnuPrzekroj", "mnuSpawany"});
            // Screenshots of the picture grid and of the unequal-flange form, for inspection.
            picker_testing::screenshot(g, "gl3_pictures.png");
            emit g.Picture1[1]->clicked();
            picker_testing::screenshot(g, "gl3_dtsn.png");
            g.close();
        },
        silnik_.silnik());
}

// Whether a picture box shows nothing but its white background.
bool blank(const ui::PictureBox& box) {
    // An image with no pixels (a null image) also counts as blank, since the loops do not run.
    const QImage& obraz = box.image();
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

TEST_F(GL3Okno, MissingPictureFilesLeaveEmptyBoxesAndNoMessage) {
    // Removes the welded I's picture, so loading it gives an empty image.
    folder_.remove(*core::type_picture_file("dtss"));
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuSpawany"});
            emit g.Picture1[0]->clicked();
            EXPECT_FALSE(g.Picture2->isHidden());
            // Shown but blank: the box is still there, with only its white background.
            EXPECT_TRUE(blank(*g.Picture2));
            EXPECT_EQ(g.Text1[0]->text(), "300");  // the boxes are there all the same
            choose(g, {"mnuPrzekroj", "mnuRura"});
            EXPECT_FALSE(blank(*g.Picture2));  // a picture that is there is shown
            g.close();
        },
        silnik_.silnik());
    // front() is streamed only on failure, when the list is not empty.
    EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
}

TEST_F(GL3Okno, OpeningTheSectionMenuClearsTheChoice) {
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuRura"});
            EXPECT_EQ(qv_.Kod_rygla, "rura");
            EXPECT_EQ(g.Label2[1]->text(), "Grubość ścianki t[mm]");
            EXPECT_EQ(g.Text1[0]->text(), "200");
            EXPECT_EQ(g.Text1[1]->text(), "8");
            // Slot 6 is set by hand to prove that the menu clears all eight slots, not only those
            // the pipe used.
            qv_.Dane_rygla[6] = 3;       // as a former run might leave it
            choose(g, {"mnuPrzekroj"});  // opened and left without a choice
            EXPECT_EQ(girder_slots(), (std::array<float, 8>{}));
            // Opening the menu re-enters girder mode, which closing the window ends again below.
            EXPECT_EQ(qv_.Wybor_rygla, 1);
            EXPECT_TRUE(g.Text1[0]->isHidden());
            EXPECT_TRUE(g.Picture2->isHidden());
            g.cmdOK->click();
            EXPECT_EQ(services_.message_texts(),
                      std::vector<std::string>{"Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)"});
            g.close();
        },
        silnik_.silnik());
    EXPECT_EQ(qv_.Wybor_rygla, 0);
    // The code survives both the cleared menu and the close.
    EXPECT_EQ(qv_.Kod_rygla, "rura");  // GL2A reads the code afterwards
}

// Bolvan computes no multi-branch girder: "Wielogałęziowy" is never offered (disabled, its tool
// tip saying why, also after the list lost the focus, which enables the other items), and OK
// still refuses such a girder should anything choose it.
TEST_F(GL3Okno, MultiBranchIsNotOfferedAndStillRefused) {
    open_GL3(
        [&](pickers::GL3& g) {
            // The item is disabled and its tool tip holds the reason; the menu must show tool tips
            // for the reason to appear.
            QAction* wielog = g.menu_item("mnuWielog");
            EXPECT_FALSE(wielog->isEnabled());
            EXPECT_EQ(wielog->toolTip().toStdString(), std::string(pickers::kRygielWielogaleziowy));
            EXPECT_TRUE(g.menu("mnuPrzekroj")->toolTipsVisible());
            choose(g, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"});
            // Losing the focus re-enables the other items but must leave the multi-branch one
            // disabled.
            QFocusEvent utrata(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(g.cmbProfil, &utrata);
            EXPECT_TRUE(g.menu_item("mnuRura")->isEnabled());
            EXPECT_FALSE(wielog->isEnabled());
            pick(g.cmbProfil, 2);
            // Called directly, since a disabled action cannot be triggered from the menu.
            g.mnuWielog_Click();
            // Kind 3 with the other slots cleared, while Kod_rygla keeps the rolled family's code.
            EXPECT_EQ(girder_slots(), (std::array<float, 8>{3, 0, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(qv_.Kod_rygla, "dheb");
            g.cmdOK->click();
            ASSERT_EQ(services_.messages.size(), 1u);
            EXPECT_NE(services_.messages[0].text.find("wielogałęziowy"), std::string::npos);
            EXPECT_TRUE(g.isVisible());
            g.close();
        },
        silnik_.silnik());
    EXPECT_EQ(silnik_.starty, 0);
    EXPECT_FALSE(folder_.exists("qvsys.reb"));
}

TEST_F(GL3Okno, ARefusedValueWritesNothingAndKeepsTheRecord) {
    // An empty box and a double separator both fail parsing; each case opens a fresh window.
    for (const char* zle : {"", "200.0.5"}) {
        SCOPED_TRACE(zle);
        services_.messages.clear();
        open_GL3(
            [&](pickers::GL3& g) {
                choose(g, {"mnuPrzekroj", "mnuRura"});
                const auto przed = girder_slots();
                g.Text1[0]->setText(QString::fromUtf8(zle));
                g.cmdOK->click();
                ASSERT_EQ(services_.messages.size(), 1u);
                EXPECT_EQ(services_.messages[0].text, "Podany ciąg znaków nie tworzy liczby");
                // Parse failures use the default caption, unlike the program title used for other
                // refusals.
                EXPECT_EQ(services_.messages[0].caption, ui::kDefaultCaption);
                EXPECT_EQ(girder_slots(), przed);
                EXPECT_TRUE(g.isVisible());
                EXPECT_TRUE(g.cmdOK->isEnabled());
                g.close();
            },
            silnik_.silnik());
    }
    EXPECT_FALSE(folder_.exists("qvsys.reb"));
    EXPECT_EQ(silnik_.starty, 0);
}

// A failed run: its status shown once the window has hidden, the main window's buttons given back
// (as after any failed engine run), and the window closed all the same.
TEST_F(GL3Okno, FailedEngineStatusIsShownOnceTheWindowHasHidden) {
    // A stale result, which opening the window must delete so that a failed run cannot leave an
    // old Ix and Iy to be read.
    folder_.write("qvsys.ryg", "1.000        Ix\r\n2.000        Iy\r\n");  // an earlier girder's
    // The scripted engine writes a failure status as it starts.
    silnik_.przy_starcie = [&] { folder_.write("qvsys.kom", "1 BLAD RYGLA\r\n\r\n"); };
    // Disabled as a check run leaves them; the failure path must enable them again.
    okno_->cmdDalej->setEnabled(false);
    okno_->cmdWlasciwosci->setEnabled(false);
    bool widoczne_przy_komunikacie = true;
    open_GL3(
        [&](pickers::GL3& g) {
            EXPECT_FALSE(folder_.exists("qvsys.ryg"));  // gone as the window opened
            services_.on_message = [&](const ui::ShownMessage&) {
                // Records whether the window was still visible when the status message came.
                widoczne_przy_komunikacie = g.isVisible();
            };
            choose(g, {"mnuPrzekroj", "mnuRura"});
            g.cmdOK->click();
            EXPECT_FALSE(g.isVisible());
            // The dialog is accepted even though the run failed.
            EXPECT_EQ(g.result(), QDialog::Accepted);
        },
        silnik_.silnik());
    services_.on_message = {};
    ASSERT_EQ(services_.messages.size(), 1u);
    // The engine's status message carries the status file's base name as its caption.
    EXPECT_EQ(services_.messages[0].caption, "qvsys");
    EXPECT_NE(services_.messages[0].text.find("BLAD RYGLA"), std::string::npos);
    EXPECT_FALSE(widoczne_przy_komunikacie);
    EXPECT_EQ(silnik_.starty, 1);
    // Each wait asks for 100 ms; the script reports the engine running twice, then gone.
    EXPECT_EQ(silnik_.czasy, (std::vector<long>{100, 100, 100}));  // two while it ran, one once gone
    EXPECT_FALSE(folder_.exists("qvsys.ryg"));
    // The record was written before the run, and it stays.
    EXPECT_TRUE(folder_.exists("qvsys.reb"));
    EXPECT_EQ(qv_.Wybor_rygla, 0);
    // Slot 2 keeps the pipe's section number, 23, after the failed run.
    EXPECT_EQ(qv_.Dane_rygla[2], 23);
    EXPECT_TRUE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
}

// A run that succeeded leaves the main window's buttons as the check run set them.
TEST_F(GL3Okno, SucceededEngineLeavesTheMainButtons) {
    // A result file written at the start stands for a successful run.
    silnik_.przy_starcie = [&] {
        folder_.write("qvsys.ryg", "2227.440        Ix\r\n2227.440        Iy\r\n");
    };
    okno_->cmdDalej->setEnabled(false);
    okno_->cmdWlasciwosci->setEnabled(false);
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuRura"});
            g.cmdOK->click();
            EXPECT_EQ(g.result(), QDialog::Accepted);
        },
        silnik_.silnik());
    EXPECT_TRUE(services_.messages.empty()) << ::testing::PrintToString(services_.message_texts());
    // Nothing re-enables the buttons when the run succeeded.
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_FALSE(okno_->cmdWlasciwosci->isEnabled());
}

TEST_F(GL3Okno, AnEngineThatDoesNotEndIsStoppedAndSaidSo) {
    // Large enough that the run never reports itself gone within the wait limit.
    silnik_.biegnie = 1'000'000;
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuRura"});
            g.cmdOK->click();
            EXPECT_TRUE(g.isVisible());
            EXPECT_TRUE(g.cmdOK->isEnabled());  // the user may try again or close the window
            g.close();
        },
        silnik_.silnik());
    // Waiting stops after kNajwiecejOczekiwan waits, and then the engine's pid is stopped once.
    EXPECT_EQ(silnik_.czasy.size(), static_cast<std::size_t>(pickers::kNajwiecejOczekiwan));
    EXPECT_EQ(silnik_.zatrzymane, std::vector<long>{silnik_.pid});
    ASSERT_EQ(services_.messages.size(), 1u);
    // The message must contain "30 s" and the stop notice.
    EXPECT_NE(services_.messages[0].text.find("30 s"), std::string::npos) << services_.messages[0].text;
    EXPECT_NE(services_.messages[0].text.find("zatrzymany"), std::string::npos);
}

TEST_F(GL3Okno, MissingEngineIsNamedAndTheWindowStaysUsable) {
    // Removing the engine file while using the real starter makes the start fail; the message must
    // name the file.
    folder_.remove("Bolvan");
    open_GL3(
        [&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuRura"});
            g.cmdOK->click();
            ASSERT_EQ(services_.messages.size(), 1u);
            EXPECT_NE(services_.messages[0].text.find("Bolvan"), std::string::npos);
            EXPECT_TRUE(g.isVisible());
            EXPECT_TRUE(g.cmdOK->isEnabled());
            g.close();
            EXPECT_FALSE(g.isVisible());
        },
        pickers::program_engine());
    EXPECT_EQ(qv_.Wybor_rygla, 0);
    // No result file is left after the failed start.
    EXPECT_FALSE(folder_.exists("qvsys.ryg"));
}

}  // namespace
