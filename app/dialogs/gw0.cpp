#include "app/dialogs/gw0.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/branch_bracing.h"
#include "app/dialogs/choice_row.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"

namespace dialogs {

namespace {

using ui::qs;
// Lacing and batten pictures: 140 x 160 pixels, border included.
constexpr int kObrazekPrzewiazki = 2130, kWysokoscPrzewiazki = 2430;

}  // namespace

GW0::GW0(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GW0") {
    setFixedSize(ui::twips_size(7080, 5400));
    row = new ChoiceRow(this);
    constexpr std::array<const char*, 3> kWzory{"&N", "&W", "&X"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int left = 240 + static_cast<int>(i) * (kObrazekPrzewiazki + 150);
        Picture1[i] = picture_box(this, "", left, 240, kObrazekPrzewiazki, kWysokoscPrzewiazki);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        cmdSkr[i] = named(new QPushButton(QString::fromUtf8(kWzory[i]), this), indexed("cmdSkr", i), left,
                          2730, kObrazekPrzewiazki, 375);
        QFont f = cmdSkr[i]->font();
        f.setUnderline(true);
        cmdSkr[i]->setFont(f);
        // A frame marks the pattern; the buttons' font stays underlined, so the row frames only.
        row->add(static_cast<int>(i), Picture1[i]);
        connect(cmdSkr[i], &QPushButton::clicked, this, [this, i] { cmdSkr_Click(static_cast<int>(i)); });
    }
    const QString quote = QStringLiteral("\"");
    const std::array<QString, 3> rule{QStringLiteral("Jeżeli l1'>=l1") + quote + QStringLiteral("+100"),
                                      QStringLiteral("to l1=l1") + quote + QStringLiteral("+100"),
                                      QStringLiteral("inaczej l1=l1'")};
    for (std::size_t i = 0; i < 3; ++i) {
        Label7[i] = caption_label(this, "", rule[i], 2640, 600 + 300 * static_cast<int>(i));
        Label7[i]->setObjectName(indexed("Label7", i));
        Label7[i]->setToolTip(QStringLiteral("l1=l1'<=l1") + quote + QStringLiteral("+100"));
    }
    Label1 = caption_label(this, "Label1", QString(), 240, 3300);
    Text1[0] = named(new QLineEdit(this), indexed("Text1", 0), 3600, 3255, 1095, 315);
    Label3 = caption_label(this, "Label3", QStringLiteral("mm"), 4770, 3300);
    Label2 = caption_label(this, "Label2", QString(), 240, 3720);
    Text1[1] = named(new QLineEdit(this), indexed("Text1", 1), 3600, 3675, 1095, 315);
    Label4 = caption_label(this, "Label4", QString(), 4770, 3720);
    Label5 = caption_label(this, "Label5", QStringLiteral("Pole przekroju stężenia w pł. Y"), 240, 4140);
    Text1[2] = named(new QLineEdit(this), indexed("Text1", 2), 3600, 4095, 1095, 315);
    Label6 = caption_label(this, "Label6", QStringLiteral("cm2"), 4770, 4140);
    chkStezenia = named(new QCheckBox(QStringLiteral("Osiowa symetria stężeń"), this),
                        QStringLiteral("chkStezenia"), 240, 4560, 3300, 255);
    chkStezenia->setEnabled(false);
    cmdOK = ok_button(this, 5640, 3255);
    cmdCancel = button(this, QStringLiteral("cmdCancel"), "&Anuluj", 5640, 3840);
    connect(row, &ChoiceRow::chosen, this, [this](int i) { cmdSkr_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void GW0::Form_Load() {
    setWindowTitle(QStringLiteral("Stężenia gałęzi"));
    centre();
    const WidokGW0 w = load_GW0(qv_, ctx_.locale);
    for (QWidget* c : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Text1[2]), static_cast<QWidget*>(chkStezenia)})
        c->setVisible(false);
    for (std::size_t i = 0; i < 3; ++i) {
        Label7[i]->setVisible(w.przewiazki);
        cmdSkr[i]->setVisible(!w.przewiazki);
        Picture1[i]->setVisible(!w.obrazy[i].empty());
        if (!w.obrazy[i].empty()) show_picture(Picture1[i], w.obrazy[i]);
        Text1[i]->setText(qs(w.Text1[i]));
    }
    row->mark(w.marked);
    Label1->setText(qs(w.Label1));
    Label1->adjustSize();
    Label2->setText(qs(w.Label2));
    Label2->adjustSize();
    Label4->setText(qs(w.Label4));
    Label4->adjustSize();
    for (QWidget* c :
         {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Text1[2])})
        c->setVisible(w.plaszczyzna_Y);
    apply(w.symetria);
}

void GW0::apply(const PoleSymetrii& s) {
    chkStezenia->setVisible(s.shown);
    chkStezenia->setEnabled(s.enabled);
    if (s.ticked) chkStezenia->setChecked(*s.ticked);
}

void GW0::cmdSkr_Click(int index) {
    row->mark(index);
    apply(choose_GW0(qv_, index));
}

void GW0::cmdOK_Click() {
    PolaGW0 p;
    for (std::size_t i = 0; i < 3; ++i) p.Text1[i] = Text1[i]->text().toStdString();
    p.plaszczyzna_Y = !Text1[2]->isHidden();
    // A tick the user cannot see is no answer.
    p.symetria = !chkStezenia->isHidden() && chkStezenia->isChecked();
    if (const Refusal r = ok_GW0(qv_, p, ctx_.locale)) return show_message(*r);
    unload();
}

void GW0::cmdCancel_Click() {
    cancel_GW0(qv_);
    unload();
}

}  // namespace dialogs
