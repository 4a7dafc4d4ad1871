#pragma once
// The three real outputs of a plot run.
//
// PrinterOutput: the printer chosen in the print dialog or the default printer, through
// QPrinter; with no printer set up the document goes into a PDF file instead and the run's
// result says so. MetafileOutput: one .emf file per page, the first under the output name, the
// next ones under its page names (paging.h), all written once the last page is complete and put
// in place together, so a run that is refused or fails, also while its files are written,
// leaves none of them and the files of an earlier run as they were.
// ClipboardOutput: the first page as a picture and as a metafile on the clipboard.
#include <QPainter>
#include <QPrinter>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "renderer/emf_device.h"
#include "renderer/host.h"
#include "renderer/output.h"
#include "renderer/painter_device.h"

namespace renderer {

class PrinterOutput : public Output {
public:
    PrinterOutput(Host& host, bool use_dialog, std::filesystem::path pdf_fallback);
    ~PrinterOutput() override;

    OutputKind kind() const override { return OutputKind::Printer; }
    std::optional<int> choose() override;
    std::unique_ptr<Device> rehearsal_device() override;
    std::variant<Device*, int> begin(const std::string& document_name) override;
    std::variant<Device*, int> next_page(int n) override;
    int finish() override;
    void abort() override;

    // Metrics of a printer's printable area in its own units.
    static DeviceMetrics printer_metrics(QPrinter& printer);

private:
    Host& host_;
    bool use_dialog_;
    std::filesystem::path pdf_fallback_;
    bool to_pdf_ = false;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    std::unique_ptr<PainterDevice> device_;
    int pages_ = 0;
};

class MetafileOutput : public Output {
public:
    explicit MetafileOutput(std::filesystem::path first_file);
    ~MetafileOutput() override;

    OutputKind kind() const override { return OutputKind::Metafile; }
    std::variant<Device*, int> begin(const std::string& document_name) override;
    std::variant<Device*, int> next_page(int n) override;
    int finish() override;
    void abort() override;

    // The files written by finish(), in page order.
    const std::vector<std::filesystem::path>& written() const { return written_; }

private:
    struct Page {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
    };
    Device* open(const std::filesystem::path& file);
    bool complete();

    std::filesystem::path first_file_;
    std::string document_name_;
    std::filesystem::path current_file_;
    std::unique_ptr<EmfDevice> device_;
    std::vector<Page> pages_;  // complete, not yet written
    std::vector<std::filesystem::path> written_;
};

class ClipboardOutput : public Output {
public:
    explicit ClipboardOutput(Host& host);
    ~ClipboardOutput() override;

    OutputKind kind() const override { return OutputKind::Clipboard; }
    std::variant<Device*, int> begin(const std::string& document_name) override;
    std::variant<Device*, int> next_page(int n) override;
    int finish() override;
    void abort() override;

private:
    class Tee;
    Host& host_;
    std::unique_ptr<EmfDevice> metafile_;
    QImage canvas_;
    QPainter painter_;
    std::unique_ptr<PainterDevice> picture_;
    std::unique_ptr<Tee> tee_;
};

}  // namespace renderer
