/*
 * Implements the Services dialogs on Qt widgets: message boxes built from the toolkit's style
 * bits, text input, file and printer dialogs, help, the clipboard and a table from window names to
 * functions. Most dialogs are modal over parent_, which may be null; the text prompt prefers the
 * active window. Texts cross to Qt as UTF-8 through q().
 */
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "ui/qt/file_dialog_dates.h"
#include "ui/qt/help_window.h"
#include "ui/qt/qt_picture.h"

namespace ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

struct ButtonSpec {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// Only the bits kept by the mask choose the buttons. The list's order is the order of the buttons
// in the box and the order the default-button index counts in. A value matching no case gives OK
// alone.
std::vector<ButtonSpec> buttons_of(int style) {
    switch (style & 7) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon icon_of(int style) {
    // Only the bits the mask keeps pick the icon; a value matching none of the four cases gives no
    // icon.
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

std::string qt_filter_from_toolkit(const std::string& filter) {
    // Pairs of "description|pattern"; Qt shows the description, which already names the pattern.
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    std::string out;
    // Trace: "Text (*.txt)|*.txt|All (*.*)|*.*" splits into four parts that pair up as two
    // filters, and "Text|*.txt" becomes "Text (*.txt)". A trailing part without a partner is
    // dropped, and a filter with no "|" comes back unchanged.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!out.empty()) out += ";;";
        out += parts[i];
        if (parts[i].find('(') == std::string::npos) out += " (" + parts[i + 1] + ")";
    }
    return out.empty() ? filter : out;
}

QtServices::QtServices(QWidget* parent, std::string help_folder)
    : parent_(parent), help_folder_(std::move(help_folder)) {}

QtServices::~QtServices() = default;

std::string unbroken_numbers(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a single blank with a digit on each side is replaced: "1 000" gets a no-break
        // space, while "a 1" or "1  000" keep their blanks. The replacement is the two UTF-8 bytes
        // of U+00A0.
        if (text[i] == ' ' && i > 0 && i + 1 < text.size() && digit(text[i - 1]) && digit(text[i + 1]))
            out += kNoBreakSpace;
        else
            out += text[i];
    }
    return out;
}

MsgAnswer QtServices::show_message(const std::string& text, int style, const std::string& caption) {
    QMessageBox box(icon_of(style), q(caption), q(unbroken_numbers(text)), QMessageBox::NoButton, parent_);
    const auto specs = buttons_of(style);
    // Default button 3 wins when both default bits are set. An index beyond the box's buttons,
    // such as 2 with OK alone, marks no button here.
    const int default_index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    for (size_t i = 0; i < specs.size(); ++i) {
        auto* b = box.addButton(specs[i].button);
        if (static_cast<int>(i) == default_index) box.setDefaultButton(b);
    }
    // exec() returns the pressed standard button, which is matched back to the toolkit's answer
    // below.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& s : specs)
        if (s.button == pressed) return s.answer;
    // Closing the box with Escape or its frame answers Cancel where there is one, else the first.
    for (const auto& s : specs)
        if (s.answer == vbCancel) return vbCancel;
    return specs.front().answer;
}

std::optional<std::string> QtServices::ask_text(const std::string& prompt, const std::string& title,
                                                const std::string& default_text, int x_twips, int y_twips,
                                                int max_chars) {
    // Over the window the user works in (the results window while the main one is hidden).
    QWidget* nad = QApplication::activeWindow();
    QInputDialog dialog(nad ? nad : parent_);
    dialog.setWindowTitle(q(title));
    dialog.setLabelText(q(prompt));
    dialog.setTextValue(q(default_text));
    if (max_chars > 0)
        if (auto* pole = dialog.findChild<QLineEdit*>()) pole->setMaxLength(max_chars);
    // There are 15 twips per pixel at 96 dpi, so (1500, 3000) twips places the dialog at (100,
    // 200); a negative coordinate leaves the placement to Qt.
    if (x_twips >= 0 && y_twips >= 0) dialog.move(x_twips / 15, y_twips / 15);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtServices::save_file(const FileDialogRequest& r) {
    QFileDialog dialog(parent_, q(r.title), q(r.initial_folder), q(qt_filter_from_toolkit(r.filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    show_dates_in_polish(dialog);
    // Qt appends the default suffix only to a name typed without one.
    dialog.setDefaultSuffix(q(r.default_extension));
    if (!r.default_name.empty()) dialog.selectFile(q(r.default_name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtServices::open_file(const FileDialogRequest& r) {
    QFileDialog dialog(parent_, q(r.title), q(r.initial_folder), q(qt_filter_from_toolkit(r.filter)));
    dialog.setFileMode(QFileDialog::ExistingFile);
    show_dates_in_polish(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtServices::choose_printer() {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.printerName().toStdString();
}

// One help window for the whole run, shown again with the page of each call.
void QtServices::help(int context) {
    // Without a help folder, help() does nothing and shows no message.
    if (help_folder_.empty()) return;
    if (!help_window_) help_window_ = std::make_unique<HelpWindow>(help_folder_);
    if (!help_window_->show_context(context))
        msg_box("Nie znaleziono stron pomocy w folderze " + help_folder_ + ".", vbExclamation,
                kDefaultCaption);
}

void QtServices::beep() { QApplication::beep(); }

void QtServices::set_clipboard_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(q(text));
}

void QtServices::set_clipboard_image(const Picture& picture) {
    // image_view only borrows the picture's pixels, so copy() gives the clipboard an image of its
    // own that outlives the picture.
    QGuiApplication::clipboard()->setImage(image_view(picture).copy());
}

bool QtServices::show_modal(const std::string& window_name) {
    const auto it = windows_.find(window_name);
    if (it != windows_.end() && it->second) {
        // The function is copied before the call, so a window that registers or replaces entries
        // in windows_ while it runs does not replace the function being executed.
        const WindowFactory show = it->second;
        show();
        return true;
    }
    msg_box("Okno " + window_name + " nie jest jeszcze dostępne w tej wersji programu.", vbExclamation,
            kDefaultCaption);
    return false;
}

// A modeless window's registered function shows it and returns; the message for a missing one is
// the same.
bool QtServices::show_modeless(const std::string& window_name) { return show_modal(window_name); }

void QtServices::register_window(const std::string& window_name, WindowFactory show) {
    // Registering a name again replaces its function; an empty function leaves the name
    // unavailable to show_modal.
    windows_[window_name] = std::move(show);
}

}  // namespace ui
