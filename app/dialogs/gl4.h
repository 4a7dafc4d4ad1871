#pragma once
// The end-moment dialog GL4 for the axis Os_ramy: the buckling case, the moment diagram with the
// applied moment printed on it, and the second moment of the interaction check (end_moments.h),
// or "Przypadek szczególny" without one. The interaction step of the check run opens it by name
// and writes qvsys.int after both axes. No Cancel.
#include "app/dialogs/dialog.h"
#include "app/dialogs/end_moments.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class GL4 : public Dialog {
    Q_OBJECT
public:
    GL4(core::QV11& qv, core::Context& ctx, QWidget* parent);

    void Form_Load();
    void optBM_Click();
    void optPS_Click();
    void cmdOK_Click();

    // ---- Controls ----
    QLabel* Label2 = nullptr;            // "Względem osi X" / "Y"
    ui::PictureBox* Picture1 = nullptr;  // the buckling case
    ui::PictureBox* Picture2 = nullptr;  // the moment diagram
    QLabel* Label1 = nullptr;            // "M"
    QLabel* Label5 = nullptr;            // β (the middle moment)
    QLabel* Label6 = nullptr;            // index 2 (the end moment)
    QRadioButton* optBM = nullptr;       // "Przypadek jak na obrazku, podaję"
    QRadioButton* optPS = nullptr;       // "Przypadek szczególny - nie określam"
    QLabel* Label3 = nullptr;            // the box's caption
    QLineEdit* Text1 = nullptr;          // the moment [kNm]
    QPushButton* cmdOK = nullptr;
    QLabel* znaki = nullptr;  // ours: which sign of M2 is single, which double curvature

private:
    void build_controls();
    void print_on_diagram(const WidokGL4& w);
};

}  // namespace dialogs
