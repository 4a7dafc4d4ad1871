#include "app/report/gz7.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>

#include "ui/qt/centre_window.h"
#include "ui/qt/twips.h"

namespace report {

GZ7::GZ7()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("GZ7"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(ui::twips_size(4800, 1440));
    Label1 = new QLabel(QStringLiteral("Trwa przygotowanie danych dla nowego dokumentu Word'a"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(ui::twips_rect(240, 240, 4320, 960));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont font = Label1->font();
    font.setPointSize(12);
    Label1->setFont(font);
}

void GZ7::Form_Load() {
    ui::Centruj_forme(*this);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace report
