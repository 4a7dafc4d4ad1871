/*
 * Runs the bracing-case dialog. The constructor lays out five case pictures with their buttons as
 * one ChoiceRow, plus the length box with its subscript label, OK and Cancel. Form_Load takes a
 * view from load_QV9 that decides which cases are shown, which one is marked, the heading, the
 * subscript and the length text. Picking a case asks choose_QV9 for the new subscript and moves
 * the mark. OK hands the typed length and the marked, shown case to ok_QV9. A refusal is shown and
 * keeps the dialog open; otherwise it unloads, as Cancel does after cancel_QV9.
 */
#include "app/dialogs/qv9.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/lateral_buckling.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/window_colours.h"

namespace dialogs {

namespace {

using ui::kJasnozolty;
// The captions are indexed as cases 0 to 4, the same index that names each case's picture file and
// that the row reports.
constexpr std::array<const char*, 5> kPrzypadki{"Wspornik", "Belka bez stężeń", "Stężenie tarczą",
                                                "Stężenie ryglami", "Inny"};
// Pictures of the bracing cases: 110 x 80 pixels, border included.
constexpr int kObrazekPrzypadku = 1680, kWysokoscObrazkaPrzypadku = 1230, kOdstepPrzypadkow = 120,
              kLewyPrzypadkow = 240;

}  // namespace

QV9::QV9(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "QV9") {
    setFixedSize(ui::twips_size(9480, 3420));
    set_background(QColor::fromRgb(kJasnozolty));
    Label2 = caption_label(this, "Label2", QString(), kLewyPrzypadkow, 120);
    Label2->setFont(section::window_font(8.25, true));
    row = new ChoiceRow(this);
    for (std::size_t i = 0; i < 5; ++i) {
        // The cases are spaced 1800 twips apart, so case 4 starts at 240 + 4 × 1800 = 7440 and
        // ends at 9120, inside the 9480 width.
        const int left = kLewyPrzypadkow + static_cast<int>(i) * (kObrazekPrzypadku + kOdstepPrzypadkow);
        Picture1[i] = picture_box(this, "", left, 450, kObrazekPrzypadku, kWysokoscObrazkaPrzypadku);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        show_picture(Picture1[i], "QV9_Picture1_" + std::to_string(i) + ".bmp");
        cmdZw1[i] = named(new QPushButton(QString::fromUtf8(kPrzypadki[i]), this), indexed("cmdZw1", i), left,
                          1755, kObrazekPrzypadku, 435);
        // Only the first four cases carry the standard reference tooltip; the last one, "Inny",
        // has none.
        if (i < 4) {
            Picture1[i]->setToolTip(QStringLiteral("por. PN p. 5.2"));
            cmdZw1[i]->setToolTip(QStringLiteral("por. PN p. 5.2"));
        }
        row->add(static_cast<int>(i), Picture1[i], cmdZw1[i]);
    }
    Label1 = caption_label(this, "Label1", QStringLiteral("Długość zwichrzenia L"), kLewyPrzypadkow, 2580);
    Label1->adjustSize();
    // Label1's width, in pixels after adjustSize, is multiplied by 15 to place the subscript just
    // after "L". It sits 90 twips lower, in a smaller font.
    Label4 = caption_label(this, "Label4", QStringLiteral("0"), kLewyPrzypadkow + Label1->width() * 15, 2670);
    Label4->setFont(section::window_font(6, false));
    Label4->adjustSize();
    // Only index 1 of Text1 is created, so Text1[0] stays null.
    Text1[1] = named(new QLineEdit(QStringLiteral("3000"), this), "Text1(1)", 2400, 2520, 1095, 315);
    numeric(Text1[1]);
    caption_label(this, "Label3", QStringLiteral("mm"), 3570, 2580);
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 6240, 2460, 1455);
    cmdOK->setToolTip(QStringLiteral("Kontynuacja..."));
    cmdCancel = button(this, QStringLiteral("cmdCancel"), "&Anuluj", 7800, 2460, 1455);
    connect(row, &ChoiceRow::chosen, this, [this](int i) { cmdZw1_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void QV9::Form_Load() {
    setWindowTitle(QStringLiteral("Zwichrzenie (1)"));
    centre();
    const WidokQV9 w = load_QV9(qv_, ctx_.locale);
    Label2->setText(QString::fromStdString(w.Label2));
    Label2->adjustSize();
    Label4->setText(QString::fromStdString(w.Label4));
    for (std::size_t i = 0; i < 5; ++i) {
        Picture1[i]->setVisible(w.shown[i]);
        cmdZw1[i]->setVisible(w.shown[i]);
    }
    row->mark(w.marked);
    Text1[1]->setText(QString::fromStdString(w.Text1));
}

void QV9::cmdZw1_Click(int index) {
    Label4->setText(QString::fromStdString(choose_QV9(qv_, index)));
    row->mark(index);
}

// A case that Form_Load hid does not count even if it is underlined. If several qualify, the last
// one wins, and -1 reaches ok_QV9 when none does.
int QV9::marked_shown() const {
    int marked = -1;
    for (std::size_t i = 0; i < 5; ++i)
        if (!cmdZw1[i]->isHidden() && row->underlined(static_cast<int>(i))) marked = static_cast<int>(i);
    return marked;
}

void QV9::cmdOK_Click() {
    if (const Refusal r = ok_QV9(qv_, Text1[1]->text().toStdString(), marked_shown(), ctx_.locale))
        return show_message(*r);
    unload();
}

void QV9::cmdCancel_Click() {
    cancel_QV9(qv_);
    unload();
}

}  // namespace dialogs
