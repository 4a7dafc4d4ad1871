#pragma once
// The edit windows of the loads: Belka_edytP the point forces, Belka_edytM the concentrated
// moments, Belka_edytq the distributed loads (and, over the continuous beam's lists, Belka_edytPc,
// Belka_edytMc, Belka_edytqc). One row per load, as many rows as the list has room for, the rows
// beyond the list hidden. A load whose value is set to 0 (both intensities) is removed, wherever it
// stands. OK accepts through the list (every row that stays checked, the first failing row named,
// the window kept open); the toolbar's "Wroc", Escape and the close box leave the list as it was,
// so that a load the window refuses (one off a span shortened since) never holds the user in it;
// "Odswiez" shows the design values as typed.
//
// `Height` is the window's height as designed, in twips (title bar and frame included): the
// distributed-load window, and in the continuous beam's variant all three, fit it to the number
// of loads so that the window ends below the last row.
#include <QString>
#include <vector>

#include "app/beam_single/load_lists.h"
#include "app/beam_single/windows/load_window.h"
#include "app/beam_single/windows/load_window_variant.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace beam_single {

// Belka_edytP and Belka_edytM.
class EdycjaPunktowych : public OknoObciazenia {
    Q_OBJECT
public:
    // The load: centres the window (after its height is set) and fills the rows from the list.
    void Form_Load();
    void cmdOK_Click();
    void tlbToolbar1_ButtonClick(const QString& key);

    int Height = 0;
    QLabel* Label1 = nullptr;  // the instruction line
    QToolBar* tlbToolbar1 = nullptr;
    // Row r - 1 of each column.
    std::vector<QLabel*> Label2;    // the row's number
    std::vector<QLineEdit*> Text1;  // characteristic value
    std::vector<QLineEdit*> Text3;  // load factor
    std::vector<QLabel*> Label6;    // design value
    std::vector<QLineEdit*> Text2;  // position [mm]
    QPushButton* cmdOK = nullptr;

protected:
    EdycjaPunktowych(ListaPunktowa& lista, core::Context& ctx, const WariantOkienObciazen& wariant,
                     const char* nazwa, const QString& tytul, const QString& naglowek_wartosci,
                     const QString& naglowek_obliczeniowej, QWidget* parent);

private:
    void refresh();

    ListaPunktowa& lista_;
};

class Belka_edytP : public EdycjaPunktowych {
    Q_OBJECT
public:
    Belka_edytP(ListaPunktowa& sily, core::Context& ctx,
                const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);
};

class Belka_edytM : public EdycjaPunktowych {
    Q_OBJECT
public:
    Belka_edytM(ListaPunktowa& momenty, core::Context& ctx,
                const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);
};

class Belka_edytq : public OknoObciazenia {
    Q_OBJECT
public:
    Belka_edytq(ListaCiaglych& obciazenia, core::Context& ctx,
                const WariantOkienObciazen& wariant = kOknaJednoprzeslowe, QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void tlbToolbar1_ButtonClick(const QString& key);

    int Height = 0;
    QLabel* Label1 = nullptr;
    QToolBar* tlbToolbar1 = nullptr;
    std::vector<QLabel*> Label2;    // the row's number
    std::vector<QLineEdit*> Text1;  // qa [kN/m]
    std::vector<QLineEdit*> Text2;  // a [mm]
    std::vector<QLineEdit*> Text3;  // qb [kN/m]
    std::vector<QLineEdit*> Text4;  // b [mm]
    std::vector<QLineEdit*> Text5;  // load factor
    std::vector<QLabel*> Label6;    // design qa
    std::vector<QLabel*> Label7;    // design qb
    QPushButton* cmdOK = nullptr;

private:
    void refresh();

    ListaCiaglych& lista_;
};

}  // namespace beam_single
