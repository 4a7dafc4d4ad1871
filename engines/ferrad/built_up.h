#pragma once
// Small tools shared by the welded, tube and built-up shapes of Ferrad: the flag rows and wall
// rows, the dimension checks that stop a shape before a formula meets a dimension it cannot
// take, and the titles with their dimensions in mm. The walls step that ends most shapes,
// `finish_walls`, belongs to the working record (section_record.h).
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engines/ferrad/shapes.h"

namespace engines::ferrad {

using FlagRow = std::array<int, 20>;

// The flags of a welded I section with equal flanges and welding residual stresses; the
// crosses of two welded I sections start from them too.
inline constexpr FlagRow kWeldedIFlags{2, 1, 2, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 0};

// A shape with welding residual stresses has a code below 20; the same shape without them
// the code 20 higher.
inline bool with_welding_stresses(int welded_code) { return welded_code < 20; }

// Plastic reserve factor from the plastic and the elastic section modulus, (Wpl + W) / (2 W).
inline double plastic_reserve(double Wpl, double W) { return (Wpl + W) / (2 * W); }

// A named dimension as the checks see it.
struct Dimension {
    std::string_view name;
    double value;
};

// "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw W FERRAD.EXE!": a dimension that is zero, negative or
// leaves no room for a part of the shape (the name of a clear depth such as hx says which).
std::string invalid_dimension_text(std::string_view name);

// The first dimension that is not a finite number above zero, as a failure.
ShapeFailure require_positive(std::initializer_list<Dimension> dimensions);
// The first dimension that is not a finite number at or above zero, as a failure.
ShapeFailure require_non_negative(std::initializer_list<Dimension> dimensions);

// A property a built-up shape takes over from the rolled profile computed before it; 0 when
// the profile did not give it (the checks above then stop the shape).
inline double taken(const std::optional<double>& value) { return value.value_or(0.0); }

// "prefix" followed by the dimensions (cm) in mm with one decimal, separated by "/":
// dimensions_title("Rura d/t = ", {16.83, 0.5}) is "Rura d/t = 168.3/5.0".
std::string dimensions_title(std::string_view prefix, std::initializer_list<double> dimensions_cm);
// One dimension (cm) in mm with one decimal: 30 gives "300.0".
std::string mm_text(double cm);

}  // namespace engines::ferrad
