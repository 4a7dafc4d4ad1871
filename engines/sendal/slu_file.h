#pragma once
// The buckling data file qvsys.slu (exchange/buckling_file.h) as Sendal takes it: the blocks
// about x (lines 1 to 9) and y (lines 10 to 18) and line 19, and the file it writes back (the
// input blocks kept, mu and lengths used, phi and the relative slendernesses appended).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engines/common/engine_frame.h"
#include "engines/sendal/frame_column.h"
#include "engines/sendal/member_buckling.h"
#include "exchange/buckling_file.h"

namespace engines::sendal {

struct SluInput {
    std::array<AxisBlock, 2> blocks;
    double mu_phi = 1.0;
    double l_phi_mm = 0.0;
};

// Takes both blocks and line 19. A block whose frame type, lower-end code, number of beams or
// far-end code is outside its range leaves `shape_failure` set (the beams are then not taken);
// values that do not read fail with the reader's own texts.
SluInput read_slu(Input<exchange::BucklingFile>& slu, std::optional<std::string>& shape_failure);

// A code of a block outside its set, as written:
// "23 NIEPOPRAWNE DANE WYBOCZENIA liczba rygli=3 W PLIKU qvsys.SLU (WIERSZ 3)!".
std::string slu_shape_text(std::string_view quantity, int value, int line);

// The rewritten file from the input lines kept and the results.
ResultFile slu_file(const exchange::Text& input, const BucklingResult& result, const SluInput& data);

}  // namespace engines::sendal
