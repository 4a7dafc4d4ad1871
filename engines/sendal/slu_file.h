#pragma once
// The buckling data file qvsys.slu: the design application's 29 lines as Sendal reads them,
// and the 21 lines Sendal writes back (the input blocks kept, mu and lengths used, phi and the
// relative slendernesses appended).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/exchange_file_names.h"
#include "engines/common/input_file.h"
#include "engines/common/result_file.h"
#include "engines/sendal/frame_column.h"
#include "engines/sendal/member_buckling.h"

namespace engines::sendal {

// Lines of the input that the output keeps (1 to 8 and 10 to 17 copied; 9, 18, 19 rewritten).
inline constexpr int kKeptLines = 19;

struct SluInput {
    std::array<AxisBlock, 2> blocks;
    double mu_phi = 1.0;
    double l_phi_mm = 0.0;
};

// Reads the blocks about x (lines 1 to 9) and y (lines 10 to 18) and line 19, each block by
// the positions the design application writes. A block whose frame type, lower-end code,
// number of beams or far-end code is outside its range leaves `shape_failure` set (the beams
// are then not read); number reads fail with the reader's own texts.
SluInput read_slu(InputFile& file, std::optional<std::string>& shape_failure);

// "23 NIEPOPRAWNE DANE WYBOCZENIA W PLIKU qvsys.SLU (WIERSZ 3)!"
std::string slu_shape_text(int line);

// The rewritten file from the first 19 input lines (missing ones empty) and the results.
ResultFile slu_file(const std::vector<std::string>& input_lines, const BucklingResult& result,
                    const SluInput& input);

}  // namespace engines::sendal
