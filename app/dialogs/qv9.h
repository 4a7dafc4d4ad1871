#pragma once
// The bracing-case dialog QV9 ("Zwichrzenie (1)"), the wizard's first: five cases, each a picture
// with its button under it, of which the section offers some ("Inny" always), and the length of
// lateral-torsional buckling. OK and Cancel as lateral_buckling.h says.
#include <array>

#include "app/dialogs/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class ChoiceRow;

class QV9 : public Dialog {
    Q_OBJECT
public:
    QV9(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdZw1_Click(int index);  // the button or its picture
    void cmdOK_Click();
    void cmdCancel_Click();
    // The close box is the Cancel.
    void close_box() override { cmdCancel_Click(); }

    std::array<ui::PictureBox*, 5> Picture1{};
    std::array<QPushButton*, 5> cmdZw1{};
    QLabel* Label2 = nullptr;  // the axis of bending
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;           // the subscript of L
    std::array<QLineEdit*, 2> Text1{};  // Text1(1) the length; there is no Text1(0)
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    ChoiceRow* row = nullptr;

private:
    // The button underlined among those shown, -1 none.
    int marked_shown() const;
};

}  // namespace dialogs
