// What one plot job may cost (plot_bounds.h), through the program's run with real job and plot
// files: a job of more pages than the ten names of a metafile series, or that costs more than any
// the application makes, is refused whole with its code in W_X.TXT, and nothing of it is left in
// the folder (no metafile, no PDF file, nothing on the clipboard), the files of an earlier run
// untouched. The largest real printouts are run through the same bounds in tests/.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/plot_result_codes.h"
#include "renderer/drovix.h"
#include "renderer/emf_writer.h"
#include "renderer/outputs.h"
#include "renderer/plot_bounds.h"
#include "renderer/plot_renderer.h"
#include "renderer/recording_device.h"
#include "support/file_io.h"
#include "support/tests/temp_folder.h"
#include "test_support.h"

namespace renderer {
namespace {

namespace fs = std::filesystem;
using testing::crlf;

// A line from (0, 0) to (100, 100) mm on each of `pages` pages.
std::string bounds_pages_plot(int pages) {
    std::string plot = "1,0,0,0,1\r\n1,100,100,1,1\r\n";
    for (int i = 1; i < pages; ++i) plot += "10\r\n1,0,0,0,1\r\n1,100,100,1,1\r\n";
    return plot;
}

// `rows` lines of text 6 mm apart down from 10 mm: on paper they run over onto further pages.
std::string bounds_text_rows(int rows) {
    std::string plot;
    for (int i = 0; i < rows; ++i)
        plot += "3,0," + std::to_string(10 + 6 * i) + ",1,,5,1,0,0,0,0,400,1\r\nwiersz " + std::to_string(i) +
                "\r\n";
    return plot;
}

// A 24-bit bitmap of 1024 × 1024 pixels (3 MB of rows), bottom-up.
std::string bounds_big_bitmap() {
    constexpr std::uint32_t side = 1024, row = side * 3, bits = row * side;
    std::string b = "BM";
    const auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    const auto u16 = [&b](std::uint16_t v) { b.push_back(static_cast<char>(v)), b.push_back(0); };
    u32(54 + bits), u32(0), u32(54), u32(40), u32(side), u32(side), u16(1), u16(24);
    for (int i = 0; i < 6; ++i) u32(0);
    b.append(bits, '\x7f');
    return b;
}

class DrovixBounds : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_qt(); }

    std::optional<int> run(const std::string& mode, const std::string& plot) {
        testing::write_file(folder.path() / "SCRATCH", plot);
        testing::write_file(folder.path() / "W_TJ.txt",
                            crlf({mode + ", 0.85, 0.5, 1.0", (folder.path() / "SCRATCH").string()}));
        return run_drovix({}, folder.path(), host);
    }
    // Names in the folder other than the job's own files.
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            const std::string name = e.path().filename().string();
            if (name != "SCRATCH" && name != "W_TJ.txt" && name != "W_X.TXT" && name != "$vr_nagl" &&
                !name.ends_with(".bmp"))
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string result_file() const { return testing::read_file(folder.path() / "W_X.TXT"); }

    support::TempFolder folder;
    ScriptedHost host;  // no printer set up: printing goes into $a1.pdf beside the job
};

struct RefusedJob {
    const char* name;
    const char* mode;
    std::function<std::string()> plot;
    int result;
};

class DrovixRefusals : public DrovixBounds, public ::testing::WithParamInterface<RefusedJob> {};

