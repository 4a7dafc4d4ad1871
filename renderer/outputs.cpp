/*
 * Implements the printer, metafile and clipboard outputs, driven as choose() when wanted, begin(),
 * next_page() for each further page, then finish() or abort(). The printer output sets up one
 * QPrinter and draws every page through one QPainter on it. The metafile output gives each page a
 * new EmfDevice and keeps completed pages in memory until finish() writes them all. The clipboard
 * output draws its single page through a Tee onto a metafile and a white QImage, then hands both
 * to the host.
 */
#include "renderer/outputs.h"

#include <QPageLayout>
#include <QPageSize>
#include <string_view>
#include <system_error>

#include "exchange/plot_result_codes.h"
#include "renderer/paging.h"
#include "renderer/qt_text.h"
#include "support/file_io.h"

namespace renderer {

// ---- printer ---------------------------------------------------------------------------------

PrinterOutput::PrinterOutput(Host& host, bool use_dialog, std::filesystem::path pdf_fallback)
    : host_(host), use_dialog_(use_dialog), pdf_fallback_(std::move(pdf_fallback)) {}

PrinterOutput::~PrinterOutput() {
    if (painter_.isActive()) painter_.end();
}

// Offsets place the printable area's corner within the paper, in printer pixels at its resolution;
// with the zero-margin PDF set-up of choose() both are 0. Colours is 2 for a greyscale printer,
// else -1.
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

std::optional<int> PrinterOutput::choose() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!host_.has_printers()) {
        // No printer set up: the pages go into a PDF file beside the job file.
        to_pdf_ = true;
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf_fallback_.string()));
    } else if (use_dialog_) {
        // Only an accepted dialog goes on, with the printer as the user set it; a cancel and a
        // failure give different result codes.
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
    // Holds for the fallback PDF and for any printer left in PDF format by the dialog or host: the
    // PDF is fixed to A4 at 600 dpi without margins.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        printer_->setResolution(600);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    // Painter coordinates then start at the printable area's corner, matching the sizes and
    // offsets printer_metrics reports.
    printer_->setFullPage(false);
    return std::nullopt;
}

namespace {

// The printer's pages as the rehearsal sees them: its metrics and its text measures, nothing
// drawn.
class MeasuringDevice : public Device {
public:
    // Measures on the printer's own paint device, so the rehearsal's line heights and advances are
    // those of the real pages.
    MeasuringDevice(QPaintDevice* device, DeviceMetrics metrics) : metrics_(metrics), measure_(device) {}
    DeviceMetrics metrics() const override { return metrics_; }
    void select_pen(const PenRequest&) override {}
    void set_text_colour(Rgb) override {}
    void select_brush(Brush) override {}
    void select_font(const FontRequest& font) override { measure_.select(font); }
    int text_height() override { return measure_.height(); }
    std::vector<int> text_advances(std::u32string_view text) override { return measure_.advances(text); }
    void polyline(std::span<const Point>) override {}
    void text_out(Point, Align, std::u32string_view) override {}
    void ellipse(const Rect&) override {}
    void rectangle(const Rect&) override {}
    void draw_bitmap(const Rect&, const Dib&) override {}

private:
    DeviceMetrics metrics_;
    QtTextMeasure measure_;
};

}  // namespace

std::unique_ptr<Device> PrinterOutput::rehearsal_device() {
    if (!printer_) return nullptr;
    return std::make_unique<MeasuringDevice>(printer_.get(), printer_metrics(*printer_));
}

// Chooses only when choose() was not called before; a refusal returns its code before any document
// starts.
std::variant<Device*, int> PrinterOutput::begin(const std::string& document_name) {
    if (!printer_)
        if (const auto refused = choose()) return *refused;
    printer_->setDocName(QString::fromStdString(document_name));
    if (!painter_.begin(printer_.get())) return exchange::plot_result::kDocumentNotStarted;
    device_ = std::make_unique<PainterDevice>(painter_, printer_metrics(*printer_));
    pages_ = 1;
    return device_.get();
}

// Called only after a successful begin(); n is not needed, since newPage() moves the same device_
// on to the next page.
std::variant<Device*, int> PrinterOutput::next_page(int) {
    if (!printer_->newPage()) return exchange::plot_result::kDocumentNotStarted;
    ++pages_;
    return device_.get();
}

// The result is the page count, e.g. 3 after begin() and two next_page() calls; only the fallback
// PDF of a missing printer gives kPrintedToPdf, since only it sets to_pdf_.
int PrinterOutput::finish() {
    if (!painter_.end()) return exchange::plot_result::kDocumentNotStarted;
    return to_pdf_ ? exchange::plot_result::kPrintedToPdf : pages_;
}

// Does nothing before choose(). Any PDF output is removed, the fallback and one chosen in the
// dialog alike; the error_code overload keeps a failed removal from throwing.
void PrinterOutput::abort() {
    if (!printer_) return;
    // A print job cannot be called back once its pages went out; a PDF file of it is removed.
    (void)printer_->abort();
    if (painter_.isActive()) painter_.end();
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(printer_->outputFileName().toStdString()), ec);
    }
}

