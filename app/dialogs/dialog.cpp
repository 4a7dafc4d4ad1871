/*
 * Gives every dialog its modality, font, Escape and close-box handling. show_modal runs the event
 * loop until unload sets unloaded_ and ends it. keyPressEvent routes Escape to the visible
 * "cmdCancel" button. closeEvent turns any close not made by unload into close_box. The free
 * helpers lay out picture boxes, buttons and labels in twips and load pictures by bare name.
 */
#include "app/dialogs/dialog.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/section/window_font.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/image_file.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace dialogs {

Dialog::Dialog(core::QV11& qv, core::Context& ctx, QWidget* parent, const char* name)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      qv_(qv),
      ctx_(ctx) {
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    setFont(section::window_font(8.25, false));
}

void Dialog::show_modal() {
    // A dialog that its load already unloaded is never run.
    if (unloaded_) return;
    // Enter presses no button the dialog did not make its default.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (!button->isDefault()) button->setAutoDefault(false);
    exec();
}

// The flag is set before hide and done, so that closeEvent from then on accepts the close instead
// of treating it as the close box.
void Dialog::unload() {
    unloaded_ = true;
    hide();
    done(QDialog::Accepted);
}

void Dialog::centre() { ui::Centruj_forme(*this); }

void Dialog::set_background(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Dialog::show_message(const Message& message) {
    ctx_.services.msg_box(message.text, message.style, message.caption);
}

void Dialog::numeric(QLineEdit* box) { ui::NumericKeyFilter::install(box, ctx_.services); }

void Dialog::show_picture(ui::PictureBox* box, std::string_view name) { load_picture(*box, ctx_, name); }

void Dialog::close_box() {
    // This is virtual: a dialog with a Cancel overrides it to run that Cancel instead.
    qv_.Anulowano = core::kTak;
    unload();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Escape presses "Anuluj" where the dialog shows one, and closes nothing else: a dialog without
    // a Cancel asks for its answer. Enter presses the default button as usual.
    if (event->key() == Qt::Key_Escape) {
        // Escape is accepted even when no Cancel is shown, so QDialog's default reject never runs
        // and the dialog stays open.
        event->accept();
        QPushButton* anuluj = findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        if (anuluj && anuluj->isVisibleTo(this) && anuluj->isEnabled()) anuluj->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event) {
    // The program closes a dialog only by unloading it: any other close is the user's close box.
    if (!unloaded_) {
        // The event is ignored so the window stays open; close_box then unloads it through unload.
        event->ignore();
        close_box();
    } else {
        event->accept();
    }
}

void load_picture(ui::PictureBox& box, core::Context& ctx, std::string_view name) {
    // An empty name gives an empty image without looking in the program folder. cls then clears
    // whatever the canvas held.
    const QImage picture = name.empty() ? QImage() : ui::load_image(ctx.program_dir, name, ctx.services);
    box.set_picture(picture, false);
    box.canvas().cls();
    box.setProperty("picture", QString::fromStdString(std::string(name)));
}

ui::PictureBox* picture_box(QWidget* parent, const char* name, int left, int top, int width, int height) {
    // The border is 2 pixels in twips. At 15 twips a pixel, a width of 1530 twips gives an inner
    // box of 100 pixels, placed 1 pixel right and down of its left edge.
    constexpr int kBorder = 2 * ui::kTwipsPerPixel;
    auto* box =
        new ui::PictureBox(parent, ui::twips_size(width - kBorder, height - kBorder), ui::kWhite, false);
    box->setObjectName(QString::fromLatin1(name));
    box->move(ui::twips_to_pixels(left) + 1, ui::twips_to_pixels(top) + 1);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const char* caption, int left, int top, int width) {
    // Every button is 435 twips high; only its width varies.
    return named(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width, 435);
}

QPushButton* ok_button(QWidget* parent, int left, int top, const char* tooltip) {
    QPushButton* b = button(parent, QStringLiteral("cmdOK"), "O&K", left, top);
    b->setToolTip(QString::fromUtf8(tooltip));
    return b;
}

QLabel* caption_label(QWidget* parent, const char* name, const QString& text, int left_twips, int top_twips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(ui::twips_to_pixels(left_twips), ui::twips_to_pixels(top_twips));
    label->adjustSize();
    return label;
}

}  // namespace dialogs