TEST_P(DrovixRefusals, RefusedWholeWithItsCode) {
    const RefusedJob& c = GetParam();
    testing::write_file(folder.path() / "big.bmp", bounds_big_bitmap());
    EXPECT_EQ(run(c.mode, c.plot()), c.result);
    EXPECT_EQ(result_file(), std::string(10, ' ') + std::to_string(c.result) + "\r\n");
    EXPECT_EQ(outputs(), std::vector<std::string>{});
    EXPECT_TRUE(host.clipboard_picture.isNull());
    EXPECT_TRUE(host.clipboard_emf.isEmpty());
    // The application's message for the code.
    EXPECT_FALSE(exchange::plot_result::describe(c.result).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, DrovixRefusals,
    ::testing::Values(
        // Eleven pages: the eleventh metafile would have no name of the ten.
        RefusedJob{"ElevenMetafilePages", "-2", [] { return bounds_pages_plot(11); },
                   exchange::plot_result::kTooManyPages},
        RefusedJob{"FiveThousandPageBreaks", "-2", [] { return bounds_pages_plot(5001); },
                   exchange::plot_result::kTooManyPages},
        // On paper the pages are counted before the first is printed, those of text that runs
        // below the page too: 600 rows of 6 mm are 3.6 m of paper.
        RefusedJob{"ElevenPrintedPages", "-1", [] { return bounds_pages_plot(11); },
                   exchange::plot_result::kTooManyPages},
        RefusedJob{"TextRunningOverSixteenPages", "1", [] { return bounds_text_rows(600); },
                   exchange::plot_result::kTooManyPages},
        // A file larger than the bound is refused unread (one record repeated, as a foreign file).
        RefusedJob{"PlotFileOverItsSize", "-2",
                   [] {
                       std::string plot;
                       while (plot.size() <= kPlotSizeLimit) plot += "1,10,10,1,1\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge},
        // A few lines that draw a 3 MB picture six times cost 18 MB on one page.
        RefusedJob{"APictureDrawnOverAndOverAsMetafile", "-2",
                   [] {
                       std::string plot;
                       for (int i = 0; i < 6; ++i) plot += "5,0,10,100,70\r\nbig.bmp\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge},
        RefusedJob{"APictureDrawnOverAndOverOnPaper", "-1",
                   [] {
                       std::string plot;
                       for (int i = 0; i < 6; ++i) plot += "5,0,10,100,70\r\nbig.bmp\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge},
        RefusedJob{"APictureDrawnOverAndOverOnTheClipboard", "3",
                   [] {
                       std::string plot;
                       for (int i = 0; i < 6; ++i) plot += "5,0,10,100,70\r\nbig.bmp\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge},
        // Each spelling of the 3 MB picture is read anew, and what is read counts: three reads of
        // 54 + 3,145,728 bytes and three draws of 80 + 40 + 3,145,728 are 18,874,890 bytes, past
        // the 16,777,216 a job may cost (one spelling: one read, 12,583,326, passes below).
        RefusedJob{"APictureReadUnderThreeSpellings", "-2",
                   [] {
                       std::string plot;
                       for (const char* name : {"big.bmp", "./big.bmp", "././big.bmp"})
                           plot += std::string("5,0,10,100,70\r\n") + name + "\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge},
        // 500 characters that each take a line of their own (characters wider than the page):
        // 500 text outputs per record.
        RefusedJob{"TextOneCharacterALine", "-2",
                   [] {
                       std::string plot;
                       for (int i = 0; i < 400; ++i)
                           plot += "3,0,10,1,200,300,1,0,0,0,0,400,1\r\n" + std::string(500, 'W') + "\r\n";
                       return plot;
                   },
                   exchange::plot_result::kPlotTooLarge}),
    [](const ::testing::TestParamInfo<RefusedJob>& info) { return std::string(info.param.name); });

// The tenth page has the last of the ten names and passes; the files of a refused run leave what
// an earlier run wrote as it was.
TEST_F(DrovixBounds, TenPagesPassAndARefusedRunLeavesTheEarlierFiles) {
    EXPECT_EQ(run("-2", bounds_pages_plot(10)), 10);
    std::vector<std::string> ten = {"$a1.emf"};
    for (int n = 1; n <= 9; ++n) ten.push_back("$a1_" + std::to_string(n) + ".emf");
    std::sort(ten.begin(), ten.end());
    EXPECT_EQ(outputs(), ten);
    const std::string first = testing::read_file(folder.path() / "$a1.emf");
    ASSERT_TRUE(testing::read_emf_file(folder.path() / "$a1_9.emf").has_value());

    // A second job of one more page draws different lines; refused, it leaves the ten files.
    std::string plot = bounds_pages_plot(11);
    plot.replace(plot.find("100,100"), 7, "150,150");
    EXPECT_EQ(run("-2", plot), exchange::plot_result::kTooManyPages);
    EXPECT_EQ(outputs(), ten);
    EXPECT_EQ(testing::read_file(folder.path() / "$a1.emf"), first);

    // Ten printed pages pass too.
    EXPECT_EQ(run("-1", bounds_pages_plot(10)), exchange::plot_result::kPrintedToPdf);
    EXPECT_TRUE(fs::exists(folder.path() / "$a1.pdf"));
}

// A metafile series that cannot be written whole is not written at all: the second page's name
// is taken by a folder, and no page of the series is left.
TEST_F(DrovixBounds, AMetafileSeriesIsWholeOrAbsent) {
    fs::create_directory(folder.path() / "$a1_1.emf");
    EXPECT_EQ(run("-2", bounds_pages_plot(3)), exchange::plot_result::kMetafileNotCreated);
    EXPECT_EQ(outputs(), std::vector<std::string>{"$a1_1.emf"});
    EXPECT_TRUE(fs::is_directory(folder.path() / "$a1_1.emf"));
}

// Paper that is rehearsed on: a refused job never begins its first page, a passing one prints.
class BoundsRehearsedPaper : public RecordingOutput {
public:
    explicit BoundsRehearsedPaper(DeviceMetrics m) : RecordingOutput(OutputKind::Printer, m), metrics_(m) {}
    std::unique_ptr<Device> rehearsal_device() override {
        return std::make_unique<RecordingDevice>(metrics_);
    }

private:
    DeviceMetrics metrics_;
};

// A picture read once and drawn three times passes; a damaged one of half a megabyte named under
// forty spellings costs its headers forty times (54 bytes each), not 20 MB of reading, and draws
// nothing.
TEST_F(DrovixBounds, PicturesCostWhatIsReadOfThem) {
    testing::write_file(folder.path() / "big.bmp", bounds_big_bitmap());
    std::string damaged = bounds_big_bitmap().substr(0, 512 * 1024);
    damaged[14] = 12;  // a header of 12 bytes: none this renderer reads
    testing::write_file(folder.path() / "bad.bmp", damaged);
    std::string once, spellings;
    for (int i = 0; i < 3; ++i) once += "5,0,10,100,70\r\nbig.bmp\r\n";
    std::string name = "bad.bmp";
    for (int i = 0; i < 40; ++i, name.insert(0, "./")) spellings += "5,0,10,100,70\r\n" + name + "\r\n";
    for (const auto& [plot, pictures] : {std::pair{once, 3}, std::pair{spellings, 0}}) {
        EXPECT_EQ(run("-2", plot), 1);
        const auto emf = testing::read_emf_file(folder.path() / "$a1.emf");
        ASSERT_TRUE(emf.has_value());
        EXPECT_EQ(emf->count(emr::kStretchDiBits), pictures);
    }
}

// A metafile series replaces the earlier one whole: four pages over four earlier pages, each new
// page's line ending at 150 mm, (82 + 566, 96 + 566) on the metafile's 96 units per inch (left
// margin 0.85 inch: 81.6, 82; top 1.0 inch: 96; 150 mm × 96 / 25.4 = 566.9), where the earlier
// pages' ended at 100 mm, (82 + 377, 96 + 377).
std::string bounds_pages_to(int pages, const std::string& mm) {
    std::string plot = bounds_pages_plot(pages);
    for (auto at = plot.find("100,100"); at != std::string::npos; at = plot.find("100,100", at))
        plot.replace(at, 7, mm + "," + mm);
    return plot;
}

Point bounds_line_end(const fs::path& file) {
    const auto emf = testing::read_emf_file(file);
    if (!emf) return {-1, -1};
    for (const auto& r : emf->records)
        if (r.type == emr::kPolyline) return {emf->i32(r.offset + 36), emf->i32(r.offset + 40)};
    return {-1, -1};
}

std::vector<std::string> bounds_series(int pages) {
    std::vector<std::string> names = {"$a1.emf"};
    for (int n = 1; n < pages; ++n) names.push_back("$a1_" + std::to_string(n) + ".emf");
    return names;
}

TEST_F(DrovixBounds, AMetafileSeriesReplacesTheEarlierOneWhole) {
    ASSERT_EQ(run("-2", bounds_pages_plot(4)), 4);
    for (const auto& name : bounds_series(4))
        EXPECT_EQ(bounds_line_end(folder.path() / name), (Point{459, 473}));
    ASSERT_EQ(run("-2", bounds_pages_to(4, "150")), 4);
    auto names = bounds_series(4);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(outputs(), names);  // no temporary file nor earlier file left
    for (const auto& name : names) EXPECT_EQ(bounds_line_end(folder.path() / name), (Point{648, 662}));
}

// A job that fails while its series is put in place leaves the earlier series as it was, byte for
// byte, and no temporary file: a page's name taken by a folder, a page that cannot be written (a
// full disk), a page whose rename fails after the pages before it were renamed.
enum class SeriesFault { Folder, NotWritten, NotRenamed };

const char* g_bounds_failing_page = "";
support::WriteStep g_bounds_failing_step = support::WriteStep::renamed;
bool bounds_fail_page(support::WriteStep step, const fs::path& target) {
    return step == g_bounds_failing_step && target.filename() == g_bounds_failing_page;
}

TEST_F(DrovixBounds, AFailedSeriesLeavesTheEarlierOneAsItWas) {
    const struct {
        SeriesFault fault;
        int page;  // 0 for $a1.emf, n for $a1_n.emf
    } cases[] = {{SeriesFault::Folder, 0},     {SeriesFault::Folder, 2},     {SeriesFault::Folder, 3},
                 {SeriesFault::NotWritten, 3}, {SeriesFault::NotRenamed, 1}, {SeriesFault::NotRenamed, 3}};
    const auto entries = [this] {
        std::map<std::string, std::string> bytes;
        for (const auto& name : outputs())
            bytes[name] = fs::is_directory(folder.path() / name) ? "<folder>"
                                                                 : testing::read_file(folder.path() / name);
        return bytes;
    };
    for (const auto& c : cases) {
        const std::string page = bounds_series(4).at(static_cast<std::size_t>(c.page));
        SCOPED_TRACE(page + " " + std::to_string(static_cast<int>(c.fault)));
        for (const auto& name : outputs()) fs::remove_all(folder.path() / name);
        ASSERT_EQ(run("-2", bounds_pages_plot(4)), 4);
        if (c.fault == SeriesFault::Folder) {
            fs::remove(folder.path() / page);
            fs::create_directory(folder.path() / page);
        }
        const auto earlier = entries();

        g_bounds_failing_page = page.c_str();
        g_bounds_failing_step = c.fault == SeriesFault::NotWritten ? support::WriteStep::wrote_bytes
                                                                   : support::WriteStep::renamed;
        if (c.fault != SeriesFault::Folder) support::set_write_step_hook(bounds_fail_page);
        const auto result = run("-2", bounds_pages_to(4, "150"));
        support::set_write_step_hook(nullptr);
        EXPECT_EQ(result, exchange::plot_result::kMetafileNotCreated);
        EXPECT_EQ(result_file(), "          -3\r\n");
        EXPECT_EQ(entries(), earlier);  // byte for byte, the folder still a folder, nothing more
    }
}

// Ten pages are the most a job may have; a page break after the tenth counts as an eleventh page
// only once something is drawn after it. As metafiles (the files written) and on paper (the
// pages printed, counted before the first).
TEST_F(DrovixBounds, AnEleventhPageIsOneWithSomethingDrawn) {
    const struct {
        int pages;         // pages of one line each
        const char* tail;  // records after them
        int files;         // the metafiles written; 0: refused for its pages
    } cases[] = {
        {10, "", 10},
        {10, "10\r\n", 10},
        {10, "10\r\n10\r\n", 10},
        {10, "10\r\n1,0,0,0,1\r\n11,1\r\n000000FF\r\n7,1\r\n", 10},  // a move, pens, an alignment
        {11, "", 0},
        {10, "10\r\n1,100,100,1,1\r\n", 0},
        {10, "10\r\n3,0,10,1,,5,1,0,0,0,0,400,1\r\nx\r\n", 0},
        {9, "10\r\n", 10},  // the tenth page begun, empty
    };
    DeviceMetrics a4;  // 96 units per inch
    a4.width = 794;
    a4.height = 1123;
    const int refused = exchange::plot_result::kTooManyPages;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages and \"" + c.tail + "\"");
        for (const auto& name : outputs()) fs::remove_all(folder.path() / name);
        const std::string plot = bounds_pages_plot(c.pages) + c.tail;
        EXPECT_EQ(run("-2", plot), c.files > 0 ? c.files : refused);
        std::vector<std::string> files;
        if (c.files > 0) files = bounds_series(c.files);
        std::sort(files.begin(), files.end());
        EXPECT_EQ(outputs(), files);

        BoundsRehearsedPaper paper(a4);
        std::istringstream in(plot);
        DebugLog log;
        EXPECT_EQ(render_plot(in, paper, {}, log), c.files > 0 ? 1 : refused);
        if (c.files > 0) {
            ASSERT_EQ(paper.pages.size(), 1u);
            EXPECT_EQ(paper.pages[0]->of_type(RecordedOp::Type::NewPage).size(),
                      static_cast<std::size_t>(c.files - 1));
        } else {
            EXPECT_TRUE(paper.pages.empty());
        }
    }
}

// The meter refuses the operation that would pass its bound and everything after it.
TEST(PlotCostMeter, PassesNothingPastItsBound) {
    DeviceMetrics m;
    RecordingDevice device(m);
    CostMeter meter(100);
    meter.attach(device);
    const Point line[] = {{0, 0}, {10, 10}};
    meter.polyline(line);  // 28 + 2 × 8 = 44
    meter.polyline(line);  // 88
    EXPECT_FALSE(meter.over());
    meter.polyline(line);  // 132: not drawn
    EXPECT_TRUE(meter.over());
    meter.ellipse({0, 0, 1, 1});
    EXPECT_EQ(device.ops.size(), 2u);
    EXPECT_EQ(meter.spent(), 88u);
}

TEST(PlotRehearsal, PaperIsRefusedBeforeItsFirstPage) {
    DeviceMetrics a4;  // 96 units per inch
    a4.width = 794;
    a4.height = 1123;
    for (const auto& [rows, result] :
         {std::pair{30, 1}, std::pair{600, exchange::plot_result::kTooManyPages}}) {
        SCOPED_TRACE(rows);
        BoundsRehearsedPaper paper(a4);
        std::istringstream plot(bounds_text_rows(rows));
        DebugLog log;
        EXPECT_EQ(render_plot(plot, paper, {}, log), result);
        EXPECT_EQ(paper.pages.empty(), result < 0);
        EXPECT_FALSE(paper.aborted);
    }
}

// The real program: five thousand page breaks in metafile mode end at once with -8 in W_X.TXT
// and no file of the series.
TEST(DrovixExecutable, FiveThousandPageBreaksAreRefused) {
    support::TempFolder folder;
    testing::write_file(folder.path() / "SCRATCH", bounds_pages_plot(5001));
    testing::write_file(folder.path() / "W_TJ.txt",
                        crlf({"-2, 0.85, 0.5, 1.0", (folder.path() / "SCRATCH").string()}));
    const std::string program = (fs::path(PROGRAM_DIR) / "Drovix").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(testing::read_file(folder.path() / "W_X.TXT"), "          -8\r\n");
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_NE(e.path().extension(), ".emf") << e.path();
}

}  // namespace
}  // namespace renderer
