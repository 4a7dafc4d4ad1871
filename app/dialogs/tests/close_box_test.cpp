// The close box of the check run's dialogs: the dialog's Cancel where it has one, and for a
// dialog without one the end of the run as after a Cancel; a dialog opened from another one ends
// that one too, and nothing of theirs is stored or written. Escape: the Cancel where there is one.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/gl1a.h"
#include "app/dialogs/gw0.h"
#include "app/dialogs/lateral_buckling.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "app/dialogs/lateral_buckling_wizard.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/qv9.h"
#include "app/dialogs/small_dialogs.h"
#include "app/dialogs/tests/dialog_fixture.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;
using Names = std::vector<std::string>;

class CloseBox : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Typ_przekroju = "w2dt";
        qv.Rodzaj_stezen = 0;
        qv.Wyboczenie_ost = {3000, 1, 3000, 1, 3000, 1000};
        qv.Dane_zwichrzenia[kWSKprzyp] = kBelkaBezStezen;
        qv.Sily[1] = 40;
    }

public:
    // Opens the dialog by name and closes it by its close box, as the window frame does.
    template <class D>
    void close_by_box(const std::string& name) {
        open<D>(name, [](D& w) {
            w.show();
            w.close();
        });
    }
    // Opens the dialog by name and presses Escape in it: in its first box, which passes the key on
    // to its window, or in the window itself.
    template <class D>
    void press_escape(const std::string& name) {
        open<D>(name, [](D& w) {
            w.show();
            QWidget* gdzie = w.template findChild<QLineEdit*>();
            if (!gdzie || !gdzie->isVisibleTo(&w)) gdzie = &w;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(gdzie, &escape);
        });
    }
};

TEST_F(CloseBox, EndsTheRunAsACancelWithNothingStored) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(CloseBox&)> zamknij;
    };
    const Przypadek przypadki[] = {
        {"QV8A", [](CloseBox& t) { t.close_by_box<QV8A>("QV8A"); }},  // with a Cancel
        {"GW0", [](CloseBox& t) { t.close_by_box<GW0>("GW0"); }},
        {"QV9", [](CloseBox& t) { t.close_by_box<QV9>("QV9"); }},
        {"QV2", [](CloseBox& t) { t.close_by_box<QV2>("QV2"); }},  // without one
        {"GM6", [](CloseBox& t) { t.close_by_box<GM6>("GM6"); }},
        {"GM7", [](CloseBox& t) { t.close_by_box<GM7>("GM7"); }},
    };
    for (const Przypadek& p : przypadki) {
        qv.Anulowano = 0;
        qv.Wybor_stat_N = 0;
        qv.Dane_zwichrzenia[kM2] = 5;
        qv.Przekroj[12] = core::Slot::real(777);
        closed.clear();
        p.zamknij(*this);
        EXPECT_EQ(qv.Anulowano, core::kTak) << p.nazwa;
        EXPECT_EQ(closed, std::vector<bool>{true}) << p.nazwa;
        EXPECT_EQ(qv.Wybor_stat_N, 0) << p.nazwa;              // QV2 stored no answer
        EXPECT_EQ(qv.Dane_zwichrzenia[kM2], 5) << p.nazwa;     // GM7 no moment
        EXPECT_EQ(qv.Przekroj[12].value(), 777.0) << p.nazwa;  // GW0 no spacing
        EXPECT_FALSE(exists("qvsys.slu")) << p.nazwa;          // QV8A wrote nothing
        EXPECT_TRUE(services.messages.empty()) << p.nazwa;
    }
}

// Escape does what "Anuluj" does where a dialog has one: the run ends as after it, nothing stored.
// A dialog without one waits for its answer, as its OK asks for it.
TEST_F(CloseBox, EscapeIsTheCancelWhereThereIsOne) {
    struct Przypadek {
        const char* nazwa;
        bool anuluj;  // the dialog has an "Anuluj"
        std::function<void(CloseBox&)> escape;
    };
    const Przypadek przypadki[] = {
        {"QV8A", true, [](CloseBox& t) { t.press_escape<QV8A>("QV8A"); }},
        {"GW0", true, [](CloseBox& t) { t.press_escape<GW0>("GW0"); }},
        {"QV9", true, [](CloseBox& t) { t.press_escape<QV9>("QV9"); }},
        {"QV7", true, [](CloseBox& t) { t.press_escape<QV7>("QV7"); }},
        {"GM8", true, [](CloseBox& t) { t.press_escape<GM8>("GM8"); }},
        {"QV2", false, [](CloseBox& t) { t.press_escape<QV2>("QV2"); }},
        {"GN0", false, [](CloseBox& t) { t.press_escape<GN0>("GN0"); }},
        {"GM6", false, [](CloseBox& t) { t.press_escape<GM6>("GM6"); }},
        {"GM7", false, [](CloseBox& t) { t.press_escape<GM7>("GM7"); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        qv.Anulowano = 0;
        qv.Sila_na_srodnik = core::kTak;
        qv.Wybor_stat_N = 0;
        qv.Przekroj[12] = core::Slot::real(777);
        closed.clear();
        p.escape(*this);
        EXPECT_EQ(closed, std::vector<bool>{p.anuluj});
        EXPECT_EQ(qv.Anulowano, p.anuluj ? core::kTak : 0);
        EXPECT_EQ(qv.Wybor_stat_N, 0);              // QV2 stored no answer
        EXPECT_EQ(qv.Przekroj[12].value(), 777.0);  // GW0 no spacing
        EXPECT_FALSE(exists("qvsys.slu"));          // QV8A wrote nothing
        if (std::string(p.nazwa) == "QV7") {
            EXPECT_EQ(qv.Sila_na_srodnik, 0);  // as its Cancel
        }
        EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
    }
}

// The frame dialog of the X axis closed by its close box: the buckling-length dialog ends as by
// its Cancel, the Y axis is not asked and qvsys.slu is not written.
TEST_F(CloseBox, FrameDialogEndsTheBucklingLengths) {
    script<GL1A>("GL1A", [](GL1A& w) {
        w.show();
        w.close();
    });
    open<QV8A>("QV8A", [&](QV8A& w) {
        click(w.cmdMi[5]);
        click(w.cmdMiy[7]);
        click(w.cmdOK);
        EXPECT_TRUE(w.unloaded());
    });
    EXPECT_EQ(services.modal_windows, (Names{"QV8A", "GL1A"}));
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_FALSE(exists("qvsys.slu"));
}

// A detail dialog of the lateral-torsional buckling wizard closed by its close box: no later
// dialog opens and qvsys.bel is not written.
TEST_F(CloseBox, DetailDialogEndsTheWizard) {
    qv.Typ_przekroju = "dipe";
    qv.Zwichrzenie = 1;
    qv.Wsk_zwich_x = 0;
    qv.Przypadek_stezenia = 1;  // "Belka bez stężeń"
    qv.Rodzaj_obciazenia = 0;   // linear moment: GM7, then GM6
    script<QV9>("QV9", [](QV9& w) {
        type(w.Text1[1], "4000");
        click(w.cmdOK);
    });
    script<GM3>("GM3", [](GM3& w) { click(w.cmdOK); });
    script<GM7>("GM7", [](GM7& w) {
        w.show();
        w.close();
    });
    script<GM6>("GM6", [](GM6& w) { click(w.cmdOK); });
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(services.modal_windows, (Names{"QV9", "GM3", "GM7"}));
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_FALSE(exists("qvsys.bel"));
}

}  // namespace
}  // namespace dialogs
