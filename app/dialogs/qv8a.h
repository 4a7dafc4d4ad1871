#pragma once
// The buckling-length dialog QV8A: per axis a row of eight buckling cases (a picture and a button
// each), the buckling length and the factor μ; for seven welded types the torsional buckling
// length and its factor. OK stores them (buckling_lengths.h), opens the frame dialog GL1A by name
// for each frame axis, X before Y (Os_ramy), and writes qvsys.slu last; Cancel leaves Anulowano -1
// and stores nothing.
#include <array>

#include "app/dialogs/buckling_lengths.h"
#include "app/dialogs/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class ChoiceRow;

class QV8A : public Dialog {
    Q_OBJECT
public:
    QV8A(core::QV11& qv, core::Context& ctx, QWidget* parent);

    void Form_Load();
    void cmdMi_Click(int index);   // a case of the X row, its button or its picture
    void cmdMiy_Click(int index);  // a case of the Y row
    void cmdOK_Click();
    void cmdCancel_Click();
    // The close box is the Cancel.
    void close_box() override { cmdCancel_Click(); }

    // ---- Controls (index X 0, Y 1, torsion 2; case rows by case number) ----
    std::array<QLabel*, 3> Label1{}, Label2{}, Label3{};
    std::array<QLineEdit*, 3> Text1{}, Text2{};
    std::array<ui::PictureBox*, kPrzypadkiWyboczenia> Picture1{}, Picture2{};
    std::array<QPushButton*, kPrzypadkiWyboczenia> cmdMi{}, cmdMiy{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::array<ChoiceRow*, 2> rows{};  // the X and Y case rows

private:
    void build_controls();
    void show_case(int axis, const OsQV8A& os);
    PolaQV8A boxes() const;
};

}  // namespace dialogs
