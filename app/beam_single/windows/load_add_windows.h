#pragma once
// The add windows of the loads: Belka_P a point force, Belka_M a concentrated moment, Belka_q a
// linearly varying distributed load (and, over the continuous beam's lists, Belka_Pc, Belka_Mc,
// Belka_qc). Each adds one load as entry n = the list's count + 1, shows the design value while
// the user types, and on OK checks the input through the list, which stores it; "Anuluj" leaves
// the list as it was. The data window opens them only while the list has room.
#include <QString>
#include <array>

#include "app/beam_single/load_lists.h"
#include "app/beam_single/windows/controls.h"
#include "app/beam_single/windows/load_window.h"
#include "app/beam_single/windows/load_window_variant.h"

class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class PictureBox;
}

namespace beam_single {

// Belka_P and Belka_M: value, factor and distance boxes.
class DodaniePunktowe : public OknoObciazenia {
    Q_OBJECT
public:
    // The load: centres the window, puts the load's number after the number label's caption.
    void Form_Load();
    // OK: the position and the values read, the load handed to the list; a refusal keeps the
    // window open with the user's entries.
    void cmdOK_Click();
    // The toolbar: "Anuluj" leaves without a load, "Odswiez" shows the design value.
    void tlbBelka_ButtonClick(const QString& key);

    QToolBar* tlbBelka = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;  // characteristic value
    QLineEdit* Text2 = nullptr;  // distance from the left end [mm]
    QLineEdit* Text3 = nullptr;  // load factor
    QPushButton* cmdOK = nullptr;

protected:
    DodaniePunktowe(ListaPunktowa& lista, core::Context& ctx, const WariantOkienObciazen& wariant,
                    const char* nazwa, const QString& tytul, QWidget* parent);
    // The number label ("Siła nr ", "Moment nr ").
    QLabel* numer_ = nullptr;
    virtual void refresh() = 0;
    // The design value of the boxes: factor × value.
    core::Single design_value() const;

    ListaPunktowa& lista_;
    const WariantOkienObciazen& wariant_;
};

class Belka_P : public DodaniePunktowe {
    Q_OBJECT
public:
    Belka_P(ListaPunktowa& sily, core::Context& ctx,
            const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);

    // Text1_Change, Text3_LostFocus, Label1_Click and "Odswiez": "Siła obliczeniowa P " with the
    // design force ("####0.0") and " kN" in Label1(1).
    void show_design_force();

    QLabel* Ile_sil = nullptr;
    std::array<KlikanaEtykieta*, 2> Label1{};  // 0 "Char. siła P", 1 the design force
    QLabel* Label6 = nullptr;                  // "(od lewego końca belki)", continuous beam only

protected:
    void refresh() override { show_design_force(); }
};

class Belka_M : public DodaniePunktowe {
    Q_OBJECT
public:
    Belka_M(ListaPunktowa& momenty, core::Context& ctx,
            const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);

    // Typing in Text1 or Text3 (and leaving them): "Moment obliczeniowy M " with "####0.0#".
    void show_design_moment_typed();

    QLabel* Ile_mom = nullptr;
    QLabel* Label5 = nullptr;  // the design moment

protected:
    // "Odswiez": "####0.0" and " kNm".
    void refresh() override;
};

class Belka_q : public OknoObciazenia {
    Q_OBJECT
public:
    Belka_q(ListaCiaglych& obciazenia, core::Context& ctx,
            const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);

    // The load: centres the window, puts the load's number after its label, and proposes b at the
    // beam's end (a stays 0), so that the load proposed is one the window accepts.
    void Form_Load();
    // OK: the add window's checks in their order, then the load handed to the list.
    void cmdOK_Click();
    void tlbBelka_ButtonClick(const QString& key);
    // Label5(i) from the factor and intensity i (0 start, 1 end): "Obciążenie obliczeniowe q1 = "
    // (q2) with "###0.00" and " kN/m".
    void show_design_intensity(int i);

    QToolBar* tlbBelka = nullptr;
    QLabel* Ile_obc = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};  // qa, qb [kN/m]
    std::array<QLineEdit*, 2> Text2{};  // a, b [mm]
    QLineEdit* Text3 = nullptr;         // load factor
    std::array<QLabel*, 2> Label5{};    // design intensities
    QPushButton* cmdOK = nullptr;

private:
    void show_intensity(int i, core::Single wsp);

    ListaCiaglych& lista_;
    const WariantOkienObciazen& wariant_;
};

}  // namespace beam_single
