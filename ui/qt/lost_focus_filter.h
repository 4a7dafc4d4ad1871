#pragma once
// The toolkit's LostFocus event of a control: it runs when the user leaves the control for
// another control of the program. The opening of the control's own drop-down list is no loss of
// focus, and neither is the control being hidden by a handler.
#include <QObject>
#include <functional>

class QWidget;

namespace ui {

class LostFocusFilter : public QObject {
public:
    // Installs a filter on `control`, owned by it, that runs `lost`.
    static LostFocusFilter* install(QWidget* control, std::function<void()> lost);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LostFocusFilter(QObject* parent, std::function<void()> lost);
    std::function<void()> lost_;
};

}  // namespace ui
