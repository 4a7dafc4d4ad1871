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
// Refused whole, nothing of it printed, saved or put on the clipboard: only a damaged or foreign
// plot file has more pages than a job may have or costs more than a job may cost (a file or a
// drawing many times the largest the application makes).
inline constexpr int kTooManyPages = -8;
inline constexpr int kPlotTooLarge = -9;

// The pages one job may have: the ten names of a metafile series ($a1.emf, $a1_1.emf to
// $a1_9.emf), and as many printed pages.
inline constexpr int kMaxPages = 10;

// The name of the PDF file written beside the job file when no printer is set up and the job
// names no PDF file of its own.
inline constexpr const char* kPdfFallbackName = "$a1.pdf";

// A sentence for the user saying what a result means ("" for a success or a cancel).
std::string describe(int code);

}  // namespace exchange::plot_result
