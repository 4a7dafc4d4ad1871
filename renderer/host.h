#pragma once
// What the renderer asks of the desktop: whether printers are set up, the print dialog, the
// default printer, the save dialog for a metafile name and the clipboard. The Qt host talks to
// the user; the scripted host answers from what a test set, so no dialog ever blocks a test.
#include <QByteArray>
#include <QImage>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace renderer {

enum class DialogAnswer { Accepted, Cancelled, Failed };

struct NameAnswer {
    DialogAnswer answer = DialogAnswer::Cancelled;
    std::string path;  // UTF-8, when accepted
};

class Host {
public:
    virtual ~Host() = default;
    virtual bool has_printers() = 0;
    // The print dialog (one copy, no page range, no selection); on Accepted the printer is set.
    virtual DialogAnswer print_dialog(QPrinter& printer) = 0;
    // Points the printer at the system's default printer; false when there is none to open.
    virtual bool use_default_printer(QPrinter& printer) = 0;
    // The save dialog for a metafile: title "DRUKUJ", "*.emf" files, an empty name at start.
    virtual NameAnswer ask_metafile_name() = 0;
    // The picture, and the metafile bytes for programs that take them.
    virtual void set_clipboard(const QImage& picture, const QByteArray& emf) = 0;
};

// The desktop: QPrintDialog, QPrinterInfo (CUPS), QFileDialog and QClipboard. Without a screen
// to show a dialog on (the offscreen platform) a dialog fails instead of waiting for no one.
class QtHost : public Host {
public:
    bool has_printers() override;
    DialogAnswer print_dialog(QPrinter& printer) override;
    bool use_default_printer(QPrinter& printer) override;
    NameAnswer ask_metafile_name() override;
    void set_clipboard(const QImage& picture, const QByteArray& emf) override;
};

// Answers for tests. A printer chosen in the dialog or as default prints into `printer_pdf`.
class ScriptedHost : public Host {
public:
    bool printers = false;
    bool default_printer = true;
    std::filesystem::path printer_pdf;
    std::deque<DialogAnswer> print_answers;  // empty: Cancelled
    std::deque<NameAnswer> name_answers;     // empty: Cancelled

    int print_dialogs = 0;
    int name_dialogs = 0;
    QImage clipboard_picture;
    QByteArray clipboard_emf;

    bool has_printers() override { return printers; }
    DialogAnswer print_dialog(QPrinter& printer) override;
    bool use_default_printer(QPrinter& printer) override;
    NameAnswer ask_metafile_name() override;
    void set_clipboard(const QImage& picture, const QByteArray& emf) override;
};

}  // namespace renderer
