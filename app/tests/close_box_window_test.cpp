// Every dialog of the check run left by its close box (the window frame's close, which Alt+F4 asks
// for too), in the whole program as a user meets it: the member in the main window, "&Dalej...",
// the dialogs before the one closed answered by their own controls, the real engines. The run
// ends as after a Cancel and the main window is usable: "Akceptacja przekroju" and "&Dalej..."
// as the Cancel leaves them, no busy pointer, the main window shown and no results window. A
// dialog with a Cancel leaves the window exactly as its Cancel does, and so does Escape in it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "app/dialogs/gl1a.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/gw0.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "app/dialogs/net_section_windows.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/qv9.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/dialogs/small_dialogs.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

// The member in the main window and the check asked for.
enum class CzlonOkna {
    HEB200Element,       // HEB 200 of St3S, N -600 kN, Mx 30 kNm, member check
    HEB200SilaSkupiona,  // the same, section check, the web under a point force
    HEB200StalWlasna,    // the same member of the user's own steel
    HEB200Zebra,         // the same member with long ribs
    SpawanyKlasa4,       // welded I 1000 x 300 x 20 / 6 mm, N -600, Mx 30: class 4, member check
    Ceownik,             // UPN 200 under Vy = 20 kN, section check
    IPE200Otwory,        // IPE 200 in tension, 413 kN, section weakened by holes
    IPE200Mimosrod,      // the same, eccentric end connection
    TrzyGalezie,         // three welded I branches, battened, in tension
};

// The close box of the window frame (and Alt+F4, which the window manager turns into the same
// request): the platform window is asked to close, as the frame's close asks it.
void close_as_the_frame_does(QWidget& okno) {
    if (QWindow* w = okno.windowHandle())
        w->close();
    else
        okno.close();
}

// Escape as the user presses it: in the box that has the focus, which passes it on to its window.
void press_escape(QWidget& okno) {
    QWidget* gdzie = okno.focusWidget() ? okno.focusWidget() : &okno;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(gdzie, &escape);
}

// How the run meets the dialog: which member, the answers of the dialogs before it, and how it is
// left (its close box, or its Cancel for the comparison).
struct ZamkniecieDialogu {
    const char* nazwa;
    const char* okno;  // the dialog left
    CzlonOkna czlon;
    int przypadek_QV9 = 1;   // "Belka bez stężeń"
    int obciazenie_GM3 = 0;  // its first load type
    int schemat_GL1A = -1;   // -1: no frame member; else X a sway frame member of this scheme
    bool anuluj = false;     // its Cancel instead of the close box
    bool dalej_po = true;    // "&Dalej..." enabled after it
    bool escape = false;     // Escape pressed in it instead of the close box
};

