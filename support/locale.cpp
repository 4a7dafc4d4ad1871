#include "support/locale.h"

#include <clocale>
#include <string>

namespace support {

Locale Locale::system() {
    // Ask the environment's numeric locale without changing the process's own.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string keep = previous ? previous : "C";
    char sep = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* lc = std::localeconv();
        if (lc && lc->decimal_point && lc->decimal_point[0]) sep = lc->decimal_point[0];
    }
    std::setlocale(LC_NUMERIC, keep.c_str());
    return Locale(sep);
}

}  // namespace support
