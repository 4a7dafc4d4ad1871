#pragma once
// Five small dialogs of the check run: the stability state QV2, the point force on the web QV7,
// the side of that force GN0, the eccentricity of Vy of a channel GL5 (force_dialogs.h) and the
// user's own steel GM8 (user_steel.h). Each is opened by name, leaves its answer in the shared
// state and closes by its OK; QV7 and GM8 have a Cancel that leaves Anulowano -1.
#include <array>
#include <optional>

#include "app/dialogs/dialog.h"
#include "app/dialogs/force_dialogs.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

class QV2 : public Dialog {
    Q_OBJECT
public:
    QV2(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();

    std::array<QRadioButton*, 2> Option1{};  // "Krytyczna", "Nadkrytyczna ograniczona"
    QPushButton* cmdOK = nullptr;
};

class QV7 : public Dialog {
    Q_OBJECT
public:
    QV7(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The close box is the Cancel.
    void close_box() override { cmdCancel_Click(); }

    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};  // P [kN], Co [mm]
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};  // "Ruchoma", "Stacjonarna"
    ui::PictureBox* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

class GN0 : public Dialog {
    Q_OBJECT
public:
    GN0(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};  // "rozciąganej", "ściskanej"
    QPushButton* cmdOK = nullptr;
};

class GL5 : public Dialog {
    Q_OBJECT
public:
    GL5(core::QV11& qv, core::Context& ctx, QWidget* parent);
    // Reads qvsys.par; one that does not give the channel's bf and e1 is said, and the dialog
    // closes with Anulowano -1 (no eccentricity can be checked without them).
    void Form_Load();
    void cmdOK_Click();

    ui::PictureBox* Picture1 = nullptr;
    std::array<QLabel*, 2> Label3{};  // "e min = …", "e max = …"
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    std::optional<GraniceGL5> granice_;
};

class GM8 : public Dialog {
    Q_OBJECT
public:
    GM8(core::QV11& qv, core::Context& ctx, QWidget* parent);
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The close box is the Cancel.
    void close_box() override { cmdCancel_Click(); }

    QLineEdit* Text1 = nullptr;         // the steel's name
    std::array<QLabel*, 4> Label2{};    // "fd=", "Re=", "Rm=", "N/mm2"
    std::array<QLineEdit*, 3> Text2{};  // fd, Re, Rm [MPa]
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace dialogs
