#pragma once
// The configuration window GZ3 as the start-up opens it: modeless above the main window, no
// close box, left only through "O&K". For now it carries its caption, the check box that keeps
// it from opening at the next start, and "O&K", which takes that box into Bez_konfiguracji and
// closes the window; the settings it offers (language, printing, title, welding, stiffness) and
// the configuration's saving and re-reading on OK come with the configuration window itself.
#include <QDialog>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QCheckBox;
class QPushButton;

namespace section {

class GZ3 : public QDialog {
    Q_OBJECT
public:
    GZ3(core::QV11& qv, core::Context& ctx, QWidget* parent = nullptr);

    // Centres the window, sets its caption and shows Bez_konfiguracji in Check1.
    void Form_Load();
    void cmdOK_Click();

    QCheckBox* Check1 = nullptr;   // "Nie wyświetlaj tego okna przy nastepnym uruchomieniu"
    QPushButton* cmdOK = nullptr;  // "O&K"

protected:
    // Escape does not close the window: only "O&K" does.
    void reject() override {}

private:
    core::QV11& qv_;
    core::Context& ctx_;
};

}  // namespace section
