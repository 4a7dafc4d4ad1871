#pragma once
// Where a plot run draws: a printer document (one device, pages one after another), a series
// of metafile files (a new device for every page) or the clipboard (the first page only).
#include <string>
#include <variant>

#include "renderer/device.h"

namespace renderer {

enum class OutputKind { Printer, Metafile, Clipboard };

class Output {
public:
    virtual ~Output() = default;
    virtual OutputKind kind() const = 0;

    // Opens the first page (a printer's document after its dialog, or the first metafile): the
    // device to draw on, or the result code of why not (result_codes.h).
    virtual std::variant<Device*, int> begin(const std::string& document_name) = 0;
    // Printer: ends the page and starts the next on the same device. Metafile: completes the
    // current file and opens page n's (n = 1, 2, ...). Never called for the clipboard.
    virtual std::variant<Device*, int> next_page(int n) = 0;
    // Completes the output after the last page; the run's result.
    virtual int finish() = 0;
};

}  // namespace renderer
