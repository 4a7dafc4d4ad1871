#pragma once
// ResultFile: the bytes of one result file of an engine, built line by line.
//
// Value lines (`Wiersz_wartosci`): a real in fixed point with three decimals and a point,
// the shortest digits that give the value back, further integer digits written as zeros (1e25 is
// "10000000000000000000000000.000"), the label
// directly after it, CR LF at the end. A value that is infinite or undefined is never written:
// the file remembers the first such quantity, and the engine frame refuses to write the file
// and sets a failure status naming it.
#include <optional>
#include <string>
#include <string_view>

namespace engines {

// The not-computed marker of the result files.
inline constexpr double kNotComputed = 1e25;

// "12.345", "-0.500", "10000000000000000000000000.000". Non-finite values give "".
std::string format_value(double value);
// The value right-aligned in a field of `width` characters with `decimals` decimals and a
// point ("%12.6f"). Non-finite values give "".
std::string format_field(double value, int width, int decimals);

class ResultFile {
public:
    explicit ResultFile(std::string name) : name_(std::move(name)) {}

    // One value line: the value, the label (with its own leading blanks), CR LF.
    // The quantity named in a failure is the label without its blanks.
    void value_line(double value, std::string_view label);
    // One value line of an optional value: 1e25 when it was not computed.
    void value_line(const std::optional<double>& value, std::string_view label);
    // An integer value line: the integer in the fewest digits, then the label.
    void integer_line(long long value, std::string_view label);
    // A line of text as it stands, then CR LF.
    void text_line(std::string_view text);

    // Pieces of a line with several values: each appends to the current line; `end_line`
    // closes it with CR LF.
    void value(double value, std::string_view quantity);
    void integer(long long value);
    void field(double value, int width, int decimals, std::string_view quantity);
    void text(std::string_view text);
    void end_line();

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }
    // The first quantity whose value was infinite or undefined, if any.
    const std::optional<std::string>& non_finite_quantity() const { return non_finite_; }

private:
    void note_non_finite(std::string_view quantity);

    std::string name_;
    std::string bytes_;
    std::optional<std::string> non_finite_;
};

}  // namespace engines
