#pragma once
// For the start-up benchmark only (bench/startup): when the environment names KASTREL_FIRST_PAINT,
// a window watched here prints its size ("<width> <height>" in pixels, one line on standard
// output) once its first paint is complete, and the program ends at once, writing no file. Without
// the variable nothing is watched. Header only, so that the benchmark's empty window reports the
// same moment the same way without linking the program's libraries.
//
// The window's first paint event starts its first frame; the window and its controls are then
// painted and the frame flushed in one go. The frame is complete when the program next handles an
// event of anything outside the window (another window's, or the call posted at the first paint,
// whichever comes first).
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace ui {

class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painting_) {
            if (watched == window_ && event->type() == QEvent::Paint) {
                painting_ = true;
                QCoreApplication::instance()->installEventFilter(this);
                QMetaObject::invokeMethod(
                    this, [this] { done(); }, Qt::QueuedConnection);
            }
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) done();
        return false;
    }

private:
    void done() const {
        std::printf("%d %d\n", window_->width(), window_->height());
        std::fflush(stdout);
        _exit(0);
    }

    QWidget* window_;
    bool painting_ = false;
};

// Ends the program after the first paint of `window` when KASTREL_FIRST_PAINT is set.
inline void exit_after_first_paint(QWidget& window) {
    if (std::getenv("KASTREL_FIRST_PAINT")) window.installEventFilter(new FirstPaintExit(&window));
}

}  // namespace ui
