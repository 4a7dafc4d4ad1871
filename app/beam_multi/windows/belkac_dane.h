#pragma once
// The continuous beam's data window Belkac_dane ("Belka wieloprzęsłowa: DANE"): the total
// length, Jx and E, the kinds of the two ends, up to four intermediate supports (added and removed
// through the support dialog Belkappc), the loads with their add and edit windows (Belka_Pc,
// Belka_Mc, Belka_qc, Belka_edytPc, Belka_edytMc, Belka_edytqc), the sketch, and the computation
// that shows the results window Belka_wync. The node table comes from Belkac.cfg when the window
// opens and goes back there through the exit button (closing the window by its title bar keeps
// the file as it was); the loads stay in the calculator's state.
//
// A length that is not above 0 (an emptied box, 0, a text that is no number) is refused and the
// previous length shown again, before any support or load is touched. A shorter length removes the
// supports and moves the loads that lie past it, and says which. The loads kept from an earlier
// opening are not fitted to the length read from Belkac.cfg: a computation refuses a load off the
// beam, naming it, so that the user can set the length back.
#include <QDialog>
#include <functional>

#include "app/beam_multi/calculator_state.h"
#include "app/beam_single/windows/data_window_controls.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class PictureBox;
}

namespace beam_single {
class LiniaPozioma;
}

namespace beam_multi {

class Belkac_dane : public QDialog, public beam_single::KontrolkiDanych {
    Q_OBJECT
public:
    // `odblokuj_akceptacje` gives the main window's "Akceptacja przekroju" back after a computation
    // that failed with an error of the "other" kind.
    Belkac_dane(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                std::function<void()> odblokuj_akceptacje, QWidget* parent = nullptr);

    void Form_Load();
    void Text1_LostFocus();
    void cmdLewaP_Click();
    void cmdPrawaP_Click();
    void cmdDodajpp_Click();
    void cmdUsun_pp_Click();
    void cmdDodajP_Click();
    void cmdDodajq_Click();
    void cmdDodajM_Click();
    void cmdEdytP_Click();
    void cmdEdytq_Click();
    void cmdEdytM_Click();
    // The computation: belka1.bmp, both runs, belka2.bmp, the results window.
    void cmdOblicz_Click();
    // Writes Belkac.cfg and closes the window.
    void cmdExit_Click();

    // ---- Controls (beside those of KontrolkiDanych) ----
    ui::PictureBox* Picture1 = nullptr;
    beam_single::LiniaPozioma* Line1 = nullptr;
    QPushButton* cmdLewaP = nullptr;
    QPushButton* cmdPrawaP = nullptr;
    QPushButton* cmdDodajpp = nullptr;
    QPushButton* cmdUsun_pp = nullptr;

    // The supports' numbers as the sketch shows them.
    const NumeracjaPodpor& numeracja() const { return numeracja_; }

private:
    void build_controls();
    void connect_handlers();

    // The length box through the kernel's rule; false (after its message, with the kept length
    // shown again) when it is refused.
    bool take_length();
    // The sketch and the buttons after the node table or the loads changed.
    void redraw();
    void update_buttons();
    void show_message(const Komunikat& k) const;

    core::QV11& qv_;
    core::Context& ctx_;
    StanBelkiCiaglej& stan_;
    std::function<void()> odblokuj_akceptacje_;
    NumeracjaPodpor numeracja_;
};

}  // namespace beam_multi
