/*
 * `InputFile` holds an input file's bytes and builds its parsed text only when it is first asked
 * for. Its readers return values and write any failure straight into the run's `Status` through a
 * stored pointer, each new failure overwriting the status line. The `Status` must therefore
 * outlive the file.
 */
#include "engines/common/input_file.h"

#include <algorithm>
#include <limits>

namespace engines {

InputFile::InputFile(std::string bytes, Engine engine, std::string name, Status& status)
    : bytes_(std::make_unique<const std::string>(std::move(bytes))),
      engine_(engine),
      name_(std::move(name)),
      status_(&status) {}

const exchange::Text& InputFile::text() {
    // The parsed text is built on the first call and reused after that.
    if (!text_) text_ = std::make_unique<const exchange::Text>(*bytes_);
    return *text_;
}

void InputFile::fail_real() { status_->status = real_failure_text(engine_, name_); }
void InputFile::fail_byte() { status_->status = byte_failure_text(engine_, name_); }

double InputFile::real(const exchange::Real& value) {
    if (value.unreadable) fail_real();
    return value.value;
}

int InputFile::code(const exchange::Whole& value) {
    constexpr std::int64_t kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    // A whole number that does not fit an `int` fails like an unreadable one, and 0 is returned.
    if (value.unreadable || value.value < kLow || value.value > kHigh) {
        fail_byte();
        return 0;
    }
    return static_cast<int>(value.value);
}

int InputFile::code(const exchange::Whole& value, std::span<const int> codes, std::string_view quantity,
                    int line, RefusalKind kind) {
    const bool before = ok();
    const int c = code(value);
    // Membership is checked only when the status was fine before and the code read. Otherwise the
    // value from `code` is returned and no refusal text is added.
    if (!before || !ok() || std::find(codes.begin(), codes.end(), c) != codes.end()) return c;
    refuse({std::string(quantity), line, static_cast<double>(c)}, kind);
    return 0;
}

std::int64_t InputFile::integer(const exchange::Whole& value) {
    if (value.unreadable) fail_byte();
    return value.value;
}

void InputFile::refuse(const exchange::Refusal& refusal, RefusalKind kind) {
    status_->status = refusal_text(engine_, name_, refusal, kind);
}

double InputFile::within(const exchange::Real& value, const exchange::Range& range, std::string_view quantity,
                         int line, RefusalKind kind) {
    if (value.unreadable) {
        fail_real();
        // An unreadable number keeps its raw value but sets the real failure. A value out of range
        // gives 0 with a refusal.
        return value.value;
    }
    if (const auto refusal = exchange::outside(value.value, range, quantity, line)) {
        refuse(*refusal, kind);
        return 0.0;
    }
    return value.value;
}

double InputFile::dimension(const exchange::Real& value, std::string_view quantity, int line, bool or_none) {
    return within(value, or_none ? exchange::kDimensionOrNone_cm : exchange::kDimension_cm, quantity, line,
                  RefusalKind::dimension);
}

void InputFile::fail(const std::vector<exchange::Unreadable>& unreadable) {
    if (unreadable.empty()) return;
    // When several values did not read, only the kind of the last one picks the failure text.
    if (unreadable.back().kind == exchange::NumberKind::real)
        fail_real();
    else
        fail_byte();
}

}  // namespace engines
