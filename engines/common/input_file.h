#pragma once
// InputFile: one input file of an engine read with the engines' shared readers.
//
// The readers work on a line and a position in it, as the engines have always read their
// files: a number token ends at a blank or at the line end and never runs into the next line;
// `real_ln` and `line` move to the next line; `byte` moves on only in Ferrad and Bolvan. A token
// that is empty or not a number sets the engine's reader failure text naming this file, the
// value delivered is 0, and later reads of the same file still run (the last failure's text
// stays). Reading past the end of the file gives empty tokens, never a crash.
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/status.h"

namespace engines {

class InputFile {
public:
    // Reads the whole stream; `name` is the file name used in failure texts ("qvsys.SIW").
    // The status record must outlive the reader.
    InputFile(std::istream& in, Engine engine, std::string name, Status& status);

    const std::string& name() const { return name_; }

    // `Czytaj_real`: one number token; a comma counts as a decimal point. The position stays
    // on the line, after the blank that ended the token.
    double real();
    // `Czytaj_realLn`: `real`, then the rest of the line is skipped.
    double real_ln();
    // `Czytaj_bajt`: one signed decimal integer token (no comma rule) kept in its low 8 bits.
    // Ferrad and Bolvan then move to the next line; the other engines stay after the token.
    std::uint8_t byte();
    // The same token as `byte` read into a wide integer (no 8-bit wrap), with the byte
    // reader's failure text and line movement. Used for catalogue record numbers.
    std::int64_t integer();
    // `Czytaj_wiersz`: the rest of the current line as text; moves to the next line.
    std::string line();
    // Moves to the start of the next line (`Readln` without a value); `count` lines.
    void skip_lines(int count = 1);

    // Sets the real reader's failure text for this file, as for a number that is not there.
    void fail_real();
    // Sets the byte reader's failure text for this file.
    void fail_byte();

    // Number of lines of the file.
    int line_count() const { return static_cast<int>(lines_.size()); }
    // 1-based number of the line the position is on (past the last line at the end).
    int line_number() const { return static_cast<int>(line_index_) + 1; }
    bool at_end() const { return line_index_ >= lines_.size(); }

private:
    std::string token(bool comma_as_point);
    void after_byte();

    std::vector<std::string> lines_;
    size_t line_index_ = 0;
    size_t column_ = 0;
    Engine engine_;
    std::string name_;
    Status* status_;
};

// Token grammar shared with the tests: the whole text is a decimal number (optional sign,
// digits with an optional point, optional exponent) whose value is finite.
bool parse_real(std::string_view text, double& value);
// The whole text is an optionally signed decimal integer that fits 64 bits.
bool parse_integer(std::string_view text, std::int64_t& value);

}  // namespace engines
