#pragma once
// qvsys.cfg as text for the configuration reader's tests: the factory file with one line changed,
// and the reading of such a text.
#include <sstream>
#include <string>

#include "app/core/config_file.h"

namespace core_test {

// The factory file with line `nr` replaced by `text`.
inline std::string factory_file_with_line(int nr, const std::string& text) {
    std::string out;
    for (int i = 1; i <= core::kWierszeKonfiguracji; ++i)
        out +=
            (i == nr ? text : std::string(core::factory_lines()[static_cast<std::size_t>(i - 1)])) + "\r\n";
    return out;
}

inline core::OdczytKonfiguracji read_configuration_text(const std::string& text) {
    std::istringstream in(text);
    return core::read_configuration(in);
}

}  // namespace core_test
