#pragma once
// A printed page for a person to look at: the PDF's pages as PNG files in
// KASTREL_SCREENSHOT_DIR, when it names a folder (pdftoppm started directly, no shell); the text
// of a printed PDF; and the check that a page printed without a printer went to the PDF file it
// was given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/process.h"
#include "ui/scripted_services.h"

namespace beam_test {

inline void jako_png(const std::filesystem::path& pdf, const std::string& name) {
    const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR");
    const std::filesystem::path pdftoppm = "/usr/bin/pdftoppm";
    if (!dir || !std::filesystem::exists(pdftoppm)) return;
    const auto started = platform::start_program(
        pdftoppm, {"-png", "-r", "110", pdf.string(), (std::filesystem::path(dir) / name).string()});
    ASSERT_TRUE(std::holds_alternative<long>(started));
    platform::wait_for_process(std::get<long>(started), -1);
}

// The text of a PDF as pdftotext gives it, a form feed after each page; empty when it gives none.
inline std::string pdf_text(const std::filesystem::path& pdf) {
    const std::filesystem::path tekst = std::filesystem::path(pdf).replace_extension(".txt");
    const auto started =
        platform::start_program("/usr/bin/pdftotext", {"-enc", "UTF-8", pdf.string(), tekst.string()});
    EXPECT_TRUE(std::holds_alternative<long>(started));
    if (!std::holds_alternative<long>(started)) return {};
    platform::wait_for_process(std::get<long>(started), -1);
    std::ifstream in(tekst, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A print without a printer: the message names `pdf`, which holds a page.
inline void expect_page_in_pdf(const ui::ShownMessage& komunikat, const std::filesystem::path& pdf) {
    EXPECT_EQ(komunikat.text, "Brak drukarki: wydruk zapisano do pliku " + pdf.generic_string() + ".");
    EXPECT_EQ(komunikat.caption, "Drukuj");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 5000u);
}

}  // namespace beam_test
