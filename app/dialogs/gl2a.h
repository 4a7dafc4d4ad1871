#pragma once
// The brace dialog GL2A: one brace of the frame member after another (Label1 names the end,
// Label2 the brace), its length, its second moment of area (typed, or of a girder picked in GL3,
// which runs the girder engine) and the support of its far end. core::Pokaz_stezenie opens it for
// the first brace; it stays open until the last one, then writes qvsys.slu and closes. No Cancel.
#include <array>

#include "app/dialogs/dialog.h"
#include "app/dialogs/frame_bracing.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class ChoiceRow;

class GL2A : public Dialog {
    Q_OBJECT
public:
    GL2A(core::QV11& qv, core::Context& ctx, QWidget* parent);

    void Form_Load();
    void cmdObliczJ_Click();
    void chkObrot_Click();
    void cmdOK_Click();

    // ---- Controls ----
    QLabel* Label1 = nullptr;  // "Koniec 1" / "Koniec 2"
    QLabel* Label2 = nullptr;  // "Pierwsze stężenie" / "Drugie stężenie"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLineEdit*, 2> Text1{};  // length [mm], second moment of area [cm4]
    QPushButton* cmdObliczJ = nullptr;
    QCheckBox* chkObrot = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // "Przegub"
    QRadioButton* Option2 = nullptr;  // "Zamocowanie"
    std::array<ui::PictureBox*, 2> Picture1{};
    QPushButton* cmdOK = nullptr;
    ChoiceRow* supports = nullptr;

    const Stezenie& brace() const { return stezenie_; }

private:
    void build_controls();
    void show_brace();
    int support() const;

    Stezenie stezenie_;
    MomentyRygla rygiel_;
};

}  // namespace dialogs
