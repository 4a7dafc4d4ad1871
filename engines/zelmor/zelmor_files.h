#pragma once
// The two files that Zelmor rewrites: qvsys.bel (the lateral-torsional buckling record with
// Mcr, fiLx, fiLy and the largest spacing of restraints appended) and qvsys.int (the end
// moments with the interaction results appended).
#include <array>
#include <optional>
#include <string>

#include "engines/common/exchange_file_names.h"
#include "engines/common/result_file.h"
#include "engines/zelmor/critical_moment.h"
#include "engines/zelmor/interaction.h"

namespace engines::zelmor {

// What the first ten lines of qvsys.bel become.
enum class BelHead {
    Record,  // a section with lateral-torsional buckling: the record as value lines
    AsRead,  // a multi-branch member with lateral-torsional buckling: the ten lines as read
    Empty,   // no lateral-torsional buckling: ten empty lines
};

struct BelContent {
    BelHead head = BelHead::Empty;
    LtbRecord record;                   // for Record (M2 as the step left it)
    std::array<std::string, 10> lines;  // for AsRead
    std::optional<double> Mcr_kNm;      // written only together with lambda_L
    std::optional<double> lambda_L;
    std::optional<double> l1_max_cm;
    double fiLx = 1.0, fiLy = 1.0;
};

ResultFile bel_file(const BelContent& content);

struct IntContent {
    std::array<std::string, 6> lines;  // the end-moment lines as read
    InteractionResult result;
    bool compression = false;  // N < -0.01: the (58) and (39) lines
};

ResultFile int_file(const IntContent& content);

}  // namespace engines::zelmor
