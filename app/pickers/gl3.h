#pragma once
// The girder picker GL3: the girder that braces one end of a frame member, as a rolled profile
// (GL3's own whole-file lists), a round tube, a welded section, or a box or cross of two rolled
// profiles picked in GZ5C. OK checks the choice (girder_record.h), writes qvsys.reb, runs Bolvan
// (girder_run.h), shows its status once the window has hidden, and closes; the brace dialog GL2A
// then reads qvsys.ryg.
//
// GL3 removes qvsys.ryg when it opens, so only this opening's run can leave one. It has a close
// box, which cancels (the opener keeps its value); a failure of the run (file, program, time
// limit) is shown and OK works again. A run whose status says it failed is shown once the window
// has hidden, and the main window gets its buttons back (`odblokuj_QV1`), as after any failed
// engine run; the window closes all the same.
//
// "Wielogałęziowy" stays disabled, its tool tip saying why: Bolvan computes no multi-branch girder.
// Its handler and OK's refusal of such a girder stay, should anything choose it.
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/pickers/girder_run.h"
#include "app/pickers/gz5.h"
#include "app/pickers/picker_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace pickers {

// GL3's menus (gl3_layout.cpp).
std::span<const PozycjaMenu> gl3_menu();

class GL3 : public OknoWybieraka {
    Q_OBJECT
public:
    GL3(core::QV11& qv, core::Context& ctx, SilnikRygla silnik, std::function<void()> odblokuj_QV1,
        QWidget* parent = nullptr);
    ~GL3() override;

    // ---- Controls ----
    std::array<ui::PictureBox*, 9> Picture1{};  // the welded pictures, buttons
    ui::PictureBox* Picture2 = nullptr;         // the chosen welded or tube section
    QLabel* Label4 = nullptr;                   // "Wybierz:", or the box or cross of GZ5C's profile
    QComboBox* cmbProfil = nullptr;             // the rolled family's profiles
    std::array<QLabel*, 6> Label2{};            // captions of the boxes; Label2(0) the family's name
    std::array<QLineEdit*, 6> Text1{};          // dimensions in mm
    QPushButton* cmdOK = nullptr;
    std::vector<QImage> imlSzare;  // the nine welded pictures, in the order of Picture1

    // ---- Handlers ----
    void Form_Load();
    void mnuPrzekroj_Click();
    // A rolled family item (its menu item's name).
    void rolled_Click(std::string_view pozycja);
    void mnuRura_Click();
    void mnuSpawany_Click();
    void Picture1_Click(int index);
    void mnuWielog_Click();
    void cmbProfil_LostFocus();
    void cmdOK_Click();

    // What GZ5C needs of this window while it picks the profile of a box or cross.
    Otwierajacy opener_for_GZ5C() const;

    // The close box and Escape: nothing is computed; girder mode ends.
    void reject() override;

private:
    void build_controls(QWidget* area);
    void connect_handlers();
    // Fills the list with the family's whole catalogue file (GL3's own reader `Czytaj_wal`).
    void Czytaj_wal(const core::TypPrzekroju& rodzina);
    // The boxes of a tube or welded girder with their captions and default texts.
    void show_girder_boxes(const core::TypPrzekroju& typ);
    void show_message(const std::string& tekst, int styl, const std::string& podpis);

    core::QV11& qv_;
    core::Context& ctx_;
    SilnikRygla silnik_;
    std::function<void()> odblokuj_QV1_;
    section::ZadanieWybieraka zadanie_GZ5C_;
};

}  // namespace pickers
