#pragma once
// The writing side of the exchange files: the bytes of one file built line by line, and the
// number forms the files carry.
//
// Two families of files meet here:
// - the engines' result files: value lines (`Wiersz_wartosci`), a real in fixed point with three
//   decimals and a point, the shortest digits that give the value back, further integer digits
//   written as zeros (1e25 is "10000000000000000000000000.000"), the label directly after it, CR
//   LF at the end. A value that is infinite or undefined is never written: the writer remembers
//   the first such quantity, and the engine frame refuses to write the file and sets a failure
//   status naming it.
// - the files the design application writes for the engines: numbers with the picture masks of
//   support/number_format.h in the locale's decimal separator, and whole numbers in the printed
//   form (a blank or the minus sign, the digits, a blank).
// A quantity that cannot be negative (an area, a resistance, a ratio, ...) is written through the
// `non_negative` forms: a value that comes out with a minus sign is remembered like a non-finite
// one, and the engine frame refuses to write the file.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/text.h"
#include "support/fixed_point.h"
#include "support/locale.h"

namespace exchange {

// "12.345", "-0.500", "10000000000000000000000000.000". Non-finite values give "".
std::string format_value(double value);
// The value right-aligned in a field of `width` characters with `decimals` decimals and a
// point ("%12.6f"). Non-finite values give "".
std::string format_field(double value, int width, int decimals);

// A value of the design application's files with a picture mask. The application keeps its
// values in single precision: a value that is exactly a single-precision number is rounded from
// its own shortest digits (2.675f with "0.00" gives "2.68"), any other from the double's.
std::string masked(double value, std::string_view mask, const support::Locale& locale);
// A whole number in the printed form: " 14 ", "-3 ".
std::string printed_whole(long long value);
// A single-precision number in the printed form with at most seven significant digits and the
// locale's decimal separator (" 215 ", " 215,5 ").
std::string printed_single(float value, const support::Locale& locale);

// The text of `format_field` held without an allocation, for a writer that looks at a field before
// it writes it: the usual field whole in `text`, and blanks still to go before it when the field
// is wider than that room.
class FieldText {
public:
    FieldText(double value, int width, int decimals);
    // Empty for a non-finite value.
    std::string_view number() const { return {buffer_ + kBlankRoom, size_}; }
    // The number fills the field (no blank before it).
    bool fills_field() const { return blanks_ == 0; }
    // Blanks to write before `text` (a field wider than the room kept for them), and the text.
    std::size_t wide_blanks() const { return wide_blanks_; }
    std::string_view text() const {
        const std::size_t blanks = blanks_ - wide_blanks_;
        return {buffer_ + kBlankRoom - blanks, blanks + size_};
    }

private:
    static constexpr std::size_t kBlankRoom = 32;
    std::size_t blanks_ = 0, wide_blanks_ = 0, size_ = 0;
    char buffer_[kBlankRoom + support::kFixedTextMax];  // the number from kBlankRoom on
};

class TextWriter {
public:
    // No room taken ahead: an engine keeps several result files at once, and each page more of
    // memory is a page fault at every start.
    TextWriter() = default;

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
    // The value with `decimals` decimals (support/fixed_decimals.h).
    void decimals(double value, int decimals, std::string_view quantity);
    void text(std::string_view text);
    void end_line();

    // The same for a quantity that cannot be negative.
    void non_negative_line(double value, std::string_view label);
    void non_negative_line(const std::optional<double>& value, std::string_view label);
    void non_negative(double value, std::string_view quantity);
    void non_negative_field(double value, int width, int decimals, std::string_view quantity);
    void non_negative_decimals(double value, int decimals, std::string_view quantity);

    // A field already made of `value` (a table makes a field once, to see whether it needs a
    // blank before it): noted as `field` or, when `non_negative`, as `non_negative_field` do, the
    // quantity's name asked of `quantity()` only when it is noted.
    template <class Quantity>
    void formatted_field(const FieldText& text, double value, bool non_negative, Quantity&& quantity) {
        if (!std::isfinite(value)) note_non_finite(quantity());
        const size_t start = bytes_.size();
        append(text);
        // (The text written begins, past its blanks, with the number.)
        if (non_negative && !negative_ && text.number().starts_with('-'))
            note_negative(start, value, quantity());
    }

    const std::string& bytes() const { return bytes_; }
    // The first quantity whose value was infinite or undefined, if any.
    const std::optional<std::string>& non_finite_quantity() const { return non_finite_; }
    // Names a quantity as the one to report, whatever was noted before.
    void report_non_finite(std::string_view quantity);
    // The first quantity that cannot be negative and was written with a minus sign, and its value.
    const std::optional<std::pair<std::string, double>>& negative_quantity() const { return negative_; }

private:
    void append(const FieldText& text);
    void note_non_finite(std::string_view quantity);
    // Notes `quantity` when the text written since `start` begins, past its blanks, with a minus.
    void note_negative(size_t start, double value, std::string_view quantity);
    bool negative_since(size_t start) const;

    std::string bytes_;
    std::optional<std::string> non_finite_;
    std::optional<std::pair<std::string, double>> negative_;
};

}  // namespace exchange
