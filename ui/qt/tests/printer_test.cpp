/*
 * Checks the printer by printing into PDF files and reading the bytes back. Pages are counted from
 * page objects. Failures come back as number 482 from error(), new_page and end_doc; kill_doc
 * leaves no file, and font and scale outlive a finished job.
 */
#include "ui/qt/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/tests/temp_folder.h"
#include "ui/qt/tests/qt_app.h"

namespace {

std::string file_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // This reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pages of a PDF that Qt wrote: one "/Type /Page" object each ("/Type /Pages" is the tree).
int pdf_pages(const std::string& pdf) {
    int pages = 0;
    // find also stops at "/Type /Pages"; the 12-character compare leaves that one out, so only
    // page objects count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// Two report-like pages: a header, a few lines of text, a rule and a box.
void print_two_pages(ui::Printer& printer) {
    // Left 0, top 0, right 210, bottom 297 make y grow downward, unlike the canvas tests' y-up
    // scales.
    printer.scale(0, 0, 210, 297);
    for (int page = 1; page <= 2; ++page) {
        printer.move_to(25, 10);
        printer.set_font_size(10);
        printer.set_font_underline(true);
        printer.print_line("Strona " + std::to_string(page));
        printer.set_font_underline(false);
        printer.set_font_size(9);
        printer.set_current_x(25);
        printer.print("Nośność przekroju  ");
        printer.set_font_name("Symbol");
        printer.print("a");
        printer.set_font_name("Arial");
        printer.print_line(" = 1.05");
        printer.line(25, 40, 185, 40);
        printer.set_fore_color(ui::qb_color(12));
        printer.line(25, 50, 105, 90, ui::LineShape::box);
        printer.set_fore_color(ui::kBlack);
        if (page == 1) {
            // The assertion leaves only this helper, since ASSERT inside a void function returns
            // from that function.
            ASSERT_FALSE(printer.new_page().has_value());
        }
    }
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::application(); }
};

TEST_F(PrinterTest, TwoPagesIntoPdf) {
    support::TempFolder folder;
    const auto pdf = folder.path() / "raport.pdf";
    ui::Printer printer(pdf);
    print_two_pages(printer);
    EXPECT_EQ(printer.page(), 2);
    EXPECT_FALSE(printer.end_doc().has_value());
    const std::string bytes = file_bytes(pdf);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(pdf_pages(bytes), 2);
    // Kept for a look at the pages: KASTREL_KEEP_PDF names where to copy the file.
    if (const char* keep = std::getenv("KASTREL_KEEP_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PrinterTest, UnwritableFileIsPrinterError482) {
    // The folder does not exist: printing sets error 482, and end_doc gives it again.
    ui::Printer printer("/nonexistent-folder/raport.pdf");
    printer.print_line("tekst");
    ASSERT_TRUE(printer.error().has_value());
    EXPECT_EQ(printer.error()->number, 482);
    EXPECT_FALSE(printer.error()->text.empty());
    const auto ended = printer.end_doc();
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->number, 482);
}

TEST_F(PrinterTest, UnknownSystemPrinterIsPrinterError482) {
    // An unknown name still yields a printer; its failure shows on printing and again from
    // new_page.
    auto printer = ui::Printer::system_printer("Brak-takiej-drukarki");
    printer->print_line("tekst");
    ASSERT_TRUE(printer->error().has_value());
    EXPECT_EQ(printer->error()->number, 482);
    EXPECT_TRUE(printer->new_page().has_value());
}

TEST_F(PrinterTest, KillDocDropsTheJobAndNextJobStartsAgain) {
    support::TempFolder folder;
    const auto pdf = folder.path() / "raport.pdf";
    ui::Printer printer(pdf);
    printer.print_line("pierwsze");
    // kill_doc removes the file written so far; the next print starts a new one-page job at the
    // same path.
    printer.kill_doc();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    printer.print_line("drugie");
    EXPECT_FALSE(printer.end_doc().has_value());
    EXPECT_EQ(pdf_pages(file_bytes(pdf)), 1);
}

TEST_F(PrinterTest, FontAndScaleKeptBetweenJobs) {
    support::TempFolder folder;
    ui::Printer printer(folder.path() / "a.pdf");
    printer.scale(0, 0, 210, 297);
    printer.set_font_size(9);
    printer.print_line("x");
    printer.end_doc();
    EXPECT_DOUBLE_EQ(printer.font_size(), 9);
    EXPECT_DOUBLE_EQ(printer.scale_width(), 210);
    EXPECT_EQ(printer.page(), 1);
}

}  // namespace
