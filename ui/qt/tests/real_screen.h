#pragma once
// A real X server for the tests that look at a window as a person sees it: an X virtual frame
// buffer (Xvfb, which scripts/install-deps installs) of the test program's own, 1280 × 1024 at 24
// bits, with no window manager, started at the first use and ended with the program; the one
// QApplication of the program (ui/qt/tests/qt_app.h) is made on it. Without Xvfb, or once the
// application exists on another platform, on_real_screen() is false and the test is skipped.
//
// What the screen shows over a window is read from the whole screen (the root window), not from
// the window: the window's own pixels are what it drew, whether or not it reached the screen, and
// a window read through another of the program's windows below it (as `xwd -id` does for a window
// lying wholly inside one of the same colour map) comes back black where it covers that one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/qt/tests/qt_app.h"

namespace ui::testing {

// The Xvfb program of the PATH; empty when there is none.
inline std::filesystem::path xvfb_program() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / "Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

// Starts Xvfb on a free display, which it chooses and writes to a pipe once it takes connections;
// the display's name (":7"), or empty when it could not be started within 30 s. The server ends
// when this program does (it is sent SIGTERM when its parent ends).
inline std::string start_x_server() {
    const std::filesystem::path xvfb = xvfb_program();
    if (xvfb.empty()) return {};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        // The display's number goes to descriptor 3; the server's own messages nowhere.
        if (fds[1] == 3)
            ::fcntl(3, F_SETFD, 0);
        else if (::dup2(fds[1], 3) < 0)
            ::_exit(1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, 30000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return {};
    }
    return ":" + number;
}

// Whether this program's windows show on a real screen: the X server started and the application
// made on it (at the first call).
inline bool on_real_screen() {
    static const bool started = [] {
        if (QCoreApplication::instance()) return false;
        const std::string display = start_x_server();
        if (display.empty()) return false;
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        application();
        return QGuiApplication::platformName() == QStringLiteral("xcb");
    }();
    return started;
}

// What the screen shows in the rectangle of a window (its inside, without a frame): the root
// window's pixels there.
inline QImage screen_pixels(const QWidget& window) {
    const QRect r = window.geometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the window draws, in the same form.
inline QImage drawn_pixels(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels two pictures have alike, 0 when their sizes differ.
inline double share_alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 alike = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) alike += (p[col] & 0xffffff) == (q[col] & 0xffffff);
    }
    return static_cast<double>(alike) / (static_cast<double>(x.width()) * x.height());
}

// Whether every pixel of a picture is black (an empty picture counts as black).
inline bool all_black(const QImage& image) {
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (p[col] & 0xffffff) return false;
    }
    return true;
}

}  // namespace ui::testing