class ZamykanieOkien : public app_testing::ProgramFolder,
                       public ::testing::WithParamInterface<ZamkniecieDialogu> {
protected:
    ZamykanieOkien() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok",
                     "Pirvex", "Sendal", "Zelmor", "Tessin"};
    }

    // The member of the case as the user leaves the main window before "&Dalej...".
    void prepare_member(Sesja& s, CzlonOkna czlon) {
        section::QV1& okno = *s.okna.QV1;
        const auto heb200 = [&] {
            rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
            okno.Text1[6]->setText("-600");
            okno.Text1[7]->setText("30");
            okno.optEle->setChecked(true);
        };
        const auto ipe200 = [&] {
            rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"},
                                   "IPE200");
            okno.Text1[6]->setText("413");
        };
        switch (czlon) {
            case CzlonOkna::HEB200Element:
                heb200();
                break;
            case CzlonOkna::HEB200SilaSkupiona:
                heb200();
                okno.optPrz->setChecked(true);
                okno.chkObcpx->setChecked(true);
                break;
            case CzlonOkna::HEB200StalWlasna:
                heb200();
                okno.CmbStal->setCurrentIndex(10);  // "inna stal"
                break;
            case CzlonOkna::HEB200Zebra:
                heb200();
                ASSERT_TRUE(okno.chkZebra->isEnabled());
                okno.chkZebra->setCheckState(Qt::Checked);
                break;
            case CzlonOkna::SpawanyKlasa4:
                okno.cmdWlasciwosci->click();
                ASSERT_EQ(s.qv.Typ_przekroju, "dtss");
                ASSERT_TRUE(okno.cmdDalej->isEnabled());
                okno.CmbStal->setCurrentIndex(1);
                okno.Text1[6]->setText("-600");
                okno.Text1[7]->setText("30");
                okno.optEle->setChecked(true);
                break;
            case CzlonOkna::Ceownik:
                okno.cmdWlasciwosci->click();
                ASSERT_EQ(s.qv.Typ_przekroju, "cnor");
                ASSERT_TRUE(okno.cmdDalej->isEnabled());
                okno.CmbStal->setCurrentIndex(1);
                okno.Text1[10]->setText("20");
                okno.optPrz->setChecked(true);
                break;
            case CzlonOkna::IPE200Otwory:
                ipe200();
                okno.optOslot->setChecked(true);
                break;
            case CzlonOkna::IPE200Mimosrod:
                ipe200();
                okno.optZammim->setChecked(true);
                break;
            case CzlonOkna::TrzyGalezie: {
                choose(okno, {"mnuPrzekroj", "mnuWielog", "mnuwxds"});
                okno.Picture1_Click(2);
                ASSERT_EQ(s.qv.Typ_przekroju, "w3ds");
                int k = 0;
                for (const char* v : {"360", "200", "20", "10", "300"})
                    okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
                okno.optPrzewi->setChecked(true);
                okno.cmdWlasciwosci->click();
                ASSERT_TRUE(okno.cmdDalej->isEnabled());
                okno.CmbStal->setCurrentIndex(1);
                okno.Text1[6]->setText("500");
                okno.optPrz->setChecked(true);
                break;
            }
        }
    }

    // The kept section a case starts from (the welded I and the channel come from qvsys.we2).
    void keep_section(CzlonOkna czlon) const {
        if (czlon == CzlonOkna::SpawanyKlasa4) kept_section("dtss", {"2", "1", "100", "30", "2", "0.6"});
        if (czlon == CzlonOkna::Ceownik) kept_section("cnor", {"1", "2", "1", "9"});
    }

    // Answers the dialogs of the run as they come up; the case's dialog is left by its close box
    // (or its Cancel). Each window is answered once, but the one below the dialog left may be
    // answered again once it is back.
    void answer_dialogs(const ZamkniecieDialogu& c) {
        QObject::connect(&klikacz_, &QTimer::timeout, [this, c] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            for (const QPointer<QWidget>& w : odpowiedziane_)
                if (w == okno) return;
            odpowiedziane_.emplace_back(okno);
            const std::string nazwa = okno->objectName().toStdString();
            dialogi_.push_back(nazwa);
            if (nazwa == c.okno && !zamkniety_) {
                zamkniety_ = true;
                if (c.anuluj)
                    okno->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                else if (c.escape)
                    press_escape(*okno);
                else
                    close_as_the_frame_does(*okno);
                odpowiedziane_.clear();
                return;
            }
            answer(*okno, c);
        });
        klikacz_.start(10);
    }

    // One dialog before the case's one, answered by its own controls; its last click is queued so
    // that a dialog it opens comes up after this answer returned.
    void answer(QWidget& okno, const ZamkniecieDialogu& c) {
        const auto press = [](QPushButton* b) {
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        };
        if (auto* w = dynamic_cast<dialogs::QV8A*>(&okno)) {
            if (c.schemat_GL1A >= 0) w->cmdMi[5]->click();
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::GL1A*>(&okno)) {
            w->Picture2_Click(c.schemat_GL1A);
            w->Option1->setChecked(true);  // one brace at end 1
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::GL2A*>(&okno)) {
            w->Text1[0]->setText("4000");
            w->Text1[1]->setText("8000");
            return press(std::string(c.okno) == "GL3" && !zamkniety_ ? w->cmdObliczJ : w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::Slup2odc*>(&okno)) return press(w->cmdOblicz_mi);
        if (auto* w = dynamic_cast<dialogs::QV9*>(&okno)) {
            w->cmdZw1_Click(c.przypadek_QV9);
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::GM3*>(&okno)) {
            w->cmdObc_Click(c.obciazenie_GM3);
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::GW0*>(&okno)) {
            w->Text1[0]->setText("400");
            w->Text1[1]->setText("500");
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::QV7*>(&okno)) {
            w->Text1[0]->setText("80");
            w->Text1[1]->setText("100");
            return press(w->cmdOK);
        }
        if (auto* w = dynamic_cast<dialogs::GW3*>(&okno)) return press(w->cmdPoczatek);
        if (auto* w = dynamic_cast<dialogs::GW2*>(&okno)) {
            w->optTyppolacz[1]->setChecked(true);  // several bolts: the hole pattern in GW4
            return press(w->cmdOK);
        }
        if (auto* ok = okno.findChild<QPushButton*>(QStringLiteral("cmdOK"))) press(ok);
    }

    QTimer klikacz_;
    std::vector<QPointer<QWidget>> odpowiedziane_;
    std::vector<std::string> dialogi_;
    bool zamkniety_ = false;
};

