/*
 * Two hosts for the renderer. QtHost opens real Qt dialogs, reads printer information and fills
 * the system clipboard, and it refuses dialogs on the offscreen platform. ScriptedHost takes its
 * answers from queues, counts each dialog call and keeps what was put on the clipboard. Any
 * printer it accepts prints to a PDF file.
 */
#include "renderer/host.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace renderer {

namespace {

// With the offscreen platform no one can answer a modal dialog, so the dialog functions return
// Failed instead of calling exec.
bool can_show_dialogs() { return QGuiApplication::platformName() != QStringLiteral("offscreen"); }

void print_into(QPrinter& printer, const std::filesystem::path& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
}

}  // namespace

bool QtHost::has_printers() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

DialogAnswer QtHost::print_dialog(QPrinter& printer) {
    if (!can_show_dialogs()) return DialogAnswer::Failed;
    QPrintDialog dialog(&printer);
    // Selection, page range and current page are turned off, so the dialog offers only the whole
    // job.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted ? DialogAnswer::Accepted : DialogAnswer::Cancelled;
}

bool QtHost::use_default_printer(QPrinter& printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    // A default printer that Qt cannot open gives false, the same as having none.
    return printer.isValid();
}

NameAnswer QtHost::ask_metafile_name() {
    if (!can_show_dialogs()) return {DialogAnswer::Failed, {}};
    QFileDialog dialog(nullptr, QStringLiteral("DRUKUJ"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("Emf Files (*.emf)"), QStringLiteral("All  Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("emf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A cancel, or an accept without a file, gives the default NameAnswer, which is Cancelled with
    // an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {DialogAnswer::Accepted, dialog.selectedFiles().front().toStdString()};
}

void QtHost::set_clipboard(const QImage& picture, const QByteArray& emf) {
    // The clipboard takes ownership of the QMimeData passed to setMimeData.
    auto* data = new QMimeData;
    data->setImageData(picture);
    // With no metafile bytes only the image is offered; otherwise the bytes go out under both EMF
    // MIME names.
    if (!emf.isEmpty()) {
        data->setData(QStringLiteral("image/emf"), emf);
        data->setData(QStringLiteral("image/x-emf"), emf);
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

DialogAnswer ScriptedHost::print_dialog(QPrinter& printer) {
    ++print_dialogs;
    // The call is counted even when the queue is empty, and the answer is then Cancelled.
    DialogAnswer answer = DialogAnswer::Cancelled;
    if (!print_answers.empty()) {
        answer = print_answers.front();
        print_answers.pop_front();
    }
    // Only an accepted answer points the printer at printer_pdf.
    if (answer == DialogAnswer::Accepted) print_into(printer, printer_pdf);
    return answer;
}

bool ScriptedHost::use_default_printer(QPrinter& printer) {
    if (!default_printer) return false;
    print_into(printer, printer_pdf);
    return true;
}

NameAnswer ScriptedHost::ask_metafile_name() {
    ++name_dialogs;
    // The call is counted before the empty check; an empty queue gives the default, Cancelled.
    if (name_answers.empty()) return {};
    NameAnswer answer = name_answers.front();
    name_answers.pop_front();
    return answer;
}

void ScriptedHost::set_clipboard(const QImage& picture, const QByteArray& emf) {
    clipboard_picture = picture;
    clipboard_emf = emf;
}

}  // namespace renderer
