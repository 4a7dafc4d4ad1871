#pragma once
// The text of an exchange file as its readers see it: one buffer split into lines, each line
// into blank-separated tokens, and the numbers the tokens hold.
//
// Lines end at LF; a CR before it is dropped, and a last line without an end counts when it
// holds anything. A token is a run of characters other than the blank (only the space is a
// blank: a tab belongs to the token). A line past the end of the file is empty, and so is a
// token past the end of its line.
//
// Numbers are read by the two rules the engines have always read them by:
// - a real: the whole token a decimal number (optional sign, digits with an optional point,
//   optional exponent) whose value is finite, a comma counting as the point ("1,25" is 1.25);
//   "inf", "nan" and values beyond the double's range are no number, a value too small for it
//   reads as 0;
// - a whole number: the whole token an optionally signed decimal integer that fits 64 bits (no
//   comma rule).
// A token that is no number is not an error here: the value reads as 0 and carries the mark
// `unreadable`, and whoever takes the value decides what that means (an engine sets its reader
// failure naming the file, the design application shows a message). So one reading of a file
// serves every reader, each looking only at the values it uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// The two ways a number is read, each with its own failure text in the engines.
enum class NumberKind { real, whole };

// A real number of an exchange file. Built by a writer from its value; read from a file, 0 and
// `unreadable` when the text at its place is no number.
struct Real {
    double value = 0.0;
    bool unreadable = false;

    constexpr Real() = default;
    constexpr Real(double v) : value(v) {}
    friend bool operator==(const Real&, const Real&) = default;
};

// A whole number of an exchange file (a code, a count, a class, a record number), read and
// marked like `Real`.
struct Whole {
    std::int64_t value = 0;
    bool unreadable = false;

    constexpr Whole() = default;
    constexpr Whole(std::int64_t v) : value(v) {}
    friend bool operator==(const Whole&, const Whole&) = default;
};

// A number whose meaning, and so its reading, depends on other lines of its file: a slot of the
// section or girder file holds a code in one kind of section and a dimension in another. Both
// readings are kept; a reader takes the one the kind of section asks for.
struct SlotNumber {
    Real real;
    Whole whole;

    constexpr SlotNumber() = default;
    // A slot as a writer gives it: the whole reading is the value when it is a whole number.
    SlotNumber(double v);
    friend bool operator==(const SlotNumber&, const SlotNumber&) = default;
};

// The not-computed marker of the files: a quantity that was not computed is written as this
// value (with three decimals "10000000000000000000000000.000").
inline constexpr double kNotComputed = 1e25;

// True for the marker as the section property files are read back: half the marker or more.
inline bool is_not_computed(double value) { return value >= 0.5 * kNotComputed; }

// A value as read, empty when it is the marker itself, so that `value_or(Real(kNotComputed))`
// gives back exactly what was read.
inline std::optional<Real> unless_not_computed(const Real& read) {
    if (!read.unreadable && read.value == kNotComputed) return std::nullopt;
    return read;
}

// A number of a file read whole that could not be read: where, how, and the text found there.
struct Unreadable {
    int line = 0;  // 1 = first
    NumberKind kind = NumberKind::real;
    std::string token;      // as found (empty when there was none)
    bool past_end = false;  // the line lies past the end of the file
    friend bool operator==(const Unreadable&, const Unreadable&) = default;
};

// A record read from a file whose readers take every value at once (the section property
// files): the record, and the values that could not be read, in file order.
template <class Record>
struct Read {
    Record record;
    std::vector<Unreadable> unreadable;
};

// A text remembers the last token it found (readers walk a line's tokens in order), so one text is
// read by one thread at a time.
class Text {
public:
    // The text is not copied: `bytes` must outlive this object.
    explicit Text(std::string_view bytes);

    int line_count() const { return static_cast<int>(lines_.size()); }
    // Line `n` (1 = first) without its end; empty past the end of the file.
    std::string_view line(int n) const;
    // Token `k` (1 = first) of line `n`; empty when the line has fewer.
    std::string_view token(int n, int k) const;
    // What a line reader takes after the first `k` tokens of line `n`: the rest of the line after
    // the blank that ends token k (the whole line for k = 0; empty when the line has fewer).
    std::string_view rest(int n, int k) const;

    Real real(int n, int k = 1) const;
    Whole whole(int n, int k = 1) const;
    SlotNumber slot(int n, int k = 1) const;

    // What went wrong with a number that did not read (for a message).
    Unreadable unreadable(int n, int k, NumberKind kind) const;

private:
    // The last token found: token k of line n, and where the rest of the line after it starts
    // (the line's end past the last token, the token then empty).
    struct LastToken {
        int line = 0, k = 0;
        const char *next = nullptr, *end = nullptr;  // end: of the line
        std::string_view token;
    };

    std::vector<std::string_view> lines_;
    mutable LastToken last_;
};

// Reads the values of a file whose readers take every value at once, noting each value that could
// not be read.
class RecordReader {
public:
    explicit RecordReader(const Text& text) : text_(text) {}
    double real(int line, int token = 1);
    std::int64_t whole(int line, int token = 1);
    // A whole number that holds a code or a flag, as written (never kept in eight bits: 257 is not
    // taken for 1); one beyond the range of int does not read.
    int code(int line, int token = 1);
    const Text& text() const { return text_; }
    std::vector<Unreadable> take_unreadable() { return std::move(unreadable_); }

private:
    const Text& text_;
    std::vector<Unreadable> unreadable_;
};

// The first item of a text as the design application reads items from a line: from the first
// character other than a blank or tab up to a comma or the line end (a text in double quotes up
// to the closing quote). The application reads the status line and the governing thickness so.
std::string_view first_item(std::string_view text);

// A real read from a token by the rule above (a comma counting as the point).
Real real_of(std::string_view token);

// The number rules above, for a whole text.
bool parse_real(std::string_view text, double& value);
bool parse_integer(std::string_view text, std::int64_t& value);

}  // namespace exchange
