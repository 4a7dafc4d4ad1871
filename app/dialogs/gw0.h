#pragma once
// The branch-bracing dialog GW0 ("Stężenia gałęzi") of a multi-branch member: battens or lacing
// as the main window's options chose (Rodzaj_stezen); branch_bracing.h holds its calculation.
#include <array>

#include "app/dialogs/dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class ChoiceRow;
struct PoleSymetrii;

class GW0 : public Dialog {
    Q_OBJECT
public:
    GW0(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdSkr_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    // The close box is the Cancel.
    void close_box() override { cmdCancel_Click(); }

    std::array<ui::PictureBox*, 3> Picture1{};
    std::array<QPushButton*, 3> cmdSkr{};
    std::array<QLabel*, 3> Label7{};  // the batten rule
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    std::array<QLineEdit*, 3> Text1{};
    QCheckBox* chkStezenia = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    ChoiceRow* row = nullptr;

private:
    void apply(const PoleSymetrii& s);
};

}  // namespace dialogs
