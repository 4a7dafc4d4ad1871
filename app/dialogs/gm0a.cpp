#include "app/dialogs/gm0a.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/dialogs/plastic_reserve.h"
#include "ui/qt/symbol_font.h"
#include "ui/qt/twips.h"

namespace dialogs {

namespace {

// The index beside its letter, as a subscript: a smaller font, just right of the α and lowered;
// the "=" of the letter's label moves right of the index, so the index never sits under it.
void place_index(QLabel* litera, QLabel* indeks) {
    QFont maly = indeks->font();
    maly.setPointSizeF(maly.pointSizeF() * 0.8);
    indeks->setFont(maly);
    indeks->adjustSize();
    const QString alfa = QString::fromStdString(ui::symbol_font_text("a"));
    const QFontMetrics fm(litera->font());
    const int po_literze = fm.horizontalAdvance(alfa);
    indeks->move(litera->x() + po_literze, litera->y() + fm.ascent() / 2);
    // Blanks after the α until the index and a blank beside it fit, then "=".
    QString tekst = alfa;
    while (fm.horizontalAdvance(tekst) <
           po_literze + indeks->width() + fm.horizontalAdvance(QLatin1Char(' ')))
        tekst += QLatin1Char(' ');
    litera->setText(tekst + QLatin1Char('='));
    litera->adjustSize();
}

}  // namespace

GM0a::GM0a(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GM0a") {
    setFixedSize(ui::twips_size(6360, 3180));
    Label1 = caption_label(this, "Label1", QString(), 240, 180);
    Label2 = caption_label(this, "Label2", QString(), 240, 480);
    constexpr std::array<const char*, 2> kIndeksy{"px", "py"};
    for (std::size_t i = 0; i < 2; ++i) {
        const int top = 960 + 720 * static_cast<int>(i);
        Label3[i] =
            caption_label(this, "", QString::fromStdString(ui::symbol_font_text("a  =")), 240, top + 45);
        Label3[i]->setObjectName(indexed("Label3", i));
        Label4[i] = caption_label(this, "", QString::fromUtf8(kIndeksy[i]), 420, top + 150);
        Label4[i]->setObjectName(indexed("Label4", i));
        place_index(Label3[i], Label4[i]);
        Text1[i] = named(new QLineEdit(this), indexed("Text1", i), 960, top, 1095, 315);
        numeric(Text1[i]);
        cmdZmniej[i] = named(new QPushButton(QStringLiteral("Zmniejszyć"), this), indexed("cmdZmniej", i),
                             2160, top - 30, 1215, 375);
        HScroll1[i] =
            named(new QScrollBar(Qt::Horizontal, this), indexed("HScroll1", i), 3480, top, 2640, 255);
        HScroll1[i]->setMinimum(1000);
        HScroll1[i]->setPageStep(100);
        HScroll1[i]->hide();
        connect(cmdZmniej[i], &QPushButton::clicked, this,
                [this, i] { cmdZmniej_Click(static_cast<int>(i)); });
        connect(HScroll1[i], &QScrollBar::valueChanged, this,
                [this, i] { HScroll1_Change(static_cast<int>(i)); });
    }
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 4905, 2520);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GM0a::Form_Load() {
    const WidokGM0a w = load_GM0a(qv_, ctx_.locale);
    setWindowTitle(QString::fromStdString(w.caption));
    centre();
    Label1->setText(QString::fromStdString(w.Label1));
    Label1->adjustSize();
    Label2->setText(QString::fromStdString(w.Label2));
    Label2->adjustSize();
    for (std::size_t i = 0; i < 2; ++i) {
        const CzynnikGM0a& c = w.czynniki[i];
        const QSignalBlocker quiet(HScroll1[i]);
        HScroll1[i]->setRange(c.minimum, c.maksimum);
        HScroll1[i]->setValue(c.maksimum);
        HScroll1[i]->hide();
        Text1[i]->setText(QString::fromStdString(c.Text1));
    }
}

void GM0a::cmdZmniej_Click(int index) { HScroll1[static_cast<std::size_t>(index)]->show(); }

void GM0a::HScroll1_Change(int index) {
    const auto i = static_cast<std::size_t>(index);
    Text1[i]->setText(QString::fromStdString(scroll_text(HScroll1[i]->value(), ctx_.locale)));
}

void GM0a::cmdOK_Click() {
    const auto o =
        ok_GM0a(qv_, {Text1[0]->text().toStdString(), Text1[1]->text().toStdString()}, ctx_.locale);
    if (!o) return show_message(o.failure());
    for (std::size_t i = 0; i < 2; ++i)
        if (o->poprawione[i]) Text1[i]->setText(QString::fromStdString(*o->poprawione[i]));
    for (int b = 0; b < o->beeps; ++b) ctx_.services.beep();
    if (o->komunikat) show_message(*o->komunikat);
    if (o->accepted()) unload();
}

}  // namespace dialogs
