// Whole files read at once, and the three writers: the user's files never missing or partial, the
// exchange files never stale or partial, the engines' results rewritten in place and removed when
// that fails.
#include "support/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/tests/temp_folder.h"
#include "support/text_lines.h"

namespace support {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> contents(const fs::path& path) {
    std::string bytes;
    if (read_file(path, bytes) != 0) return std::nullopt;
    return bytes;
}

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// --- a write killed at each of its steps --------------------------------------------------------

WriteStep g_kill_after;

bool kill_here(WriteStep step, const fs::path&) {
    if (step == g_kill_after) _exit(0);
    return false;
}

enum class Writer { user, exchange };

// Runs the write in a child process killed right after `step` (as by a power cut or a kill at that
// point); false when the write never reached the step.
bool write_killed_after(Writer writer, WriteStep step, const fs::path& folder, const std::string& bytes) {
    const pid_t pid = fork();
    if (pid == 0) {
        g_kill_after = step;
        set_write_step_hook(kill_here);
        if (writer == Writer::user)
            (void)write_user_file(folder / "qvsys.cfg", bytes);
        else
            (void)write_exchange_file(folder, "qvsys.web", bytes, OtherCase::keep_its_name);
        _exit(3);  // the step never came
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the file is after a step: the old content, none, the new content, or (after closing the
// exchange file, which an unnamed file does after taking its name, a named temporary before) either
// of the last two.
enum class After { old_content, none, new_content, none_or_new };

struct KillCase {
    const char* name;
    Writer writer;
    WriteStep step;
    After after;
};

class KilledWrite : public ::testing::TestWithParam<KillCase> {};

// qvsys.cfg is the old or the new content at every step, never missing or partial; qvsys.web is
// absent from the first step on (so never stale) until the new content takes its name.
TEST_P(KilledWrite, LeavesTheOldOrTheNewFileOrNone) {
    const KillCase& c = GetParam();
    TempFolder folder;
    const std::string old_bytes(5000, 'o'), new_bytes(7000, 'n');
    const fs::path target = folder.path() / (c.writer == Writer::user ? "qvsys.cfg" : "qvsys.web");
    put(target, old_bytes);
    ASSERT_TRUE(write_killed_after(c.writer, c.step, folder.path(), new_bytes));
    const auto now = contents(target);
    switch (c.after) {
        case After::old_content:
            EXPECT_EQ(now, old_bytes);
            break;
        case After::none:
            EXPECT_EQ(now, std::nullopt);
            break;
        case After::new_content:
            EXPECT_EQ(now, new_bytes);
            break;
        case After::none_or_new:
            if (now) {
                EXPECT_EQ(now, new_bytes);
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledWrite,
    ::testing::Values(KillCase{"UserCreated", Writer::user, WriteStep::created_temporary, After::old_content},
                      KillCase{"UserWrote", Writer::user, WriteStep::wrote_bytes, After::old_content},
                      KillCase{"UserFlushed", Writer::user, WriteStep::flushed, After::old_content},
                      KillCase{"UserClosed", Writer::user, WriteStep::closed, After::old_content},
                      KillCase{"UserRenamed", Writer::user, WriteStep::renamed, After::new_content},
                      KillCase{"ExchangeRemoved", Writer::exchange, WriteStep::removed_old, After::none},
                      KillCase{"ExchangeCreated", Writer::exchange, WriteStep::created_temporary,
                               After::none},
                      KillCase{"ExchangeWrote", Writer::exchange, WriteStep::wrote_bytes, After::none},
                      KillCase{"ExchangeClosed", Writer::exchange, WriteStep::closed, After::none_or_new},
                      KillCase{"ExchangeRenamed", Writer::exchange, WriteStep::renamed, After::new_content}),
    [](const auto& info) { return std::string(info.param.name); });

// An exchange file is written through an unnamed file where the file system makes them: a write
// cut short before the file took its name leaves nothing in the folder.
TEST(ExchangeFile, AWriteCutShortLeavesNoTemporaryFile) {
    TempFolder folder;
    const int probe = ::open(folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "the file system of the temporary folder makes no unnamed files";
    ::close(probe);
    put(folder.path() / "qvsys.web", "old");
    ASSERT_TRUE(write_killed_after(Writer::exchange, WriteStep::wrote_bytes, folder.path(), "new"));
    EXPECT_TRUE(names_in(folder.path()).empty());
}

// --- the writers --------------------------------------------------------------------------------

bool fail_after_writing(WriteStep step, const fs::path&) { return step == WriteStep::wrote_bytes; }

TEST(UserFile, ReplacesTheFileAndLeavesNoTemporaryNorTouchesAFileOfTheOldTemporaryName) {
    TempFolder folder;
    const fs::path target = folder.path() / "qvsys.cfg";
    put(target, "old");
    put(folder.path() / "qvsys.cfg.tmp", "the user's own file");
    EXPECT_EQ(write_user_file(target, "new\r\n"), std::nullopt);
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_EQ(contents(folder.path() / "qvsys.cfg.tmp"), "the user's own file");
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"qvsys.cfg", "qvsys.cfg.tmp"}));
}

TEST(UserFile, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    TempFolder folder;
    const auto missing_folder = write_user_file(folder.path() / "missing" / "qvsys.cfg", "x");
    ASSERT_TRUE(missing_folder);
    // The system's reason in the user's words, as the readers give theirs.
    EXPECT_EQ(*missing_folder, "nie ma takiego pliku ani folderu");

    const fs::path target = folder.path() / "qvsys.cfg";
    put(target, "old");
    set_write_step_hook(fail_after_writing);
    const auto failed = write_user_file(target, "new");
    set_write_step_hook(nullptr);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->empty());
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"qvsys.cfg"});  // the temporary file removed
}

// A folder in the file's place stays, and the reason is said as the reader says it of a folder.
TEST(UserFile, AFolderInTheFilesPlaceIsNamedInTheUsersWords) {
    TempFolder folder;
    fs::create_directory(folder.path() / "qvsys.we2");
    EXPECT_EQ(write_user_file(folder.path() / "qvsys.we2", "x"), "w jego miejscu jest folder");
    EXPECT_TRUE(fs::is_directory(folder.path() / "qvsys.we2"));
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"qvsys.we2"});  // no temporary file left
}

