#include "engines/common/input_file.h"

namespace engines {

InputFile::InputFile(std::string bytes, Engine engine, std::string name, Status& status)
    : bytes_(std::make_unique<const std::string>(std::move(bytes))),
      engine_(engine),
      name_(std::move(name)),
      status_(&status) {}

const exchange::Text& InputFile::text() {
    if (!text_) text_ = std::make_unique<const exchange::Text>(*bytes_);
    return *text_;
}

void InputFile::fail_real() { status_->status = real_failure_text(engine_, name_); }
void InputFile::fail_byte() { status_->status = byte_failure_text(engine_, name_); }

double InputFile::real(const exchange::Real& value) {
    if (value.unreadable) fail_real();
    return value.value;
}

std::uint8_t InputFile::byte(const exchange::Whole& value) {
    if (value.unreadable) fail_byte();
    return value.byte();
}

std::int64_t InputFile::integer(const exchange::Whole& value) {
    if (value.unreadable) fail_byte();
    return value.value;
}

void InputFile::fail(const std::vector<exchange::Unreadable>& unreadable) {
    if (unreadable.empty()) return;
    if (unreadable.back().kind == exchange::NumberKind::real)
        fail_real();
    else
        fail_byte();
}

}  // namespace engines
