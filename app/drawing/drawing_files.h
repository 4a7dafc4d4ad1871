#pragma once
// What the drawings read from files beside the catalogue readers of app/core: the record
// number of a rolled profile, a channel row (13 numbers, read through the shared row reader)
// and numbers at the start of given lines of the section properties file qvsys.par.
//
// Every file is opened in the program folder (name without regard to case) by a stream that is
// closed when the call returns, whatever happens. Failures are values with the user's text.
#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

#include "app/drawing/drawing_input.h"
#include "support/result.h"

namespace core {
struct BladKatalogu;
}

namespace drawing {

template <class T>
using Wynik = support::Result<T, BladRysunku>;

// The record number a slot holds, rounded to the nearest whole number (a half to the even one)
// as a 16-bit number takes it; 0 (no record) for a value that is no such number.
int record_number(double slot);

// The whole part of a slot (rounded down), 0 for a value beyond 16 bits.
int whole_part(double slot);

// Slot k of the section parameters in mm, as a single-precision number.
Single slot_mm(const DaneRysunku& d, int k);

// The catalogue record of a rolled section, or of a built-up section's profiles (slot 4).
int profile_record(const DaneRysunku& d);

// A catalogue reader's failure as the reason a drawing stopped.
BladRysunku catalogue_error(const core::BladKatalogu& b);

// The 13 numbers [cm] of row `rekord` of a channel catalogue file.
Wynik<std::vector<Single>> channel_row(const std::filesystem::path& program_dir, std::string_view plik,
                                       int rekord);

// The numbers at the start of the given lines (counted from 1, ascending) of qvsys.par, with a
// point or a comma as the decimal separator.
Wynik<std::vector<double>> numbers_from_par(std::istream& in, const std::vector<int>& linie);
Wynik<std::vector<double>> numbers_from_par(const std::filesystem::path& program_dir,
                                            const std::vector<int>& linie);

}  // namespace drawing