// Writers of one file in several threads at once never take each other's temporary file: every
// write succeeds and the file ends whole, as one of them wrote it (an earlier writer used one
// fixed temporary name for every write).
TEST(UserFile, WritersAtOnceDoNotCollide) {
    TempFolder folder;
    const fs::path target = folder.path() / "qvsys.we2";
    std::vector<std::thread> writers;
    std::vector<int> failures(4, 0);
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            const std::string bytes(1000 + w, static_cast<char>('a' + w));
            for (int i = 0; i < 50; ++i) {
                const bool written = !write_user_file(target, bytes);
                failures[static_cast<size_t>(w)] += written ? 0 : 1;
            }
        });
    }
    for (auto& t : writers) t.join();
    for (int f : failures) EXPECT_EQ(f, 0);
    const auto now = contents(target);
    ASSERT_TRUE(now);
    ASSERT_GE(now->size(), 1000u);
    EXPECT_EQ(*now, std::string(now->size(), now->front()));
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"qvsys.we2"});
}

TEST(ExchangeFile, AFailedWriteLeavesNoFileRatherThanAStaleOne) {
    TempFolder folder;
    put(folder.path() / "qvsys.PAR", "an earlier run's results");
    set_write_step_hook(fail_after_writing);
    const auto failed = write_exchange_file(folder.path(), "qvsys.PAR", "new", OtherCase::keep_its_name);
    set_write_step_hook(nullptr);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(names_in(folder.path()).empty());
}

struct CaseOfOldFile {
    const char* name;
    OtherCase other_case;
    const char* left;  // the one file the folder holds after the write
};

class ExchangeFileInAnotherCase : public ::testing::TestWithParam<CaseOfOldFile> {};

TEST_P(ExchangeFileInAnotherCase, IsReplacedUnderTheChosenName) {
    TempFolder folder;
    put(folder.path() / "qvsys.WEB", "old");
    EXPECT_EQ(write_exchange_file(folder.path(), "qvsys.web", "new", GetParam().other_case), std::nullopt);
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{GetParam().left});
    EXPECT_EQ(contents(folder.path() / GetParam().left), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeFileInAnotherCase,
    ::testing::Values(CaseOfOldFile{"KeepsItsName", OtherCase::keep_its_name, "qvsys.WEB"},
                      CaseOfOldFile{"TakesThisName", OtherCase::take_this_name, "qvsys.web"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExchangeFile, ANewFileTakesTheNameAsGiven) {
    TempFolder folder;
    EXPECT_EQ(write_exchange_file(folder.path(), "qvsys.KOM", "0\r\n", OtherCase::keep_its_name),
              std::nullopt);
    EXPECT_EQ(write_exchange_file(folder.path(), "qvsys.KOM", "1\r\n", OtherCase::keep_its_name),
              std::nullopt);
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"qvsys.KOM"});
    EXPECT_EQ(contents(folder.path() / "qvsys.KOM"), "1\r\n");
}

