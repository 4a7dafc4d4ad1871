// GZ4: the controls at their places and the menus with their captions.
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "app/report/gz4.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace report {

namespace {

constexpr QRgb kSzaraRamka = 0x808080;

// A picture box on the canvas: sized to its picture once the build has loaded one. Its frame is a
// plain grey line on all four sides: a sunken frame's light lower and right edges vanish on the
// white canvas.
ui::PictureBox* picture_on_canvas(QWidget* canvas, const char* nazwa, QSize inner) {
    auto* box = new ui::PictureBox(canvas, inner, ui::kWhite, true);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette ramka = box->palette();
    ramka.setColor(QPalette::WindowText, QColor::fromRgb(kSzaraRamka));
    box->setPalette(ramka);
    box->set_inner_size(inner);
    box->setObjectName(QString::fromLatin1(nazwa));
    box->hide();
    return box;
}

}  // namespace

void GZ4::build_controls() {
    auto* obszar = new QWidget(this);
    obszar->setObjectName(QStringLiteral("GZ4_obszar"));
    const QSize wnetrze = ui::twips_size(kSzerokoscGZ4, kWysokoscGZ4);
    obszar->setFixedSize(wnetrze);
    setCentralWidget(obszar);

    VScroll = new QScrollBar(Qt::Vertical, obszar);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    const int pasek = VScroll->sizeHint().width();

    Picture1 = new QFrame(obszar);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, wnetrze.width() - pasek, wnetrze.height());
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    QPalette zielony = Picture1->palette();
    zielony.setColor(QPalette::Window, QColor::fromRgb(kJasnozielony));
    Picture1->setPalette(zielony);

    // The canvas fills the frame's inside and is clipped by it; it slides up as the bar moves.
    auto* wnetrze_ramki = new QWidget(Picture1);
    wnetrze_ramki->setGeometry(Picture1->contentsRect());
    Picture2 =
        new ui::PictureBox(wnetrze_ramki, QSize(wnetrze_ramki->width(), kWysokoscPlotna), ui::kWhite, false);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->move(0, 0);

    VScroll->setGeometry(Picture1->width(), 0, pasek, Picture1->height());
    VScroll->setSingleStep(20);
    VScroll->setPageStep(100);
    VScroll->setRange(0, std::max(0, kWysokoscPlotna - wnetrze_ramki->height()));
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });

    QWidget* plotno = Picture2;
    Picture3 = picture_on_canvas(plotno, "Picture3", QSize(160, 160));
    Picture4 = picture_on_canvas(plotno, "Picture4", QSize(1, 1));
    Picture5[0] = picture_on_canvas(plotno, "Picture5(0)", QSize(1, 1));
    Picture5[1] = picture_on_canvas(plotno, "Picture5(1)", QSize(1, 1));
    Picture6 = picture_on_canvas(plotno, "Picture6", QSize(1, 1));
    Picture7 = picture_on_canvas(plotno, "Picture7", QSize(1, 1));
}

void GZ4::build_menus() {
    QMenuBar* pasek = menuBar();
    const auto item = [this](QWidget* menu, const char* nazwa, const QString& podpis,
                             void (GZ4::*handler)()) {
        auto* a = new QAction(podpis, this);
        a->setObjectName(QString::fromLatin1(nazwa));
        menu->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    const auto submenu = [this, pasek](const char* nazwa, const QString& podpis) {
        QMenu* m = pasek->addMenu(podpis);
        m->setObjectName(QString::fromLatin1(nazwa));
        return m;
    };
    QMenu* plik = submenu("mnuPlik", QStringLiteral("&Plik"));
    mnuZapiszdoc =
        item(plik, "mnuZapiszdoc", QStringLiteral("Zapisz jako dokum. &Word'a 97"), &GZ4::mnuZapiszdoc_Click);
    mnuZapisztxt = item(plik, "mnuZapisztxt", QStringLiteral("Zapisz jako &txt"), &GZ4::mnuZapisztxt_Click);
    mnuDrukuj = item(plik, "mnuDrukuj", QStringLiteral("&Drukuj"), &GZ4::mnuDrukuj_Click);
    mnuKoniec2 = item(plik, "mnuKoniec2", QStringLiteral("&Zakończ"), &GZ4::mnuKoniec_Click);
    mnuTytul = item(pasek, "mnuTytul", QStringLiteral("&Tytuł"), &GZ4::mnuTytul_Click);
    QMenu* statyka = submenu("mnuStatyka", QStringLiteral("&Mini statyka"));
    mnuBelka2 = item(statyka, "mnuBelka2", QStringLiteral("Belka 1-przęsłowa"), &GZ4::mnuBelka2_Click);
    mnuBelkaciag =
        item(statyka, "mnuBelkaciag", QStringLiteral("Belka wieloprzęsł."), &GZ4::mnuBelkaciag_Click);
    mnuNastepny = item(pasek, "mnuNastepny", QStringLiteral("&Następny zestaw sił"), &GZ4::mnuNastepny_Click);
    mnuNastepny->setVisible(false);
    mnuPowrot = item(pasek, "mnuPowrot", QStringLiteral("P&owrót"), &GZ4::mnuPowrot_Click);
    mnuKoniec = item(pasek, "mnuKoniec", QStringLiteral("&Koniec"), &GZ4::mnuKoniec_Click);
    // The window is as large as its working area and the menu bar.
    setFixedSize(sizeHint());
}

}  // namespace report
