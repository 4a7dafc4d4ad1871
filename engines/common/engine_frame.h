#pragma once
// The run shared by every calculation engine.
//
// API overview (engines/common):
//   status.h         `Engine`, `Status` (the two lines of qvsys.kom), every shared failure text.
//   input_file.h     `InputFile` and `Input<Record>`: an input file read whole and the record an
//                    exchange reader made of it; taking a value that did not read sets the
//                    engine's own reader failure naming the file.
//   result_file.h    `ResultFile`: a result file's name and the bytes an exchange writer made.
//   section_files.h  the four section property files (qvsys.par, .POP, .TOS, .WRP) under the
//                    engines' names.
//   catalogue.h      catalogue families and the profile record reader.
//   rolled_sections.h  properties, flags and walls of rolled I, channel, tee and angle.
//   units.h          mm/cm conversions.
//   rounded_tube.h     second moment of a rectangular tube with rounded corners.
//   buckling_factor.h  the buckling factor shared by the resistance and buckling engines.
//   engine_frame.h   this file: `EngineRun`, `read_input` and `run_engine`.
// The layouts of the exchange files themselves, their names and the number formats are in
// exchange/, shared with the design application.
//
// An engine is a function `void work(EngineRun&)` run by `run_engine(folder, Engine::X, work)`:
//   1. the status starts "0" with an empty message line;
//   2. every engine but Ferrad reads qvsys.kom (status and message line); a missing file gives
//      "12 NIE OTWIERA SIE PLIK DANYCH qvsys.KOM!" and an empty message line; Ferrad starts
//      with the status "0" and the message "0";
//   3. only while the status is exactly "0", `work` runs: it reads its inputs in its fixed
//      order with `read_input(run, file, reader)` (test `run.ok()` after each), computes, may
//      set its own failure with `run.fail(text)`, and writes its results with
//      `run.write_results(...)`;
//   4. qvsys.kom is always rewritten: a status read that was not "0" goes back unchanged with
//      its message line.
// `run_engine` never throws: an exception inside `work` becomes a failure status. A result
// file that cannot be written, or that would hold an infinite or undefined value or a negative
// value of a quantity that cannot be negative, is not written and leaves a failure status naming
// the file or the quantity, so the design application never takes an earlier run's results for
// this run's.
//
// Inputs are opened only as regular files of at most 4 MB (input_open.h); the lines of each record
// that the engine takes are checked as it is read (input_file.h), so an engine computes only with
// values a real member can have, and a value an earlier engine wrote as not computed is refused
// where it is needed as a number (`EngineRun::result`).
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engines/common/input_file.h"
#include "engines/common/input_open.h"
#include "engines/common/result_file.h"
#include "engines/common/status.h"
#include "exchange/file_names.h"

namespace engines {

class EngineRun {
public:
    EngineRun(std::filesystem::path folder, Engine engine) : folder_(std::move(folder)), engine_(engine) {}
    EngineRun(const EngineRun&) = delete;
    EngineRun& operator=(const EngineRun&) = delete;

    Engine engine() const { return engine_; }
    const std::filesystem::path& folder() const { return folder_; }
    Status& status() { return status_; }
    const Status& status() const { return status_; }
    bool ok() const { return status_.ok(); }
    // Sets the status line (the message line is left as it is).
    void fail(std::string text) { status_.status = std::move(text); }

    // `Otworz_dane`: opens a file of the working folder by its name, compared without regard
    // to case, and reads it whole. When it cannot be opened (or is no regular file) the status
    // becomes "12 NIE OTWIERA SIE PLIK DANYCH <name>!", when it is too large "27 ZA DUZY PLIK
    // DANYCH ...", and nothing is returned. The reader refers to this run's status.
    // `disk_name` is the spelling the file is created under (looked up first; the texts name it
    // `name`).
    std::optional<InputFile> open(std::string_view name, std::string_view disk_name);
    std::optional<InputFile> open(std::string_view name) { return open(name, name); }
    std::optional<InputFile> open(const exchange::FileName& file) { return open(file.engines, file.disk); }
    // The bytes of a file of the folder, the status left as it is; nothing when it cannot be
    // opened.
    std::optional<std::string> read_bytes(std::string_view name) const;

