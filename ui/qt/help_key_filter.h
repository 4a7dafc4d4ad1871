#pragma once
// F1 in every window of the program: the help page of the window's help context, which a window
// (or a control in it, as the main window's type picture) keeps in its "HelpContextID" property;
// a window without one opens the help's contents (context 0). One filter on the application
// answers F1 in each window alike, the dialogs and the toolkit's own windows included, from the
// control with the focus, whose key the boxes' key filters let through.
#include <QObject>

class QWidget;

namespace ui {

class Services;

// The help context of a control: the "HelpContextID" of the control or of the nearest of its
// parents up to its window that has one; 0 when none has.
int help_context_of(const QWidget& control);

class HelpKeyFilter : public QObject {
public:
    explicit HelpKeyFilter(Services& services);
    ~HelpKeyFilter() override;

    // Installs the filter on the application; it comes off when the filter goes.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& services_;
};

}  // namespace ui
