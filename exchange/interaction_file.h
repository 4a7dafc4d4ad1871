#pragma once
// The interaction file qvsys.int (`Momenty_koncowe`). The design application writes the end
// moments in 6 lines, three per bending axis (x first): the end-moment case, M2 and the second
// value of the case. Zelmor keeps the six lines and appends the results of the interaction
// checks: (52) and (54), then for a member in compression (58) about x and y and (39), and after
// them (lines 12 and 13, added last so that a reader of the eleven lines before keeps working)
// the equivalent moments |β·M| [kNm] that (58) took about x and y. The results are in Zelmor's
// axes: a single channel's x is the member's y.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

struct EndMomentLines {
    Whole case_code;  // line 1 / 4
    Real M2_kNm;      // line 2 / 5
    Real M_kNm;       // line 3 / 6
    friend bool operator==(const EndMomentLines&, const EndMomentLines&) = default;
};

// Zelmor's results; an empty one was not computed.
struct InteractionResults {
    bool compression = false;  // N < -0.01: lines 9 to 13 hold (58), (39) and the moments of (58)
    std::optional<Real> f52, f54, Tx, Ty, f39;
    // The equivalent moments of (58) [kNm, magnitudes]; empty where (58) took no moment about the
    // axis, or in a file written before they were (eleven lines). They are written as a pair: in a
    // file cut after line 12, line 13 is read as a number past the end (`unreadable`).
    std::optional<Real> Mbx_kNm, Mby_kNm;
    friend bool operator==(const InteractionResults&, const InteractionResults&) = default;
};

struct InteractionFile {
    std::array<EndMomentLines, 2> axes;  // lines 1 to 3, 4 to 6
    InteractionResults results;          // lines 7 on
    friend bool operator==(const InteractionFile&, const InteractionFile&) = default;
};

InteractionFile read_interaction_file(std::string_view text);
// The design application's 6 lines.
std::string write_interaction_file(const InteractionFile& data, const support::Locale& locale);
// Zelmor's file: `lines` (the six lines as read) and the results.
TextWriter write_interaction_results(const std::array<std::string, 6>& lines,
                                     const InteractionResults& results);

}  // namespace exchange
