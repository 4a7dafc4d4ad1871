#include "support/testing/damaged_file.h"

#include <sys/stat.h>

#include <fstream>
#include <system_error>

#include "support/input_file.h"

namespace support::testing {

namespace fs = std::filesystem;

const char* damage_name(Damage damage) {
    switch (damage) {
        case Damage::folder:
            return "folder";
        case Damage::fifo:
            return "fifo";
        case Damage::dev_zero:
            return "dev_zero";
        case Damage::too_large:
            return "too_large";
        case Damage::empty:
            return "empty";
        case Damage::huge_line:
            return "huge_line";
        case Damage::invalid_bytes:
            return "invalid_bytes";
        case Damage::truncated:
            return "truncated";
    }
    return "?";
}

void damage_file(const fs::path& path, Damage damage, std::string_view sound) {
    std::error_code ec;
    fs::remove_all(path, ec);
    const auto write = [&](std::string_view bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    switch (damage) {
        case Damage::folder:
            fs::create_directory(path, ec);
            std::ofstream(path / "inside", std::ios::binary) << "a file in the folder";
            return;
        case Damage::fifo:
            ::mkfifo(path.c_str(), 0600);
            return;
        case Damage::dev_zero:
            fs::create_symlink("/dev/zero", path, ec);
            return;
        case Damage::too_large:
            write(sound);
            fs::resize_file(path, support::kInputSizeLimit + 1, ec);
            return;
        case Damage::empty:
            write("");
            return;
        case Damage::huge_line:
            write(std::string(2u << 20, '9'));
            return;
        case Damage::invalid_bytes:
            write("\x81\x98\xff\xfe\xc3\x28\xe2\x82\r\n");
            return;
        case Damage::truncated:
            write(sound.substr(0, sound.size() / 2));
            return;
    }
}

std::map<std::string, std::string> folder_record(const fs::path& folder) {
    std::map<std::string, std::string> record;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const fs::file_status status = fs::symlink_status(entry.path(), ec);
        if (fs::is_symlink(status)) {
            record[name] = "link to " + fs::read_symlink(entry.path(), ec).string();
        } else if (fs::is_regular_file(status)) {
            support::InputBytes in = support::read_input_file(entry.path(), 2 * support::kInputSizeLimit);
            record[name] = "file of " + std::to_string(in.size) + " bytes: " + in.bytes;
        } else if (fs::is_directory(status)) {
            record[name] = "folder";
        } else {
            record[name] = "special entry";
        }
    }
    return record;
}

}  // namespace support::testing
