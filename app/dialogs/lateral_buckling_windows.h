#pragma once
// The detail dialogs of the lateral-torsional buckling wizard: load type GM3, diaphragm GM2, load
// position GM4, end restraint GM6, moment at the other end GM7, critical moment GM9 and welding
// kind GM5. None has a Cancel: each closes by an accepted OK (lateral_buckling_details.h).
#include <array>

#include "app/dialogs/dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class ChoiceRow;

class GM3 : public Dialog {
    Q_OBJECT
public:
    GM3(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdObc_Click(int index);  // the button or its picture
    void cmdOK_Click();

    std::array<ui::PictureBox*, 5> Picture1{};
    std::array<QPushButton*, 5> cmdObc{};
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    ChoiceRow* row = nullptr;
};

class GM2 : public Dialog {
    Q_OBJECT
public:
    GM2(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();

    ui::PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class GM4 : public Dialog {
    Q_OBJECT
public:
    GM4(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    // OK also saves the picture shown as Gzsys.bmp (the report embeds it); a missing picture
    // saves the empty box, never an earlier run's sketch.
    void cmdOK_Click();

    ui::PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class GM6 : public Dialog {
    Q_OBJECT
public:
    GM6(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdWarB_Click(int index);
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 3> cmdWarB{};
    ChoiceRow* row = nullptr;  // the buttons alone, no pictures
    QPushButton* cmdOK = nullptr;
};

class GM7 : public Dialog {
    Q_OBJECT
public:
    GM7(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();

    ui::PictureBox* Picture1 = nullptr;
    QLabel* Label2 = nullptr;  // M1
    QLabel* Label1 = nullptr;  // the question
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class GM9 : public Dialog {
    Q_OBJECT
public:
    GM9(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();

    QLabel* Label2 = nullptr;  // M1
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class GM5 : public Dialog {
    Q_OBJECT
public:
    GM5(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void Option1_Click(int index);
    void cmdOK_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};  // "Ręczne" in the frame, "Mechaniczne" beside it
    QPushButton* cmdOK = nullptr;
};

}  // namespace dialogs