    // Writes result files in the given order (support::write_result_file: the old file rewritten
    // in place; a file found in another case keeps its name). Before anything is written every file
    // is checked for an infinite or undefined value (status "20 ..." naming the quantity) and for
    // a negative value of a quantity that cannot be negative ("30 ..."); nothing is written then.
    // A file that cannot be written sets "18 NIE ZAPISUJE SIE PLIK WYNIKOW <name>!" and the later
    // files are skipped. Returns true when all were written.
    bool write_results(std::initializer_list<const ResultFile*> files);
    bool write_results(const std::vector<const ResultFile*>& files);

    // A result of an earlier engine (`producer`) that this run needs as a number. When it was
    // not computed (an empty property of qvsys.par; a line of the stability or resistance file
    // from 1e8 up, as those files are read) the run fails with "29 BRAK WYNIKU <quantity> W PLIKU
    // <file> W <ENGINE>.EXE - NAJPIERW URUCHOM <PRODUCER>.EXE!" (unless it failed before: the
    // first failure stays) and 0 is returned.
    double result(const std::optional<double>& value, std::string_view quantity,
                  const exchange::FileName& file, Engine producer);
    double result(double value, std::string_view quantity, const exchange::FileName& file, Engine producer);
    // A resistance of the resistance engine that this run divides by: `result`, taken as at least
    // that engine's floor of 1e-6 (written 0.000), so that a ratio over it comes out large.
    double resistance(double value, std::string_view quantity);

    // Reads qvsys.kom into the status (step 2 of the run). Used by `run_engine`.
    void read_status_file();
    // Rewrites qvsys.kom; false when it could not be written (the engine ends all the same).
    bool write_status_file() const;

private:
    // The file by the spelling asked for, and only when that is missing by another case; read
    // whole, or why not.
    InputBytes read_file(std::string_view name) const;
    // Sets the open failure of a file that was not read.
    void fail_open(std::string_view name, const InputBytes& in);

    std::filesystem::path folder_;
    Engine engine_;
    Status status_;
};

namespace detail {

template <class Record>
struct RecordOf {
    using type = Record;
    static Record take(InputFile&, Record&& record) { return std::move(record); }
};

// A record read whole sets the failure of a value that did not read as it is read.
template <class Record>
struct RecordOf<exchange::Read<Record>> {
    using type = Record;
    static Record take(InputFile& file, exchange::Read<Record>&& read) {
        file.fail(read.unreadable);
        return std::move(read.record);
    }
};

template <class Reader, class... Args>
using RecordRead = typename RecordOf<std::invoke_result_t<Reader, std::string_view, Args...>>::type;

template <class Reader, class... Args>
Input<RecordRead<Reader, Args...>> open_and_read(EngineRun& run, const exchange::FileName& file,
                                                 Reader reader, Args&&... args) {
    using Of = RecordOf<std::invoke_result_t<Reader, std::string_view, Args...>>;
    auto opened = run.open(file);
    if (!opened) return {};
    auto record = Of::take(*opened, reader(opened->bytes(), std::forward<Args>(args)...));
    return {std::move(*opened), std::move(record)};
}

}  // namespace detail

// Opens `file` (its engines' spelling) and reads its record with the exchange reader `reader`,
// called with the file's text and `args`, and checks the values on the lines `used` (exchange/*.h
// `refusal`): only the lines this engine takes, so that no line it passes over is refused for its
// value. Lines used only in some cases are checked once they are known (`Input::check`). Empty,
// with the open failure set, when the file cannot be opened.
template <class Reader, class... Args>
auto read_input(EngineRun& run, const exchange::FileName& file, exchange::Used used, Reader reader,
                Args&&... args) {
    auto input = detail::open_and_read(run, file, reader, std::forward<Args>(args)...);
    if (input) input.check(used);
    return input;
}

// The same for a file whose record has no check of its own (its values are checked where they are
// taken).
template <class Reader, class... Args>
requires(!std::is_same_v<std::decay_t<Reader>, exchange::Used>) auto read_input(
    EngineRun& run, const exchange::FileName& file, Reader reader, Args&&... args) {
    static_assert(!Checked<detail::RecordRead<Reader, Args...>>,
                  "a file with a check of its own is read with the lines this engine uses");
    return detail::open_and_read(run, file, reader, std::forward<Args>(args)...);
}

// The whole run of an engine in `folder`; see the overview above. Never throws.
void run_engine(const std::filesystem::path& folder, Engine engine,
                const std::function<void(EngineRun&)>& work) noexcept;

}  // namespace engines
