#include "app/dialogs/gl4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {

GL4::GL4(core::QV11& qv, core::Context& ctx, QWidget* parent) : Dialog(qv, ctx, parent, "GL4") {
    build_controls();
    connect(optBM, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optBM_Click();
    });
    connect(optPS, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optPS_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GL4::Form_Load() {
    const WidokGL4 w = load_GL4(qv_, ctx_.locale);
    // The window ends under the box where no words on the sign follow it.
    setFixedSize(ui::twips_size(6840, w.znaki.empty() ? 3750 : 4290));
    centre();
    setWindowTitle(QStringLiteral("Interakcja ściskania ze zginaniem"));
    optBM->setChecked(true);
    // A frame member's picture is twice as wide as a single case's.
    Picture1->set_inner_size(ui::twips_size(w.szeroki_obrazek ? 1800 : 900, 1320));
    show_picture(Picture1, w.Picture1);
    Label2->setText(QString::fromStdString(w.Label2));
    Label2->adjustSize();
    show_picture(Picture2, w.Picture2);
    print_on_diagram(w);
    Label5->setVisible(w.Label5);
    Label6->setVisible(w.Label6);
    Label3->setText(QString::fromStdString(w.Label3));
    Text1->setText(QString::fromStdString(w.Text1));
    znaki->setText(QString::fromStdString(w.znaki));
    znaki->setVisible(!w.znaki.empty());
}

void GL4::print_on_diagram(const WidokGL4& w) {
    ui::Canvas& c = Picture2->canvas();
    c.set_scale_mode(ui::ScaleMode::pixels);
    c.set_fore_color(ui::kBlack);
    for (const NapisGL4& n : w.napisy) {
        c.move_to(n.x * c.scale_width(), n.y * c.scale_height());
        c.print(n.tekst);
    }
}

void GL4::optBM_Click() {
    Text1->show();
    Label3->show();
}

void GL4::optPS_Click() {
    Text1->hide();
    Label3->hide();
}

void GL4::cmdOK_Click() {
    if (const Refusal r = ok_GL4(qv_, optBM->isChecked(), Text1->text().toStdString(), ctx_.locale))
        return show_message(*r);
    unload();
}

}  // namespace dialogs
