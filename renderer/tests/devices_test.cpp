// The real devices: the metafile writer read back record by record, the metafile and PDF
// outputs of a plot with every record kind, the clipboard output.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <deque>
#include <fstream>
#include <sstream>

#include "exchange/plot_result_codes.h"
#include "renderer/emf_device.h"
#include "renderer/emf_writer.h"
#include "renderer/host.h"
#include "renderer/outputs.h"
#include "renderer/painter_device.h"
#include "renderer/plot_renderer.h"
#include "renderer/qt_text.h"
#include "support/tests/temp_folder.h"
#include "test_support.h"

namespace renderer {
namespace {

namespace fs = std::filesystem;

class PlotDevices : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ensure_qt();
        fs::copy_file(fs::path(TEST_DATA_DIR) / "beam.bmp", folder.path() / "beam.bmp");
    }
    int render(Output& output, const std::string& plot_file = "all_kinds.plt") {
        std::ifstream plot(fs::path(TEST_DATA_DIR) / plot_file, std::ios::binary);
        return render(output, plot, plot_file);
    }
    // A plot read from `plot`, drawn with the program's margins and the test's folder for its
    // pictures.
    int render(Output& output, std::istream& plot, const std::string& document_name) {
        RenderSettings s;
        s.margins = {0.85, 0.5, 1.0};
        s.working_dir = folder.path();
        s.document_name = document_name;
        DebugLog log;
        return render_plot(plot, output, s, log);
    }
    support::TempFolder folder;
};

TEST(PlotEmfWriter, HeaderRecordsAndHandles) {
    EmfWriter w(EmfReference{}, u"Drovix");
    const auto pen = w.create_pen(2, 0xFF);
    w.select(pen);
    const Point pts[] = {{10, 10}, {100, 50}};
    w.polyline(pts, Rect{9, 9, 101, 51});
    const auto pen2 = w.create_pen(1, 0);
    w.select(pen2);
    w.delete_object(pen);
    const auto pen3 = w.create_pen(1, 0);  // takes the freed slot
    w.rectangle({0, 0, 96, 48});
    const auto emf = testing::read_emf(w.finish(Rect{0, 0, 96, 48}));
    ASSERT_TRUE(emf.has_value());
    EXPECT_EQ(pen, 1u);
    EXPECT_EQ(pen2, 2u);
    EXPECT_EQ(pen3, 1u);
    EXPECT_EQ(emf->count(emr::kCreatePen), 3);
    EXPECT_EQ(emf->count(emr::kPolyline), 1);
    EXPECT_EQ(emf->count(emr::kDeleteObject), 1);
    EXPECT_EQ(emf->bounds, (Rect{0, 0, 96, 48}));
    // 96 units at 96 per inch: one inch, 2540 hundredths of a millimetre.
    EXPECT_EQ(emf->frame, (Rect{0, 0, 2540, 1270}));
    EXPECT_EQ(emf->i32(72), 1024);  // reference device in pixels
    EXPECT_EQ(emf->i32(80), 271);   // and in millimetres: 1024 / 96 × 25.4 = 270.9
}

TEST_F(PlotDevices, MetafilePagesOfEveryRecordKind) {
    const fs::path first = folder.path() / "a.b_c" / "$a1.emf";
    fs::create_directories(first.parent_path());
    MetafileOutput output(first);
    EXPECT_EQ(render(output), 2);
    ASSERT_EQ(output.written().size(), 2u);
    EXPECT_EQ(output.written()[1].filename(), "$a1_1.emf");

    const auto page1 = testing::read_emf_file(first);
    ASSERT_TRUE(page1.has_value());
    for (auto type : {emr::kPolyline, emr::kEllipse, emr::kRectangle, emr::kStretchDiBits, emr::kExtTextOutW,
                      emr::kExtCreateFontIndirectW, emr::kCreatePen, emr::kSetTextAlign, emr::kEof})
        EXPECT_GT(page1->count(type), 0) << "record type " << type;
    const auto texts = page1->texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"Zażółć gęślą jaźń: ĄĆĘŁŃÓŚŹŻ (Courier)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"σ = Μ/Ω, α + β"), texts.end());
    // Bounds hold everything: the title at 8 mm from the top margin (96 + 30 units) is inside.
    EXPECT_LT(page1->bounds.top, 96 + 30 - 10);
    EXPECT_LE(page1->bounds.left, 82);
    EXPECT_GT(page1->frame.right, page1->frame.left);

    const auto page2 = testing::read_emf_file(output.written()[1]);
    ASSERT_TRUE(page2.has_value());
    EXPECT_EQ(page2->texts(), std::vector<std::u16string>{u"Second page"});
}

