// The program run: job file, plot file, output modes and the result in W_X.TXT.
#include "renderer/drovix.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/plot_result_codes.h"
#include "support/tests/temp_folder.h"
#include "test_support.h"

namespace renderer {
namespace {

namespace fs = std::filesystem;
using testing::crlf;

class DrovixProgram : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ensure_qt();
        testing::write_file(folder.path() / "SCRATCH", crlf({"1,0,0,0,1", "1,50,0,1,2", "10", "1,0,0,1,3"}));
    }
    void job(const std::string& first, const fs::path& in_folder, const std::string& plot = "") {
        const std::string plot_path = plot.empty() ? (folder.path() / "SCRATCH").string() : plot;
        testing::write_file(in_folder / "W_TJ.txt", crlf({first, plot_path}));
    }
    std::optional<int> run(const std::vector<std::string>& args = {}) {
        return run_drovix(args, folder.path(), host);
    }
    std::string result_file(const fs::path& in_folder) const {
        return testing::read_file(in_folder / "W_X.TXT");
    }

    support::TempFolder folder;
    ScriptedHost host;
};

TEST_F(DrovixProgram, NoJobFileWritesNothing) {
    EXPECT_FALSE(run().has_value());
    EXPECT_FALSE(run({(folder.path() / "elsewhere" / "W_TJ.txt").string()}).has_value());
    EXPECT_FALSE(fs::exists(folder.path() / "W_X.TXT"));
}

TEST_F(DrovixProgram, CancelledPrintDialogWritesZero) {
    host.printers = true;
    job("1, 0.85, 0.5, 1.0", folder.path());
    EXPECT_EQ(run(), exchange::plot_result::kCancelled);
    EXPECT_EQ(host.print_dialogs, 1);
    // One integer right-aligned in 12 columns, CR LF.
    EXPECT_EQ(result_file(folder.path()), "           0\r\n");
}

TEST_F(DrovixProgram, FailuresAreNeverSilent) {
    // A job line that cannot be read (two commas in a row leave too few values).
    job("1,,0.5,1.0", folder.path());
    EXPECT_EQ(run(), exchange::plot_result::kJobFileUnreadable);
    EXPECT_EQ(result_file(folder.path()), "          -4\r\n");
    // A plot file that does not exist.
    job("-2, 0.85, 0.5, 1.0", folder.path(), (folder.path() / "NOPLOT").string());
    EXPECT_EQ(run(), exchange::plot_result::kPlotFileUnusable);
    EXPECT_EQ(result_file(folder.path()), "          -1\r\n");
    // No printer: the pages go into $a1.pdf beside the job file, and the result says so.
    job("-1, 0.85, 0.5, 1.0", folder.path());
    EXPECT_EQ(run(), exchange::plot_result::kPrintedToPdf);
    EXPECT_TRUE(fs::exists(folder.path() / "$a1.pdf"));
    EXPECT_FALSE(exchange::plot_result::describe(exchange::plot_result::kPrintedToPdf).empty());
    // The default printer cannot be opened.
    host.printers = true;
    host.default_printer = false;
    EXPECT_EQ(run(), exchange::plot_result::kDefaultPrinterUnusable);
}

// Without a printer the pages go into the PDF file the job names on its third line, the one the
// user chose; nothing goes into $a1.pdf.
TEST_F(DrovixProgram, NoPrinterPrintsIntoThePdfTheJobNames) {
    const fs::path pdf = folder.path() / "wyniki" / "Belka B-1.pdf";
    fs::create_directories(pdf.parent_path());
    testing::write_file(folder.path() / "W_TJ.txt",
                        crlf({"1, 0.85, 0.5, 1.0", (folder.path() / "SCRATCH").string(), pdf.string()}));
    EXPECT_EQ(run(), exchange::plot_result::kPrintedToPdf);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(folder.path() / "$a1.pdf"));
    EXPECT_EQ(host.print_dialogs, 0);
}

TEST_F(DrovixProgram, NamedMetafilesBesideAJobInAnotherFolder) {
    // Dots and underscores in folder names, a path longer than 72 characters.
    const fs::path jobs = folder.path() / "wyniki.v2_belki" / std::string(80, 'k');
    fs::create_directories(jobs);
    job("-2, 0.85, 0.5, 1.0", jobs);
    EXPECT_EQ(run({(jobs / "W_TJ.txt").string()}), 2);
    EXPECT_TRUE(fs::exists(jobs / "$a1.emf"));
    EXPECT_TRUE(fs::exists(jobs / "$a1_1.emf"));
    EXPECT_EQ(result_file(jobs), "           2\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "$a1.emf"));
    EXPECT_FALSE(fs::exists(folder.path() / "W_X.TXT"));
}

TEST_F(DrovixProgram, SaveDialogNamesTheMetafile) {
    job("2, 0.85, 0.5, 1.0", folder.path());
    EXPECT_EQ(run(), exchange::plot_result::kCancelled);  // nothing answered: Cancel
    EXPECT_FALSE(fs::exists(folder.path() / "$a1.emf"));
    host.name_answers.push_back({DialogAnswer::Accepted, (folder.path() / "belka.emf").string()});
    EXPECT_EQ(run(), 2);
    EXPECT_TRUE(testing::read_emf_file(folder.path() / "belka.emf").has_value());
    EXPECT_TRUE(testing::read_emf_file(folder.path() / "belka_1.emf").has_value());
    EXPECT_EQ(host.name_dialogs, 2);
}

TEST_F(DrovixProgram, ClipboardAndDebugLog) {
    testing::write_file(folder.path() / "fort.91", "old");
    job("3, 0.85, 0.5, 1.0", folder.path());
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(host.clipboard_picture.isNull());
    EXPECT_FALSE(host.clipboard_emf.isEmpty());
    const std::string log = testing::read_file(folder.path() / "fort.91");
    EXPECT_EQ(log.find("old"), std::string::npos);
    EXPECT_NE(log.find(" n2=      -1\r\n"), std::string::npos);
    EXPECT_NE(
        log.find(" kod mar_h  mar_hr  mar_v  nr_s  j_c=       3    0.85    0.50    1.00      -1      -2"),
        std::string::npos);
    EXPECT_NE(log.find(" isok po Print unit=       1"), std::string::npos);
}

TEST_F(DrovixProgram, NoLogUnlessItExists) {
    job("-2, 0.85, 0.5, 1.0", folder.path());
    run();
    EXPECT_FALSE(fs::exists(folder.path() / "fort.91"));
}

}  // namespace
}  // namespace renderer
