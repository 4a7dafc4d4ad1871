/*
 * Wraps a QPrinter, writing a PDF or sending to a system printer, as a canvas whose painter opens
 * lazily. begin_paint starts the job at the first primitive, and the same painter then serves
 * every page until end_doc or kill_doc ends it. The first failure is stored in error_ through
 * fail(). From then on begin_paint hands out no painter, so drawing is skipped, and end_doc
 * returns the failure. The page counter goes back to 1 whenever a job ends or is dropped.
 */
#include "ui/qt/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <system_error>

namespace ui {

namespace {

// The printer's own font until the job sets one.
Font printer_font() { return Font{"Arial", 10.0, false, false, false}; }

// A4 at the printer's resolution until the printer is set up.
constexpr double kInitialDpi = 1200.0;
// Until set_up_page measures the real paper, the canvas assumes A4 at 1200 dpi: 8.27 x 1200 ≈ 9921
// by 11.69 x 1200 ≈ 14031 pixels.
constexpr double kA4WidthInches = 210.0 / 25.4;
constexpr double kA4HeightInches = 297.0 / 25.4;

}  // namespace

Printer::Printer(const std::filesystem::path& pdf_file)
    : PainterCanvas(kA4WidthInches * kInitialDpi, kA4HeightInches * kInitialDpi, kInitialDpi, kInitialDpi,
                    printer_font()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      pdf_file_(pdf_file) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf_file.string()));
    set_up_page();
}

Printer::Printer(SystemTag, const std::string& printer_name)
    : PainterCanvas(kA4WidthInches * kInitialDpi, kA4HeightInches * kInitialDpi, kInitialDpi, kInitialDpi,
                    printer_font()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const QString name =
        printer_name.empty() ? QPrinterInfo::defaultPrinterName() : QString::fromStdString(printer_name);
    // With no printer found, the output is never set up; the stored error makes every later
    // primitive and page call return without drawing.
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) {
        fail(printer_name.empty() ? "Brak drukarki w systemie" : "Brak drukarki " + printer_name);
        return;
    }
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    set_up_page();
}

std::unique_ptr<Printer> Printer::system_printer(const std::string& printer_name) {
    // new is used because this constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<Printer>(new Printer(SystemTag{}, printer_name));
}

std::unique_ptr<Printer> Printer::default_or_pdf(const std::filesystem::path& fallback_pdf) {
    if (has_system_printer()) return system_printer();
    return std::make_unique<Printer>(fallback_pdf);
}

bool Printer::has_system_printer() { return !QPrinterInfo::defaultPrinterName().isEmpty(); }

Printer::~Printer() {
    if (in_job_) end_doc();
}

void Printer::set_up_page() {
    // A full page with zero margins makes the paper rectangle the drawing area, so canvas
    // coordinates start at the sheet's corner.
    printer_->setFullPage(true);
    printer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const double dpi = printer_->resolution();
    set_device(paper.width(), paper.height(), dpi, dpi);
}

void Printer::fail(std::string text) {
    if (!error_) error_ = PrinterError{kPrinterErrorNumber, std::move(text)};
}

bool Printer::start_job() {
    painter_ = std::make_unique<QPainter>();
    // On failure painter_ is reset, so no painter that never began is kept.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        fail("Nie można rozpocząć wydruku na " + device_name());
        return false;
    }
    in_job_ = true;
    page_ = 1;
    return true;
}

QPainter* Printer::begin_paint() {
    if (error_) return nullptr;
    if (!in_job_ && !start_job()) return nullptr;
    return painter_.get();
}

// There is nothing to end per primitive: ending the painter would end the whole job.
void Printer::end_paint(QPainter*) {}

const QPaintDevice* Printer::metrics_device() const { return printer_.get(); }

std::optional<PrinterError> Printer::new_page() {
    if (error_) return error_;
    if (!in_job_) {
        // A new_page before anything is drawn starts the job first, so the first page stays blank.
        if (!start_job()) return error_;
    }
    if (!printer_->newPage()) {
        fail("Drukarka nie przyjęła nowej strony");
        return error_;
    }
    ++page_;
    move_to(0, 0);
    return std::nullopt;
}

std::optional<PrinterError> Printer::end_doc() {
    if (in_job_) {
        in_job_ = false;
        if (!painter_->end()) fail("Drukarka nie przyjęła wydruku");
        painter_.reset();
        if (!error_ && !pdf_file_.empty()) {
            std::error_code ec;
            // Only a PDF job checks that its file now exists; an error from the check counts as a
            // missing file.
            if (!std::filesystem::exists(pdf_file_, ec)) fail("Nie zapisano pliku " + pdf_file_.string());
        }
    }
    page_ = 1;
    auto result = error_;
    // The next job starts clean, unless the printer itself is missing.
    if (printer_->outputFormat() == QPrinter::PdfFormat || !printer_->printerName().isEmpty()) error_.reset();
    return result;
}

void Printer::kill_doc() {
    if (!in_job_) return;
    in_job_ = false;
    // A PDF job is dropped whole; a system printer keeps what it has already been sent.
    printer_->abort();
    painter_->end();
    painter_.reset();
    if (!pdf_file_.empty()) {
        std::error_code ec;
        std::filesystem::remove(pdf_file_, ec);
    }
    page_ = 1;
    error_.reset();
}

std::string Printer::device_name() const {
    if (!pdf_file_.empty()) return pdf_file_.string();
    return printer_->printerName().toStdString();
}

}  // namespace ui
