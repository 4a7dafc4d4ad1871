// The lateral-torsional buckling wizard's shortcut for a closed section in the whole program, as a
// user meets it: a welded rectangular tube chosen and accepted in the main window, a member check
// in bending through "&Dalej...", the real engines and the wizard's dialogs answered by their own
// controls. A member short against its width asks nothing after the bracing case.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/dialogs/qv9.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

class KrotkaRura : public app_testing::ProgramFolder {
protected:
    KrotkaRura() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // QV9 answered with the bracing case `przypadek` and the length `l1`; any other dialog by its
    // OK. The dialogs met after QV9 are kept.
    void answer_dialogs(int przypadek, const char* l1) {
        QObject::connect(&klikacz_, &QTimer::timeout, [this, przypadek, l1] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno || okno == ostatni_) return;
            ostatni_ = okno;
            if (auto* w = dynamic_cast<dialogs::QV9*>(okno)) {
                po_QV9_ = true;
                w->cmdZw1_Click(przypadek);
                w->Text1[1]->setText(QString::fromUtf8(l1));
            } else if (po_QV9_) {
                szczegoly_.push_back(okno->objectName().toStdString());
            }
            if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
        });
        klikacz_.start(10);
        // A window left open by a failed step is closed after a while, so that the test ends.
        QTimer::singleShot(20000, &straz_, [] {
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    }

    QTimer klikacz_;
    QPointer<QWidget> ostatni_;  // the window answered last, while it lives
    bool po_QV9_ = false;
    std::vector<std::string> szczegoly_;  // the dialogs after QV9
};

// A welded rectangular tube h 200, bf 100, t 5, r 10 mm of St3S (fd 215 MPa at t 5 mm) bent about
// x, Mx = 20 kNm. Its width across the bending plane is box = bf - t = 9.5 cm = 95 mm; the bent-
// member engine takes no lateral-torsional buckling while 100 · 95 mm · √(215 / 215) = 9 500 mm is
// at least l1 for a beam, and has no such limit for a cantilever:
//   beam, l1 6 m: 9 500 mm ≥ 6 000 mm: short, nothing more is asked;
//   beam, l1 12 m: 9 500 mm < 12 000 mm: the details (the load, M at the other end, the end
//   restraint, the welding);  cantilever, l1 6 m: the details (the load, the welding).
// Compared with l1 in mm, the width in cm (950 "mm") sent the 6 m beam through every detail.
TEST_F(KrotkaRura, AMemberShortAgainstItsWidthAsksNoDetails) {
    struct Przypadek {
        const char* nazwa;
        int przypadek;  // QV9's button: 0 "Wspornik", 1 "Belka bez stężeń"
        const char* l1;
        std::vector<std::string> szczegoly;
        std::vector<std::string> komunikaty;
    };
    const Przypadek przypadki[] = {
        {"Beam6m", 1, "6000", {}, {"Nie zachodzi zwichrzenie"}},
        {"Beam12m", 1, "12000", {"GM3", "GM7", "GM6", "GM5"}, {}},
        {"Cantilever6m", 0, "6000", {"GM3", "GM5"}, {}},
    };
    config_line(3, "1");                                 // no configuration window at the start
    config_line(54, " 0            Rodzaj obciazenia");  // GM3 proposes its first load type
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuSpawany"});
    okno.Picture1_Click(3);
    ASSERT_EQ(s->qv.Typ_przekroju, "rurp");
    int k = 0;
    for (const char* v : {"200", "100", "5", "10"})
        okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s->services.message_texts());
    okno.CmbStal->setCurrentIndex(1);
    okno.Text1[7]->setText("20");
    okno.optEle->setChecked(true);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (s->okna.GZ4 && s->okna.GZ4->isVisible()) s->okna.GZ4->mnuPowrot->trigger();
        s->services.messages.clear();
        QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
        ostatni_ = nullptr;
        po_QV9_ = false;
        szczegoly_.clear();
        answer_dialogs(p.przypadek, p.l1);
        okno.cmdDalej->click();
        klikacz_.stop();
        EXPECT_TRUE(po_QV9_);
        EXPECT_EQ(szczegoly_, p.szczegoly);
        EXPECT_EQ(s->services.message_texts(), p.komunikaty);
        EXPECT_TRUE(s->okna.GZ4 && s->okna.GZ4->isVisible());
    }
}

}  // namespace
