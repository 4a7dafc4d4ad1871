#include "engines/common/engine_frame.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "support/file_names.h"
#include "support/text_lines.h"

namespace engines {

std::optional<std::string> EngineRun::read_bytes(std::string_view name) const {
    const auto path = support::resolve(folder_, name);
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<InputFile> EngineRun::open(std::string_view name) {
    auto bytes = read_bytes(name);
    if (!bytes) {
        fail(open_failure_text(name));
        return std::nullopt;
    }
    return InputFile(std::move(*bytes), engine_, std::string(name), status_);
}

bool EngineRun::write_results(std::initializer_list<const ResultFile*> files) {
    return write_results(std::vector<const ResultFile*>(files));
}

bool EngineRun::write_results(const std::vector<const ResultFile*>& files) {
    for (const ResultFile* file : files) {
        if (file->non_finite_quantity()) {
            fail(non_finite_text(engine_, *file->non_finite_quantity()));
            return false;
        }
    }
    for (const ResultFile* file : files) {
        if (!support::write_file_atomically(support::resolve(folder_, file->name()), file->bytes())) {
            fail(write_failure_text(file->name()));
            return false;
        }
    }
    return true;
}

void EngineRun::read_status_file() {
    const auto bytes = read_bytes(exchange::kStatusFile.engines);
    if (!bytes) {
        fail(open_failure_text(exchange::kStatusFile.engines));
        status_.message.clear();
        return;
    }
    status_ = exchange::read_status_file(*bytes);
}

bool EngineRun::write_status_file() const {
    return support::write_file_atomically(support::resolve(folder_, exchange::kStatusFile.engines),
                                          exchange::write_status_file(status_));
}

void run_engine(const std::filesystem::path& folder, Engine engine,
                const std::function<void(EngineRun&)>& work) noexcept {
    try {
        EngineRun run(folder, engine);
        try {
            if (engine == Engine::Ferrad) {
                run.status().message.assign(1, '0');  // Ferrad starts the message line
            } else {
                run.read_status_file();
            }
            if (run.ok()) work(run);
        } catch (...) {
            run.fail(internal_failure_text(engine));
        }
        run.write_status_file();
    } catch (...) {
        // Nothing is left to report to: the engine ends all the same.
    }
}

}  // namespace engines
