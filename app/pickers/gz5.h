#pragma once
// The catalogue profile pickers GZ5A, GZ5B and GZ5C: one window, three variants
// (picker_variants.h). The opener enables one family menu; a family item fills the list from
// the family's catalogue and records the family; OK records the row of the entry the list's text
// names, by the main window's rule (core::entry_named), and writes the opener's profile label
// (profile_pick.h holds what is recorded).
//
// The window is modal over its opener. It has a close box, which cancels: the opener then finds
// no profile chosen (cancel_profile). A catalogue that is missing or short shows the loader's
// message naming the file, and the list stays empty.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/pickers/picker_dialog.h"
#include "app/pickers/picker_variants.h"
#include "app/section/picker_request.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace pickers {

// What a picker needs of the window that opened it: QV1 for GZ5A and GZ5B, GL3 for GZ5C.
struct Otwierajacy {
    section::ZadanieWybieraka zadanie;  // Label1, the family menu to enable, the picture
    // The opener's profile label (QV1.Label4, GL3.Label4): its caption now, and setting it (and
    // showing it with `pokaz`; otherwise it stays shown or hidden as it was).
    std::function<std::string()> etykieta;
    std::function<void(const std::string& podpis, bool pokaz)> ustaw_etykiete;
    // Empties the main window's profile list (the loaders' side effect in member mode); may be
    // empty when there is no main window.
    std::function<void()> oproznij_liste_QV1;
};

class GZ5 : public OknoWybieraka {
    Q_OBJECT
public:
    GZ5(core::QV11& qv, core::Context& ctx, const WariantWybieraka& wariant, Otwierajacy otwierajacy,
        QWidget* parent = nullptr);
    ~GZ5() override;

    const WariantWybieraka& wariant() const { return wariant_; }
    // The family whose list is shown; empty after the load.
    const std::string& Kod_rodziny() const { return Kod_rodziny_; }

    // ---- Controls ----
    QLabel* Label1 = nullptr;  // the opener's prompt, "Wybierz:" once a family is chosen
    QLabel* Label2 = nullptr;  // the family's title
    QComboBox* cmbProfil = nullptr;
    ui::PictureBox* Picture1 = nullptr;  // the section type's picture, from the opener
    QPushButton* cmdOK = nullptr;

    // ---- Handlers ----
    // The load: no family, the window centred, the member's section described (its caption
    // prefix, and the main window's Label4).
    void Form_Load(const std::function<void(const std::string&)>& podpis_QV1 = {});
    // The opener's part before it shows the window: the prompt, the family menu, the angle
    // families, the picture.
    void prepare_for_opener();
    // A top menu opens: the prompt goes.
    void top_menu_Click();
    // A family item (its menu item's name).
    void family_Click(std::string_view pozycja);
    void mnuKnroASTM_Click();
    void cmdOK_Click();
    // The close box and Escape: nothing is chosen (cancel_profile).
    void reject() override;

private:
    void build_controls(QWidget* area);
    void build_menus();
    void connect_handlers();
    void clear_list_and_title(const QString& tytul);

    core::QV11& qv_;
    core::Context& ctx_;
    const WariantWybieraka& wariant_;
    Otwierajacy otwierajacy_;
    std::string Kod_rodziny_;
};

// The picker `wariant` as its opener loads it: created, loaded (`podpis_QV1` takes the main
// window's caption the load describes; may be empty), prepared for the opener, not yet shown.
std::unique_ptr<GZ5> load_GZ5(core::QV11& qv, core::Context& ctx, const WariantWybieraka& wariant,
                              Otwierajacy otwierajacy, QWidget* parent,
                              const std::function<void(const std::string&)>& podpis_QV1 = {});

}  // namespace pickers