// --- files that are one whole ---------------------------------------------------------------------

// The folder's entries and their bytes ("<folder>" for a folder).
std::map<std::string, std::string> entries_of(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string bytes = e.is_directory() ? "<folder>" : contents(e.path()).value_or("?");
        entries[e.path().filename().string()] = bytes;
    }
    return entries;
}

WriteStep g_series_step;
const char* g_series_name = "";

bool fail_in_series(WriteStep step, const fs::path& target) {
    return step == g_series_step && target.filename() == g_series_name;
}

// An earlier series of two files; the new one has three (the third name is new). Written, the
// folder holds the new three; failed anywhere, it holds what it held, no temporary file among it.
TEST(UserFiles, AreAllWrittenOrLeaveTheEarlierOnes) {
    const struct {
        const char* name;
        const char* folder_at;  // a folder under this target's name, "" for none
        WriteStep fail_step;    // a step failing for `fail_name`
        const char* fail_name;  // "" for none
    } cases[] = {
        {"written", "", WriteStep::renamed, ""},
        {"a folder under the first name", "s.emf", WriteStep::renamed, ""},
        {"a folder under the new name", "s_2.emf", WriteStep::renamed, ""},
        // A full disk at the last file: nothing of the earlier series touched yet.
        {"the last file not written", "", WriteStep::wrote_bytes, "s_2.emf"},
        {"the last file not flushed", "", WriteStep::flushed, "s_2.emf"},
        // A rename failing after others: those put back, the earlier files again.
        {"the first rename fails", "", WriteStep::renamed, "s.emf"},
        {"the second rename fails", "", WriteStep::renamed, "s_1.emf"},
        {"the last rename fails", "", WriteStep::renamed, "s_2.emf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path dir = folder.path();
        put(dir / "s.emf", "earlier page 1");
        put(dir / "s_1.emf", "earlier page 2");
        if (*c.folder_at) {
            fs::remove(dir / c.folder_at);
            fs::create_directory(dir / c.folder_at);
        }
        const auto before = entries_of(dir);
        const FileToWrite files[] = {
            {dir / "s.emf", "page 1"}, {dir / "s_1.emf", "page 2"}, {dir / "s_2.emf", "page 3"}};
        g_series_step = c.fail_step;
        g_series_name = c.fail_name;
        set_write_step_hook(fail_in_series);
        const auto why = write_user_files(files);
        set_write_step_hook(nullptr);
        if (!*c.folder_at && !*c.fail_name) {
            EXPECT_EQ(why, std::nullopt);
            EXPECT_EQ(entries_of(dir),
                      (std::map<std::string, std::string>{
                          {"s.emf", "page 1"}, {"s_1.emf", "page 2"}, {"s_2.emf", "page 3"}}));
            continue;
        }
        ASSERT_TRUE(why);
        if (*c.folder_at) {
            EXPECT_EQ(*why, "w jego miejscu jest folder");
        }
        EXPECT_EQ(entries_of(dir), before);
    }
}

// A name given twice is one file, with the last bytes given for it.
TEST(UserFiles, ANameGivenTwiceIsWrittenOnce) {
    TempFolder folder;
    const FileToWrite files[] = {{folder.path() / "s_1", "first"}, {folder.path() / "." / "s_1", "second"}};
    EXPECT_EQ(write_user_files(files), std::nullopt);
    EXPECT_EQ(entries_of(folder.path()), (std::map<std::string, std::string>{{"s_1", "second"}}));
}

// --- an engine's results, rewritten in place -------------------------------------------------------

ino_t inode_of(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct InPlaceCase {
    const char* name;
    std::string old_bytes, new_bytes;
};

class ResultFileInPlace : public ::testing::TestWithParam<InPlaceCase> {};

// The file stays the same file (no other is created in the folder) and holds exactly the new
// bytes, whether the old content was longer, shorter or as long.
TEST_P(ResultFileInPlace, HoldsExactlyTheNewBytes) {
    TempFolder folder;
    const fs::path target = folder.path() / "qvsys.PAR";
    put(target, GetParam().old_bytes);
    const ino_t before = inode_of(target);
    EXPECT_EQ(write_result_file(folder.path(), "qvsys.PAR", GetParam().new_bytes), std::nullopt);
    EXPECT_EQ(contents(target), GetParam().new_bytes);
    EXPECT_EQ(inode_of(target), before);
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"qvsys.PAR"});
}

