#pragma once
// A fresh temporary folder for one test, removed with everything in it at the end.
//
// With KASTREL_CORPUS_DIR set in the environment, a folder that holds an exchange file (a
// "qvsys.*" name) is first copied there (its regular files, under the folder's own name): the
// engines' comparison tool (scripts/compare-engines) gathers its input folders that way from the
// whole test suite.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace support {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("kastrel-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        keep_for_corpus();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    static bool is_exchange_file(const std::string& name) {
        const std::string prefix = "qvsys.";
        if (name.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
        return true;
    }

    // The regular files of the folder (no links, no subfolders).
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(path_, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && !it->is_symlink(ec)) found.push_back(it->path());
        }
        return found;
    }

    void keep_for_corpus() const noexcept {
        const char* corpus = std::getenv("KASTREL_CORPUS_DIR");
        if (!corpus || !*corpus) return;
        try {
            const auto found = files();
            bool exchange = false;
            for (const auto& f : found) exchange = exchange || is_exchange_file(f.filename().string());
            if (!exchange) return;
            std::error_code ec;
            const auto target = std::filesystem::path(corpus) / path_.filename();
            std::filesystem::create_directories(target, ec);
            for (const auto& f : found) std::filesystem::copy_file(f, target / f.filename(), ec);
        } catch (...) {
            // Gathering the corpus never fails a test.
        }
    }

    std::filesystem::path path_;
};

}  // namespace support