// ---- metafile files --------------------------------------------------------------------------

MetafileOutput::MetafileOutput(std::filesystem::path first_file) : first_file_(std::move(first_file)) {}

MetafileOutput::~MetafileOutput() = default;

// Each page gets its own EmfDevice with the name from begin(); the device it replaces must have
// been completed first, or that page is lost.
Device* MetafileOutput::open(const std::filesystem::path& file) {
    device_ =
        std::make_unique<EmfDevice>(std::make_unique<QtTextMeasure>(EmfReference{}.dpi), document_name_);
    current_file_ = file;
    return device_.get();
}

// True with no open page, false when close() gave no bytes. Resetting device_ before the check
// means a second call cannot keep the same page twice.
bool MetafileOutput::complete() {
    if (!device_) return true;
    std::vector<std::uint8_t> bytes = device_->close();
    device_.reset();
    if (bytes.empty()) return false;
    pages_.push_back({current_file_, std::move(bytes)});
    return true;
}

std::variant<Device*, int> MetafileOutput::begin(const std::string& document_name) {
    document_name_ = document_name;
    return open(first_file_);
}

// Completes the page before, then opens page n under its page name: out.emf gives out_1.emf for n
// = 1 and out_2.emf for n = 2.
std::variant<Device*, int> MetafileOutput::next_page(int n) {
    if (!complete()) return exchange::plot_result::kMetafileNotCreated;
    return open(metafile_page_name(first_file_, n));
}

// A true result from write_user_files is taken as failure: every page is dropped and written_
// stays unchanged.
int MetafileOutput::finish() {
    if (!complete()) return exchange::plot_result::kMetafileNotCreated;
    // The series is written as one: every page under a temporary name first, then all renamed
    // over the old ones, so a page that cannot be written or put in place (a full disk, a folder
    // under its name) leaves the files of an earlier run as they were.
    std::vector<support::FileToWrite> files;
    // Each entry holds a string_view over a page's bytes, so pages_ must stay unchanged until
    // write_user_files returns.
    for (const Page& page : pages_)
        files.push_back({page.file, std::string_view(reinterpret_cast<const char*>(page.bytes.data()),
                                                     page.bytes.size())});
    if (support::write_user_files(files)) {
        pages_.clear();
        return exchange::plot_result::kMetafileNotCreated;
    }
    for (const Page& page : pages_) written_.push_back(page.file);
    pages_.clear();
    return static_cast<int>(written_.size());
}

void MetafileOutput::abort() {
    // Nothing was written: the pages are only dropped.
    device_.reset();
    pages_.clear();
}

// ---- clipboard -------------------------------------------------------------------------------

// Draws on the metafile and the picture at once; the metafile measures.
class ClipboardOutput::Tee : public Device {
public:
    // Holds references only: both devices must outlive the Tee, as metafile_ and picture_,
    // declared before tee_, do.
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

// The picture device gets the metafile's metrics, so both take the same coordinates; the returned
// Tee sends each drawing call to both.
std::variant<Device*, int> ClipboardOutput::begin(const std::string& document_name) {
    metafile_ =
        std::make_unique<EmfDevice>(std::make_unique<QtTextMeasure>(EmfReference{}.dpi), document_name);
    const DeviceMetrics m = metafile_->metrics();
    // The picture is cut to the drawing at the end; the canvas leaves room below the reference
    // screen, since a metafile page never overflows.
    canvas_ = QImage(2 * m.width, 2 * m.width, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    // Dots per metre, rounded: 96 dpi gives 96 / 0.0254 = 3779.5, plus 0.5, so 3780.
    const int per_metre = static_cast<int>(m.dpi_x / 0.0254 + 0.5);
    canvas_.setDotsPerMeterX(per_metre);
    canvas_.setDotsPerMeterY(per_metre);
    painter_.begin(&canvas_);
    picture_ = std::make_unique<PainterDevice>(painter_, m);
    tee_ = std::make_unique<Tee>(*metafile_, *picture_);
    return tee_.get();
}

// Only the first page goes on the clipboard; asking for a second page fails the run.
std::variant<Device*, int> ClipboardOutput::next_page(int) {
    return exchange::plot_result::kMetafileNotCreated;
}

void ClipboardOutput::abort() {
    // Nothing goes on the clipboard.
    if (painter_.isActive()) painter_.end();
    metafile_.reset();
}

// The painter is ended so the canvas is complete; with nothing drawn, or the drawing outside the
// canvas, the picture stays one white pixel. The result is always 1.
int ClipboardOutput::finish() {
    const auto bytes = metafile_->close();
    painter_.end();
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!metafile_->bounds().empty()) {
        const Rect b = metafile_->bounds().rect();
        // A QRect from two points includes both corners: bounds 10, 20 to 110, 70 give a 101 by 51
        // picture.
        const QRect drawn =
            QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).intersected(canvas_.rect());
        if (!drawn.isEmpty()) picture = canvas_.copy(drawn);
    }
    host_.set_clipboard(picture, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size())));
    return 1;
}

}  // namespace renderer
