#include "app/section/gz42.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/centre_window.h"

namespace section {

GZ42::GZ42(core::QV11& qv, core::Context& ctx, core::UruchomienieSilnika uruchom_silnik, QWidget* parent)
    : QDialog(parent), qv_(qv), ctx_(ctx), uruchom_(std::move(uruchom_silnik)) {
    setObjectName(QStringLiteral("GZ42"));
    setWindowTitle(QStringLiteral("Tryb automatyczny: Podsumowanie wyników"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* uklad = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    mnuKoniec = menu->addAction(QStringLiteral("Koniec"));
    mnuKoniec->setObjectName(QStringLiteral("mnuKoniec"));
    uklad->setMenuBar(menu);
    for (std::size_t j = 0; j < Label1.size(); ++j) {
        Label1[j] = new QLabel(this);
        Label1[j]->setObjectName(QStringLiteral("Label1_%1").arg(j));
        Label1[j]->setMinimumWidth(420);
        Label1[j]->hide();
        uklad->addWidget(Label1[j]);
    }
    cmdKoniec = new QPushButton(QStringLiteral("&Koniec"), this);
    cmdKoniec->setObjectName(QStringLiteral("cmdKoniec"));
    cmdKoniec->setEnabled(false);
    mnuKoniec->setEnabled(false);
    uklad->addWidget(cmdKoniec, 0, Qt::AlignHCenter);
    connect(cmdKoniec, &QPushButton::clicked, this, [this] { emit koniec(); });
    connect(mnuKoniec, &QAction::triggered, this, [this] { emit koniec(); });
}

void GZ42::Form_Load() {
    ui::Centruj_forme(*this);
    show();
    // The window shows before the batch and repaints between its sets; the user's input waits.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const core::WynikPartii wynik = core::run_automatic_mode(
        qv_, ctx_, uruchom_, [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    Pokaz_podsumowanie(wynik.maksima);
    cmdKoniec->setEnabled(true);
    mnuKoniec->setEnabled(true);
}

void GZ42::Pokaz_podsumowanie(const core::MaksimaPartii& maksima) {
    const auto etykiety = core::summary_labels(qv_, maksima, ctx_.locale);
    for (std::size_t j = 1; j <= 4; ++j) {
        Label1[j]->setText(QString::fromStdString(etykiety[j].value_or(std::string())));
        Label1[j]->setVisible(etykiety[j].has_value());
    }
    adjustSize();
}

GZ43::GZ43(core::QV11& qv, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GZ43"));
    setWindowTitle(QStringLiteral("Plik wyników"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Wybierz typ pliku wyników:"), this));
    cmdWyn = new QPushButton(QStringLiteral("Wyniki sformatowane"), this);
    cmdWyn->setObjectName(QStringLiteral("cmdWyn"));
    uklad->addWidget(cmdWyn);
    uklad->addWidget(new QLabel(QStringLiteral("(oglądaj z czcionką Arial 10)"), this));
    cmdTxt = new QPushButton(QStringLiteral("Wyniki niesformatowane"), this);
    cmdTxt->setObjectName(QStringLiteral("cmdTxt"));
    uklad->addWidget(cmdTxt);
    uklad->addWidget(new QLabel(QStringLiteral("(dla importu do arkusza)"), this));
    connect(cmdWyn, &QPushButton::clicked, this, [this, &qv] {
        qv.Typ_pliku_wynikow = 1;
        accept();
    });
    connect(cmdTxt, &QPushButton::clicked, this, [this, &qv] {
        qv.Typ_pliku_wynikow = 2;
        accept();
    });
}

}  // namespace section
