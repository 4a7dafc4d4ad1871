#pragma once
// The configuration window GZ3: results language, printing (black-and-white or colour, left
// margin, first page number), project title, welding, the stiffness of multi-branch members and
// of crosses of tees, and whether it opens at the next start. Modeless above the main window, no
// close box, left only through "O&K". Its load shows the stored settings (read afresh from
// qvsys.cfg, nothing else); its OK takes the choices, writes the configuration, loads the report
// texts of the chosen language and has the section accepted again (gz3_settings.h decides).
// F1 shows the help page of the window's help context.
#include <QDialog>
#include <array>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/section/gz3_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace ui {
class PictureBox;
}

namespace section {

class QV1;

class GZ3 : public QDialog {
    Q_OBJECT
public:
    // `glowne` is the main window (its "&Dalej..." waits for a new acceptance after OK); it is
    // also the window's owner. May be null in tests of the window alone.
    GZ3(core::QV11& qv, core::Context& ctx, QV1* glowne = nullptr);

    // Centres the window, sets its caption, rereads the stored settings and shows them.
    void Form_Load();
    void cmdOK_Click();
    // The window's help context (none of its own: F1 shows the help's contents).
    int HelpContextID() const;

    // What the controls now hold, as the OK takes it.
    WyborKonfiguracji choices() const;

    // ---- Controls ----
    QCheckBox* Check1 = nullptr;             // "Nie wyświetlaj tego okna przy następnym uruchomieniu"
    QGroupBox* Frame_jezyk = nullptr;        // "Język wyników"
    QRadioButton* optPL = nullptr;           // "Polski"
    QRadioButton* optP2 = nullptr;           // "Polski bez ogonków"
    QRadioButton* optGB = nullptr;           // "Angielski"
    QRadioButton* optFr = nullptr;           // "Francuski", disabled
    QGroupBox* Frame_drukarka = nullptr;     // "Drukarka"
    QRadioButton* Option1 = nullptr;         // "Czarno-biała"
    QRadioButton* Option2 = nullptr;         // "Kolorowa"
    QLabel* lblMargines = nullptr;           // "Lewy margines"
    QSlider* Slider1 = nullptr;              // left margin [mm]
    QLabel* lblNumer = nullptr;              // "Zacznij numerację drukowanych stron od"
    QLineEdit* Text1 = nullptr;              // first page number
    QLabel* Label1 = nullptr;                // the printer's font, hidden
    QComboBox* Combo1 = nullptr;             // the printer's fonts, hidden
    QLabel* lblTytul = nullptr;              // "Nazwa (tytuł) projektu:"
    QLineEdit* Text2 = nullptr;              // project title
    QGroupBox* Frame_spawanie = nullptr;     // "Rodzaj spawania"
    std::array<QRadioButton*, 2> Option3{};  // "Ręczne", "Mechaniczne"
    QGroupBox* Frame_wielog = nullptr;       // "Sztywność elementów wielogałęziowych"
    std::array<QRadioButton*, 2> optSztyw_wielog{};  // items 0, 1
    QGroupBox* Frame_krzyz = nullptr;                // "Sztywność krzyżaków z dwuteówek"
    std::array<QRadioButton*, 3> optSztyw_krzyz{};   // items 1, 2 (item 0 unused)
    QGroupBox* Frame_rury = nullptr;                 // torsional stiffness of thin-walled tubes
    std::array<QRadioButton*, 2> optRury{};          // " wg wzoru jak", " wg wzoru:"
    QLabel* lblInneRury = nullptr;                   // "dla innych rur:"
    std::array<ui::PictureBox*, 2> Picture1{};       // the two formulas
    QGroupBox* Frame_standard = nullptr;             // "Standard", hidden
    QPushButton* cmdOK = nullptr;                    // "O&K"

protected:
    // Escape does not close the window: only "O&K" does.
    void reject() override {}

private:
    void build_controls();
    void show_choices(const WyborKonfiguracji& wybor);
    void show_printer_fonts();

    core::QV11& qv_;
    core::Context& ctx_;
    QV1* glowne_;
};

}  // namespace section
