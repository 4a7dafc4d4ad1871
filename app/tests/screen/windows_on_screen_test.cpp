// The program's windows as the screen shows them, on an X server of this test program's own
// (ui/qt/tests/real_screen.h): each window of a user's way through the frame dialogs and the
// single-span calculator, opened by the program as the user opens it (message boxes included,
// shown by the program's own services), is on the screen as it draws itself, and not black.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/program_windows.h"
#include "app/tests/program_session.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/qt/tests/real_screen.h"

namespace {

namespace fs = std::filesystem;
using ui::testing::all_black;
using ui::testing::drawn_pixels;
using ui::testing::screen_pixels;
using ui::testing::share_alike;

// The program started as app::run starts it, with the services that show Qt's own message boxes.
struct ScreenSession {
    explicit ScreenSession(const fs::path& folder)
        : services(nullptr, (folder / "help").string()), ctx{folder, services, support::Locale::point()} {
        app::register_windows(qv, ctx, okna);
        started =
            app::start(qv, ctx, okna, [this](QWidget* main_window) { services.set_parent(main_window); });
    }
    ui::QtServices services;
    core::Context ctx;
    core::QV11 qv;
    app::OknaProgramu okna;
    bool started = false;
};

// How a window showed: the share of the screen's pixels over it that are what it draws, and
// whether they were all black.
struct Seen {
    double alike = 0;
    bool black = true;
};

// Waits up to 5 s for the screen to show the window as it draws itself (its first frame may still
// be on its way) and says how it showed in the end. The screen's picture is saved under
// KASTREL_SCREENSHOT_DIR, for a person to look at.
Seen look_at(QWidget& window, const char* file) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    Seen seen;
    QImage screen;
    for (int waited = 0; waited <= 5000; waited += 50) {
        screen = screen_pixels(window);
        seen = {share_alike(screen, drawn_pixels(window)), all_black(screen)};
        // Everything but a text cursor blinking in a box.
        if (seen.alike > 0.99) break;
        QTest::qWait(50);
    }
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        screen.save(QString::fromStdString((fs::path(dir) / file).string()));
    return seen;
}

void expect_on_screen(QWidget& window, const char* file) {
    SCOPED_TRACE(file);
    const Seen seen = look_at(window, file);
    EXPECT_FALSE(seen.black);
    EXPECT_GT(seen.alike, 0.95);
}

// The modal window on top once it is shown: the one of that object name, or a message box when
// the name is empty; null when none came within 10 s.
QWidget* modal_window(const char* name = "") {
    for (int waited = 0; waited <= 10000; waited += 20) {
        QWidget* w = QApplication::activeModalWidget();
        const bool wanted = *name ? w && w->objectName() == QString::fromLatin1(name)
                                  : qobject_cast<QMessageBox*>(w) != nullptr;
        if (wanted && w->isVisible()) return w;
        QTest::qWait(20);
    }
    ADD_FAILURE() << "no window " << (*name ? name : "(message box)") << " came up";
    return nullptr;
}

// The lines a message box lays its text out in: its label's text wrapped at the label's width in
// its font, as the label draws it, each line with its blanks as plain blanks.
std::vector<std::string> box_lines(QWidget* box) {
    std::vector<std::string> lines;
    auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    if (!label) {
        ADD_FAILURE() << "no text in the message box";
        return lines;
    }
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        QString shown = text.mid(line.textStart(), line.textLength());
        shown.replace(QChar(0x00a0), QLatin1Char(' '));
        lines.push_back(shown.trimmed().toStdString());
    }
    layout.endLayout();
    return lines;
}

template <class T = QPushButton>
T* control(QWidget* window, const char* name) {
    T* c = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) ADD_FAILURE() << "no control " << name;
    return c;
}

// Runs `next` once the event loop runs again: in the modal loop of the window the next click opens.
void then(std::function<void()> next) { ui::testing::when_idle(std::move(next)); }

// Should a step go wrong, the windows it left open are closed by their close boxes after a
// minute, so that the test ends and says what it saw.
class Watchdog {
public:
    Watchdog() {
        QTimer::singleShot(60000, &guard_, [this] {
            timer_.callOnTimeout([] {
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
            });
            timer_.start(100);
        });
    }

private:
    QObject guard_;
    QTimer timer_;
};

class WindowsOnScreen : public app_testing::ProgramFolder {
protected:
    void SetUp() override {
        if (!ui::testing::on_real_screen()) GTEST_SKIP() << "no X server (Xvfb) to show the windows on";
        ProgramFolder::SetUp();
        run_mode(0);
        config_line(3, "1");  // no configuration window at the start
    }
};

// A window that has not drawn itself is told apart from one that has: the screen over it keeps
// what was there, not what it draws.
TEST_F(WindowsOnScreen, AWindowThatDoesNotDrawIsToldApart) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.setStyleSheet(QStringLiteral("background: rgb(255, 255, 192)"));
    window.setUpdatesEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    EXPECT_LT(share_alike(screen_pixels(window), drawn_pixels(window)), 0.5);
    window.setUpdatesEnabled(true);
    expect_on_screen(window, "drawing_window.png");
}

