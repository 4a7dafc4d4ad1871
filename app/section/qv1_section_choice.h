#pragma once
// The section choice of the main window QV1: the "&Przekrój" menus (catalogue families, tubes,
// welded and multi-branch sections), the section-type picture buttons and the profile pickers
// they open, the dimension boxes, the type pictures, the profile list, the restore of the last
// section into them, and Kontrola_przekroju over what they show. The facts per section type come
// from the type table (app/core/section_types.h); QV1 routes its handlers here; the controls are
// QV1's.
#include <QImage>
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/section/picker_request.h"
#include "app/section/section_validation.h"

class QComboBox;

namespace ui {
class PictureBox;
}

namespace section {

class QV1;
struct PlanOdtworzenia;

class WyborPrzekroju {
public:
    WyborPrzekroju(QV1& okno, core::QV11& qv, core::Context& ctx) : o_(okno), qv_(qv), ctx_(ctx) {}

    // Loads the image lists and connects the menus, the picture buttons, the key filter of the
    // boxes and the profile list.
    void connect_controls();

    // The Click of a section-type button (0..15).
    void Picture1_Click(int index);
    // The two steps of Kontrola_przekroju over the window's controls (section_validation.h).
    WynikKontroli check_section_entry();
    WynikKontroli Kontrola_przekroju(Przebieg przebieg);
    // What the restore of the last section shows (section_restore.h), applied to the controls.
    void apply_restore(const PlanOdtworzenia& plan);
    // Inserts the pipe steels "R", "R35", "R45", "12X" at positions 11 to 14 of the steel list.
    void add_pipe_steels();
    // Chooses `tekst` in a list that holds it, else writes it into the list's box.
    static void choose_text(QComboBox* lista, const QString& tekst);
    const ZadanieWybieraka& picker_request() const { return zadanie_wybieraka_; }

private:
    void connect_menus();
    void mnuPrzekroj_Click();
    void mnuWalcowany_Click();
    void shape_menu_opened(core::Integer ksztalt);
    void family_item_chosen(const core::TypPrzekroju& typ);
    void mnuKnroASTM_Click();
    void mnuRura_Click();
    void mnuSpawany_Click();
    void mnuWielog_Click();
    void mnuwxdt_Click();
    void mnuw2cx_Click();
    void mnuwxds_Click();
    void mnukato_Click();
    void mnuwrur_Click();
    void mnuw4ru_Click();
    void mnuw4kw_Click();
    void tube_member_menu(const core::TypPrzekroju& typ);
    void cmbProfil_LostFocus();

    int welded_button(int index);
    int multi_branch_button(int index);
    int angle_member_button(int index);
    void open_picker(ZadanieWybieraka zadanie);

    void show_boxes(std::span<const core::PoleWymiaru> pola);
    // Once the type and its profile are chosen: a box whose rule with the section's other parts
    // refuses what it shows gets a value the rule accepts (box_rules.h).
    void propose_boxes();
    void load_picture(ui::PictureBox* box, const std::string& plik);
    void show_picture(ui::PictureBox* box, const QImage& obrazek);
    QImage picture(const std::string& plik) const;
    // Picture k (from 1) of the section-type buttons' list and of the dimensioned sketches' list;
    // a list is read from its files on its first use.
    QImage button_list_picture(int k);
    QImage sketch_list_picture(int k);
    QImage list_picture(std::vector<QImage>& lista, int ile, std::string (*plik)(int), int k) const;
    void choose_pipe_steel_R35();
    PolaPrzekroju section_boxes() const;
    void show_refusal(const WynikKontroli& wynik);

    QV1& o_;
    core::QV11& qv_;
    core::Context& ctx_;
    ZadanieWybieraka zadanie_wybieraka_;
};

}  // namespace section
