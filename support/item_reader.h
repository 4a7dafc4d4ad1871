#pragma once
// Item-by-item reading of text files, as the design application reads its configuration, the
// catalogue index, the hand-over files and the engines' result files.
//
// Items follow one another across lines:
// - a number item skips leading blanks and ends at a blank, a comma or the line end; blanks
//   after it are skipped and one comma or line end after it is consumed, so "0.25 alfapx" gives
//   the number 0.25 and leaves "alfapx" as the next item;
// - a text item skips leading blanks and ends at a comma or the line end (trailing blanks are
//   kept); a text item that starts with a double quote runs to the closing quote, commas included;
// - an empty line, or nothing between two commas, is an empty item: "" as text, 0 as a number.
//
// Numbers are read with a point as decimal separator (sign, digits, point, exponent with E or D).
// A comma always ends an item, whatever the locale: the files read this way carry a point
// (the configuration, the kept section, the hand-over files, the catalogues and the engines'
// results), and a value written "12,5" reads as the two items 12 and 5, as the files' own
// readers have always read it. Files written in the locale's separator are read by the engines,
// whose readers accept both separators.
//
// Failures are values: reading past the end of the file, or a number item that is no number.
// The reader works on any std::istream; opening the file is the caller's.
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"

namespace support {

enum class ItemError {
    end_of_file,   // no item left: the file ended before the record did
    not_a_number,  // a number item held something else
};

struct ItemFailure {
    ItemError error;
    std::string text;  // for the user, in the program's language
    int line = 0;      // line of the file where the item stood (1 = first)
};

class ItemReader {
public:
    explicit ItemReader(std::istream& in) : in_(in) {}

    // A number item.
    Result<double, ItemFailure> read_number();
    // A number item taken as a whole number: rounded, a half to the even one (12.5 gives 12).
    Result<long, ItemFailure> read_integer();
    // A text item.
    Result<std::string, ItemFailure> read_text();
    // The rest of the current line, whole and unchanged, without its end (a line read whole).
    Result<std::string, ItemFailure> read_line();

    // True when nothing is left to read.
    bool at_end();
    // The line the next item starts on (1 = first).
    int line() const { return line_; }

private:
    int peek();
    int get();
    bool at_line_end();
    void consume_line_end();
    void skip_blanks();
    // After an item: blanks skipped, then one comma or one line end consumed.
    void finish_item();
    ItemFailure end_of_file() const;
    ItemFailure failure_at(int line, std::string text) const;

    std::istream& in_;
    int line_ = 1;
};

// The number a whole text holds, with a point as decimal separator (blanks around it allowed);
// nullopt for anything else, the empty text included.
std::optional<double> parse_number(std::string_view text);

// The number at the start of a text, the rest ignored: blanks anywhere in it are skipped, a point
// is the decimal separator, and a text with no number at its start gives 0 ("12.5kN" gives 12.5,
// " 1 2" gives 12, "abc" gives 0). A number too large for a double gives an infinity of its sign
// ("1e400"), so that a caller's range refuses it as it refuses "1e40"; one too small gives 0.
double leading_number(std::string_view text);

// Whether a number in std::from_chars's form ("-12.5e-400") that it found out of range is too small
// for a double rather than too large: the power of ten of its first significant digit is negative.
bool too_small_for_double(std::string_view plain);

}  // namespace support