// Buckling lengths, a non-sway frame member about X: "Sztywność elementu ramy" over the buckling
// window, then the first brace "Usztywnienia elementu ramy" over both, and its message for boxes
// left empty over the three.
TEST_F(WindowsOnScreen, TheFrameDialogsAndTheirMessages) {
    ScreenSession s(folder_.path());
    ASSERT_TRUE(s.started);
    expect_on_screen(*s.okna.QV1, "QV1.png");
    s.qv.Wyboczenie_ost = {3000, 2, 3000, 2, 3000, 1000};
    Watchdog watchdog;
    then([] {
        QWidget* qv8a = modal_window("QV8A");
        if (!qv8a) return;
        expect_on_screen(*qv8a, "QV8A.png");
        control(qv8a, "cmdMi(7)")->click();  // "Nieprzechyłowy element ramy"
        then([] {
            QWidget* gl1a = modal_window("GL1A");
            if (!gl1a) return;
            EXPECT_EQ(gl1a->windowTitle(), QStringLiteral("Sztywność elementu ramy"));
            expect_on_screen(*gl1a, "GL1A.png");
            then([] {
                QWidget* gl2a = modal_window("GL2A");
                if (!gl2a) return;
                EXPECT_EQ(gl2a->windowTitle(), QStringLiteral("Usztywnienia elementu ramy"));
                expect_on_screen(*gl2a, "GL2A.png");
                then([gl2a] {
                    QWidget* box = modal_window();
                    if (!box) return;
                    expect_on_screen(*box, "GL2A_message.png");
                    static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                    // The brace window's close box ends the run.
                    then([gl2a] { gl2a->close(); });
                });
                control(gl2a, "cmdOK")->click();  // the boxes empty: a message
            });
            control(gl1a, "cmdOK")->click();
        });
        control(qv8a, "cmdOK")->click();
    });
    s.services.show_modal("QV8A");
    EXPECT_EQ(s.qv.Anulowano, core::kTak);
}

// The point-force dialog's refusal of a force beyond any structure, over the dialog: titled with the
// program's name as every other box, and each number of its range on one line of the box (the box
// broke "1 000 000" after its "1").
TEST_F(WindowsOnScreen, ThePointForceRefusalKeepsItsNumbersWhole) {
    ScreenSession s(folder_.path());
    ASSERT_TRUE(s.started);
    s.qv.Sila_na_srodnik = core::kTak;
    Watchdog watchdog;
    std::string title;
    std::vector<std::string> lines;
    then([&title, &lines] {
        QWidget* qv7 = modal_window("QV7");
        if (!qv7) return;
        expect_on_screen(*qv7, "QV7.png");
        control<QLineEdit>(qv7, "Text1(0)")->setText(QStringLiteral("2000000"));
        control<QLineEdit>(qv7, "Text1(1)")->setText(QStringLiteral("100"));
        then([&title, &lines, qv7] {
            QWidget* box = modal_window();
            if (!box) return;
            expect_on_screen(*box, "QV7_message.png");
            title = box->windowTitle().toStdString();
            lines = box_lines(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            then([qv7] { control(qv7, "cmdCancel")->click(); });
        });
        control(qv7, "cmdOK")->click();
    });
    s.services.show_modal("QV7");
    EXPECT_EQ(title, "Kastrel 2007");
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    EXPECT_GT(lines.size(), 1u) << joined;  // the box wraps this text
    for (const char* number : {"2 000 000 kN", "-1 000 000 do", "1 000 000 kN."})
        EXPECT_NE(joined.find(number), std::string::npos) << number << " in:\n" << joined;
    EXPECT_EQ(s.qv.Anulowano, core::kTak);
}

// The single-span calculator: its data window, the force's window over it, and the message that
// lists the loads a shorter span leaves out, raised as the span box is left with Tab.
TEST_F(WindowsOnScreen, TheSingleSpanBeamAndItsCutLoadsMessage) {
    ScreenSession s(folder_.path());
    ASSERT_TRUE(s.started);
    Watchdog watchdog;
    std::string message;
    then([&message] {
        QWidget* dane = modal_window("Belka_dane");
        if (!dane) return;
        expect_on_screen(*dane, "Belka_dane.png");
        auto* span = control<QLineEdit>(dane, "Text1");
        span->setText(QStringLiteral("6000"));
        then([] {
            QWidget* sila = modal_window("Belka_P");
            if (!sila) return;
            expect_on_screen(*sila, "Belka_P.png");
            control<QLineEdit>(sila, "Text1")->setText(QStringLiteral("10"));
            control<QLineEdit>(sila, "Text2")->setText(QStringLiteral("5000"));
            control(sila, "cmdOK")->click();
        });
        control(dane, "cmdDodajP")->click();
        // A shorter span typed and the box left with Tab, as a user does.
        dane->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dane, 5000));
        span->setFocus();
        span->setText(QStringLiteral("3000"));
        then([&message] {
            QWidget* box = modal_window();
            if (!box) return;
            // As read: the blanks that keep a number on one line are no-break spaces.
            message =
                static_cast<QMessageBox*>(box)->text().replace(QChar(0x00a0), QLatin1Char(' ')).toStdString();
            expect_on_screen(*box, "Belka_dane_message.png");
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(span, Qt::Key_Tab);
        control(dane, "cmdExit")->click();
    });
    s.okna.QV1->menu_item(QStringLiteral("mnuBelka1"))->trigger();
    EXPECT_EQ(message,
              "Na belce o rozpiętości 3 000 mm nie mieszczą się wszystkie obciążenia:\n"
              "- siła nr 1 (a = 5 000 mm) usunięta.");
}

}  // namespace
