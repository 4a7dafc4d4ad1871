#include "engines/common/engine_frame.h"

#include <exception>
#include <fstream>
#include <system_error>

#include "support/file_names.h"
#include "support/text_lines.h"

namespace engines {

std::optional<InputFile> EngineRun::open(std::string_view name) {
    const auto path = support::resolve(folder_, name);
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        fail(open_failure_text(name));
        return std::nullopt;
    }
    return InputFile(in, engine_, std::string(name), status_);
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
    auto file = open(kStatusFileName);
    if (!file) {
        status_.message.clear();
        return;
    }
    status_.status = file->line();
    status_.message = file->line();
}

bool EngineRun::write_status_file() const {
    std::string bytes = status_.status + "\r\n" + status_.message + "\r\n";
    return support::write_file_atomically(support::resolve(folder_, kStatusFileName), bytes);
}

void run_engine(const std::filesystem::path& folder, Engine engine, const std::function<void(EngineRun&)>& work) noexcept {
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
