// Drovix's drawing of a ten-page plot file, as a beam printout makes them (a page header text,
// a diagram of 751 points drawn as line records, a closed outline, labels and a picture on
// every page), into a PDF file (no printer set up) and into ten metafiles; and what a plot file
// of the largest size a job takes costs at worst before it is drawn or refused (plot_bounds.h):
// a megabyte of line records (drawn), of text records whose every character takes a line of its
// own (refused for its cost), on paper (rehearsed first) and as metafiles. Counters: the bytes
// written and the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

#include "renderer/host.h"
#include "renderer/outputs.h"
#include "renderer/plot_bounds.h"
#include "renderer/plot_renderer.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("kastrel-bench-drovix-" + std::to_string(rd()));
        fs::create_directories(path_);
        QImage sketch(600, 200, QImage::Format_RGB32);
        sketch.fill(Qt::white);
        for (int x = 0; x < 600; ++x)
            sketch.setPixel(x, 100 + static_cast<int>(60 * std::sin(x / 40.0)), qRgb(0, 0, 255));
        sketch.save(QString::fromStdString((path_ / "belka1.bmp").string()), "BMP");
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ten_pages() {
    std::ostringstream out;
    for (int page = 0; page < 10; ++page) {
        if (page > 0) out << "10\r\n";
        out << "3,0,5,1,,5,1,0,0,0,0,700,5\r\nBelka jednoprzęsłowa - wykres momentów, strona " << page + 1
            << "\r\n";
        out << "5,0,15,170,60\r\nbelka1.bmp\r\n";
        out << "1,0,120,0,1\r\n1,170,120,1,1\r\n";
        for (int i = 0; i <= 750; ++i) {
            const double x = 170.0 * i / 750;
            out << "1," << x << "," << 120 + 40 * std::sin(3.14159 * i / 750) << "," << (i == 0 ? 0 : 1)
                << ",4\r\n";
        }
        out << "2,4,3\r\n0,80\r\n170,80\r\n170,170\r\n0,170\r\n";
        // Labels down to 236 mm, above the bottom of a page as the beam pages keep their lists, so a
        // printed page runs over onto no further page.
        for (int row = 0; row < 20; ++row)
            out << "3,0," << 160 + 4 * row << ",1,,3,1,0,0,0,0,400,1\r\nM(x=" << row * 0.25
                << " m) = " << row * 12.5 << " kNm  ąćęłńóśźż\r\n";
    }
    return out.str();
}

long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void render(benchmark::State& state, renderer::Output& output, const BenchFolder& folder,
            const std::string& plot) {
    renderer::RenderSettings s;
    s.margins = {0.85, 0.5, 1.0};
    s.working_dir = folder.path();
    s.document_name = "SCRATCH";
    std::istringstream in(plot);
    renderer::DebugLog log;
    const int result = renderer::render_plot(in, output, s, log);
    if (result != 10 && result != -7)
        state.SkipWithError(("the plot was not drawn: " + std::to_string(result)).c_str());
}

std::uintmax_t folder_bytes(const fs::path& folder, const std::string& extension) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == extension) bytes += e.file_size();
    return bytes;
}

void BM_ten_pages_to_pdf(benchmark::State& state) {
    BenchFolder folder;
    const std::string plot = ten_pages();
    renderer::ScriptedHost host;  // no printer set up: the pages go into a PDF file
    for (auto _ : state) {
        renderer::PrinterOutput output(host, false, folder.path() / "$a1.pdf");
        render(state, output, folder, plot);
    }
    state.counters["pdf_bytes"] = static_cast<double>(folder_bytes(folder.path(), ".pdf"));
    state.counters["peak_rss_MB"] = peak_rss_kb() / 1024.0;
}

void BM_ten_pages_to_emf(benchmark::State& state) {
    BenchFolder folder;
    const std::string plot = ten_pages();
    for (auto _ : state) {
        renderer::MetafileOutput output(folder.path() / "$a1.emf");
        render(state, output, folder, plot);
    }
    state.counters["emf_bytes"] = static_cast<double>(folder_bytes(folder.path(), ".emf"));
    state.counters["peak_rss_MB"] = peak_rss_kb() / 1024.0;
}

// Plot files of one record repeated up to the plot file's size bound.
std::string one_megabyte_of(const std::string& record) {
    std::string plot;
    while (plot.size() + record.size() <= renderer::kPlotSizeLimit) plot += record;
    return plot;
}

std::string largest_plot(int which) {
    return which == 0
               ? one_megabyte_of("1,10,10,1,1\r\n")
               : one_megabyte_of("3,0,10,1,200,300,1,0,0,0,0,400,1\r\n" + std::string(500, 'W') + "\r\n");
}

void BM_largest_plot_to_emf(benchmark::State& state) {
    BenchFolder folder;
    const std::string plot = largest_plot(static_cast<int>(state.range(0)));
    int result = 0;
    for (auto _ : state) {
        renderer::MetafileOutput output(folder.path() / "$a1.emf");
        renderer::RenderSettings s;
        s.working_dir = folder.path();
        std::istringstream in(plot);
        renderer::DebugLog log;
        result = renderer::render_plot(in, output, s, log);
    }
    state.counters["result"] = result;
    state.counters["emf_bytes"] = static_cast<double>(folder_bytes(folder.path(), ".emf"));
    state.counters["peak_rss_MB"] = peak_rss_kb() / 1024.0;
}

void BM_largest_plot_to_pdf(benchmark::State& state) {
    BenchFolder folder;
    const std::string plot = largest_plot(static_cast<int>(state.range(0)));
    renderer::ScriptedHost host;
    int result = 0;
    for (auto _ : state) {
        renderer::PrinterOutput output(host, false, folder.path() / "$a1.pdf");
        renderer::RenderSettings s;
        s.working_dir = folder.path();
        std::istringstream in(plot);
        renderer::DebugLog log;
        result = renderer::render_plot(in, output, s, log);
    }
    state.counters["result"] = result;
    state.counters["pdf_bytes"] = static_cast<double>(folder_bytes(folder.path(), ".pdf"));
    state.counters["peak_rss_MB"] = peak_rss_kb() / 1024.0;
}

}  // namespace

BENCHMARK(BM_ten_pages_to_pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ten_pages_to_emf)->Unit(benchmark::kMillisecond);
// Argument 0: a megabyte of line records; 1: of text one character a line.
BENCHMARK(BM_largest_plot_to_emf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_largest_plot_to_pdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
