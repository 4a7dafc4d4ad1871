#pragma once
// An input file of an engine run: its text, read whole once (exchange/text.h), and the engine's
// way of taking a value from it. A value that did not read (an empty token, text, a number out
// of range) sets the engine's reader failure naming the file: the real reader's text for a
// real, the byte reader's for a whole number; the value taken is then 0 and the engine goes on
// taking the values it takes from this file, so the text of the last failure stays, as the
// engines have always read.
//
// `Input<Record>` pairs the file with the record an exchange reader made of it (exchange/*.h):
//
//     auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
//     if (!siw) return;                 // the file could not be opened (status 12 is set)
//     const double N = siw.real(siw->N_kN);
//
// A record read whole (the section property files) sets its failure as it is read. A record whose
// file has a check of its own (exchange/*.h `refusal`) is checked on the lines the engine takes:
// the first value there that no real member has ends the run with a text naming it
// (engine_frame.h `read_input`, `Input::check`).
// Values whose meaning the section kind decides (the dimensions of the section and girder files)
// are checked where they are taken, with `dimension` and `within`.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/common/status.h"
#include "exchange/physical_bounds.h"
#include "exchange/text.h"

namespace engines {

class InputFile {
public:
    // `name` is the file name used in failure texts (exchange/file_names.h, the engines'
    // spelling). The status record must outlive the reader.
    InputFile(std::string bytes, Engine engine, std::string name, Status& status);

    const std::string& name() const { return name_; }
    // The text split into lines, made on the first call.
    const exchange::Text& text();
    std::string_view bytes() const { return *bytes_; }

    // `Czytaj_real`: the value, or 0 and the real reader's failure.
    double real(const exchange::Real& value);
    // `Czytaj_bajt` as the engines take a code: the whole number as written, never kept in eight
    // bits (258 is not taken for 2 nor -1 for 255), so that a code outside its set is refused by its
    // own value; 0 and the byte reader's failure when it did not read, or lies beyond any code (the
    // range of int).
    int code(const exchange::Whole& value);
    // A code that must be one of `codes`: `code`, and when it is none of them (and nothing failed
    // before), 0 and the refusal (`kind`) naming it as written, e.g.
    // "28 NIEDOPUSZCZALNA WARTOSC WSKspaw=257 W PLIKU qvsys.BEL (WIERSZ 9) W ZELMOR.EXE!".
    int code(const exchange::Whole& value, std::span<const int> codes, std::string_view quantity, int line,
             RefusalKind kind = RefusalKind::value);
    int code(const exchange::Whole& value, std::initializer_list<int> codes, std::string_view quantity,
             int line, RefusalKind kind = RefusalKind::value) {
        return code(value, std::span<const int>(codes.begin(), codes.size()), quantity, line, kind);
    }
    // The same value read wide (no 8-bit wrap), with the byte reader's failure. Used for
    // catalogue record numbers.
    std::int64_t integer(const exchange::Whole& value);
    // The failure of the last value that did not read of a record read whole, if any.
    void fail(const std::vector<exchange::Unreadable>& unreadable);
    // A real that must lie in `range`, taken from line `line`: the value, or 0 with the reader's
    // failure when it did not read, or with the refusal (`kind`) naming it when out of range.
    double within(const exchange::Real& value, const exchange::Range& range, std::string_view quantity,
                  int line, RefusalKind kind = RefusalKind::value);
    // A section dimension (0.1 mm to 100 m; `or_none` admits 0): `within` with the dimension text.
    double dimension(const exchange::Real& value, std::string_view quantity, int line, bool or_none = false);
    // Sets the refusal text of a value of this file.
    void refuse(const exchange::Refusal& refusal, RefusalKind kind);
    // Whether nothing has failed in the run so far.
    bool ok() const { return status_->ok(); }

    // Sets the real reader's failure text for this file, as for a number that is not there.
    void fail_real();
    // Sets the byte reader's failure text for this file.
    void fail_byte();

private:
    std::unique_ptr<const std::string> bytes_;    // stays in place when the reader moves
    std::unique_ptr<const exchange::Text> text_;  // over *bytes_
    Engine engine_;
    std::string name_;
    Status* status_;
};

// A record whose file has a check of its own (exchange/*.h `refusal`).
template <class Record>
concept Checked = requires(const Record& record, exchange::Used used) {
    refusal(record, used);
};

// An input file and the record read from it; empty when the file could not be opened.
template <class Record>
class Input {
public:
    Input() = default;
    Input(InputFile file, Record record)
        : file_(std::make_unique<InputFile>(std::move(file))), record_(std::move(record)) {}

    explicit operator bool() const { return file_ != nullptr; }
    const Record& operator*() const { return record_; }
    const Record* operator->() const { return &record_; }
    InputFile& file() { return *file_; }

    double real(const exchange::Real& value) { return file_->real(value); }
    int code(const exchange::Whole& value) { return file_->code(value); }
    int code(const exchange::Whole& value, std::span<const int> codes, std::string_view quantity, int line,
             RefusalKind kind = RefusalKind::value) {
        return file_->code(value, codes, quantity, line, kind);
    }
    int code(const exchange::Whole& value, std::initializer_list<int> codes, std::string_view quantity,
             int line, RefusalKind kind = RefusalKind::value) {
        return file_->code(value, codes, quantity, line, kind);
    }
    std::int64_t integer(const exchange::Whole& value) { return file_->integer(value); }
    double within(const exchange::Real& value, const exchange::Range& range, std::string_view quantity,
                  int line, RefusalKind kind = RefusalKind::value) {
        return file_->within(value, range, quantity, line, kind);
    }
    double dimension(const exchange::Real& value, std::string_view quantity, int line, bool or_none = false) {
        return file_->dimension(value, quantity, line, or_none);
    }
    // The file's own check of the values on the lines `used`, while nothing has failed: the first
    // one that no real member has sets the refusal naming it. False when the run has failed.
    bool check(exchange::Used used) requires Checked<Record> {
        if (!file_->ok()) return false;
        if (const auto found = refusal(record_, used)) file_->refuse(*found, refusal_kind_of(file_->name()));
        return file_->ok();
    }

private:
    std::unique_ptr<InputFile> file_;
    Record record_{};
};

}  // namespace engines
