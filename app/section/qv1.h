#pragma once
// The main window QV1: steel grade, section choice and dimensions, forces, check kind and the
// two action buttons "Akceptacja przekroju" and "&Dalej...". It stays open for the whole run.
//
// This class holds the window's controls and menus as the rest of the program names them, at
// their places and in their initial states. What each control and menu item does is added by
// the section choice, acceptance, force input, check run and exit code, which connect to the
// controls and menu items named here; until then nothing is connected.
#include <array>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QString>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ui {
class PictureBox;
}

namespace section {

// Window colours.
inline constexpr QRgb kTloQV1 = 0xFF80FF80;           // light green, RGB 128, 255, 128
inline constexpr QRgb kTloPrzyciskow = 0xFFC0C0C0;    // picture buttons, RGB 192, 192, 192
inline constexpr QRgb kKolorLabel3 = 0xFF0000C0;      // dark blue, RGB 0, 0, 192

// Size of the window's working area in twips (the menu bar and the frame lie outside it).
inline constexpr int kSzerokoscQV1 = 11400;
inline constexpr int kWysokoscQV1 = 7410;

class QV1 : public QMainWindow {
    Q_OBJECT
public:
    QV1(core::QV11& qv, core::Context& ctx, QWidget* parent = nullptr);

    // The menu item or menu of that name (mnuHEB, mnuPrzekroj, mnuKoniec ...); nullptr if none.
    QAction* menu_item(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // ---- Controls ----
    std::array<QLabel*, 1> Label1{};            // "Stal"
    QComboBox* CmbStal = nullptr;               // steel grades
    QLabel* Label4 = nullptr;                   // family or profile name
    QComboBox* cmbProfil = nullptr;             // catalogue profile list
    ui::PictureBox* Picture2 = nullptr;         // picture of the welded, tube or multi-branch type
    QCheckBox* chkZebra = nullptr;              // "Żebra długie"
    QCheckBox* ChkZebrak = nullptr;             // "Żebra krótkie"
    QGroupBox* frmStezenia = nullptr;           // "Stężenia"
    QRadioButton* optPrzewi = nullptr;          // "Przewiązki"
    QRadioButton* optSkratow = nullptr;         // "Skratowanie"
    std::array<QLabel*, 8> Label2{};            // dimension labels
    std::array<QLineEdit*, 13> Text1{};         // 0..5, 11, 12 dimensions; 6..10 N, Mx, My, Vx, Vy
    std::array<ui::PictureBox*, 16> Picture1{};  // section-type buttons
    ui::PictureBox* Picture3 = nullptr;         // section drawing with force arrows
    QLabel* Label3 = nullptr;                   // "Rozciąganie", "Ściskanie", "Zginanie", "Skręcanie"
    std::array<QLabel*, 6> lblSila{};           // 0 Ms, 1 N, 2 Mx, 3 My, 4 Vx, 5 Vy
    QLineEdit* Text2 = nullptr;                 // torsional moment Ms
    QCheckBox* chkObcpx = nullptr;              // point load on the web
    QGroupBox* Frame3 = nullptr;                // "Sprawdzenie"
    QRadioButton* optEle = nullptr;             // check kind 0
    QRadioButton* optPrz = nullptr;             // check kind 1
    QRadioButton* optOslot = nullptr;           // check kind 2
    QRadioButton* optZammim = nullptr;          // check kind 3
    QCheckBox* ChkSpawal = nullptr;             // "Naprężenia spawalnicze"
    QPushButton* cmdWlasciwosci = nullptr;      // "Akceptacja przekroju"
    QPushButton* cmdDalej = nullptr;            // "&Dalej..."
    // Image lists of the section-type buttons and of the dimensioned sketches; their pictures
    // are data of the installation, loaded by the section menus.
    std::vector<QImage> imlSzare;
    std::vector<QImage> imlWym;

protected:
    core::QV11& qv_;
    core::Context& ctx_;

private:
    void build_controls(QWidget* area);
    void build_section_controls(QWidget* area);
    void build_force_controls(QWidget* area);
    void build_menus();
};

}  // namespace section
