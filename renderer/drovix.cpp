/*
 * Runs one plot job from start to end: run_drovix reads the job file, then the plot file it names,
 * and passes both to draw, which builds the render settings and picks one output for the job's
 * mode before render_plot draws on it. Each return after a job file is found writes a result code
 * into the result file beside the job, so the design application learns the outcome. Only a
 * missing job file leaves nothing written. drovix_main wraps one run in a Qt application and a
 * desktop host, and swallows any exception.
 */
#include "renderer/drovix.h"

#include <QApplication>
#include <cstdlib>
#include <sstream>

#include "exchange/plot_result_codes.h"
#include "renderer/debug_log.h"
#include "renderer/job_file.h"
#include "renderer/outputs.h"
#include "renderer/plot_bounds.h"
#include "renderer/plot_renderer.h"
#include "support/file_io.h"
#include "support/file_names.h"
#include "support/input_file.h"

namespace renderer {

namespace {

constexpr const char* kJobFile = "W_TJ.TXT";
constexpr const char* kResultFile = "W_X.TXT";
constexpr const char* kMetafileName = "$a1.emf";

void write_result(const std::filesystem::path& folder, int result) {
    std::string text = DebugLog::i(result, 12) + "\r\n";
    // An exchange file: the design application reads it once Drovix has ended; a write that
    // fails leaves it absent, which reads as a failed plot.
    (void)support::write_exchange_file(folder, kResultFile, text, support::OtherCase::keep_its_name);
}

// The print job's name: the plot file's name after its last folder separator or drive colon.
std::string document_name(const std::string& plot_path) {
    // For example, "C:\plots\a.plt" gives "a.plt" and "D:a.plt" gives "a.plt"; a name without a
    // separator or colon is returned whole.
    const auto cut = plot_path.find_last_of("\\/:");
    return cut == std::string::npos ? plot_path : plot_path.substr(cut + 1);
}

// Returns a result code: render_plot's for the chosen output, or a cancel or dialog-failure code
// when the save dialog gives no usable name.
int draw(const PlotJob& job, std::istream& plot, const std::filesystem::path& job_folder,
         const std::filesystem::path& working_dir, Host& host, DebugLog& log) {
    RenderSettings settings;
    settings.margins = {job.mar_h, job.mar_hr, job.mar_v};
    settings.nr_s = job.nr_s;
    settings.j_c = job.j_c;
    settings.working_dir = working_dir;
    settings.document_name = document_name(job.plot_path);

    switch (job.mode()) {
        case OutputMode::MetafileAsked: {
            const NameAnswer name = host.ask_metafile_name();
            // A cancelled dialog and a failed dialog report different codes, and an empty name
            // counts as a failure.
            if (name.answer == DialogAnswer::Cancelled) return exchange::plot_result::kCancelled;
            if (name.answer == DialogAnswer::Failed || name.path.empty())
                return exchange::plot_result::kPrintDialogFailed;
            MetafileOutput output{std::filesystem::path(name.path)};
            return render_plot(plot, output, settings, log);
        }
        case OutputMode::MetafileNamed: {
            // Without a dialog, the metafile takes a fixed name in the job's folder, not in the
            // working directory.
            MetafileOutput output(support::resolve(job_folder, kMetafileName));
            return render_plot(plot, output, settings, log);
        }
        case OutputMode::Clipboard: {
            ClipboardOutput output(host);
            return render_plot(plot, output, settings, log);
        }
        case OutputMode::PrintDialog:
        case OutputMode::DefaultPrinter: {
            // Without a printer: the PDF the job names (the user chose it), else one beside the job.
            const auto pdf = job.pdf_path.empty()
                                 ? support::resolve(job_folder, exchange::plot_result::kPdfFallbackName)
                                 : working_dir / std::filesystem::path(job.pdf_path);
            // The flag tells the output whether the job chose the print dialog rather than the
            // default printer.
            PrinterOutput output(host, job.mode() == OutputMode::PrintDialog, pdf);
            return render_plot(plot, output, settings, log);
        }
    }
    // Reached only if mode() returns a value that none of the cases name.
    return exchange::plot_result::kCancelled;
}

}  // namespace

std::optional<int> run_drovix(const std::vector<std::string>& args, const std::filesystem::path& working_dir,
                              Host& host) {
    DebugLog log = DebugLog::open_if_present(working_dir);
    const bool named = !args.empty();
    // Logs the argument's length, or -1 when none was given.
    log.line(" n2=" + DebugLog::i(named ? static_cast<long long>(args[0].size()) : -1, 8));
    if (named) log.line(args[0]);

    // With an argument, the job's own folder receives the result file; without one, W_TJ.TXT is
    // read from and answered in the working directory.
    const auto job_path = support::resolve(working_dir, named ? args[0] : kJobFile);
    const auto job_folder = named ? job_path.parent_path() : working_dir;
    support::InputBytes job_file = support::read_input_file(job_path);
    // A regular file that cannot be opened does not end the run here: it falls through to the
    // unreadable-job result below, so the application is told.
    if (job_file.outcome == support::InputBytes::Outcome::missing ||
        (job_file.outcome == support::InputBytes::Outcome::cannot_open &&
         job_file.kind != support::FileKind::regular)) {
        // No job: nothing to draw and no one to tell.
        log.line(" blad otwarcia \"W_TJ.TXT\"");
        return std::nullopt;
    }
    std::istringstream job_in(std::move(job_file.bytes));
    // read_job runs only on bytes actually read; any other outcome counts as an unreadable job.
    const auto job = job_file.outcome == support::InputBytes::Outcome::read ? read_job(job_in) : std::nullopt;
    if (!job) {
        log.line(" blad odczytu \"W_TJ.TXT\"");
        write_result(job_folder, exchange::plot_result::kJobFileUnreadable);
        return exchange::plot_result::kJobFileUnreadable;
    }
    log.line(" kod mar_h  mar_hr  mar_v  nr_s  j_c=" + DebugLog::i(job->kod, 8) +
             DebugLog::f(job->mar_h, 8, 2) + DebugLog::f(job->mar_hr, 8, 2) + DebugLog::f(job->mar_v, 8, 2) +
             DebugLog::i(job->nr_s, 8) + DebugLog::i(job->j_c, 8));
    log.line("File=" + DebugLog::a(job->plot_path, 80) + "\"");

    support::InputBytes plot_file;
    if (!job->plot_path.empty())
        plot_file = support::read_input_file(support::resolve(working_dir, job->plot_path), kPlotSizeLimit);
    // A file that is too large maps to kPlotTooLarge; every other failure to read maps to
    // kPlotFileUnusable.
    if (plot_file.outcome != support::InputBytes::Outcome::read) {
        log.line(" blad otwarcia:" + DebugLog::a(job->plot_path, 80) + "\"");
        // A plot file larger than any the system writes is refused unread, as a job too large.
        const int result = plot_file.outcome == support::InputBytes::Outcome::too_large
                               ? exchange::plot_result::kPlotTooLarge
                               : exchange::plot_result::kPlotFileUnusable;
        write_result(job_folder, result);
        return result;
    }
    std::istringstream plot(std::move(plot_file.bytes));
    const int result = draw(*job, plot, job_folder, working_dir, host, log);
    log.line(" isok po Print unit=" + DebugLog::i(result, 8));
    if (named) {
        const auto name_start = args[0].find_last_of("\\/");
        // ip is the 1-based position where the file name starts, or 1 when there is no separator;
        // for example, "jobs/W_TJ.TXT" has '/' at index 4, so ip is 6.
        const long long ip = name_start == std::string::npos ? 1 : static_cast<long long>(name_start) + 2;
        log.line(" ip ik isok" + DebugLog::i(ip, 8) + DebugLog::i(ip + 6, 8) + DebugLog::i(result, 8));
        log.line(" bufc=" + DebugLog::a(support::resolve(job_folder, kResultFile).string(), 80) + "\"");
    }
    write_result(job_folder, result);
    return result;
}

int drovix_main(int argc, char** argv) {
    // Started without a desktop (a script, a test): draw off screen rather than fail to start.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        QApplication app(argc, argv);
        std::vector<std::string> args;
        if (argc > 1) args.emplace_back(argv[1]);
        QtHost host;
        // The returned code is dropped here; the result file is where it is reported.
        run_drovix(args, std::filesystem::current_path(), host);
    } catch (...) {
        // The program ends with 0 whatever happened; W_X.TXT holds what is known.
    }
    return 0;
}

}  // namespace renderer
