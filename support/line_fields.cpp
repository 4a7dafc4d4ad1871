#include "support/line_fields.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "support/file_names.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace support {

namespace {

// The first character of UTF-8 text and its length in bytes; a malformed sequence is its lead
// byte, taken as no character of interest.
struct Character {
    std::uint32_t code = 0;
    std::size_t length = 0;
};

Character first_character(std::string_view t) {
    if (t.empty()) return {};
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(t[i]));
    };
    const std::uint32_t lead = b(0);
    std::size_t n = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (n == 0 || n > t.size()) return {0xFFFD, 1};
    std::uint32_t code = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (b(i) & 0x3F);
    }
    return {code, n};
}

// The zeros of the decimal digits of the scripts Unicode gives them (each zero followed by one to
// nine): Arabic-Indic, Extended Arabic-Indic, the Indic scripts, Thai, Lao, Tibetan, Myanmar,
// Khmer, Mongolian, ..., the fullwidth digits and the mathematical ones.
constexpr std::array<std::uint32_t, 46> kZeros{
    0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66, 0x0CE6, 0x0D66,
    0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0, 0x1A80, 0x1A90,
    0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50, 0xABF0, 0xFF10,
    0x104A0, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6};

bool is_digit(std::uint32_t c) {
    if (c >= '0' && c <= '9') return true;
    for (const std::uint32_t zero : kZeros)
        if (c >= zero && c <= zero + 9) return true;
    return false;
}

// A no-break space, a narrow one or a figure space: a blank to the eye, to no reader.
bool is_other_blank(std::uint32_t c) { return c == 0x00A0 || c == 0x202F || c == 0x2007; }
// A plus or a minus, the Unicode minus and the fullwidth and small forms included.
bool is_sign(std::uint32_t c) {
    return c == '+' || c == '-' || c == 0x2212 || c == 0xFF0B || c == 0xFF0D || c == 0xFE62 || c == 0xFE63;
}

}  // namespace

bool begins_as_number(std::string_view field) {
    std::string_view t = field;
    const auto take_if = [&t](bool (*what)(std::uint32_t)) {
        const Character c = first_character(t);
        if (c.length == 0 || !what(c.code)) return false;
        t.remove_prefix(c.length);
        return true;
    };
    while (take_if(is_other_blank)) {
    }
    take_if(is_sign);
    const std::string_view after_sign = t;
    if (!t.empty() && t.front() == '.') t.remove_prefix(1);
    if (take_if(is_digit)) return true;
    // The words of a value that is no number, alone or before a parenthesis ("nan(1)").
    std::size_t letters = 0;
    while (letters < after_sign.size() &&
           ((after_sign[letters] | 0x20) >= 'a' && (after_sign[letters] | 0x20) <= 'z'))
        ++letters;
    const std::string_view word = after_sign.substr(0, letters);
    const bool alone = letters == after_sign.size() || after_sign[letters] == '(';
    return alone && (iequals(word, "nan") || iequals(word, "inf") || iequals(word, "infinity"));
}

std::optional<double> LineFields::number_item() {
    skip_blanks();
    const std::string_view token = next_token();
    rest_.remove_prefix(token.size());
    skip_blanks();
    last_comma_.reset();
    if (!rest_.empty() && rest_.front() == ',') {
        last_comma_ = line_.size() - rest_.size();
        rest_.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    const auto value = parse_number(token);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<float> LineFields::single_value() {
    const auto v = number_item();
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

std::string_view LineFields::text_to_comma() {
    const std::size_t comma = rest_.find(',');
    const std::string_view token = trim_blanks(rest_.substr(0, comma));
    rest_.remove_prefix(comma == std::string_view::npos ? rest_.size() : comma + 1);
    return token;
}

bool LineFields::number_next() const {
    const std::string_view token = next_field();
    return !token.empty() && (parse_number(token).has_value() || begins_as_number(token));
}

bool LineFields::comma_next() const {
    LineFields rest(*this);
    rest.skip_blanks();
    return !rest.rest_.empty() && rest.rest_.front() == ',';
}

std::size_t LineFields::next_column() const {
    LineFields rest(*this);
    rest.skip_blanks();
    return line_.size() - rest.rest_.size();
}

std::string_view LineFields::comment() {
    skip_blanks();
    return rest_;
}

std::string_view LineFields::next_field() const {
    LineFields rest(*this);
    rest.skip_blanks();
    return rest.next_token();
}

void LineFields::skip_blanks() {
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
}

std::string_view LineFields::next_token() const {
    std::size_t end = 0;
    while (end < rest_.size() && !is_blank(rest_[end]) && rest_[end] != ',') ++end;
    return rest_.substr(0, end);
}

}  // namespace support
