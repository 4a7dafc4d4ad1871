/*
 * Reads comma- and line-separated items from an input stream one character at a time, counting a
 * line each time it consumes a line end. Each member read skips blanks and takes the item's
 * characters. finish_item then consumes at most one comma or line end, so the next read starts on
 * the following item. Number text is first checked for shape by hand, then converted with
 * std::from_chars. The member reads and the free functions share this conversion, which accepts a
 * D exponent and a plus sign by rewriting them first.
 */
#include "support/item_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace support {

namespace {

// The characters of an item that does not read quoted in its message.
constexpr std::size_t kQuotedCharacters = 40;

bool is_line_end(int c) { return c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of `text` (sign, digits, point, exponent with E
// or D); 0 when it holds no digit there.
size_t number_prefix(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    // A lone sign or point with no digit is no number: "-." and "." give 0.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t exponent_start = j;
        while (j < text.size() && is_digit(text[j])) ++j;
        // An E or D with no digits after it stays outside the number: "12.5e" gives 4 and "3D+"
        // gives 1.
        if (j > exponent_start) i = j;
    }
    return i;
}

// A number that `number_prefix` accepted whole, in std::from_chars's form.
std::string normal_form(std::string_view number) {
    std::string normal;
    for (char c : number) {
        // std::from_chars refuses a leading plus, so every plus is dropped; an exponent reads the
        // same without its plus.
        if (c == '+') continue;
        normal += (c == 'd' || c == 'D') ? 'e' : c;
    }
    return normal;
}

// Converts a number that `number_prefix` accepted whole.
std::optional<double> convert(std::string_view number) {
    const std::string normal = normal_form(number);
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // An out-of-range value also lands here as a failure, which leading_number then sorts into 0
    // or an infinity.
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    text = trim_blanks(text);
    // The whole trimmed text must be the number: "12x" and "12.5e" give nullopt.
    if (text.empty() || number_prefix(text) != text.size()) return std::nullopt;
    return convert(text);
}

double leading_number(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!is_blank(c) && !is_line_end(c)) compact += c;
    const size_t length = number_prefix(compact);
    if (length == 0) return 0;
    const std::string_view number = std::string_view(compact).substr(0, length);
    if (const auto value = convert(number)) return *value;
    // Out of a double's range: 0 below it, an infinity of its sign above it.
    const std::string normal = normal_form(number);
    // convert only fails on range here, since the prefix has the accepted shape.
    if (too_small_for_double(normal)) return 0;
    return normal.front() == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
}

bool too_small_for_double(std::string_view plain) {
    const std::size_t e = plain.find('e');
    std::string_view mantissa = plain.substr(0, e);
    if (!mantissa.empty() && mantissa.front() == '-') mantissa.remove_prefix(1);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view w = plain.substr(e + 1);
        const bool negative = !w.empty() && w.front() == '-';
        if (!w.empty() && (w.front() == '-' || w.front() == '+')) w.remove_prefix(1);
        // Far beyond any double either way: more digits change nothing.
        for (const char c : w) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        if (negative) exponent = -exponent;
    }
    // For "0.00123e-305", point is 1 and the first significant digit is at 4, so power is -3 and
    // the sum -308 is below zero: too small. For "123e400", power is 2 and the sum 402 means too
    // large.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    // A mantissa of zeros and points only counts as too small.
    if (first == std::string_view::npos) return true;
    const long power =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return power + exponent < 0;
}

int ItemReader::peek() { return in_.peek(); }

int ItemReader::get() { return in_.get(); }

bool ItemReader::at_end() { return peek() == std::char_traits<char>::eof(); }

bool ItemReader::at_line_end() { return is_line_end(peek()); }

void ItemReader::consume_line_end() {
    const int c = get();
    // CRLF counts as one line end; a lone CR or LF also ends a line.
    if (c == '\r' && peek() == '\n') get();
    ++line_;
}

void ItemReader::skip_blanks() {
    while (is_blank(peek())) get();
}

void ItemReader::finish_item() {
    skip_blanks();
    // Only one separator is consumed, so ",," leaves an empty item between the commas.
    if (peek() == ',')
        get();
    else if (at_line_end())
        consume_line_end();
}

ItemFailure ItemReader::end_of_file() const {
    return {ItemError::end_of_file, "Próba czytania poza końcem pliku", line_};
}

ItemFailure ItemReader::failure_at(int line, std::string text) const {
    return {ItemError::not_a_number, std::move(text), line};
}

Result<std::string, ItemFailure> ItemReader::read_text() {
    if (at_end()) return end_of_file();
    skip_blanks();
    std::string item;
    if (peek() == '"') {
        get();
        while (!at_end() && !at_line_end() && peek() != '"') item += static_cast<char>(get());
        // An unclosed quote ends at the line end and keeps what it read.
        if (peek() == '"') get();
        // Anything between the closing quote and the next comma or line end is not part of it.
        while (!at_end() && !at_line_end() && peek() != ',') get();
    } else {
        while (!at_end() && !at_line_end() && peek() != ',') item += static_cast<char>(get());
    }
    finish_item();
    return item;
}

Result<double, ItemFailure> ItemReader::read_number() {
    if (at_end()) return end_of_file();
    skip_blanks();
    const int start_line = line_;
    std::string item;
    if (peek() == '"') {
        auto text = read_text();
        // A quoted number is read as text, which also consumes its separator, and then parsed
        // below.
        item = text.value_or({});
    } else {
        while (!at_end() && !at_line_end() && !is_blank(peek()) && peek() != ',')
            item += static_cast<char>(get());
        finish_item();
    }
    // An empty or blank item reads as 0, not as a failure.
    if (trim_blanks(item).empty()) return 0.0;
    if (const auto value = parse_number(item)) return *value;
    // The message quotes the item shortened to kQuotedCharacters and names the line the item
    // started on.
    return failure_at(start_line, "Niepoprawna liczba \"" + shortened(item, kQuotedCharacters) +
                                      "\" w wierszu " + std::to_string(start_line));
}

Result<long, ItemFailure> ItemReader::read_integer() {
    const int start_line = line_;
    auto number = read_number();
    if (!number) return number.failure();
    const double rounded = std::nearbyint(*number);  // the default rounding mode: a half to even
    // The bound is half the largest long, so the cast below cannot overflow; the negated
    // comparison also refuses a NaN.
    if (!(std::fabs(rounded) <= static_cast<double>(std::numeric_limits<long>::max() / 2))) {
        return failure_at(start_line, "Liczba poza zakresem w wierszu " + std::to_string(start_line));
    }
    return static_cast<long>(rounded);
}

Result<std::string, ItemFailure> ItemReader::read_line() {
    if (at_end()) return end_of_file();
    std::string text;
    while (!at_end() && !at_line_end()) text += static_cast<char>(get());
    // No blanks are skipped and no comma ends the line, so the text is returned as it stands.
    if (at_line_end()) consume_line_end();
    return text;
}

}  // namespace support
