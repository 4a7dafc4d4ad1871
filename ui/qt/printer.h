#pragma once
// The printer object: a canvas over the pages of one print job, on a printer of the system
// (CUPS, through QPrinter) or into a PDF file (where no printer is set up, and in tests).
//
// The drawing area is the whole A4 sheet in portrait (twips from its top-left corner until a
// scale is set; the report sets (0, 0)-(210, 297), one unit a millimetre of paper). The job
// starts with the first thing drawn; new_page() ends a page, end_doc() ends the job and sends it,
// after which the next drawing starts a new job. kill_doc() drops the job.
//
// The printer's failures (no printer, a file that cannot be written, a page or a job the printer
// refuses) are the toolkit's error 482, reported as a value: the first failure of a job is kept
// in error(), every later primitive of that job is skipped, and new_page()/end_doc() return it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ui/qt/painter_canvas.h"

class QPainter;
class QPrinter;

namespace ui {

inline constexpr int kPrinterErrorNumber = 482;

struct PrinterError {
    int number = kPrinterErrorNumber;
    std::string text;  // what went wrong, for the user
};

class Printer : public PainterCanvas {
public:
    // Into a PDF file, written when the job ends (replacing an older one).
    explicit Printer(const std::filesystem::path& pdf_file);
    // On the system's printer of that name; an empty name: the system's default printer.
    static std::unique_ptr<Printer> system_printer(const std::string& printer_name = {});
    // The system's default printer when one is set up, otherwise into `fallback_pdf`.
    static std::unique_ptr<Printer> default_or_pdf(const std::filesystem::path& fallback_pdf);
    // True when the system has a printer set up.
    static bool has_system_printer();

    ~Printer() override;  // ends an unfinished job as end_doc() does

    std::optional<PrinterError> new_page();
    std::optional<PrinterError> end_doc();
    void kill_doc();

    const std::optional<PrinterError>& error() const { return error_; }
    // The page being drawn, 1 for the first page of a job.
    int page() const { return page_; }
    // The printer's name, or the PDF file's path.
    std::string device_name() const;

protected:
    QPainter* begin_paint() override;
    void end_paint(QPainter* painter) override;
    const QPaintDevice* metrics_device() const override;

private:
    struct SystemTag {};
    Printer(SystemTag, const std::string& printer_name);
    void set_up_page();
    void fail(std::string text);
    bool start_job();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::optional<PrinterError> error_;
    std::filesystem::path pdf_file_;
    bool in_job_ = false;
    int page_ = 1;
};

}  // namespace ui
