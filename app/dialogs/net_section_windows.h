#pragma once
// The net-section dialogs: GW3 ("Osłabienie otworami") walks the hole pattern GW4 ("Rozmieszczenie
// otworów") over the walls of the section, one GW4 per pass, so each wall starts from the one
// before; GW2 ("Osłabienie mimośrodowym zamocowaniem") asks the connected part and the connection
// kind and opens GW4 for the bolt pattern. net_section.h holds their calculation.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/dialog.h"
#include "app/dialogs/net_section.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class ChoiceRow;

class GW4 : public Dialog {
    Q_OBJECT
public:
    GW4(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void Command1_Click(int index);
    // Stores the wall's row and hides the dialog (whoever opened it destroys it).
    void cmdOK_Click();
    // What GW3 shows of the wall once OK stored it; empty until then.
    const std::optional<PodsumowanieGW4>& summary() const { return summary_; }
    // Shows the dialog for the wall Nr_scianki and returns when OK stored it.
    void show_wall();

    QLabel* Label1 = nullptr;  // "Ścianka nr  n"
    ui::PictureBox* Picture2 = nullptr;
    std::array<ui::PictureBox*, 2> Picture1{};
    std::array<QPushButton*, 2> Command1{};
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QCheckBox* chkOtwyp = nullptr;
    QPushButton* cmdOK = nullptr;
    ChoiceRow* row = nullptr;

private:
    std::optional<PodsumowanieGW4> summary_;
    std::vector<exchange::WallForHoles> sciany_;  // the section's walls, read on load
};

// How the opener of GW4 shows it: modal in the program; a test's handler types and clicks.
using ShowGW4 = std::function<void(GW4&)>;

class GW3 : public Dialog {
    Q_OBJECT
public:
    GW3(core::QV11& qv, core::Context& ctx, QWidget* parent);
    // A section type outside the wall table: its message, Anulowano -1, and the dialog closes.
    void Form_Load();
    void cmdPoczatek_Click();
    void cmdKorekta_Click();
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    QPushButton* cmdPoczatek = nullptr;
    std::array<QLabel*, 12> Label2{}, Label3{}, Label4{};
    QLabel* Label5 = nullptr;
    std::array<QCheckBox*, 12> chkKor{};
    QPushButton* cmdKorekta = nullptr;
    QPushButton* cmdOK = nullptr;
    ShowGW4 GW4_shown;

private:
    void ask_wall(GW4& gw4, int n);
    std::unique_ptr<GW4> make_GW4();
    int scianki_ = 0;
    std::string obraz_;
};

class GW2 : public Dialog {
    Q_OBJECT
public:
    GW2(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void Command3_Click(int index);  // the button or its picture
    void cmdOK_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> optTyppolacz{};
    std::array<ui::PictureBox*, 2> Picture1{};
    std::array<QPushButton*, 2> Command3{};
    QPushButton* cmdOK = nullptr;
    ChoiceRow* row = nullptr;
    ShowGW4 GW4_shown;
};

}  // namespace dialogs
