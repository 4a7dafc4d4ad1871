#include "app/section/gz3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/core/about.h"
#include "app/core/configuration.h"
#include "app/section/help_key.h"
#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"
#include "app/section/window_font.h"
#include "ui/canvas.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/image_file.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"

namespace section {

namespace {

using ui::qs;

// The formula pictures of the tubes' frame, by bare name from the program folder.
QString formula_picture(int i) { return QStringLiteral("GZ3_Picture1_%1.bmp").arg(i); }

}  // namespace

GZ3::GZ3(core::QV11& qv, core::Context& ctx, QV1* glowne)
    : QDialog(glowne, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qv_(qv),
      ctx_(ctx),
      glowne_(glowne) {
    setObjectName(QStringLiteral("GZ3"));
    setModal(false);
    setFont(window_font(8.25, false));
    build_controls();
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { run_guarded(ctx_.services, [this] { cmdOK_Click(); }); });
}

void GZ3::Form_Load() {
    ui::Centruj_forme(*this);
    setWindowTitle(qs(qv_.Tytul_programu + " - Konfiguracja"));
    // What is stored, and nothing else: the section, forces, steel and a batch under way stay.
    core::read_settings_cfg(qv_, ctx_);
    if (qv_.Teksty[1].empty()) qv_.Jezyk_tekstow = qv_.Jezyk_wynikow[1];
    show_choices(configuration_choices(qv_));
    show_printer_fonts();
    qv_.O_programie = core::about_text(qv_.Tytul_programu);
    for (std::size_t i = 0; i < Picture1.size(); ++i) {
        const QImage wzor = ui::load_image(ctx_.program_dir,
                                           formula_picture(static_cast<int>(i)).toStdString(), ctx_.services);
        if (!wzor.isNull()) Picture1[i]->set_picture(wzor);
    }
    // The tubes' choice is not kept: the window always offers the first formula.
    optRury[0]->setChecked(true);
}

void GZ3::show_choices(const WyborKonfiguracji& wybor) {
    Check1->setChecked(wybor.bez_konfiguracji);
    Slider1->setValue(wybor.margines_mm);
    if (wybor.jezyk) {
        QRadioButton* const opcje[] = {optPL, optGB, optP2};
        opcje[*wybor.jezyk]->setChecked(true);
    }
    (wybor.kolorowy ? Option2 : Option1)->setChecked(true);
    Text1->setText(qs(wybor.numer_strony));
    Text2->setText(qs(wybor.tytul));
    optSztyw_wielog[wybor.sztywnosc_wielog == 1 ? 0 : 1]->setChecked(true);
    optSztyw_krzyz[wybor.sztywnosc_krzyz == 1 ? 1 : 2]->setChecked(true);
    Option3[wybor.spawanie == 0 ? 0 : 1]->setChecked(true);
}

// The hidden list of the printer's fonts, kept for a choice of font the window does not offer.
void GZ3::show_printer_fonts() {
    const QString czcionka = qs(ui::Font{}.name);
    Combo1->setEditable(true);
    Combo1->setEditText(czcionka);
    Label1->setText(Label1->text() + czcionka +
                    QStringLiteral(", ale możesz to zmienić za pomocą poniższego okienka"));
    Combo1->addItems(QFontDatabase::families());
}

WyborKonfiguracji GZ3::choices() const {
    WyborKonfiguracji w;
    if (optPL->isChecked()) w.jezyk = 0;
    if (optGB->isChecked()) w.jezyk = 1;
    if (optP2->isChecked()) w.jezyk = 2;
    w.kolorowy = !Option1->isChecked();
    w.margines_mm = Slider1->value();
    w.bez_konfiguracji = Check1->isChecked();
    w.numer_strony = Text1->text().toStdString();
    w.tytul = Text2->text().toStdString();
    w.spawanie = Option3[0]->isChecked() ? 0 : 1;
    w.sztywnosc_wielog = optSztyw_wielog[0]->isChecked() ? 1 : 2;
    w.sztywnosc_krzyz = optSztyw_krzyz[1]->isChecked() ? 1 : 2;
    return w;
}

void GZ3::cmdOK_Click() {
    const PoOK po = confirm_configuration(choices(), qv_, ctx_);
    if (po == PoOK::ZostajeOtwarte) {
        if (!page_number(Text1->text().toStdString(), ctx_.locale)) {
            Text1->setFocus();
            Text1->selectAll();
        }
        return;
    }
    if (po == PoOK::ZamknijIWymagajAkceptacji && glowne_) glowne_->cmdDalej->setEnabled(false);
    hide();
    deleteLater();  // unloaded: the next opening loads it afresh
}

int GZ3::HelpContextID() const { return help_context(*this); }

}  // namespace section
