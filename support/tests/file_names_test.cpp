/*
 * Checks how file names are found and built. resolve finds an entry of the asked name in any
 * letter case and prefers the exact name when both exist; when nothing matches, it gives back the
 * name as asked. find_in_folder gives no value when nothing matches or the folder is missing.
 * read_lines takes CR LF and LF line ends alike, write_line ends with CR LF, and path_in_folder
 * writes the bare name for the working folder.
 */
#include "support/file_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/tests/temp_folder.h"
#include "support/text_lines.h"

namespace {

// An empty existing name makes no file; expected is the name resolve must give within the folder.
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

// The third and fourth cases match no entry, so the name comes back as asked, its case unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ResolveTest,
                         ::testing::Values(ResolveCase{"DHin.WAL", "DHIN.WAL", "DHin.WAL"},
                                           ResolveCase{"qvsys.web", "qvsys.WEB", "qvsys.web"},
                                           ResolveCase{"", "qvsys.New", "qvsys.New"},
                                           ResolveCase{"qvsys.web", "qvsys.we2", "qvsys.we2"},
                                           ResolveCase{"qvsys.PAR", "qvsys.PAR", "qvsys.PAR"}));

// The folder is read only when the exact name is missing: an entry of the exact name wins over
// one of another case.
TEST(Resolve, PrefersTheExactName) {
    support::TempFolder folder;
    std::ofstream(folder.path() / "qvsys.KOM") << "x";
    std::ofstream(folder.path() / "qvsys.kom") << "y";
    EXPECT_EQ(support::resolve(folder.path(), "qvsys.kom"), folder.path() / "qvsys.kom");
    EXPECT_EQ(support::resolve(folder.path(), "qvsys.KOM"), folder.path() / "qvsys.KOM");
    EXPECT_EQ(support::find_in_folder(folder.path(), "QVSYS.WEB"), std::nullopt);
    EXPECT_EQ(support::find_in_folder(folder.path() / "missing", "qvsys.kom"), std::nullopt);
}

TEST(TextLines, ReadsCrLfAndLfAndWritesCrLf) {
    std::istringstream in("one\r\ntwo\nthree\r\n\r\nlast");
    const auto lines = support::read_lines(in);
    // The blank line between two CR LFs counts as a line, and the last line is kept though no line
    // end follows it.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "last");
    std::ostringstream out;
    support::write_line(out, "a");
    EXPECT_EQ(out.str(), "a\r\n");
}

}  // namespace

// The engines name their files by the name alone in the working folder, elsewhere after the folder.
TEST(PathInFolder, NameAloneForTheWorkingFolder) {
    // A trailing slash is not doubled, and a relative folder keeps its leading ./ as given.
    struct Case {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"", "qvsys.KOM"},
        {".", "qvsys.KOM"},
        {"/opt/Kastrel2007", "/opt/Kastrel2007/qvsys.KOM"},
        {"/opt/Kastrel2007/", "/opt/Kastrel2007/qvsys.KOM"},
        {"run", "run/qvsys.KOM"},
        {"./run", "./run/qvsys.KOM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(support::path_in_folder(c.folder, "qvsys.KOM"), c.expected) << c.folder;
}
