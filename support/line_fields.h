#pragma once
// The fields of one line of the configuration file qvsys.cfg, read as the design application and
// the limits editor (Tolvard) both read them, so that a line one of them takes the other takes
// too, and a line one refuses the other refuses.
//
// A number field skips leading blanks and ends at a blank, a comma or the line end; blanks and one
// comma after it are passed over. A field that is absent or no number reads as nothing. What
// follows the last field is the line's comment, unless it reads as a further value: a number, a
// text that begins as one (a decimal comma or a group blank splitting one value in two: "123456,7"
// read as 123456 and 7; "1212,5kNm"; digits of another script; a Unicode minus; a no-break space
// before a number; "nan(1)", "1e400", "0x1F") or a second comma. Such a line is damaged, not read
// in part. The text is UTF-8 (support::external_text_to_utf8).
#include <cstddef>
#include <optional>
#include <string_view>

namespace support {

class LineFields {
public:
    explicit LineFields(std::string_view line) : line_(line), rest_(line) {}

    // A number field, finite.
    std::optional<double> number_item();
    // A number field within single precision.
    std::optional<float> single_value();
    // The text up to the next comma (or the line end), its blanks trimmed; the comma is passed over.
    std::string_view text_to_comma();
    // Whether the next field is a number or a text that begins as one (above).
    bool number_next() const;
    // Whether a comma comes next (a comma doubled after a field: "1212,,").
    bool comma_next() const;
    // Whether the line ends where its fields do: the rest is its comment, or nothing.
    bool ends_after_fields() const { return !number_next() && !comma_next(); }
    // The column (from 0) at which the next field starts.
    std::size_t next_column() const;
    // The column of the comma the last number field passed over, if it passed one.
    std::optional<std::size_t> last_comma_column() const { return last_comma_; }
    // The rest of the line without its leading blanks: the comment.
    std::string_view comment();

private:
    std::string_view next_field() const;
    void skip_blanks();
    std::string_view next_token() const;

    std::string_view line_;
    std::string_view rest_;
    std::optional<std::size_t> last_comma_;
};

// Whether a field begins as a number: a sign (the Unicode minus too), a point, then a digit of
// any script; no-break spaces before it are passed over; or the words of a value that is no
// number ("nan", "nan(1)", "inf", "infinity").
bool begins_as_number(std::string_view field);

}  // namespace support
