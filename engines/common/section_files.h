#pragma once
// The four section property files that Ferrad writes and every later engine reads (qvsys.par,
// .POP, .TOS, .WRP): their records, writers and readers are exchange/section_property_files.h;
// the engines' computations name the records as their own.
#include "exchange/section_property_files.h"

namespace engines {

using exchange::kMaxWalls;
using exchange::make_wall;
using exchange::MultiBranchTotals;
using exchange::ParRecord;
using exchange::PlasticReserve;
using exchange::SectionFlags;
using exchange::SectionProperties;
using exchange::Wall;
using exchange::WallTable;

}  // namespace engines
