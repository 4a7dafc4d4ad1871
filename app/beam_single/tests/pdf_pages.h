#pragma once
// A printed page for a person to look at: the PDF's pages as PNG files in
// KASTREL_SCREENSHOT_DIR, when it names a folder (pdftoppm started directly, no shell).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

#include "platform/process.h"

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

}  // namespace beam_test