TEST_F(PlotDevices, MetafileThatCannotBeCreated) {
    MetafileOutput output(folder.path() / "no such folder" / "$a1.emf");
    EXPECT_EQ(render(output), exchange::plot_result::kMetafileNotCreated);
}

TEST_F(PlotDevices, NoPrinterWritesAPdf) {
    ScriptedHost host;
    const fs::path pdf = folder.path() / "$a1.pdf";
    PrinterOutput output(host, true, pdf);
    EXPECT_EQ(render(output), exchange::plot_result::kPrintedToPdf);
    EXPECT_EQ(host.print_dialogs, 0);
    const std::string bytes = testing::read_file(pdf);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

TEST_F(PlotDevices, PrintDialogAnswers) {
    ScriptedHost host;
    host.printers = true;
    host.printer_pdf = folder.path() / "printed.pdf";
    host.print_answers = {DialogAnswer::Cancelled, DialogAnswer::Failed, DialogAnswer::Accepted};
    {
        PrinterOutput output(host, true, folder.path() / "x.pdf");
        EXPECT_EQ(render(output), exchange::plot_result::kCancelled);
    }
    {
        PrinterOutput output(host, true, folder.path() / "x.pdf");
        EXPECT_EQ(render(output), exchange::plot_result::kPrintDialogFailed);
    }
    {
        PrinterOutput output(host, true, folder.path() / "x.pdf");
        EXPECT_EQ(render(output), 2);  // two pages printed
    }
    EXPECT_TRUE(fs::exists(folder.path() / "printed.pdf"));
    EXPECT_FALSE(fs::exists(folder.path() / "x.pdf"));
    host.default_printer = false;
    PrinterOutput output(host, false, folder.path() / "x.pdf");
    EXPECT_EQ(render(output), exchange::plot_result::kDefaultPrinterUnusable);
}

// How many pixels of a page pass `test`.
template <class Test>
int pixels_where(const QImage& page, Test test) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) n += test(page.pixel(x, y));
    return n;
}

TEST_F(PlotDevices, ClipboardGetsTheFirstPage) {
    ScriptedHost host;
    ClipboardOutput output(host);
    EXPECT_EQ(render(output), 1);
    ASSERT_FALSE(host.clipboard_picture.isNull());
    const auto emf =
        testing::read_emf(std::vector<std::uint8_t>(host.clipboard_emf.begin(), host.clipboard_emf.end()));
    ASSERT_TRUE(emf.has_value());
    // The picture is cut to the drawing: as wide and high as the metafile's bounds.
    EXPECT_EQ(host.clipboard_picture.width(), emf->bounds.right - emf->bounds.left + 1);
    EXPECT_EQ(host.clipboard_picture.height(), emf->bounds.bottom - emf->bounds.top + 1);
    const auto texts = emf->texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"Second page"), texts.end());
    // Something besides white was drawn.
    const QImage img = host.clipboard_picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixels_where(img, [](QRgb p) { return p != qRgb(255, 255, 255); }), 1000);
}

// Printer-like pages as pictures: one device drawing page after page, as on a printer.
class PicturePages : public Output {
public:
    std::deque<QImage> pages;

