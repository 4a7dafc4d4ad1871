#pragma once
// The controls both beam data windows have (Belka_dane and Belkac_dane), built alike: the length
// and Jx boxes with their labels (numeric keys only), the modulus frame with "210 GPa" chosen,
// the compute and exit buttons and the six buttons of the loads in two rows across the window.
// A data window derives from this struct, so the controls keep their names on the window.
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace ui {
class Services;
}

namespace beam_single {

struct KontrolkiDanych {
    QLineEdit* Text1 = nullptr;  // length [mm]
    QLineEdit* Text2 = nullptr;  // second moment of area [cm4]
    QGroupBox* frmE = nullptr;   // "Moduł sprężystości"
    QRadioButton* opt205 = nullptr;
    QRadioButton* Option1 = nullptr;  // "210 GPa"
    QPushButton* cmdOblicz = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdDodajP = nullptr;
    QPushButton* cmdDodajq = nullptr;
    QPushButton* cmdDodajM = nullptr;
    QPushButton* cmdEdytP = nullptr;
    QPushButton* cmdEdytq = nullptr;
    QPushButton* cmdEdytM = nullptr;
};

// Where the controls that differ stand [twips], and their words.
struct UkladDanych {
    const char* podpis_dlugosci;  // the length box's label
    const char* przyrostek;       // appended to the modulus controls' names: "" or "(0)"
    int oblicz_top, oblicz_height;
    int obciazenia_top;  // the add buttons' row; the edit buttons' row 540 below
    const char* opis_obliczen;
    const char* opis_wyjscia;
};

KontrolkiDanych build_data_controls(QWidget* parent, ui::Services& services, const UkladDanych& u);

}  // namespace beam_single
