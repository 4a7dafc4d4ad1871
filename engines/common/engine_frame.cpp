/*
 * Gives an engine run its file access, its checks on results and its status handling, and drives
 * the whole run. Inputs are read whole by `read_file`, and `open` wraps the bytes in an
 * `InputFile` that writes its failures into this run's `Status`. `write_results` checks every file
 * before writing any of them. `result` turns a value that was not computed into a failure and
 * keeps the first failure. `run_engine` reads the status, calls `work` only while the status is
 * "0", and always rewrites qvsys.kom at the end.
 */
#include "engines/common/engine_frame.h"

#include <algorithm>
#include <exception>

#include "support/file_io.h"
#include "support/file_names.h"

namespace engines {

InputBytes EngineRun::read_file(std::string_view name) const {
    InputBytes in = read_input_file(support::path_in_folder(folder_, name).c_str());
    if (in.outcome == InputBytes::Outcome::missing) {
        // Another case is looked for only when the exact spelling is missing; a file that is too
        // large or cannot be read is not retried.
        if (const auto other = support::find_in_folder(folder_, name))
            in = read_input_file(support::path_in_folder(folder_, *other).c_str());
    }
    return in;
}

void EngineRun::fail_open(std::string_view name, const InputBytes& in) {
    if (in.outcome == InputBytes::Outcome::too_large) {
        fail(too_large_text(name, in.size, kInputSizeLimit));
    } else {
        fail(open_failure_text(name));
    }
}

std::optional<std::string> EngineRun::read_bytes(std::string_view name) const {
    InputBytes in = read_file(name);
    if (in.outcome != InputBytes::Outcome::read) return std::nullopt;
    return std::move(in.bytes);
}

// The file is read by `disk_name`, but the failure texts and the `InputFile` carry `name`.
std::optional<InputFile> EngineRun::open(std::string_view name, std::string_view disk_name) {
    InputBytes in = read_file(disk_name);
    if (in.outcome != InputBytes::Outcome::read) {
        fail_open(name, in);
        return std::nullopt;
    }
    return InputFile(std::move(in.bytes), engine_, std::string(name), status_);
}

bool EngineRun::write_results(std::initializer_list<const ResultFile*> files) {
    return write_results(std::vector<const ResultFile*>(files));
}

// There are two passes, so one file with a non-finite or negative value stops every file from
// being written, not only itself.
bool EngineRun::write_results(const std::vector<const ResultFile*>& files) {
    for (const ResultFile* file : files) {
        if (file->non_finite_quantity()) {
            fail(non_finite_text(engine_, *file->non_finite_quantity()));
            return false;
        }
        if (const auto& negative = file->negative_quantity()) {
            fail(negative_result_text(engine_, negative->first, negative->second));
            return false;
        }
    }
    for (const ResultFile* file : files) {
        // A true return from `write_result_file` means the write failed. Files written before it
        // stay written, and the later ones are skipped.
        if (support::write_result_file(folder_, file->disk_name(), file->bytes())) {
            fail(write_failure_text(file->name()));
            return false;
        }
    }
    return true;
}

double EngineRun::result(const std::optional<double>& value, std::string_view quantity,
                         const exchange::FileName& file, Engine producer) {
    if (value && !exchange::is_not_computed(*value)) return *value;
    // Testing `ok()` first keeps an earlier failure text in place of this one.
    if (ok()) fail(missing_result_text(engine_, quantity, file.engines, producer));
    return 0.0;
}

double EngineRun::result(double value, std::string_view quantity, const exchange::FileName& file,
                         Engine producer) {
    // Any value from `kNotComputedFrom` upward is taken as not computed.
    if (value < exchange::kNotComputedFrom) return value;
    if (ok()) fail(missing_result_text(engine_, quantity, file.engines, producer));
    return 0.0;
}

double EngineRun::resistance(double value, std::string_view quantity) {
    // A missing result gives 0, which is then raised to the floor, so a later division never
    // divides by 0.
    return std::max(result(value, quantity, exchange::kResistanceFile, Engine::Pirvex),
                    exchange::kResistanceFloor);
}

void EngineRun::read_status_file() {
    InputBytes in = read_file(exchange::kStatusFile.disk);
    if (in.outcome != InputBytes::Outcome::read) {
        fail_open(exchange::kStatusFile.engines, in);
        // After an open failure the message line is cleared, so the status file is rewritten with
        // the failure and an empty message.
        status_.message.clear();
        return;
    }
    status_ = exchange::read_status_file(in.bytes);
}

bool EngineRun::write_status_file() const {
    return !support::write_result_file(folder_, exchange::kStatusFile.disk,
                                       exchange::write_status_file(status_));
}

void run_engine(const std::filesystem::path& folder, Engine engine,
                const std::function<void(EngineRun&)>& work) noexcept {
    // The outer try catches failures in building the run or rewriting the status. The inner one
    // turns an exception from reading or from `work` into a failure that is still written out.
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