INSTANTIATE_TEST_SUITE_P(Lengths, ResultFileInPlace,
                         ::testing::Values(InPlaceCase{"OldLonger", std::string(5000, 'o'),
                                                       "IPE200\r\n0.850     tmax\r\n"},
                                           InPlaceCase{"OldShorter", "0\r\n", std::string(7000, 'n')},
                                           InPlaceCase{"AsLong", "0\r\n0\r\n", "1\r\n2\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes every write fail at `step` until the hook is taken away.
void fail_at(WriteStep step) {
    static WriteStep failing;
    failing = step;
    set_write_step_hook([](WriteStep s, const fs::path&) { return s == failing; });
}

// A write that fails at any of its steps leaves no file, never an earlier run's results or a
// part of the new ones, and says why.
TEST(ResultFile, AFailedWriteRemovesTheFile) {
    for (const WriteStep step : {WriteStep::wrote_bytes, WriteStep::cut_to_size, WriteStep::closed}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder folder;
        put(folder.path() / "qvsys.TOS", std::string(3000, 'o'));
        fail_at(step);
        const auto failed = write_result_file(folder.path(), "qvsys.TOS", "new");
        set_write_step_hook(nullptr);
        ASSERT_TRUE(failed);
        EXPECT_FALSE(failed->empty());
        EXPECT_TRUE(names_in(folder.path()).empty());
    }
}

// A link under the file's name is replaced by a file of its own, as an exchange file's writer
// replaces it: what the link leads to is never written through it.
TEST(ResultFile, ALinkIsReplacedAndWhatItLeadsToKept) {
    TempFolder folder, elsewhere;
    const fs::path outside = elsewhere.path() / "the user's file";
    put(outside, "kept");
    fs::create_symlink(outside, folder.path() / "qvsys.KOM");
    fs::create_hard_link(outside, folder.path() / "qvsys.PAR");
    EXPECT_EQ(write_result_file(folder.path(), "qvsys.KOM", "0\r\n\r\n"), std::nullopt);
    EXPECT_EQ(write_result_file(folder.path(), "qvsys.PAR", "IPE200\r\n"), std::nullopt);
    EXPECT_FALSE(fs::is_symlink(folder.path() / "qvsys.KOM"));
    EXPECT_EQ(contents(folder.path() / "qvsys.KOM"), "0\r\n\r\n");
    EXPECT_EQ(contents(folder.path() / "qvsys.PAR"), "IPE200\r\n");
    EXPECT_EQ(contents(outside), "kept");
}

struct NoFileCase {
    const char* name;
    const char* old_name;  // nullptr: no file before
    const char* left;      // the one file the folder holds after the write
    std::string bytes;
};

class ResultFileWithoutTheOldOne : public ::testing::TestWithParam<NoFileCase> {};

// Where the name as given holds no file the result is written as an exchange file: a file in
// another case keeps its name, as the engines' outputs always have; an empty result is written too.
TEST_P(ResultFileWithoutTheOldOne, IsWrittenAsAnExchangeFile) {
    const NoFileCase& c = GetParam();
    TempFolder folder;
    if (c.old_name) put(folder.path() / c.old_name, "an earlier run's results");
    EXPECT_EQ(write_result_file(folder.path(), "qvsys.PAR", c.bytes), std::nullopt);
    EXPECT_EQ(names_in(folder.path()), std::set<std::string>{c.left});
    EXPECT_EQ(contents(folder.path() / c.left), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultFileWithoutTheOldOne,
                         ::testing::Values(NoFileCase{"FirstRun", nullptr, "qvsys.PAR", "IPE200\r\n"},
                                           NoFileCase{"AnotherCase", "qvsys.par", "qvsys.par", "IPE200\r\n"},
                                           NoFileCase{"EmptyResult", "qvsys.PAR", "qvsys.PAR", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- reading ------------------------------------------------------------------------------------

TEST(ReadFile, ReadsTheWholeFileOrSaysWhyNot) {
    TempFolder folder;
    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    put(folder.path() / "belka1.bmp", big);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(read_file(folder.path() / "belka1.bmp", bytes), 0);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), big);
    EXPECT_EQ(read_file(folder.path() / "none.bmp", bytes), ENOENT);
    EXPECT_TRUE(bytes.empty());
    std::string text = "left over";
    EXPECT_EQ(read_file(folder.path(), text), EISDIR);
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace support
