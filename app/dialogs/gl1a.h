#pragma once
// The frame-member dialog GL1A for the axis Os_ramy: the restraint scheme of the member's ends
// (pictures 0 to 2 within the design standard, 6 to 9 outside it) and the number of braces at
// each end. OK opens the two-segment column Slup2odc by name for a scheme outside the standard
// (and stays open when the user comes back from it), or the braces one after another through
// core::Pokaz_stezenie (GL2A); it closes once they are done. No Cancel.
#include <array>

#include "app/dialogs/dialog.h"
#include "app/dialogs/frame_bracing.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dialogs {

class ChoiceRow;

class GL1A : public Dialog {
    Q_OBJECT
public:
    GL1A(core::QV11& qv, core::Context& ctx, QWidget* parent);

    void Form_Load();
    void Picture2_Click(int index);
    void cmdOK_Click();

    // ---- Controls ----
    QLabel* Label1 = nullptr;                    // "Względem osi X" / "Y"
    QLabel* Label2 = nullptr;                    // "Poza zakresem PN-B-03200"
    std::array<ui::PictureBox*, 10> Picture2{};  // schemes 0, 1, 2, 6 to 9; 4 empty; 3, 5 none
    QGroupBox* fraGorar = nullptr;
    QRadioButton* Option1 = nullptr;  // "Jedno" at end 1
    QRadioButton* Option2 = nullptr;  // "Dwa"
    QGroupBox* fraDolr = nullptr;
    QRadioButton* Option3 = nullptr;  // "Jedno" at end 2
    QRadioButton* Option4 = nullptr;  // "Dwa"
    QPushButton* cmdOK = nullptr;
    ChoiceRow* schemes = nullptr;

    const StanGL1A& state() const { return stan_; }

private:
    void build_controls();
    void show_state();
    void read_options();

    StanGL1A stan_;
};

}  // namespace dialogs
