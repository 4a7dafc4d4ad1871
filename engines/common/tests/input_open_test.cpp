// Opening an input file: regular files only, judged on the open descriptor without blocking, and
// refused unread past the size limit.
#include "engines/common/input_open.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engines/common/engine_frame.h"
#include "exchange/forces_file.h"
#include "support/file_names.h"
#include "support/tests/file_bytes.h"
#include "support/tests/temp_folder.h"

namespace engines {
namespace {

namespace fs = std::filesystem;
using Outcome = InputBytes::Outcome;

using support::write_bytes;

TEST(InputOpen, RegularFileReadWhole) {
    support::TempFolder folder;
    write_bytes(folder.path() / "a", "1.5\r\n2\r\n");
    const InputBytes in = read_input_file(folder.path() / "a");
    EXPECT_EQ(in.outcome, Outcome::read);
    EXPECT_EQ(in.bytes, "1.5\r\n2\r\n");
}

// A regular file that gives no size (a kernel file) is read to its end all the same.
TEST(InputOpen, AFileThatGivesNoSizeIsReadToItsEnd) {
    const fs::path status = "/proc/self/status";
    std::error_code ec;
    if (!fs::is_regular_file(status, ec) || fs::file_size(status, ec) != 0)
        GTEST_SKIP() << "no such kernel file";
    const InputBytes in = read_input_file(status);
    EXPECT_EQ(in.outcome, Outcome::read);
    EXPECT_TRUE(in.bytes.starts_with("Name:")) << in.bytes;
    EXPECT_NE(in.bytes.find("\nPid:"), std::string::npos);
}

TEST(InputOpen, WhatIsNoRegularFileIsNotOpened) {
    support::TempFolder folder;
    const fs::path pipe = folder.path() / "pipe", dir = folder.path() / "dir", zero = folder.path() / "zero";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir);
    fs::create_symlink("/dev/zero", zero);
    // A pipe without a writer and an endless device: the call returns at once with nothing read.
    for (const fs::path& p : {pipe, dir, zero}) {
        const InputBytes in = read_input_file(p);
        EXPECT_EQ(in.outcome, Outcome::cannot_open) << p;
        EXPECT_TRUE(in.bytes.empty()) << p;
    }
    // A missing name is told apart: only then is the folder searched for another case.
    EXPECT_EQ(read_input_file(folder.path() / "missing").outcome, Outcome::missing);
}

TEST(InputOpen, SizeLimitCountsBytes) {
    support::TempFolder folder;
    write_bytes(folder.path() / "ten", "0123456789");
    EXPECT_EQ(read_input_file(folder.path() / "ten", 10).outcome, Outcome::read);
    const InputBytes in = read_input_file(folder.path() / "ten", 9);
    EXPECT_EQ(in.outcome, Outcome::too_large);
    EXPECT_EQ(in.size, 10u);
    EXPECT_TRUE(in.bytes.empty());
}

TEST(InputOpen, EveryShippedCatalogueFarBelowTheLimit) {
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
        largest = std::max(largest, entry.file_size());
    // The largest, the combined HIN file, is about 14 kB.
    EXPECT_GT(largest, 10'000u);
    EXPECT_LT(largest * 100, kInputSizeLimit);
}

// The frame's texts for an input that is no regular file or too large, the status file included.
TEST(InputOpen, EngineRunNamesTheFile) {
    const auto reader = [](EngineRun& run) {
        read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    };
    struct Case {
        const char* file;
        bool pipe;
        const char* status;
    };
    const Case cases[] = {
        {"qvsys.siw", true, "12 NIE OTWIERA SIE PLIK DANYCH qvsys.SIW!"},
        {"qvsys.siw", false, "27 ZA DUZY PLIK DANYCH qvsys.SIW: 4194305 BAJTOW (NAJWIECEJ 4194304)!"},
        {"qvsys.kom", true, "12 NIE OTWIERA SIE PLIK DANYCH qvsys.KOM!"},
        {"qvsys.kom", false, "27 ZA DUZY PLIK DANYCH qvsys.KOM: 4194305 BAJTOW (NAJWIECEJ 4194304)!"},
    };
    for (const Case& c : cases) {
        support::TempFolder folder;
        write_bytes(folder.path() / "qvsys.kom", "0\r\n0\r\n");
        write_bytes(folder.path() / "qvsys.siw", "1.5\r\n");
        const fs::path p = folder.path() / c.file;
        if (c.pipe) {
            fs::remove(p);
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        } else {
            fs::resize_file(p, kInputSizeLimit + 1);
        }
        run_engine(folder.path(), Engine::Pirvex, reader);
        std::ifstream kom(support::resolve(folder.path(), "qvsys.KOM"));
        std::string status;
        std::getline(kom, status);
        if (!status.empty() && status.back() == '\r') status.pop_back();
        EXPECT_EQ(status, c.status);
        fs::remove(p);
    }
}

}  // namespace
}  // namespace engines
