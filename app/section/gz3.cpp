#include "app/section/gz3.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/section/window_font.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/twips.h"

namespace section {

GZ3::GZ3(core::QV11& qv, core::Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), qv_(qv), ctx_(ctx) {
    setObjectName(QStringLiteral("GZ3"));
    setModal(false);
    setFixedSize(ui::twips_size(7200, 1800));
    setFont(window_font(8.25, false));

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    ui::place(Check1, 240, 360, 6720, 375);
    set_caption(*Check1, QStringLiteral("Nie wyświetlaj tego okna przy nastepnym uruchomieniu"));

    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    ui::place(cmdOK, 5640, 1080, 1320, 495);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GZ3::Form_Load() {
    ui::Centruj_forme(*this);
    setWindowTitle(QString::fromStdString(qv_.Tytul_programu + " - Konfiguracja"));
    Check1->setChecked(qv_.Bez_konfiguracji != 0);
}

void GZ3::cmdOK_Click() {
    qv_.Bez_konfiguracji = Check1->isChecked() ? 1 : 0;
    hide();
    deleteLater();  // unloaded: the next opening loads it afresh
}

}  // namespace section