    OutputKind kind() const override { return OutputKind::Printer; }
    std::variant<Device*, int> begin(const std::string&) override {
        start_page();
        DeviceMetrics m;
        m.width = kWidth;
        m.height = kHeight;
        device_ = std::make_unique<PainterDevice>(painter_, m);
        return device_.get();
    }
    std::variant<Device*, int> next_page(int) override {
        painter_.end();
        start_page();
        return device_.get();
    }
    int finish() override {
        painter_.end();
        return static_cast<int>(pages.size());
    }
    void abort() override { painter_.end(); }

private:
    static constexpr int kWidth = 794;  // A4 at 96 units per inch
    static constexpr int kHeight = 1123;
    void start_page() {
        pages.emplace_back(kWidth, kHeight, QImage::Format_RGB32);
        pages.back().fill(Qt::white);
        painter_.begin(&pages.back());
    }
    QPainter painter_;
    std::unique_ptr<PainterDevice> device_;
};

TEST_F(PlotDevices, ABitmapShownOnSeveralPagesIsDrawnAlikeOnEach) {
    // A second picture, other than beam.bmp: 8 × 4 pixels of one red, bottom-up rows.
    std::string other = "BM";
    const auto u32le = [&other](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) other.push_back(static_cast<char>(v >> (8 * i)));
    };
    const auto u16le = [&other](std::uint16_t v) {
        other.push_back(static_cast<char>(v)), other.push_back(0);
    };
    u32le(54 + 8 * 4 * 3), u32le(0), u32le(54), u32le(40), u32le(8), u32le(4), u16le(1), u16le(24);
    for (int i = 0; i < 6; ++i) u32le(0);
    for (int i = 0; i < 8 * 4; ++i) other += std::string("\x10\x20\xE0", 3);  // blue, green, red
    testing::write_file(folder.path() / "other.bmp", other);

    // The same place on three pages: beam.bmp, the other picture, beam.bmp again (named in
    // another case, so by another path to the same file).
    std::istringstream plot(testing::crlf({"5,10,10,60,40", "beam.bmp", "10", "5,10,10,60,40", "other.bmp",
                                           "10", "5,10,10,60,40", "BEAM.BMP"}));
    PicturePages output;
    EXPECT_EQ(render(output, plot, "three.plt"), 3);
    ASSERT_EQ(output.pages.size(), 3u);

    // 60 × 40 mm at 96 units per inch: 227 × 151 units inside the margins.
    EXPECT_GT(pixels_where(output.pages[0], [](QRgb p) { return p != qRgb(255, 255, 255); }), 227 * 151 / 4);
    EXPECT_TRUE(output.pages[2] == output.pages[0]) << "beam.bmp is drawn otherwise on page 3";
    EXPECT_FALSE(output.pages[1] == output.pages[0]) << "page 2 shows beam.bmp, not its own picture";
    // The other picture is all red where it is drawn.
    EXPECT_GT(pixels_where(output.pages[1], [](QRgb p) { return p == qRgb(0xE0, 0x20, 0x10); }), 220 * 145);
}

TEST_F(PlotDevices, TextMeasureFollowsTheFont) {
    QtTextMeasure measure(600);
    FontRequest f;
    f.face = "Arial CE";
    f.height = -100;  // character height of 100 units
    measure.select(f);
    const auto narrow = measure.advances(U"iiii");
    const auto wide = measure.advances(U"WWWW");
    ASSERT_EQ(narrow.size(), 4u);
    EXPECT_LT(narrow.back(), wide.back());
    EXPECT_NEAR(measure.height(), 115, 15);  // ascent + descent of a sans face is about 1.15 em
    // A width asks for the average character width through the stretch: twice the width, twice
    // the advances.
    f.width = 40;
    measure.select(f);
    const int single = measure.advances(U"xxxx").back();
    f.width = 80;
    measure.select(f);
    EXPECT_NEAR(measure.advances(U"xxxx").back(), 2 * single, 0.1 * single);
}

}  // namespace
}  // namespace renderer
