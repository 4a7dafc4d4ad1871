// The archive around a document's parts, read back by libzip with its consistency check: every
// part in its order under its UTF-8 name, its bytes whole (libzip checks each CRC as it reads),
// deflated unless the part is compressed already.
#include "platform/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <memory>
#include <string>
#include <vector>

#include "support/file_io.h"
#include "support/tests/temp_folder.h"

namespace {

struct Case {
    const char* name;
    std::vector<platform::docx::Part> parts;
};

// Bytes that deflate well, and bytes that do not shrink (every value once, in a scrambled order).
std::string repeated_text() {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "<w:t>Nośność</w:t>";
    return s;
}
std::string scrambled_bytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>((i * 167 + 13) % 256);
    return s;
}

class ZipArchive : public testing::TestWithParam<Case> {};

TEST_P(ZipArchive, EveryPartReadsBackInItsOrder) {
    const std::vector<platform::docx::Part>& parts = GetParam().parts;
    const auto archive = platform::zip_parts(parts);
    ASSERT_TRUE(archive) << archive.failure().text;
    support::TempFolder folder;
    const auto file = folder.path() / "a.docx";
    ASSERT_EQ(support::write_user_file(file, *archive), std::nullopt);

    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
    ASSERT_TRUE(zip) << "libzip error " << error;
    ASSERT_EQ(zip_get_num_entries(zip.get(), 0), static_cast<zip_int64_t>(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const platform::docx::Part& part = parts[i];
        SCOPED_TRACE(part.name);
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(zip.get(), i, 0, &stat), 0);
        EXPECT_EQ(std::string(stat.name), part.name);
        EXPECT_EQ(stat.size, part.bytes.size());
        EXPECT_EQ(stat.comp_method, part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE);
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), i, 0),
                                                                 &zip_fclose);
        ASSERT_TRUE(entry);
        std::string bytes(part.bytes.size() + 1, '\0');  // one more: reading past the end gives nothing
        const zip_int64_t read = zip_fread(entry.get(), bytes.data(), bytes.size());
        ASSERT_EQ(read, static_cast<zip_int64_t>(part.bytes.size()));
        bytes.resize(static_cast<std::size_t>(read));
        EXPECT_EQ(bytes, part.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, ZipArchive,
                         testing::Values(Case{"None", {}}, Case{"EmptyPart", {{"word/empty.xml", "", true}}},
                                         Case{"TextDeflatedPictureStored",
                                              {{"[Content_Types].xml", repeated_text(), true},
                                               {"word/media/image1.png", scrambled_bytes(), false},
                                               {"word/document.xml", "<w:document/>", true}}},
                                         Case{"Utf8Name", {{"word/żółw ąę.xml", "x", true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
