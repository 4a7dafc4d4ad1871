#pragma once
// The section properties window QV4: the drawing of the accepted section (outline, axes and scale
// bar), its largest wall thickness, area, second moments of area, section moduli, torsion modulus
// and weight per metre, as the section-properties engine computed them.
//
// The acceptance loads it (Form_Load reads qvsys.par, draws and prints) and shows it modeless,
// without an owner window; it is closed only by its OK, which takes the torsion modulus typed for
// a multi-branch member into WT_uzytk, warns about a welded channel stiffer about y than about x,
// and unloads the window. What is printed comes from qv4_content.h; this class places it.
#include <QWidget>
#include <array>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/section/qv4_content.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace section {

// Size of the window's working area in twips.
inline constexpr int kSzerokoscQV4 = 7560;
inline constexpr int kWysokoscQV4 = 3345;
// The drawing box Picture3, square.
inline constexpr int kRysunekQV4 = 2505;

class QV4 : public QWidget {
    Q_OBJECT
public:
    // A top-level window: no parent, so no owner.
    QV4(core::QV11& qv, core::Context& ctx);

    // The load: centres the window, reads qvsys.par, draws the section and prints its properties.
    // A qvsys.par that cannot be read leaves the window empty and returns the reason.
    core::StepResult Form_Load();
    // OK: beep, the typed torsion modulus, the welded channel's warning, unload.
    void cmdOK_Click();

    // ---- Controls ----
    ui::PictureBox* Picture3 = nullptr;  // the drawing
    QPushButton* cmdOK = nullptr;        // "O&K"
    QLabel* lblCiezar = nullptr;         // weight per metre
    std::array<QLabel*, 2> WTcm3{};      // 0 "cm3", 1 "(suma wskaźników gałęzi)   WT ="
    QLineEdit* WTText = nullptr;         // torsion modulus of a multi-branch member

    // The lines printed on the window by the last load, as printed.
    const std::vector<WierszQV4>& lines() const { return wiersze_; }
    // Help topic set by the load.
    int HelpContextID() const;

protected:
    // Enter is O&K.
    void keyPressEvent(QKeyEvent* event) override;
    // The window has no control box: the user closes it only by its OK.
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void print_lines(const std::vector<WierszQV4>& wiersze);

    core::QV11& qv_;
    core::Context& ctx_;
    ui::PictureBox* tlo_ = nullptr;  // the window's own surface that the lines are printed on
    std::vector<WierszQV4> wiersze_;
    bool zamykany_ = false;
};

}  // namespace section
