#pragma once
// What every dialog of the member-stability subsystem shares: it is modal over the main window,
// has no minimise or maximise button, is centred on the screen when it loads and is closed by its
// own buttons ("hide and unload"). Escape does what the dialog's "Anuluj" (cmdCancel) does where it
// has one, shown and enabled, and nothing in a dialog without one. Its close box is the dialog's
// Cancel where it has one; a dialog without a Cancel ends the check run as a Cancel does
// (Anulowano -1, nothing of the dialog stored). F1 opens the help (ui/qt/help_key_filter.h). Its
// messages, beeps and the windows it opens go through ui::Services; numbers are read from its boxes
// by one rule (ranged_box_number with the box's range, message.h); pictures come from the program
// folder by bare name, a missing one leaving its box empty.
//
// A dialog class D has a constructor D(core::QV11&, core::Context&, QWidget* parent) and a
// `Form_Load()`; open_modal<D> is what the program registers for its name.
#include <QDialog>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/twips.h"

class QLabel;
class QLineEdit;
class QColor;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace dialogs {

class Dialog : public QDialog {
public:
    // `name` is the window's name (its object name); the font is the windows' 8.25-point one.
    Dialog(core::QV11& qv, core::Context& ctx, QWidget* parent, const char* name);

    // Runs the dialog modal until one of its buttons unloads it.
    void show_modal();
    // True once a button (or its load) unloaded it.
    bool unloaded() const { return unloaded_; }

protected:
    // Hides and unloads the dialog: show_modal returns.
    void unload();
    // Belka_mod.Centruj_forme.
    void centre();
    // The background colour of the window.
    void set_background(const QColor& colour);
    // Shows a message of the dialog's calculation (the dialog stays as it is).
    void show_message(const Message& message);
    // Makes a box numeric: digits, sign, point, comma and Backspace; any other key beeps.
    void numeric(QLineEdit* box);
    // A picture of the program folder by bare name in its box (the box keeps its size).
    void show_picture(ui::PictureBox* box, std::string_view name);

    // The close box: the run-cancelled flag set and the dialog unloaded. A dialog with a Cancel
    // runs its Cancel instead.
    virtual void close_box();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    core::QV11& qv_;
    core::Context& ctx_;

private:
    bool unloaded_ = false;
};

// The picture file `name` of the program folder (found without regard to case) in the box, drawn
// from its top-left corner at the box's own size; a picture that is missing or unreadable leaves
// the box empty (one that is there and unreadable is also told). The box keeps the name in its
// property "picture".
void load_picture(ui::PictureBox& box, core::Context& ctx, std::string_view name);

// A picture box laid out in twips as the form gives it, border included (a 1-pixel border on each
// side: the picture inside is (width - 30) / 15 by (height - 30) / 15 pixels), without a frame.
ui::PictureBox* picture_box(QWidget* parent, const char* name, int left, int top, int width, int height);

using ui::indexed;
using ui::named;

// A button with its caption, laid out in twips at the dialogs' usual 435 twips high and, unless
// given, 1215 wide.
QPushButton* button(QWidget* parent, const QString& name, const char* caption, int left, int top,
                    int width = 1215);
// The dialog's "O&K" button (cmdOK) with its tooltip.
QPushButton* ok_button(QWidget* parent, int left, int top, const char* tooltip = "Kontynuacja..");

// A label whose text is set and whose size follows it, from its top-left corner in twips.
QLabel* caption_label(QWidget* parent, const char* name, const QString& text, int left_twips, int top_twips);

// Opens dialog D modal over `parent`: builds it, runs its load and, unless the load already
// unloaded it, waits until one of its buttons does. The function the program registers for the
// dialog's name.
template <class D>
void open_modal(core::QV11& qv, core::Context& ctx, QWidget* parent) {
    D dialog(qv, ctx, parent);
    dialog.Form_Load();
    if (!dialog.unloaded()) dialog.show_modal();
}

}  // namespace dialogs
