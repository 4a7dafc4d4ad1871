#include "support/file_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/tests/temp_folder.h"
#include "support/text_lines.h"

namespace {

struct ResolveCase {
    const char* existing;
    const char* asked;
    const char* expected;
};

class ResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTest, FindsEntryWhateverItsCase) {
    support::TempFolder folder;
    const auto& c = GetParam();
    if (*c.existing) std::ofstream(folder.path() / c.existing) << "x";
    EXPECT_EQ(support::resolve(folder.path(), c.asked), folder.path() / c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveTest,
                         ::testing::Values(ResolveCase{"DHin.WAL", "DHIN.WAL", "DHin.WAL"},
                                           ResolveCase{"qvsys.web", "qvsys.WEB", "qvsys.web"},
                                           ResolveCase{"", "qvsys.New", "qvsys.New"},
                                           ResolveCase{"qvsys.web", "qvsys.we2", "qvsys.we2"}));

TEST(TextLines, ReadsCrLfAndLfAndWritesCrLf) {
    std::istringstream in("one\r\ntwo\nthree\r\n\r\nlast");
    const auto lines = support::read_lines(in);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "last");
    std::ostringstream out;
    support::write_line(out, "a");
    EXPECT_EQ(out.str(), "a\r\n");
}

TEST(TextLines, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    support::TempFolder folder;
    const auto target = folder.path() / "qvsys.cfg";
    std::ofstream(target) << "old";
    ASSERT_TRUE(support::write_file_atomically(target, "new\r\n"));
    std::ifstream in(target, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "qvsys.cfg.tmp"));
}

TEST(TextLines, AtomicWriteIntoMissingFolderFailsWithoutTouchingAnything) {
    EXPECT_FALSE(support::write_file_atomically("/nonexistent-folder-kastrel/qvsys.cfg", "x"));
}

}  // namespace
