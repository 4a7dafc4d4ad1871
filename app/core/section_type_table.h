#pragma once
// The rows of the section type table, in table order. Code outside the table's own files asks
// section_types.h.
#include <span>

#include "app/core/section_types.h"

namespace core {

std::span<const TypPrzekroju> section_type_rows();

}  // namespace core
