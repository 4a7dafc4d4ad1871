#include "exchange/text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace exchange {

namespace {

bool is_blank(char c) { return c == ' '; }

// The first blank from `p` on, or `end`: eight characters at a time, since a token may be the
// thirty characters of the not-computed marker.
const char* find_blank(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u, kBlanks = 0x20 * kOnes, kHighs = 0x80 * kOnes;
        for (; end - p >= 8; p += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p, sizeof eight);
            const std::uint64_t x = eight ^ kBlanks;  // a zero byte where a blank is
            // The lowest byte marked is the first zero byte (a false mark only follows a zero).
            const std::uint64_t marks = (x - kOnes) & ~x & kHighs;
            if (marks != 0) return p + std::countr_zero(marks) / 8;
        }
    }
    while (p != end && !is_blank(*p)) ++p;
    return p;
}

}  // namespace

SlotNumber::SlotNumber(double v) : real(v) {
    constexpr double kLimit = 9.0e18;
    if (std::nearbyint(v) == v && std::fabs(v) < kLimit) {
        whole = Whole(static_cast<std::int64_t>(v));
    } else {
        whole.unreadable = true;
    }
}

Text::Text(std::string_view bytes) {
    // Room for every line at once (counted first: a fast scan), so that the list is not moved as
    // it grows and takes no more memory than its lines: an engine keeps a dozen files read at once,
    // and each page more of memory is a page fault at every start.
    lines_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        size_t size = end - start;
        if (size > 0 && bytes[end - 1] == '\r') --size;
        lines_.push_back(bytes.substr(start, size));
        if (last) break;
        start = end + 1;
    }
}

std::string_view Text::line(int n) const {
    if (n < 1 || n > line_count()) return {};
    return lines_[static_cast<size_t>(n - 1)];
}

std::string_view Text::token(int n, int k) const {
    if (k < 1) return {};
    // Readers take the tokens of a line in order: the walk goes on from the last token found
    // when it lies before token k of the same line.
    const char *p = nullptr, *end = nullptr;
    int found = 0;
    if (last_.line == n && last_.k >= 1 && last_.k <= k) {
        if (last_.k == k) return last_.token;
        p = last_.next;
        end = last_.end;
        found = last_.k;
    } else {
        const std::string_view text = line(n);
        p = text.data();
        end = p + text.size();
    }
    const char *start = nullptr, *token_end = nullptr;
    do {
        while (p != end && is_blank(*p)) ++p;
        start = p;
        token_end = find_blank(p, end);
        // The blank that ends the token is consumed, the line end is not.
        p = token_end == end ? end : token_end + 1;
    } while (++found < k);
    last_ = {n, k, p, end, std::string_view(start, static_cast<size_t>(token_end - start))};
    return last_.token;
}

std::string_view Text::rest(int n, int k) const {
    if (k < 1) return line(n);
    token(n, k);
    return std::string_view(last_.next, static_cast<size_t>(last_.end - last_.next));
}

Real Text::real(int n, int k) const { return real_of(token(n, k)); }

Whole Text::whole(int n, int k) const {
    Whole w;
    w.unreadable = !parse_integer(token(n, k), w.value);
    return w;
}

SlotNumber Text::slot(int n, int k) const {
    SlotNumber s;
    s.real = real(n, k);
    s.whole = whole(n, k);
    return s;
}

Unreadable Text::unreadable(int n, int k, NumberKind kind) const {
    return {n, kind, std::string(token(n, k)), n > line_count()};
}

std::string_view first_item(std::string_view text) {
    // A lone CR ends a line for this reader too.
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        return text.substr(0, text.find('"'));
    }
    return text.substr(0, text.find(','));
}

double RecordReader::real(int line, int token) {
    const Real r = text_.real(line, token);
    if (r.unreadable) unreadable_.push_back(text_.unreadable(line, token, NumberKind::real));
    return r.value;
}

std::int64_t RecordReader::whole(int line, int token) {
    const Whole w = text_.whole(line, token);
    if (w.unreadable) unreadable_.push_back(text_.unreadable(line, token, NumberKind::whole));
    return w.value;
}

int RecordReader::code(int line, int token) {
    const Whole w = text_.whole(line, token);
    if (w.unreadable || w.value < std::numeric_limits<int>::min() ||
        w.value > std::numeric_limits<int>::max()) {
        unreadable_.push_back(text_.unreadable(line, token, NumberKind::whole));
        return 0;
    }
    return static_cast<int>(w.value);
}

}  // namespace exchange
