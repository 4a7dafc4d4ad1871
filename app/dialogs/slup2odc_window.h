#pragma once
// The two-segment column dialog Slup2odc: the length, second moment of area and axial force of
// the upper and the lower segment, the member's own segment from the current section and forces
// and the other one from the remembered values (slup2odc.h), with a picture of the column. Its
// compute button stores μ of the member's segment for the axis Os_ramy and writes qvsys.slu; its
// back button returns to the frame dialog GL1A without storing anything. Powrot_sl_2odc is 0 once
// the factor was computed and 1 otherwise (the frame dialog then stays open).
// The frame dialog opens it by name for the scheme it remembered (Schemat_wybrany, 6 to 9).
#include <array>
#include <optional>

#include "app/dialogs/dialog.h"
#include "app/dialogs/slup2odc.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class Slup2odc : public Dialog {
    Q_OBJECT
public:
    Slup2odc(core::QV11& qv, core::Context& ctx, QWidget* parent);

    void Form_Load();
    void cmdWroc_Click();
    void cmdOblicz_mi_Click();

    // ---- Controls (index 0 the upper segment, 1 the lower one) ----
    ui::PictureBox* Picture1 = nullptr;  // the stepped column
    std::array<QLabel*, 2> Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label6{}, Label7{};
    std::array<QLineEdit*, 2> Text1{}, Text2{}, Text3{};
    QPushButton* cmdWroc = nullptr;
    QPushButton* cmdOblicz_mi = nullptr;

private:
    void build_controls();

    std::optional<SchemeCase> case_;
};

}  // namespace dialogs
