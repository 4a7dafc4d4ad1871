#include "app/beam_multi/windows/belkappc.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/beam_single/beam_settings.h"
#include "app/beam_single/windows/controls.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/numeric_key_filter.h"

namespace beam_multi {

using beam_single::named;

Belkappc::Belkappc(StanBelkiCiaglej& stan, core::Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), stan_(stan), ctx_(ctx) {
    setObjectName(QStringLiteral("Belkappc"));
    setModal(true);
    setFont(beam_single::window_font(8.25));
    setFixedSize(ui::twips_size(4560, 1620));
    Label1 = named(new QLabel(this), QStringLiteral("Label1"), 120, 120, 4320, 255);
    Text1 = named(new QLineEdit(this), QStringLiteral("Text1"), 120, 480, 1935, 315);
    // Enter in the one box confirms the dialog as "O&K".
    ui::NumericKeyFilter::install(Text1, ctx_.services, ui::NumericKeyFilter::Enter::PressesDefault);
    cmdOK =
        named(new QPushButton(QStringLiteral("O&K"), this), QStringLiteral("cmdOK"), 2280, 960, 1035, 435);
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("Zrezygnuj"), this), QStringLiteral("cmdCancel"), 3405,
                      960, 1035, 435);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void Belkappc::Form_Load() {
    if (stan_.Stan_podpory == kDodawaniePodpory) {
        setWindowTitle(QStringLiteral("Dodawanie podpory pośredniej"));
        Label1->setText(QStringLiteral("Podaj odległość podpory od lewego końca belki [mm]"));
    } else {
        setWindowTitle(QStringLiteral("Usuwanie podpory pośredniej"));
        Label1->setText(QStringLiteral("Podaj numer usuwanej podpory pośredniej"));
    }
    ui::Centruj_forme(*this);
}

void Belkappc::cmdOK_Click() {
    stan_.Wartosc_podpory = beam_single::liczba_z_pola(Text1->text().toStdString(), ctx_);
    if (stan_.Stan_podpory == kUsuwaniePodpory) {
        // Int() of the value, kept within the range of a 16-bit number.
        const double nr = std::floor(double(stan_.Wartosc_podpory));
        stan_.Nr_podpory = static_cast<Integer>(nr < -32768 ? -32768 : nr > 32767 ? 32767 : nr);
    }
    accept();
}

void Belkappc::cmdCancel_Click() {
    stan_.Stan_podpory = kZrezygnowano;
    QDialog::reject();
}

// Escape and the title bar's close run neither button in the toolkit; here they are "Zrezygnuj",
// so a value left by an earlier dialog never changes the node table.
void Belkappc::reject() { cmdCancel_Click(); }

void Belkappc::closeEvent(QCloseEvent* event) {
    if (result() != QDialog::Accepted) stan_.Stan_podpory = kZrezygnowano;
    QDialog::closeEvent(event);
}

}  // namespace beam_multi
