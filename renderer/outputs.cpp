#include "renderer/outputs.h"

#include <QPageLayout>
#include <QPageSize>
#include <fstream>

#include "exchange/plot_result_codes.h"
#include "renderer/paging.h"
#include "renderer/qt_text.h"

namespace renderer {

// ---- printer ---------------------------------------------------------------------------------

PrinterOutput::PrinterOutput(Host& host, bool use_dialog, std::filesystem::path pdf_fallback)
    : host_(host), use_dialog_(use_dialog), pdf_fallback_(std::move(pdf_fallback)) {}

PrinterOutput::~PrinterOutput() {
    if (painter_.isActive()) painter_.end();
}

DeviceMetrics PrinterOutput::printer_metrics(QPrinter& printer) {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    DeviceMetrics m;
    m.offset_x = printable.left() - paper.left();
    m.offset_y = printable.top() - paper.top();
    m.width = printable.width();
    m.height = printable.height();
    m.dpi_x = dpi;
    m.dpi_y = dpi;
    m.colours = printer.colorMode() == QPrinter::GrayScale ? 2 : -1;
    return m;
}

std::variant<Device*, int> PrinterOutput::begin(const std::string& document_name) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!host_.has_printers()) {
        // No printer set up: the pages go into a PDF file beside the job file.
        to_pdf_ = true;
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf_fallback_.string()));
    } else if (use_dialog_) {
        switch (host_.print_dialog(*printer_)) {
            case DialogAnswer::Cancelled:
                return exchange::plot_result::kCancelled;
            case DialogAnswer::Failed:
                return exchange::plot_result::kPrintDialogFailed;
            case DialogAnswer::Accepted:
                break;
        }
    } else if (!host_.use_default_printer(*printer_)) {
        return exchange::plot_result::kDefaultPrinterUnusable;
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        printer_->setResolution(600);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    printer_->setFullPage(false);
    printer_->setDocName(QString::fromStdString(document_name));
    if (!painter_.begin(printer_.get())) return exchange::plot_result::kDocumentNotStarted;
    device_ = std::make_unique<PainterDevice>(painter_, printer_metrics(*printer_));
    pages_ = 1;
    return device_.get();
}

std::variant<Device*, int> PrinterOutput::next_page(int) {
    if (!printer_->newPage()) return exchange::plot_result::kDocumentNotStarted;
    ++pages_;
    return device_.get();
}

int PrinterOutput::finish() {
    if (!painter_.end()) return exchange::plot_result::kDocumentNotStarted;
    return to_pdf_ ? exchange::plot_result::kPrintedToPdf : pages_;
}

// ---- metafile files --------------------------------------------------------------------------

MetafileOutput::MetafileOutput(std::filesystem::path first_file) : first_file_(std::move(first_file)) {}

MetafileOutput::~MetafileOutput() = default;

std::variant<Device*, int> MetafileOutput::open(const std::filesystem::path& file) {
    // The file is made at once, so that a name that cannot be created fails here.
    {
        std::ofstream probe(file, std::ios::binary | std::ios::trunc);
        if (!probe) return exchange::plot_result::kMetafileNotCreated;
    }
    device_ =
        std::make_unique<EmfDevice>(std::make_unique<QtTextMeasure>(EmfReference{}.dpi), document_name_);
    current_file_ = file;
    return device_.get();
}

bool MetafileOutput::complete() {
    if (!device_) return true;
    const auto bytes = device_->close();
    device_.reset();
    std::ofstream out(current_file_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (bytes.empty() || !out) return false;
    written_.push_back(current_file_);
    return true;
}

std::variant<Device*, int> MetafileOutput::begin(const std::string& document_name) {
    document_name_ = document_name;
    return open(first_file_);
}

std::variant<Device*, int> MetafileOutput::next_page(int n) {
    if (!complete()) return exchange::plot_result::kMetafileNotCreated;
    return open(metafile_page_name(first_file_, n));
}

int MetafileOutput::finish() {
    if (!complete()) return exchange::plot_result::kMetafileNotCreated;
    return static_cast<int>(written_.size());
}

// ---- clipboard -------------------------------------------------------------------------------

// Draws on the metafile and the picture at once; the metafile measures.
class ClipboardOutput::Tee : public Device {
public:
    Tee(Device& a, Device& b) : a_(a), b_(b) {}
    DeviceMetrics metrics() const override { return a_.metrics(); }
    void select_pen(const PenRequest& p) override { a_.select_pen(p), b_.select_pen(p); }
    void set_text_colour(Rgb c) override { a_.set_text_colour(c), b_.set_text_colour(c); }
    void select_brush(Brush br) override { a_.select_brush(br), b_.select_brush(br); }
    void select_font(const FontRequest& f) override { a_.select_font(f), b_.select_font(f); }
    int text_height() override { return a_.text_height(); }
    std::vector<int> text_advances(std::u32string_view t) override { return a_.text_advances(t); }
    void polyline(std::span<const Point> p) override { a_.polyline(p), b_.polyline(p); }
    void text_out(Point at, Align al, std::u32string_view t) override {
        a_.text_out(at, al, t), b_.text_out(at, al, t);
    }
    void ellipse(const Rect& r) override { a_.ellipse(r), b_.ellipse(r); }
    void rectangle(const Rect& r) override { a_.rectangle(r), b_.rectangle(r); }
    void draw_bitmap(const Rect& r, const Dib& d) override { a_.draw_bitmap(r, d), b_.draw_bitmap(r, d); }

private:
    Device& a_;
    Device& b_;
};

ClipboardOutput::ClipboardOutput(Host& host) : host_(host) {}

ClipboardOutput::~ClipboardOutput() {
    if (painter_.isActive()) painter_.end();
}

std::variant<Device*, int> ClipboardOutput::begin(const std::string& document_name) {
    metafile_ =
        std::make_unique<EmfDevice>(std::make_unique<QtTextMeasure>(EmfReference{}.dpi), document_name);
    const DeviceMetrics m = metafile_->metrics();
    // The picture is cut to the drawing at the end; the canvas leaves room below the reference
    // screen, since a metafile page never overflows.
    canvas_ = QImage(2 * m.width, 2 * m.width, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    const int per_metre = static_cast<int>(m.dpi_x / 0.0254 + 0.5);
    canvas_.setDotsPerMeterX(per_metre);
    canvas_.setDotsPerMeterY(per_metre);
    painter_.begin(&canvas_);
    picture_ = std::make_unique<PainterDevice>(painter_, m);
    tee_ = std::make_unique<Tee>(*metafile_, *picture_);
    return tee_.get();
}

std::variant<Device*, int> ClipboardOutput::next_page(int) {
    return exchange::plot_result::kMetafileNotCreated;
}

int ClipboardOutput::finish() {
    const auto bytes = metafile_->close();
    painter_.end();
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!metafile_->bounds().empty()) {
        const Rect b = metafile_->bounds().rect();
        const QRect drawn =
            QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).intersected(canvas_.rect());
        if (!drawn.isEmpty()) picture = canvas_.copy(drawn);
    }
    host_.set_clipboard(picture, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size())));
    return 1;
}

}  // namespace renderer
