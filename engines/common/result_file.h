#pragma once
// A result file of an engine: its name as the engines spell it in their texts, the spelling it
// is created under (exchange/file_names.h), and its bytes as an exchange writer made them
// (exchange/*.h), with the first quantity that came out infinite or undefined. The engine frame
// writes it (engine_frame.h).
#include <optional>
#include <string>
#include <utility>

#include "exchange/file_names.h"
#include "exchange/text_writer.h"

namespace engines {

using exchange::kNotComputed;

class ResultFile {
public:
    ResultFile(std::string name, exchange::TextWriter text)
        : name_(std::move(name)), disk_name_(name_), text_(std::move(text)) {}
    ResultFile(const exchange::FileName& name, exchange::TextWriter text)
        : name_(name.engines), disk_name_(name.disk), text_(std::move(text)) {}

    // The name in failure texts, and the spelling the file is created under.
    const std::string& name() const { return name_; }
    const std::string& disk_name() const { return disk_name_; }
    const std::string& bytes() const { return text_.bytes(); }
    const std::optional<std::string>& non_finite_quantity() const { return text_.non_finite_quantity(); }
    const std::optional<std::pair<std::string, double>>& negative_quantity() const {
        return text_.negative_quantity();
    }

private:
    std::string name_;
    std::string disk_name_;
    exchange::TextWriter text_;
};

}  // namespace engines
