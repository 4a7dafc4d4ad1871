#pragma once
// A value or the reason there is none: the way errors travel between modules (no exceptions).
#include <utility>
#include <variant>

namespace support {

template <class T, class E>
class Result {
public:
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : data_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T& value() const { return std::get<0>(data_); }
    T& value() { return std::get<0>(data_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

    // Why there is no value; only when !ok().
    const E& failure() const { return std::get<1>(data_); }

private:
    std::variant<T, E> data_;
};

}  // namespace support