// What the main window lets the user do once the run came back.
struct StanOknaGlownego {
    bool widoczne, akceptacja, dalej, klepsydra, wyniki;
    friend bool operator==(const StanOknaGlownego&, const StanOknaGlownego&) = default;
};

StanOknaGlownego main_window_state(const Sesja& s) {
    const section::QV1& okno = *s.okna.QV1;
    return {okno.isVisible(), okno.cmdWlasciwosci->isEnabled(), okno.cmdDalej->isEnabled(),
            okno.testAttribute(Qt::WA_SetCursor) && okno.cursor().shape() == Qt::WaitCursor,
            s.okna.GZ4 && s.okna.GZ4->isVisible()};
}

void PrintTo(const StanOknaGlownego& s, std::ostream* os) {
    *os << "{widoczne " << s.widoczne << ", akceptacja " << s.akceptacja << ", dalej " << s.dalej
        << ", klepsydra " << s.klepsydra << ", wyniki " << s.wyniki << "}";
}

TEST_P(ZamykanieOkien, TheRunEndsAsAfterACancelAndTheMainWindowIsUsable) {
    const ZamkniecieDialogu& c = GetParam();
    config_line(3, "1");  // no configuration window at the start
    keep_section(c.czlon);
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_NO_FATAL_FAILURE(prepare_member(*s, c.czlon));
    s->services.messages.clear();

    answer_dialogs(c);
    s->okna.QV1->cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(zamkniety_) << ::testing::PrintToString(dialogi_);
    EXPECT_EQ(dialogi_.back(), std::string(c.okno)) << ::testing::PrintToString(dialogi_);
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(main_window_state(*s), (StanOknaGlownego{true, true, c.dalej_po, false, false}));
    EXPECT_EQ(s->qv.Anulowano, core::kTak);
}

