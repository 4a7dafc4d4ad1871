#pragma once
// Section class in compression (PN-90/B-03200, table 6): each flat wall by its width to
// thickness ratio against the limits of its support kind, a round tube by D / t. Pure
// computation; reading the files and writing qvsys.kla is the run's business (lumbra.h).
#include <optional>
#include <string>
#include <vector>

#include "engines/common/section_files.h"

namespace engines::lumbra {

struct CompressionClassInput {
    double N_kN = 0.0;        // axial force, negative in compression
    int shape_class = 1;      // flag 3: 4 closed shape with welding stresses
    int symmetry = 1;         // flag 4: 0 round tube
    std::vector<Wall> walls;  // qvsys.TOS (columns 5 to 8 used)
    double D_cm = 0.0;        // round tube only
    double t_cm = 0.0;
    double fd_MPa = 215.0;
};

// The three classes of qvsys.kla as this engine writes it.
struct CompressionClasses {
    int section = 1;
    int compression = 1;
    int web = 1;  // the web for bending about x (wall role 1)
};

struct CompressionClassResult {
    CompressionClasses classes;
    // A failure status. When `keep_file` the class file is written all the same.
    std::optional<std::string> failure;
    bool keep_file = true;
};

// Class of a ratio against three ascending limits: 1 up to l1, 2 up to l2, 3 up to l3, else 4
// (each test strictly greater).
int class_by_limits(double ratio, double l1, double l2, double l3);

// The limits (class 1/2, 2/3, 3/4 boundaries) of a flat wall in uniform compression.
// Internal walls 33ε, 39ε, 42ε (the class 2 limit is 39ε on purpose); outstands 9ε, 10ε, 14ε;
// every wall of a closed shape with welding stresses (flag 3 = 4) 23ε, 25ε, 28ε. A support
// kind other than 1 counts as an outstand, the default kind of the wall table.
struct WallLimits {
    double l1, l2, l3;
};
WallLimits compression_wall_limits(int shape_class, int support_kind, double eps);

// The classes; only N ≤ -0.001 classifies, smaller compressions and tension give 1, 1, 1.
CompressionClassResult classify_compression(const CompressionClassInput& input);

inline constexpr const char* kRoundTubeClass4Text =
    "1  OBLICZENIE PRZEKROJU KLASY 4 DLA RURY KOLOWEJ POZA ZAKRESEM PROGRAMU";

}  // namespace engines::lumbra
