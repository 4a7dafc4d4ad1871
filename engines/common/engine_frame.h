#pragma once
// The run shared by every calculation engine.
//
// API overview (engines/common):
//   status.h         `Engine`, `Status` (the two lines of qvsys.kom), every shared failure text.
//   input_file.h     `InputFile`: the readers `real` (Czytaj_real), `real_ln` (Czytaj_realLn),
//                    `byte` (Czytaj_bajt), `integer` (wide byte read), `line` (Czytaj_wiersz),
//                    `skip_lines`; failures set the engine's own text naming the file.
//   result_file.h    `ResultFile`: value lines (three decimals, point, CR LF), integer lines,
//                    free-form lines and fixed-width fields; `format_value`, `kNotComputed`.
//   section_files.h  the four section property files (qvsys.par, .POP, .TOS, .WRP): records,
//                    writers and readers.
//   catalogue.h      catalogue families and the profile record reader.
//   rolled_sections.h  properties, flags and walls of rolled I, channel, tee and angle.
//   units.h          mm/cm conversions.
//   fixed_decimals.h   fixed-point text with any number of decimals (status texts, odd lines).
//   line_positions.h   reading by line number; first lines of a file kept as text.
//   rounded_tube.h     second moment of a rectangular tube with rounded corners.
//   buckling_factor.h  the buckling factor shared by the resistance and buckling engines.
//   engine_frame.h   this file: `EngineRun` and `run_engine`.
//
// An engine is a function `void work(EngineRun&)` run by `run_engine(folder, Engine::X, work)`:
//   1. the status starts "0" with an empty message line;
//   2. every engine but Ferrad reads qvsys.kom (status and message line); a missing file gives
//      "12 NIE OTWIERA SIE PLIK DANYCH qvsys.KOM!" and an empty message line; Ferrad starts
//      with the status "0" and the message "0";
//   3. only while the status is exactly "0", `work` runs: it opens its inputs in its fixed
//      order with `run.open(name)` (test `run.ok()` after each), computes, may set its own
//      failure with `run.fail(text)`, and writes its results with `run.write_results(...)`;
//   4. qvsys.kom is always rewritten: a status read that was not "0" goes back unchanged with
//      its message line.
// `run_engine` never throws: an exception inside `work` becomes a failure status. A result
// file that cannot be written, or that would hold an infinite or undefined value, is not
// written and leaves a failure status naming the file or the quantity, so the design
// application never takes an earlier run's results for this run's.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/input_file.h"
#include "engines/common/result_file.h"
#include "engines/common/status.h"

namespace engines {

// The name under which the status file is opened and named in messages.
inline constexpr std::string_view kStatusFileName = "qvsys.KOM";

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
    // to case. When it cannot be opened the status becomes "12 NIE OTWIERA SIE PLIK DANYCH
    // <name>!" and nothing is returned. The reader refers to this run's status.
    std::optional<InputFile> open(std::string_view name);

    // Writes result files in the given order, each whole (through a temporary file renamed over
    // the old one). Before anything is written every file is checked for an infinite or
    // undefined value (status "20 ..." naming the quantity; nothing written). A file that cannot
    // be written sets "18 NIE ZAPISUJE SIE PLIK WYNIKOW <name>!" and the later files are
    // skipped. Returns true when all were written.
    bool write_results(std::initializer_list<const ResultFile*> files);
    bool write_results(const std::vector<const ResultFile*>& files);

    // Reads qvsys.kom into the status (step 2 of the run). Used by `run_engine`.
    void read_status_file();
    // Rewrites qvsys.kom; false when it could not be written (the engine ends all the same).
    bool write_status_file() const;

private:
    std::filesystem::path folder_;
    Engine engine_;
    Status status_;
};

// The whole run of an engine in `folder`; see the overview above. Never throws.
void run_engine(const std::filesystem::path& folder, Engine engine, const std::function<void(EngineRun&)>& work) noexcept;

}  // namespace engines
