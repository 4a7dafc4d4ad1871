#pragma once
// The ribs dialog GW1: the spacing of the long and of the short transverse ribs of the web, asked
// for each kind the main window's rib boxes tick, written to qvsys.zeb. There is no Cancel: OK
// closes once the long ribs are wider apart than the short ones (or one kind has no spacing).
#include <string>
#include <string_view>

#include "app/dialogs/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

// The main window's rib boxes as the dialog opens: "Żebra długie", "Żebra krótkie".
struct ZebraZaznaczone {
    bool dlugie = false, krotkie = false;
};

// The rib picture for the ticked kinds; empty when neither is ticked.
std::string rib_picture(ZebraZaznaczone z);
// OK: Sily(10) and Sily(11) from the boxes of the rows shown (0 for a hidden one); a spacing other
// than 0 outside what the engines take (0.1 mm to 1 km; a number beyond single precision too) is
// refused naming its box and the range, a spacing of long ribs not above that of the short ones
// gives "Zły rozstaw żeber"; nothing is stored then.
Refusal ok_GW1(core::QV11& qv, ZebraZaznaczone z, std::string_view a, std::string_view a1,
               const support::Locale& locale);

class GW1 : public Dialog {
    Q_OBJECT
public:
    GW1(core::QV11& qv, core::Context& ctx, QWidget* parent, ZebraZaznaczone zebra = {});
    void Form_Load();
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;  // a, long ribs [mm]
    QLineEdit* Text2 = nullptr;  // a1, short ribs [mm]
    ui::PictureBox* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZebraZaznaczone zebra_;
};

}  // namespace dialogs
