#pragma once
// The plot job file (W_TJ.txt): line 1 holds the output mode, the three margins and optionally
// the page number before the first header page and the characters per line; line 2 the path of
// the plot-command file; an optional line 3 the PDF file that a print goes into when no printer is
// set up (the design application asks the user for it; without it "$a1.pdf" beside the job file).
// The lines are read whole.
#include <istream>
#include <optional>
#include <string>

namespace renderer {

enum class OutputMode {
    PrintDialog,     // kod 1 and every other positive value but 2 and 3
    DefaultPrinter,  // kod 0, -1 and every other negative value but -2 and -3
    MetafileAsked,   // kod 2: the name is asked in a save dialog
    MetafileNamed,   // kod -2: "$a1.emf" beside the job file
    Clipboard,       // kod 3 or -3
};

struct PlotJob {
    int kod = 0;
    double mar_h = 0.5;     // left margin, inches
    double mar_hr = 0.5;    // right margin, inches
    double mar_v = 0.5;     // top and bottom margin, inches
    int nr_s = -1;          // page number before the first header page; below 0: no header
    int j_c = -2;           // characters per line; 80 or less: off
    std::string plot_path;  // as written, UTF-8, trailing blanks dropped
    std::string pdf_path;   // line 3 as written, trailing blanks dropped; empty when there is none

    OutputMode mode() const;
};

// The job as written; nullopt when the file has fewer than two lines, or line 1 fewer than four
// values or a value that is no number. A margin below 0 becomes 0.5 inch.
std::optional<PlotJob> read_job(std::istream& in);

}  // namespace renderer
