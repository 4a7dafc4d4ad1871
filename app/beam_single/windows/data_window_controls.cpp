/*
 * Builds the controls both beam data windows share and returns them as pointers in a
 * KontrolkiDanych, which the window assigns into its base part. Every widget is created with
 * `parent` and owned by it, so copying the struct copies only pointers. Only the length label, the
 * modulus names' suffix, the compute row and the load rows' top come from UkladDanych; everything
 * else stands at fixed twips.
 */
#include "app/beam_single/windows/data_window_controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/beam_single/windows/controls.h"
#include "ui/qt/numeric_key_filter.h"

namespace beam_single {

namespace {}  // namespace

KontrolkiDanych build_data_controls(QWidget* parent, ui::Services& services, const UkladDanych& u) {
    KontrolkiDanych k;
    // The suffix is appended only to frmE, opt205 and Option1.
    const QString przyrostek = QString::fromLatin1(u.przyrostek);
    label_at(parent, QStringLiteral("Label1"), QString::fromUtf8(u.podpis_dlugosci), 6840, 120);
    k.Text1 = named(new QLineEdit(parent), QStringLiteral("Text1"), 6840, 360, 1815, 315);
    label_at(parent, QStringLiteral("Label3"), QStringLiteral("mm"), 8760, 390);
    label_at(parent, QStringLiteral("Label2"), QStringLiteral("Moment bezwładności"), 6840, 780);
    k.Text2 = named(new QLineEdit(parent), QStringLiteral("Text2"), 6840, 1020, 1815, 315);
    label_at(parent, QStringLiteral("Label4"), QStringLiteral("cm4"), 8760, 1050);
    // Both number boxes get the same key filter, built with the window's services.
    for (QLineEdit* box : {k.Text1, k.Text2}) ui::NumericKeyFilter::install(box, services);

    k.frmE = named(new QGroupBox(QStringLiteral("Moduł sprężystości"), parent),
                   QStringLiteral("frmE") + przyrostek, 6840, 1440, 3480, 675);
    // Both radio buttons are children of the frame, so their coordinates are relative to it, and
    // they exclude each other. Option1 starts checked, so E is 210 GPa unless opt205 is chosen.
    k.opt205 = named(new QRadioButton(QStringLiteral("205 GPa"), k.frmE),
                     QStringLiteral("opt205") + przyrostek, 240, 300, 1335, 255);
    k.Option1 = named(new QRadioButton(QStringLiteral("210 GPa"), k.frmE),
                      QStringLiteral("Option1") + przyrostek, 1800, 300, 1335, 255);
    k.Option1->setChecked(true);

    k.cmdOblicz = button(parent, "cmdOblicz", "Oblicz", 6840, u.oblicz_top, 1695, u.oblicz_height);
    k.cmdExit = button(parent, "cmdExit", "Koniec", 8625, u.oblicz_top, 1695, u.oblicz_height);
    k.cmdOblicz->setToolTip(QString::fromUtf8(u.opis_obliczen));
    k.cmdExit->setToolTip(QString::fromUtf8(u.opis_wyjscia));
    // Compute and exit share top and height from `u` and use a 12-point bold font.
    for (QPushButton* b : {k.cmdOblicz, k.cmdExit}) b->setFont(window_font(12, true));

    // There are three columns, at 120, 3570 and 7020, each 3300 wide and 435 high. For Belka_dane,
    // y = 4260 puts the edit row at 4800, ending at 5235, inside its 5340-twip area.
    const int y = u.obciazenia_top;
    k.cmdDodajP = button(parent, "cmdDodajP", "Dodaj siłę", 120, y, 3300);
    k.cmdDodajq = button(parent, "cmdDodajq", "Dodaj obc. ciągłe", 3570, y, 3300);
    k.cmdDodajM = button(parent, "cmdDodajM", "Dodaj moment zgin.", 7020, y, 3300);
    k.cmdEdytP = button(parent, "cmdEdytP", "Usuń/edytuj siłę", 120, y + 540, 3300);
    k.cmdEdytq = button(parent, "cmdEdytq", "Usuń/edytuj obciążenie ciągłe", 3570, y + 540, 3300);
    k.cmdEdytM = button(parent, "cmdEdytM", "Usuń/edytuj moment", 7020, y + 540, 3300);
    return k;
}

}  // namespace beam_single
