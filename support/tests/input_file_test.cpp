// The one reader of the programs: only a regular file is read, whatever else stands under its
// name is refused by what it is, without waiting and without reading it; a file over the limit is
// refused unread. And the words the user is told.
#include "support/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_io.h"
#include "support/tests/temp_folder.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using Outcome = InputBytes::Outcome;

TEST(InputFile, EachKindOfEntryUnderTheName) {
    TempFolder folder;
    const fs::path dir = folder.path();
    std::ofstream(dir / "plain", std::ios::binary) << "1.5\r\n2\r\n";
    std::ofstream(dir / "ten", std::ios::binary) << "0123456789";
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink("plain", dir / "link");
    fs::create_symlink("nowhere", dir / "dangling");
    struct Case {
        const char* name;
        Outcome outcome;
        FileKind kind;
        const char* reason;  // the words after the file's name
    };
    const Case cases[] = {
        {"plain", Outcome::read, FileKind::regular, ""},
        {"link", Outcome::read, FileKind::regular, ""},  // a link to a regular file is that file
        {"folder", Outcome::cannot_open, FileKind::folder, "w jego miejscu jest folder"},
        {"pipe", Outcome::cannot_open, FileKind::fifo, "w jego miejscu jest kolejka FIFO (potok)"},
        {"zero", Outcome::cannot_open, FileKind::device, "w jego miejscu jest urządzenie"},
        {"dangling", Outcome::missing, FileKind::other, "nie ma go"},
        {"missing", Outcome::missing, FileKind::other, "nie ma go"},
        {"ten", Outcome::too_large, FileKind::regular, "jest za duży (10 bajtów, najwyżej 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pipe without a writer and an endless device: the call returns at once, nothing read.
        const InputBytes in = read_folder_file(dir, c.name, 9);
        EXPECT_EQ(in.outcome, c.outcome);
        EXPECT_EQ(in.kind, c.kind);
        EXPECT_EQ(input_failure_reason(in), c.reason);
        if (c.outcome == Outcome::read)
            EXPECT_EQ(in.bytes, "1.5\r\n2\r\n");
        else
            EXPECT_TRUE(in.bytes.empty());
    }
}

TEST(InputFile, MessagesNameTheFileAndTheFolder) {
    TempFolder folder;
    fs::create_directory(folder.path() / "QVPL.txt");
    const std::string where = " w folderze programu " + folder.path().string();
    EXPECT_EQ(input_failure_text("QVPL.txt", folder.path(), read_folder_file(folder.path(), "QVPL.txt")),
              "Nie można odczytać pliku QVPL.txt" + where + ": w jego miejscu jest folder.");
    EXPECT_EQ(input_failure_text("QVGB.txt", folder.path(), read_folder_file(folder.path(), "QVGB.txt")),
              "Nie znaleziono pliku QVGB.txt" + where + ".");
    EXPECT_EQ(unreadable_file_text("QVPL.txt", read_folder_file(folder.path(), "qvpl.TXT")),
              "Nie można odczytać pliku QVPL.txt: w jego miejscu jest folder.");
}

// A reader's own words for a missing file, the one reader's for any other failure, else the bytes.
TEST(InputFile, BytesOrWhatToTell) {
    TempFolder folder;
    std::ofstream(folder.path() / "Tablmi121_2.txt", std::ios::binary) << "1.0\r\n";
    fs::create_directory(folder.path() / "qvsys.par");
    const auto read = [&](const char* name) {
        return bytes_or_failure(read_folder_file(folder.path(), name), name, "Brak pliku.");
    };
    ASSERT_TRUE(read("tablmi121_2.TXT"));
    EXPECT_EQ(read("tablmi121_2.TXT").value(), "1.0\r\n");
    EXPECT_EQ(read("qvsys.zeb").failure().text, "Brak pliku.");
    EXPECT_EQ(read("qvsys.par").failure().text,
              "Nie można odczytać pliku qvsys.par: w jego miejscu jest folder.");
}

// The older entry point keeps its errno contract over the one reader.
TEST(InputFile, ReadFileTellsTheKindByErrno) {
    TempFolder folder;
    const fs::path dir = folder.path();
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::ofstream(dir / "ten", std::ios::binary) << "0123456789";
    std::string bytes = "left over";
    EXPECT_EQ(read_file(dir / "folder", bytes), EISDIR);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(read_file(dir / "pipe", bytes), ENODEV);
    EXPECT_EQ(read_file(dir / "missing", bytes), ENOENT);
    EXPECT_EQ(read_file(dir / "ten", bytes, 9), EFBIG);
    EXPECT_EQ(read_file(dir / "ten", bytes, 10), 0);
    EXPECT_EQ(bytes, "0123456789");
}

// The head of a file: as many bytes as asked, or the whole of a shorter file, and the whole
// file's size; what is no regular file, or is over the limit, is refused as by the whole reader.
TEST(InputFile, HeadOfAFile) {
    TempFolder folder;
    const fs::path dir = folder.path();
    std::ofstream(dir / "ten", std::ios::binary) << "0123456789";
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::size_t count;
        std::uintmax_t limit;
        Outcome outcome;
        const char* bytes;
        std::uintmax_t size;
    };
    const Case cases[] = {
        {"ten", 4, 100, Outcome::read, "0123", 10},        {"ten", 10, 100, Outcome::read, "0123456789", 10},
        {"ten", 54, 100, Outcome::read, "0123456789", 10}, {"ten", 0, 100, Outcome::read, "", 10},
        {"ten", 4, 9, Outcome::too_large, "", 10},  // judged by the whole file's size
        {"folder", 4, 100, Outcome::cannot_open, "", 0},   {"pipe", 4, 100, Outcome::cannot_open, "", 0},
        {"missing", 4, 100, Outcome::missing, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
        const InputBytes in = read_input_head(dir / c.name, c.count, c.limit);
        EXPECT_EQ(in.outcome, c.outcome);
        EXPECT_EQ(in.bytes, c.bytes);
        EXPECT_EQ(in.size, c.size);
    }
}

}  // namespace
}  // namespace support
