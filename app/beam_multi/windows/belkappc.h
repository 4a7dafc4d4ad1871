#pragma once
// The support dialog Belkappc of the continuous beam's data window: a distance of a new
// intermediate support [mm] (mode 1) or the number of one to remove (mode 2). "O&K" leaves the
// typed value (and, removing, its whole part as the number) in the calculator's state;
// "Zrezygnuj", Escape and closing the window by its title bar all leave mode 3, so the data
// window changes nothing.
#include <QDialog>

#include "app/beam_multi/calculator_state.h"
#include "app/core/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace beam_multi {

class Belkappc : public QDialog {
    Q_OBJECT
public:
    Belkappc(StanBelkiCiaglej& stan, core::Context& ctx, QWidget* parent = nullptr);

    // Caption and prompt by the mode the data window set.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    StanBelkiCiaglej& stan_;
    core::Context& ctx_;
};

}  // namespace beam_multi
