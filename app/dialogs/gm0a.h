#pragma once
// The plastic reserve dialog GM0a, opened by the plastic-reserve step of the check run: the
// computed factors αpx and αpy, each to be lowered with its box or its scroll bar; OK closes once
// both are within their ranges (plastic_reserve.h). There is no Cancel.
#include <array>

#include "app/dialogs/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace dialogs {

class GM0a : public Dialog {
    Q_OBJECT
public:
    GM0a(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdZmniej_Click(int index);
    void HScroll1_Change(int index);
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 2> Label3{}, Label4{};  // α and its index px, py
    std::array<QLineEdit*, 2> Text1{};
    std::array<QScrollBar*, 2> HScroll1{};
    std::array<QPushButton*, 2> cmdZmniej{};
    QPushButton* cmdOK = nullptr;
};

}  // namespace dialogs
