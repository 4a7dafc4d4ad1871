#pragma once
// The result the plot renderer Drovix writes into W_X.TXT for the application that started it:
// above 0 the pages or files drawn, 0 a cancelled dialog, below 0 why nothing or not everything
// was drawn. A caller shows the text of a negative result; a cancelled dialog needs no message.
#include <string>

namespace exchange::plot_result {

inline constexpr int kCancelled = 0;          // print or save dialog cancelled
inline constexpr int kPlotFileUnusable = -1;  // plot-command file missing or unreadable
inline constexpr int kPrintDialogFailed = -2;
inline constexpr int kMetafileNotCreated = -3;  // a metafile page cannot be created
inline constexpr int kJobFileUnreadable = -4;   // W_TJ.txt present but unreadable
inline constexpr int kDocumentNotStarted = -5;  // the print job cannot be started
inline constexpr int kDefaultPrinterUnusable = -6;
inline constexpr int kPrintedToPdf = -7;  // no printer set up: written to a PDF file instead

// The name of the PDF file written beside the job file when no printer is set up and the job
// names no PDF file of its own.
inline constexpr const char* kPdfFallbackName = "$a1.pdf";

// A sentence for the user saying what a result means ("" for a success or a cancel).
std::string describe(int code);

}  // namespace exchange::plot_result
