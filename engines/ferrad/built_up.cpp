/*
 * Turns a failed dimension check into Ferrad's error text and writes lengths in cm as mm with one
 * decimal for titles; each check stops at the first bad dimension in list order, so only that name
 * is reported.
 */
#include "engines/ferrad/built_up.h"

#include <cmath>

#include "engines/common/units.h"
#include "support/fixed_decimals.h"

namespace engines::ferrad {

std::string invalid_dimension_text(std::string_view name) {
    return "26 NIEPOPRAWNY WYMIAR PRZEKROJU " + std::string(name) + " W FERRAD.EXE!";
}

ShapeFailure require_positive(std::initializer_list<Dimension> dimensions) {
    // The negated test also refuses NaN, and isfinite refuses infinities, which would pass a plain
    // comparison.
    for (const Dimension& d : dimensions)
        if (!(std::isfinite(d.value) && d.value > 0)) return invalid_dimension_text(d.name);
    return std::nullopt;
}

ShapeFailure require_non_negative(std::initializer_list<Dimension> dimensions) {
    for (const Dimension& d : dimensions)
        if (!(std::isfinite(d.value) && d.value >= 0)) return invalid_dimension_text(d.name);
    return std::nullopt;
}

std::string mm_text(double cm) { return support::format_decimals(mm_from_cm(cm), 1); }

std::string dimensions_title(std::string_view prefix, std::initializer_list<double> dimensions_cm) {
    std::string title(prefix);
    bool first = true;
    // An empty list gives the prefix alone.
    for (double d : dimensions_cm) {
        if (!first) title += '/';
        title += mm_text(d);
        first = false;
    }
    return title;
}

}  // namespace engines::ferrad
