#pragma once
// Where a plot run draws: a printer document (one device, pages one after another), a series
// of metafile files (a new device for every page) or the clipboard (the first page only).
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "renderer/device.h"

namespace renderer {

enum class OutputKind { Printer, Metafile, Clipboard };

class Output {
public:
    virtual ~Output() = default;
    virtual OutputKind kind() const = 0;

    // Chooses where the pages go without drawing yet (a printer's dialog): nullopt when chosen,
    // else the result code of why not (result_codes.h). begin() chooses when this was not called.
    virtual std::optional<int> choose() { return std::nullopt; }
    // Once chosen, where pages once drawn cannot be taken back (paper): a device that draws
    // nothing, with the pages' metrics and text measures, on which the run is rehearsed first, so
    // that a job refused for its size is refused before anything is drawn. Null elsewhere.
    virtual std::unique_ptr<Device> rehearsal_device() { return nullptr; }

    // Opens the first page (a printer's document after its dialog, or the first metafile): the
    // device to draw on, or the result code of why not (result_codes.h).
    virtual std::variant<Device*, int> begin(const std::string& document_name) = 0;
    // Printer: ends the page and starts the next on the same device. Metafile: completes the
    // current page and opens page n's (n = 1, 2, ...). Never called for the clipboard.
    virtual std::variant<Device*, int> next_page(int n) = 0;
    // Completes the output after the last page; the run's result.
    virtual int finish() = 0;
    // Ends a run that failed or was refused after begin(): nothing of it is left as output (no
    // metafile of it, no PDF file, nothing on the clipboard).
    virtual void abort() = 0;
};

}  // namespace renderer