// The girder picker GL3, which the brace dialog opens for a brace's second moment of area, left by
// its close box: nothing is computed and the brace dialog is back, its typed values kept; the run
// goes on from there to the results.
TEST_F(ZamykanieOkien, TheGirderPickerGoesBackToTheBraceDialog) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_NO_FATAL_FAILURE(prepare_member(*s, CzlonOkna::HEB200Element));
    s->services.messages.clear();

    answer_dialogs({"GL3", "GL3", CzlonOkna::HEB200Element, 1, 0, 1});
    s->okna.QV1->cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(zamkniety_) << ::testing::PrintToString(dialogi_);
    const std::vector<std::string> poczatek(dialogi_.begin(), dialogi_.begin() + 5);
    EXPECT_EQ(poczatek, (std::vector<std::string>{"QV8A", "GL1A", "GL2A", "GL3", "GL2A"}));
    EXPECT_EQ(s->services.message_texts(),
              std::vector<std::string>{"Moment bezwładności rygla nie został obliczony; moment bezwładności "
                                       "stężenia pozostaje bez zmian."});
    EXPECT_EQ(s->qv.Anulowano, 0);
    EXPECT_FLOAT_EQ(s->qv.Stezenie_J[0], 8000.0f);  // the brace as typed, axis X, first slot
    EXPECT_TRUE(s->okna.GZ4 && s->okna.GZ4->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Kastrel, ZamykanieOkien,
    ::testing::Values(
        // Before the section's properties: the branch bracing and the ribs.
        ZamkniecieDialogu{"GW0", "GW0", CzlonOkna::TrzyGalezie},
        ZamkniecieDialogu{"GW0Cancel", "GW0", CzlonOkna::TrzyGalezie, 1, 0, -1, true},
        ZamkniecieDialogu{"GW0Escape", "GW0", CzlonOkna::TrzyGalezie, 1, 0, -1, false, true, true},
        ZamkniecieDialogu{"GW1", "GW1", CzlonOkna::HEB200Zebra},
        // The steel and the forces.
        ZamkniecieDialogu{"GM8", "GM8", CzlonOkna::HEB200StalWlasna},
        ZamkniecieDialogu{"GM8Cancel", "GM8", CzlonOkna::HEB200StalWlasna, 1, 0, -1, true},
        ZamkniecieDialogu{"GM8Escape", "GM8", CzlonOkna::HEB200StalWlasna, 1, 0, -1, false, true, true},
        ZamkniecieDialogu{"GL5", "GL5", CzlonOkna::Ceownik},
        // QV7's Cancel leaves "&Dalej..." disabled: the section is accepted anew first.
        ZamkniecieDialogu{"QV7", "QV7", CzlonOkna::HEB200SilaSkupiona, 1, 0, -1, false, false},
        ZamkniecieDialogu{"QV7Cancel", "QV7", CzlonOkna::HEB200SilaSkupiona, 1, 0, -1, true, false},
        ZamkniecieDialogu{"QV7Escape", "QV7", CzlonOkna::HEB200SilaSkupiona, 1, 0, -1, false, false, true},
        ZamkniecieDialogu{"GW3", "GW3", CzlonOkna::IPE200Otwory},
        ZamkniecieDialogu{"GW4OfTheHoles", "GW4", CzlonOkna::IPE200Otwory},
        ZamkniecieDialogu{"GW2", "GW2", CzlonOkna::IPE200Mimosrod},
        ZamkniecieDialogu{"GW4OfTheConnection", "GW4", CzlonOkna::IPE200Mimosrod},
        // The buckling lengths and the frame member.
        ZamkniecieDialogu{"QV8A", "QV8A", CzlonOkna::HEB200Element},
        ZamkniecieDialogu{"QV8ACancel", "QV8A", CzlonOkna::HEB200Element, 1, 0, -1, true},
        ZamkniecieDialogu{"QV8AEscape", "QV8A", CzlonOkna::HEB200Element, 1, 0, -1, false, true, true},
        ZamkniecieDialogu{"GL1A", "GL1A", CzlonOkna::HEB200Element, 1, 0, 1},
        ZamkniecieDialogu{"GL2A", "GL2A", CzlonOkna::HEB200Element, 1, 0, 1},
        ZamkniecieDialogu{"Slup2odc", "Slup2odc", CzlonOkna::HEB200Element, 1, 0, 6},
        // Between the engines.
        ZamkniecieDialogu{"QV2", "QV2", CzlonOkna::SpawanyKlasa4},
        ZamkniecieDialogu{"GM0a", "GM0a", CzlonOkna::HEB200Element},
        ZamkniecieDialogu{"GN0", "GN0", CzlonOkna::HEB200SilaSkupiona},
        // The lateral-torsional buckling wizard and the end moments.
        ZamkniecieDialogu{"QV9", "QV9", CzlonOkna::HEB200Element},
        ZamkniecieDialogu{"QV9Cancel", "QV9", CzlonOkna::HEB200Element, 1, 0, -1, true},
        ZamkniecieDialogu{"GM3", "GM3", CzlonOkna::HEB200Element},
        ZamkniecieDialogu{"GM7", "GM7", CzlonOkna::HEB200Element, 1, 0},  // linear moment: GM7, GM6
        ZamkniecieDialogu{"GM6", "GM6", CzlonOkna::HEB200Element, 1, 0},
        ZamkniecieDialogu{"GM4", "GM4", CzlonOkna::HEB200Element, 1, 1},  // GM6, then GM4
        ZamkniecieDialogu{"GM2", "GM2", CzlonOkna::HEB200Element, 2},     // the diaphragm first
        ZamkniecieDialogu{"GM9", "GM9", CzlonOkna::HEB200Element, 4},     // "Inny"
        ZamkniecieDialogu{"GM5", "GM5", CzlonOkna::SpawanyKlasa4},        // welded: the welding kind
        ZamkniecieDialogu{"GL4", "GL4", CzlonOkna::HEB200Element}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
