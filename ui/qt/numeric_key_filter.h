#pragma once
// The key filter of the numeric boxes: digits, "-", "+", ".", "," and Backspace reach the box;
// any other key that types a character (letters, Enter, Escape, Ctrl+V ...) is dropped with a
// beep. Keys that type nothing (arrows, Tab, Delete, Home, End, Shift ...) pass, as they never
// reached the toolkit's key-press handler. The filter checks single keys only: whether the text
// is a number is decided when it is read.
#include <QObject>
#include <functional>

class QLineEdit;

namespace ui {

class Services;

class NumericKeyFilter : public QObject {
public:
    // What Enter does in the box: beep as any other key the box does not take (the numeric boxes
    // of the forms), or reach the window and press its default button (a dialog of one box).
    enum class Enter { Beeps, PressesDefault };

    explicit NumericKeyFilter(std::function<void()> beep, QObject* parent = nullptr,
                              Enter enter = Enter::Beeps);

    // Installs a filter on the box, owned by it.
    static NumericKeyFilter* install(QLineEdit* box, std::function<void()> beep);
    static NumericKeyFilter* install(QLineEdit* box, Services& services, Enter enter = Enter::Beeps);

    // True for the characters a numeric box takes.
    static bool accepts(char32_t character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> beep_;
    Enter enter_;
};

}  // namespace ui
